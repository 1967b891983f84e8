/*
 * Builds placeholder screens at run time and walks the player past them. RegisterStandInScreens
 * puts one screen template and one overlay template per screen type under the prefab folder,
 * leaving paths that are already taken alone. When a template is built, the screen object gets its
 * type and BuildOverlay lays out the labels and buttons. A press on the done button finds the
 * running screen through MiniGameManager and calls Done, which picks the next step from that type.
 */
#include "zorv/run/StandInMiniGame.h"

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"

using namespace platform;

// Cutscene types pass even while inactive, so a press on done moves the queue on in any state. The
// other types need an active screen, so a second press after the screen has ended does nothing.
void StandInMiniGame::Done() {
  if (!IsActive() && !IsCutsceneRange(_type)) return;
  if (IsCutsceneRange(_type)) {
    // Cleared before the manager moves on, so this screen no longer counts as active while the
    // next one is chosen.
    _isActive = false;
    ZorvGameManager::GoToNextMiniGame();
    return;
  }
  switch (_type) {
    case MiniGameType::Avatar:
    case MiniGameType::Lobby: ZorvGameManager::GoToMap(); return;
    case MiniGameType::NodeMap: {
      // The first node the player may enter on the current chapter's map.
      auto& run = ZorvGameManager::GameData;
      // With no run, no story or no matching map the search falls through to the avatar screen.
      // ResetStory numbers its maps 0 to 2, so a run with StoryId 3 finds none here and also goes
      // to the avatar.
      if (run && run->Story)
        for (const NodeMapData& map : run->Story->Maps)
          if (map.ArenaID == run->StoryId)
            for (const auto& node : map.Nodes)
              if (node && node->GetLockType() == StageLockType::Unlocked && node->Status != NodeState::Completed)
                return ZorvGameManager::GoToNode(node);
      Log::Info("No node of this chapter can be entered");
      ZorvGameManager::GoToAvatar();
      return;
    }
    default: OnWin();
  }
}

namespace {
void BuildOverlay(SceneObject& root, MiniGameType type) {
  root.AddComponent<RectTransform>();
  auto* ui = root.AddComponent<StandInMiniGameUI>();
  ui->_type = type;
  RectTransform::Get(&root)->SetSizeDelta({1920, 1080});
  // The screen's kind in the player's language where the table names it.
  const std::string kind = EnumToString(type);
  // The type's name becomes the table key: Avatar looks up ZORV_SCREEN_AVATAR. Without such a key
  // the label shows the plain type name and is not tied to a translated text.
  const std::optional<StringValueType> key = GameStringPool::KeyNamed("ZORV_SCREEN_" + GameStringPool::ToUpper(kind));
  Label* name = DefaultControls::CreateLabel(&root, "Name", key ? GameStringPool::GetString(*key, kind) : kind, 72, {1600, 120});
  if (key) SetKeyedText(name, *key, kind);
  name->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(name->Object())->SetAnchoredPosition({0, 160});
  Button* done = DefaultControls::CreateButton(&root, "Done", GameStringPool::GetString(StringValueType::ZORV_STAND_IN_DONE, "done"),
                                               {360, 110});
  SetKeyedCaption(done->Object(), StringValueType::ZORV_STAND_IN_DONE, "done");
  RectTransform::Get(done->Object())->SetAnchoredPosition({0, -200});
  // The screen is looked up at the press, not when the overlay is built. If the running screen is
  // of another class, or none runs, the cast gives null and the press is ignored.
  done->onClick.Add(done, [] {
    if (auto* screen = dynamic_cast<StandInMiniGame*>(MiniGameManager::MiniGame())) screen->Done();
  });
  // The hubs carry the options button of the real hub screens.
  if (type == MiniGameType::Avatar || type == MiniGameType::NodeMap) {
    Button* options = DefaultControls::CreateButton(&root, "Options", GameStringPool::GetString(StringValueType::OPTION),
                                                    {300, 90});
    SetKeyedCaption(options->Object(), StringValueType::OPTION);
    RectTransform::Get(options->Object())->SetAnchoredPosition({760, 440});
    options->onClick.Add(options, [] {
      // The hook is tested at each press, so it may be installed after this overlay was built;
      // while it is empty the button does nothing.
      if (auto& open = MiniGameScreenHooks::Get().OpenOptions) open();
    });
  }
}
}  // namespace

void RegisterStandInScreens() {
  const std::string folder = std::string(MiniGameManager::PrefabFolder) + "/";
  for (const auto& entry : EnumEntries(MiniGameType{})) {
    const MiniGameType type = entry.value;
    if (type == MiniGameType::Null) continue;
    const std::string name(entry.name);
    if (!Templates::Exists(folder + name)) {
      // The type is captured by value because the template runs long after this loop has ended.
      Templates::Register(folder + name, [type](SceneObject& root) {
        if (type == MiniGameType::TapScreen) {
          auto* title = root.AddComponent<TapScreenMiniGame>();
          title->_type = type;
          root.AddComponent<Animator>()->SetController("TapScreen");
        } else if (type == MiniGameType::AdScreenInterstitial || type == MiniGameType::AdScreenReward) {
          root.AddComponent<MiniGameAd>()->_type = type;
        } else {
          root.AddComponent<StandInMiniGame>()->_type = type;
        }
      });
    }
    // The title screen is left out here because its overlay, registered after the loop, has a
    // title and no done button. For Avatar the two paths end in Avatar and AvatarUI.
    if (type != MiniGameType::TapScreen && !Templates::Exists(folder + name + "UI"))
      Templates::Register(folder + name + "UI", [type](SceneObject& root) { BuildOverlay(root, type); });
  }
  if (!Templates::Exists(folder + "TapScreenUI"))
    Templates::Register(folder + "TapScreenUI", [](SceneObject& root) {
      root.AddComponent<RectTransform>();
      root.AddComponent<MiniGameUI>()->_type = MiniGameType::TapScreen;
      Label* title = DefaultControls::CreateLabel(&root, "Title", "Zorv", 140, {1600, 220});
      title->SetAlignment(TextAnchor::MiddleCenter);
      RectTransform::Get(title->Object())->SetAnchoredPosition({0, 120});
    });
}
