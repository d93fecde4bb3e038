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
    // Length as a 7-bit varint, then the UTF-8 bytes.
    void LengthPrefixedString(std::string_view text);

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }

private:
    std::vector<std::uint8_t> bytes;
};
