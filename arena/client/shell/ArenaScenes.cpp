#include "arena/client/shell/ArenaScenes.h"

#include <string>

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/battle/BattleScene.h"
#include "arena/client/battle/InGameStatus.h"
#include "arena/client/battle/Unit.h"
#include "arena/client/battle/UnitFloatingUI.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/characters/CharacterLobbyManager.h"
#include "arena/client/kit/LobbyFighterSeams.h"
#include "arena/client/kit/PopUpScreens.h"
#include "arena/client/kit/PopUpSubHandler.h"
#include "arena/client/kit/SequentialObjectManager.h"
#include "arena/client/shell/BindingPackages.h"
#include "platform/scene/Templates.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/client/shell/RequestReplies.h"
#include "arena/client/kit/WorldSeams.h"
#include "arena/client/shell/PlayerStore.h"
#include "arena/client/world/cameras/CameraResolutionRecorder.h"
#include "arena/client/world/cameras/HubCameraRig.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/records/AuthoredFiles.h"
#include "foundation/records/TextFormat.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/core/Updater.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/scene/Templates.h"

using platform::SceneObject;

SceneObject* BuildArenaManagerScene(const std::function<void(SceneObject* root)>& addSettings) {
  SceneObject* root = SceneObject::Create("ManagerContext");
  root->AddComponent<MainContextView>();
  root->AddComponent<MainPackage>();
  if (addSettings) addSettings(root);
  root->AddComponent<RequestReplies>();
  SceneObject::Create("PlayerData", root)->AddComponent<PlayerData>();
  SceneObject::Create("LobbyData", root)->AddComponent<LobbyData>();
  SceneObject::Create("PopUps", root)->AddComponent<PopUpSubHandler>();
  auto* sprites = SceneObject::Create("SpritePool", root)->AddComponent<SpritePool>();
  for (const auto& medal : platform::Sprite::TryLoadSheet("Sprites/Arena/Medals")) sprites->medals.push_back(medal);
  for (const auto& map : platform::Sprite::TryLoadSheet("Sprites/Arena/MapThumbnails")) sprites->mapsBG.push_back(map);
  SceneObject::Create("Updater", root)->AddComponent<Updater>();
  SceneObject::Create("SequentialObjects", root)->AddComponent<SequentialObjectManager>();
  SceneObject::Create("SceneLoader", root)->AddComponent<SceneLoaderView>();
  // The offline server lives as long as the client: it installs the battle rooms stages open.
  SceneObject::Create("LocalServer", root)->AddComponent<arena::server::LocalServerManager>();
  auto* client = SceneObject::Create("ClientManager", root)->AddComponent<ClientManager>();
  // The developer's camera recorder saves its table into the authored-data set.
  CameraResolutionRecorder::WriteSetupFile.Set(client, [](const std::string& path, const std::string& text, std::string& error) {
    const AuthoredResult result = AuthoredFiles::Commit({{path, text}});
    if (!result) error = result.error;
    return result.ok;
  });
  SceneObject::Create("GlobalView", root)->AddComponent<GlobalView>();
  // The loading screen covers a scene switch, under the pop-ups' own canvas.
  platform::Canvas* loading = platform::DefaultControls::CreateCanvas("LoadingCanvas", PopUpSubHandler::kOwnCanvasOrder - 1, root);
  // The screen hides itself once it listens for switches; made hidden, it would never listen.
  PopUpScreens::CreateLoadingScreen(loading->Object());
  return root;
}

namespace {

// A world chest's loot through the offline server: into the client's store, named in a pop-up.
bool OpenWorldChestRoad(int32_t level) {
  const std::optional<arena::server::LocalServerManager::WorldChestLoot> loot =
      arena::server::LocalServerManager::OpenWorldChest(level);
  if (loot) PlayerStore::UpdateInventoryItems(&loot->items);
  std::vector<std::string> names;
  if (loot)
    for (const std::string& id : loot->itemIds) names.push_back(InventoryItem::GetItemName(id));
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowPopUp(loot ? WarningCategory::Success : WarningCategory::Warning,
                      loot ? FormatText(world::WorldText("WORLD_LOOT"), {list}) : world::WorldText("WORLD_LOOT_NONE"),
                      world::WorldText("WORLD_OK"), [] {
                        // Without a callback the window would show no button to close it by.
                        if (PopUpSubHandler* shown = PopUpSubHandler::Instance()) shown->ClosePopUpWindow();
                      });
  return loot.has_value();
}

// The player's fighters on the lobby's base: the hub's spots, each on the battle's fighter figure.
void PlaceLobbyFighters(SceneObject& root) {
  auto* owner = root.GetComponent<LobbyContextView>();
  auto unitOf = [](SceneObject* spot) { return spot ? spot->GetComponentInChildren<battle::Player>(true) : nullptr; };
  LobbyFighterSeams::SetUpActor.Set(owner, [unitOf](SceneObject* spot, const CharacterDataExpanded* fighter) {
    battle::Player* unit = unitOf(spot);
    if (!unit) return;
    BattleCharacterDefaultData data;
    if (!fighter) {
      unit->InitUnit("", data, true);
      if (unit->FloatingUI) unit->FloatingUI->Object()->SetActive(false);
      return;
    }
    data.Name = fighter->CombinedData.CharacterName;
    data.Level = fighter->CombinedData.Lvl;
    data.AppearanceData = fighter->AppearanceData;
    unit->ForceInitialize(fighter->CombinedData.CharacterId, data, true);
    unit->UpdateInitialCharacterAppearanceData(fighter->AppearanceData);
    // The battle's status display over the head stays off in the hub: the character page shows it.
    if (unit->FloatingUI) unit->FloatingUI->Object()->SetActive(false);
  });
  LobbyFighterSeams::SetActorHunger.Set(owner, [unitOf](SceneObject* spot, float ratio) {
    if (battle::Player* unit = unitOf(spot))
      for (const auto& bar : unit->StatusBars)
        if (bar) bar->SetHunger(ratio);
  });
  SceneObject* lobby = SceneObject::Find("LobbyBackground");
  if (lobby && platform::Templates::Exists(CharacterLobbyManager::TEMPLATE))
    if (SceneObject* fighters = platform::Templates::Instantiate(CharacterLobbyManager::TEMPLATE, lobby))
      fighters->SetLocalPosition({0, 0, hub_camera::kLayerZ - 0.6f});  // just in front of the base
}

}  // namespace

SceneObject* BuildArenaSceneRoot(SceneCode code) {
  SceneObject* root = SceneObject::Create(std::string(EnumToString(code)) + "Context");
  switch (code) {
    case SceneCode::Main:
    case SceneCode::Battle:
      root->AddComponent<LobbyContextView>();
      root->AddComponent<LobbyPackage>();
      if (code == SceneCode::Main) {
        SceneObject::Create("Lobby", root)->AddComponent<LobbyView>();
        // The hub holds the tile world hidden; the road's button shows it (WorldPort::EnterTileWorld).
        platform::Canvas* world = platform::DefaultControls::CreateCanvas("TileWorldCanvas", PopUpSubHandler::kOwnCanvasOrder - 2, root);
        if (SceneObject* view = platform::Templates::Instantiate(world::TileWorldView::TEMPLATE, world->Object()))
          view->SetActive(false);
        WorldSeams::EnteredTileWorld.Add(world, [] { arena::server::LocalServerManager::EnterWorld(); });
        WorldSeams::OpenWorldChest.Set(world, [](int32_t level) { return OpenWorldChestRoad(level); });
        // The hub's camera, backdrops and chapter page.
        platform::Templates::Instantiate("Prefabs/World/HubCamera", root);
        PlaceLobbyFighters(*root);
      }
      if (code == SceneCode::Battle) BuildBattleScene(*root);
      // The item and spell windows over the hub's menus and the battle's item bar.
      platform::Templates::Instantiate(
          "Prefabs/Hub/Descriptions", platform::DefaultControls::CreateCanvas("DescriptionCanvas", 600, root)->Object());
      break;
    case SceneCode::AssetMaker: {
      root->AddComponent<AssetMakerContextView>();
      root->AddComponent<AssetMakerPackage>();
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("AssetMakerCanvas", 0, root);
      platform::Templates::Instantiate(kAssetMakerTemplate, canvas->Object());
      break;
    }
    default: break;
  }
  return root;
}

SceneObject* BuildArenaLogoScreen() {
  SceneObject* root = SceneObject::Create("LogoContext");
  root->AddComponent<LogoContextView>();
  root->AddComponent<LogoManager>();
  SceneObject::Create("Logo", root)->AddComponent<LogoView>();
  return root;
}
