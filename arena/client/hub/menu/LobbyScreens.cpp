#include "arena/client/hub/menu/LobbyScreens.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <string>

#include "arena/client/hub/HubWindows.h"
#include "arena/client/hub/characters/CharacterSubMenuScreens.h"
#include "arena/client/hub/descriptions/ShopScreens.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/widgets/StringValueLabel.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Type = ButtonManagerType;
using State = ButtonManagerState;
using Kind = SubMenu::SubMenuType;

namespace {

constexpr const char* kTexts = "Setup/HubMenuTexts";
constexpr Color kBack{0.1f, 0.12f, 0.16f, 1};
constexpr Color kLandingVeil{0.1f, 0.12f, 0.16f, 0.3f};
constexpr Color kText{0.96f, 0.97f, 1, 1};
constexpr Color kGrey{0.36f, 0.38f, 0.45f, 1};

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at) {
  return kit::CreateMenuCaption(parent, name, key, kTexts, size, box, at, kText);
}

// A button captioned by `key` of the texts file `path` (the lobby's own by default).
Button* TopButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 anchor, Vector2 at,
                  const std::string& path = kTexts) {
  Button* button = kit::CreateMenuButton(parent, name, {320, 100}, {0, 0}, kGrey, 36, kText);
  kit::FollowMenuText(kit::MenuButtonCaption(button), key, path);
  RectTransform::Get(button->Object())->SetAnchors(anchor, anchor);
  Place(button->Object(), at);
  return button;
}

struct Destination {
  Type type;
  const char* art;
  State state;
  StringValueType caption;  // the shared table's name of the place; Rate has its own text
  void (hub::Menu::*action)();
};

// One destination button: its picture, name, lock and badge, placed from `anchor` (the page's
// middle or its foot).
ButtonManager* DestinationButton(SceneObject* parent, hub::Menu* menu, const Destination& d, Vector2 anchor, Vector2 at) {
  const std::string art = std::string("Sprites/Arena/Menu/") + d.art;
  Image* image = DefaultControls::CreateImage(parent, std::string("Button ") + d.art, {150, 150});
  image->SetSprite(Sprite::Load(art));
  image->SetRaycastTarget(true);
  RectTransform::Get(image->Object())->SetAnchors(anchor, anchor);
  Place(image->Object(), at);
  SceneObject* o = image->Object();
  auto* button = o->AddComponent<Button>();
  button->SetTargetGraphic(image);
  if (d.action) button->onClick.Add(menu, [menu, action = d.action] { (menu->*action)(); });
  Label* name = DefaultControls::CreateLabel(o, "Name", "", 32, {340, 44});
  // Longer names in some languages shrink to stay within the button's column.
  name->SetAutoSize(true, 20, 32);
  name->SetAlignment(TextAnchor::MiddleCenter);
  name->SetColor(kText);
  Place(name->Object(), {0, -97});
  if (d.type == Type::Rate) {
    kit::FollowMenuText(name, "HUBMENU_RATE", kTexts);
  } else {
    name->Object()->AddComponent<kit::StringValueLabel>()->key = d.caption;
  }
  Image* lock = DefaultControls::CreateImage(o, "Lock", {72, 72});
  lock->SetSprite(Sprite::Load("Sprites/Arena/Menu/Lock"));
  Image* badge = DefaultControls::CreateImage(o, "Badge", {56, 56});
  badge->SetSprite(Sprite::Load("Sprites/Arena/Menu/Badge"));
  Place(badge->Object(), {62, 62});
  badge->Object()->AddComponent<ButtonNotification>();
  auto* manager = o->AddComponent<ButtonManager>();
  manager->_buttonManagerType = d.type;
  manager->_defaultState = d.state;
  manager->_unlockedBtnSprite = Sprite::Load(art);
  manager->_lockedBtnSprite = Sprite::Load(art + "Locked");
  manager->_lockIcon = lock->Object();
  return manager;
}

SceneObject* Page(SceneObject* menuObject, const std::string& name, Kind kind) {
  SceneObject* o = SceneObject::Create(name, menuObject);
  RectTransform::Get(o)->Stretch();
  o->AddComponent<SubMenu>()->_SubMenuType = kind;
  return o;
}

// A page whose screen comes later: its name, a note and the way back to the lobby.
void StandInPage(SceneObject* menuObject, const std::string& name, Kind kind, const std::string& titleKey) {
  SceneObject* page = Page(menuObject, name, kind);
  DefaultControls::CreatePanel(page, "Background", kBack)->SetRaycastTarget(true);
  Caption(page, "Title", titleKey, 88, {1500, 140}, {0, 380});
  Caption(page, "Note", "HUBMENU_PAGE_NOTE", 44, {1500, 80}, {0, 240})->SetColor({0.75f, 0.78f, 0.85f, 1});
  Button* back = TopButton(page, "BackButton", "HUBMENU_BACK", {0, 1}, {200, -90});
  back->onClick.Add(page->GetComponent<SubMenu>(), [] { ShellPort::Get().GoToPreviousMenu(); });
}

// The tour's lobby: open on its landing page, with badges up and the locks as a new player has them.
class LobbyPreview : public Component {
 protected:
  void OnFirstFrame() override {
    auto* menu = Object()->GetComponentInChildren<hub::Menu>(true);
    if (!menu) return;
    menu->Init();
    menu->SetIsOpen(true);
    // No base lies under the tour's lobby: its see-through veil would show the screen beneath.
    if (SceneObject* veil = Object()->FindChild("Menu Lobby/LandingLobby/Background"))
      if (auto* image = veil->GetComponent<Image>()) image->SetColor(kBack);
    if (ButtonNotificationManager* badges = ButtonNotificationManager::Instance())
      for (Type type : {Type::Character, Type::Blacksmiths, Type::Online_Arena}) badges->AddNotification(type);
  }
};

}  // namespace

SceneObject* BuildLobbyMenu(SceneObject& parent) {
  SceneObject* o = SceneObject::Create("Menu Lobby", &parent);
  RectTransform::Get(o)->Stretch();
  auto* menu = o->AddComponent<hub::Menu>();
  menu->_menuType = kit::Menu::TypeOfMenu::Lobby;
  menu->_showsToLeftButtons = true;

  SceneObject* landing = Page(o, "LandingLobby", Kind::LandingLobby);
  // The landing page lies over the base the hub camera moves to: its life shows through.
  DefaultControls::CreatePanel(landing, "Background", kLandingVeil)->SetRaycastTarget(true);
  Caption(landing, "Title", "HUBMENU_TITLE", 88, {1200, 140}, {0, 410});
  // The quote of the hour, along the foot of the landing page.
  Label* quote = DefaultControls::CreateLabel(landing, "Quote", "", 30, {1500, 44});
  quote->SetAlignment(TextAnchor::MiddleCenter);
  quote->SetItalic(true);
  quote->SetAutoSize(true, 18, 30);
  quote->SetColor(kText);
  // Held to the page's foot, whatever the screen's shape, well clear of the arenas' names above.
  RectTransform::Get(quote->Object())->SetAnchors({0.5f, 0}, {0.5f, 0});
  RectTransform::Get(quote->Object())->SetAnchoredPosition({0, 28});
  quote->Object()->AddComponent<QuoteManager>();
  using M = hub::Menu;
  const Destination row1[] = {
      {Type::Adventure, "Adventure", State::Unlocked, StringValueType::ADVENTURE, nullptr},
      {Type::Character, "Character", State::Unlocked, StringValueType::CHARACTER, &M::GoToCharacter},
      {Type::Blacksmiths, "Blacksmiths", State::Locked, StringValueType::FORGE, &M::GoToForge},
      {Type::Library, "Library", State::Locked, StringValueType::LIBRARY, &M::GoToSpells},
      {Type::Shop, "Shop", State::Unlocked, StringValueType::SHOP, &M::GoToShop},
  };
  const Destination row2[] = {
      {Type::World_Arena, "World_Arena", State::Locked, StringValueType::WORLD_ARENA, &M::GoToWorldArena},
      {Type::Online_Arena, "Online_Arena", State::Locked, StringValueType::ONLINE_ARENA, &M::GoToOnline},
      {Type::Survival, "Survival", State::Locked, StringValueType::SURVIVAL_ARENA, &M::GoToSurvival},
      {Type::Sleep, "Sleep", State::Unlocked, StringValueType::SLEEP, nullptr},
      {Type::Rate, "Rate", State::Unlocked, StringValueType::OK, nullptr},
  };
  // The base's boards, which name its buildings, cross the screen's middle and its street (tapped
  // for the figures on it) lies under them: the places' row stands in the sky above the boards, the
  // arenas' row on the ground below the street, held to the page's foot over the quote.
  for (int i = 0; i < 5; ++i) {
    const float x = -700.f + 350.f * static_cast<float>(i);
    DestinationButton(landing, menu, row1[i], {0.5f, 0.5f}, {x, 190});
    DestinationButton(landing, menu, row2[i], {0.5f, 0}, {x, 187});
  }
  // The adventure opens the story's chapter page; until the world places one, the lobby's own page.
  if (SceneObject* adventure = landing->FindChild("Button Adventure"))
    adventure->GetComponent<Button>()->onClick.Add(menu, [menu] {
      if (!WorldPort::Get().OpenChapterPage()) menu->GoToSubMenu(Kind::ArenaSelection);
    });
  Button* newGame = TopButton(landing, "NewGame", "HUBMENU_NEW_GAME", {1, 1}, {-200, -90});
  newGame->onClick.Add(menu, [menu] { menu->StartNewGame(); });
  Button* leaders = TopButton(landing, "Leaders", "RANKINGS_LEADERS", {1, 1}, {-560, -90}, "Setup/RankingsTexts");
  leaders->onClick.Add(menu, [menu] { menu->GoToLeaders(); });
  Button* credits = TopButton(landing, "Credits", "ABOUT_OPEN", {0, 1}, {200, -90}, "Setup/HubAboutTexts");
  credits->onClick.Add(menu, [] { ShellPort::Get().GoToAboutPage(); });
  Button* road = TopButton(landing, "RoadWorld", "HUBMENU_ROAD_WORLD", {0, 1}, {560, -90});
  auto* roadManager = road->Object()->AddComponent<ButtonManager>();
  roadManager->_buttonManagerType = Type::RoadWorld;
  roadManager->_defaultState = State::Unlocked;

  StandInPage(o, "Character", Kind::Character, "HUBMENU_PAGE_CHARACTER");
  // The fighter's sheet on the character page, under the page's title and back button.
  if (SceneObject* character = o->FindChild("Character")) {
    if (SceneObject* sheet = Templates::Instantiate("Prefabs/Hub/CharacterStats", character)) {
      sheet->SetSiblingIndex(1);
      if (SceneObject* note = character->FindChild("Note")) note->SetActive(false);
    }
    // The fighter's tab leads to the inventory.
    Button* inventory =
        TopButton(character, "Button Inventory", "ITEMS_INVENTORY", {1, 1}, {-200, -90}, "Setup/HubItemsTexts");
    inventory->onClick.Add(menu, [] { ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::InventorySelect); });
    BuildCharacterPageTabs(character);
  }
  BuildShopPage(*o);
  StandInPage(o, "Chapters", Kind::ArenaSelection, "HUBMENU_PAGE_CHAPTERS");

  // The lobby's small windows, over its pages.
  SceneObject* windows = SceneObject::Create("Windows", o);
  RectTransform::Get(windows)->Stretch();
  Templates::Instantiate("Prefabs/Hub/DayCounter", windows);
  Templates::Instantiate("Prefabs/Hub/NewVarrinWindow", windows);
  SceneObject* rate = Templates::Instantiate("Prefabs/Hub/RateWindow", windows);
  auto* badges = o->AddComponent<ButtonNotificationManager>();
  badges->_rateWindow = rate;
  return o;
}

void RegisterHubLobbyScreens() {
  Templates::Register("Prefabs/Menus/Lobby", [](SceneObject& root) { BuildLobbyMenu(root); });
  Templates::Register("Prefabs/Hub/Tour/Lobby", [](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    BuildLobbyMenu(root);
    root.AddComponent<LobbyPreview>();
  });
  ArenaScreens::Add({"hub", "hub-lobby", "Prefabs/Hub/Tour/Lobby"});
}
