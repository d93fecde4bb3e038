#pragma once
// Bounds-checked little-endian reading of the stream's fields. Every read
// past the end, and every length that the rest of the input cannot hold,
// throws NrbfFormatError.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const std::uint8_t> input) : data(input) {}

    std::uint8_t Byte();
    bool Bool();
    std::int16_t Int16();
    std::int32_t Int32();
    std::int64_t Int64();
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
    void Require(std::size_t count) const;

private:
    std::uint64_t LittleEndian(int width);

    std::span<const std::uint8_t> data;
    std::size_t position = 0;
};
