/*
 * Builds the character page's tabbed layout in code, along with the lobby's row of fighters and a
 * set of sample pages for the tour. The page builder extends an existing page: it finds the sheet
 * and inventory button by name, adds the bars, groups, tabs and step buttons, and hands them to
 * one CharacterSubMenuManager, which does the switching from then on. The registration function
 * stores builders under template paths, so nothing is created until a path is instantiated. Each
 * tour stop runs the same page builder and then feeds it a made-up fighter on its first frame.
 */
#include "arena/client/hub/characters/CharacterSubMenuScreens.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/hub/characters/CharacterLobbyManager.h"
#include "arena/client/hub/characters/CharacterStatsView.h"
#include "arena/client/hub/characters/CharacterSubMenuManager.h"
#include "arena/client/hub/characters/LobbyEffectManager.h"
#include "arena/client/hub/characters/LobbyHungerManager.h"
#include "arena/client/hub/characters/ProgressManager.h"
#include "arena/client/hub/characters/SpellScreens.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/widgets/Content.h"
#include "arena/client/kit/widgets/LfPrefabs.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/data/LobbyContent.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"


using namespace platform;
using TabType = kit::Tab::TabType;

namespace {

constexpr const char* kTexts = "Setup/HubCharacterTabsTexts";
constexpr Color kText{0.96f, 0.97f, 1, 1};
constexpr Color kPanel{0.16f, 0.17f, 0.24f, 1};

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

// Takes a text key rather than the text itself; the wording is looked up in the kTexts table.
Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at) {
  return kit::CreateMenuCaption(parent, name, key, kTexts, size, box, at, kText);
}

Button* Action(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at, Color colour) {
  Button* button = kit::CreateMenuButton(parent, name, size, at, colour, 40, kText);
  // The caption is tied to its key here because the button is created without any text.
  if (Label* label = kit::MenuButtonCaption(button)) kit::FollowMenuText(label, key, kTexts);
  return button;
}

// One tab: a back and a front look, an icon and its caption.
kit::Tab* TabButton(SceneObject* parent, CharacterSubMenuManager* manager, const std::string& key, const char* icon,
                    TabType type, Color colour, float x) {
  Button* button = DefaultControls::CreateButton(parent, std::string("Tab ") + EnumToString(type), "", {360, 104});
  Place(button->Object(), {x, 0});
  // The stock label is removed because the tab brings its own caption, offset to leave room for
  // the icon.
  if (SceneObject* text = button->Object()->FindChild("Text")) SceneObject::Destroy(text);
  // Zero alpha hides the button's own graphic, so only the Back and Front images give the tab its
  // look.
  button->TargetGraphic()->SetColor({0, 0, 0, 0});
  Image* back = DefaultControls::CreateImage(button->Object(), "Back", {360, 94}, {0.2f, 0.21f, 0.27f, 1});
  // Back is 10 shorter than Front and sits 5 lower, so with centred pivots both end at -52 while
  // Front rises to 52 and Back to 42. The selected tab therefore stands a little taller on the
  // same baseline.
  Place(back->Object(), {0, -5});
  Image* front = DefaultControls::CreateImage(button->Object(), "Front", {360, 104}, colour);
  Image* picture = DefaultControls::CreateImage(button->Object(), "Icon", {76, 76});
  picture->SetSprite(Sprite::Load(icon));
  Place(picture->Object(), {-135, 0});
  Label* caption = Caption(button->Object(), "Caption", key, 34, {260, 90}, {40, 0});
  kit::Tab* tab = kit::Tab::Build(button->Object(), back, front, picture, caption, type);
  // The manager's TabPressed plays the door sound itself, with its own mute rules, so the tab must
  // not add a second one.
  tab->_playsDoorSound = false;
  button->onClick.Add(manager, [manager, tab] { manager->TabPressed(*tab); });
  return tab;
}

// The hunger bar: its frame, the fill, the value and the warning animator.
void BuildHungerBar(SceneObject* sheet) {
  SceneObject* o = SceneObject::Create("HungerBar", sheet);
  RectTransform::Get(o)->SetSizeDelta({460, 60});
  Place(o, {640, 190});
  Caption(o, "Caption", "CTABS_HUNGER", 30, {140, 56}, {-160, 0})->SetAlignment(TextAnchor::MiddleLeft);
  DefaultControls::CreateImage(o, "BarBack", {300, 44}, {0.08f, 0.09f, 0.12f, 1});
  Place(o->FindChild("BarBack"), {75, 0});
  Image* bar = DefaultControls::CreateImage(o, "Bar", {300, 44}, {0.3f, 0.7f, 0.35f, 1});
  // Filled mode makes the fill amount, from 0 to 1, decide how much of the bar is drawn; it starts
  // full until a fighter's hunger arrives.
  bar->SetType(ImageType::Filled);
  bar->SetFillAmount(1);
  Place(bar->Object(), {75, 0});
  auto* hunger = o->AddComponent<LobbyHungerManager>();
  hunger->_HungerBar = bar;
  // The value is the first label under the bar's root object that is not the caption.
  Label* value = DefaultControls::CreateLabel(bar->Object(), "Value", "", 30, {300, 44});
  value->SetAlignment(TextAnchor::MiddleCenter);
  value->SetColor(kText);
  o->AddComponent<Animator>()->SetController("ArenaHungerBar");
  // Init takes the first label under the root: the value, so it stands first.
  bar->Object()->SetSiblingIndex(0);
  // Moving the back to the front of the list gives the order BarBack, Bar, Caption. BarBack
  // carries no label, so the value under Bar is still the first label found, and the back stays
  // beneath the fill.
  o->FindChild("BarBack")->SetSiblingIndex(0);
}

// The injury row: its container of icons (the Content marker) left to right.
void BuildInjuryRow(SceneObject* sheet) {
  SceneObject* o = SceneObject::Create("Injuries", sheet);
  RectTransform::Get(o)->SetSizeDelta({300, 80});
  Place(o, {640, 262});
  auto* effects = o->AddComponent<LobbyEffectManager>();
  (void)effects;
  SceneObject* content = SceneObject::Create("Content", o);
  RectTransform::Get(content)->SetSizeDelta({300, 80});
  content->AddComponent<Content>();
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(12);
  row->SetChildAlignment(TextAnchor::MiddleRight);
  // The layout neither resizes nor stretches the icons, so each keeps its own size; they are
  // packed against the right edge with gaps of 12.
  row->SetChildControlSize(false, false);
  row->SetChildForceExpand(false, false);
}

// Stretching the group over the page lets its children be placed relative to the page's own
// centre, and lets one SetActive call switch the whole group.
SceneObject* Group(SceneObject* page, const std::string& name) {
  SceneObject* o = SceneObject::Create(name, page);
  RectTransform::Get(o)->Stretch();
  return o;
}

}  // namespace

// The page must already hold its CharacterStats and Button Inventory children, since they are
// looked up once here. Without a sheet, the hunger bar and injury row are left out and the step
// buttons go on the page instead. Each call adds another manager and tab row to the page.
void BuildCharacterPageTabs(SceneObject* page) {
  if (!page) return;
  SceneObject* sheet = page->FindChild("CharacterStats");
  SceneObject* inventoryButton = page->FindChild("Button Inventory");
  if (SceneObject* title = page->FindChild("Title")) title->SetActive(false);
  if (sheet) {
    BuildHungerBar(sheet);
    BuildInjuryRow(sheet);
  }
  auto* manager = page->AddComponent<CharacterSubMenuManager>();
  // The manager searches for the attribute allocator under this object, so without a sheet it
  // finds none.
  manager->_rightParent = sheet;

  // The blacksmith's group: the forge lives on the inventory screen, one tap away.
  SceneObject* crafting = Group(page, "Crafting");
  Image* forgePanel = DefaultControls::CreateImage(crafting, "ForgePanel", {1100, 560}, kPanel);
  Place(forgePanel->Object(), {0, -60});
  Image* anvil = DefaultControls::CreateImage(forgePanel->Object(), "Anvil", {220, 220});
  anvil->SetSprite(Sprite::Load("Sprites/Arena/Kit/TabBlacksmith"));
  Place(anvil->Object(), {0, 120});
  Caption(forgePanel->Object(), "Title", "CTABS_FORGE_TITLE", 56, {1000, 90}, {0, -40});
  Caption(forgePanel->Object(), "Note", "CTABS_FORGE_NOTE", 34, {1000, 90}, {0, -120});
  Button* open = Action(crafting, "Button Forge", "CTABS_OPEN_FORGE", {460, 100}, {0, -280}, {0.7f, 0.42f, 0.16f, 1});
  // This leaves the character page for the inventory menu; the tab itself only shows the panel and
  // this button.
  open->onClick.Add(manager, [] { ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::InventorySelect); });

  // The spells group: the spell book's own screen when it is there.
  SceneObject* spells = Group(page, "Spells");
  // The spell tab has to be filled before the groups are put together below, because its first
  // child is read there.
  BuildSpellTab(spells);

  // Groups: element 1 is what the open allocator replaces. The allocator stands on the fighter's
  // sheet beside the attributes, in no panel's place, so the fighter's group has no element 1: the
  // way to the inventory stays open while points wait.
  manager->_inventoryObjects = {Ref<SceneObject>(sheet), Ref<SceneObject>(), Ref<SceneObject>(inventoryButton)};
  // The forge button is element 1, so it disappears while the allocator is open and the panel with
  // its title and note remains.
  manager->_craftingObjects = {Ref<SceneObject>(crafting), Ref<SceneObject>(open->Object())};
  manager->_spellObjects = {Ref<SceneObject>(spells)};
  // The first child becomes element 1 and gives way to the open allocator. If the spell tab
  // produced no child, the group has just its root and the allocator hides nothing in it.
  if (SceneObject* first = spells->GetChild(0)) manager->_spellObjects.emplace_back(first);

  // The tabs, in the order the positions decide: inventory, blacksmith, spells.
  SceneObject* tabs = SceneObject::Create("Tabs", page);
  RectTransform::Get(tabs)->SetSizeDelta({1140, 110});
  Place(tabs, {0, 420});
  // CollectTabs does nothing until this is set, then numbers the tabs in child order. The creation
  // order below therefore decides which group each tab opens, whatever its x position.
  manager->_tabsParent = tabs;
  // Tabs are 360 wide and 380 apart, which leaves gaps of 20 and a row of 1120 inside the 1140
  // wide parent.
  TabButton(tabs, manager, "CTABS_CHARACTER", "Sprites/Arena/Kit/TabCharacter", TabType::Character, {0.25f, 0.45f, 0.85f, 1}, -380);
  kit::Tab* smith =
      TabButton(tabs, manager, "CTABS_BLACKSMITH", "Sprites/Arena/Kit/TabBlacksmith", TabType::Blacksmith, {0.85f, 0.5f, 0.2f, 1}, 0);
  kit::Tab* spell = TabButton(tabs, manager, "CTABS_SPELLS", "Sprites/Arena/Kit/TabSpells", TabType::Spells, {0.55f, 0.3f, 0.8f, 1}, 380);

  // The previous and next fighter, beside the name on the fighter's sheet.
  SceneObject* steps = sheet ? sheet : page;
  Button* left = Action(steps, "Button PreviousCharacter", "CTABS_PREVIOUS", {96, 96}, {-360, 260}, {0.26f, 0.34f, 0.52f, 1});
  left->onClick.Add(manager, [manager] { manager->GoToLeftCharacter(); });
  Button* right = Action(steps, "Button NextCharacter", "CTABS_NEXT", {96, 96}, {360, 260}, {0.26f, 0.34f, 0.52f, 1});
  right->onClick.Add(manager, [manager] { manager->GoToRightCharacter(); });
  manager->_leftCharacterButton = left->Object();
  manager->_rightCharacterButton = right->Object();
  // Both start hidden; the manager's OnShown reveals them once the roster holds at least two
  // fighters.
  left->Object()->SetActive(false);
  right->Object()->SetActive(false);

  auto* progress = page->AddComponent<ProgressManager>();
  // The progress manager is given the tab objects themselves, so it needs the tabs built first.
  progress->_spellBookTab = spell->Object();
  progress->_craftingTab = smith->Object();

  // With the other two groups off, the page opens on the fighter's sheet even before a tab is
  // pressed. The manager's CurrentTab is still empty at that point, so a caller selects a tab to
  // bring one forward.
  crafting->SetActive(false);
  spells->SetActive(false);
}

namespace {

// The player's first three fighters on the lobby's base, between the story characters; each spot
// holds the battle's fighter figure and a level-up marker over its head.
void BuildLobbyFighters(SceneObject& root) {
  // Three spots are built whatever the size of the roster; the index given to each manager ties
  // its spot to a roster position.
  const float xs[] = {-1.3f, 0.f, 1.3f};
  for (int32_t i = 0; i < 3; ++i) {
    SceneObject* spot = SceneObject::Create("Fighter " + std::to_string(i), &root);
    spot->SetLocalPosition({xs[i], -1.45f, 0});
    spot->SetLocalScale({0.55f, 0.55f});
    SceneObject* actor = Templates::Instantiate(LfPrefabs::PLAYER_PREFAB, spot);
    // The template may yield no object; the spot and its marker are still built, and the manager
    // then gets a null Player.
    if (actor) actor->SetName("Player");
    SceneObject* marker = SceneObject::Create("LevelUp", spot);
    // The offset is scaled with the spot: 2.6 * 0.55 is 1.43, which puts the marker at about -0.02
    // in the root, 1.43 above the spot's origin at -1.45.
    marker->SetLocalPosition({0, 2.6f, 0});
    marker->AddComponent<SpriteRenderer>(Sprite::Load("Sprites/Arena/Menu/Badge"))->SetSortingOrder(20);
    auto* manager = spot->AddComponent<CharacterLobbyManager>();
    manager->_characterIndex = i;
    manager->_levelUpEffect = marker;
    manager->Player = actor;
  }
}

// The tour's character page: a fighter on one tab, hungry and hurt as the stop asks.
class CharacterPagePreview : public Component {
 public:
  // These defaults are overwritten by the tour builder right after the component is added. They
  // are read on the first frame rather than at creation, so the stop's values are in place by
  // then.
  TabType tab = TabType::Character;
  float hunger = 80;
  int32_t injuries = 0;

 protected:
  // The sample fighter goes straight to the views and is never stored in PlayerData. The order
  // matters: content and tabs are made ready first, then the sheet is filled, and the tab is
  // selected last.
  void OnFirstFrame() override {
    auto* manager = Object()->GetComponentInChildren<CharacterSubMenuManager>(true);
    if (!manager) return;
    if (!LobbyContent::IsInternalDataLoaded) LobbyContent::LoadInternalData();  // the injuries' icons
    if (auto* progress = Object()->GetComponentInChildren<ProgressManager>(true)) {
      // Both tabs are unlocked by hand so that the tour can show them without depending on a
      // player's progress.
      progress->UnlockSpellBook(true);
      progress->UnlockBlackSmiths(true);
    }
    CharacterDataExpanded fighter;
    CharacterCombinedData& c = fighter.CombinedData;
    c.CharacterName = "Brann";
    c.ClassId = static_cast<int32_t>(ClassType::Warrior);
    c.Lvl = 6;
    c.Exp = 120;
    c.ExpReq = 300;
    c.Hunger = hunger;
    c.Injuries = injuries;
    // The stat table is optional and starts empty; it has to be created before the loop below
    // writes through it.
    c.TotalStats.StatValues.emplace();
    const std::pair<StatName, StatFloat> values[] = {{StatName::Strength, {10, 12}}, {StatName::Agility, {7, 7}},
                                                     {StatName::Intellect, {5, 5}},  {StatName::HP_Max, {100, 104}},
                                                     {StatName::MP_Max, {30, 30}},   {StatName::SP_Max, {50, 50}}};
    // The table is keyed by the stat's enum number written as decimal text, so the key must come
    // from the enum value and not from its name.
    for (const auto& [stat, value] : values) c.TotalStats.StatValues->Set(std::to_string(static_cast<int32_t>(stat)), value);
    if (auto* view = Object()->GetComponentInChildren<CharacterStatsView>(true)) {
      // Init comes before the update so the view is set up when the values arrive.
      view->Init();
      view->UpdateCharacterStats(&c, false);
      view->RefreshNameText(&fighter);
      // The hunger bar and injury row are fed separately, since each manager takes the whole
      // fighter; either may be missing.
      if (view->LobbyHungerManager) view->LobbyHungerManager->OnCharacterUpdated(&fighter);
      if (view->LobbyEffectManager) view->LobbyEffectManager->OnCharacterUpdated(&fighter);
    }
    // OnShown decides these buttons by the size of the roster, which may be empty on the tour, so
    // they are switched on here regardless.
    manager->_leftCharacterButton->SetActive(true);
    manager->_rightCharacterButton->SetActive(true);
    // Selected muted, so opening a tour stop does not play the door sound.
    manager->SelectTab(tab, true);
  }
};

}  // namespace

// Only registers builders and lists the stops, so it has to run before any of these paths is
// instantiated.
void RegisterHubCharacterTabsScreens() {
  Templates::Register(CharacterLobbyManager::TEMPLATE, BuildLobbyFighters);
  const struct {
    const char* name;
    TabType tab;
    float hunger;
    int32_t injuries;
  } stops[] = {{"hub-character-tab-fighter", TabType::Character, 80, 0},
               {"hub-character-tab-blacksmith", TabType::Blacksmith, 80, 0},
               {"hub-character-tab-spells", TabType::Spells, 80, 0},
               {"hub-character-hunger-amber", TabType::Character, 33.9f, 2},
               {"hub-character-hunger-red", TabType::Character, 15, 3}};
  for (const auto& stop : stops) {
    const std::string path = std::string("Prefabs/Hub/Tour/") + stop.name;
    // The stop is captured by value because the table is local to this function and the builder
    // runs later, after it has returned.
    Templates::Register(path, [stop](SceneObject& root) {
      RectTransform::Get(&root)->Stretch();
      DefaultControls::CreatePanel(&root, "Background", {0.1f, 0.12f, 0.16f, 1});
      SceneObject* page = SceneObject::Create("Character", &root);
      RectTransform::Get(page)->Stretch();
      // The sheet and the inventory button are created before BuildCharacterPageTabs, which looks
      // for both among the page's children.
      Templates::Instantiate("Prefabs/Hub/CharacterStats", page);
      Button* inventory = DefaultControls::CreateButton(page, "Button Inventory", kit::MenuText("ITEMS_INVENTORY", "Setup/HubItemsTexts"), {320, 100});
      RectTransform::Get(inventory->Object())->SetAnchors({1, 1}, {1, 1});
      // With the anchor in the top right corner the offsets point inward: for a centred pivot, a
      // 320 by 100 button at -200, -90 leaves a margin of 40 on both sides.
      Place(inventory->Object(), {-200, -90});
      BuildCharacterPageTabs(page);
      auto* preview = root.AddComponent<CharacterPagePreview>();
      // The builder writes the stop's values at once, ahead of the first frame on which the
      // preview uses them.
      preview->tab = stop.tab;
      preview->hunger = stop.hunger;
      preview->injuries = stop.injuries;
    });
    // The stop is listed under the same path its builder was registered with; the two must match
    // for the tour to find the page.
    ArenaScreens::Add({"hub", stop.name, path});
  }
}
