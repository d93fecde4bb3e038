#pragma once
// The records of a read stream by object id. Writers number ids from 1 up
// (enumeration values from -1 down), so an id near zero is found by its
// position in a table; any other id, as a hostile stream may use, by hashing.
// Iterates as (id, node) pairs in the order the ids were added.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

enum class NrbfNodeKind : std::uint8_t { Object, Array, String };

struct NrbfNode {
    NrbfNodeKind kind;
    std::size_t index;  // into the document's objects, arrays or strings
};

class NrbfNodeIndex {
public:
    using Entry = std::pair<std::int32_t, NrbfNode>;

    // Ids within [-nearLimit, nearLimit] are kept by position.
    explicit NrbfNodeIndex(std::size_t nearLimit = 0) : nearLimit_(nearLimit) {}
    void Reserve(std::size_t count) { entries_.reserve(count); }

    // False (and nothing changed) when the id is taken already.
    bool Add(std::int32_t id, NrbfNode node);
    NrbfNode* Find(std::int32_t id);
    const NrbfNode* Find(std::int32_t id) const;
    bool contains(std::int32_t id) const { return Find(id) != nullptr; }

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

private:
    // The slot of a near id (0 where none), or null for an id kept by hashing.
    std::uint32_t* NearSlot(std::int32_t id, bool grow);

    std::size_t nearLimit_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> up_, down_;  // entry index + 1 by id and by -id
    std::unordered_map<std::int32_t, std::uint32_t> far_;
};
