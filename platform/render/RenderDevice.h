#pragma once
// GPU-side copies of our pictures. SDL textures belong to one renderer and die with it, so every
// SDL texture we create is a DeviceTexture: it is rebuilt for a new renderer and released, never
// touched again, when the renderer it was made for goes away.
#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class RenderDevice {
 public:
  // The renderer the world is drawn with; a new renderer starts a new generation.
  static void Bind(SDL_Renderer* renderer);
  // Releases every texture made for the bound renderer (call before the renderer is destroyed).
  static void Release(SDL_Renderer* renderer);
  static SDL_Renderer* Current();
  static uint64_t Generation();
  // A number for the SDL texture made here at this address, never given to another (a later texture
  // may reuse the address); 0 for one not made by a DeviceTexture.
  static uint64_t Serial(SDL_Texture* texture);
  // A number of the same kind given to nothing else: for a picture drawn without an SDL texture.
  static uint64_t NewSerial();
};

class DeviceTexture {
 public:
  DeviceTexture();
  ~DeviceTexture();
  DeviceTexture(const DeviceTexture&) = delete;
  DeviceTexture& operator=(const DeviceTexture&) = delete;

  // The texture for `renderer`, uploaded from `surface` when missing or stale; null on failure.
  SDL_Texture* Get(SDL_Renderer* renderer, SDL_Surface* surface);
  // The texture already uploaded for `renderer` and still valid; null when there is none.
  SDL_Texture* Current(SDL_Renderer* renderer) const;
  // Drops the uploaded copy (the picture changed).
  void Invalidate();
  // A render target of this size, kept while the size and renderer stay the same.
  SDL_Texture* Target(SDL_Renderer* renderer, int width, int height);
  // Called by the device when the renderer goes: forget without destroying.
  void Forget();

 private:
  SDL_Texture* _texture = nullptr;
  SDL_Renderer* _renderer = nullptr;
  uint64_t _generation = 0;
};

}  // namespace platform
