#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {
constexpr int kMaxLayoutTries = 4;

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}
}  // namespace

EventSystem* EventSystem::current() {
    // When several systems are enabled, the one enabled earliest wins; the next takes over once it
    // is disabled.
    return Systems().empty() ? nullptr : Systems().front();
}

void EventSystem::OnEnable() {
    // Room for a busy interface, so that the first tap of play grows nothing; written through once
    // here, so that it does not take the page faults either.
    if (tree_.capacity() == 0) {
        tree_.resize(512);
        hits_.resize(64);
        kept_.resize(64);
        tree_.clear();
        hits_.clear();
        kept_.clear();
    }
    keptFrame_ = -1;
    layoutTries_ = 0;
    quietLive_ = Component::liveChanges();
    auto& l = Systems();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void EventSystem::OnDisable() {
    auto& l = Systems();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    if (pressed_) pressed_->SetPressed(false);
    pressed_ = nullptr;
    scroll_ = nullptr;
}

void EventSystem::Forget(const Component* c) {
    // Walking the enabled systems is enough, since OnDisable clears both pointers of a system that
    // leaves the list.
    for (EventSystem* s : Systems()) {
        if (s->pressed_ == c) s->pressed_ = nullptr;
        if (s->scroll_ == c) s->scroll_ = nullptr;
    }
}

const std::vector<RaycastResult>& EventSystem::HitsAt(Vector2 screen) const {
    const int64_t frame = Time::frameCount();
    if (frame == keptFrame_ && Component::liveChanges() == keptLiveChanges_ && screen.x == keptAt_.x &&
        screen.y == keptAt_.y)
        return kept_;
    kept_.clear();
    UiTree::Collect(UiTree::lastWidth(), UiTree::lastHeight(), tree_);
    for (int i = static_cast<int>(tree_.size()) - 1; i >= 0; --i) {
        const UiTreeEntry& e = tree_[i];
        if (!e.graphic->raycastTarget) continue;
        Vector2 p = e.canvas->ScreenToCanvas(screen);
        if (e.clipped && !e.clip.Contains(p)) continue;
        if (!e.rect->Contains(p)) continue;
        kept_.push_back({e.graphic->gameObject(), i, e.canvas->sortingOrder, screen});
    }
    // Laying out may switch components (a layout group's children): the stamp is taken after it.
    keptFrame_ = frame;
    keptLiveChanges_ = Component::liveChanges();
    keptAt_ = screen;
    return kept_;
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) const {
    const std::vector<RaycastResult>& hits = HitsAt(screen);
    if (&out != &hits) out.assign(hits.begin(), hits.end());
}

bool EventSystem::IsPointerOverGameObject() const {
    return !HitsAt(Input::state().pointerPosition).empty();
}

// Headless runs draw nothing, so nothing lays the interface out before the first tap, which then
// pays for every canvas at once. Instead it is laid out on a frame on which nothing was switched
// on or off since the frame before, until such a layout finds everything as it was kept; a few
// tries per scene, so that an interface that keeps moving costs nothing afterwards.
void EventSystem::KeepLayoutWhenQuiet() {
    const uint64_t live = Component::liveChanges();
    const bool quiet = live == quietLive_;
    quietLive_ = live;
    if (!quiet) return;
    ++layoutTries_;
    const bool kept = UiTree::Collect(UiTree::lastWidth(), UiTree::lastHeight(), tree_);
    if (kept) layoutTries_ = kMaxLayoutTries;
    quietLive_ = Component::liveChanges();  // laying out may switch some
}

void EventSystem::Update() {
    if (layoutTries_ < kMaxLayoutTries) KeepLayoutWhenQuiet();
    // Most frames the pointer is neither down nor just let go: nothing to route.
    const InputState& in = Input::state();
    if (in.pointerDown || in.pointerHeld || in.pointerUp) Route(in);
}

void EventSystem::Route(const InputState& in) {
    Vector2 p = in.pointerPosition;
    if (in.pointerDown) {
        RaycastAll(p, hits_);
        if (pressed_) pressed_->SetPressed(false);
        pressed_ = nullptr;
        scroll_ = nullptr;
        dragging_ = false;
        if (!hits_.empty()) {
            GameObject* top = hits_.front().gameObject;
            Button* b = top->GetComponentInParent<Button>();
            if (b && b->interactable && b->isActiveAndEnabled()) pressed_ = b;
            ScrollRect* s = top->GetComponentInParent<ScrollRect>();
            if (s && s->isActiveAndEnabled()) scroll_ = s;
        }
        pressPosition_ = lastPosition_ = p;
        if (pressed_) pressed_->SetPressed(true);
    }
    if (in.pointerHeld && !in.pointerDown) {
        if (scroll_ && !dragging_ && (p - pressPosition_).magnitude() > dragThreshold) {
            dragging_ = true;
            if (pressed_) pressed_->SetPressed(false);
            pressed_ = nullptr;
        }
        if (dragging_ && scroll_) {
            Canvas* c = scroll_->gameObject()->GetComponentInParent<Canvas>();
            float k = c ? c->scaleFactor() : 1.0f;
            scroll_->Drag((p - lastPosition_) / k);
        }
        lastPosition_ = p;
    }
    if (in.pointerUp) {
        Button* b = pressed_;
        if (b) b->SetPressed(false);
        pressed_ = nullptr;
        scroll_ = nullptr;
        if (b && !dragging_) {
            RaycastAll(p, hits_);
            if (!hits_.empty() && hits_.front().gameObject->GetComponentInParent<Button>() == b) b->Click();
        }
        dragging_ = false;
    }
}

std::vector<RaycastResult> GetEventSystemRaycastResults() {
    std::vector<RaycastResult> out;
    if (EventSystem* es = EventSystem::current()) es->RaycastAll(Input::state().pointerPosition, out);
    return out;
}

// Hits beneath the top one count too, so a covered object on the layer still gives true.
bool IsPointerOverUIElement(const std::vector<RaycastResult>& results, int uiLayer) {
    for (const RaycastResult& r : results)
        if (r.gameObject && r.gameObject->layer() == uiLayer) return true;
    return false;
}

bool IsPointerOverUIElement() {
    EventSystem* es = EventSystem::current();
    return es && IsPointerOverUIElement(es->HitsAt(Input::state().pointerPosition));
}

}  // namespace engine::ui
