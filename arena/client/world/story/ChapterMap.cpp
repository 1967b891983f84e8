/*
 * Builds the chapter page in two halves: the world map with its arena buttons, and the screen page
 * that selects arenas and stages. BuildChapterMap comes first and returns the inactive map;
 * BuildChapterSelection takes it as `arenas`, gives each button its on-screen title and hands the
 * parts to the ChapterSelectionManager. The manager is initialised last, once its references are
 * set, and then the page is hidden. Both halves rely on the child order and preset fields that
 * ArenaButton::Init reads.
 */
#include "arena/client/world/story/ChapterMap.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <string>

#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/world/WorldTexts.h"
#include "arena/client/world/cameras/BackgroundParallax.h"
#include "arena/client/world/cameras/HubCameraRig.h"
#include "arena/client/world/story/ArenaButton.h"
#include "arena/client/world/story/ArenaPanel.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/story/StageNodeMap.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using namespace chapter_map;

namespace {

constexpr Color kText{0.96f, 0.97f, 1, 1};
constexpr float kPixelsPerUnit = 100;

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

// Takes x in map units and uses it twice: as it is for the camera stop, and times 100 for the
// button, which is laid out in canvas pixels. An x of 12 gives a stop at 12 and a button at 1200.
void BuildArenaButton(SceneObject* row, SceneObject* anchors, int id, float x) {
  SceneObject* o = SceneObject::Create("Arena " + std::to_string(id), row);
  // Where the camera stands for this arena, in the map's own units.
  SceneObject* anchor = SceneObject::Create("Arena " + std::to_string(id) + " stop", anchors);
  anchor->SetLocalPosition({x, 0.6f, 0});
  RectTransform::Get(o)->SetSizeDelta({420, 320});
  Place(o, {x * kPixelsPerUnit, 0});
  auto* button = o->AddComponent<ArenaButton>();
  // Set before ArenaButton::Init runs, which would otherwise make the button itself the camera
  // stop.
  button->ButtonTransform = anchor;
  o->AddComponent<Animator>();
  // Children in the order the button reads them: light, title (with its text), picture.
  Image* light = DefaultControls::CreateImage(o, "Light", {520, 420});
  light->SetSprite(Sprite::Load("Sprites/Arena/World/ArenaLight"));
  // The title is shown on the chapter page (see BuildChapterSelection); its place here keeps the
  // children's order.
  SceneObject::Create("Title", o);
  Image* picture = DefaultControls::CreateImage(o, "Picture", {400, 300});
  const SpritePtr own = Sprite::Load("Sprites/Arena/World/Arena" + std::to_string(id));
  picture->SetSprite(own);
  // Dimmed from the start; unlocking turns it white and completing turns it gold. Both sprites are
  // the same picture, so the tint carries the difference.
  picture->SetColor({0.45f, 0.45f, 0.5f, 1});
  button->_spriteUnlocked = own;
  button->_spriteLocked = own;
  // Lock, medal and press area come after the three children that are read by index, so more parts
  // may be added here without shifting those.
  Image* lock = DefaultControls::CreateImage(o, "Lock", {140, 140});
  lock->SetSprite(Sprite::Load("Sprites/Arena/World/ArenaLock"));
  lock->SetRaycastTarget(false);
  Place(lock->Object(), {-150, 100});
  button->_locked = lock->Object();
  Image* medal = DefaultControls::CreateImage(o, "Medal", {120, 120});
  medal->SetSprite(Sprite::Load("Sprites/Arena/Medals/Medal0"));
  Place(medal->Object(), {150, -110});
  medal->SetRaycastTarget(false);
  medal->Object()->SetActive(false);
  button->_medal = medal->Object();
  Button* press = DefaultControls::CreateButton(o, "Press", "", {400, 300});
  // Fully transparent: the button only provides the press area over the picture, and
  // ArenaButton::Init finds it among the children.
  press->TargetGraphic()->SetColor({1, 1, 1, 0});
}

// Pins a button to one point of its parent, since both anchors are the same, with `at` as the
// offset from there. Anchor {1, 0.5} with {-200, -60} puts it 200 left of the right edge and 60
// below the middle. The caption starts empty and takes its text from `key`.
Button* PageButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 anchor,
                   Vector2 at) {
  Button* button = DefaultControls::CreateButton(parent, name, "", size);
  button->TargetGraphic()->SetColor({0.16f, 0.2f, 0.32f, 0.92f});
  RectTransform* rt = RectTransform::Get(button->Object());
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition(at);
  if (SceneObject* caption = button->Object()->FindChild("Text")) {
    auto* label = caption->GetComponent<Label>();
    label->SetFontSize(40);
    label->SetColor(kText);
    caption->AddComponent<WorldTextLabel>()->key = key;
  }
  return button;
}

}  // namespace

// The map is returned inactive, so the caller has to activate it to show it.
SceneObject* BuildChapterMap(SceneObject& parent) {
  using hub_camera::kLayerZ;
  SceneObject* chapter = SceneObject::Create("ChapterBackground", &parent);
  auto* parallax = chapter->AddComponent<BackgroundParallax>();
  parallax->Type = BackgroundParallax::LobbyBackgroundType::ChapterSelect;
  // The x of the last stop in the first row; the first stands at 0. Map and bounds are both
  // centred on half of it and widened by the same 24, so with a last stop at 40 both sit at x 20.
  // Change the two together.
  const float last = kArenaSpacing * (kFirstRowCount - 1);
  SceneObject* map = SceneObject::Create("Map", chapter);
  map->SetLocalPosition({last / 2, 0, kLayerZ});
  map->SetLocalScale({(last + 24) / 9.6f, 10});
  map->AddComponent<SpriteRenderer>(Sprite::Load("Sprites/Arena/World/ChapterMap"))->SetSortingOrder(-10);
  // One layer and one amplitude: the two lists go together by index, so a new layer needs an entry
  // in each.
  parallax->_transforms = {map};
  parallax->_amplitude = {0};
  SceneObject* bounds = SceneObject::Create("Bounds", chapter);
  bounds->SetLocalPosition({last / 2, 0, kLayerZ});
  bounds->SetLocalScale({(last + 24) / 0.04f, 24 / 0.04f});
  auto* boundsPicture = bounds->AddComponent<SpriteRenderer>(Sprite::Load("Sprites/Arena/World/Bounds"));
  // Sorted below the map's -10, so the map covers it.
  boundsPicture->SetSortingOrder(-40);
  parallax->_bounds = boundsPicture;

  // The arenas stand on a world canvas; the second row takes the first row's places once shown.
  Canvas* canvas = DefaultControls::CreateCanvas("Arenas", 5, chapter);
  canvas->SetRenderMode(RenderMode::WorldSpace);
  canvas->SetReferencePixelsPerUnit(kPixelsPerUnit);
  // One unit nearer than the map, z 9 against 10, so the buttons stand in front of it. The height
  // of 0.6 is the same as that of the camera stops.
  canvas->Object()->SetLocalPosition({0, 0.6f, kLayerZ - 1});
  RectTransform::Get(canvas->Object())->SetSizeDelta({0, 0});
  SceneObject* rows[2] = {SceneObject::Create("Row 1", canvas->Object()), SceneObject::Create("Row 2", canvas->Object())};
  SceneObject* anchors = SceneObject::Create("Stops", chapter);
  for (int id = 0; id < kArenaCount; ++id) {
    // The second row starts again at column 0. If the first row held 6 arenas, id 7 would get
    // column 1 and the same x as id 1, which is why only one row may show at a time.
    const int column = id < kFirstRowCount ? id : id - kFirstRowCount;
    BuildArenaButton(rows[id < kFirstRowCount ? 0 : 1], anchors, id, kArenaSpacing * static_cast<float>(column));
  }
  rows[1]->SetActive(false);
  chapter->SetActive(false);
  return chapter;
}

// Builds the page under `parent` and returns its manager. `arenas` is the object from
// BuildChapterMap; with null the page is still built, but without arena titles.
ChapterSelectionManager* BuildChapterSelection(SceneObject& parent, SceneObject* arenas) {
  Canvas* canvas = DefaultControls::CreateCanvas("ChapterSelection", 20, &parent);
  SceneObject* root = canvas->Object();
  RectTransform::Get(root)->Stretch();
  // First child: the arena page; second: the stage page.
  SceneObject* arenaPage = SceneObject::Create("ArenaSelectUI", root);
  RectTransform::Get(arenaPage)->Stretch();
  SceneObject* stagePage = SceneObject::Create("StageSelectUI", root);
  RectTransform::Get(stagePage)->Stretch();
  auto* manager = root->AddComponent<ChapterSelectionManager>();
  root->AddComponent<Animator>();

  // These hang on the root and not on a page, so switching between the arena and stage pages does
  // not take them away. Roam alone belongs to the arena page.
  Button* previous = PageButton(root, "Previous", "CHAPTER_PREVIOUS", {300, 130}, {0, 0.5f}, {200, -60});
  Button* next = PageButton(root, "Next", "CHAPTER_NEXT", {300, 130}, {1, 0.5f}, {-200, -60});
  Button* top = PageButton(root, "Top", "CHAPTER_NEXT", {300, 110}, {0.5f, 1}, {0, -90});
  Button* roam = PageButton(arenaPage, "Roam", "CHAPTER_ROAM", {360, 110}, {1, 0}, {-230, 90});
  // On both pages, in the corner the stages leave free: opening the selection lands on the stage
  // page, where a finished story is replayed.
  Button* replay = PageButton(root, "Replay", "CHAPTER_REPLAY", {360, 110}, {1, 1}, {-230, -90});
  // Starts hidden; the manager gets it through _replayBtn.
  replay->Object()->SetActive(false);
  Button* back = PageButton(root, "Back", "CHAPTER_BACK", {300, 110}, {0, 1}, {200, -90});
  // Back to the lobby, which shows itself again.
  back->onClick.Add(manager, [root] {
    root->SetActive(false);
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
    // The page hid the lobby while it was open.
    if (kit::Menu* lobby = ShellPort::Get().CurrentMenu()) lobby->Object()->SetActive(true);
  });
  // Roam only closes the page and opens no menu, unlike Back. The manager owns the handler and
  // sits on the root, so the captured root lasts as long as its owner.
  roam->onClick.Add(manager, [root] { root->SetActive(false); });

  // The stage page replaces what lies under it: the chapter's art over the whole screen, taking the
  // taps that miss a stage, darkened at its edges so the stages read on any art.
  Image* art = DefaultControls::CreateImage(stagePage, "ChapterArt", {1920, 1080}, {1, 1, 1, 1});
  RectTransform::Get(art->Object())->Stretch();
  art->SetRaycastTarget(true);
  Image* vignette = DefaultControls::CreateImage(stagePage, "Vignette", {1920, 1080}, {1, 1, 1, 1});
  vignette->SetSprite(Sprite::Load("Sprites/Arena/World/Stages/Vignette"));
  RectTransform::Get(vignette->Object())->Stretch();
  // The vignette lies over the art and would otherwise catch the taps meant for it.
  vignette->SetRaycastTarget(false);
  // The art has no sprite yet; the manager holds the image so that it can be given one.
  manager->_stageArt = art;
  Image* titlePlate = DefaultControls::CreateImage(stagePage, "TitlePlate", {1000, 120}, {0.09f, 0.1f, 0.14f, 0.85f});
  titlePlate->SetRaycastTarget(false);
  Place(titlePlate->Object(), {0, 400});
  Label* title = DefaultControls::CreateLabel(titlePlate->Object(), "Title", "", 60, {960, 100});
  title->Object()->AddComponent<WorldTextLabel>()->key = "CHAPTER_STAGES";
  title->SetAlignment(TextAnchor::MiddleCenter);
  title->SetColor(kText);
  SceneObject* panelObject = SceneObject::Create("ArenaPanel", stagePage);
  RectTransform::Get(panelObject)->SetSizeDelta({1200, 200});
  panelObject->AddComponent<ArenaPanel>();
  // The one slot that ArenaPanel::Init takes as its template. Without it the panel would have no
  // SlotPrefab or SlotParent.
  SceneObject* slot = SceneObject::Create("StageSlot", panelObject);
  slot->AddComponent<ArenaStageSlot>();
  // The node map is also a child of the root, so hiding the stage page alone does not hide it.
  SceneObject* nodeMap = SceneObject::Create("NodeMap", root);
  RectTransform::Get(nodeMap)->SetSizeDelta({1600, 300});
  Place(nodeMap, {0, -290});
  nodeMap->AddComponent<StageNodeMap>();
  SceneObject* nodeMapUI = SceneObject::Create("NodeMapUI", root);
  RectTransform::Get(nodeMapUI)->Stretch();

  // All these references must be in place before manager->Init() at the end of this function.
  manager->_leftBtnObj = previous->Object();
  manager->_rightBtnObj = next->Object();
  manager->_topBtnObj = top->Object();
  manager->_roamBtn = roam;
  manager->_replayBtn = replay;
  manager->_nodeMap = nodeMap;
  manager->_nodeMapUI = nodeMapUI;
  manager->_arenaButtonParent = arenas;
  // Each arena's name, over the map at the top of the arena page while the camera stands there.
  if (arenas)
    for (ArenaButton* button : arenas->GetComponentsInChildren<ArenaButton>(true)) {
      // The search includes inactive objects, which it must: the map and its second row are both
      // switched off by now. The plate goes on the arena page and not under the button, so it
      // keeps its place on the screen while the camera moves along the map.
      Image* plate = DefaultControls::CreateImage(arenaPage, button->Object()->Name() + " title", {1040, 120},
                                                  {0.09f, 0.1f, 0.14f, 0.85f});
      plate->SetRaycastTarget(false);
      RectTransform* rt = RectTransform::Get(plate->Object());
      rt->SetAnchors({0.5f, 1}, {0.5f, 1});
      rt->SetAnchoredPosition({0, -230});
      Label* name = DefaultControls::CreateLabel(plate->Object(), "Text", "", 56, {1000, 110});
      name->SetAlignment(TextAnchor::MiddleCenter);
      name->SetColor(kText);
      // Presetting the animator and label makes ArenaButton::Init skip the button's own Title
      // child, which is empty and only holds its place in the order. Init then hides this plate
      // until the arena gets focus. If the animator has no "Disappear" parameter, losing focus
      // simply switches the plate off.
      button->TitleAnimator = plate->Object()->AddComponent<Animator>();
      button->ArenaTitleText = name;
    }
  // Set up before it hides: the hub's progress reaches it while it is closed.
  manager->Init();
  root->SetActive(false);
  return manager;
}
