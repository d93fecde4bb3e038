#include <gtest/gtest.h>

#include "platform/Engine.h"

using namespace engine;

namespace {

class Tagged : public Component {};

class EngineLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        canvas = SceneObject::Create("Canvas");
        auto* scroll = SceneObject::Create("Scroll View", &canvas->transform());
        details = SceneObject::Create("Details (2)", &scroll->transform());
        hidden = SceneObject::Create("Hidden", &canvas->transform());
        deep = SceneObject::Create("Deep", &hidden->transform());
        deep->AddComponent<Tagged>();
        hidden->SetActive(false);
    }
    void TearDown() override { Engine::Get().Reset(); }
    SceneObject* canvas = nullptr;
    SceneObject* details = nullptr;
    SceneObject* hidden = nullptr;
    SceneObject* deep = nullptr;
};

struct LookupCase {
    const char* path;
    bool global;             // global find (active only) or relative to Canvas (reaches inactive)
    const char* expectName;  // nullptr when nothing must be found
};

class EngineLookupCases : public EngineLookupTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(EngineLookupCases, FindsWhatThePlayerCouldSee) {
    const LookupCase& c = GetParam();
    SceneObject* found = nullptr;
    if (c.global) found = SceneObject::Find(c.path);
    else if (Transform* t = canvas->transform().Find(c.path)) found = &t->sceneObject();
    if (!c.expectName) {
        EXPECT_EQ(found, nullptr) << c.path;
    } else {
        ASSERT_NE(found, nullptr) << c.path;
        EXPECT_EQ(found->name(), c.expectName);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EngineLookupCases,
    ::testing::Values(LookupCase{"Canvas", true, "Canvas"}, LookupCase{"Details (2)", true, "Details (2)"},
                      LookupCase{"Canvas/Scroll View/Details (2)", true, "Details (2)"},
                      LookupCase{"Scroll View/Details (2)", true, "Details (2)"},
                      LookupCase{"/Scroll View", true, nullptr}, LookupCase{"/Canvas/Scroll View", true, "Scroll View"},
                      LookupCase{"Hidden", true, nullptr}, LookupCase{"Canvas/Hidden/Deep", true, nullptr},
                      LookupCase{"Deep", true, nullptr}, LookupCase{"Hidden/Deep", false, "Deep"},
                      LookupCase{"Scroll View/Details (2)", false, "Details (2)"},
                      LookupCase{"Scroll View/Nope", false, nullptr}));

TEST_F(EngineLookupTest, ComponentLookupsSkipInactiveUnlessAsked) {
    EXPECT_EQ(canvas->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_NE(canvas->GetComponentInChildren<Tagged>(true), nullptr);
    EXPECT_EQ(Engine::Get().FindObjectOfType<Tagged>(), nullptr);
    EXPECT_NE(Engine::Get().FindObjectOfType<Tagged>(true), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(Engine::Get().FindObjectOfType<Tagged>(), deep->GetComponent<Tagged>());
    EXPECT_EQ(canvas->GetComponentsInChildren<Transform>().size(), 5u);
}

TEST_F(EngineLookupTest, SiblingOrderIsChildOrder) {
    EXPECT_EQ(hidden->transform().GetSiblingIndex(), 1);
    hidden->transform().SetAsFirstSibling();
    EXPECT_EQ(canvas->transform().GetChild(0), &hidden->transform());
    EXPECT_EQ(details->transform().Path(), "Canvas/Scroll View/Details (2)");
}

}  // namespace
