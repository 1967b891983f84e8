/*
 * Keeps an index into a set of options, mirrors the chosen one in the caption, and builds the
 * pop-up list out of scene objects when it opens. SetValue and row presses go through Set, which
 * clamps, refreshes and may notify, while replacing or clearing the options adjusts the index
 * without an event. Show creates two separate trees, the list under this control and a blocker
 * under the root canvas. Hide destroys both, so the next opening starts from the current options.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {
namespace {
// The open list draws over every other canvas; the blocker just below it.
constexpr int kListOrder = 30000;
}  // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
  _options = std::move(options);
  // Keeps the old index when it still fits: index 4 with three new options becomes 2. With no
  // options the inner max turns -1 into 0, so clamp gets a valid range. No handlers run, even if
  // the index moves.
  _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  // The index needs no clamp because the options only grow here; the refresh matters when the
  // first option arrives under index 0.
  for (auto& t : texts) _options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  _options.clear();
  _value = 0;
  RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
  // An empty set of options gives 0 for any input, and a negative value also gives 0.
  value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
  if (value == _value) {
    RefreshShownValue();
    return;
  }
  // Stored and shown before the event, so a handler that reads Value() or the caption finds the
  // new choice.
  _value = value;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
  // Index 0 with no options fails this test and gives null, which blanks the caption text and
  // turns the caption image off.
  const DropdownOption* o = _value < static_cast<int>(_options.size()) ? &_options[static_cast<size_t>(_value)] : nullptr;
  if (Label* l = _caption.Get()) l->SetText(o ? o->text : "");
  if (Image* i = _captionImage.Get()) {
    i->SetSprite(o ? o->image : nullptr);
    i->SetEnabled(o && o->image);
  }
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

// The blocker hangs under the root canvas, not under this control, so hiding the control alone
// would leave it behind to catch presses.
void Dropdown::OnHidden() {
  Selectable::OnHidden();
  Hide();
}

void Dropdown::Show() {
  if (IsExpanded() || !Object() || _options.empty()) return;
  Canvas* canvas = Object()->GetComponentInParent<Canvas>();
  if (!canvas) return;
  RectTransform* own = RectTransform::Get(Object());
  // A row is as tall as the control itself, but at least 20.
  float rowHeight = std::max(20.f, own->Size().y);
  Label* caption = _caption.Get();
  Color textColor = caption ? caption->GetColor() : Color{0.1f, 0.1f, 0.1f, 1};
  float fontSize = caption ? caption->FontSize() : 28;

  // A full-screen catcher closes the list when the player presses anywhere else.
  SceneObject* blocker = SceneObject::Create("Blocker", canvas->RootCanvas()->Object());
  auto* brt = RectTransform::Get(blocker);
  brt->Stretch();
  // Its own sorting order, 29999, puts the blocker over the other canvases yet under the list at
  // 30000, so rows can still be pressed.
  auto* bc = blocker->AddComponent<Canvas>();
  bc->SetOverrideSorting(true);
  bc->SetSortingOrder(kListOrder - 1);
  blocker->AddComponent<Image>()->SetColor(Color::Clear());
  auto* bb = blocker->AddComponent<Button>();
  bb->onClick.Add(this, [this] { Hide(); });
  _blocker = blocker;

  int rows = std::min(static_cast<int>(_options.size()), _visibleRows);
  SceneObject* list = SceneObject::Create("Dropdown List", Object());
  auto* lrt = RectTransform::Get(list);
  // Anchored to the full bottom edge with the pivot at the top, the list is as wide as the control
  // and hangs 2 below it. The extra 8 in the height makes up for the viewport's inset of 4 at top
  // and bottom: six rows of 40 need 248.
  lrt->SetAnchors({0, 0}, {1, 0});
  lrt->SetPivot({0.5f, 1});
  lrt->SetSizeDelta({0, rowHeight * static_cast<float>(rows) + 8});
  lrt->SetAnchoredPosition({0, -2});
  auto* lc = list->AddComponent<Canvas>();
  lc->SetOverrideSorting(true);
  lc->SetSortingOrder(kListOrder);
  list->AddComponent<Image>()->SetColor({0.95f, 0.95f, 0.97f, 1});
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->SetAxes(false, true);
  scroll->SetScrollSensitivity(rowHeight);

  SceneObject* viewport = SceneObject::Create("Viewport", list);
  auto* vrt = RectTransform::Get(viewport);
  vrt->Stretch();
  vrt->SetOffsetMin({4, 4});
  vrt->SetOffsetMax({-4, -4});
  viewport->AddComponent<RectMask2D>();
  SceneObject* content = SceneObject::Create("Content", viewport);
  auto* crt = RectTransform::Get(content);
  // Pinned to the top of the viewport and growing downward; ten rows of 40 give a height of 400
  // behind a 240 window.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({0, rowHeight * static_cast<float>(_options.size())});
  crt->SetAnchoredPosition({0, 0});
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->SetChildForceExpand(true, false);
  content->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                     ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(vrt);
  scroll->SetContent(crt);

  for (size_t i = 0; i < _options.size(); ++i) {
    SceneObject* item = SceneObject::Create("Item " + std::to_string(i) + ": " + _options[i].text, content);
    RectTransform::Get(item);
    item->AddComponent<LayoutElement>()->SetPreferredSize(-1, rowHeight);
    auto* bg = item->AddComponent<Image>();
    bg->SetColor(static_cast<int>(i) == _value ? Color{0.72f, 0.82f, 1, 1} : Color{0.95f, 0.95f, 0.97f, 1});
    auto* button = item->AddComponent<Button>();
    button->SetTargetGraphic(bg);
    // Copied by value into the handler, which runs long after this loop has ended.
    int index = static_cast<int>(i);
    button->onClick.Add(this, [this, index] {
      // Closed before the value is set, so onValueChanged handlers run with the list already gone
      // and may call Show again.
      Hide();
      SetValue(index);
    });
    SceneObject* text = SceneObject::Create("Item Label", item);
    auto* trt = RectTransform::Get(text);
    trt->Stretch();
    trt->SetOffsetMin({12, 0});
    trt->SetOffsetMax({-12, 0});
    auto* label = text->AddComponent<Label>();
    label->SetText(_options[i].text);
    label->SetColor(textColor);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetWordWrap(false);
    // Leaves the row's background, the button's target graphic, as what the pointer hits.
    label->SetRaycastTarget(false);
  }
  // IsExpanded() is true from here on. The scroll position set below runs from 1 at the first row
  // to 0 at the last: index 3 of ten options gives 1 - 3/9, about 0.67.
  _list = list;
  // Keep the chosen row in view.
  if (_options.size() > static_cast<size_t>(rows) && _options.size() > 1)
    scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(_value) / static_cast<float>(_options.size() - 1));
}

void Dropdown::Hide() {
  // May be called when nothing is open, or while this control is being destroyed and its child
  // list is already going; the IsDestroying checks avoid a second Destroy. Resetting both refs
  // marks the control closed at once.
  if (SceneObject* l = _list.Get(); l && !l->IsDestroying()) SceneObject::Destroy(l);
  if (SceneObject* b = _blocker.Get(); b && !b->IsDestroying()) SceneObject::Destroy(b);
  _list.Reset();
  _blocker.Reset();
}

}  // namespace platform
