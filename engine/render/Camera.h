#pragma once
// The orthographic camera of a scene. The first enabled camera tagged "MainCamera" (or else the
// first enabled one) is main(). Screen points are pixels with the origin at the bottom-left.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/OrthoView.h"
#include "engine/scene/Component.h"

namespace engine::render {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    int depth = 0;

    template <class V>
    void Visit(V& v) {
        v("orthographicSize", orthographicSize);
        v("backgroundColor", backgroundColor);
        v("depth", depth);
    }

    void OnEnable() override;
    void OnDisable() override;

    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    // The target the camera draws to; the frame renderer sets it, Screen's size otherwise.
    void SetPixelSize(int width, int height);
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return view().aspect(); }

    Vector3 WorldToScreenPoint(Vector3 world) const { return view().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return view().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return view().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return view().ViewportToWorldPoint(viewport); }
    Ray ScreenPointToRay(Vector3 screen) const { return view().ScreenPointToRay(screen); }
    OrthoView view() const;

  private:
    int pixelWidth_ = 0, pixelHeight_ = 0;
};

}  // namespace engine::render
