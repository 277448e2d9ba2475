#include "engine/ui/ImmediateGui.h"

namespace engine::ui {

namespace {
// Entries are kept across frames and overwritten, so a label a frame reuses its string.
std::vector<ImmediateGui::Entry>& Entries() {
    static std::vector<ImmediateGui::Entry> e;
    return e;
}
size_t g_count = 0;
}  // namespace

void ImmediateGui::Label(Rect rect, const std::string& text, int fontSize, Color color) {
    auto& e = Entries();
    if (g_count == e.size()) e.emplace_back();
    Entry& entry = e[g_count++];
    entry.rect = rect;
    entry.text.assign(text);
    entry.fontSize = fontSize;
    entry.color = color;
}

std::span<const ImmediateGui::Entry> ImmediateGui::pending() {
    return {Entries().data(), g_count};
}

void ImmediateGui::Clear() {
    g_count = 0;
}

}  // namespace engine::ui
