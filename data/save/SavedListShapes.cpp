/*
 * Keeps one process-wide table from a list's address to its last known size, capacity and version,
 * with a weak reference to its owner. ShapeFor looks a list up, adjusts the shape if the size
 * moved and stores it again through Remember, so each call builds on the one before. Remember also
 * sweeps out entries of dead owners once the table is large enough.
 */
#include "data/save/SavedListShapes.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr std::int64_t kMaxCapacity = INT32_MAX;
std::size_t pruneAt = 256;

// Doubles from at least 4, as doubling zero would never end: capacity 0 and size 5 give 8. It
// never shrinks, and 64-bit arithmetic keeps the last doubling from overflowing before the cap.
std::int32_t GrownCapacity(std::int64_t capacity, std::size_t size) {
    const auto needed = static_cast<std::int64_t>(std::min<std::size_t>(size, kMaxCapacity));
    if (needed <= capacity) return static_cast<std::int32_t>(capacity);
    std::int64_t grown = std::max<std::int64_t>(capacity, 4);
    while (grown < needed) grown = std::min(grown * 2, kMaxCapacity);
    return static_cast<std::int32_t>(grown);
}

// Compares ownership, not addresses, so a new owner at a reused address does not inherit the old
// shape.
bool SameOwner(const std::weak_ptr<const void>& remembered, const std::shared_ptr<const void>& owner) {
    return !remembered.expired() && !remembered.owner_before(owner) && !owner.owner_before(remembered);
}

}  // namespace

std::unordered_map<const void*, SavedListShapes::Entry>& SavedListShapes::Table() {
    static std::unordered_map<const void*, Entry> table;
    return table;
}

SavedListShapes::Shape SavedListShapes::AddedShape(std::size_t size) {
    if (size == 0) return {};
    return {GrownCapacity(0, size), static_cast<std::int32_t>(std::min<std::size_t>(size, INT32_MAX))};
}

void SavedListShapes::Remember(const std::shared_ptr<const void>& owner, const void* list, std::size_t size,
                               Shape shape) {
    Prune();
    Table().insert_or_assign(list, Entry{owner, size, shape});
}

SavedListShapes::Shape SavedListShapes::ShapeFor(const std::shared_ptr<const void>& owner, const void* list,
                                                 std::size_t size) {
    auto& table = Table();
    const auto it = table.find(list);
    Shape shape;
    if (it != table.end() && SameOwner(it->second.owner, owner)) {
        shape = it->second.shape;
        // A size change counts as one version step however many entries moved: capacity 4, version
        // 7 and size 3 going to 6 give capacity 8, version 8.
        if (it->second.size != size) {
            shape.capacity = GrownCapacity(shape.capacity, size);
            shape.version = shape.version == INT32_MAX ? INT32_MIN : shape.version + 1;
        }
    } else {
        shape = AddedShape(size);
    }
    Remember(owner, list, size, shape);
    return shape;
}

void SavedListShapes::Clear() { Table().clear(); }

std::size_t SavedListShapes::Count() { return Table().size(); }

void SavedListShapes::Prune() {
    auto& table = Table();
    if (table.size() < pruneAt) return;
    std::erase_if(table, [](const auto& item) { return item.second.owner.expired(); });
    // Waiting for the table to double keeps sweeps rare: 200 survivors set the next one at 400
    // entries.
    pruneAt = std::max<std::size_t>(256, table.size() * 2);
}
