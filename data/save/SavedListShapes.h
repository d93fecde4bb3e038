#pragma once
// The capacity and change counter of every saved list. The game keeps its
// lists as std::vector, which has neither in the saved sense; this table
// remembers them per list (keyed by the list's address inside its owner and
// checked against the owner's life), so that a file read and saved again
// unchanged gives the same bytes. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

class SavedListShapes {
public:
    struct Shape {
        std::int32_t capacity = 0;
        std::int32_t version = 0;
    };

    // Remembers the shape read from a file for the list at `list`, a member of `owner`.
    static void Remember(const std::shared_ptr<const void>& owner, const void* list, std::size_t size, Shape shape);

    // The shape to write for the list: the remembered one while its size is
    // unchanged; grown (capacity doubled as needed) and counted one change on
    // when the size changed; for a list never seen, the shape of a list filled
    // by adding its entries one by one. The result is remembered.
    static Shape ShapeFor(const std::shared_ptr<const void>& owner, const void* list, std::size_t size);

    // The shape of a list filled by adding `size` entries one by one.
    static Shape AddedShape(std::size_t size);

    static void Clear();
    static std::size_t Count();

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        std::size_t size = 0;
        Shape shape;
    };
    static std::unordered_map<const void*, Entry>& Table();
    static void Prune();
};
