#pragma once
// The settings panel: the player's switches (vibration, sound, colour theme) and the privacy view.

namespace engine {
class GameObject;
}

struct SettingUIComponent {
    engine::GameObject* parent = nullptr;  // the panel

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
    }
};
