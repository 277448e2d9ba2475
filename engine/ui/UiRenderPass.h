#pragma once
// Draws every canvas over the board, then the frame's immediate-mode labels.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

class UiRenderPass : public render::IRenderPass {
  public:
    void Draw(render::RenderDevice& device) override;
    int quadCount() const { return quads_; }

  private:
    struct LabelCache {
        std::shared_ptr<render::Texture> texture;
        int size = 0;
        Color color;
    };
    std::vector<UiTreeEntry> tree_;
    std::map<std::string, LabelCache> labels_;
    int quads_ = 0;
};

}  // namespace engine::ui
