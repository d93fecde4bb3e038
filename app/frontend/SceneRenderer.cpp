/*
 * Draws the scene once per enabled camera, lower depth first. DrawCamera loads the camera's
 * matrices, keeps the view in view_ for the other methods, then draws opaque meshes, transparent
 * meshes, particles and texts in that order. The steps share GL state: LoadModel replaces the
 * modelview matrix, so methods that use it load view_ again at their end. Blending and depth
 * writes are switched in DrawCamera alone.
 */
#include "app/frontend/SceneRenderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <sstream>

#include "app/frontend/GlQuads.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"

namespace frontend {
namespace {
using engine::Color;
using engine::Matrix4x4;
using engine::Vector3;

void LoadModel(const Matrix4x4& view, const engine::Transform& t, const Vector3& size) {
    // The size is applied first, in the object's own space, and then the transform's scale,
    // rotation and position.
    Matrix4x4 model = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()) * Matrix4x4::Scale(size);
    Matrix4x4 mv = view * model;
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(mv.m);
}
}  // namespace

void SceneRenderer::Draw(int width, int height) {
    glViewport(0, 0, width, height);
    auto cameras = engine::Engine::Get().FindObjectsOfType<engine::Camera>();
    // Cameras of equal depth keep the order in which they were found; a higher depth is drawn
    // later and so on top.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    // Clearing here gives a black frame even when no camera is enabled.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (engine::Camera* c : cameras)
        if (c->enabled()) DrawCamera(*c);
}

void SceneRenderer::DrawCamera(engine::Camera& camera) {
    if (camera.clearFlags == engine::CameraClearFlags::SolidColor) {
        const Color& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the picture of the cameras drawn before and drops their depth, so this camera's
        // objects are not hidden behind theirs.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(camera.projectionMatrix().m);
    view_ = camera.worldToCameraMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view_.m);

    glEnable(GL_DEPTH_TEST);
    // The primitive meshes do not wind all faces alike, so culling would remove visible ones.
    glDisable(GL_CULL_FACE);
    // Scale in the modelview matrix also changes the length of normals, which would alter the
    // brightness.
    glEnable(GL_NORMALIZE);
    SetUpLight();
    glDisable(GL_BLEND);
    DrawMeshes(false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but do not hide each other, as they are
    // drawn in found order, not sorted by distance.
    glDepthMask(GL_FALSE);
    DrawMeshes(true);
    // Particles and texts supply no normals; without lighting their colour is shown as given.
    glDisable(GL_LIGHTING);
    DrawParticles(camera);
    DrawWorldTexts();
    // glClear obeys the depth mask, so without this the next camera's depth clear would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::SetUpLight() {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);  // faces are lit by their normals alone
    const float ambient[4] = {0.4f, 0.4f, 0.42f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    // Used when no enabled directional light exists: a white light at 0.8 from above.
    Vector3 dir = Vector3(0.3f, -1, 0.5f).Normalized();
    Color color = Color::White() * 0.8f;
    for (engine::Light* l : engine::Engine::Get().FindObjectsOfType<engine::Light>())
        if (l->enabled() && l->type == engine::LightType::Directional) {
            // Forward is the way the light travels. GL wants the vector towards the light, hence
            // the negation below, and w = 0 marks a direction, not a place.
            dir = l->transform().forward();
            color = l->color * l->intensity;
            break;
        }
    // Set with the view matrix loaded, so the direction is in world space.
    const float position[4] = {-dir.x, -dir.y, -dir.z, 0};
    const float diffuse[4] = {color.r, color.g, color.b, 1};
    const float black[4] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    // The light adds no ambient of its own; that comes from the light model above.
    glLightfv(GL_LIGHT0, GL_AMBIENT, black);
    glLightfv(GL_LIGHT0, GL_SPECULAR, black);
    // Lets glColor4f set ambient and diffuse for each mesh; emission is not tracked and needs its
    // own glMaterialfv call.
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

void SceneRenderer::DrawMeshes(bool transparent) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    for (engine::MeshRenderer* r : engine::Engine::Get().FindObjectsOfType<engine::MeshRenderer>()) {
        if (!r->enabled()) continue;
        const engine::Material& m = r->DrawnMaterial();
        Color c = m.SurfaceColor();
        // Alpha 1 passes in the opaque call alone, alpha 0.5 in the transparent call alone, and
        // alpha 0 in neither.
        if ((c.a < 0.999f) != transparent || c.a <= 0) continue;
        const Mesh& mesh = meshes_.Get(r->shape(), r->innerRatio);
        LoadModel(view_, r->transform(), r->size);
        Color e = m.Emission();
        const float emission[4] = {e.r, e.g, e.b, 1};
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
        glColor4f(c.r, c.g, c.b, c.a);
        // Position and normal are interleaved, six floats per vertex, with the normal three floats
        // in. GL reads straight from the mesh's vector during glDrawArrays.
        glVertexPointer(3, GL_FLOAT, 6 * sizeof(float), mesh.vertices.data());
        glNormalPointer(GL_FLOAT, 6 * sizeof(float), mesh.vertices.data() + 3);
        glDrawArrays(GL_TRIANGLES, 0, mesh.VertexCount());
    }
    const float none[4] = {0, 0, 0, 1};
    // Material state outlasts the draw call, so the last mesh's glow is cleared.
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view_.m);
}

void SceneRenderer::DrawParticles(engine::Camera& camera) {
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view_.m);
    // Half-length camera axes span quads that face the camera. The corners are in world space, so
    // the view matrix alone is loaded.
    Vector3 right = camera.transform().right() * 0.5f, up = camera.transform().up() * 0.5f;
    for (engine::ParticleSystem* ps : engine::Engine::Get().FindObjectsOfType<engine::ParticleSystem>()) {
        if (!ps->enabled() || ps->particles().empty()) continue;
        Color tint = Color::White();
        if (!ps->materialName.empty())
            if (auto mat = engine::MaterialLibrary::Find(ps->materialName)) tint = mat->SurfaceColor();
        for (const engine::Particle& p : ps->particles()) {
            // Fades out evenly: age 1 of lifetime 4 leaves 0.75 of the alpha. A lifetime of 0 or
            // less gives alpha 0.
            float life = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
            Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a * life};
            Vector3 r = right * p.size, u = up * p.size;
            const Vector3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
            GlQuads::Fill(corners, c);
        }
    }
}

void SceneRenderer::DrawWorldTexts() {
    for (engine::WorldText* wt : engine::Engine::Get().FindObjectsOfType<engine::WorldText>()) {
        if (!wt->enabled() || wt->text.empty() || wt->size <= 0) continue;
        LoadModel(view_, wt->transform(), Vector3::One());
        std::vector<std::string> lines;
        std::stringstream in(wt->text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        float lineHeight = wt->size;
        // Centres the block on the origin: three lines of size 2 start at 3, 1 and -1, and the
        // last ends at -3.
        float top = lineHeight * static_cast<float>(lines.size()) * 0.5f;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Rendered at 48 pixels whatever the world size; the quad does the scaling. A 240 x 60
            // texture at size 2 becomes 8 wide.
            const TextTexture* tex = text_.Get(lines[i], 48, false);
            // A blank line has no texture, but its index still counts, so the gap stays.
            if (!tex || tex->height == 0) continue;
            float h = lineHeight, w = h * static_cast<float>(tex->width) / static_cast<float>(tex->height);
            float y0 = top - h * static_cast<float>(i);
            const Vector3 corners[4] = {{-w / 2, y0, 0}, {w / 2, y0, 0}, {w / 2, y0 - h, 0}, {-w / 2, y0 - h, 0}};
            GlQuads::Textured(tex->texture, corners, wt->color);
        }
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view_.m);
}

}  // namespace frontend
