#pragma once
// Lays a UI text out in pixels: its runs split into words and icons, lines
// broken at "\n" and where a word would pass the box's width, the lines
// placed by the text's alignment.
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/ui/Rect.h"

namespace engine {
class Text;
struct UiDrawItem;
}  // namespace engine

namespace frontend {

class TextCache;

struct PlacedWord {
    std::string text;  // empty for an icon
    int sprite = -1;
    engine::Color color;
    bool bold = false;
    float x = 0, y = 0, width = 0, height = 0;  // screen pixels, y down
};

class UiTextLayout {
public:
    // The font size in pixels at which the text of that draw item is drawn: its
    // font size in canvas units times the item's on-screen scale; below 4 it is not drawn.
    static int PixelSize(const engine::Text& text, const engine::UiDrawItem& item);
    static std::vector<PlacedWord> Layout(const engine::Text& text, const engine::Rect& box, int pixelSize,
                                          TextCache& cache);
};

}  // namespace frontend
