/*
 * Wires a screen button to the action its type selects and decides whether it is visible.
 * Initialise connects the click and queues Refresh for the end of the frame; the first frame
 * starts the badge and queues InitButtons the same way. Presses, and the Space key for the
 * inventory, all end in OnPressed.
 */
#include "zorv/screens/ZorvButton.h"

#include <exception>
#include <string>

#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/GameCenterManager.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameUI.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvButtonNotification.h"
#include "zorv/screens/ZorvWindow.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

::ZorvButtonNotification* ZorvButton::ZorvButtonNotification() const {
  // The leading :: picks the class, since the method itself bears the same name. Inactive children
  // must be searched because the badge switches its own object off.
  return Object()->GetComponentInChildren<::ZorvButtonNotification>(true);
}

void ZorvButton::OnFirstFrame() {
  if (::ZorvButtonNotification* badge = ZorvButtonNotification()) badge->Init(this);
  Updater::InvokeAtEndOfFrame([this] { InitButtons(); }, this);
}

void ZorvButton::Initialise() {
  // Only the first Button found is wired. Its old listeners are cleared first, so one press runs
  // OnPressed once.
  for (Button* b : Object()->GetComponentsInChildren<Button>())
    if (b) {
      b->onClick.Clear();
      b->onClick.Add(this, [this] { OnPressed(); });
      break;
    }
  Updater::InvokeAtEndOfFrame([this] { Refresh(); }, this);
  if (_type == ZorvButtonType::Debug_Rest) Object()->SetActive(false);
}

void ZorvButton::InitButtons() {
  auto& run = ZorvGameManager::GameData;
  if (_type == ZorvButtonType::SpellBook) {
    // A spell book is worth showing with a learned spell or a waiting choice; without a run it is
    // hidden.
    const bool any = run && ((run->SpellBook && !run->SpellBook->empty()) || (run->SpellChoice && !run->SpellChoice->empty()));
    // The parent is switched, so whatever else sits under it appears and disappears with the
    // button.
    if (SceneObject* parent = Object()->Parent()) parent->SetActive(any);
  } else if (_type == ZorvButtonType::Shop) {
    Object()->SetActive(ZorvGameManager::HAS_SHOP());
  }
}

void ZorvButton::Refresh() {
  if (_type == ZorvButtonType::GameCenter_Leaderboards || _type == ZorvButtonType::GameCenter_Trophies)
    if (SceneObject* parent = Object()->Parent()) parent->SetActive(GameCenterManager::IsSignedIn());
}

void ZorvButton::Tick() {
  if (_type == ZorvButtonType::Inventory && Input::GetKeyDown(KeyCode::Space)) OnPressed();
}

void ZorvButton::OnPressed() {
  switch (_type) {
    case ZorvButtonType::Skip_Cutscene:
      if (MiniGameUI* ui = MiniGameManager::MiniGameUI(); ui && ui->IsCutscene()) {
        // A failure while leaving the cutscene is logged here, so the press still reaches the
        // click sound at the end.
        try {
          ui->OnReturn();
        } catch (const std::exception& e) {
          Log::Error(std::string("Exception caught: ") + e.what());
        }
      }
      break;
    case ZorvButtonType::TrophyRoom: ZorvGameManager::GoToTrophyRoom(); break;
    case ZorvButtonType::Options: ZorvWindowManager::OpenOptions(); break;
    case ZorvButtonType::Avatar:
    case ZorvButtonType::NodeMap:
      ZorvGameManager::GoToMap();
      MoveCameraUp();
      break;
    case ZorvButtonType::Shop: ZorvGameManager::GoToShop(); break;
    case ZorvButtonType::Inventory: ZorvWindowManager::OpenInventory(); break;
    case ZorvButtonType::SpellBook: ZorvWindowManager::ShowSpellWindow(); break;
    case ZorvButtonType::CloseWindow: ZorvWindow::CloseLast(); break;
    case ZorvButtonType::GameCenter_Leaderboards: GameCenterManager::ShowLeaderboard(); break;
    case ZorvButtonType::GameCenter_Trophies: GameCenterManager::ShowAchievements(); break;
    case ZorvButtonType::Debug_Rest:
      if (ZorvGameManager* m = ZorvGameManager::Instance()) m->HardReset();
      break;
    case ZorvButtonType::Cutscene_Screen: ZorvGameManager::GoToCutsceneScreen(); break;
    default: break;
  }
  // Reached by every type, Null included, once its action has returned.
  ZorvSounds::PlayClick();
}

