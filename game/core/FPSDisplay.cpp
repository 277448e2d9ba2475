/*
 * Keeps a running average of frame time and rewrites the label text from it every frame, even
 * while the label is hidden.
 */
#include "game/core/FPSDisplay.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/services/DebugOptionsPanel.h"
#include "engine/ui/ImmediateGui.h"

void FPSDisplay::Tick(float unscaledDeltaTime) {
    // Each frame closes a tenth of the gap: from 0, a first frame of 0.02 s gives 0.002, so the
    // label starts at 500 fps and settles towards 50.
    _deltaTime += (unscaledDeltaTime - _deltaTime) * 0.1f;
    // Short enough for the string's own buffer: no allocation per frame.
    const double rate = _deltaTime > 0 ? 1.0 / _deltaTime : 0.0;
    _text.clear();
    fmt::format_to(std::back_inserter(_text), "({:.0f} fps)", std::round(rate));
}

void FPSDisplay::Update() {
    Tick(engine::Time::unscaledDeltaTime());
    OnGUI();
}

void FPSDisplay::OnGUI() {
    if (!alwaysShow && !engine::DebugOptionsPanel::Shared().visible()) return;
    engine::ui::ImmediateGui::Label(_textRect, _text, _fontSize, _textColor);
}
