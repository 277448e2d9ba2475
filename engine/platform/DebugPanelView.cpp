/*
 * Draws the debug options panel through Dear ImGui and its SDL back ends. Create sets up the ImGui
 * context and registers a filter through which SDL events reach Offer; Draw runs one ImGui frame
 * for each rendered frame and picks the prompt or the open panel by the panel service's state.
 * Button presses go back to that service, and a state they change is read by the next Draw. The
 * ImGui context and the event filter are global, so the code counts on one view at a time, and the
 * destructor takes both down.
 */
#include "engine/platform/DebugPanelView.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/SdlEventSource.h"
#include "engine/render/SdlRenderDevice.h"

namespace engine {

std::unique_ptr<DebugPanelView> DebugPanelView::Create(render::RenderDevice& device,
                                                       DebugOptionsPanel& panel) {
    // These checks come before any ImGui call, so a refusal leaves nothing to undo.
    auto* sdl = dynamic_cast<render::SdlRenderDevice*>(&device);
    if (!sdl || !sdl->window() || !sdl->renderer()) return nullptr;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    // A phone-sized window is tall: the panel grows with it so that its buttons can be hit.
    const float scale = std::max(1.0f, static_cast<float>(device.height()) / 640.0f);
    // A height of 1280 gives a scale of 2; at 640 or less it stays 1, so nothing is drawn smaller
    // than ImGui's own size.
    io.FontGlobalScale = scale;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(scale);
    ImGui_ImplSDL2_InitForSDLRenderer(sdl->window());
    ImGui_ImplSDLRenderer_Init(sdl->renderer());
    std::unique_ptr<DebugPanelView> view(new DebugPanelView(*sdl, panel, scale));
    DebugPanelView* raw = view.get();
    // The filter holds a bare pointer. Moving the unique_ptr does not move the view, and the
    // destructor clears the filter before the view is gone.
    SdlEventSource::SetEventFilter([raw](const SDL_Event& e) { return raw->Offer(e); });
    return view;
}

DebugPanelView::~DebugPanelView() {
    // The filter goes first, so that no event reaches a back end already shut down; the context
    // goes last, because both back ends use it while shutting down.
    SdlEventSource::SetEventFilter(nullptr);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugPanelView::Offer(const SDL_Event& event) {
    if (!_panel.visible()) return false;
    // ImGui gets every event offered while the panel shows, but only the kinds listed below are
    // kept from the game.
    ImGui_ImplSDL2_ProcessEvent(&event);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

void DebugPanelView::Draw(render::RenderDevice&) {
    // Recorded before the visibility check, so the graph already has its history when the panel
    // opens.
    _panel.RecordFrame(Time::unscaledDeltaTime());
    if (!_panel.visible()) return;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({io.DisplaySize.x * 0.04f, io.DisplaySize.y * 0.12f}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({io.DisplaySize.x * 0.92f, io.DisplaySize.y * 0.76f}, ImGuiCond_Appearing);
    if (_panel.state() == DebugOptionsPanel::State::AskingCode)
        DrawPrompt();
    else
        DrawOpen();
    ImGui::Render();
    _device.BeginOverlay();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void DebugPanelView::DrawPrompt() {
    ImGui::Begin("Debug options", nullptr, ImGuiWindowFlags_NoCollapse);
    ImGui::TextUnformatted("Entry code");
    // The focus goes to the next widget, so this must stand before InputText. Asking in every
    // frame would keep pulling the focus back from the buttons.
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    const bool entered =
        ImGui::InputText("##code", _code.data(), _code.size(),
                         ImGuiInputTextFlags_Password | ImGuiInputTextFlags_EnterReturnsTrue);
    if (entered || ImGui::Button("Enter")) {
        // The buffer (63 characters and the terminator) is wiped after each attempt, right or
        // wrong; the message stays until the next attempt or Cancel.
        _wrongCode = !_panel.SubmitCode(_code.data());
        _code.fill(0);
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) {
        _code.fill(0);
        _wrongCode = false;
        _panel.Close();
    }
    if (_wrongCode) ImGui::TextColored({1, 0.45f, 0.4f, 1}, "That is not the code.");
    ImGui::End();
}

void DebugPanelView::DrawOpen() {
    ImGui::Begin("Debug options", nullptr, ImGuiWindowFlags_NoCollapse);
    _panel.FrameHistory(_frames);
    const size_t count = std::min(_panel.recordedFrames(), _frames.size());
    float sum = 0, worst = 0;
    // The recorded frames sit at the end of the array, so a part-filled history is read from size
    // - count. Frames of 0.016, 0.016 and 0.034 s give a mean of 0.022: 45 fps, 22.00 ms, worst
    // 34.00 ms.
    for (size_t i = _frames.size() - count; i < _frames.size(); ++i) {
        sum += _frames[i];
        worst = std::max(worst, _frames[i]);
    }
    const float mean = count ? sum / static_cast<float>(count) : 0;
    ImGui::Text("%.0f fps   frame %.2f ms   worst %.2f ms", mean > 0 ? 1 / mean : 0.0f, mean * 1000,
                worst * 1000);
    // The top of the graph is at least 34 ms, so small jitter stays small; a slower frame raises
    // it.
    ImGui::PlotLines("##frames", _frames.data(), static_cast<int>(_frames.size()), 0, "frame time", 0,
                     std::max(0.034f, worst), {ImGui::GetContentRegionAvail().x, 70 * _scale});
    for (const DebugOptionsPanel::Section& s : _panel.sections()) {
        if (!ImGui::CollapsingHeader(s.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        // A folded section is skipped above, so its text is not even built.
        const std::string text = s.text ? s.text() : std::string();
        ImGui::TextWrapped("%s", text.c_str());
    }
    ImGui::Separator();
    for (const DebugOptionsPanel::Button& b : _panel.buttons()) {
        if (ImGui::Button(b.label.c_str()) && b.action) b.action();
        ImGui::SameLine();
    }
    ImGui::NewLine();
    if (!_panel.numberActionLabel().empty()) {
        ImGui::SetNextItemWidth(160 * _scale);
        ImGui::InputInt("##level", &_jumpLevel);
        ImGui::SameLine();
        if (ImGui::Button(_panel.numberActionLabel().c_str())) _panel.RunNumberAction(_jumpLevel);
    }
    ImGui::Separator();
    if (ImGui::Button("Close")) _panel.Close();
    ImGui::End();
}

}  // namespace engine
