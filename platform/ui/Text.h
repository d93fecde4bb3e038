#pragma once
// A text label drawn inside its rectangle: font (by name; empty is the
// default font), size in canvas units, colour, alignment, and the markup of
// RichText.h when richText is on. Lines break at "\n" and, in the front-end,
// where a line would pass the rectangle's width. spriteAsset names the icon
// set that "<sprite=N>" draws from.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    std::string font;
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    std::string spriteAsset;

    // The runs to draw; without richText a single run of the whole text.
    std::vector<TextRun> Runs() const;
    // What a reader sees: the text without its markup.
    std::string PlainText() const;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
