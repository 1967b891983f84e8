/*
 * Registers the builders of the hub camera, the battle backdrops and the camera recorder as
 * templates, and lists the tour stops with ArenaScreens. A stop's builder sets up a hub world with
 * its camera and adds small components that act later, frame by frame, once the managers they need
 * exist. Most stops go through BuildTourHub, where the camera draws into a render texture that a
 * raw image shows, and DetachedWorld then moves the world out of the interface canvas and destroys
 * it at the end. HubCameraPreview steers the camera or opens the chapter page. The fields set on
 * these components by a builder must be in place before their first frame.
 */
#include "arena/client/world/ArenaWorldScreens.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/TourWorld.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/client/world/CameraRatioObjects.h"
#include "arena/client/world/ambient/HubAmbientLife.h"
#include "arena/client/world/ambient/StoryCharacterManager.h"
#include "arena/data/LobbyContent.h"
#include "arena/client/world/WorldMediator.h"
#include "arena/client/world/WorldTexts.h"
#include "arena/client/world/cameras/BackdropDetails.h"
#include "arena/client/world/cameras/BattleBackground.h"
#include "arena/client/world/cameras/CameraRatioFinder.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/cameras/CameraResolutionRecorder.h"
#include "arena/client/world/cameras/HubCameraRig.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/story/StageNodeMap.h"
#include "arena/server/player/MapManager.h"
#include "foundation/Option.h"
#include "platform/application/Application.h"
#include "platform/physics/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr Color kText{0.96f, 0.97f, 1, 1};
// How much deeper the battle ground lies per world unit up the screen.
constexpr float kGroundDepthPerUnit = 0.1f;

// What a tour stop shows once the camera has registered.
class HubCameraPreview : public Component {
 public:
  // Place reads only the place field and Fade reads neither field. Chapter and Stages both open
  // the chapter page for the arena field and differ only in what the page then shows.
  enum class Show { Place, Fade, Chapter, Stages };
  Show show = Show::Place;
  BackgroundTarget place = BackgroundTarget::Sky;
  int32_t arena = 0;

 protected:
  // Polls each frame until the camera mediator exists, then acts a single time. A chapter page
  // that is absent on that frame is not waited for.
  void Tick() override {
    CameraMediator* camera = CameraMediator::Instance();
    if (!camera || _done) return;
    // Set before the switch so that later ticks do nothing; otherwise Fade would jump back and
    // start its move again on every frame.
    _done = true;
    switch (show) {
      case Show::Place: camera->JumpTo(place); break;
      case Show::Fade:
        // The jump gives the move a fixed starting point, whatever place the camera stood at
        // before.
        camera->JumpTo(BackgroundTarget::MainBase);
        camera->GoTo(WorldPort::Destination::World);
        break;
      case Show::Chapter:
      case Show::Stages:
        // The arena index is stored before the page is activated, so code that runs on activation
        // already finds the chosen chapter.
        if (Option* option = Option::Instance()) option->SetCurrentArenaIndex(arena);
        if (ChapterSelectionManager* page = ChapterSelectionManager::Instance()) {
          page->Object()->SetActive(true);
          if (show == Show::Chapter) page->SetCurrentPageIndex(0);
          if (show == Show::Stages && page->NodeMap) page->NodeMap->LoadNodeMap(&SampleArena());
        }
        break;
    }
  }

 private:
  // A first arena part played: two stages won, the third open.
  static const ArenaProgress& SampleArena() {
    // A function-local static is built on first use and lives until the program ends, so the
    // pointer handed to LoadNodeMap does not dangle after the tick.
    static const ArenaProgress arena = [] {
      ArenaProgress a;
      // Stages 0 and 1 get state 2 (won), stage 2 gets 1 (open) and stages 3 to 5 get 0. The key
      // is the stage number as text.
      for (int32_t s = 0; s < 6; ++s)
        a.Stages.Set(std::to_string(s), StageProgress{s, s < 2 ? 2 : s == 2 ? 1 : 0});
      return a;
    }();
    return arena;
  }
  bool _done = false;
};

// A tour shows its stops inside an interface canvas, over the game's own menus: the world's objects
// stand outside it, at the world's origin, and its camera draws them into a picture on the stop.
class DetachedWorld : public Component {
 public:
  // A layer number, not a mask: the camera's mask is 1u << 29, a single bit.
  static constexpr int32_t kTourLayer = 29;
  Ref<SceneObject> world;
  // Shared by the raw image that shows it, the camera that draws into it and this component, which
  // fits its size to the screen.
  std::shared_ptr<RenderTexture> picture;

 protected:
  void Initialise() override {
    // From here on the world is no longer a child of the stop, so its lifetime has to be ended by
    // hand in OnDestroyed.
    if (world) world->SetParent(nullptr, false);
  }
  void OnFirstFrame() override {
    // The texture starts at 1920 by 1080 and takes the real screen size here, once. The lower
    // bound of 1 keeps a window of zero width or height from asking for an empty texture.
    if (picture) picture->Resize(std::max(1, Screen::Width()), std::max(1, Screen::Height()));
    // The scene's own hub stands at the same place: the stop's camera sees only the stop's world.
    if (!world) return;
    // The layer is set object by object, so the whole tree is walked with an explicit stack.
    // Objects added to the world after this frame are not moved to the layer here, and the camera
    // would not draw them unless they are put on it.
    std::vector<SceneObject*> pending{world.Get()};
    while (!pending.empty()) {
      SceneObject* o = pending.back();
      pending.pop_back();
      o->SetLayer(kTourLayer);
      for (SceneObject* child : o->Children()) pending.push_back(child);
    }
    if (auto* camera = world->GetComponentInChildren<Camera>(true)) camera->SetCullingMask(1u << kTourLayer);
  }
  void OnDestroyed() override {
    // Destroying the stop does not reach the detached world, so it is destroyed here.
    if (world) SceneObject::Destroy(world.Get());
  }
};

// Returns the world while it is still a child of root, so a caller can add to it before
// DetachedWorld takes it out.
SceneObject* BuildTourHub(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  auto picture = std::make_shared<RenderTexture>(1920, 1080);
  RawImage* shown = DefaultControls::CreateRawImage(&root, "HubPicture", {1920, 1080});
  RectTransform::Get(shown->Object())->Stretch();
  shown->SetRenderTexture(picture);
  // The picture fills the whole stop and would otherwise catch the taps meant for what lies
  // beneath it.
  shown->SetRaycastTarget(false);
  SceneObject* world = SceneObject::Create("World", &root);
  world->AddComponent<HubCameraContextView>();
  world->AddComponent<HubCameraPackage>();
  CameraView* view = BuildHubCamera(*world, &root);
  view->Object()->GetComponent<Camera>()->SetTargetTexture(picture);
  auto* detached = root.AddComponent<DetachedWorld>();
  detached->world = world;
  detached->picture = picture;
  return world;
}

// One name serves twice: the template path keeps its case, while the listed screen name is
// lowered. HubMainBase gives the path Prefabs/World/Tour/HubMainBase and the screen
// world-hubmainbase. The set function is captured by copy because the template is built after this
// call has returned.
void RegisterHubStop(const std::string& name, std::function<void(HubCameraPreview&)> set) {
  const std::string path = "Prefabs/World/Tour/" + name;
  Templates::Register(path, [set](SceneObject& root) {
    BuildTourHub(root);
    set(*root.AddComponent<HubCameraPreview>());
  });
  std::string file = name;
  // The cast matters because tolower is undefined for negative values, which a plain char can
  // hold.
  for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ArenaScreens::Add({"world", "world-" + file, path});
}

Button* RecorderButton(SceneObject* parent, const std::string& name, const std::string& text) {
  Button* button = DefaultControls::CreateButton(parent, name, text, {200, 64});
  button->TargetGraphic()->SetColor({0.26f, 0.34f, 0.52f, 1});
  if (Label* caption = button->Object()->GetComponentInChildren<Label>(true)) {
    caption->SetFontSize(30);
    caption->SetColor(kText);
  }
  return button;
}

// The widths are chosen to fit: 280 for the title, twice 200 for the buttons and two gaps of 16
// make 712 of the 720 available. The slot reaches its widgets through the pointers set here, not
// by name.
void BuildRecorderRow(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({720, 70});
  auto* layout = root.AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(16);
  layout->SetChildAlignment(TextAnchor::MiddleLeft);
  auto* slot = root.AddComponent<CameraResolutionSlot>();
  Label* title = DefaultControls::CreateLabel(&root, "Title", "", 32, {280, 64});
  title->SetColor(kText);
  slot->_title = title;
  slot->_btn_Save = RecorderButton(&root, "Save", "Save");
  slot->_btn_GoTo = RecorderButton(&root, "GoTo", "Go To");
}

// The recorder's panel on its own canvas, over whatever camera shows the hub.
void BuildRecorderPanel(SceneObject& root) {
  Canvas* canvas = DefaultControls::CreateCanvas("RecorderCanvas", 30, &root);
  RectTransform::Get(canvas->Object())->Stretch();
  Image* panel = DefaultControls::CreateImage(canvas->Object(), "Recorder", {800, 900}, {0.08f, 0.09f, 0.13f, 0.88f});
  RectTransform* rt = RectTransform::Get(panel->Object());
  // Anchored to the middle of the left edge. With a centred pivot the 800 wide panel reaches from
  // 40 to 840.
  rt->SetAnchors({0, 0.5f}, {0, 0.5f});
  rt->SetAnchoredPosition({440, 0});
  Label* heading = DefaultControls::CreateLabel(panel->Object(), "Heading", "", 44, {740, 70});
  heading->Object()->AddComponent<WorldTextLabel>()->key = "CAMERA_RECORDER_TITLE";
  heading->SetColor(kText);
  RectTransform::Get(heading->Object())->SetAnchoredPosition({0, 400});
  Label* status = DefaultControls::CreateLabel(panel->Object(), "Status", "", 32, {740, 130});
  status->SetColor(kText);
  RectTransform::Get(status->Object())->SetAnchoredPosition({0, 300});
  SceneObject* rows = SceneObject::Create("Rows", panel->Object());
  RectTransform::Get(rows)->SetSizeDelta({740, 640});
  // The three blocks stack without overlapping: heading from 435 down to 365, status from 365 to
  // 235, rows from 230 to -410. At 70 a row and 6 between, eight rows take 602 of the 640, while
  // nine would need 678.
  RectTransform::Get(rows)->SetAnchoredPosition({0, -90});
  auto* list = rows->AddComponent<VerticalLayoutGroup>();
  list->SetSpacing(6);
  SceneObject* recorderObject = SceneObject::Create("CameraResolutionRecorder", panel->Object());
  auto* recorder = recorderObject->AddComponent<CameraResolutionRecorder>();
  recorder->_rows = rows;
  recorder->_label = status;
}

// No HubCameraPreview is added, so the stop itself does not move the camera the recorder works
// with.
void BuildRecorder(SceneObject& root) {
  BuildTourHub(root);
  BuildRecorderPanel(root);
}

// The battle backdrop of one map type: sky, mountains and crowd behind, a foreground strip in front.
void BuildBattleBackdrop(SceneObject& root, int32_t mapType, const std::string& picture, bool dark) {
  auto* backdrop = root.AddComponent<BattleBackgroundParallax>();
  backdrop->_mapType = mapType;
  const Color tint = dark ? Color{0.55f, 0.5f, 0.65f, 1} : Color::White();
  // The renderer type is a template parameter with SpriteRenderer as default. It cannot be deduced
  // from the arguments, so another type has to be named through layer.operator()<...>, as the
  // background does.
  auto layer = [&]<class R = SpriteRenderer>(const char* name, const std::string& sprite, Vector3 at, float scale, int order,
                                              BattleBackground::BattleBackgroundType type) {
    SceneObject* o = SceneObject::Create(name, &root);
    o->SetLocalPosition(at);
    o->SetLocalScale({scale, scale});
    auto* r = o->AddComponent<R>(Sprite::Load(sprite));
    r->SetSortingOrder(order);
    r->SetColor(tint);
    o->AddComponent<BattleBackground>()->Type = type;
    return o;
  };
  using T = BattleBackground::BattleBackgroundType;
  // The crowd's seats: the battle seats its spectators here, four times their own size.
  SceneObject* seats = SceneObject::Create("Public", &root);
  seats->SetLocalPosition({0, 1.1f, 12});
  seats->SetLocalScale({4, 4});
  seats->AddComponent<BattleBackground>()->Type = T::Public;
  SceneObject* back = layer.operator()<BackdropLayerRenderer>("Background", "Sprites/Arena/World/Battle" + picture,
                                                              {0, 0.6f, 20}, 5, -8, T::Background);
  SceneObject* front = layer("Foreground", "Sprites/Arena/World/BattleForeground", {0, -4.6f, 5}, 5, 100, T::Foreground);
  // The foreground strip is opaque across its rows: what of the sky and crowd lies under it is not drawn.
  back->GetComponent<BackdropLayerRenderer>()->_coveredBy = {front->GetComponent<SpriteRenderer>()};
  // The order must match the amplitudes below, entry by entry: background -0.6, foreground 0,
  // seats -0.2. Swapping two entries here would make the ground drift and the sky stand still.
  backdrop->_transforms = {back, front, seats};
  // The layers get the camera's origin minus its place: the sky and the crowd lag behind the camera
  // (negative), the ground the fighters stand on stays put, so the camera's edge clamp can hold.
  backdrop->_amplitude_MinH_MaxH = {{-0.6f, 0, 1.5f}, {0, -6, 0}, {-0.2f, 0, 0}};
  // The ground's depth: lower on the screen is nearer the camera.
  SceneObject* ground = SceneObject::Create("GroundPlane", &root);
  ground->SetLayer(LayerMask::NameToLayer("GroundPlane"));
  // For a plane through its object's origin this normal gives z = 0.1 * y: a point at y = -4 lies
  // at depth -0.4, one at y = 5 at 0.5.
  ground->AddComponent<PlaneCollider3D>()->normal = {0, -kGroundDepthPerUnit, 1};
}

void RegisterBattleBackdrops() {
  // The bound is written out, so a map type numbered above 10 gets no backdrop until it is raised.
  // The type's name is both the template's name and the end of the picture's path, so the two must
  // agree.
  for (int32_t v = 0; v <= 10; ++v) {
    const std::string name = EnumToString(static_cast<arena::server::MapType>(v));
    Templates::Register(std::string(BattleBackgroundManager::kFolder) + "/" + name,
                        [v, name](SceneObject& root) { BuildBattleBackdrop(root, v, name, false); });
    const std::string dark = "Dark_" + name;
    // The dark variant uses the same picture with a tint and has the map type's number plus 100,
    // so type 3 is registered as 3 and as 103.
    Templates::Register(std::string(BattleBackgroundManager::kFolder) + "/" + dark,
                        [v, name](SceneObject& root) { BuildBattleBackdrop(root, 100 + v, name, true); });
  }
}

// The base while its story characters talk: the title data in, a conversation started at once
// rather than after the few seconds' wait.
class HubTalkPreview : public Component {
 protected:
  // Works as a sequence over several ticks: wait for the manager, load the data, initialise, and
  // on a later tick start the conversation.
  void Tick() override {
    world::StoryCharacterManager* manager = world::StoryCharacterManager::Instance();
    if (!manager) return;
    // The data is loaded ahead of Init and only if nothing else has loaded it yet.
    if (!LobbyContent::IsInternalDataLoaded) {
      LobbyContent::LoadInternalData();
      LobbyContent::LoadInternalCatalog();
    }
    if (!manager->isInit) {
      world::StoryCharacterManager::Refresh();
      manager->Init();
      // Leaves the conversation to a later tick. If isInit is still false then, the initialisation
      // is tried again.
      return;
    }
    manager->GenerateNewDialog();
    // Switching itself off keeps the next tick from starting another conversation.
    SetEnabled(false);
  }
};

}  // namespace

// The builders are only stored here and run when their template is built, so they must not capture
// anything local by reference.
void RegisterArenaWorldScreens() {
  world::RegisterWorldTileWorldScreens();
  Templates::Register("Prefabs/World/HubCamera", [](SceneObject& root) { BuildHubCamera(root); });
  Templates::Register(CameraResolutionRecorder::RowTemplate, BuildRecorderRow);
  Templates::Register(CameraResolutionRecorder::ScreenTemplate, BuildRecorderPanel);
  RegisterBattleBackdrops();
  WorldMediator::LendOnce();

  RegisterHubStop("HubSky", [](HubCameraPreview& p) { p.place = BackgroundTarget::Sky; });
  RegisterHubStop("HubMainBase", [](HubCameraPreview& p) { p.place = BackgroundTarget::MainBase; });
  RegisterHubStop("HubShop", [](HubCameraPreview& p) { p.place = BackgroundTarget::Shop; });
  RegisterHubStop("HubFade", [](HubCameraPreview& p) { p.show = HubCameraPreview::Show::Fade; });
  RegisterHubStop("Chapter0", [](HubCameraPreview& p) {
    p.show = HubCameraPreview::Show::Chapter;
    p.arena = 0;
  });
  RegisterHubStop("Chapter8", [](HubCameraPreview& p) {
    p.show = HubCameraPreview::Show::Chapter;
    p.arena = 8;
  });
  RegisterHubStop("StagePage", [](HubCameraPreview& p) {
    p.show = HubCameraPreview::Show::Stages;
    p.arena = 0;
  });
  // The base in full life: chests, the giant chicken, a chat on the street, a flyer falling.
  Templates::Register("Prefabs/World/Tour/HubLife", [](SceneObject& root) {
    SceneObject* world = BuildTourHub(root);
    // The show field keeps its default, Place, so setting the place is enough.
    root.AddComponent<HubCameraPreview>()->place = BackgroundTarget::MainBase;
    world::AddHubLifePreview(root, world);
  });
  ArenaScreens::Add({"world", "hub-life", "Prefabs/World/Tour/HubLife"});
  // Unlike the other hub stops this one does not use BuildTourHub: there is no render texture and
  // no DetachedWorld, and the world is handed to kit::TourWorld instead.
  Templates::Register("Prefabs/World/Tour/HubTalk", [](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    SceneObject* world = SceneObject::Create("World", &root);
    world->AddComponent<HubCameraContextView>();
    world->AddComponent<HubCameraPackage>();
    BuildHubCamera(*world, &root);
    root.AddComponent<kit::TourWorld>()->world = world;
    root.AddComponent<HubCameraPreview>()->place = BackgroundTarget::MainBase;
    root.AddComponent<HubTalkPreview>();
  });
  ArenaScreens::Add({"world", "world-hub-talk", "Prefabs/World/Tour/HubTalk"});
  Templates::Register("Prefabs/World/Tour/CameraRecorder", BuildRecorder);
  ArenaScreens::Add({"world", "world-camera-recorder", "Prefabs/World/Tour/CameraRecorder"});
}
