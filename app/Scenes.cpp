// The scenes of both games, built as a scene editor would have laid them out.
#include "app/Scenes.h"

#include "arena/client/battle/BattleScene.h"
#include "arena/client/shell/ArenaScenes.h"
#include "arena/client/shell/ArenaScreenRegistration.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/kit/menu/Menu.h"
#include "platform/ui/EventSystem.h"
#include "leftovers/tools/DeveloperTools.h"
#include "foundation/AdManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/SceneCode.h"
#include "foundation/ScreenBlurrer.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/ZorvSceneLoader.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/avatar/AvatarMiniGame.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/fight/FightScreens.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/cutscenes/CutsceneScreens.h"
#include "zorv/arcade/games/ArcadeScreens.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/hubscreens/HubScreens.h"
#include "zorv/lobby/Boxer_Player_Lobby.h"
#include "zorv/mapscreen/GameOverReveal.h"
#include "zorv/mapscreen/NodeMapMinigame.h"
#include "zorv/mapscreen/ZorvWidgets.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/play/MiniGameEndScreen.h"
#include "zorv/play/SmallScreens.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/shopscreen/ShopScreens.h"
#include "zorv/screens/ZorvScreenDimmer.h"
#include "zorv/screens/ZorvWindowManager.h"
#include "platform/scene/Templates.h"

using namespace platform;

namespace {

void AddCamera(const char* name) {
  SceneObject* cam = SceneObject::Create(name);
  cam->SetLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>();
}

Label* AddTitle(SceneObject* canvas, const std::string& text, Vector2 at, float size) {
  Label* title = DefaultControls::CreateLabel(canvas, "Title", text, size, {1600, 160});
  title->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(title->Object())->SetAnchoredPosition(at);
  return title;
}

// The settings, the localised texts and the audio service, which every later scene uses.
SceneObject* AddSettingsAndTexts(SceneObject* parent = nullptr) {
  SceneObject* o = SceneObject::Create("Settings", parent);
  o->AddComponent<Option>();
  o->AddComponent<GameStringPool>();
  SoundPlayer::Create(o);
  return o;
}

// The main game: a boot screen with a loading bar, then the game scene.
void RegisterZorv() {
  RegisterZorvWindowTemplates();
  // Ahead of the play module's plain game-over overlay, which fills only what is missing.
  RegisterGameOverScreen();
  RegisterPlayScreens();
  RegisterBoxerTemplates();
  RegisterCutsceneScreens();
  RegisterArcadeScreens();
  RegisterHubScreens();
  RegisterMapScreens();
  RegisterFightScreens();
  RegisterAvatarScreens();
  RegisterShopScreens();
  RegisterStandInScreens();
  SceneManager::Register(0, "Boot", [](Scene&) {
    AddCamera("Main Camera");
    SceneManager::DontDestroyOnLoad(AddSettingsAndTexts());
    SceneObject::Create("Updater")->AddComponent<Updater>();
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    AddTitle(canvas->Object(), "Zorv", {0, 120}, 96);
    Image* frame = DefaultControls::CreateImage(canvas->Object(), "LoadingBarFrame", {900, 36}, {0.2f, 0.2f, 0.25f, 1});
    RectTransform::Get(frame->Object())->SetAnchoredPosition({0, -160});
    Image* bar = DefaultControls::CreateImage(frame->Object(), "LoadingBar", {880, 20}, {0.95f, 0.75f, 0.2f, 1});
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    auto* loader = SceneObject::Create("SceneLoader")->AddComponent<ZorvSceneLoader>();
    loader->_nextSceneName = "Game";
    loader->_loadingBar = bar;
  });
  SceneManager::Register(1, "Game", [](Scene&) {
    // The camera rig the screens are seen through: an orthographic and a perspective camera.
    SceneObject* rig = SceneObject::Create("MiniGameCamera");
    rig->AddComponent<Animator>()->SetController(MiniGameCamera::Controller);
    rig->AddComponent<AudioSource>();
    SceneObject* orth = SceneObject::Create("Main Camera", rig);
    orth->SetTag("MainCamera");
    orth->SetLocalPosition({0, 0, -10});
    orth->AddComponent<Camera>();
    SceneObject* pers = SceneObject::Create("Perspective Camera", rig);
    pers->SetLocalPosition({0, 0, -10});
    pers->AddComponent<Camera>()->SetOrthographic(false);
    pers->SetActive(false);
    rig->AddComponent<MiniGameCamera>();
    // The player's fists of the screens other than the fight, carried by the rig across screens.
    BuildScreenFists(rig);
    SceneObject::Create("Updater")->AddComponent<Updater>();
    SceneObject::Create("ZorvSpritePool")->AddComponent<ZorvSpritePool>();
    ZorvSounds::Create();
    // The play area: the screens live under the manager; the main canvas holds the input surface
    // (first, so overlays and windows stand above it), the overlays, the windows and the dimmer.
    auto* manager = SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
    Canvas* canvas = DefaultControls::CreateCanvas("ZorvMainCanvas");
    Image* surface = DefaultControls::CreatePanel(canvas->Object(), "MiniGameTapScreen", {0, 0, 0, 0});
    auto* tap = surface->Object()->AddComponent<MiniGameTapScreen>();
    tap->_miniGameManager = manager;
    tap->_mousePresent = true;
    tap->_endScreenTemplate = MiniGame_EndScreen::TemplatePath;
    SceneObject* blurrer = SceneObject::Create("ScreenBlurrer", canvas->Object());
    blurrer->AddComponent<RectTransform>();
    DefaultControls::CreateImage(blurrer, "Blur", {1920, 1080}, {0, 0, 0, 0.85f})->SetMaterial(Material::Blur());
    blurrer->AddComponent<ScreenBlurrer>();
    CreateZorvHud(canvas->Object(), false);
    SceneObject::Create("ZorvWindowManager", canvas->Object())->AddComponent<ZorvWindowManager>();
    Templates::Instantiate("ZorvWindows/ScreenDimmer", canvas->Object());
    // Sets up the blurrer, the dimmer, the display and the window manager, in that order.
    canvas->Object()->AddComponent<ZorvMainCanvas>();
    SceneObject* ads = SceneObject::Create("AdManager");
    ads->AddComponent<AdManager>();
    ads->AddComponent<ZorvAdManager>()->_secondNetworkManager = ads;
    SceneObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
    ZorvBoxingManager::LoadData();
  });
}

void RegisterArena() {
  RegisterArenaScreens();
  leftovers::RegisterDeveloperToolScreens();
  RegisterBattleUnitTemplates();
  SceneManager::Register(0, "ManagerScene", [](Scene&) {
    AddCamera("Main Camera");
    BuildArenaManagerScene([](SceneObject* root) { AddSettingsAndTexts(root); });
    leftovers::AddDeveloperToolKey();  // F12, developer runs only
  });
  for (SceneCode code : {SceneCode::Main, SceneCode::Battle, SceneCode::MiniGame, SceneCode::AssetMaker}) {
    std::string name = EnumToString(code);
    SceneManager::Register(static_cast<int32_t>(code), name, [code, name](Scene&) {
      BuildArenaSceneRoot(code);
      if (code == SceneCode::AssetMaker) return;  // the authoring tool draws its scene
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      // The hub holds the menus (stand-ins until the features fill them).
      if (code == SceneCode::Main && Templates::Instantiate("Prefabs/Menus/MenuShell", canvas->Object())) return;
      if (code == SceneCode::Battle) return;  // the battle view draws the scene
      AddTitle(canvas->Object(), "Arena", {0, 60}, 96);
      AddTitle(canvas->Object(), name, {0, -80}, 48);
    });
  }
}

}  // namespace

void RegisterScenes(const std::string& game) {
  if (game == "arena")
    RegisterArena();
  else
    RegisterZorv();
}

bool FirstScreenTakesInput(const std::string& game) {
  if (game != "arena") {
    MiniGame* screen = MiniGameManager::MiniGame();
    return screen && screen->Object()->ActiveInHierarchy();
  }
  MenuManagerMediator* menus = MenuManagerMediator::Instance();
  if (!menus || menus->CurrentMenuType() != kit::Menu::TypeOfMenu::TouchScreen || !menus->CurrentMenu()) return false;
  platform::SceneObject* play = menus->CurrentMenu()->Object()->FindChild("EnterButton");
  if (!play || !play->ActiveInHierarchy()) return false;
  // Nothing (a loading screen, a fade) lies over it.
  platform::Graphic* hit = platform::EventSystem::Raycast(platform::RectTransform::Get(play)->ScreenRect().Center());
  for (platform::SceneObject* o = hit ? hit->Object() : nullptr; o; o = o->Parent())
    if (o == play) return true;
  return false;
}
