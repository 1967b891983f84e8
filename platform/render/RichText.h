#pragma once
// Rich text: the tags the system writes into labels, laid out and rasterised with the DejaVu fonts.
// Tags: <color=#rgb|#rrggbb|#rrggbbaa|name> </color>, <b> </b>, <i> </i>, <size=N> (pixels) or
// <size=N%> </size>, <align=left|center|right> </align> (applies from the line it is on),
// <smallcaps> </smallcaps> (small letters as capitals at 80 % of the size), <link=id> </link> (the
// enclosed text answers LinkAt with the id). Unknown tags stay as text. "&lt;", "&gt;" and "&amp;" stand for < > & — Escape() uses them so that text
// from players can never open a tag.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FRect;

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float size = 32;  // pixels
  Color color = Color::White();
  bool bold = false;
  bool italic = false;
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1;  // times the font's line height
  float maxWidth = 0;     // wrap width in pixels; 0 = no wrapping
  bool richText = true;   // false: tags are plain text
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;
  float size = 32;
  Color color;
  bool bold = false;
  bool italic = false;
  std::string link;  // the id of the <link> the run lies in; empty outside links
};

struct TextLine {
  std::vector<TextRun> runs;
  TextAlign align = TextAlign::Left;
};

class RichText {
 public:
  // Splits text into lines ("\n") of styled runs. No wrapping here.
  static std::vector<TextLine> Parse(std::string_view text, const TextStyle& base);
  // The text without tags (entities decoded).
  static std::string Strip(std::string_view text);
  // Makes outside text (player names, chat) safe to put inside rich text.
  static std::string Escape(std::string_view text);
  // "#rgb", "#rrggbb", "#rrggbbaa" or a colour name (red, lime, green, blue, yellow, ...).
  static bool ParseColor(std::string_view text, Color& out);

  // Size in pixels of the laid-out text at `scale` times its style's sizes.
  static Vector2 Measure(std::string_view text, const TextStyle& style, float scale = 1);
  // The id of the link under `point` (pixels from the top-left corner of the picture Render makes);
  // empty when the point lies on no link.
  static std::string LinkAt(std::string_view text, const TextStyle& style, float scale, Vector2 point);
  // Rasterises the text into a new ARGB surface the caller frees; null for empty text or no font.
  static SDL_Surface* Render(std::string_view text, const TextStyle& style, float scale = 1);
  // Where a wrapping text's lines break is decided by comparing whole-pixel widths with the wrap
  // width: the same breaks hold for any wrap width from `fits` up to just under `wraps`.
  struct Breaks {
    int fits = 0;         // the widest line, up to a word, that was compared and fit
    int wraps = 1 << 30;  // the narrowest that was compared and broke the line
  };
  // The pixel size of the surface Render makes, without making it (0 x 0 for empty text).
  static void PictureSize(std::string_view text, const TextStyle& style, float scale, int& width, int& height,
                          Breaks* breaks = nullptr);
};

// A text rasterised once and kept until its text, style or scale change (labels redraw every frame).
class TextImage {
 public:
  TextImage() = default;
  ~TextImage();
  TextImage(const TextImage&) = delete;
  TextImage& operator=(const TextImage&) = delete;

  void Set(std::string_view text, const TextStyle& style, float scale = 1);
  const std::string& Text() const { return _text; }
  // Pixel size of the rasterised text (0 × 0 when empty), known without rasterising it.
  int Width() const;
  int Height() const;
  SDL_Surface* Surface();
  // Each row's span of the picture (as Surface() makes it); a text is mostly clear.
  const PixelSpan* Rows();
  bool HasPicture() const { return _surface != nullptr; }
  // Lets the picture go (a text out of sight); it is made again when next drawn.
  void Release();
  SDL_Texture* Texture(SDL_Renderer* renderer);
  // Draws the picture into `dst` (pixels, SDL orientation), multiplied by `tint`.
  void Draw(SDL_Renderer* renderer, const SDL_FRect& dst, Color tint = Color::White(), float angleDegrees = 0);

 private:
  // The size (and the sizes SameAt compares) after a change; the picture goes.
  void Measure() const;
  void Rebuild();
  // Whether the picture at `scale` is the very one made at the present scale.
  bool SameAt(float scale) const;
  std::string _text;
  TextStyle _style;
  float _scale = 1;
  mutable bool _dirty = true;
  bool _tried = false;  // rasterised since the last change or release (it may have failed)
  mutable int _width = 0, _height = 0;
  mutable std::vector<float> _sizes;  // the text's distinct run sizes and the style's, as of the last picture
  mutable RichText::Breaks _breaks;   // of the last picture, when it wraps
  SDL_Surface* _surface = nullptr;
  std::vector<PixelSpan> _rows;
  mutable uint64_t _serial = 0;  // names this picture in a frame's notes, which then need no upload of it
  DeviceTexture _device;
};

// Whole numbers with thousands separators: 1234567 → "1,234,567" (the "N0" / "#,0" formats).
std::string FormatThousands(long long value);
// `decimals` digits after the point, with thousands separators when asked.
std::string FormatNumber(double value, int decimals, bool thousands = true);

}  // namespace platform
