/*
 * Reads numbers and length-prefixed text from a byte buffer at a position that moves forward, and
 * throws NrbfFormatError for input that is malformed or too short.
 */
#include "data/save/NrbfByteReader.h"

#include <bit>
#include <cstring>

#include "data/save/NrbfFormatError.h"

void NrbfByteReader::EndsEarly(std::size_t count) const {
    throw NrbfFormatError("stream ends early at byte " + std::to_string(position) + " (needs " + std::to_string(count) +
                          " more)");
}

bool NrbfByteReader::Bool() {
    const std::uint8_t value = Byte();
    if (value > 1) throw NrbfFormatError("boolean byte " + std::to_string(value) + " is neither 0 nor 1");
    return value == 1;
}

float NrbfByteReader::Single() { return std::bit_cast<float>(Little<std::uint32_t>()); }
double NrbfByteReader::Double() { return std::bit_cast<double>(Little<std::uint64_t>()); }

// The prefix holds seven bits a byte, lowest first: 0xAC 0x02 gives 44 + 256 = 300.
std::string NrbfByteReader::LengthPrefixedString() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) throw NrbfFormatError("string length prefix longer than five bytes");
        const std::uint8_t part = Byte();
        // Four bytes supply 28 bits, so three more keep the length below 2^31.
        if (i == 4 && part > 0x07) throw NrbfFormatError("string length out of range");
        length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    // Must precede the copy, which reads straight from the buffer.
    Require(length);
    std::string text(reinterpret_cast<const char*>(data.data() + position), length);
    position += length;
    return text;
}

void NrbfByteReader::Skip(std::size_t count) {
    Require(count);
    position += count;
}
