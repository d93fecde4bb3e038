/*
 * Holds one press in a static state shared by every call. Down records the widget and drag target
 * under the pointer, Move turns enough travel into drag events, and Up ends the drag and may
 * click. Because handlers run in the middle of these steps, objects are fetched again through
 * their Ref and the state is read again or cleared around each callback.
 */
#include "platform/ui/PointerDispatcher.h"

#include "platform/SceneObject.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

struct Press {
    bool down = false;
    bool dragging = false;
    Ref<Selectable> target;
    Ref<SceneObject> dragObject;
    Vector2 pressPosition;
    Vector2 last;
};

Press& P() {
    static Press press;
    return press;
}

enum class DragEvent { Begin, Drag, End };

void SendDrag(SceneObject* object, DragEvent kind, const PointerEventData& data) {
    if (!object) return;
    // The handlers are gathered before the first is called, since a handler may change the
    // object's component list; one that has gone or is no longer live by its turn is skipped.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->Components())
        if (c && dynamic_cast<DragHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsLive()) continue;
        auto* h = dynamic_cast<DragHandler*>(c);
        switch (kind) {
            case DragEvent::Begin: h->OnBeginDrag(data); break;
            case DragEvent::Drag: h->OnDrag(data); break;
            case DragEvent::End: h->OnEndDrag(data); break;
        }
    }
}

}  // namespace

void PointerDispatcher::ProcessFrame(const std::vector<Input::PointerEvent>& events) {
    if (events.empty()) return;
    UiSystem::UpdateLayout();
    for (const Input::PointerEvent& e : events) {
        switch (e.kind) {
            case Input::PointerEvent::Kind::Down: PointerDown(e.position); break;
            case Input::PointerEvent::Kind::Move: PointerMove(e.position); break;
            case Input::PointerEvent::Kind::Up: PointerUp(e.position); break;
        }
    }
}

void PointerDispatcher::PointerDown(const Vector2& screen) {
    // A Down while still pressed first finishes the old press at its last position, so a running
    // drag gets its end before the new raycast.
    if (P().down) PointerUp(P().last);
    Graphic* hit = UiSystem::Raycast(screen);
    Press& p = P();
    p = Press{};
    p.down = true;
    p.pressPosition = p.last = screen;
    Selectable* target = UiSystem::PressTargetOf(hit);
    p.target.Reset(target);
    p.dragObject.Reset(UiSystem::DragTargetOf(hit));
    // Pressing empty space or a widget that is not interactable clears the selection.
    if (EventSystem* es = EventSystem::current())
        es->SetSelectedGameObject(target && target->IsInteractable() ? &target->sceneObject() : nullptr);
}

void PointerDispatcher::PointerMove(const Vector2& screen) {
    Press& p = P();
    Vector2 delta = screen - p.last;
    p.last = screen;
    if (!p.down) return;
    PointerEventData data{screen, delta, p.pressPosition};
    // With a threshold of 10, a press at (100, 100) moved to (106, 108) has travelled exactly 10
    // and begins the drag; the same move then also sends Drag.
    if (!p.dragging && p.dragObject && Vector2::Distance(screen, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        if (p.target && &p.target->sceneObject() != p.dragObject.Get()) p.target.Reset();
        SendDrag(p.dragObject.Get(), DragEvent::Begin, data);
    }
    // Tested afresh because a Begin handler may have ended or reset the press; no Drag follows
    // then.
    if (P().dragging) SendDrag(P().dragObject.Get(), DragEvent::Drag, data);
}

void PointerDispatcher::PointerUp(const Vector2& screen) {
    if (!P().down) return;
    // A release at a new point is first handled as a move, so a Down and a distant Up alone still
    // give Begin, Drag and End.
    if (!(screen == P().last)) PointerMove(screen);
    // The press is copied out and cleared before any handler runs, so a press started by a handler
    // is not wiped afterwards.
    Press p = P();
    P() = Press{};
    P().last = screen;
    if (p.dragging) SendDrag(p.dragObject.Get(), DragEvent::End, {screen, {}, p.pressPosition});
    Selectable* target = p.target.Get();
    if (target && UiSystem::PressTargetOf(UiSystem::Raycast(screen)) == target) target->Click();
}

bool PointerDispatcher::Click(const Vector2& screen) {
    UiSystem::UpdateLayout();
    PointerDown(screen);
    Selectable* target = P().target.Get();
    // Decided before PointerUp, which clears the press and whose click may disable or destroy the
    // widget.
    bool takes = target && UiSystem::PressTargetOf(UiSystem::Raycast(screen)) == target && target->IsInteractable();
    PointerUp(screen);
    return takes;
}

bool PointerDispatcher::Dragging() { return P().dragging; }

void PointerDispatcher::Reset() { P() = Press{}; }

}  // namespace engine
