/*
 * Turns tagged text into styled runs, breaks those into lines of pieces placed in whole pixels,
 * and draws the pieces onto a new surface. Measuring, link hits and rasterising all go through the
 * same Layout, so sizes and link positions agree with the picture while text, style and scale are
 * equal. TextImage keeps one picture on top of this: Set stores the input and marks a change,
 * Measure works out the size and drops the old picture, and Rebuild rasterises once pixels are
 * asked for. The number formatters at the end stand alone.
 */
#include "platform/render/RichText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/ColorText.h"
#include "platform/base/Digits.h"
#include "platform/base/Log.h"
#include "platform/render/Font.h"
#include "platform/render/FrameNotes.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/Texture.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Relative sizes count from `base`: with 32, "150%" gives 48, "2em" gives 64 and "20px" gives 20.
// The number must use up the whole remaining string and be finite and above zero; otherwise `out`
// is left untouched.
bool ParseSize(std::string_view v, float base, float& out) {
  std::string s(Unquote(v));
  bool percent = !s.empty() && s.back() == '%';
  if (percent) s.pop_back();
  if (s.size() > 2 && (s.ends_with("px"))) s.resize(s.size() - 2);
  bool em = s.size() > 2 && s.ends_with("em");
  if (em) s.resize(s.size() - 2);
  char* end = nullptr;
  float n = std::strtof(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(n) || n <= 0) return false;
  out = percent ? base * n / 100.f : (em ? base * n : n);
  return true;
}

// One piece of a laid-out line.
struct Piece {
  TTF_Font* font;
  std::string text;
  Color color;
  // Measured from the line's own left edge; LineOffset is added when the piece is drawn or hit.
  int x;
  int width;
  std::string link;
};

// The ascent is the largest of the fonts on the line, so pieces of different sizes can share one
// baseline.
struct VisualLine {
  std::vector<Piece> pieces;
  TextAlign align = TextAlign::Left;
  int width = 0;
  int ascent = 0;
  int height = 0;
};

// Font pixel size of a style size; sizes that are not numbers or not positive fall back.
int FontPx(float size, float scale) {
  float px = size * scale;
  if (!std::isfinite(px) || px <= 0) px = 32;
  // The cap comes before rounding: size 300 at scale 2 gives 400, not 600.
  return SaturateRound<int>(std::min(px, 400.f));
}

int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Parses the text, then places each run from left to right at `x`, starting a new line where a
// word passes the wrap width. Alignment is only carried along here, not applied. When `breaks` is
// given it collects the range of wrap widths that would break the lines at the same places.
std::vector<VisualLine> Layout(std::string_view text, const TextStyle& style, float scale, RichText::Breaks* breaks = nullptr) {
  std::vector<VisualLine> out;
  auto lines = RichText::Parse(text, style);
  const float maxWidth = style.maxWidth * scale;
  TTF_Font* baseFont = Font::Get(FontPx(style.size, scale), style.bold, style.italic);
  auto metrics = [&](VisualLine& vl, TTF_Font* f) {
    vl.ascent = std::max(vl.ascent, TTF_FontAscent(f));
    vl.height = std::max(vl.height, SaturateRound<int>(TTF_FontLineSkip(f) * style.lineSpacing));
  };
  for (const auto& line : lines) {
    VisualLine vl;
    vl.align = line.align;
    int x = 0;
    auto trimmedWidth = [&]() {
      // Trailing spaces do not count for alignment or wrapping.
      if (vl.pieces.empty()) return x;
      // Only the last piece is measured again. If it is all spaces, npos + 1 wraps round to 0, the
      // text becomes empty and the line ends where that piece starts.
      auto& last = vl.pieces.back();
      return last.x + TextWidth(last.font, last.text.substr(0, last.text.find_last_not_of(' ') + 1));
    };
    auto newLine = [&]() {
      vl.width = trimmedWidth();
      out.push_back(std::move(vl));
      vl = VisualLine{};
      vl.align = line.align;
      x = 0;
    };
    for (const auto& run : line.runs) {
      TTF_Font* font = Font::Get(FontPx(run.size, scale), run.bold, run.italic);
      if (!font) continue;
      metrics(vl, font);
      // Without wrapping a run stays one piece, spaces and all.
      if (maxWidth <= 0) {
        int w = TextWidth(font, run.text);
        vl.pieces.push_back({font, run.text, run.color, x, w, run.link});
        x += w;
        continue;
      }
      // Word wrapping: tokens are words with their trailing spaces.
      size_t i = 0;
      while (i < run.text.size()) {
        size_t j = run.text.find_first_of(' ', i);
        // "ab  cd" gives the tokens "ab  " and "cd"; a run that starts with spaces gives these as
        // a token of their own.
        j = (j == std::string::npos) ? run.text.size() : run.text.find_first_not_of(' ', j);
        if (j == std::string::npos) j = run.text.size();
        std::string token = run.text.substr(i, j - i);
        i = j;
        std::string trimmed = token.substr(0, token.find_last_not_of(' ') + 1);
        int wTrim = TextWidth(font, trimmed);
        // The word is compared without its trailing spaces. With a wrap width of 100 and x at 70,
        // a word of 30 fits and one of 40 breaks. At x = 0 nothing breaks, so a word wider than
        // the wrap width stands on a line of its own and sticks out.
        const bool breaksHere = x > 0 && x + wTrim > maxWidth;
        // In the example above `fits` becomes 100 and `wraps` 110. The first word of a line is
        // placed whatever the width, so it sets no bound.
        if (breaks && x > 0) {
          int& bound = breaksHere ? breaks->wraps : breaks->fits;
          bound = breaksHere ? std::min(bound, x + wTrim) : std::max(bound, x + wTrim);
        }
        if (breaksHere) {
          newLine();
          // The fresh line has no ascent or height yet, and this run's font was entered on the
          // line just closed.
          metrics(vl, font);
        }
        int w = TextWidth(font, token);
        // A token that continues the last piece in the same font, colour and link joins it, so the
        // words are later drawn as one string.
        if (!vl.pieces.empty() && vl.pieces.back().font == font && vl.pieces.back().color == run.color &&
            vl.pieces.back().link == run.link && vl.pieces.back().x + vl.pieces.back().width == x) {
          vl.pieces.back().text += token;
          vl.pieces.back().width += w;
        } else {
          vl.pieces.push_back({font, token, run.color, x, w, run.link});
        }
        x += w;
      }
    }
    // A line without any run, such as a blank one, still takes the height of the style's own font.
    if (vl.height == 0 && baseFont) metrics(vl, baseFont);
    vl.width = trimmedWidth();
    out.push_back(std::move(vl));
  }
  return out;
}

// Width of the picture Render makes of these lines (before its two pixels of margin).
int BlockWidth(const std::vector<VisualLine>& lines, const TextStyle& style, float scale) {
  int w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  // Wrapped text fills at least the wrap width, which gives centred and right-aligned lines an
  // edge to align to.
  if (style.maxWidth > 0) w = std::max(w, SaturateRound<int>(style.maxWidth * scale));
  return w;
}

// In a block 200 wide, a line of 120 starts at 40 when centred and at 80 when right-aligned.
int LineOffset(const VisualLine& l, int width) {
  return l.align == TextAlign::Center ? (width - l.width) / 2 : l.align == TextAlign::Right ? (width - l.width) : 0;
}

// Small letters of Latin (with Latin-1) and Cyrillic as their capitals: the capital's UTF-8 bytes, or
// empty when `c` (one code point) is no small letter.
std::string CapitalOf(std::string_view c) {
  if (c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') return std::string(1, static_cast<char>(c[0] - 32));
  if (c.size() != 2) return {};
  const auto a = static_cast<unsigned char>(c[0]), b = static_cast<unsigned char>(c[1]);
  auto two = [](unsigned x, unsigned y) { return std::string{static_cast<char>(x), static_cast<char>(y)}; };
  // 0xB7 is the division sign, which sits among the letters. The range stops before ÿ, whose
  // capital lies outside this block.
  if (a == 0xC3 && b >= 0xA0 && b <= 0xBE && b != 0xB7) return two(0xC3, b - 0x20);  // à..þ
  if (a == 0xD0 && b >= 0xB0 && b <= 0xBF) return two(0xD0, b - 0x20);               // а..п
  if (a == 0xD1 && b >= 0x80 && b <= 0x8F) return two(0xD0, b + 0x20);               // р..я
  if (a == 0xD1 && b >= 0x90 && b <= 0x9F) return two(0xD0, b - 0x10);               // ѐ..џ
  return {};
}

}  // namespace

// `out` keeps its old value when the text is no colour.
bool RichText::ParseColor(std::string_view text, Color& out) {
  auto color = ParseHtmlColor(Unquote(text));
  if (color) out = *color;
  return color.has_value();
}

// Each nesting style has a stack with the base style at the bottom, which is never popped, so
// surplus closing tags do no harm. Characters gather in `cur` until the style changes.
std::vector<TextLine> RichText::Parse(std::string_view text, const TextStyle& base) {
  std::vector<TextLine> lines(1);
  std::vector<Color> colors{base.color};
  std::vector<float> sizes{base.size};
  std::vector<TextAlign> aligns{base.align};
  std::vector<std::string> links{std::string()};
  int bold = base.bold ? 1 : 0, italic = base.italic ? 1 : 0;
  int smallCaps = 0;
  float capsScale = 1;  // 0.8 while the pending text is small letters shown as capitals
  lines.back().align = base.align;
  std::string cur;
  // Gives the pending text the style in force at this moment, so it has to run before a stack, a
  // counter or `capsScale` changes.
  auto flush = [&]() {
    if (cur.empty()) return;
    lines.back().runs.push_back({std::move(cur), sizes.back() * capsScale, colors.back(), bold > 0, italic > 0, links.back()});
    cur.clear();
  };
  // Open tags carry on over the line end; only the alignment has to be copied to the new line.
  auto newLine = [&]() {
    flush();
    lines.push_back({});
    lines.back().align = aligns.back();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') {
      newLine();
      continue;
    }
    // "\r\n" counts as one line end, and a lone "\r" as one too.
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      newLine();
      continue;
    }
    if (c == '\t') {
      cur += "    ";
      continue;
    }
    if (base.richText && c == '&') {
      std::string_view rest = text.substr(i);
      // The decoded character goes straight into `cur`, so a decoded "<" is never looked at as the
      // start of a tag. The loop's own step covers the last of the four characters.
      if (rest.starts_with("&lt;")) { cur += '<'; i += 3; continue; }
      if (rest.starts_with("&gt;")) { cur += '>'; i += 3; continue; }
      if (rest.starts_with("&amp;")) { cur += '&'; i += 4; continue; }
    }
    if (base.richText && c == '<') {
      size_t close = text.find('>', i + 1);
      // A "<" with no ">" after it is plain text.
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool closing = !tag.empty() && tag.front() == '/';
        std::string_view body = closing ? tag.substr(1) : tag;
        size_t eq = body.find('=');
        std::string name = Lower(body.substr(0, eq));
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
        bool handled = true;
        Color color;
        float size = 0;
        if (name == "color" || name == "colour") {
          if (closing) {
            flush();
            if (colors.size() > 1) colors.pop_back();
          } else if (ParseColor(value, color)) {
            flush();
            colors.push_back(color);
          } else {
            handled = false;
          }
        } else if (name == "b" && eq == std::string_view::npos) {
          flush();
          // Bold is a count, so nested tags need as many closings. A base style that is bold keeps
          // it at 1 or more, and </b> cannot switch it off.
          bold = closing ? std::max(base.bold ? 1 : 0, bold - 1) : bold + 1;
        } else if (name == "i" && eq == std::string_view::npos) {
          flush();
          italic = closing ? std::max(base.italic ? 1 : 0, italic - 1) : italic + 1;
        } else if (name == "size") {
          if (closing) {
            flush();
            if (sizes.size() > 1) sizes.pop_back();
          } else if (ParseSize(value, base.size, size)) {
            flush();
            sizes.push_back(size);
          } else {
            handled = false;
          }
        } else if (name == "link") {
          flush();
          if (closing) {
            if (links.size() > 1) links.pop_back();
          } else {
            links.emplace_back(Unquote(value));
          }
        } else if (name == "smallcaps" && eq == std::string_view::npos) {
          flush();
          smallCaps = closing ? std::max(0, smallCaps - 1) : smallCaps + 1;
          // Nothing is pending after the flush, so the scale can start again at full size.
          capsScale = 1;
        } else if (name == "align") {
          std::string v = Lower(Unquote(value));
          if (closing) {
            // Closing leaves the current line as it is; the earlier alignment returns with the
            // next line.
            if (aligns.size() > 1) aligns.pop_back();
          } else if (v == "left" || v == "center" || v == "centre" || v == "right" || v == "justified" || v == "flush") {
            TextAlign a = v == "right" ? TextAlign::Right : (v == "center" || v == "centre") ? TextAlign::Center : TextAlign::Left;
            aligns.push_back(a);
            // Alignment belongs to the whole line, so text already on it moves too, and the last
            // tag on a line wins. No flush is needed, since runs do not carry it.
            lines.back().align = a;
          } else {
            handled = false;
          }
        } else {
          handled = false;
        }
        // An unknown or malformed tag falls through: its "<" is added as text and the characters
        // after it are read one by one.
        if (handled) {
          i = close;
          continue;
        }
      }
    }
    if (smallCaps > 0) {
      // Takes in the UTF-8 continuation bytes (10xxxxxx), so that CapitalOf sees one whole code
      // point.
      size_t n = 1;
      while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      const std::string capital = CapitalOf(text.substr(i, n));
      const float wanted = capital.empty() ? 1.f : 0.8f;
      // Full-size and reduced letters need separate runs: "Ab" at size 32 becomes "A" at 32 and
      // "B" at 25.6.
      if (wanted != capsScale) {
        flush();
        capsScale = wanted;
      }
      cur += capital.empty() ? std::string(text.substr(i, n)) : capital;
      i += n - 1;
      continue;
    }
    cur += c;
  }
  flush();
  return lines;
}

// Goes through Parse, so its other changes show as well: tabs become four spaces, line ends become
// "\n", and small letters inside <smallcaps> come out as capitals.
std::string RichText::Strip(std::string_view text) {
  TextStyle style;
  std::string out;
  auto lines = Parse(text, style);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    for (auto& r : lines[i].runs) out += r.text;
  }
  return out;
}

std::string RichText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

// The bare extent of the lines: unlike PictureSize it neither widens to the wrap width nor adds
// the margin.
Vector2 RichText::Measure(std::string_view text, const TextStyle& style, float scale) {
  auto lines = Layout(text, style, scale);
  int w = 0, h = 0;
  for (auto& l : lines) {
    w = std::max(w, l.width);
    h += l.height;
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::string RichText::LinkAt(std::string_view text, const TextStyle& style, float scale, Vector2 point) {
  if (text.empty() || !style.richText) return {};
  auto lines = Layout(text, style, scale);
  const int w = BlockWidth(lines, style, scale);
  float y = 0;
  for (auto& l : lines) {
    // Top and left edges belong to a line or piece, bottom and right edges to the next, so a point
    // on a border has one answer.
    if (point.y >= y && point.y < y + static_cast<float>(l.height)) {
      const float x = point.x - static_cast<float>(LineOffset(l, w));
      for (auto& p : l.pieces)
        if (x >= static_cast<float>(p.x) && x < static_cast<float>(p.x + p.width)) return p.link;
      return {};
    }
    y += static_cast<float>(l.height);
  }
  return {};
}

// Has to repeat the size arithmetic of Render exactly, because TextImage reports this size before
// any picture exists. `breaks` is reset even for empty text, so no old bounds remain.
void RichText::PictureSize(std::string_view text, const TextStyle& style, float scale, int& width, int& height, Breaks* breaks) {
  width = height = 0;
  if (breaks) *breaks = Breaks{};
  if (text.empty()) return;
  auto lines = Layout(text, style, scale, breaks);
  int w = BlockWidth(lines, style, scale), h = 0;
  for (auto& l : lines) h += l.height;
  if (w <= 0 || h <= 0) return;
  width = w + 2;
  height = h;
}

SDL_Surface* RichText::Render(std::string_view text, const TextStyle& style, float scale) {
  if (text.empty()) return nullptr;
  auto lines = Layout(text, style, scale);
  int w = BlockWidth(lines, style, scale), h = 0;
  for (auto& l : lines) h += l.height;
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w + 2, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return nullptr;
  int y = 0;
  for (auto& l : lines) {
    const int offset = LineOffset(l, w);
    for (auto& p : l.pieces) {
      if (p.text.empty()) continue;
      SDL_Color fg{SaturateRound<Uint8>(math::Clamp01(p.color.r) * 255), SaturateRound<Uint8>(math::Clamp01(p.color.g) * 255),
                   SaturateRound<Uint8>(math::Clamp01(p.color.b) * 255), SaturateRound<Uint8>(math::Clamp01(p.color.a) * 255)};
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), fg);
      // A piece that cannot be rasterised leaves a gap; the rest is still drawn.
      if (!glyphs) continue;
      // Copies colour and alpha as they are. Blending onto the clear target would alter the soft
      // edges of the glyphs.
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
      // Puts every piece on the line's baseline: on a line with ascent 30, a font with ascent 20
      // starts 10 pixels lower.
      SDL_Rect dst{offset + p.x, y + l.ascent - TTF_FontAscent(p.font), glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs, nullptr, target, &dst);
      SDL_FreeSurface(glyphs);
    }
    y += l.height;
  }
  return target;
}

TextImage::~TextImage() { Release(); }

void TextImage::Set(std::string_view text, const TextStyle& style, float scale) {
  // `_dirty` is tested first because SameAt relies on the sizes and breaks that Measure stored;
  // before that they belong to an older text.
  if (!_dirty && text == _text && style == _style && (scale == _scale || SameAt(scale))) {
    _scale = scale;
    return;
  }
  _text = std::string(text);
  _style = style;
  _scale = scale;
  _dirty = true;
}

// The scale reaches the picture only through the whole pixel sizes of its fonts and, when it wraps,
// the wrap width: through the widths it was compared with, and rounded as the picture's width. (A
// zoom at rest can sit on a whole pixel of wrap width, a hair either side from frame to frame.)
bool TextImage::SameAt(float scale) const {
  for (float size : _sizes)
    if (FontPx(size, scale) != FontPx(size, _scale)) return false;
  if (_style.maxWidth > 0) {
    const float was = _style.maxWidth * _scale, now = _style.maxWidth * scale;
    // Wrap widths of 104.6 and 105.2 both make a picture based on 105.
    if (!std::isfinite(was) || !std::isfinite(now) || SaturateRound<int>(was) != SaturateRound<int>(now)) return false;
    // With bounds 100 and 110, a width of 109.9 keeps the breaks, while at 110 the word that broke
    // the line would fit.
    if (static_cast<float>(_breaks.fits) > now || static_cast<float>(_breaks.wraps) <= now) return false;
  }
  return true;
}

void TextImage::Measure() const {
  if (!_dirty) return;
  _dirty = false;
  // The old picture no longer matches the text. Releasing also clears `_tried`, which lets Rebuild
  // rasterise again.
  const_cast<TextImage*>(this)->Release();
  _serial = RenderDevice::NewSerial();
  RichText::PictureSize(_text, _style, _scale, _width, _height, &_breaks);
  // The style's own size is listed even if no run uses it, since blank lines take their height
  // from it.
  _sizes.assign(1, _style.size);
  for (const TextLine& line : RichText::Parse(_text, _style))
    for (const TextRun& run : line.runs)
      if (std::find(_sizes.begin(), _sizes.end(), run.size) == _sizes.end()) _sizes.push_back(run.size);
}

void TextImage::Rebuild() {
  // Comes before the test of `_tried`, which it may reset.
  Measure();
  if (_tried || _width <= 0 || _height <= 0) return;
  // Set before rasterising, so a failure is not repeated on every draw; a change or Release allows
  // another try.
  _tried = true;
  _surface = RichText::Render(_text, _style, _scale);
  if (_surface && (_surface->w != _width || _surface->h != _height)) {
    Log::Error("a text's picture came out at another size than measured: " + _text);
    // From here on the size of the real surface counts.
    _width = _surface->w, _height = _surface->h;
  }
  _rows.clear();
  // The rows are read as 32-bit pixels straight from memory, which needs this format and a surface
  // that can be read without locking. The pitch is in bytes, hence the division by 4.
  if (_surface && _surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(_surface)) {
    _rows.resize(static_cast<size_t>(_surface->h));
    for (int y = 0; y < _surface->h; ++y)
      _rows[static_cast<size_t>(y)] =
          SpanOfRow(static_cast<const uint32_t*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * (_surface->pitch / 4), _surface->w);
  }
}

// The array belongs to this object and is valid until the picture is released; null means there is
// no picture or no spans.
const PixelSpan* TextImage::Rows() {
  Rebuild();
  return _surface && !_rows.empty() ? _rows.data() : nullptr;
}

// Size and serial stay, so layout still works for a text without its picture.
void TextImage::Release() {
  _device.Invalidate();
  if (_surface) SDL_FreeSurface(_surface);
  _surface = nullptr;
  _rows.clear();
  _tried = false;
}

int TextImage::Width() const {
  Measure();
  return _width;
}

int TextImage::Height() const {
  Measure();
  return _height;
}

// The surface stays owned by this object, which frees it in Release.
SDL_Surface* TextImage::Surface() {
  Rebuild();
  return _surface;
}

SDL_Texture* TextImage::Texture(SDL_Renderer* renderer) {
  Rebuild();
  return _surface ? _device.Get(renderer, _surface) : nullptr;
}

void TextImage::Draw(SDL_Renderer* renderer, const SDL_FRect& dst, Color tint, float angleDegrees) {
  // Brings size and serial up to date without rasterising; a noted frame needs no more than that.
  Measure();
  if (!renderer || _width <= 0 || _height <= 0 || tint.a <= 0) return;
  // A frame only noted names the picture by its number: none is made for it.
  if (frame::Noting()) {
    frame::Note(renderer, frame::Kind::Text).Add(_serial).Add(dst).Add(tint.r).Add(tint.g).Add(tint.b).Add(tint.a).Add(angleDegrees);
    return;
  }
  const SDL_Color mod{SaturateCast<Uint8>(math::Clamp01(tint.r) * 255), SaturateCast<Uint8>(math::Clamp01(tint.g) * 255),
                      SaturateCast<Uint8>(math::Clamp01(tint.b) * 255), SaturateCast<Uint8>(math::Clamp01(tint.a) * 255)};
  Rebuild();
  if (!_surface) return;
  // Upright: straight into the software target, where the renderer's own modulated blit of a text
  // costs several times more, and which needs no second copy of the picture inside the renderer.
  // Its copy takes the whole pixels at or left of the corner and size.
  constexpr float kFar = 1e6f;
  // Keeps the casts to int below in range; NaN fails these comparisons too and takes the
  // renderer's path.
  if (angleDegrees == 0 && std::fabs(dst.x) < kFar && std::fabs(dst.y) < kFar && std::fabs(dst.w) < kFar && std::fabs(dst.h) < kFar)
    if (SDL_Surface* target = soft::Target(renderer)) {
      const SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
      if (soft::DrawText(renderer, target, _surface, IntRect{0, 0, _surface->w, _surface->h}, whole, mod, SDL_BLENDMODE_BLEND, Rows()))
        return;
    }
  SDL_Texture* tex = Texture(renderer);
  if (!tex) return;
  // The texture is kept between draws along with its modulation, so both are set each time.
  SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(tex, mod.a);
  soft::DrawnByRenderer(renderer);
  if (angleDegrees == 0)
    SDL_RenderCopyF(renderer, tex, nullptr, &dst);
  else
    SDL_RenderCopyExF(renderer, tex, nullptr, &dst, angleDegrees, nullptr, SDL_FLIP_NONE);
}

std::string FormatThousands(long long value) { return platform::GroupDigits(value, ","); }

std::string FormatNumber(double value, int decimals, bool thousands) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  decimals = std::clamp(decimals, 0, 12);
  char buf[64];
  // Formats the magnitude; the sign is put in front at the end, clear of the digit grouping.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(value));
  std::string s = buf;
  std::string intPart = s.substr(0, s.find('.'));
  std::string frac = s.find('.') == std::string::npos ? "" : s.substr(s.find('.'));
  // Up to 18 digits surely fit a long long; a longer whole part stays ungrouped.
  if (thousands && intPart.size() < 19) intPart = FormatThousands(std::stoll(intPart));
  // Tests the rounded digits, so -0.004 with two decimals gives "0.00" without a minus, while
  // -1234.5 gives "-1,234.50".
  bool negative = value < 0 && std::strtod(s.c_str(), nullptr) != 0;
  return (negative ? "-" : "") + intPart + frac;
}

}  // namespace platform
