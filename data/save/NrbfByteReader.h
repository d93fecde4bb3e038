#pragma once
// Bounds-checked little-endian reading of the stream's fields. Every read
// past the end, and every length that the rest of the input cannot hold,
// throws NrbfFormatError.
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <span>
#include <string>

class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const std::uint8_t> input) : data(input) {}

    std::uint8_t Byte() {
        Require(1);
        return data[position++];
    }
    bool Bool();
    std::int16_t Int16() { return static_cast<std::int16_t>(Little<std::uint16_t>()); }
    std::int32_t Int32() { return static_cast<std::int32_t>(Little<std::uint32_t>()); }
    std::int64_t Int64() { return static_cast<std::int64_t>(Little<std::uint64_t>()); }
    float Single();
    double Double();
    // A 7-bit varint length (at most five bytes, not negative), then that many
    // UTF-8 bytes, all within the input.
    std::string LengthPrefixedString();
    // Skips a fixed number of bytes.
    void Skip(std::size_t count);

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return data.size() - position; }
    std::size_t Size() const { return data.size(); }
    bool AtEnd() const { return position == data.size(); }
    // Throws unless at least `count` bytes remain.
    void Require(std::size_t count) const {
        if (count > Remaining()) EndsEarly(count);
    }

private:
    [[noreturn]] void EndsEarly(std::size_t count) const;
    // An unsigned value stored least significant byte first.
    template <class T> T Little() {
        Require(sizeof(T));
        T value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, data.data() + position, sizeof(T));
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i)
                value |= static_cast<T>(static_cast<T>(data[position + i]) << (8 * i));
        }
        position += sizeof(T);
        return value;
    }

    std::span<const std::uint8_t> data;
    std::size_t position = 0;
};
