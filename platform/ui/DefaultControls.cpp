/*
 * Builds each standard control as a small tree of scene objects: a root of the asked size, the
 * component that acts, and child images and labels laid out by anchors and offsets. One helper
 * makes the sized roots, and another makes the text inside a control and keeps it out of the
 * pointer's way. The composite controls are then handed references to the parts they work with,
 * such as a background, a handle or a caption. Text sizes and parts like the toggle's box or the
 * slider's handle are fractions of the control's height, so they grow with it.
 */
#include "platform/ui/DefaultControls.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace platform::DefaultControls {
namespace {

constexpr Color kControl{0.93f, 0.93f, 0.95f, 1};
constexpr Color kText{0.12f, 0.12f, 0.14f, 1};
constexpr Color kAccent{0.22f, 0.52f, 0.95f, 1};

SceneObject* Make(SceneObject* parent, const std::string& name, Vector2 size) {
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->SetSizeDelta(size);
  return o;
}

// Fills the parent, so callers that need margins set the offsets afterwards. The label is no
// raycast target: a press on the text has to reach the control's own image below it. Wrapping is
// off to keep a long caption on one line.
Label* ChildLabel(SceneObject* parent, const std::string& name, const std::string& text, float fontSize, TextAnchor align) {
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->Stretch();
  auto* l = o->AddComponent<Label>();
  l->SetText(text);
  l->SetFontSize(fontSize);
  l->SetColor(kText);
  l->SetAlignment(align);
  l->SetWordWrap(false);
  l->SetRaycastTarget(false);
  return l;
}

}  // namespace

Canvas* CreateCanvas(const std::string& name, int sortingOrder, SceneObject* parent) {
  SceneObject* o = SceneObject::Create(name, parent);
  // The result is dropped: the call is there for its effect on the object, before the canvas is
  // added.
  RectTransform::Get(o);
  auto* c = o->AddComponent<Canvas>();
  c->SetSortingOrder(sortingOrder);
  return c;
}

Image* CreatePanel(SceneObject* parent, const std::string& name, Color color) {
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->Stretch();
  auto* i = o->AddComponent<Image>();
  i->SetColor(color);
  return i;
}

Image* CreateImage(SceneObject* parent, const std::string& name, Vector2 size, Color color) {
  auto* i = Make(parent, name, size)->AddComponent<Image>();
  i->SetColor(color);
  return i;
}

RawImage* CreateRawImage(SceneObject* parent, const std::string& name, Vector2 size) {
  return Make(parent, name, size)->AddComponent<RawImage>();
}

Label* CreateLabel(SceneObject* parent, const std::string& name, const std::string& text, float fontSize, Vector2 size) {
  auto* l = Make(parent, name, size)->AddComponent<Label>();
  l->SetText(text);
  l->SetFontSize(fontSize);
  return l;
}

Button* CreateButton(SceneObject* parent, const std::string& name, const std::string& text, Vector2 size) {
  SceneObject* o = Make(parent, name, size);
  auto* bg = o->AddComponent<Image>();
  bg->SetColor(kControl);
  auto* b = o->AddComponent<Button>();
  b->SetTargetGraphic(bg);
  // The default height of 80 gives a font size of 36.
  ChildLabel(o, "Text", text, size.y * 0.45f, TextAnchor::MiddleCenter);
  return b;
}

Toggle* CreateToggle(SceneObject* parent, const std::string& name, const std::string& text, Vector2 size) {
  SceneObject* o = Make(parent, name, size);
  // The whole row takes the press, not just the box.
  o->AddComponent<Image>()->SetColor(Color::Clear());
  auto* t = o->AddComponent<Toggle>();
  // For the default 320 × 60 row the box is 48 wide. Its centre lies at 48 / 2 + 4 = 28 from the
  // left edge, so it spans 4 to 52, and the label starts at 48 + 16 = 64.
  float box = size.y * 0.8f;
  SceneObject* bgo = SceneObject::Create("Background", o);
  auto* brt = RectTransform::Get(bgo);
  brt->SetAnchors({0, 0.5f}, {0, 0.5f});
  brt->SetSizeDelta({box, box});
  brt->SetAnchoredPosition({box / 2 + 4, 0});
  auto* bg = bgo->AddComponent<Image>();
  bg->SetColor(kControl);
  SceneObject* mark = SceneObject::Create("Checkmark", bgo);
  auto* mrt = RectTransform::Get(mark);
  mrt->Stretch();
  // The mark is inset by a fifth of the box on each side: 9.6 of 48, which leaves 28.8 across.
  mrt->SetOffsetMin({box * 0.2f, box * 0.2f});
  mrt->SetOffsetMax({-box * 0.2f, -box * 0.2f});
  auto* check = mark->AddComponent<Image>();
  check->SetColor(kAccent);
  check->SetRaycastTarget(false);
  Label* l = ChildLabel(o, "Label", text, size.y * 0.5f, TextAnchor::MiddleLeft);
  l->GetRectTransform()->SetOffsetMin({box + 16, 0});
  l->SetColor(Color::White());
  // The box is the target graphic, not the row's image, which is clear and only there to catch the
  // press.
  t->SetTargetGraphic(bg);
  t->SetGraphic(check);
  return t;
}

Slider* CreateSlider(SceneObject* parent, const std::string& name, Vector2 size) {
  SceneObject* o = Make(parent, name, size);
  auto* s = o->AddComponent<Slider>();
  SceneObject* bg = SceneObject::Create("Background", o);
  auto* bgrt = RectTransform::Get(bg);
  // The bar takes the middle half of the height, 20 of the default 40. The fill area below uses
  // the same anchors so that the fill lies exactly over the bar.
  bgrt->SetAnchors({0, 0.25f}, {1, 0.75f});
  bgrt->SetSizeDelta({0, 0});
  bg->AddComponent<Image>()->SetColor({0.35f, 0.36f, 0.40f, 1});
  SceneObject* area = SceneObject::Create("Fill Area", o);
  auto* art = RectTransform::Get(area);
  art->SetAnchors({0, 0.25f}, {1, 0.75f});
  art->SetSizeDelta({0, 0});
  SceneObject* fill = SceneObject::Create("Fill", area);
  auto* frt = RectTransform::Get(fill);
  // With no size of its own the fill is exactly as large as the span of its anchors.
  frt->SetSizeDelta({0, 0});
  auto* fi = fill->AddComponent<Image>();
  fi->SetColor(kAccent);
  SceneObject* slide = SceneObject::Create("Handle Slide Area", o);
  auto* srt = RectTransform::Get(slide);
  srt->Stretch();
  // The area is shortened by half a handle at both ends. At 400 × 40 it runs from 20 to 380, so a
  // 40 wide handle centred on either end just touches the slider's edge.
  srt->SetOffsetMin({size.y / 2, 0});
  srt->SetOffsetMax({-size.y / 2, 0});
  SceneObject* handle = SceneObject::Create("Handle", slide);
  auto* hrt = RectTransform::Get(handle);
  hrt->SetSizeDelta({size.y, 0});
  auto* hi = handle->AddComponent<Image>();
  hi->SetColor(Color::White());
  s->SetTargetGraphic(hi);
  s->SetFillRect(frt);
  s->SetHandleRect(hrt);
  return s;
}

ScrollRect* CreateScrollView(SceneObject* parent, const std::string& name, Vector2 size) {
  SceneObject* o = Make(parent, name, size);
  o->AddComponent<Image>()->SetColor({0.2f, 0.21f, 0.25f, 1});
  auto* s = o->AddComponent<ScrollRect>();
  SceneObject* viewport = SceneObject::Create("Viewport", o);
  auto* vrt = RectTransform::Get(viewport);
  vrt->Stretch();
  viewport->AddComponent<RectMask2D>();
  SceneObject* content = SceneObject::Create("Content", viewport);
  auto* crt = RectTransform::Get(content);
  // Anchored along the top edge with the pivot in the top left corner, the content keeps its top
  // in place and grows downwards when its height changes. A width delta of 0 makes it as wide as
  // the viewport, and it starts as tall as the view.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0, 1});
  crt->SetSizeDelta({0, size.y});
  crt->SetAnchoredPosition({0, 0});
  s->SetViewport(vrt);
  s->SetContent(crt);
  return s;
}

Dropdown* CreateDropdown(SceneObject* parent, const std::string& name, const std::vector<std::string>& options, Vector2 size) {
  SceneObject* o = Make(parent, name, size);
  auto* bg = o->AddComponent<Image>();
  bg->SetColor(kControl);
  auto* d = o->AddComponent<Dropdown>();
  d->SetTargetGraphic(bg);
  Label* caption = ChildLabel(o, "Label", "", size.y * 0.45f, TextAnchor::MiddleLeft);
  caption->GetRectTransform()->SetOffsetMin({16, 0});
  // The right inset keeps the caption clear of the arrow, which has a square column there. At 320
  // × 70 the caption spans 16 to 250 and the arrow 250 to 320.
  caption->GetRectTransform()->SetOffsetMax({-size.y, 0});
  Label* arrow = ChildLabel(o, "Arrow", "▼", size.y * 0.4f, TextAnchor::MiddleCenter);
  auto* art = arrow->GetRectTransform();
  art->SetAnchors({1, 0}, {1, 1});
  art->SetSizeDelta({size.y, 0});
  art->SetAnchoredPosition({-size.y / 2, 0});
  d->SetCaptionText(caption);
  d->AddOptions(options);
  return d;
}

InputField* CreateInputField(SceneObject* parent, const std::string& name, const std::string& placeholder, Vector2 size) {
  SceneObject* o = Make(parent, name, size);
  auto* bg = o->AddComponent<Image>();
  bg->SetColor(Color::White());
  auto* f = o->AddComponent<InputField>();
  f->SetTargetGraphic(bg);
  Label* hint = ChildLabel(o, "Placeholder", placeholder, size.y * 0.45f, TextAnchor::MiddleLeft);
  hint->GetRectTransform()->SetOffsetMin({14, 0});
  hint->GetRectTransform()->SetOffsetMax({-14, 0});
  hint->SetColor({0.5f, 0.5f, 0.55f, 1});
  hint->SetItalic(true);
  // The typed text has the same insets, size and alignment as the hint, so it appears exactly
  // where the hint stood.
  Label* text = ChildLabel(o, "Text", "", size.y * 0.45f, TextAnchor::MiddleLeft);
  text->GetRectTransform()->SetOffsetMin({14, 0});
  text->GetRectTransform()->SetOffsetMax({-14, 0});
  f->SetPlaceholder(hint);
  f->SetTextComponent(text);
  return f;
}

}  // namespace platform::DefaultControls
