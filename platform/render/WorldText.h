#pragma once
// A rich-text label placed in the world (flying numbers, captions). Its font size N draws lines about
// N / 10 world units high at scale 1; the text is rasterised at the size it appears on screen.
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/RichText.h"

namespace platform {

class WorldText : public Renderer {
 public:
  WorldText() = default;
  explicit WorldText(std::string text) : _text(std::move(text)) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // Colour of text without a colour tag; the alpha fades all of it.
  Color GetColor() const { return _color; }
  void SetColor(Color c) { _color = c; }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size > 0 ? size : 0.1f; }
  TextAlign Alignment() const { return _align; }
  void SetAlignment(TextAlign a) { _align = a; }
  bool Bold() const { return _bold; }
  void SetBold(bool on) { _bold = on; }
  // Wrap width in world units; 0 = no wrapping.
  float MaxWidth() const { return _maxWidth; }
  void SetMaxWidth(float w) { _maxWidth = w; }
  bool RichTextEnabled() const { return _rich; }
  void SetRichText(bool on) { _rich = on; }
  // Normalised point of the text block that sits on the object (0.5, 0.5 = centre).
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 p) { _pivot = p; }

  void Draw(RenderView& view) override;

 private:
  std::string _text;
  Color _color = Color::White();
  float _fontSize = 5;
  TextAlign _align = TextAlign::Center;
  bool _bold = false;
  float _maxWidth = 0;
  bool _rich = true;
  Vector2 _pivot{0.5f, 0.5f};
  TextImage _image;
};

}  // namespace platform
