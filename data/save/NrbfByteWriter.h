#pragma once
// Little-endian encoding of the stream's fields into a growing byte buffer.
#include <cstdint>
#include <string_view>
#include <vector>

class NrbfByteWriter {
public:
    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void Bool(bool value) { bytes.push_back(value ? 1 : 0); }
    void Int32(std::int32_t value);
    void Int64(std::int64_t value);
    void Single(float value);
    // Runs of values, as many calls of Int32 or Single would write them.
    void Int32s(const std::int32_t* values, std::size_t count);
    void Singles(const float* values, std::size_t count);
    void Zeros(std::size_t count) { bytes.resize(bytes.size() + count, 0); }
    // Length as a 7-bit varint, then the UTF-8 bytes.
    void LengthPrefixedString(std::string_view text);
    void Reserve(std::size_t count) { bytes.reserve(count); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }

private:
    template <class T> void Little(T value);
    std::vector<std::uint8_t> bytes;
};
