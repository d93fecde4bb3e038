#include "data/save/NrbfDocument.h"

int NrbfClassInfo::MemberIndex(const std::string& memberName) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == memberName) return static_cast<int>(i);
    }
    return -1;
}

const NrbfValue* NrbfObject::Member(const std::string& memberName) const {
    const int index = classInfo ? classInfo->MemberIndex(memberName) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return nullptr;
    return &values[static_cast<std::size_t>(index)];
}

const NrbfDocument::Node* NrbfDocument::FindNode(std::int32_t id) const {
    const auto it = nodes.find(id);
    return it == nodes.end() ? nullptr : &it->second;
}

const NrbfObject* NrbfDocument::FindObject(std::int32_t id) const {
    const Node* node = FindNode(id);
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
