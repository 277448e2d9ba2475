#pragma once
// The gallery scene: every stick shape in every colour and gold, board pieces and an interface
// panel. Shared by the golden-image test, the window viewer and the benchmark.

#include <memory>
#include <string>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiRenderPass.h"

namespace gallery {

// Pieces are generated for a target of this height (pixels per world unit = height / 6.4).
void InstallSprites(int targetHeight);

class Gallery {
  public:
    // Loads content/scenes/<scene>.json from the repository and shows the pressed button pressed.
    explicit Gallery(engine::render::RendererOptions options, const std::string& scene = "gallery");
    ~Gallery();

    engine::SceneManager& scenes() { return *scenes_; }
    engine::render::SceneRenderer& renderer() { return *renderer_; }
    // One frame of the loop: updates, then drawing.
    void Frame(float dt = 1.0f / 60.0f);

  private:
    engine::ComponentRegistry registry_;
    std::unique_ptr<engine::SceneManager> scenes_;
    std::unique_ptr<engine::render::SceneRenderer> renderer_;
    engine::ui::UiRenderPass ui_;
};

}  // namespace gallery
