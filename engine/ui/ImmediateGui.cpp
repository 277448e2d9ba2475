#include "engine/ui/ImmediateGui.h"

namespace engine::ui {

namespace {
std::vector<ImmediateGui::Entry>& Queue() {
    static std::vector<ImmediateGui::Entry> q;
    return q;
}
}  // namespace

void ImmediateGui::Label(Rect rect, const std::string& text, int fontSize, Color color) {
    auto& q = Queue();
    // Reuses the strings of earlier frames.
    q.emplace_back();
    Entry& e = q.back();
    e.rect = rect;
    e.text = text;
    e.fontSize = fontSize;
    e.color = color;
}

const std::vector<ImmediateGui::Entry>& ImmediateGui::pending() {
    return Queue();
}
void ImmediateGui::Clear() {
    Queue().clear();
}

}  // namespace engine::ui
