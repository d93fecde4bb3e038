#pragma once
// Draws the user interface over the 3D scene from UiSystem's draw list:
// images as coloured (and filled) quads, texts through the text cache, each
// item clipped to its clip rectangle. Main thread, current GL context.
#include "app/frontend/TextCache.h"

namespace engine {
struct UiDrawItem;
class Image;
class Text;
}  // namespace engine

namespace frontend {

class UiRenderer {
public:
    explicit UiRenderer(TextCache& text) : text_(text) {}
    void Draw(int widthPixels, int heightPixels);

private:
    void DrawImage(const engine::Image& image, const engine::UiDrawItem& item);
    void DrawText(const engine::Text& text, const engine::UiDrawItem& item);

    TextCache& text_;
};

}  // namespace frontend
