#include "arena/client/shell/ArenaScenes.h"

#include <string>

#include "arena/client/battle/BattleScene.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/PopUpScreens.h"
#include "arena/client/kit/PopUpSubHandler.h"
#include "arena/client/kit/SequentialObjectManager.h"
#include "arena/client/shell/BindingPackages.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/client/shell/RequestReplies.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/core/Updater.h"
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
  SceneObject::Create("PopUps", root)->AddComponent<PopUpSubHandler>();
  auto* sprites = SceneObject::Create("SpritePool", root)->AddComponent<SpritePool>();
  for (const auto& medal : platform::Sprite::TryLoadSheet("Sprites/Arena/Medals")) sprites->medals.push_back(medal);
  for (const auto& map : platform::Sprite::TryLoadSheet("Sprites/Arena/MapThumbnails")) sprites->mapsBG.push_back(map);
  SceneObject::Create("Updater", root)->AddComponent<Updater>();
  SceneObject::Create("SequentialObjects", root)->AddComponent<SequentialObjectManager>();
  SceneObject::Create("SceneLoader", root)->AddComponent<SceneLoaderView>();
  SceneObject::Create("ClientManager", root)->AddComponent<ClientManager>();
  SceneObject::Create("GlobalView", root)->AddComponent<GlobalView>();
  // The loading screen covers a scene switch, under the pop-ups' own canvas.
  platform::Canvas* loading = platform::DefaultControls::CreateCanvas("LoadingCanvas", PopUpSubHandler::kOwnCanvasOrder - 1, root);
  PopUpScreens::CreateLoadingScreen(loading->Object())->SetActive(false);
  return root;
}

SceneObject* BuildArenaSceneRoot(SceneCode code) {
  SceneObject* root = SceneObject::Create(std::string(EnumToString(code)) + "Context");
  switch (code) {
    case SceneCode::Main:
    case SceneCode::Battle:
      root->AddComponent<LobbyContextView>();
      root->AddComponent<LobbyPackage>();
      if (code == SceneCode::Main) {
        SceneObject::Create("Lobby", root)->AddComponent<LobbyView>();
        // The hub's camera, backdrops and chapter page.
        platform::Templates::Instantiate("Prefabs/World/HubCamera", root);
      }
      break;
    case SceneCode::AssetMaker:
      root->AddComponent<AssetMakerContextView>();
      root->AddComponent<AssetMakerPackage>();
      break;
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
