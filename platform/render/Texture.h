#pragma once
// Pictures: textures loaded from PNG by resource path ("Sprites/Foo" → resources/Sprites/Foo.png),
// cached by path; sprites (a rectangle of a texture with a pivot and a pixels-per-unit scale); sheets
// cut into cells; render textures. A picture that is not in the resources becomes a generated
// placeholder (a flat shape in a colour fixed by its name, labelled with its short name).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;

namespace platform {

struct IntRect;

// Where a row of a picture holds anything: every pixel outside [from, to) is clear, every one in
// [solidFrom, solidTo) opaque (its longest opaque run; empty when none).
struct PixelSpan {
  int from = 0, to = 0, solidFrom = 0, solidTo = 0;
};
// The span of one ARGB8888 row of `width` pixels.
PixelSpan SpanOfRow(const uint32_t* row, int width);

class Texture {
 public:
  // Takes ownership of `surface` (converted to ARGB8888).
  Texture(std::string name, SDL_Surface* surface, bool placeholder = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The cached texture of a resource path, or a placeholder (logged once) when it is missing or unreadable.
  static std::shared_ptr<Texture> Load(std::string_view path);
  // The texture of a resource path, or null when it is missing (no placeholder).
  static std::shared_ptr<Texture> TryLoad(std::string_view path);
  // The cache holds no picture itself: a picture lives while something holds it and is found again
  // by its path until then. ClearCache forgets every path (tests); pictures in use stay alive.
  static void ClearCache();
  // Whether a live picture is cached under `path`.
  static bool Cached(std::string_view path);
  // Scaled and tinted copies of all pictures and their uploads share this many bytes; past it the
  // least recently used copies not drawn in the last two frames go (a part of a copy: not drawn in
  // this frame), at once and whenever a copy is made.
  static void SetVariantBudget(size_t bytes);
  static size_t VariantBytes();

  const std::string& Name() const { return _name; }
  int Width() const;
  int Height() const;
  // Also true once a picture whose file turned out unreadable at its first decode stands in.
  bool IsPlaceholder() const { return _placeholder; }
  // Unique for the life of the process (an address may be reused by a later texture).
  uint64_t Id() const { return _id; }
  // The pixels in memory. A picture loaded from a file decodes them on first use (only its size is
  // read at load); an unreadable one is reported then and gets placeholder pixels. In a window with a GPU renderer they are given back once uploaded; a
  // reader asking for them later decodes them again, and they then stay.
  SDL_Surface* Surface() const;
  // Whether its pixels are in memory now (false for a loaded picture not yet used).
  bool HasPixels() const { return _surface != nullptr; }
  // Frees the pixels on upload to any renderer, a software one too (tests).
  static void SetReleaseOnAnyUpload(bool on);
  // ARGB of one pixel (x right, y down from the top-left); 0 outside.
  uint32_t Pixel(int x, int y) const;

  // The uploaded texture for `renderer`.
  SDL_Texture* Handle(SDL_Renderer* renderer);
  // A white copy with the same alpha, for the tinted material.
  SDL_Texture* Silhouette(SDL_Renderer* renderer);
  // A copy of `src` scaled to width × height and multiplied by `color` (RGBA bytes), kept for later
  // frames; null when too many copies were made this frame (the caller then draws directly). Its
  // blend mode is set: a plain copy when every pixel of it is opaque, else blended.
  SDL_Texture* Variant(SDL_Renderer* renderer, const IntRect& src, int width, int height, const SDL_Color& color);
  // Only the `part` (in the scaled copy's pixels) of that copy, sampled as the software renderer's
  // nearest scaling samples the whole: for a picture scaled far beyond the screen, of which only the
  // visible part is worth keeping.
  SDL_Texture* Variant(SDL_Renderer* renderer, const IntRect& src, int width, int height, const SDL_Color& color,
                       const IntRect& part);
  // Only the `part` of that copy, to the bit as the whole smooth copy holds it there: for a picture
  // scaled larger than the render target it is drawn into, of which only what shows is kept.
  SDL_Texture* SmoothPart(SDL_Renderer* renderer, const IntRect& src, int width, int height, const SDL_Color& color,
                          const IntRect& part);
  // The same copy's pixels, for drawing straight into a software target (no uploaded texture);
  // with `rows`, also where each of its rows holds pixels (one span a row).
  SDL_Surface* VariantSurface(const IntRect& src, int width, int height, const SDL_Color& color, const IntRect& part,
                              const PixelSpan** rows = nullptr);
  // Whether the whole copy of that size and colour is kept.
  bool HasVariant(const IntRect& src, int width, int height, const SDL_Color& color) const;
  // Notes an ask for that copy (a modulated one, below, when `modulated`); whether the same was
  // asked for before, in this frame or the last: a copy pays only for a picture drawn so again.
  bool AskedBefore(const IntRect& src, int width, int height, const SDL_Color& color, bool modulated = false) const;
  // The pixels the software target's general blit blends of `src` scaled to width × height and
  // multiplied by `color`: sampled as the renderer's nearest scaling samples them, each channel
  // modulated as it rounds. Kept as the other copies are, within a few megabytes of their own for
  // the pictures drawn now; null when no room is left or too many were made this frame.
  // With `rows`, also where each of its rows holds pixels.
  SDL_Surface* ModulatedCopy(const IntRect& src, int width, int height, const SDL_Color& color,
                             const PixelSpan** rows = nullptr);

 private:
  static uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
  }
  uint64_t _id = NextId();
  std::string _name;
  mutable std::string _path;  // the resource it decodes from again; empty for a made picture
  mutable SDL_Surface* _surface = nullptr;
  int _width = 0, _height = 0;
  mutable bool _keepPixels = false;  // a reader needed them after an upload
  mutable bool _undecoded = false;   // loaded from a file whose pixels were never decoded yet
  SDL_Surface* _silhouette = nullptr;
  mutable bool _placeholder = false;
  DeviceTexture _device;
  DeviceTexture _silhouetteDevice;
  struct VariantEntry;
  VariantEntry* FindVariant(const IntRect& src, int width, int height, const SDL_Color& color, const IntRect& part,
                            bool smooth = false, bool modulated = false);
  SDL_Surface* ScaledPixels(const IntRect& src, int width, int height, uint32_t key, const IntRect& part, bool smooth,
                            bool modulated = false);
  SDL_Texture* Upload(SDL_Renderer* renderer, VariantEntry* v);
  bool RefillVariant(VariantEntry& v);
  void DropOutgrownVariants(SDL_Renderer* renderer, const IntRect& src, int width, int height, const SDL_Color& color);
  static void CountVariant(VariantEntry& v);
  static void MakeRoomForVariant(size_t bytes);
  static bool MakeRoomForModulated(size_t bytes);
  void EraseVariant(size_t at);
  void DropVariants();
  std::vector<std::unique_ptr<VariantEntry>> _variants;
};

struct IntRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const IntRect&) const = default;
};

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  // `rect` in texture pixels from the top-left; `pivot` normalised from the bottom-left (0.5, 0.5 = centre).
  Sprite(std::shared_ptr<Texture> texture, IntRect rect, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = {});
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, IntRect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, std::string name = {});

  // The whole PNG of a resource path as one sprite, cached (the same object for the same path).
  static std::shared_ptr<Sprite> Load(std::string_view path);
  // The same, or null when the picture is not in the resources (for code with its own fallback).
  static std::shared_ptr<Sprite> TryLoad(std::string_view path);
  // Every cell of a sheet, in sheet order (rows from the top, left to right), named "<name>_<i>".
  // The cells come from "<path>.json" beside the PNG when there is one ({"cellWidth", "cellHeight"}
  // or {"sprites": [{"name", "x", "y", "width", "height"}]}), else 64 × 64-pixel cells.
  // A missing sheet gives a placeholder sheet of 4 × 4 cells.
  static std::vector<std::shared_ptr<Sprite>> LoadSheet(std::string_view path);
  // The same, or nothing when the sheet is not in the resources.
  static std::vector<std::shared_ptr<Sprite>> TryLoadSheet(std::string_view path);
  // Cuts `texture` into columns × rows cells, row-major from the top.
  static std::vector<std::shared_ptr<Sprite>> Split(const std::shared_ptr<Texture>& texture, int columns, int rows,
                                                    float pixelsPerUnit = kDefaultPixelsPerUnit);

  const std::string& Name() const { return _name; }
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  const IntRect& Rect() const { return _rect; }
  Vector2 Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // Size in world units.
  Vector2 Size() const;

 private:
  std::shared_ptr<Texture> _texture;
  IntRect _rect;
  Vector2 _pivot;
  float _pixelsPerUnit;
  std::string _name;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// What "<path>.json" beside a sheet says, checked against its picture of width × height pixels.
struct SheetDescription {
  struct Cell {
    IntRect rect;
    Vector2 pivot{0.5f, 0.5f};
    std::string name;
  };
  bool readable = false;
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  int cellWidth = 64, cellHeight = 64;
  // A "sprites" list: its cells that lie inside the picture (the others are reported).
  bool listed = false;
  std::vector<Cell> cells;

  // Any text gives a description; what is unreadable keeps the defaults, with a log line naming `key`.
  static SheetDescription Read(std::string_view text, int width, int height, const std::string& shortName,
                               const std::string& key);
};

// A texture that a camera draws into; an interface raw image shows it.
class RenderTexture {
 public:
  RenderTexture(int width, int height) : _width(width), _height(height) {}
  int Width() const { return _width; }
  int Height() const { return _height; }
  void Resize(int width, int height) {
    _width = width;
    _height = height;
  }
  SDL_Texture* Handle(SDL_Renderer* renderer) { return _device.Target(renderer, _width, _height); }
  // Set by the camera drawing into it: cleared with an opaque colour, every pixel stays opaque, so
  // showing it needs no blending.
  bool Opaque() const { return _opaque; }
  void SetOpaque(bool opaque) { _opaque = opaque; }

 private:
  int _width, _height;
  bool _opaque = false;
  DeviceTexture _device;
};

// The generated stand-in picture for a missing resource: deterministic per name.
namespace placeholder {
// The colour of a name's placeholder.
Color ColorFor(std::string_view name);
// A new ARGB surface of the given size, labelled with `label` (the caller frees it).
SDL_Surface* Make(std::string_view name, std::string_view label, int width, int height);
}  // namespace placeholder

}  // namespace platform
