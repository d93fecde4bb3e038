/*
 * Resolves ids and names in a stream already held in memory. An object id goes through the node
 * index to a slot in the vector for its kind; a member name goes through the class description to
 * the matching position in the object's values. A failed lookup gives -1, null or an empty string
 * and does not throw.
 */
#include "data/save/NrbfDocument.h"

#include <cstring>

int NrbfClassInfo::MemberIndex(std::string_view memberName) const {
    const std::size_t count = members.size();
    std::size_t i = lastFound_;
    for (std::size_t step = 0; step < count; ++step) {
        // The step comes before the comparison, so after a hit on member 1 of 3 the order is 2, 0,
        // 1, and asking for the same name again still finds it.
        if (++i >= count) i = 0;
        const std::string& name = members[i].name;
        if (name.size() == memberName.size() && std::memcmp(name.data(), memberName.data(), name.size()) == 0) {
            lastFound_ = i;
            return static_cast<int>(i);
        }
    }
    return -1;
}

const NrbfValue* NrbfObject::Member(std::string_view memberName) const {
    const int index = classInfo ? classInfo->MemberIndex(memberName) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return nullptr;
    return &values[static_cast<std::size_t>(index)];
}

const NrbfDocument::Node* NrbfDocument::FindNode(std::int32_t id) const { return nodes.Find(id); }

const NrbfObject* NrbfDocument::FindObject(std::int32_t id) const {
    const Node* node = FindNode(id);
    // An id of another kind yields null, since its index would count into a different vector.
    return node && node->kind == NrbfNodeKind::Object ? &objects[node->index] : nullptr;
}

const NrbfArray* NrbfDocument::FindArray(std::int32_t id) const {
    const Node* node = FindNode(id);
    return node && node->kind == NrbfNodeKind::Array ? &arrays[node->index] : nullptr;
}

const NrbfString* NrbfDocument::FindString(std::int32_t id) const {
    const Node* node = FindNode(id);
    return node && node->kind == NrbfNodeKind::String ? &strings[node->index] : nullptr;
}

std::string NrbfDocument::LibraryName(const NrbfClassInfo& classInfo) const {
    if (classInfo.isSystemClass) return {};
    const auto it = libraries.find(classInfo.libraryId);
    return it == libraries.end() ? std::string{} : it->second;
}
