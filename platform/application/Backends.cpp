// The two backends behind Application: a software renderer into memory, and an SDL window.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

// Takes a surface the caller keeps and frees. A failure is logged here with SDL_image's own
// reason, so callers only pass the result on.
bool SavePng(SDL_Surface* surface, const std::string& path) {
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    Log::Error(std::string("PNG not written: ") + IMG_GetError());
    return false;
  }
  return true;
}

// Owns a surface in memory and a software renderer that draws into it. There are no window events
// to read, so PollEvents leaves both the quit flag and the focus list as they were.
class HeadlessBackend final : public Backend {
 public:
  ~HeadlessBackend() override {
    // The renderer goes before the surface it draws into. The null tests matter because Open can
    // fail halfway and leave just the surface.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
  }
  bool Open(const AppOptions& o) override {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) {
      Log::Error(std::string("headless surface: ") + SDL_GetError());
      return false;
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
      Log::Error(std::string("software renderer: ") + SDL_GetError());
      return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
  }
  void PollEvents(bool&, std::vector<bool>&) override {}
  SDL_Renderer* Renderer() override { return _renderer; }
  SDL_Surface* SoftwareSurface() override { return _surface; }
  int Width() const override { return _surface ? _surface->w : 0; }
  int Height() const override { return _surface ? _surface->h : 0; }
  bool SaveScreenshot(const std::string& path) override {
    // SDL may hold draw calls in a queue. Without the flush the PNG could miss the last things
    // drawn this frame.
    SDL_RenderFlush(_renderer);
    return SavePng(_surface, path);
  }
  // Nothing is shown, but queued draw calls still have to reach the surface for anyone who reads
  // its memory.
  void Present() override { SDL_RenderFlush(_renderer); }
  bool IsHeadless() const override { return true; }

 private:
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
};

class WindowBackend final : public Backend {
 public:
  ~WindowBackend() override {
    // Undone in the reverse order of Open. Each step has its own test, so a backend whose Open
    // stopped early releases just what it got.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_init) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  bool Open(const AppOptions& o) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Warning(std::string("video: ") + SDL_GetError());
      return false;
    }
    _init = true;
    _window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!_window) {
      Log::Warning(std::string("window: ") + SDL_GetError());
      return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    // A machine without a usable GPU driver still gets a window, drawn by the CPU.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
      Log::Warning(std::string("renderer: ") + SDL_GetError());
      return false;
    }
    SDL_RendererInfo info{};
    // Asks the renderer that was really created, whichever of the two calls made it.
    // SoftwareSurface relies on this flag.
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_StartTextInput();
    return true;
  }
  void PollEvents(bool& quit, std::vector<bool>& focus) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) quit = true;
      if (e.type == SDL_WINDOWEVENT) {
        // Changes are kept in order rather than as a last state: losing and regaining focus within
        // one frame gives false, then true, so both can be reported.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus.push_back(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus.push_back(false);
        // The new size is stored before the same event goes on to Input, so its handler already
        // finds the current Screen size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(Width(), Height());
      }
      Input::HandleEvent(e);
    }
  }
  SDL_Renderer* Renderer() override { return _renderer; }
  SDL_Window* Window() override { return _window; }
  // Without a GPU the renderer draws into the window's own surface (the one it presents).
  SDL_Surface* SoftwareSurface() override { return _software ? SDL_GetWindowSurface(_window) : nullptr; }
  int Width() const override {
    int w = 0, h = 0;
    // The renderer's output size is in pixels, which can differ from the window's size in screen
    // units. Both stay 0 if the call fails.
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
  }
  int Height() const override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
  }
  bool SaveScreenshot(const std::string& path) override {
    int w = Width(), h = Height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // The pixels are copied out of the renderer first, and the PNG is written only if that worked.
    // The temporary surface is freed either way.
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              SavePng(s, path);
    SDL_FreeSurface(s);
    return ok;
  }
  void Present() override { SDL_RenderPresent(_renderer); }
  void Minimise() override { SDL_MinimizeWindow(_window); }
  bool IsHeadless() const override { return false; }

 private:
  bool _init = false;
  bool _software = false;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }
std::unique_ptr<Backend> MakeWindowBackend() { return std::make_unique<WindowBackend>(); }

}  // namespace platform
