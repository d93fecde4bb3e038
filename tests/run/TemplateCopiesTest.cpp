// A copy of a shipped template made from its prototype is, object for object
// and value for value, the copy its file builds.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunFixture.h"
#include "app/EngineSetUp.h"
#include "platform/TextResources.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/JsonFieldWriter.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Templates.h"

namespace {

// Builds each template twice, once from its file and once through Instantiate, and compares the
// two as text. The names come from the template directory, so a newly added template is covered
// without a change here. Each object tree is turned into ordered JSON and the first differing line
// is reported. Creation is held while a pair exists, and both copies are destroyed before it is
// released.
std::vector<std::string> ShippedTemplates() {
    std::vector<std::string> names;
    const auto dir = std::filesystem::path(engine::TextResources::Root()) / "scenes" / "templates";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Everything a copy is made of, transforms to the bit.
nlohmann::ordered_json Describe(engine::SceneObject& o) {
    // Ordered JSON keeps keys in the order they were inserted, so both descriptions list the same
    // things on the same lines.
    nlohmann::ordered_json d;
    d["name"] = o.name();
    d["active"] = o.activeSelf();
    d["layer"] = o.layer();
    d["tag"] = o.tag;
    const engine::Transform& t = o.transform();
    const engine::Quaternion& q = t.localRotation();
    // Floats widen to double exactly and are dumped with enough digits to read back the same, so
    // even a last-bit difference shows in the text.
    d["transform"] = {t.localPosition().x, t.localPosition().y, t.localPosition().z, q.x, q.y, q.z, q.w,
                      t.localScale().x,    t.localScale().y,    t.localScale().z};
    for (const auto& c : o.Components()) {
        nlohmann::ordered_json component = engine::JsonFieldWriter::Fields(*c);
        // The parentheses keep these two keys apart from the component's own field names.
        component["(type)"] = c->TypeName();
        component["(enabled)"] = c->enabled();
        d["components"].push_back(component);
    }
    // Recursion follows child order, so two trees with the same children in another order count as
    // different. A leaf gets no "children" key.
    for (engine::Transform* child : t.Children()) d["children"].push_back(Describe(child->sceneObject()));
    return d;
}

// The first line where two descriptions differ, both ways; empty when they agree.
std::string FirstDifference(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
    // An indent of 1 puts each value on a line of its own, so a difference points at one field.
    std::istringstream left(a.dump(1)), right(b.dump(1));
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "";
        // If one text ends early, that alone is a difference, whatever the two strings hold at
        // that moment.
        if (!moreLeft || !moreRight || l != r) return "line " + std::to_string(line) + ": " + l + " | " + r;
    }
}

class TemplateCopies : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        analytics.reset();
        SetUpEngine();
        StoreStage(TutorialStage::PostTutorial);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        GameController::instance->LoadGameplay(false);
        Frames(2);
    }
};

TEST_F(TemplateCopies, ACopyFromThePrototypeIsTheCopyTheFileBuilds) {
    const std::vector<std::string> names = ShippedTemplates();
    // Guards against a wrong or nearly empty directory, with which the loop would pass having
    // compared little or nothing.
    ASSERT_GT(names.size(), 40u);
    engine::Engine& engine = engine::Engine::Get();
    for (const std::string& name : names) {
        // Both copies wait for their creation, so no callback changes a value.
        engine.HoldCreation();
        engine::ObjectBuilder builder;
        engine::SceneObject* fromFile = builder.BuildTemplate(name, nullptr, name);
        builder.ResolveRefs();
        // Instantiate adds this suffix to its copies; without it here the root names would differ
        // for every template.
        fromFile->SetName(fromFile->name() + "(Clone)");
        engine::SceneObject* copy = engine::Instantiate(name);
        ASSERT_NE(copy, nullptr) << name;
        // Without a copyable prototype the copy comes from the file as well, and the comparison
        // below would prove nothing.
        EXPECT_NE(engine::Templates::Get(name).CopyablePrototype(), nullptr) << name << " is built from its file";
        EXPECT_EQ(FirstDifference(Describe(*copy), Describe(*fromFile)), "") << name;
        engine::SceneObject::DestroyImmediate(copy);
        engine::SceneObject::DestroyImmediate(fromFile);
        engine.ReleaseCreation();
    }
}

}  // namespace
