/*
 * Checks how objects and components are found by name, path and type, and when inactive ones are
 * left out. The fixture builds a small tree under Canvas with one inactive branch, and the lookups
 * run against it from three starting points: globally, below a transform, and from a root. The
 * last group adds objects of the same name, to show that a lookup tries further candidates when
 * the first one lacks the rest of the path.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ObjectPath.h"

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
        // Done last, so Tagged is added while Deep is active. Deep's own flag stays on; it is
        // inactive only through its parent.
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
    // Both ways of searching leave found null on a miss, so the checks below serve either.
    if (c.global) found = SceneObject::Find(c.path);
    else if (Transform* t = canvas->transform().Find(c.path)) found = &t->sceneObject();
    if (!c.expectName) {
        EXPECT_EQ(found, nullptr) << c.path;
    } else {
        ASSERT_NE(found, nullptr) << c.path;
        EXPECT_EQ(found->name(), c.expectName);
    }
}

// A global path may begin anywhere in the tree, so "Scroll View/Details (2)" matches, while a
// leading slash ties the first name to a root, so "/Scroll View" finds nothing. Hidden and Deep
// are found only by the relative search.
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
    // Canvas itself counts, with Scroll View, Details (2), Hidden and Deep. Hidden had to be
    // switched on first, or it and Deep would be missing.
    EXPECT_EQ(canvas->GetComponentsInChildren<Transform>().size(), 5u);
}

TEST_F(EngineLookupTest, SiblingOrderIsChildOrder) {
    // Indexes start at 0, and Hidden was created after Scroll View.
    EXPECT_EQ(hidden->transform().GetSiblingIndex(), 1);
    hidden->transform().SetAsFirstSibling();
    EXPECT_EQ(canvas->transform().GetChild(0), &hidden->transform());
    EXPECT_EQ(details->transform().Path(), "Canvas/Scroll View/Details (2)");
}

// Every lookup by path walks one way: from a root, below a transform, or
// globally; a sibling of the same name that lacks the rest of the path does
// not hide one that has it.
struct PathCase {
    const char* path;
    bool includeInactive;
    const char* expectParent;  // name of the found object's parent; nullptr when nothing must be found
};

// Adds same-named objects to the base tree, so a walk that settles for the first match fails.
class ObjectPathFromRoot : public EngineLookupTest, public ::testing::WithParamInterface<PathCase> {
protected:
    void SetUp() override {
        EngineLookupTest::SetUp();
        // A second "Scroll View" first in sibling order, without "Details (2)", and a second root "Canvas".
        auto* decoy = SceneObject::Create("Scroll View", &canvas->transform());
        // Puts the decoy ahead of the real Scroll View, so a search for Details (2) meets the dead
        // end first.
        decoy->transform().SetAsFirstSibling();
        SceneObject::Create("Other", &decoy->transform());
        // Only exists just below this second root, so finding it means going past the first
        // Canvas.
        auto* second = SceneObject::Create("Canvas");
        SceneObject::Create("Only", &second->transform());
    }
};

TEST_P(ObjectPathFromRoot, FindsTheObjectOnThePath) {
    const PathCase& c = GetParam();
    SceneObject* found = ObjectPath::FindFromRoot(c.path, c.includeInactive);
    if (!c.expectParent) {
        EXPECT_EQ(found, nullptr) << c.path;
        return;
    }
    ASSERT_NE(found, nullptr) << c.path;
    // A root has no parent, so this must hold before the parent's name is read.
    ASSERT_NE(found->transform().parent(), nullptr) << c.path;
    EXPECT_EQ(found->transform().parent()->sceneObject().name(), c.expectParent) << c.path;
}

// The first name has to be that of a root, with or without a leading slash, so "Scroll
// View/Details (2)" finds nothing here although the global find accepts it. An empty path finds
// nothing.
INSTANTIATE_TEST_SUITE_P(Paths, ObjectPathFromRoot,
                         ::testing::Values(PathCase{"Canvas/Scroll View/Details (2)", true, "Scroll View"},
                                           PathCase{"/Canvas/Scroll View/Details (2)", false, "Scroll View"},
                                           PathCase{"Canvas/Scroll View/Other", true, "Scroll View"},
                                           PathCase{"Canvas/Only", true, "Canvas"},
                                           PathCase{"Canvas/Hidden/Deep", true, "Hidden"},
                                           PathCase{"Canvas/Hidden/Deep", false, nullptr},
                                           PathCase{"Scroll View/Details (2)", true, nullptr},
                                           PathCase{"Canvas/Nope", true, nullptr}, PathCase{"", true, nullptr}));

TEST_F(ObjectPathFromRoot, EveryLookupByPathSharesTheWalk) {
    // Comparing pointers, not names, shows that the object found is the one from the base fixture.
    EXPECT_EQ(SceneObject::Find("Canvas/Scroll View/Details (2)"), details);
    EXPECT_EQ(SceneObject::Find("Canvas/Only")->name(), "Only");
    EXPECT_EQ(canvas->transform().Find("Scroll View/Details (2)"), &details->transform());
    // Takes effect at once, so the lookups below must miss without a frame in between; details
    // must not be used after this.
    SceneObject::DestroyImmediate(details);
    EXPECT_EQ(ObjectPath::FindFromRoot("Canvas/Scroll View/Details (2)"), nullptr);
    EXPECT_EQ(SceneObject::Find("Details (2)"), nullptr);
}

}  // namespace
