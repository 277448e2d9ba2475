/*
 * Enters the interface components into a registry, pairing a fixed name with its C++ type. The
 * abstract bases Graphic and LayoutGroup have no entry, only their concrete types.
 */
#include "engine/ui/RegisterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"

namespace engine::ui {

void RegisterComponents(ComponentRegistry& r) {
    // One name stands for the whole set: a repeated call returns here, and nothing below is
    // registered twice.
    if (r.Contains("RectTransform")) return;
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasScaler>("CanvasScaler");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<Button>("Button");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
    r.Register<EventSystem>("EventSystem");
    r.Register<UIParticleSystem>("UIParticleSystem");
    r.Register<Animator>("Animator");
}

}  // namespace engine::ui
