/*
 * Moves one backdrop object from window to window by changing its parent. parentList works as a
 * stack of holders: its first entry is the backdrop's home, and SetBlurOn and RemoveBlur add and
 * remove the rest. The mediator prepares the view when it registers and forwards the windows'
 * calls to it. BlurredImage and ShadeEffect stand apart from that stack and only dress the image
 * on their own object.
 */
#include "arena/client/kit/effects/BlurBackground.h"

#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/kit/menu/WindowView.h"
#include "foundation/Option.h"
#include "foundation/ScreenBlurrer.h"
#include "platform/ui/Graphic.h"
#include "platform/base/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {
bool IsPopUp(const SceneObject* o) { return o && o->GetComponent<PopUpWindow>(); }
}  // namespace

// Relies on child order: the first child is the blurred image, the second the plain one. With
// fewer than two, both stay unset and the backdrop works without them.
void BlurBackground::Init() {
  parentList.clear();
  const auto children = Object()->Children();
  if (children.size() >= 2) {
    blurImage = children[0];
    normalImage = children[1];
  } else {
    Log::Warning("blur backdrop '" + Object()->Name() + "' lacks its blurred and plain images");
  }
  for (SceneObject* image : {blurImage.Get(), normalImage.Get()})
    if (image)
      if (auto* button = image->GetComponent<Button>()) button->onClick.Add(this, [this] { OnClick(); });
  // The home parent becomes the base entry, so a list of size one means that no window holds the
  // backdrop.
  parentList.emplace_back(Object()->Parent());
  _initialised = true;
  Object()->SetActive(false);
}

void BlurBackground::Initialize() {
  const bool blur = Option::Instance() ? Option::Instance()->Blur() : true;
  if (blurImage) blurImage->SetActive(blur);
  if (normalImage) normalImage->SetActive(!blur);
}

void BlurBackground::SetBlurOn(SceneObject* parent) {
  if (!parent) return;
  if (!_initialised) Init();
  std::erase_if(parentList, [](const Ref<SceneObject>& p) { return !p; });
  Initialize();
  // A pop-up keeps the backdrop's top place: a window opened under it goes below it in the list.
  if (IsPopUp(parent->Parent()) || IsPopUp(parent) || parentList.empty()) {
    parentList.emplace_back(parent);
  } else {
    const bool lastIsPopUp = IsPopUp(parentList.back().Get()) || (parentList.back() && IsPopUp(parentList.back()->Parent()));
    parentList.emplace_back(parent);
    // With home and a pop-up in the list, opening a window gives home, window, pop-up, so the
    // pop-up stays the entry that RemoveBlur returns to.
    if (lastIsPopUp) std::swap(parentList[parentList.size() - 1], parentList[parentList.size() - 2]);
  }
  SceneObject* holder = parent;
  Object()->SetParent(holder, true);
  Object()->SetSiblingIndex(0);
  Object()->SetLocalScale({1, 1});
  Object()->SetLocalPosition({0, 0, 0});
  _windowView = holder ? holder->GetComponentInParent<WindowView>() : nullptr;
  auto* popUp = holder && holder->Parent() ? holder->Parent()->GetComponentInParent<PopUpWindow>() : nullptr;
  // The search starts at the holder's parent, so a PopUpWindow on the holder itself isn't
  // considered here.
  clicksEnabled = !(popUp && popUp->IsLoadScreen);
  Object()->SetActive(true);
}

void BlurBackground::RemoveBlur(SceneObject* parent) {
  // Closed windows may have been destroyed without a call, so dead holders go first; the size
  // checks and back() below count on that.
  std::erase_if(parentList, [](const Ref<SceneObject>& p) { return !p; });
  if (parentList.size() <= 1) {
    Object()->SetActive(false);
    return;
  }
  // Starts past the home entry, which therefore can't be removed by this search. An unknown parent
  // changes nothing.
  auto it = std::find_if(parentList.begin() + 1, parentList.end(), [parent](const Ref<SceneObject>& p) { return p.Get() == parent; });
  if (it == parentList.end()) return;
  parentList.erase(it);
  // With home, A and B listed, removing B hands the backdrop to A; removing A instead leaves it
  // with B. Once only home is left, it goes back there and is hidden.
  SceneObject* holder = parentList.back().Get();
  Object()->SetParent(holder, true);
  Object()->SetSiblingIndex(0);
  if (parentList.size() == 1) {
    Object()->SetActive(false);
    _windowView = nullptr;
    return;
  }
  _windowView = holder->GetComponentInParent<WindowView>();
  auto* popUp = holder->Parent() ? holder->Parent()->GetComponentInParent<PopUpWindow>() : nullptr;
  clicksEnabled = !(popUp && popUp->IsLoadScreen);
}

void BlurBackground::OnClick() {
  if (!clicksEnabled) return;
  WindowView* window = _windowView.Get();
  if (window && window->IsInteractable) window->Close();
}

void BackgroundBlurrMediator::OnRegister() {
  s_instance.Claim(this);
  if (BlurBackground* b = GetView()) b->Init();
  // Lets a change of the blur setting switch between the two images without reopening the window.
  Option::hooks.RefreshBlur.Set(this, [this] { Refresh(); });
}

void BlurredImage::OnShown() {
  if (auto* image = Object()->GetComponent<Image>()) ScreenBlurrer::SetBlurImage(image, _openAfterScreenShot.Get());
}

void ShadeEffect::OnFirstFrame() {
  if (auto* image = Object()->GetComponent<Image>()) {
    Image* parentImage = Object()->Parent() ? Object()->Parent()->GetComponent<Image>() : nullptr;
    image->SetSprite(parentImage ? parentImage->Sprite() : nullptr);
    image->SetPreserveAspect(true);
  }
  StretchToParent();
}

void ShadeEffect::StretchToParent() {
  SceneObject* parent = Object()->Parent();
  RectTransform* own = Object()->GetComponent<RectTransform>();
  if (!own || !parent || !parent->GetComponent<RectTransform>()) {
    Log::Error("shade effect '" + Object()->Name() + "': it or its parent has no layout rectangle");
    return;
  }
  // Anchors in opposite corners with zero offsets make the rectangle match the parent's, also
  // after the parent is resized.
  own->SetAnchors({0, 0}, {1, 1});
  own->SetOffsetMin({0, 0});
  own->SetOffsetMax({0, 0});
}
