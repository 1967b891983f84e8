/*
 * Routes window requests to the installed host, or to a built-in set of plain pop-ups when there
 * is none. Each static call goes through Host(), which checks the owner's lifetime every time, so
 * the target can change between two calls. ZorvPlainPopUps keeps its open pop-ups in a vector with
 * the newest last, and its button clicks and Press both copy the action, close the pop-up and then
 * run the action. Its public calls that read the vector first prune entries whose scene object is
 * gone.
 */
#include "zorv/run/ZorvWindows.h"

#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {
// Not owned; the pointer may be used only while g_hostLife has not expired.
ZorvWindowHost* g_host = nullptr;
Lifetime g_hostLife;
ZorvPlainPopUps& Plain() {
  // Built on first use and kept from then on, so its open pop-ups outlast a change of host.
  static ZorvPlainPopUps plain;
  return plain;
}
}  // namespace

void ZorvWindows::SetHost(const Lifetimed* owner, ZorvWindowHost* host) {
  g_host = host;
  g_hostLife = owner ? owner->GetLifetime() : Lifetime{};
}

ZorvWindowHost& ZorvWindows::Host() {
  if (g_host && !g_hostLife.expired()) return *g_host;
  g_host = nullptr;
  return Plain();
}

void ZorvWindows::ShowPopUp(const std::string& text, const std::string& button, std::function<void()> action) {
  Host().ShowPopUp(text, {ZorvPopUpButton{button, std::move(action)}});
}

void ZorvWindows::ShowPopUp(const std::string& text, const std::string& button1, std::function<void()> action1,
                            const std::string& button2, std::function<void()> action2) {
  Host().ShowPopUp(text, {ZorvPopUpButton{button1, std::move(action1)}, ZorvPopUpButton{button2, std::move(action2)}});
}

void ZorvPlainPopUps::Prune() {
  // A scene object can be destroyed from elsewhere, which leaves an entry with an empty Ref.
  std::erase_if(_open, [](const Open& o) { return !o.root; });
}

void ZorvPlainPopUps::ShowPopUp(const std::string& text, std::vector<ZorvPopUpButton> buttons) {
  Prune();
  Log::Info("Pop-up: " + Log::StripTags(text));
  Canvas* canvas = DefaultControls::CreateCanvas("ZorvPopUp", 100 + static_cast<int>(_open.size()));
  SceneObject* root = canvas->Object();
  DefaultControls::CreatePanel(root, "Dim", {0, 0, 0, 0.6f});
  Image* panel = DefaultControls::CreateImage(root, "Window", {1100, 520}, {0.13f, 0.14f, 0.2f, 0.97f});
  Label* label = DefaultControls::CreateLabel(panel->Object(), "Text", text, 44, {1000, 300});
  label->SetWordWrap(true);
  label->SetRichText(true);
  label->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(label->Object())->SetAnchoredPosition({0, 70});
  const float width = 360, gap = 60;
  // Two buttons take 2 * 360 + 60 = 780, which puts their centres at -210 and 210; a single one
  // lands on 0. The check for empty keeps the unsigned size() - 1 from wrapping round.
  const float total = buttons.size() * width + (buttons.empty() ? 0 : (buttons.size() - 1) * gap);
  Open open{Ref<SceneObject>(root), text, buttons};
  for (size_t i = 0; i < buttons.size(); ++i) {
    Button* b = DefaultControls::CreateButton(panel->Object(), "Button" + std::to_string(i), buttons[i].Text, {width, 96});
    RectTransform::Get(b->Object())->SetAnchoredPosition({-total / 2 + width / 2 + i * (width + gap), -170});
    // The handler finds its pop-up by root, because the index shifts when an older pop-up closes
    // first.
    Ref<SceneObject> key(root);
    b->onClick.Add(b, [this, key, i] {
      for (size_t k = 0; k < _open.size(); ++k) {
        if (_open[k].root.Get() != key.Get()) continue;
        // Copied out, since Close erases the entry that holds it.
        std::function<void()> action = i < _open[k].buttons.size() ? _open[k].buttons[i].Action : nullptr;
        // Closing comes before the action, so an action that opens another pop-up does not find
        // this one still in the list.
        Close(k);
        if (action) action();
        return;
      }
    });
  }
  _open.push_back(std::move(open));
}

void ZorvPlainPopUps::Close(size_t index) {
  // Keeps hold of the root, as the erase below removes the entry it came from.
  Ref<SceneObject> root = _open[index].root;
  _open.erase(_open.begin() + static_cast<long>(index));
  if (root) SceneObject::Destroy(root.Get());
}

bool ZorvPlainPopUps::Press(size_t index) {
  Prune();
  // Returns false with nothing open or an index past the last button; no pop-up is closed then.
  if (_open.empty() || index >= _open.back().buttons.size()) return false;
  std::function<void()> action = _open.back().buttons[index].Action;
  Close(_open.size() - 1);
  if (action) action();
  return true;
}

// Dismisses the newest pop-up without running any button's action.
void ZorvPlainPopUps::CloseLast() {
  Prune();
  if (!_open.empty()) Close(_open.size() - 1);
}

void ZorvPlainPopUps::CloseAll() {
  Prune();
  while (!_open.empty()) Close(_open.size() - 1);
}

void ZorvPlainPopUps::SetLoadScreen(bool on) {
  // Repeated calls with the same value do nothing, so there is at most one cover.
  if (on && !_cover) {
    Canvas* canvas = DefaultControls::CreateCanvas("ZorvLoadCover", 200);
    DefaultControls::CreatePanel(canvas->Object(), "Cover", {0, 0, 0, 0.85f});
    _cover = Ref<SceneObject>(canvas->Object());
  } else if (!on && _cover) {
    SceneObject::Destroy(_cover.Get());
    _cover = {};
  }
}

size_t ZorvPlainPopUps::OpenCount() {
  Prune();
  return _open.size();
}

std::string ZorvPlainPopUps::TopText() {
  Prune();
  return _open.empty() ? std::string() : _open.back().text;
}
