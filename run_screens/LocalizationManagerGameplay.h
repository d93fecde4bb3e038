#pragma once
// Writes the run scene's fixed canvas texts once at scene start (after the
// run manager's set-up) from the string table, through a fixed table of
// object paths under `canvas` and string keys. A row whose object or text
// widget is missing is logged and skipped; the pass goes on with the next
// row. Main loop only.
#include <string>
#include <vector>

#include "data/Localization.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class LocalizationManagerGameplay : public engine::Component {
public:
    engine::ObjectRef<engine::Transform> canvas;
    bool enableLocalization = true;

    void VisitFields(engine::FieldVisitor& v) override;

    using Row = Localization::TextRow;
    static const std::vector<Row>& Rows();

    // The apply step of the scene start.
    void Apply();

protected:
    void OnStart() override { Apply(); }
};
