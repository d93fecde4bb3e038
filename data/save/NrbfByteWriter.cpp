#include "data/save/NrbfByteWriter.h"

#include <bit>

void NrbfByteWriter::Int32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void NrbfByteWriter::Int64(std::int64_t value) {
    const auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void NrbfByteWriter::Single(float value) { Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value))); }

void NrbfByteWriter::LengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        bytes.push_back(part);
    } while (length != 0);
    bytes.insert(bytes.end(), text.begin(), text.end());
}
