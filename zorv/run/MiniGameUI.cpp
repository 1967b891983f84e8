/*
 * Gives an overlay its return button, its visibility and the node map's tip timer. Being shown
 * queues a check for the end of the frame, which may switch the overlay off again. Ticks advance
 * the timer only while no window is reported open and no notification is active.
 */
#include "zorv/run/MiniGameUI.h"

#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvNotificationManager.h"

bool MiniGameUI::IsCutscene() const { return MiniGame::IsCutsceneRange(_type); }

void MiniGameUI::Initialise() {
  s_instance.Claim(this);
  // Captures hide the overlay through its opacity, so every overlay has a group.
  Object()->GetOrAddComponent<platform::CanvasGroup>();
  if (_returnButton) {
    if (auto* button = _returnButton->GetComponentInChildren<platform::Button>(true)) {
      // Earlier listeners are dropped, so a press runs only OnReturn, which a derived overlay may
      // override.
      button->onClick.Clear();
      button->onClick.Add(this, [this] { OnReturn(); });
    }
  }
}

void MiniGameUI::OnDestroyed() {
  // A new overlay may already stand beside the old one; only our own entry goes.
  s_instance.Release(this);
}

void MiniGameUI::OnShown() {
  Updater::InvokeAtEndOfFrame([this] { CheckIfVisible(); }, this);
}

void MiniGameUI::CheckIfVisible() {
  ZorvGameManager* manager = ZorvGameManager::Instance();
  if (manager && manager->HidesMiniGameUI()) Object()->SetActive(false);
}

void MiniGameUI::SetVisible(bool visible) {
  Object()->GetOrAddComponent<platform::CanvasGroup>()->SetAlpha(visible ? 1.f : 0.f);
}

void MiniGameUI::OnReturn() { ZorvGameManager::OnReturnButtonPressed(_type); }

void MiniGameUI::Tick() {
  const auto& hooks = MiniGameScreenHooks::Get();
  if (hooks.HasWindowOpen && hooks.HasWindowOpen()) return;
  if (ZorvNotificationManager::IsActive()) return;
  RefreshTip();
}

void MiniGameUI::RefreshTip() {
  if (_type != MiniGameType::NodeMap) return;
  _tipTimer += platform::Time::DeltaTime();
  if (_tipTimer < TIP_TIME) return;
  // Subtracting keeps the overshoot: a first roll at 8.02 seconds leaves -51.98, so the timer
  // needs another 59.98 to reach 8 again. Time spent under a window or notification isn't counted.
  _tipTimer -= TIP_INTERVAL;
  ++_tipsRolled;
  if (GameSpecs::IsSuccess(60)) TryShowTip();
}
