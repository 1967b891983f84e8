#pragma once
// A rich-text label (DejaVu fonts; <color>, <b>, <i>, <size>, <align>, <smallcaps>, <link> tags). The text is laid out in
// reference pixels inside the label's rectangle and rasterised at the screen's scale.
// Text from players must go through RichText::Escape before it is put into a label.
#include <string>
#include <string_view>

#include "platform/render/RichText.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Label : public Graphic {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // The number with thousands separators ("1,234,567"; `decimals` digits after the point).
  void SetNumber(double value, int decimals = 0, bool thousands = true);

  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size > 1 ? size : 1; }
  bool Bold() const { return _bold; }
  void SetBold(bool on) { _bold = on; }
  bool Italic() const { return _italic; }
  void SetItalic(bool on) { _italic = on; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a) { _alignment = a; }
  // Wraps lines at the rectangle's width.
  bool WordWrap() const { return _wrap; }
  void SetWordWrap(bool on) { _wrap = on; }
  // Picks the largest font size in [min, max] at which the text fits the rectangle.
  bool AutoSize() const { return _autoSize; }
  void SetAutoSize(bool on, float minSize = 10, float maxSize = 72);
  bool IsRichText() const { return _richText; }
  void SetRichText(bool on) { _richText = on; }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float s) { _lineSpacing = s; }

  // The font size used for drawing (the auto size when that is on).
  float ShownFontSize() const;
  // Size of the laid-out text in local units.
  Vector2 TextSize() const;
  // Width in local units of the first `codePoints` characters of `text` in this label's style.
  float PrefixWidth(std::string_view text, size_t codePoints) const;
  Vector2 PreferredSize() const override;
  void Draw(UiDrawContext& context) override;
  // The id of the <link=id> drawn under a screen point (pixels, origin bottom-left, as the pointer
  // reports it); empty when the point lies on no link or outside the text.
  std::string LinkAtScreenPoint(Vector2 screen) const;
  // Whether its text's picture is held (none while it lies out of sight).
  bool HoldsPicture() const { return _image.HasPicture(); }

 private:
  TextStyle StyleAt(float size, float width) const;
  // Local rectangle of the rasterised text: where Draw places it by the alignment.
  Rect TextBlock(float width, float height) const;
  float Scale() const;

  std::string _text;
  float _fontSize = 32;
  bool _bold = false;
  bool _italic = false;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wrap = true;
  bool _autoSize = false;
  float _minSize = 10;
  float _maxSize = 72;
  bool _richText = true;
  float _lineSpacing = 1;
  TextImage _image;
  // Auto size is searched again only when something it depends on changes.
  mutable std::string _fitText;
  mutable Vector2 _fitRect{-1, -1};
  mutable float _fitSize = 0;
  float _drawScale = 0;  // screen pixels per local unit when last drawn
};

}  // namespace platform
