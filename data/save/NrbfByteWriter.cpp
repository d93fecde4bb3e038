/*
 * Appends values to one growing byte vector in little-endian order, whatever the byte order of the
 * machine. Single values go through Little, while runs are copied as one block where memory
 * already has the stream's layout. Bytes already written are not changed, so callers must write
 * fields in stream order.
 */
#include "data/save/NrbfByteWriter.h"

#include <bit>
#include <cstring>

// An unsigned value, least significant byte first, in one append.
template <class T> void NrbfByteWriter::Little(T value) {
    std::uint8_t raw[sizeof(T)];
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(raw, &value, sizeof(T));
    } else {
        for (std::size_t i = 0; i < sizeof(T); ++i) raw[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

void NrbfByteWriter::Int32(std::int32_t value) { Little(static_cast<std::uint32_t>(value)); }

void NrbfByteWriter::Int64(std::int64_t value) { Little(static_cast<std::uint64_t>(value)); }

void NrbfByteWriter::Single(float value) { Little(std::bit_cast<std::uint32_t>(value)); }

void NrbfByteWriter::Int32s(const std::int32_t* values, std::size_t count) {
    // Only on a little-endian machine do the values in memory match the stream byte for byte;
    // elsewhere each one is encoded alone.
    if constexpr (std::endian::native == std::endian::little) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(values);
        bytes.insert(bytes.end(), raw, raw + count * sizeof(std::int32_t));
    } else {
        for (std::size_t i = 0; i < count; ++i) Int32(values[i]);
    }
}

void NrbfByteWriter::Singles(const float* values, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(values);
        bytes.insert(bytes.end(), raw, raw + count * sizeof(float));
    } else {
        for (std::size_t i = 0; i < count; ++i) Single(values[i]);
    }
}

void NrbfByteWriter::LengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits go out per byte, low bits first, with 0x80 marking that more follow: length 300
    // becomes AC 02. The test comes last, so empty text still writes a zero length byte.
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        bytes.push_back(part);
    } while (length != 0);
    bytes.insert(bytes.end(), text.begin(), text.end());
}
