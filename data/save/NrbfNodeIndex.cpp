/*
 * Maps ids to records kept in the order they were added. Near ids are looked up in one of two
 * tables chosen by sign, the others in a hash map, and both give a position in the same entry
 * vector. Positions are stored plus one, so a zeroed slot means the id is free.
 */
#include "data/save/NrbfNodeIndex.h"

#include <algorithm>

std::uint32_t* NrbfNodeIndex::NearSlot(std::int32_t id, bool grow) {
    // Widened first, because the lowest 32-bit id has no positive counterpart in 32 bits.
    const std::int64_t wide = id;
    const auto distance = static_cast<std::size_t>(wide < 0 ? -wide : wide);
    if (distance > nearLimit_) return nullptr;
    std::vector<std::uint32_t>& table = id < 0 ? down_ : up_;
    if (distance >= table.size()) {
        if (!grow) return nullptr;
        // Doubling keeps ids that count upwards cheap: id 5 in an empty table makes 6 slots, and
        // id 6 then makes 12 if the limit allows.
        table.resize(std::min(nearLimit_ + 1, std::max(distance + 1, table.size() * 2)), 0);
    }
    return &table[distance];
}

bool NrbfNodeIndex::Add(std::int32_t id, NrbfNode node) {
    const auto position = static_cast<std::uint32_t>(entries_.size() + 1);
    if (std::uint32_t* slot = NearSlot(id, true)) {
        if (*slot != 0) return false;
        *slot = position;
    } else if (!far_.try_emplace(id, position).second) {
        return false;
    }
    entries_.emplace_back(id, node);
    return true;
}

NrbfNode* NrbfNodeIndex::Find(std::int32_t id) {
    std::uint32_t position = 0;
    if (std::uint32_t* slot = NearSlot(id, false)) {
        position = *slot;
    } else if (const auto it = far_.find(id); it != far_.end()) {
        position = it->second;
    }
    return position == 0 ? nullptr : &entries_[position - 1].second;
}

const NrbfNode* NrbfNodeIndex::Find(std::int32_t id) const { return const_cast<NrbfNodeIndex*>(this)->Find(id); }
