#pragma once
// Reads a binary object-graph stream into an NrbfDocument. Trusts nothing:
// every length, count and id is checked against what the input can hold,
// nesting is bounded, the memory it takes stays within a small multiple of
// the input's size, and every reference must name an object of the stream.
// Throws NrbfFormatError for anything else.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/save/NrbfByteReader.h"
#include "data/save/NrbfDocument.h"

class NrbfReader {
public:
    static constexpr int kMaxNesting = 32;
    static constexpr std::size_t kMemoryFactor = 64;
    static constexpr std::size_t kMemoryAllowance = 64 * 1024;

    static NrbfDocument Read(std::span<const std::uint8_t> input);

private:
    explicit NrbfReader(std::span<const std::uint8_t> input);

    void ReadStream();
    void ReadHeader();
    // Reads one record whose kind byte has been read. Returns the value it
    // stands for where a member value is expected.
    NrbfValue ReadRecord(NrbfRecordType type, int depth, bool topLevel);
    NrbfValue ReadValueRecord(int depth);

    void ReadLibrary();
    NrbfValue ReadClassWithMembersAndTypes(bool systemClass, int depth);
    NrbfValue ReadClassWithId(int depth);
    NrbfValue ReadObjectValues(std::int32_t id, const NrbfClassInfo* classInfo, int depth);
    NrbfValue ReadObjectString();
    NrbfValue ReadBinaryArray(int depth);
    NrbfValue ReadArraySinglePrimitive();
    NrbfValue ReadArraySingle(NrbfBinaryType elementType, int depth);
    NrbfArray NewArray();
    void ReadArrayElements(NrbfArray& array, int depth);
    NrbfValue ReadMemberValue(const NrbfMemberInfo& member, int depth);
    NrbfValue ReadPrimitive(NrbfPrimitiveType type);
    NrbfPrimitiveType ReadPrimitiveType();
    void ReadAdditionalInfo(NrbfMemberInfo& member);

    std::int32_t ReadNewId(NrbfNodeKind kind);
    std::int32_t ReadCount(std::size_t minBytesEach);
    void Charge(std::size_t bytes);
    NrbfValue Register(std::int32_t id, NrbfNodeKind kind, std::size_t index);
    void CheckReferences() const;

    NrbfByteReader in;
    NrbfDocument document;
    std::size_t memoryLimit;
    std::size_t memoryUsed = 0;
};
