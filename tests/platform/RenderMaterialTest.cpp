/*
 * Checks how mesh renderers share, copy and draw materials. Renderers naming the same material get
 * one object from MaterialLibrary, an unnamed material stays with its renderer, and material()
 * splits off a private instance that DrawnMaterial() then prefers over the shared one. Property
 * defaults, the surface colour and shape names are covered too.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

namespace {

// The library is static like the engine, so both are cleared around each test; otherwise a "Glow"
// defined by one test would keep its colour in the next.
class RenderMaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        MaterialLibrary::Clear();
    }
    void TearDown() override {
        Engine::Get().Reset();
        MaterialLibrary::Clear();
    }
    MeshRenderer* Make(const std::string& name, const std::string& material, Color color) {
        auto* r = SceneObject::Create(name)->AddComponent<MeshRenderer>();
        // Name and colour are set after AddComponent, so the renderer has to resolve its material
        // when it is first asked for, not when it is created.
        r->materialName = material;
        r->color = color;
        return r;
    }
};

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};

TEST_F(RenderMaterialTest, SharedMaterialIsSharedAndInstanceIsPrivate) {
    MeshRenderer* a = Make("A", "Glow", kRed);
    MeshRenderer* b = Make("B", "Glow", kBlue);
    Material* defined = &a->sharedMaterial();  // the first renderer to use "Glow" defines it
    EXPECT_EQ(defined, &b->sharedMaterial());
    EXPECT_EQ(b->sharedMaterial().color(), kRed);

    a->sharedMaterial().SetColor(Material::kTintColor, kGreen);
    EXPECT_EQ(b->DrawnMaterial().GetColor(Material::kTintColor), kGreen);

    // This first material() call makes the instance. From here a draws its own copy while b keeps
    // drawing the shared material.
    a->material().SetColor(Material::kEmissionColor, Color::Yellow());
    EXPECT_TRUE(a->HasMaterialInstance());
    EXPECT_EQ(a->DrawnMaterial().Emission(), Color::Yellow());
    EXPECT_EQ(b->DrawnMaterial().Emission(), Color::Black());
    EXPECT_EQ(a->sharedMaterial().Emission(), Color::Black());
    EXPECT_EQ(MaterialLibrary::Find("Glow")->Emission(), Color::Black());

    // The instance was copied when made: later shared changes no longer reach it.
    a->sharedMaterial().SetColor(kBlue);
    EXPECT_EQ(a->material().color(), kRed);
    EXPECT_EQ(b->DrawnMaterial().color(), kBlue);
}

TEST_F(RenderMaterialTest, UnnamedMaterialBelongsToItsRendererAlone) {
    MeshRenderer* a = Make("A", "", kRed);
    MeshRenderer* b = Make("B", "", kRed);
    EXPECT_NE(&a->sharedMaterial(), &b->sharedMaterial());
    a->sharedMaterial().SetColor(kBlue);
    EXPECT_EQ(b->DrawnMaterial().color(), kRed);
}

TEST_F(RenderMaterialTest, PropertiesAndSurfaceColour) {
    Material m("M");
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_EQ(m.GetColor(Material::kTintColor), Color::White());
    EXPECT_EQ(m.GetColor(Material::kEmissionColor), Color::Black());
    EXPECT_FALSE(m.HasProperty("_Other"));
    // Reading a property that was never set gives a clear colour or 0 rather than an error.
    EXPECT_EQ(m.GetColor("_Other"), Color::Clear());
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.0f);
    m.SetFloat("_Glossiness", 0.5f);
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.5f);
    m.SetColor(Color(0.5f, 1, 1, 1));
    m.SetColor(Material::kTintColor, Color(1, 0.5f, 1, 0.25f));
    // The surface colour is the main colour times the tint, channel by channel: 0.5 * 1, 1 * 0.5,
    // 1 * 1, 1 * 0.25.
    EXPECT_EQ(m.SurfaceColor(), Color(0.5f, 0.5f, 1, 0.25f));
}

TEST_F(RenderMaterialTest, SetSharedMaterialDropsTheInstance) {
    MeshRenderer* a = Make("A", "", kRed);
    a->material().SetColor(kGreen);
    // SetUp emptied the library, so "Road" is new and white. If the green instance survived the
    // switch, it would still be the one drawn.
    a->SetSharedMaterial(MaterialLibrary::Get("Road"));
    EXPECT_FALSE(a->HasMaterialInstance());
    EXPECT_EQ(a->DrawnMaterial().color(), Color::White());
    EXPECT_EQ(a->materialName, "Road");
}

TEST_F(RenderMaterialTest, ShapeNames) {
    MeshRenderer* r = Make("A", "", kRed);
    for (PrimitiveShape s : {PrimitiveShape::Box, PrimitiveShape::Cylinder, PrimitiveShape::Ring, PrimitiveShape::Quad,
                             PrimitiveShape::Sphere}) {
        r->SetShape(s);
        EXPECT_EQ(r->shape(), s);
    }
    // An unknown shape name falls back to Box. The loop above ends on Sphere, so Box cannot be
    // left over from it.
    r->shapeName = "Teapot";
    EXPECT_EQ(r->shape(), PrimitiveShape::Box);
}

}  // namespace
