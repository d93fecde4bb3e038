/*
 * Sends quads and fans to OpenGL as they are called, setting the current colour and leaving
 * matrices, blending and depth state to the caller.
 */
#include "app/frontend/GlQuads.h"

#include <SDL_opengl.h>

namespace frontend {

void GlQuads::Fill(const engine::Vector3 (&c)[4], const engine::Color& color) {
    glColor4f(color.r, color.g, color.b, color.a);
    glBegin(GL_QUADS);
    for (const auto& p : c) glVertex3f(p.x, p.y, p.z);
    glEnd();
}

void GlQuads::Textured(unsigned int texture, const engine::Vector3 (&c)[4], const engine::Color& color) {
    // Texture row 0 maps to the first two corners, which suits images uploaded with their top row
    // first.
    static const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(color.r, color.g, color.b, color.a);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(uv[i][0], uv[i][1]);
        glVertex3f(c[i].x, c[i].y, c[i].z);
    }
    glEnd();
    // Fill and Fan do not touch texturing, so it must be off again for them to draw flat colour.
    glDisable(GL_TEXTURE_2D);
}

void GlQuads::Fan(const std::vector<engine::Vector3>& points, const engine::Color& color) {
    if (points.size() < 3) return;
    glColor4f(color.r, color.g, color.b, color.a);
    glBegin(GL_TRIANGLE_FAN);
    for (const auto& p : points) glVertex3f(p.x, p.y, p.z);
    glEnd();
}

}  // namespace frontend
