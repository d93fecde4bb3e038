#include "data/save/NrbfByteReader.h"

#include <bit>

#include "data/save/NrbfFormatError.h"

void NrbfByteReader::Require(std::size_t count) const {
    if (count > Remaining()) {
        throw NrbfFormatError("stream ends early at byte " + std::to_string(position) + " (needs " +
                              std::to_string(count) + " more)");
    }
}

std::uint64_t NrbfByteReader::LittleEndian(int width) {
    Require(static_cast<std::size_t>(width));
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(data[position + i]) << (8 * i);
    position += static_cast<std::size_t>(width);
    return value;
}

std::uint8_t NrbfByteReader::Byte() { return static_cast<std::uint8_t>(LittleEndian(1)); }

bool NrbfByteReader::Bool() {
    const std::uint8_t value = Byte();
    if (value > 1) throw NrbfFormatError("boolean byte " + std::to_string(value) + " is neither 0 nor 1");
    return value == 1;
}

std::int16_t NrbfByteReader::Int16() { return static_cast<std::int16_t>(LittleEndian(2)); }
std::int32_t NrbfByteReader::Int32() { return static_cast<std::int32_t>(LittleEndian(4)); }
std::int64_t NrbfByteReader::Int64() { return static_cast<std::int64_t>(LittleEndian(8)); }
float NrbfByteReader::Single() { return std::bit_cast<float>(static_cast<std::uint32_t>(LittleEndian(4))); }
double NrbfByteReader::Double() { return std::bit_cast<double>(LittleEndian(8)); }

std::string NrbfByteReader::LengthPrefixedString() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) throw NrbfFormatError("string length prefix longer than five bytes");
        const std::uint8_t part = Byte();
        if (i == 4 && part > 0x07) throw NrbfFormatError("string length out of range");
        length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    Require(length);
    std::string text(reinterpret_cast<const char*>(data.data() + position), length);
    position += length;
    return text;
}

void NrbfByteReader::Skip(std::size_t count) {
    Require(count);
    position += count;
}
