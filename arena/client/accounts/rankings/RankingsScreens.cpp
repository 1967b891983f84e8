/*
 * Builds the rankings and statistics screens in code: the leaderboards, player profile and trophy
 * room pages, the token strip and the lobby server's monitor. RegisterAccountsRankingsScreens
 * hands the builder functions to Templates under fixed paths, and a builder runs when its path is
 * instantiated, making the objects and filling the component fields that point at them. Larger
 * builders instantiate smaller templates (rows, slots, tokens), so registration has to come before
 * a statistics menu is built. The tour entries wrap the same builders and add a preview component,
 * which feeds sample records through the screens' own methods once they are running.
 */
#include "arena/client/accounts/rankings/RankingsScreens.h"
#include "arena/client/accounts/AccountsPalette.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <string>

#include "arena/client/accounts/rankings/LeaderBoards.h"
#include "arena/client/accounts/rankings/PlayerStatisticsManager.h"
#include "arena/client/accounts/rankings/PlayerViewer.h"
#include "arena/client/accounts/rankings/ServerStatusManager.h"
#include "arena/client/accounts/rankings/TrophyRoom.h"
#include "arena/client/kit/widgets/FitLayout.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/body/CharacterImageFigure.h"
#include "arena/client/kit/widgets/Content.h"
#include "arena/client/kit/items/ItemSlotPanel.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/ports/RankingsSeams.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemEnums.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using kit::Menu;
using Kind = SubMenu::SubMenuType;

namespace {

using namespace accounts_palette;

// The text table handed to the kit together with a key such as RANKINGS_BACK; captions given as
// plain text do not go through it.
constexpr const char* kTexts = "Setup/RankingsTexts";
// Registration and instantiation must use the same path, which is why the paths used more than
// once here are constants.
constexpr const char* kScoreSlotTemplate = "Prefabs/Rankings/PlayerScoreSlot";
constexpr const char* kRowTemplate = "Prefabs/Rankings/LeaderBoardSlot";
constexpr Color kBack{0.08f, 0.09f, 0.13f, 1};
constexpr Color kRow{0.19f, 0.21f, 0.3f, 1};
constexpr Color kGold{0.55f, 0.42f, 0.12f, 1};

// Accepts null, so the result of Templates::Instantiate can be passed straight in. Callers that go
// on to use the object themselves get no such cover.
void Place(SceneObject* o, Vector2 at) {
  if (o) RectTransform::Get(o)->SetAnchoredPosition(at);  // a template not registered gives none
}

// An invisible rectangle with no graphic of its own. It gives its children a local origin, so a
// group can be moved or hidden as one.
SceneObject* Holder(SceneObject* parent, const std::string& name, Vector2 size, Vector2 at) {
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->SetSizeDelta(size);
  Place(o, at);
  return o;
}

// Creates an empty label that the owning component fills later. Rich text is on, so tags inside a
// string are read as markup; a player's name put here needs that kept in mind. Raycasts are off,
// so a press on the words reaches the button behind them.
Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at,
            TextAnchor align = TextAnchor::MiddleLeft) {
  Label* label = DefaultControls::CreateLabel(parent, name, "", size, box);
  label->SetRichText(true);
  label->SetWordWrap(true);
  label->SetAlignment(align);
  label->SetColor(kText);
  label->SetRaycastTarget(false);
  Place(label->Object(), at);
  return label;
}

// A button whose caption is a rankings text (`key`), or plain text when `key` is empty.
Button* MakeButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at,
                   Color colour, const std::string& plain = "") {
  // The caption takes 42 percent of the button's height, capped at 40: a height of 80 gives 33.6,
  // 90 gives 37.8, and 110 would give 46.2 and so gets 40.
  const float fontSize = std::min(size.y * 0.42f, 40.f);
  Button* button = kit::CreateMenuButton(parent, name, size, at, colour, fontSize, kText);
  if (Label* caption = kit::MenuButtonCaption(button)) {
    // The computed size is the upper limit; a long caption may shrink to 16 to stay inside the
    // button.
    caption->SetAutoSize(true, 16, fontSize);
    if (!key.empty())
      kit::FollowMenuText(caption, key, kTexts);
    else
      caption->SetText(plain);
  }
  return button;
}

// Makes a page that fills the menu and is marked with its kind through SubMenu. The caller adds
// the component that runs the page.
SceneObject* Page(SceneObject* menu, const std::string& name, Kind kind) {
  SceneObject* o = SceneObject::Create(name, menu);
  RectTransform::Get(o)->Stretch();
  o->AddComponent<SubMenu>()->_SubMenuType = kind;
  return o;
}

// ---- templates ----

void BuildRow(SceneObject& root) {
  // The row is 1120 wide. The title box spans -550 to 310 and the score box 250 to 550; they
  // overlap by 60, but the title is aligned left and the score right, so only long text can meet
  // there.
  RectTransform::Get(&root)->SetSizeDelta({1120, 50});
  auto* image = root.AddComponent<Image>();
  image->SetColor(kRow);
  // The image on the root takes the pointer for the whole row, as both texts have raycasts off.
  image->SetRaycastTarget(true);
  root.AddComponent<Button>()->SetTargetGraphic(image);
  auto* slot = root.AddComponent<LeaderBoardSlot>();
  slot->_titleTxt = Text(&root, "Title", 30, {860, 46}, {-120, 0});
  slot->_scoreTxt = Text(&root, "Score", 30, {300, 46}, {400, 0}, TextAnchor::MiddleRight);
}

void BuildScoreSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({600, 172});
  // The button covers the full 600 by 172 of the slot, and the texts and medal pictures laid over
  // it ignore the pointer, so a press anywhere on the slot lands on the button.
  auto* slot = root.AddComponent<PlayerScoreSlot>();
  Button* background = DefaultControls::CreateButton(&root, "Button", "", {600, 172});
  background->TargetGraphic()->SetColor(kPanel);
  slot->_left_Text = Text(&root, "Left", 26, {440, 168}, {-75, 0});
  slot->_right_Text = Text(&root, "Right", 26, {150, 150}, {220, 10}, TextAnchor::MiddleCenter);
  // Each medal is an object of its own inside a fixed holder, so the slot can switch or animate
  // the medal without disturbing the place it sits in.
  SceneObject* medalHolder = Holder(&root, "MedalHolder", {70, 70}, {262, -44});
  slot->_medal = Holder(medalHolder, "Medal", {70, 70}, {0, 0});
  DefaultControls::CreateImage(slot->_medal.Get(), "Image", {64, 64})->SetRaycastTarget(false);
  SceneObject* medal2Holder = Holder(&root, "Medal2Holder", {70, 70}, {190, -44});
  slot->_medal2 = Holder(medal2Holder, "Medal2", {70, 70}, {0, 0});
  DefaultControls::CreateImage(slot->_medal2.Get(), "Image", {64, 64})->SetRaycastTarget(false);
}

void BuildToken(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({84, 84});
  auto* token = root.AddComponent<LeaderboardToken>();
  Button* button = DefaultControls::CreateButton(&root, "Button", "", {84, 84});
  // The face is almost transparent: the eye sees the 76 wide picture alone, while the button still
  // has a graphic over its full 84 by 84.
  button->TargetGraphic()->SetColor({0, 0, 0, 0.01f});
  token->_img = DefaultControls::CreateImage(button->Object(), "Image", {76, 76});
  token->_img->SetRaycastTarget(false);
}

void BuildTrophySlot(SceneObject& root) {
  // The size comes from TrophyRoom::Cell, so the slot and the room share one number. The button
  // inside is fixed at 104, so a change of Cell does not resize it.
  RectTransform::Get(&root)->SetSizeDelta({accounts::TrophyRoom::Cell, accounts::TrophyRoom::Cell});
  auto* slot = root.AddComponent<accounts::TrophySlot>();
  Button* button = DefaultControls::CreateButton(&root, "Button", "", {104, 104});
  button->TargetGraphic()->SetColor({0.2f, 0.17f, 0.24f, 1});
  slot->_image = DefaultControls::CreateImage(button->Object(), "Image", {92, 92});
  slot->_image->SetRaycastTarget(false);
}

void BuildStatusRow(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({560, 40});
  root.AddComponent<Image>()->SetColor({0.16f, 0.18f, 0.24f, 1});
  Text(&root, "Text", 24, {548, 38}, {0, 0});
}

// ---- the pages ----

LeaderBoardManager* BuildLeaderboards(SceneObject* menu) {
  SceneObject* page = Page(menu, "Leaderboards", Kind::Leaderboards);
  auto* manager = page->AddComponent<LeaderBoardManager>();
  // Pairs a button field of the manager with a name. The name serves three times: in the holder's
  // name, in the button's name and as the visible caption. The order of the table is the order
  // down the page, at y 300, 190, 80, -30, -140 and -250.
  const struct {
    Ref<Button> LeaderBoardManager::*field;
    const char* name;
  } stats[] = {{&LeaderBoardManager::_btnTopStory, "Story"}, {&LeaderBoardManager::_btnTop1v1, "Solo"},
               {&LeaderBoardManager::_btnTopTeams, "Teams"}, {&LeaderBoardManager::_btnCoop, "Coop"},
               {&LeaderBoardManager::_btnEndless, "Endless"}, {&LeaderBoardManager::_btnWorld, "World"}};
  float y = 300;
  for (const auto& s : stats) {
    // Each button in a holder of its own: the coop one is hidden with its holder.
    SceneObject* holder = Holder(page, std::string("Holder") + s.name, {360, 96}, {-700, y});
    Button* button = MakeButton(holder, std::string("Btn") + s.name, "", {340, 90}, {0, 0}, Color::White(), s.name);
    // The page tints the face: darker when reset, full when highlighted.
    if (auto* face = dynamic_cast<Image*>(button->TargetGraphic()))
      face->SetSprite(Sprite::Load("Sprites/Arena/Rankings/StatisticButton"));
    // Writes through the member pointer, so a further statistic needs a field in the manager and
    // an entry in the table, not another block of code.
    manager->*s.field = button;
    y -= 110;
  }
  Image* panel = DefaultControls::CreateImage(page, "Panel", {1160, 760}, kPanel);
  Place(panel->Object(), {180, -10});
  auto* board = panel->Object()->AddComponent<LeaderBoardPanel>();
  // Said in the panel when the page has no rows.
  board->_emptyTxt = kit::CreateMenuCaption(panel->Object(), "NoEntries", "RANKINGS_NO_ENTRIES", kTexts, 44, {1080, 90},
                                            {0, 0}, kText);
  board->_emptyTxt->SetAutoSize(true, 24, 44);
  // Starts hidden, so that the panel does not claim to be empty before an answer has arrived.
  board->_emptyTxt->Object()->SetActive(false);
  SceneObject* content = Holder(panel->Object(), "Content", {1120, 740}, {0, 0});
  content->AddComponent<Content>();
  // Makes the rows once, as many as the manager requests at a time. Rows are 50 high on a step of
  // 52, leaving a gap of 2: row 0 is at 338, row 1 at 286, row 13 at -338. Fourteen rows fill the
  // 740 high content evenly; a larger request count would run past its lower edge.
  for (int i = 0; i < LeaderBoardManager::leaders_request_count; ++i) {
    SceneObject* row = Templates::Instantiate(kRowTemplate, content);
    Place(row, {0, 338.f - 52.f * static_cast<float>(i)});
    // Hidden until there is an entry to show. Unlike Place, this line needs a real object, so the
    // row template must be registered by now.
    row->SetActive(false);
  }
  // The two arrows lie 420 either side of x 180, the centre of the panel, with the profile button
  // between them. Moving the panel means moving all three.
  manager->_btnLeft = MakeButton(page, "Left", "", {160, 90}, {-240, -450}, kGrey, "<");
  manager->_btnRight = MakeButton(page, "Right", "", {160, 90}, {600, -450}, kGrey, ">");
  Button* profile = MakeButton(page, "Profile", "RANKINGS_PROFILE", {340, 90}, {180, -450}, kGold);
  // The screen reference is read at the press, not now: nothing in this builder sets it, and while
  // it is empty the press does nothing.
  profile->onClick.Add(manager, [manager] {
    if (manager->PlayerStatisticsManager) manager->PlayerStatisticsManager->RequestOpenPlayerViewerBy_BackendId("", "");
  });
  // The lobby server's monitor: a developer run's tool.
  if (Log::IsDebugBuild()) {
    Button* monitor = MakeButton(page, "Monitor", "RANKINGS_MONITOR", {340, 80}, {-700, -450}, kGrey);
    // Passes the menu's parent, so the monitor stands beside the menu instead of inside it; a menu
    // without a parent serves as the parent itself.
    monitor->onClick.Add(manager, [menu] { ServerStatusManager::Create(menu->Parent() ? menu->Parent() : menu); });
  }
  return manager;
}

PlayerViewer* BuildViewer(SceneObject* menu) {
  SceneObject* page = Page(menu, "PlayerViewer", Kind::PlayerViewer);
  auto* viewer = page->AddComponent<PlayerViewer>();
  // Score slots down the left side.
  SceneObject* list = Holder(page, "ScoreList", {600, 820}, {-645, -30});
  auto* gears = list->AddComponent<PlayerScoreSlotManager>();
  SceneObject* content = Holder(list, "Content", {600, 820}, {0, 0});
  // The column stacks the slots by their own sizes: it neither controls nor stretches them, so the
  // 600 by 172 set in the slot template holds.
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(12);
  column->SetChildControlSize(false, false);
  column->SetChildForceExpand(false, false);
  column->SetChildAlignment(TextAnchor::UpperCenter);
  gears->_content = content;
  // One slot is present from the start; further ones come from CopyScoreSlot below.
  Templates::Instantiate(kScoreSlotTemplate, content);
  // Lets the viewer make slots without knowing the template path. The result is null when the
  // template gives no object or the object has no PlayerScoreSlot, so the caller has to check it.
  // The lambda captures nothing and can outlive this function.
  viewer->CopyScoreSlot = [](SceneObject* parent) -> PlayerScoreSlot* {
    SceneObject* copy = Templates::Instantiate(kScoreSlotTemplate, parent);
    return copy ? copy->GetComponent<PlayerScoreSlot>() : nullptr;
  };
  // The carousel in the middle, its arrows either side.
  SceneObject* navigatorObject = Holder(page, "Navigator", {820, 620}, {80, 0});
  auto* navigator = navigatorObject->AddComponent<PlayerNavigator>();
  SceneObject* carousel = Holder(navigatorObject, "Carousel", {760, 560}, {0, 0});
  carousel->AddComponent<Animator>()->SetController("CharacterSpinner");
  carousel->AddComponent<CharacterSpinner>();
  // Left, centre and right, indexed by the holder's starting _OrderIndex. Place 1 is the centre,
  // set 50 lower than its neighbours.
  const Vector2 places[] = {{-250, 40}, {0, -10}, {250, 40}};
  for (int i = 0; i < 3; ++i) {
    SceneObject* holder = Holder(carousel, "Holder" + std::to_string(i), {320, 420}, places[i]);
    holder->AddComponent<CharacterHolder>()->_OrderIndex = i;
    CreateCharacterImageFigure(holder, "Figure", 320);
  }
  navigator->_leftBtn = MakeButton(navigatorObject, "SpinLeft", "", {100, 110}, {-360, -40}, kGrey, "<");
  navigator->_rightBtn = MakeButton(navigatorObject, "SpinRight", "", {100, 110}, {360, -40}, kGrey, ">");
  viewer->_characterTitleTxt = Text(page, "CharacterTitle", 40, {760, 140}, {60, 330}, TextAnchor::MiddleCenter);
  // The equipment, one panel per location, on the right.
  SceneObject* equipment = Holder(page, "Equipment", {450, 600}, {735, 20});
  viewer->_inventoryParentGO = equipment;
  // The order of this list is the layout, read row by row, three to a row. It must keep as many
  // entries as the loop below counts.
  const ItemLocation locations[] = {ItemLocation::Helmet,  ItemLocation::Necklace, ItemLocation::Shoulders,
                                    ItemLocation::Weapon,  ItemLocation::Armor,    ItemLocation::Shield,
                                    ItemLocation::Bracer,  ItemLocation::Belt,     ItemLocation::Glove,
                                    ItemLocation::Ring,    ItemLocation::Pants,    ItemLocation::Boots};
  // The remainder of i by 3 picks the column and the whole division picks the row. Armor is entry
  // 4, so column 1 and row 1, which gives x 0 and y 225 - 150 = 75. The panels are 150 square on a
  // step of 150, so they touch.
  for (int i = 0; i < 12; ++i) {
    SceneObject* panel = Holder(equipment, std::string("Panel ") + EnumToString(locations[i]), {150, 150},
                                {-150.f + 150.f * static_cast<float>(i % 3), 225.f - 150.f * static_cast<float>(i / 3)});
    auto* slots = panel->AddComponent<ItemSlotPanel>();
    slots->SetLocation(locations[i]);
    // An empty place shows the outline of what it holds, as on the fighter's own sheet.
    slots->_specialSprite = Sprite::Load(std::string("Sprites/Arena/Hub/Items/Silhouette") + EnumToString(locations[i]));
  }
  viewer->_btn_Trophy = MakeButton(page, "Trophies", "RANKINGS_TROPHIES", {300, 90}, {-120, -450}, kGold);
  viewer->_btn_Leaders = MakeButton(page, "Leaders", "RANKINGS_LEADERS", {300, 90}, {200, -450}, kBlue);
  viewer->_btn_Friend = MakeButton(page, "Friend", "RANKINGS_FRIEND", {300, 90}, {720, -450}, kGrey);
  viewer->_playerSearchField = DefaultControls::CreateInputField(page, "Search", "", {480, 90});
  Place(viewer->_playerSearchField->Object(), {680, 400});
  return viewer;
}

accounts::TrophyRoom* BuildTrophyRoom(SceneObject* menu) {
  SceneObject* page = Page(menu, "TrophyRoom", Kind::TrophyRoom);
  auto* room = page->AddComponent<accounts::TrophyRoom>();
  kit::CreateMenuCaption(page, "Title", "RANKINGS_TROPHY_ROOM", kTexts, 60, {900, 90}, {0, 380}, kText);
  SceneObject* content = Holder(page, "Content", {1700, 840}, {0, 290});
  content->AddComponent<Content>();
  SceneObject* templateHolder = Holder(content, "TemplateHolder", {120, 120}, {0, 0});
  // The room keeps a reference to this slot as its pattern, in a holder separate from any it lays
  // out. The result is used without a check, so the slot template must be registered before the
  // page is built.
  room->TrophySlotTemplate = Templates::Instantiate(accounts::TrophyRoom::SlotTemplate, templateHolder)
                                 ->GetComponent<accounts::TrophySlot>();
  // The description window over the grid.
  SceneObject* window = Holder(page, "Description", {1920, 1080}, {0, 0});
  window->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
  auto* description = window->AddComponent<accounts::TrophyDescriptionWindow>();
  Image* box = DefaultControls::CreateImage(window, "Box", {1100, 640}, {0.1f, 0.11f, 0.16f, 1});
  description->_trophyImage = DefaultControls::CreateImage(box->Object(), "Image", {180, 180});
  Place(description->_trophyImage->Object(), {0, 190});
  description->_descriptionTxt = Text(box->Object(), "Text", 40, {1000, 360}, {0, -110}, TextAnchor::MiddleCenter);
  Button* close = MakeButton(box->Object(), "Close", "RANKINGS_CLOSE", {240, 80}, {380, 250}, kGrey);
  close->onClick.Add(description, [description] { description->CloseDescription(); });
  return room;
}

LeaderboardTokenManager* BuildTokenStrip(SceneObject* o) {
  SceneObject* strip = Holder(o, "TokenStrip", {200, 90}, {-560, 470});
  auto* tokens = strip->AddComponent<LeaderboardTokenManager>();
  // The pattern token gets a holder outside Content, so the row layout does not count it as one of
  // the tokens on show.
  SceneObject* templateHolder = Holder(strip, "TemplateHolder", {84, 84}, {0, 0});
  Templates::Instantiate(LeaderboardTokenManager::TokenTemplate, templateHolder);
  SceneObject* content = Holder(strip, "Content", {200, 90}, {0, 0});
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(12);
  row->SetChildControlSize(false, false);
  row->SetChildForceExpand(false, false);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  content->AddComponent<Content>();
  return tokens;
}

void BuildMonitor(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Background", {0.05f, 0.06f, 0.08f, 1})->SetRaycastTarget(true);
  auto* monitor = root.AddComponent<ServerStatusManager>();
  kit::CreateMenuCaption(&root, "Title", "RANKINGS_MONITOR", kTexts, 56, {900, 80}, {0, 480}, kText);
  monitor->_infoText = Text(&root, "Info", 28, {1700, 160}, {0, 360});
  // Builds one captioned column and returns the outer box rather than its content. The caller puts
  // the list's manager on that box, with the Content object below it.
  auto list = [&](const std::string& name, const std::string& caption, float x) -> SceneObject* {
    Image* box = DefaultControls::CreateImage(&root, name, {580, 620}, kPanel);
    Place(box->Object(), {x, -30});
    kit::CreateMenuCaption(box->Object(), "Caption", caption, kTexts, 34, {560, 50}, {0, 285}, kText);
    SceneObject* content = Holder(box->Object(), "Content", {560, 560}, {0, -30});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(6);
    column->SetChildControlSize(false, false);
    column->SetChildForceExpand(false, false);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    content->AddComponent<Content>();
    return box->Object();
  };
  list("Users", "RANKINGS_USERS", -620)->AddComponent<ServerStatusPlayerManager>();
  list("Games", "RANKINGS_GAMES", 0)->AddComponent<ServerStatusGameManager>();
  Image* details = DefaultControls::CreateImage(&root, "Details", {580, 620}, kPanel);
  Place(details->Object(), {620, -30});
  monitor->_displayText = Text(details->Object(), "Text", 26, {560, 600}, {0, 0}, TextAnchor::UpperLeft);
  monitor->_findPlayerField = DefaultControls::CreateInputField(&root, "Find", kit::MenuText("RANKINGS_FIND_USER", kTexts), {580, 80});
  Place(monitor->_findPlayerField->Object(), {-620, -420});
  monitor->_spectateGame = MakeButton(&root, "Spectate", "RANKINGS_SPECTATE", {300, 80}, {470, -420}, kBlue);
  monitor->_requestErrorLogBtn = MakeButton(&root, "ErrorLog", "RANKINGS_ERROR_LOG", {300, 80}, {790, -420}, kGrey);
  Button* close = MakeButton(&root, "Close", "RANKINGS_CLOSE", {260, 80}, {-780, 480}, kGrey);
  // Closing destroys the whole monitor, components and handlers included, so nothing may keep a
  // plain pointer to it afterwards.
  close->onClick.Add(monitor, [o = &root] { SceneObject::Destroy(o); });
  kit::FitToScreen(&root);
}

// ---- the tour's filled screens ----

class StatisticsPreview : public Component {
 public:
  // Selects the screen the preview fills. TrophyWindow is Trophies plus one press on a slot.
  enum class Show { Leaderboards, OwnProfile, OtherProfile, Trophies, TrophyWindow };
  Show show = Show::Leaderboards;

 protected:
  void OnFirstFrame() override;
};

}  // namespace

// Assembles the complete menu: backdrop first, then the screen component, the pages, the name
// line, the token strip and the return button. Later objects are siblings placed after the earlier
// ones, so the name, tokens and return button lie above the pages. No data is loaded here; the
// screen is filled after its Init.
SceneObject* BuildStatisticsMenu(SceneObject& parent) {
  SceneObject* o = SceneObject::Create("Menu Leaderboards", &parent);
  RectTransform::Get(o)->Stretch();
  o->AddComponent<Menu>()->_menuType = Menu::TypeOfMenu::Leaderboards;
  DefaultControls::CreatePanel(o, "Background", kBack)->SetRaycastTarget(true);
  auto* screen = o->AddComponent<PlayerStatisticsManager>();
  BuildLeaderboards(o);
  BuildViewer(o);
  BuildTrophyRoom(o);
  screen->_userDisplayName = Text(o, "DisplayName", 56, {900, 90}, {0, 470}, TextAnchor::MiddleCenter);
  BuildTokenStrip(o);
  Button* back = MakeButton(o, "ReturnButton", "RANKINGS_BACK", {260, 90}, {160, -70}, kGrey);
  RectTransform::Get(back->Object())->SetAnchors({0, 1}, {0, 1});
  // Placed a second time because the anchors have just moved to the top left corner and the offset
  // now counts from there. With a size of 260 by 90 this leaves 30 free on the left and 25 above.
  Place(back->Object(), {160, -70});
  // Leaves by the same call as the Escape key, so closing the menu is decided in one place.
  back->onClick.Add(screen, [] { ShellPort::Get().EscPressed(); });
  kit::FitToScreen(o);
  return o;
}

namespace {

PlayerStatistic Statistic(const char* name, int32_t value, int32_t wins) {
  PlayerStatistic s;
  s.StatisticName = name;
  s.Value = value;
  s.Win = wins;
  return s;
}

::CharacterData Fighter(const std::string& name, int32_t level, int32_t firstClass, int32_t skin, int32_t hair) {
  ::CharacterData c;
  c.Name = name;
  c.Lvl = level;
  c.ClassType_1 = firstClass;
  c.CreationData.Skin = skin;
  c.CreationData.Hair = hair;
  // One number serves both hair style and hair colour.
  c.CreationData.HairColor = hair;
  return c;
}

// CId must equal the key under which the fighter is added, such as "c1", as it is what ties the
// item to its wearer.
InventoryData Item(const std::string& fighter, ItemLocation location, const std::string& itemId) {
  InventoryData d;
  d.ItemLocationData.CId = fighter;
  d.ItemLocationData.LId = static_cast<int32_t>(location);
  d.ItemInstanceData.ItemId = itemId;
  d.ItemInstanceData.Qty = 1;
  d.ItemInstanceData.HP = 100;
  return d;
}

// Takes whatever item of the type comes first in the catalogue, so the preview does not depend on
// particular ids. Null entries are passed over. The id is empty when the type is missing or the
// catalogue has not been loaded, and the caller then leaves the item out.
std::string FirstItemOf(ItemType type) {
  for (const auto& entry : LobbyContent::Items())
    if (entry && entry->ItemType() == type) return entry->ItemId();
  return {};
}

// Fills the built menu in the order a live one goes through: catalogue, menu opened, screen
// initialised, then records. It waits for the first frame because the builder adds this component,
// and sets its show field, before anything has run.
void StatisticsPreview::OnFirstFrame() {
  // Loads the catalogue when nobody has yet; FirstItemOf further down reads it.
  if (!LobbyContent::IsCatalogDataLoaded) {
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
  }
  if (auto* menu = Object()->GetComponentInChildren<Menu>(true)) {
    menu->Init();
    menu->SetIsOpen(true);
  }
  auto* screen = Object()->GetComponentInChildren<PlayerStatisticsManager>(true);
  if (!screen) return;
  screen->Init();
  if (show == Show::Leaderboards) {
    LeaderboardEntries entries;
    // The third name contains markup tags, which shows how the board draws a player's name that
    // looks like formatting.
    const char* names[] = {"Brann", "Ysolde", "<size=300><link=x>", "Kaito", "Mirela", "Oskar", "Tamsin",
                           "Vesna", "Quill", "Rurik", "Selka", "Thorne", "Ulla", "Wren"};
    // Fourteen entries, with scores falling by 370 from 9800 to 4990, so they already stand in
    // rank order.
    for (int i = 0; i < 14; ++i)
      entries.push_back({"P" + std::to_string(i), names[i], 9800 - 370 * i, 14 + i});
    // The statistic is chosen before the entries arrive, so the board knows which ranking they
    // belong to.
    screen->LeaderBoardManager->SetLeaderboardStatistic(LeaderboardStatisticName::Single);
    screen->LeaderBoardManager->OnPlayerLeadersReceived(&entries);
    return;
  }
  ::PlayerGameProgress progress;
  progress.Completion_Percent = 47.9f;
  PlayerCharacterData characters;
  PlayerInventoryData inventory;
  ::PlayerStatsData stats;
  // True for the trophy screens as well, which are shown over the player's own profile. The own
  // profile has three fighters, one per place of the carousel; the other player has a single one,
  // with markup in the name.
  const bool own = show != Show::OtherProfile;
  characters.CharacterData.Add("c1", Fighter(own ? "Brann" : "<size=300><link=x>", 12, 1, 2, 3));
  if (own) {
    characters.CharacterData.Add("c2", Fighter("Ysolde", 7, 7, 5, 6));
    characters.CharacterData.Add("c3", Fighter("Kaito", 3, 10, 1, 1));
  }
  const std::pair<ItemLocation, ItemType> worn[] = {{ItemLocation::Weapon, ItemType::Weapon},
                                                    {ItemLocation::Armor, ItemType::Armor},
                                                    {ItemLocation::Shield, ItemType::Shield},
                                                    {ItemLocation::Helmet, ItemType::Helmet}};
  int n = 0;
  // The counter moves on only when an item was found, so the keys have no gaps: with no shield in
  // the catalogue, weapon, armour and helmet become i0, i1 and i2.
  for (const auto& [location, type] : worn)
    if (std::string id = FirstItemOf(type); !id.empty())
      inventory.Inventory.Add("i" + std::to_string(n++), Item("c1", location, id));
  // The Team entry has zero score and zero wins, so the page is also seen with a statistic that
  // was never earned.
  stats.Leaderboards = {Statistic("Single", 4200, 31), Statistic("Endless", 880, 4), Statistic("World", 1300, 9),
                        Statistic("Normal_Solo", 1510, 12), Statistic("Team", 0, 0)};
  stats.Medal_Story = 3;
  stats.Medal_Survival = 1;
  stats.Medal_Endless = 2;
  const char* when = "2026-05-04 18:30:00";
  for (int32_t id : {10, 11, 12, 50, 51, 100, 200, 300})
    stats.Trophies.push_back({id, true, false, when});
  stats.Trophies.push_back({13, false, false, when});
  // The id and the name are set before UpdateData, so the page already knows whose records it is
  // being given.
  screen->CurrentBackendId = own ? "P-own" : "P-other";
  screen->SetUserDisplayName(own ? "Brann" : "<size=300><link=x>");
  // All four records are locals of this method, so the pointers are good only until it returns.
  screen->UpdateData(&progress, &characters, &inventory, &stats);
  // Asked for after the records are in, as the room shows the trophies they contain.
  if (show == Show::Trophies || show == Show::TrophyWindow) screen->RequestTrophyRoom();
  if (show == Show::TrophyWindow && screen->TrophyRoom) {
    // Slots are keyed by the trophy id as text; "10" is the first id added above. Pressing the
    // slot opens the window the way a player would, and if the slot is not there the room is
    // simply shown without it.
    auto it = screen->TrophyRoom->Slots.find("10");
    if (it != screen->TrophyRoom->Slots.end() && it->second) it->second->OnClick();
  }
}

// The tour's monitor: a snapshot as the lobby server sends one, once the monitor is listening.
class MonitorPreview : public Component {
 protected:
  void Tick() override {
    // The first tick raises the count to 1 and returns; the second reaches 2 and goes on, giving
    // the monitor's components a frame to start.
    if (++_frames < 2) return;
    // Switched off before the work, so the snapshot is sent once even when no monitor is found.
    SetEnabled(false);
    ServerStatusData data;
    // The users and games agree with each other: Arena9 names g2 and is connected there, while the
    // user with tags in the name belongs to g1 and is listed there as disconnected.
    data.Users = {{"Arena9", "g2", "2026-05-04 18:30:00"}, {"Brann", "", "2026-05-04 18:10:00"},
                  {"<size=400>{0}", "g1", "2026-05-04 18:20:00"}};
    ServerGameData waiting, playing;
    waiting.GameId = "g1";
    waiting.GameType = 1;
    waiting.State = 11;
    waiting.StartTime = "2026-05-04 18:21:00";
    waiting.Disconnected = {"<size=400>{0}"};
    playing.GameId = "g2";
    playing.GameType = 2;
    playing.ArenaID = 1;
    playing.StageID = 3;
    playing.State = 7;
    playing.StartTime = "2026-05-04 18:31:00";
    playing.ConnectedPlayers = {"Arena9"};
    data.Games = {waiting, playing};
    if (ServerStatusManager* monitor = ServerStatusManager::Instance()) {
      monitor->OnDataUpdate(data);
      // Presses the last row so that the details pane has a game to describe; without rows nothing
      // is pressed.
      if (!monitor->GameManager->Rows().empty()) monitor->GameManager->Rows().back()->OnPressed();
    }
  }

 private:
  int _frames = 0;
};

}  // namespace

// Call once at start-up, before a rankings path is instantiated. Only builders are stored here, so
// the order of the registrations does not matter, but all the small templates must be in place
// when a menu is built.
void RegisterAccountsRankingsScreens() {
  Templates::Register(kRowTemplate, BuildRow);
  Templates::Register(kScoreSlotTemplate, BuildScoreSlot);
  Templates::Register(LeaderboardTokenManager::TokenTemplate, BuildToken);
  Templates::Register(accounts::TrophyRoom::SlotTemplate, BuildTrophySlot);
  Templates::Register(ServerStatusGameManager::RowTemplate, BuildStatusRow);
  Templates::Register(ServerStatusManager::TemplatePath, BuildMonitor);
  // The menu as the game opens it, without a preview component; the tour paths below build the
  // same menu and add one.
  Templates::Register("Prefabs/Menus/Leaderboards", [](SceneObject& root) { BuildStatisticsMenu(root); });
  using Show = StatisticsPreview::Show;
  const struct {
    const char* name;
    Show show;
  } screens[] = {{"leaderboards", Show::Leaderboards},
                 {"profile-own", Show::OwnProfile},
                 {"profile-other", Show::OtherProfile},
                 {"trophies", Show::Trophies},
                 {"trophy-window", Show::TrophyWindow}};
  // One entry yields two names: "trophies" becomes the path Prefabs/Tour/Rankings/trophies and the
  // screen accounts-rankings-trophies.
  for (const auto& s : screens) {
    const std::string path = std::string("Prefabs/Tour/Rankings/") + s.name;
    // Copied so that the lambda can hold it by value; the table is gone by the time the builder
    // runs.
    const Show show = s.show;
    Templates::Register(path, [show](SceneObject& root) {
      RectTransform::Get(&root)->Stretch();
      BuildStatisticsMenu(root);
      root.AddComponent<StatisticsPreview>()->show = show;
    });
    ArenaScreens::Add({"accounts", std::string("accounts-rankings-") + s.name, path});
  }
  Templates::Register("Prefabs/Tour/Rankings/monitor", [](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    // Built directly on the tour's root instead of through ServerStatusManager::Create, and the
    // preview then finds the monitor through its Instance.
    BuildMonitor(root);
    root.AddComponent<MonitorPreview>();
  });
  ArenaScreens::Add({"accounts", "accounts-rankings-monitor", "Prefabs/Tour/Rankings/monitor"});
}
