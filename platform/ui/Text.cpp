/*
 * Turns a label's string into runs to draw or plain text to read, going through RichText only
 * while richText is on.
 */
#include "platform/ui/Text.h"

#include "platform/FieldVisitor.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    if (richText) return RichText::Parse(text);
    // An empty label gives no runs, not one empty run.
    if (text.empty()) return {};
    TextRun run;
    run.text = text;
    return {run};
}

std::string Text::PlainText() const { return richText ? RichText::Strip(text) : text; }

void Text::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("richText", richText);
    v.Field("spriteAsset", spriteAsset);
}

}  // namespace engine
