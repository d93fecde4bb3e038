/*
 * Turns the frame's list of interface items into OpenGL quads, in screen pixels with y pointing
 * down. Draw sets the projection and blending, narrows the scissor box to each item's clip and
 * passes the item on by the type of its graphic. An image becomes a quad, a part of one or a
 * triangle fan; a text is laid out into words first, each drawn with a texture from the shared
 * text cache. Depth testing is off, so list order decides what covers what.
 */
#include "app/frontend/UiRenderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>

#include "app/frontend/GlQuads.h"
#include "app/frontend/UiTextLayout.h"
#include "platform/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace frontend {
namespace {
using engine::Color;
using engine::Rect;
using engine::Vector3;

void FillRect(const Rect& r, const Color& c) {
    const Vector3 q[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}};
    GlQuads::Fill(q, c);
}

// Clockwise on the screen from the origin side (0 bottom, 1 right, 2 top, 3 left).
void FillRadial(const Rect& r, float amount, int origin, bool clockwise, const Color& c) {
    const float pi = engine::Mathf::PI;
    Vector3 centre{r.center().x, r.center().y, 0};
    // Half the diagonal reaches the corners, so each point of this circle lies on or outside the
    // rectangle and the clamp below brings it to an edge. In a 100 by 100 rectangle the radius is
    // about 70.7, and the point at angle 0 moves from 70.7 to 50 right of the centre.
    float radius = std::hypot(r.width, r.height) * 0.5f;
    float start = pi / 2 - static_cast<float>(origin) * pi / 2;  // screen y down: +pi/2 is straight down
    std::vector<Vector3> fan{centre};
    // A quarter fill gets 16 steps; a tiny one still gets 2, so there is always a triangle to
    // draw.
    const int steps = std::max(2, static_cast<int>(64 * amount));
    for (int i = 0; i <= steps; ++i) {
        float a = start + (clockwise ? -1.0f : 1.0f) * 2 * pi * amount * static_cast<float>(i) / steps;
        Vector3 p{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0};
        p.x = std::clamp(p.x, r.xMin(), r.xMax());
        p.y = std::clamp(p.y, r.yMin(), r.yMax());
        fan.push_back(p);
    }
    GlQuads::Fan(fan, c);
}
}  // namespace

void UiRenderer::Draw(int width, int height) {
    std::vector<engine::UiDrawItem> items = engine::UiSystem::DrawList();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const engine::UiDrawItem& item : items) {
        const Rect& c = item.clip;
        if (c.Empty()) continue;
        // glScissor counts y from the bottom, so the box is flipped: with a height of 960, a clip
        // from y 100 to 150 starts at 810. The extra pixel makes up for rounding the left edge
        // down: x 10.5 to 20.5 starts at 10 and needs 11 pixels.
        glScissor(static_cast<int>(std::floor(c.xMin())), height - static_cast<int>(std::ceil(c.yMax())),
                  static_cast<int>(std::ceil(c.width)) + 1, static_cast<int>(std::ceil(c.height)) + 1);
        if (auto* image = dynamic_cast<const engine::Image*>(item.graphic)) DrawImage(*image, item);
        else if (auto* text = dynamic_cast<const engine::Text*>(item.graphic)) DrawText(*text, item);
    }
    // Left on, the scissor box of the last item would also limit later drawing and glClear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiRenderer::DrawImage(const engine::Image& image, const engine::UiDrawItem& item) {
    const Color& color = image.color;
    if (color.a <= 0) return;
    if (image.type == engine::Image::Type::Filled) {
        if (image.fillAmount() <= 0) return;
        if (image.fillMethod == engine::Image::FillMethod::Horizontal ||
            image.fillMethod == engine::Image::FillMethod::Vertical) {
            FillRect(image.FilledPart(item.bounds), color);
            return;
        }
        // Fill methods other than the two straight ones are swept round the centre. A full image
        // falls through to the plain quad, which follows the item's corners instead of its bounds.
        if (image.fillAmount() < 1) {
            FillRadial(item.bounds, image.fillAmount(), image.fillOrigin, image.fillClockwise, color);
            return;
        }
    }
    Vector3 q[4];
    for (int i = 0; i < 4; ++i) q[i] = {item.corners[i].x, item.corners[i].y, 0};
    GlQuads::Fill(q, color);
}

void UiRenderer::DrawText(const engine::Text& text, const engine::UiDrawItem& item) {
    if (text.color.a <= 0) return;
    const int pixelSize = UiTextLayout::PixelSize(text, item);
    if (pixelSize < 4) return;
    for (const PlacedWord& w : UiTextLayout::Layout(text, item.bounds, pixelSize, text_)) {
        if (w.sprite >= 0) {
            // The inline cash icon: a green note with a "$" on it.
            FillRect(Rect(w.x, w.y, w.width, w.height), Color(0.22f, 0.62f, 0.27f, w.color.a));
            // The "$" is three quarters of the text size, 15 for a size of 20, and centred on the
            // note. Without a texture the note stays blank.
            if (const TextTexture* t = text_.Get("$", std::max(4, pixelSize * 3 / 4), true)) {
                float x = w.x + (w.width - static_cast<float>(t->width)) / 2,
                      y = w.y + (w.height - static_cast<float>(t->height)) / 2;
                const Vector3 q[4] = {{x, y, 0},
                                      {x + static_cast<float>(t->width), y, 0},
                                      {x + static_cast<float>(t->width), y + static_cast<float>(t->height), 0},
                                      {x, y + static_cast<float>(t->height), 0}};
                GlQuads::Textured(t->texture, q, Color(1, 1, 1, w.color.a));
            }
            continue;
        }
        const TextTexture* t = text_.Get(w.text, pixelSize, w.bold);
        if (!t) continue;
        const Vector3 q[4] = {
            {w.x, w.y, 0}, {w.x + w.width, w.y, 0}, {w.x + w.width, w.y + w.height, 0}, {w.x, w.y + w.height, 0}};
        GlQuads::Textured(t->texture, q, w.color);
    }
}

}  // namespace frontend
