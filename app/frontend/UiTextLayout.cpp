/*
 * Measures a text's words through the text cache and places them, with its inline icons, in a
 * pixel box. Layout works in two passes: the first fills lines from the left with x counted from
 * the line's start, the second shifts each line by the alignment once its width and the number of
 * lines are known. PixelSize gives the font size that Layout expects.
 */
#include "app/frontend/UiTextLayout.h"

#include <cmath>

#include "app/frontend/TextCache.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiSystem.h"

namespace frontend {
namespace {
struct Line {
    // Until the second pass, x in these words is relative to the line; width ends at the last word
    // and leaves out a trailing space.
    std::vector<PlacedWord> words;
    float width = 0;
};
}  // namespace

int UiTextLayout::PixelSize(const engine::Text& text, const engine::UiDrawItem& item) {
    engine::RectTransform* rt = text.rectTransform();
    if (!rt) return 0;
    const float unitHeight = rt->rect().height;
    // Measured between two corners, so the scale also holds for a rotated item. Font size 30 in a
    // rect 100 units high that covers 150 pixels gives 45.
    const float screenHeight = engine::Vector2::Distance(item.corners[0], item.corners[1]);
    if (unitHeight <= 0 || screenHeight <= 0) return 0;
    return static_cast<int>(std::lround(text.fontSize * screenHeight / unitHeight));
}

std::vector<PlacedWord> UiTextLayout::Layout(const engine::Text& text, const engine::Rect& box, int pixelSize,
                                             TextCache& cache) {
    const float lineHeight = static_cast<float>(cache.LineHeight(pixelSize, false));
    int spaceW = 0, spaceH = 0;
    cache.Measure(" ", pixelSize, false, spaceW, spaceH);
    std::vector<Line> lines(1);
    // Outlives a run: "a " followed by a bold "b" keeps its gap, while two runs without a space
    // between them touch. Several spaces count as one.
    bool pendingSpace = false;

    auto place = [&](PlacedWord w) {
        Line* line = &lines.back();
        float gap = pendingSpace && !line->words.empty() ? static_cast<float>(spaceW) : 0.0f;
        // In a box 100 wide, a line of 60, a gap of 5 and a word of 40 make 105, so the word
        // starts a new line. A word wider than the box stays whole on its own line.
        if (!line->words.empty() && line->width + gap + w.width > box.width) {
            lines.emplace_back();
            line = &lines.back();
            gap = 0;
        }
        w.x = line->width + gap;
        line->width = w.x + w.width;
        line->words.push_back(std::move(w));
        pendingSpace = false;
    };

    for (const engine::TextRun& run : text.Runs()) {
        engine::Color color = run.hasColor
                                  ? engine::Color(run.color.r, run.color.g, run.color.b, run.color.a * text.color.a)
                                  : text.color;
        if (run.sprite >= 0) {
            PlacedWord icon;
            icon.sprite = run.sprite;
            icon.color = color;
            icon.width = icon.height = static_cast<float>(pixelSize);
            place(icon);
            continue;
        }
        std::string word;
        auto flush = [&] {
            if (word.empty()) return;
            PlacedWord w;
            w.text = word;
            w.color = color;
            w.bold = run.bold;
            int wd = 0, ht = 0;
            cache.Measure(word, pixelSize, run.bold, wd, ht);
            w.width = static_cast<float>(wd);
            w.height = static_cast<float>(ht);
            place(std::move(w));
            word.clear();
        };
        for (char c : run.text) {
            if (c == '\n') {
                flush();
                lines.emplace_back();
                pendingSpace = false;
            } else if (c == ' ') {
                flush();
                pendingSpace = true;
            } else {
                word += c;
            }
        }
        // A word ends with its run, because colour and boldness belong to the run.
        flush();
    }

    const float total = lineHeight * static_cast<float>(lines.size());
    const float fx = engine::AnchorFractionX(text.alignment), fy = engine::AnchorFractionY(text.alignment);
    // Three lines of 20 in a box 100 high leave 40 free; a fraction of 0.5 starts them 20 down.
    float y = box.y + (box.height - total) * fy;
    std::vector<PlacedWord> placed;
    for (Line& line : lines) {
        float x0 = box.x + (box.width - line.width) * fx;
        for (PlacedWord& w : line.words) {
            w.x += x0;
            w.y = y + (lineHeight - w.height) * 0.5f;
            placed.push_back(std::move(w));
        }
        y += lineHeight;
    }
    return placed;
}

}  // namespace frontend
