#pragma once
// The frame-rate label: the frame time smoothed over about ten frames, shown as "(60 fps)" in the
// top-left corner while the debug options panel is open.

#include <string>

#include "engine/core/Math.h"
#include "framework/utilities/ZelvoBehaviour.h"

class FPSDisplay : public ZelvoBehaviour {
  public:
    int _fontSize = 24;
    engine::Color _textColor{1, 1, 1, 1};
    engine::Rect _textRect{20, 20, 200, 20};
    float _deltaTime = 0;
    std::string _text;
    // Draw the label always, not only with the panel open (a developer's choice in the scene).
    bool alwaysShow = false;

    template <class V>
    void Visit(V& v) {
        v("_fontSize", _fontSize);
        v("_textColor", _textColor);
        v("alwaysShow", alwaysShow);
    }

    // One frame of `unscaledDeltaTime` seconds.
    void Tick(float unscaledDeltaTime);
    void Update() override;
    void OnGUI();
};
