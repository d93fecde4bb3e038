/*
 * Lowers an image's fill a little each frame while the bar is running.
 */
#include "menus/Progressbar.h"

#include "platform/Time.h"
#include "platform/ui/Image.h"

void Progressbar::VisitFields(engine::FieldVisitor& v) {
    v.Field("cooldown", cooldown);
    v.Field("coolingDown", coolingDown);
    v.Field("waitTime", waitTime);
}

void Progressbar::OnUpdate() {
    // A waitTime of zero would divide by zero below, so such a bar stands still.
    if (!coolingDown || !cooldown || waitTime <= 0) return;
    cooldown->SetFillAmount(cooldown->fillAmount() - engine::Time::DeltaTime() / waitTime);
}
