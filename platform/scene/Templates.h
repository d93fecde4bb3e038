#pragma once
// Templates: reusable object descriptions in assets/scenes/templates/<Name>.json,
// named by file name. Files are parsed once and cached, and whether a name
// has a file is asked of the disk once (until the text resources change);
// reading a template (Get/Find) makes no copy in the scene. Copies are made
// with engine::Instantiate (platform/scene/Instantiate.h).
#include <string>

#include "platform/scene/TemplateData.h"

namespace engine {

class Templates {
public:
    // "scenes/templates/<name>", the text resource of a template.
    static std::string ResourcePath(const std::string& name);
    // The file exists (it is not parsed).
    static bool Exists(const std::string& name);
    // Parsed and checked; throws SceneError when missing or malformed.
    static const TemplateData& Load(const std::string& name);
    // As Load, but logs the failure and returns null.
    static const TemplateData* Find(const std::string& name);
    // As Find, but returns an invalid, empty TemplateData on failure.
    static const TemplateData& Get(const std::string& name);
    // The template whose prototype `object` is, or null.
    static const TemplateData* OfPrototype(const SceneObject* object);
    // Forgets every parsed template and destroys the prototypes (tests that
    // replace template texts).
    static void ClearCache();
};

}  // namespace engine
