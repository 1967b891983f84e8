#pragma once
// What draws in an interface: Graphic is the base (colour, raycast target, the selectable's tint);
// Image shows a sprite or a flat colour, with fill modes; RawImage shows a whole texture or a
// camera's render texture.
#include <memory>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class RectTransform;

class Camera;

struct UiDrawContext {
  SDL_Renderer* renderer = nullptr;
  int screenHeight = 0;
  float alpha = 1;                // of the canvas groups above
  const Camera* camera = nullptr;  // world-space canvases: the camera they are seen through
  // Screen pixels (origin bottom-left) of a world point.
  Vector2 ToScreen(Vector3 world) const;
  // Screen pixels per local unit of an object.
  float PixelScale(const SceneObject* object) const;
};

class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color c) { _color = c; }
  void SetAlpha(float a) { _color.a = a; }
  // Whether pointer events stop at this graphic.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }
  // Multiplied into the colour when drawn; buttons and other selectables tint their graphic.
  Color Tint() const { return _tint; }
  void SetTint(Color c) { _tint = c; }

  RectTransform* GetRectTransform() const;
  // Whether a point of the canvas's plane (screen pixels for overlay canvases) hits this graphic
  // (inside its rectangle by default).
  virtual bool Raycast(Vector2 point) const;
  // The natural size in local units, for layout groups (0 × 0 when it has none).
  virtual Vector2 PreferredSize() const { return {}; }
  virtual void Draw(UiDrawContext& context) = 0;

 protected:
  void Initialise() override;
  // The colour with tint and group alpha applied.
  Color DrawColor(const UiDrawContext& context) const;
  // Draws the local rectangle `area` with texture coordinates `uv` (0..1 from the bottom-left of the
  // texture region `source`, in texture pixels from the top-left); no texture = flat colour.
  void DrawQuad(const UiDrawContext& context, Rect area, Rect uv, SDL_Texture* texture, IntRect source, int texWidth,
                int texHeight, Color color) const;

  Color _color = Color::White();
  Color _tint = Color::White();
  bool _raycastTarget = true;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  const SpritePtr& Sprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  ImageType Type() const { return _type; }
  void SetType(ImageType t) { _type = t; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  // 0 = Left/Bottom, 1 = Right/Top; radial: 0 Bottom, 1 Right, 2 Top, 3 Left.
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool FillClockwise() const { return _clockwise; }
  void SetFillClockwise(bool on) { _clockwise = on; }
  // 0..1; only drawn as a fill when the type is Filled.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = math::Clamp01(amount); }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }
  const Material& GetMaterial() const { return _material; }
  void SetMaterial(const Material& m) { _material = m; }
  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  Vector2 PreferredSize() const override;
  void Draw(UiDrawContext& context) override;

 private:
  // In blocks of four pixels: a backdrop's blur reaches about twenty pixels.
  static constexpr int kBlurRadius = 5;
  // False where the pixels drawn so far cannot be read back.
  bool BlurBehind(const UiDrawContext& context, Color over) const;
  SpritePtr _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  int _fillOrigin = 0;
  bool _clockwise = true;
  float _fillAmount = 1;
  bool _preserveAspect = false;
  Material _material;
};

class RawImage : public Graphic {
 public:
  const std::shared_ptr<platform::Texture>& Texture() const { return _texture; }
  void SetTexture(std::shared_ptr<platform::Texture> texture) {
    _texture = std::move(texture);
    _renderTexture.reset();
  }
  // A camera's target: shows what the camera drew this frame.
  const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return _renderTexture; }
  void SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
    _renderTexture = std::move(texture);
    _texture.reset();
  }
  // The part of the texture shown, normalised from the bottom-left.
  platform::Rect UvRect() const { return _uv; }
  void SetUvRect(platform::Rect uv) { _uv = uv; }

  Vector2 PreferredSize() const override;
  void Draw(UiDrawContext& context) override;

 private:
  std::shared_ptr<platform::Texture> _texture;
  std::shared_ptr<RenderTexture> _renderTexture;
  platform::Rect _uv{0, 0, 1, 1};
};

}  // namespace platform
