/*
 * Tracks which SDL textures still belong to a living renderer. One shared state holds the bound
 * renderer, a generation number, every living DeviceTexture and a serial per SDL texture. A
 * DeviceTexture may use its handle only while both its renderer and its generation match; Get and
 * Target bind the renderer, drop a stale handle, then create a new texture if needed.
 */
#include "platform/render/RenderDevice.h"

#include <SDL.h>

#include <unordered_map>
#include <unordered_set>

#include "platform/base/Log.h"

namespace platform {
namespace {

struct DeviceState {
  SDL_Renderer* renderer = nullptr;
  uint64_t generation = 1;
  std::unordered_set<DeviceTexture*> live;
  std::unordered_map<SDL_Texture*, uint64_t> serials;
  uint64_t nextSerial = 0;
};


DeviceState& State() {
  static DeviceState* s = new DeviceState();  // outlives static destructors of caches
  return *s;
}

// An address SDL hands out again gets a fresh number, so two textures are not mistaken for one.
void Made(SDL_Texture* texture) { State().serials[texture] = ++State().nextSerial; }

}  // namespace

void RenderDevice::Bind(SDL_Renderer* renderer) {
  auto& s = State();
  if (s.renderer == renderer) return;
  s.renderer = renderer;
  ++s.generation;
}

void RenderDevice::Release(SDL_Renderer* renderer) {
  auto& s = State();
  for (DeviceTexture* t : s.live) {
    (void)renderer;
    // Must run before the generation moves on below, or Invalidate would take the textures for
    // dead and not destroy them. It leaves the live set unchanged, so the loop can go on.
    t->Invalidate();
  }
  if (s.renderer == renderer) {
    // With no renderer bound, a later one at the same address still counts as new in Bind.
    s.renderer = nullptr;
    ++s.generation;
  }
}

SDL_Renderer* RenderDevice::Current() { return State().renderer; }
uint64_t RenderDevice::Generation() { return State().generation; }

uint64_t RenderDevice::Serial(SDL_Texture* texture) {
  const auto& serials = State().serials;
  auto it = serials.find(texture);
  return it == serials.end() ? 0 : it->second;
}

// Shares the counter with Made, so the two kinds of number cannot collide.
uint64_t RenderDevice::NewSerial() { return ++State().nextSerial; }

DeviceTexture::DeviceTexture() { State().live.insert(this); }

DeviceTexture::~DeviceTexture() {
  Invalidate();
  State().live.erase(this);
}

void DeviceTexture::Invalidate() {
  // Only a texture of the live generation still has its renderer.
  if (_texture && _generation == State().generation) SDL_DestroyTexture(_texture);
  if (_texture) State().serials.erase(_texture);
  _texture = nullptr;
  _renderer = nullptr;
}

void DeviceTexture::Forget() {
  if (_texture) State().serials.erase(_texture);
  _texture = nullptr;
  _renderer = nullptr;
}

SDL_Texture* DeviceTexture::Current(SDL_Renderer* renderer) const {
  return _texture && _renderer == renderer && _generation == State().generation ? _texture : nullptr;
}

// The surface is read only on upload. After its pixels change, Invalidate has to be called or the
// old picture is returned.
SDL_Texture* DeviceTexture::Get(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  RenderDevice::Bind(renderer);
  // A stale handle died with its renderer, so it is dropped without calling SDL_DestroyTexture.
  if (_texture && (_renderer != renderer || _generation != State().generation)) Forget();
  if (!_texture) {
    _texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!_texture) {
      Log::Error(std::string("texture upload failed: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    _renderer = renderer;
    _generation = State().generation;
    Made(_texture);
  }
  return _texture;
}

SDL_Texture* DeviceTexture::Target(SDL_Renderer* renderer, int width, int height) {
  if (!renderer || width <= 0 || height <= 0) return nullptr;
  RenderDevice::Bind(renderer);
  if (_texture && (_renderer != renderer || _generation != State().generation)) Forget();
  if (_texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(_texture, nullptr, nullptr, &w, &h);
    // The handle is current here, so a change from 320x180 to 640x360 really destroys the old
    // target.
    if (w != width || h != height) Invalidate();
  }
  if (!_texture) {
    _texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!_texture) {
      Log::Error(std::string("render target failed: ") + SDL_GetError());
      // The handle stays null, so the next call tries again.
      return nullptr;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    _renderer = renderer;
    _generation = State().generation;
    Made(_texture);
  }
  return _texture;
}

}  // namespace platform
