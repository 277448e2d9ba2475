#pragma once
// The debug options panel drawn with Dear ImGui over the game in a window (SDL renderer back end).
// It shows the panel service's state: the entry-code prompt, then the frame rate with its
// frame-time graph, the sections and buttons the game and the host registered, and the level jump.
// While the panel shows, pointer and key events go to it and not to the game.

#include <array>
#include <memory>

#include "engine/render/SceneRenderer.h"
#include "engine/services/DebugOptionsPanel.h"

union SDL_Event;

namespace engine {

class DebugPanelView : public render::IRenderPass {
  public:
    // Null unless the device is the SDL window back end.
    static std::unique_ptr<DebugPanelView> Create(render::RenderDevice& device, DebugOptionsPanel& panel);
    ~DebugPanelView() override;
    DebugPanelView(const DebugPanelView&) = delete;
    DebugPanelView& operator=(const DebugPanelView&) = delete;

    void Draw(render::RenderDevice& device) override;
    // An SDL event for the panel; true when the panel takes it (the game does not see it).
    bool Offer(const SDL_Event& event);

  private:
    DebugPanelView(render::SdlRenderDevice& device, DebugOptionsPanel& panel, float scale)
        : _device(device), _panel(panel), _scale(scale) {}
    void DrawPrompt();
    void DrawOpen();

    render::SdlRenderDevice& _device;
    DebugOptionsPanel& _panel;
    float _scale;
    std::array<char, 64> _code{};
    bool _wrongCode = false;
    int _jumpLevel = 1;
    std::array<float, DebugOptionsPanel::kFrameHistory> _frames{};
};

}  // namespace engine
