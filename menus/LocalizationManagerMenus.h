#pragma once
// Writes the menu scene's fixed texts (headings, captions, popup and menu
// tutorial texts) once when the scene starts, from the string table, through
// a fixed table of object paths under `canvas` and string keys grouped in one
// section per screen, each with its own switch. A row whose object or text
// widget is missing is logged and skipped; the pass goes on with the next
// row. It runs before the screen switcher opens the first screen, so the
// texts that screens set themselves win. Main loop only.
#include <vector>

#include "data/Localization.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class LocalizationManagerMenus : public engine::Component {
public:
    // Ahead of the screen switcher's scene start (order 0).
    static constexpr int kSetUpOrder = -10;

    engine::ObjectRef<engine::Transform> canvas;
    bool enableLocalization = true;
    bool mainMenuEnable = true;
    bool settingMenuEnable = true;
    bool garageMenuEnable = false;
    bool costumeMenuEnable = false;
    bool shopMenuEnable = false;
    bool learderboardEnable = false;
    bool loadingScreenEnable = false;
    bool adFinishOverlayEnable = false;
    bool TutorialEnable = false;

    using Row = Localization::TextRow;
    struct Section {
        const char* name;
        bool LocalizationManagerMenus::*enabled;
        std::vector<Row> rows;
    };
    static const std::vector<Section>& Sections();

    void VisitFields(engine::FieldVisitor& v) override;
    int SetUpOrder() const override { return kSetUpOrder; }

    // The pass of the scene start.
    void Apply();

protected:
    void OnStart() override { Apply(); }
};
