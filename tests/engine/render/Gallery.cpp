/*
 * Builds a complete gallery scene and steps it one frame at a time. Sprites and component types
 * are registered before the scene loads, because scene files refer to them by name; the renderer
 * and its interface pass are added afterwards.
 */
#include "Gallery.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/RegisterComponents.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterComponents.h"

namespace gallery {

// The library is process-wide, so it is rebuilt only when the height changes. A height of 960
// gives 960 / 6.4 = 150 pixels per unit.
void InstallSprites(int targetHeight) {
    static int installedFor = 0;
    static std::unique_ptr<engine::render::SpriteFactory> factory;
    if (installedFor == targetHeight) return;
    factory = std::make_unique<engine::render::SpriteFactory>(targetHeight / 6.4f);
    engine::render::SpriteLibrary::Clear();
    engine::render::SpriteLibrary::InstallStandard(*factory);
    installedFor = targetHeight;
}

Gallery::Gallery(engine::render::RendererOptions options, const std::string& scene) {
    InstallSprites(options.height);
    engine::render::RegisterComponents(registry_);
    engine::ui::RegisterComponents(registry_);
    scenes_ = std::make_unique<engine::SceneManager>(std::string(SCREW_SOURCE_DIR) + "/content", &registry_);
    scenes_->LoadScene(scene);
    renderer_ = engine::render::SceneRenderer::Create(options);
    renderer_->AddPass(&ui_);
    engine::Scene* s = scenes_->GetActiveScene();
    // A scene without this button, or with an object there that has no Button, loads just the
    // same.
    for (const auto& root : s->rootObjects())
        if (engine::GameObject* b = root->Find("Panel/Buttons/Pressed"))
            if (auto* button = b->GetComponent<engine::ui::Button>()) button->SetPressed(true);
}

// ui_ is declared last and so destroyed first; the renderer must drop its pointer to it before
// that happens.
Gallery::~Gallery() {
    renderer_->RemovePass(&ui_);
    scenes_->Clear();
}

// Drawing comes after both updates, so the picture shows this frame's state, and CompletePending
// waits until the frame has ended.
void Gallery::Frame(float dt) {
    engine::Time::BeginFrame(dt);
    scenes_->RunUpdate();
    scenes_->RunLateUpdate();
    scenes_->EndOfFrame();
    renderer_->Render();
    engine::Time::EndFrame();
    scenes_->CompletePending();
}

}  // namespace gallery
