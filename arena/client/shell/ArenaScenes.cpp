#include "arena/client/shell/ArenaScenes.h"

#include <string>

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/battle/BattleScene.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/units/WorldUnitViews.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/units/UnitFloatingUI.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/characters/CharacterLobbyManager.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/kit/popups/PopUpScreens.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/cinematics/SequentialObjectManager.h"
#include "arena/client/shell/BindingPackages.h"
#include "platform/scene/Templates.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/client/shell/ShellMediator.h"
#include "arena/client/shell/RequestReplies.h"
#include "arena/client/kit/ports/WorldSeams.h"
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
  // The shell's answer to the other rooms, in every scene.
  SceneObject::Create("Shell", root)->AddComponent<ShellMediator>();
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

// The player's fighters on the lobby's base: the hub's spots, each on the battle's fighter figure.
void PlaceLobbyFighters() {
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
        // The battle's unit views for the units drawn outside a battle (the tile world's creatures).
        root->AddComponent<WorldUnitViews>();
        // The hub holds the tile world hidden; the road's button shows it (WorldPort::EnterTileWorld).
        platform::Canvas* world = platform::DefaultControls::CreateCanvas("TileWorldCanvas", PopUpSubHandler::kOwnCanvasOrder - 2, root);
        if (SceneObject* view = platform::Templates::Instantiate(world::TileWorldView::TEMPLATE, world->Object()))
          view->SetActive(false);
        WorldSeams::EnteredTileWorld.Add(world, [] { arena::server::LocalServerManager::EnterWorld(); });
        // The hub's camera, backdrops and chapter page.
        platform::Templates::Instantiate("Prefabs/World/HubCamera", root);
        PlaceLobbyFighters();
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
