#include "platform/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderInternal.h"

namespace platform {
namespace {

struct Pass {
  int id;
  int order;
  RenderSystem::OverlayPass fn;
};

// Per application; owned by its render-phase system, so it goes with the application, while the
// renderer still exists (the systems are destroyed before the backend).
struct RenderState {
  Application* app = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<Pass> passes;
  ~RenderState() {
    if (renderer) RenderDevice::Release(renderer);
  }
};

std::map<Application*, std::weak_ptr<RenderState>>& States() {
  static auto* states = new std::map<Application*, std::weak_ptr<RenderState>>();
  return *states;
}

int g_nextPass = 0;
long long g_frames = 0;
std::vector<Pass>* g_drawingPasses = nullptr;

std::shared_ptr<RenderState> StateFor(Application& app) {
  auto& states = States();
  if (auto it = states.find(&app); it != states.end())
    if (auto s = it->second.lock()) return s;
  auto state = std::make_shared<RenderState>();
  state->app = &app;
  states[&app] = state;
  Application* appPtr = &app;
  app.AddSystem(Phase::Render, [state, appPtr]() {
    SDL_Renderer* r = appPtr->GetBackend().Renderer();
    if (!r) return;
    if (state->renderer && state->renderer != r) RenderDevice::Release(state->renderer);
    state->renderer = r;
    RenderDevice::Bind(r);
    g_drawingPasses = &state->passes;
    RenderSystem::RenderFrame(r, appPtr->GetBackend().Width(), appPtr->GetBackend().Height());
    g_drawingPasses = nullptr;
  });
  return state;
}

}  // namespace

void InstallRendering(Application& app) { StateFor(app); }

int RenderSystem::AddOverlayPass(int order, OverlayPass pass) {
  Application* app = Application::Instance();
  if (!app) {
    Log::Error("overlay pass added without a running application; it is not drawn");
    return 0;
  }
  return AddOverlayPass(*app, order, std::move(pass));
}

int RenderSystem::AddOverlayPass(Application& app, int order, OverlayPass pass) {
  auto state = StateFor(app);
  int id = ++g_nextPass;
  state->passes.push_back({id, order, std::move(pass)});
  std::stable_sort(state->passes.begin(), state->passes.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
  return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
  for (auto& [app, weak] : States())
    if (auto s = weak.lock()) std::erase_if(s->passes, [id](const Pass& p) { return p.id == id; });
}

void RenderSystem::RenderFrame(SDL_Renderer* renderer, int width, int height) {
  if (!renderer) return;
  ++g_frames;
  detail::DrawWorld(renderer, width, height);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (g_drawingPasses) {
    auto passes = *g_drawingPasses;  // a pass may add or remove passes
    for (auto& p : passes) p.fn(renderer);
  }
}

long long RenderSystem::FramesDrawn() { return g_frames; }

bool Screenshot(const std::string& path) {
  Application* app = Application::Instance();
  if (!app) {
    Log::Error("screenshot without a running application: " + path);
    return false;
  }
  app->RequestScreenshot(path);
  return true;
}

}  // namespace platform
