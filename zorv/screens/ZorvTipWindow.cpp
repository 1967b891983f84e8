/*
 * Keeps one tip banner on screen for a limited time. SetTip writes the text, restarts the
 * countdown and claims the shared instance; Tick then lowers the timer on each frame, fades the
 * banner and finally switches the object off. CloseTipWindow finds the banner through that shared
 * instance, so the handler added in OnFirstFrame can end a tip early when a new mini game loads.
 */
#include "zorv/screens/ZorvTipWindow.h"

#include <algorithm>

#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

void ZorvTipWindow::SetTip(const std::string& value) {
  if (!isActive) return;
  if (!TMP) TMP = Object()->GetComponentInChildren<Label>(true);
  if (!CG) CG = Object()->GetOrAddComponent<CanvasGroup>();
  if (TMP) TMP->SetText("<size=42>TIP</size>\n\n" + value);
  timer = ShowTime;
  if (!_clips.empty()) ZorvSounds::PlayZorvClip(_clips[static_cast<size_t>(Random::Range(0, static_cast<int>(_clips.size())))], -1);
  s_instance.Claim(this);
  UpdateAlpha();
}

void ZorvTipWindow::CloseTipWindow() {
  // Called from the load event of a mini game, so an exception stays here instead of breaking off
  // that load.
  try {
    if (Instance()) Instance()->Object()->SetActive(false);
  } catch (...) {
  }
}

void ZorvTipWindow::UpdateAlpha() {
  // The seconds left serve as the alpha, capped at 1: 2.5 left gives full opacity, 0.4 left gives
  // 0.4.
  if (CG) CG->SetAlpha(std::min(timer, 1.f));
}

void ZorvTipWindow::OnFirstFrame() {
  MiniGameManager::OnNewMiniGameLoaded.Add(this, [this] { OnNewMiniGame(); });
}

void ZorvTipWindow::Tick() {
  ZorvWindow::Tick();
  if (!isActive) return;
  timer -= Time::DeltaTime();
  if (timer <= 0) Object()->SetActive(false);
  else UpdateAlpha();
}

void ZorvTipWindow::OnDestroyed() {
  ZorvWindow::OnDestroyed();
  s_instance.Release(this);
}

void RegisterZorvTipWindowTemplate(const char* path) {
  Templates::Register(path, [](SceneObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<ZorvTipWindow>();
    window->_priority = 20;
    Image* banner = DefaultControls::CreateImage(&root, "Banner", {1000, 260}, {0.13f, 0.14f, 0.2f, 0.95f});
    RectTransform::Get(banner->Object())->SetAnchoredPosition({0, 340});
    Label* text = DefaultControls::CreateLabel(banner->Object(), "Tip", "", 34, {940, 230});
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetWordWrap(true);
    text->SetRichText(true);
    text->SetAutoSize(true, 16, 34);
  });
}
