#include "arena/client/world/cameras/HubCameraRig.h"

#include <iterator>
#include <string>

#include "arena/client/world/CameraRatioObjects.h"
#include "arena/client/world/WorldTexts.h"
#include "arena/client/world/cameras/BackdropDetails.h"
#include "arena/client/world/ambient/HubAmbientLife.h"
#include "arena/client/world/ambient/StoryCharacterManager.h"
#include "arena/client/world/cameras/BackgroundParallax.h"
#include "arena/client/world/cameras/BlackScreen.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/cameras/CameraView.h"
#include "arena/client/world/story/ChapterMap.h"
#include "platform/binding/Context.h"
#include "platform/binding/MediationBinder.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void HubCameraPackage::MapBindings(CommandBinder&, InjectionBinder&, MediationBinder& mediation) {
  if (still)
    mediation.Bind<CameraView, EmptyCameraMediator>();
  else
    mediation.Bind<CameraView, CameraMediator>();
}

void HubCameraContextView::Initialise() {
  CreateContext<Context>(*this);
  StartContext();
}

namespace {

template <class Drawn = SpriteRenderer>
SceneObject* Layer(SceneObject* parent, const std::string& name, const char* sprite, Vector3 at, float scale, int order) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->SetLocalPosition(at);
  o->SetLocalScale({scale, scale});
  auto* r = o->AddComponent<Drawn>(Sprite::Load(sprite));
  r->SetSortingOrder(order);
  return o;
}

// The buildings' boards of the base picture, left to right: each building's name is written on its
// board in the player's language, so the picture itself carries no words.
constexpr const char* kBaseSigns[] = {"BASE_SIGN_LEADERS", "BASE_SIGN_FORGE",  "BASE_SIGN_HEROES", "BASE_SIGN_BASE",
                                      "BASE_SIGN_SPELLS",  "BASE_SIGN_SHOP",   "BASE_SIGN_ONLINE"};

void WriteBaseSigns(SceneObject* base) {
  // In the picture's pixels (960 x 200, centred): boards 140 apart from x = 60, their middle 6 above the centre.
  const float unit = 1.f / Sprite::kDefaultPixelsPerUnit;
  for (size_t i = 0; i < std::size(kBaseSigns); ++i) {
    SceneObject* sign = SceneObject::Create(std::string("Sign ") + kBaseSigns[i], base);
    sign->SetLocalPosition({(60.f + 140.f * static_cast<float>(i) - 480.f) * unit, 6 * unit, 0});
    sign->SetLocalScale({1.f / 5, 1.f / 5});
    auto* text = sign->AddComponent<platform::WorldText>();
    text->SetFontSize(5);
    text->SetColor({0.12f, 0.1f, 0.14f, 1});
    text->SetBold(true);
    text->SetRichText(false);
    text->SetSortingOrder(-9);
    sign->AddComponent<WorldTextLabel>()->key = kBaseSigns[i];
    // The board's extent (88 x 20 of the picture's pixels), kept clear of the hub's buttons; only
    // read, never drawn.
    SceneObject* board = Layer(sign, "Sign Board", "Sprites/Arena/World/Bounds", {0, 0, 0}, 1, -9);
    board->SetLocalScale({88.f * 5 / 4, 20.f * 5 / 4});
    board->GetComponent<SpriteRenderer>()->SetEnabled(false);
  }
}

}  // namespace

SceneObject* BuildLobbyBackdrop(SceneObject& parent) {
  using hub_camera::kLayerZ;
  SceneObject* lobby = SceneObject::Create("LobbyBackground", &parent);
  auto* parallax = lobby->AddComponent<BackgroundParallax>();
  parallax->Type = BackgroundParallax::LobbyBackgroundType::Lobby;
  // Far layers lag behind the camera, the base stands still in the world.
  parallax->_transforms = {Layer<BackdropLayerRenderer>(lobby, "Sky", "Sprites/Arena/World/LobbySky", {0, 6, kLayerZ + 3}, 17, -30),
                           Layer<BackdropLayerRenderer>(lobby, "Mountains", "Sprites/Arena/World/LobbyMountains", {0, 1.8f, kLayerZ + 2}, 10, -20),
                           Layer<BackdropLayerRenderer>(lobby, "Base", "Sprites/Arena/World/LobbyBase", {0, 0.2f, kLayerZ}, 5, -10)};
  // The opaque parts of the nearer layers hide what lies under them in the farther ones.
  auto* mountains = parallax->_transforms[1]->GetComponent<BackdropLayerRenderer>();
  auto* base = parallax->_transforms[2]->GetComponent<SpriteRenderer>();
  mountains->_coveredBy = {base};
  WriteBaseSigns(parallax->_transforms[2].Get());
  parallax->_transforms[0]->GetComponent<BackdropLayerRenderer>()->_coveredBy = {mountains, base};
  parallax->_amplitude = {-0.8f, -0.45f, 0};
  // Clouds drift across the sky, which carries them along its parallax.
  SceneObject* clouds =
      Layer<DriftingSpriteRenderer>(parallax->_transforms[0].Get(), "Clouds", "Sprites/Arena/World/LobbyClouds", {0, 0, 0}, 1, -29);
  auto* drift = clouds->AddComponent<ScrollBackground>();
  drift->_renderer = {clouds->GetComponent<SpriteRenderer>()};
  clouds->GetComponent<DriftingSpriteRenderer>()->_coveredBy = {mountains, base};
  drift->_speed = {0.01f};
  SceneObject* bounds = Layer(lobby, "Bounds", "Sprites/Arena/World/Bounds", {0, 8.5f, kLayerZ}, 1, -40);
  bounds->SetLocalScale({48.f / 0.04f, 30.f / 0.04f});
  parallax->_bounds = bounds->GetComponent<SpriteRenderer>();
  // Only its extent is read: its picture is clear, and drawn it would only cost a kept copy the size of the screen.
  parallax->_bounds->SetEnabled(false);
  // The story characters stand on the base, just in front of it.
  world::StoryCharacterManager::Build(*lobby)->Object()->SetLocalPosition({0, 0, kLayerZ - 0.5f});
  // The chickens, birds, street figures, flyers and daily chests, in front of the story characters.
  world::BuildHubAmbientLife(*lobby)->SetLocalPosition({0, 0, kLayerZ - 0.6f});
  return lobby;
}

CameraView* BuildHubCamera(SceneObject& parent, SceneObject* interfaceParent) {
  SceneObject& screens = interfaceParent ? *interfaceParent : parent;
  // The places are looked up from the hub's first frame on.
  if (!CameraRatioObjects::Loaded) CameraRatioObjects::LoadCameraRatios();
  SceneObject* eye = SceneObject::Create("HubCamera", &parent);
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<Camera>();
  camera->SetDepth(1);
  camera->SetBackgroundColor({0.28f, 0.44f, 0.78f, 1});
  auto* view = eye->AddComponent<CameraView>();
  SceneObject* backdrops = SceneObject::Create("Backgrounds", &parent);
  view->_backgroundParent = backdrops;
  BuildLobbyBackdrop(*backdrops);
  SceneObject* chapter = BuildChapterMap(*backdrops);
  // The arena buttons are seen through this camera, whichever camera the scene calls main.
  if (SceneObject* arenas = chapter->FindChild("Arenas"))
    if (auto* canvas = arenas->GetComponent<Canvas>()) canvas->SetWorldCamera(camera);
  BuildChapterSelection(screens, chapter->FindChild("Arenas"));

  Canvas* fader = DefaultControls::CreateCanvas("BlackScreen", 800, &screens);
  RectTransform::Get(fader->Object())->Stretch();
  fader->Object()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Image* image = DefaultControls::CreatePanel(fader->Object(), "Image", {0, 0, 0, 1});
  image->SetRaycastTarget(false);
  fader->Object()->AddComponent<BlackScreen>();
  return view;
}
