/*
 * Builds the world arena, survival, online arena and friend selector menus in code, and registers
 * them as templates under their prefab paths. A builder creates the objects, hands them to the
 * screen's component through its public fields, and calls Init or Initialize once those fields are
 * set, since that is where the component takes them over. Small helpers make the repeated parts,
 * such as buttons, tabs, text fields and team rows. The same builders also serve the tour screens,
 * where a preview component opens the menu on its first frame and brings it to one chosen view
 * with sample data.
 */
#include "arena/client/accounts/online/OnlineScreens.h"

#include <string>

#include "arena/client/accounts/AccountsPalette.h"
#include "arena/client/accounts/online/CustomGamesPanel.h"
#include "arena/client/accounts/online/FriendSelector.h"
#include "arena/client/accounts/online/GameLobbyManager.h"
#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/accounts/online/OnlineArenaManager.h"
#include "arena/client/accounts/online/GameTypeButton.h"
#include "arena/client/accounts/online/GameTypeDisplay.h"
#include "arena/client/accounts/online/OnlineTexts.h"
#include "arena/client/accounts/online/SurvivalManager.h"
#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/client/kit/widgets/FitLayout.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterImageFigure.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/widgets/StringValueLabel.h"
#include "arena/client/kit/widgets/Tab.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"

using namespace platform;
using kit::Menu;

namespace {

using namespace accounts_palette;

constexpr Color kBack{0.08f, 0.1f, 0.16f, 1};
constexpr Color kSign{0.2f, 0.16f, 0.1f, 1};
constexpr Color kChoice{0.3f, 0.34f, 0.46f, 1};

// Moves an object by its anchored position, so the result depends on the anchors it has at that
// moment.
void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at) {
  return kit::CreateMenuCaption(parent, name, key, kOnlineTexts, size, box, at, kText);
}

// The caption's font size follows the button's height: a button 100 high gets 38, one 130 high
// gets about 49. The caption is bound to a text key instead of a fixed string.
Button* TextButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at, Color colour) {
  Button* button = kit::CreateMenuButton(parent, name, size, at, colour, size.y * 0.38f, kText);
  kit::FollowMenuText(kit::MenuButtonCaption(button), key, kOnlineTexts);
  return button;
}

// Makes the root of a menu: stretched over its parent, with a Menu component that carries its type
// code. The background takes raycasts, so a press beside the buttons does not fall through to
// whatever lies behind the menu.
SceneObject* MenuObject(SceneObject& parent, const std::string& name, Menu::TypeOfMenu code) {
  SceneObject* o = SceneObject::Create(name, &parent);
  RectTransform::Get(o)->Stretch();
  o->AddComponent<Menu>()->_menuType = code;
  DefaultControls::CreatePanel(o, "Background", kBack)->SetRaycastTarget(true);
  return o;
}

Button* BackButton(SceneObject* o) {
  Button* back = TextButton(o, "ReturnButton", "ONLINE_BACK", {320, 100}, {200, -90}, kGrey);
  // The anchors move to the top left corner, so the position is set again afterwards: 200 to the
  // right of that corner and 90 below it.
  RectTransform::Get(back->Object())->SetAnchors({0, 1}, {0, 1});
  Place(back->Object(), {200, -90});
  return back;
}

// The choice buttons' picture: the chosen one is tinted white (its own colours), the others grey.
void ChoiceLook(Button* button) {
  if (auto* image = dynamic_cast<Image*>(button->TargetGraphic())) {
    image->SetSprite(Sprite::Load("Sprites/Arena/Online/ChoiceButton"));
    image->SetColor({0.5f, 0.5f, 0.5f, 1});
  }
}

// A game kind's button: its caption first, a mark second (coloured with the caption).
GameTypeButton* KindButton(SceneObject* parent, ::TypeOfGame kind, Vector2 at) {
  Button* button = DefaultControls::CreateButton(parent, std::string("GameType ") + EnumToString(kind), "", {400, 110});
  ChoiceLook(button);
  Label* label = button->Object()->GetComponentInChildren<Label>(true);
  label->SetFontSize(40);
  // A longer name (Russian) takes two lines before it gets smaller.
  label->SetWordWrap(true);
  label->SetAutoSize(true, 28, 40);
  // Clear of the mark on the left and of the frame all round: 68 on the left, 24 on the right, 12
  // above and below.
  RectTransform::Get(label->Object())->Place({0, 0}, {1, 1}, {-92, -24}, {22, 0});
  Image* mark = DefaultControls::CreateImage(button->Object(), "Mark", {34, 34});
  Place(mark->Object(), {-160, 0});
  Place(button->Object(), at);
  auto* b = button->Object()->AddComponent<GameTypeButton>();
  b->_typeOfGame = kind;
  return b;
}

// A team size button: the same look as a kind button but narrower, with a caption short enough to
// need no wrapping.
PlayerNumberButton* SizeButton(SceneObject* parent, ::NumberOfPlayersType size, Vector2 at) {
  Button* button = DefaultControls::CreateButton(parent, std::string("Size ") + EnumToString(size), "", {150, 110});
  ChoiceLook(button);
  button->Object()->GetComponentInChildren<Label>(true)->SetFontSize(48);
  Place(button->Object(), at);
  auto* b = button->Object()->AddComponent<PlayerNumberButton>();
  b->_numberOfPlayers = size;
  return b;
}

// A row of three character figures at -200, 0 and 200. The display component is added last, when
// its figures already exist beneath it.
GameTypeTeamDisplay* TeamRow(SceneObject* parent, const std::string& name, Vector2 at) {
  SceneObject* row = SceneObject::Create(name, parent);
  RectTransform::Get(row)->SetSizeDelta({640, 300});
  Place(row, at);
  for (int i = 0; i < 3; ++i) {
    CharacterBodyManager* body = CreateCharacterImageFigure(row, "Figure" + std::to_string(i), 220);
    Place(body->Object(), {-200.f + 200.f * static_cast<float>(i), 0});
  }
  return row->AddComponent<GameTypeTeamDisplay>();
}

// Builds the sign with its title and hint line, the two teams and the word between them, and
// stores the parts in a GameTypeDisplay that is returned for the screen to use.
GameTypeDisplay* BuildDisplay(SceneObject* o) {
  SceneObject* root = SceneObject::Create("GameTypeDisplay", o);
  RectTransform::Get(root)->Stretch();
  auto* display = root->AddComponent<GameTypeDisplay>();
  Image* sign = DefaultControls::CreateImage(root, "Sign", {980, 250}, kSign);
  Place(sign->Object(), {0, 290});
  Label* title = DefaultControls::CreateLabel(sign->Object(), "Title", "", 56, {940, 170});
  title->SetAlignment(TextAnchor::MiddleCenter);
  title->SetRichText(true);
  title->SetColor(kText);
  Place(title->Object(), {0, 25});
  Label* line = DefaultControls::CreateLabel(sign->Object(), "TapToPlay", "", 36, {920, 70});
  line->SetAlignment(TextAnchor::MiddleCenter);
  // A kind's description is a sentence: it wraps, then gets smaller, inside the sign.
  line->SetWordWrap(true);
  line->SetAutoSize(true, 22, 36);
  line->SetColor({1, 0.82f, 0.3f, 1});
  Place(line->Object(), {0, -90});
  display->_title_Text = title;
  display->_tap_play_Text = line;
  display->_left_team = TeamRow(root, "LeftTeam", {-500, -30});
  display->_right_team = TeamRow(root, "RightTeam", {500, -30});
  Image* monsters = DefaultControls::CreateImage(root, "MonsterTeam", {560, 260});
  monsters->SetSprite(Sprite::Load("Sprites/Arena/Online/MonsterTeam"));
  // The monster picture takes the same spot as the right team, as it stands in for that team in a
  // kind played against monsters.
  Place(monsters->Object(), {500, -30});
  Caption(monsters->Object(), "Caption", "ONLINE_MONSTERS", 44, {520, 70}, {0, -160});
  display->_right_monster_team = monsters->Object();
  Label* versus = DefaultControls::CreateLabel(root, "Versus", GameStringPool::GetString(StringValueType::VERSUS), 80, {200, 120});
  versus->SetAutoSize(true, 40, 80);
  versus->SetAlignment(TextAnchor::MiddleCenter);
  versus->SetColor({1, 0.82f, 0.3f, 1});
  Place(versus->Object(), {0, -30});
  return display;
}

// The tour's world arena: open, in one layout, searching when asked.
class WorldArenaPreview : public Component {
 public:
  bool full = false;
  bool searching = false;
  Ref<WorldArenaManager> previous;

 protected:
  // The tour takes the place of the game's own screen as the shared instance. When the preview
  // goes, the tour's screen is released first and the earlier one then claims the place back; if
  // there was none, nothing is changed.
  void OnDestroyed() override {
    if (WorldArenaManager* game = previous.Get()) {
      WorldArenaManager::ReleaseInstance();
      game->Reclaim();
    }
  }
  void OnFirstFrame() override {
    // The menu is searched for with inactive objects included, and it is initialised before it is
    // opened.
    if (auto* menu = Object()->GetComponentInChildren<Menu>(true)) {
      menu->Init();
      menu->SetIsOpen(true);
    }
    WorldArenaManager* screen = WorldArenaManager::Instance();
    if (!screen) return;
    if (full)
      if (auto* more = screen->_buttonLayoutSimple->FindChild("MoreChoices")) more->GetComponent<Button>()->onClick.Invoke();
    // The two layouts have their own play handlers, so the one that matches the visible layout is
    // called.
    if (searching) full ? screen->OnPlayPressed() : screen->OnPlayPressedSimple();
  }
};

class SurvivalPreview : public Component {
 protected:
  // Opens the menu and then scrolls to 60 percent of the way along, so the tour shows stages from
  // the middle of the row with slots on both sides.
  void OnFirstFrame() override {
    if (auto* menu = Object()->GetComponentInChildren<Menu>(true)) {
      menu->Init();
      menu->SetIsOpen(true);
    }
    if (auto* scroll = Object()->GetComponentInChildren<ScrollRect>(true)) scroll->SetHorizontalNormalizedPosition(0.6f);
  }
};

// Shows only the stage slots that overlap the viewport and lie on the screen: the rest is masked
// away or scrolled past anyway.
class HorizontalCulling : public Component {
 public:
  Ref<RectTransform> viewport, content, screen;

 protected:
  // Works on screen rectangles, sideways only. With a viewport from 60 to 1860 on a screen from 0
  // to 1920, a slot 300 wide at 1600 ends at 1900 and is shown; at 1700 it overlaps the viewport
  // but ends at 2000, so it is hidden; at -250 it ends at 50, before the viewport, and is hidden
  // too.
  void LateTick() override {
    if (!viewport || !content || !screen) return;
    const Rect view = viewport->ScreenRect(), all = screen->ScreenRect();
    for (SceneObject* child : content->Object()->Children()) {
      const Rect r = RectTransform::Get(child)->ScreenRect();
      child->SetActive(r.x + r.width > view.x && r.x < view.x + view.width && r.x >= all.x &&
                       r.x + r.width <= all.x + all.width);
    }
  }
};

// Registers a template under the path and lists the same path with the tour's screens. The build
// function is copied into the template because it runs later, when the template is made. The root
// is stretched first so that what is built on it fills the screen.
void TourScreen(const std::string& path, const std::string& name, std::function<void(SceneObject&)> build) {
  Templates::Register(path, [build](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    build(root);
  });
  ArenaScreens::Add({"accounts", name, path});
}

}  // namespace

// Builds both button layouts on top of each other and lets the screen switch between them. The
// display is handed over first, then the buttons and layouts, and Init comes after them all.
SceneObject* BuildWorldArenaMenu(SceneObject& parent) {
  SceneObject* o = MenuObject(parent, "Menu WorldArena", Menu::TypeOfMenu::WorldArena);
  Label* heading = DefaultControls::CreateLabel(o, "Title", "", 72, {1000, 110});
  heading->Object()->AddComponent<kit::StringValueLabel>()->key = StringValueType::WORLD_ARENA;
  heading->SetAlignment(TextAnchor::MiddleCenter);
  heading->SetColor(kText);
  Place(heading->Object(), {0, 470});
  GameTypeDisplay* display = BuildDisplay(o);
  auto* screen = o->AddComponent<WorldArenaManager>();
  screen->GameTypeDisplay_ = display;

  SceneObject* simple = SceneObject::Create("SimpleLayout", o);
  RectTransform::Get(simple)->Stretch();
  KindButton(simple, ::TypeOfGame::World, {-230, -330});
  KindButton(simple, ::TypeOfGame::Infinity, {230, -330});
  screen->_onPlayBtn2 = TextButton(simple, "PlaySimple", "ONLINE_PLAY", {420, 130}, {0, -460}, kGreen);
  Button* more = TextButton(simple, "MoreChoices", "ONLINE_MORE_CHOICES", {360, 90}, {720, -460}, kGrey);

  SceneObject* full = SceneObject::Create("FullLayout", o);
  RectTransform::Get(full)->Stretch();
  KindButton(full, ::TypeOfGame::World, {-560, -330});
  KindButton(full, ::TypeOfGame::Infinity, {-560, -460});
  Caption(full, "TeamSize", "ONLINE_TEAM_SIZE", 36, {520, 60}, {100, -260});
  SceneObject* sizes = SceneObject::Create("Sizes", full);
  RectTransform::Get(sizes)->SetSizeDelta({520, 120});
  Place(sizes, {100, -350});
  // The size buttons are 150 wide and 170 apart, which leaves gaps of 20 between them.
  SizeButton(sizes, ::NumberOfPlayersType::player_1v1, {-170, 0});
  SizeButton(sizes, ::NumberOfPlayersType::player_2v2, {0, 0});
  SizeButton(sizes, ::NumberOfPlayersType::player_3v3, {170, 0});
  screen->_onPlayBtn = TextButton(full, "Play", "ONLINE_PLAY", {420, 130}, {100, -470}, kGreen);
  Button* fewer = TextButton(full, "FewerChoices", "ONLINE_FEWER_CHOICES", {360, 90}, {720, -460}, kGrey);

  // The team sizes are offered by the full layout; a tap switches between the two, keeping the kind.
  auto choose = [screen](const std::vector<Ref<GameTypeButton>>& buttons) {
    for (const Ref<GameTypeButton>& b : buttons)
      if (b && b->TypeOfGame() == screen->TypeOfGame) return WorldArenaManager::OnGameTypePressed(b.Get());
  };
  // The layouts are swapped before the kind is chosen, so the press lands on a button that is
  // already visible. The static button list is read at the time of the tap, not when the handler
  // is added.
  more->onClick.Add(screen, [full, simple, choose] {
    simple->SetActive(false);
    full->SetActive(true);
    choose(WorldArenaManager::GameTypeButtons);
  });
  fewer->onClick.Add(screen, [full, simple, choose] {
    full->SetActive(false);
    simple->SetActive(true);
    choose(WorldArenaManager::GameTypeButtonsSimple);
  });
  screen->_buttonLayout = full;
  screen->_buttonLayoutSimple = simple;
  screen->_backBtn = BackButton(o);
  // Init needs the play and back buttons and both layouts in place, so it stays below the
  // assignments. The fit to the screen follows, when the whole menu exists.
  screen->Init();
  kit::FitToScreen(o);
  return o;
}

SceneObject* BuildSurvivalMenu(SceneObject& parent) {
  SceneObject* o = MenuObject(parent, "Menu SurvivalMode", Menu::TypeOfMenu::SurvivalMode);
  Image* bg = DefaultControls::CreateImage(o, "Drift", {2400, 700}, {0.16f, 0.12f, 0.2f, 1});
  Place(bg->Object(), {0, -40});
  // Six hills 400 apart, from -1000 to 1000, as children of the drifting picture so that they move
  // with it.
  for (int i = 0; i < 6; ++i) {
    Image* hill = DefaultControls::CreateImage(bg->Object(), "Hill" + std::to_string(i), {300, 180}, {0.22f, 0.17f, 0.28f, 1});
    Place(hill->Object(), {-1000.f + 400.f * static_cast<float>(i), -250});
  }
  Caption(o, "Title", "ONLINE_SURVIVAL_TITLE", 80, {1000, 110}, {0, 460});
  Label* note = Caption(o, "Note", "ONLINE_SURVIVAL_NOTE", 38, {1400, 60}, {0, 380});
  ScrollRect* scroll = DefaultControls::CreateScrollView(o, "Stages", {1800, 560});
  scroll->SetAxes(true, false);
  scroll->SetMovement(ScrollRect::MovementType::Elastic);
  if (auto* frame = scroll->GetComponent<Image>()) frame->SetColor({0, 0, 0, 0.25f});
  Place(scroll->Object(), {0, -40});
  RectTransform* content = scroll->Content();
  // The content is anchored and pivoted at the left edge, so its width grows to the right and slot
  // positions are counted from the start of the row.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  constexpr int kSlots = 10;
  // Ten slots need 40 + 340 * 10 = 3440. The first is centred at 190 and so begins at 40; the last
  // is centred at 3250 and ends at 3400, which leaves the same margin of 40 at both ends and
  // between slots. A change to the slot count carries through here, but a change to the slot width
  // needs these numbers too.
  content->SetSizeDelta({40.f + 340.f * kSlots, 0});
  for (int i = 0; i < kSlots; ++i) {
    SceneObject* slot = SceneObject::Create("Slot" + std::to_string(i), content->Object());
    RectTransform* rt = RectTransform::Get(slot);
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetSizeDelta({300, 460});
    rt->SetAnchoredPosition({190.f + 340.f * static_cast<float>(i), 0});
    Button* frame = DefaultControls::CreateButton(slot, "Frame", "", {300, 460});
    frame->TargetGraphic()->SetColor(kPanel);
    // The stage number shown to the player starts at 1, while the slot objects are named from 0.
    if (Label* l = frame->Object()->GetComponentInChildren<Label>(true)) {
      l->SetText(std::to_string(i + 1));
      l->SetFontSize(44);
      l->SetColor(kText);
      RectTransform::Get(l->Object())->SetAnchoredPosition({0, -180});
    }
    // Children by position: the unit picture and the lock under the first, the medal under the second.
    SceneObject* first = frame->Object();
    // The order of children is part of the contract with the slot component. The button already
    // has its caption as a child, so the picture and the lock are moved to places 0 and 1, ahead
    // of it.
    first->SetSiblingIndex(0);
    Image* unit = DefaultControls::CreateImage(first, "Unit", {220, 220}, Color::White());
    unit->SetSprite(Sprite::Load("Sprites/Arena/Online/StageUnit"));
    unit->Object()->SetSiblingIndex(0);
    Place(unit->Object(), {0, 40});
    Image* lock = DefaultControls::CreateImage(first, "Lock", {120, 120});
    lock->SetSprite(Sprite::Load("Sprites/Arena/Online/Lock"));
    lock->Object()->SetSiblingIndex(1);
    Place(lock->Object(), {0, 40});
    // Created after the frame, which makes it the second child of the slot; moving it up or adding
    // another object before it would break the lookup by position.
    SceneObject* medalHolder = SceneObject::Create("MedalHolder", slot);
    Image* medal = DefaultControls::CreateImage(medalHolder, "Medal", {80, 80});
    medal->SetSprite(Sprite::Load("Sprites/Arena/Online/Medal"));
    Place(medal->Object(), {100, 180});
    // Added last, when the frame, picture, lock and medal it looks for by position are all there.
    slot->AddComponent<SurvivalSlot>();
  }
  // The culling gets the whole menu as its screen area, so slots are judged against the menu's own
  // rectangle as well as the viewport.
  auto* culling = scroll->Object()->AddComponent<HorizontalCulling>();
  culling->viewport = scroll->Viewport();
  culling->content = content;
  culling->screen = RectTransform::Get(o);
  auto* screen = o->AddComponent<SurvivalManager>();
  screen->_bg = bg->Object();
  screen->_note = note->Object();
  screen->_returnBtn = BackButton(o);
  screen->Init();
  kit::FitToScreen(o);
  return o;
}


namespace {

// A tab of the online arena: a back and a front look under one button with a caption.
kit::Tab* MakeTab(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at) {
  Button* button = DefaultControls::CreateButton(parent, name, "", size);
  if (SceneObject* text = button->Object()->FindChild("Text")) SceneObject::Destroy(text);
  button->TargetGraphic()->SetColor({0, 0, 0, 0});
  // The back look is 10 shorter and sits 5 lower, so the bottom edges line up and the front look
  // stands 10 higher. For a tab 110 high the back runs from -55 to 45 and the front from -55 to
  // 55.
  Image* back = DefaultControls::CreateImage(button->Object(), "Back", size - Vector2{0, 10}, {0.2f, 0.21f, 0.27f, 1});
  Place(back->Object(), {0, -5});
  Image* front = DefaultControls::CreateImage(button->Object(), "Front", size, {0.3f, 0.42f, 0.7f, 1});
  Label* caption = Caption(button->Object(), "Caption", key, size.y * 0.36f, size - Vector2{20, 10}, {0, 0});
  // The looks and the caption let raycasts pass, so a press anywhere on the tab reaches the button
  // beneath them.
  for (Graphic* g : std::vector<Graphic*>{back, front, caption}) g->SetRaycastTarget(false);
  Place(button->Object(), at);
  auto* tab = button->Object()->AddComponent<kit::Tab>();
  tab->_tabBackgroundImageBack = back->Object();
  tab->_tabBackgroundImageFront = front->Object();
  tab->_tabText = caption;
  tab->_playsDoorSound = false;
  return tab;
}

// An input field with a translated hint. The hint starts with the current text, and the component
// added to it keeps the key and the text table so that it can be looked up again.
InputField* Field(SceneObject* parent, const std::string& name, const std::string& hintKey, Vector2 size, Vector2 at) {
  InputField* field = DefaultControls::CreateInputField(parent, name, OnlineText(hintKey), size);
  // A long hint in some languages shrinks to its box.
  if (auto* hint = dynamic_cast<Label*>(field->Placeholder())) {
    // The hint's own font size becomes the upper limit, so short hints keep their look and long
    // ones shrink down to 18 at the least.
    hint->SetAutoSize(true, 18, hint->FontSize());
    auto* follow = hint->Object()->AddComponent<kit::MenuTextLabel>();
    follow->key = hintKey;
    follow->path = kOnlineTexts;
  }
  Place(field->Object(), at);
  return field;
}

// For text that the screen's code sets itself, such as names and counts; Caption is the one to use
// when the text comes from a key.
Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at, TextAnchor anchor) {
  return kit::CreateScreenLabel(parent, name, size, box, at, kText, anchor);
}

// One entry of the custom games list: the game's name and its team size.
CustomGamesSlot* MakeGameSlot(SceneObject* list) {
  Button* button = DefaultControls::CreateButton(list, "Game", "", {1000, 80});
  if (SceneObject* text = button->Object()->FindChild("Text")) SceneObject::Destroy(text);
  auto* slot = button->Object()->AddComponent<CustomGamesSlot>();
  slot->_titleText = Text(button->Object(), "Title", 36, {760, 70}, {-100, 0}, TextAnchor::MiddleLeft);
  slot->_titleText->SetRichText(true);
  slot->_titleText->SetAutoSize(true, 18, 36);
  slot->_playerCount = Text(button->Object(), "Players", 36, {160, 70}, {400, 0}, TextAnchor::MiddleCenter);
  return slot;
}

CustomGamesPanel* BuildCustomGames(SceneObject* parent) {
  SceneObject* o = SceneObject::Create("CustomGames", parent);
  RectTransform::Get(o)->Stretch();
  auto* panel = o->AddComponent<CustomGamesPanel>();
  SceneObject* holder = SceneObject::Create("Template", o);
  MakeGameSlot(holder);
  SceneObject* list = SceneObject::Create("Games", o);
  RectTransform::Get(list)->SetSizeDelta({1000, 560});
  Place(list, {-300, -30});
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(10);
  // The layout places the entries but leaves their size alone, so each keeps its 1000 by 80. With
  // a spacing of 10, six entries take 530 of the 560 available; a seventh would bring it to 620.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  layout->SetChildAlignment(TextAnchor::UpperCenter);
  panel->Content = list;
  // The panel makes its entries through this function, so it needs no knowledge of how one is
  // built. The parent is passed in by the panel.
  panel->MakeSlot = [](SceneObject* into) { return MakeGameSlot(into); };
  panel->_noGamesFoundMsg = Caption(o, "NoGames", "ONLINE_NO_GAMES", 40, {1000, 80}, {-300, -380})->Object();
  panel->_createGameBtn = TextButton(o, "CreateGame", "ONLINE_CREATE_GAME", {440, 110}, {600, 180}, kGreen);
  panel->_findGameFieldText = Field(o, "GameName", "ONLINE_GAME_NAME_HINT", {440, 90}, {600, 20});
  panel->_joinGameBtn = TextButton(o, "JoinGame", "ONLINE_JOIN_GAME", {440, 110}, {600, -110}, kChoice);
  return panel;
}

// Three size tabs, a start button and a locked notice. The panel is given the parent of the tabs,
// and its Tabs list is not filled here.
NormalGamePanel* BuildNormalGames(SceneObject* parent) {
  SceneObject* o = SceneObject::Create("NormalGames", parent);
  RectTransform::Get(o)->Stretch();
  auto* panel = o->AddComponent<NormalGamePanel>();
  SceneObject* tabs = SceneObject::Create("Sizes", o);
  RectTransform::Get(tabs)->SetSizeDelta({900, 130});
  Place(tabs, {0, 120});
  const char* keys[] = {"ONLINE_1V1", "ONLINE_2V2", "ONLINE_3V3"};
  // The text key serves as the object's name as well. The tabs are centred at -300, 0 and 300, in
  // the order 1v1, 2v2, 3v3.
  for (int i = 0; i < 3; ++i) MakeTab(tabs, keys[i], keys[i], {280, 120}, {-300.f + 300.f * static_cast<float>(i), 0});
  panel->_tabParent = tabs;
  panel->_startButton = TextButton(o, "Start", "ONLINE_START_SEARCH", {460, 130}, {0, -120}, kGreen);
  panel->_lockedGO = Caption(o, "Locked", "ONLINE_NORMAL_LOCKED", 42, {1300, 140}, {0, 0})->Object();
  return panel;
}

// The create page with its title field, map picture with a button on either side, team size tabs
// and private switch. The tabs are direct children of the page and are not stored in a field, so
// the page has to find them beneath itself.
CreateGameManager* BuildCreatePage(SceneObject* parent) {
  SceneObject* o = SceneObject::Create("CreateGame", parent);
  RectTransform::Get(o)->Stretch();
  auto* page = o->AddComponent<CreateGameManager>();
  page->_headerTitleText = Caption(o, "Header", "ONLINE_CREATE_GAME", 60, {1000, 90}, {0, 330});
  page->_gameTitleInputText = Field(o, "Title", "ONLINE_GAME_NAME_HINT", {800, 90}, {0, 210});
  page->_mapImg = DefaultControls::CreateImage(o, "Map", {420, 240}, Color::White());
  Place(page->_mapImg->Object(), {0, 20});
  page->_mapNameText = Text(o, "MapName", 40, {700, 70}, {0, -140}, TextAnchor::MiddleCenter);
  page->_mapLeftBtn = TextButton(o, "MapLeft", "ONLINE_LEFT", {120, 120}, {-330, 20}, kChoice);
  page->_mapRightBtn = TextButton(o, "MapRight", "ONLINE_RIGHT", {120, 120}, {330, 20}, kChoice);
  const char* keys[] = {"ONLINE_1V1", "ONLINE_2V2", "ONLINE_3V3"};
  // Tabs 240 wide stand 260 apart, which leaves gaps of 20 and puts the middle one in the centre
  // of the page.
  for (int i = 0; i < 3; ++i) MakeTab(o, keys[i], keys[i], {240, 100}, {-260.f + 260.f * static_cast<float>(i), -250});
  Toggle* priv = DefaultControls::CreateToggle(o, "Private", OnlineText("ONLINE_PRIVATE"), {360, 70});
  // The switch's caption is made with the text of the moment, so it also gets the component that
  // holds its key.
  if (Label* l = priv->Object()->GetComponentInChildren<Label>(true)) {
    l->SetColor(kText);
    auto* follow = l->Object()->AddComponent<kit::MenuTextLabel>();
    follow->key = "ONLINE_PRIVATE";
    follow->path = kOnlineTexts;
  }
  Place(priv->Object(), {-600, -250});
  page->_privateToggle = priv;
  page->_createBtn = TextButton(o, "Create", "ONLINE_CREATE", {400, 120}, {0, -400}, kGreen);
  return page;
}

// Builds the lobby from three parts with their own components: the display with the figures, six
// player slots and the chat. The lobby manager is given the chat and the buttons directly, while
// the slots and the display sit beneath it as children.
GameLobbyManager* BuildLobby(SceneObject* parent) {
  SceneObject* o = SceneObject::Create("GameLobby", parent);
  RectTransform::Get(o)->Stretch();
  auto* lobby = o->AddComponent<GameLobbyManager>();
  lobby->_titleText = Text(o, "Title", 60, {1200, 90}, {0, 460}, TextAnchor::MiddleCenter);
  lobby->_titleText->SetRichText(true);
  lobby->_centerText = Text(o, "Center", 40, {600, 60}, {0, 380}, TextAnchor::MiddleCenter);
  SceneObject* display = SceneObject::Create("Display", o);
  RectTransform::Get(display)->SetSizeDelta({1500, 320});
  Place(display, {0, 200});
  auto* screen = display->AddComponent<LobbyDisplayScreen>();
  screen->_bgImg = DefaultControls::CreateImage(display, "Backdrop", {1500, 320}, {0.18f, 0.2f, 0.3f, 1});
  for (int i = 0; i < 6; ++i) {
    CharacterBodyManager* body = CreateCharacterImageFigure(display, "Figure" + std::to_string(i), 230);
    // Two teams of three face each other across a gap: the first stands at -650, -450 and -250,
    // the second at 250, 450 and 650.
    const float x = i < 3 ? -650.f + 200.f * static_cast<float>(i) : 250.f + 200.f * static_cast<float>(i - 3);
    Place(body->Object(), {x, 0});
  }
  for (int i = 0; i < 12; ++i)
    screen->_arenaSprites.push_back({0.15f + 0.03f * static_cast<float>(i % 4), 0.2f, 0.3f - 0.02f * static_cast<float>(i % 3), 1});
  for (int i = 0; i < 6; ++i) {
    // The slots stand in two columns of three, filled downwards: slot 4 is in the second column,
    // second row, at -100, -110. The order matches the figures above, with 0 to 2 on the left and
    // 3 to 5 on the right.
    const float x = i < 3 ? -640.f : -100.f;
    const float y = -10.f - 100.f * static_cast<float>(i % 3);
    Button* slotButton = DefaultControls::CreateButton(o, "Slot" + std::to_string(i), "", {520, 90});
    slotButton->TargetGraphic()->SetColor(kPanel);
    if (SceneObject* text = slotButton->Object()->FindChild("Text")) SceneObject::Destroy(text);
    Place(slotButton->Object(), {x, y});
    auto* slot = slotButton->Object()->AddComponent<PlayerLobbySlot>();
    slot->_slotBtn = slotButton;
    // The name runs from -250 to 110 and the kick button from 120 to 250, so a long name has to
    // shrink on its one line and cannot run under the button.
    slot->_playerNameText = Text(slotButton->Object(), "Name", 34, {360, 80}, {-70, 0}, TextAnchor::MiddleLeft);
    slot->_playerNameText->SetRichText(true);
    slot->_playerNameText->SetWordWrap(false);
    slot->_playerNameText->SetAutoSize(true, 18, 34);
    slot->_kickBtn = TextButton(slotButton->Object(), "Kick", "ONLINE_KICK", {130, 70}, {185, 0}, {0.6f, 0.2f, 0.2f, 1});
  }
  SceneObject* chatBox = DefaultControls::CreateImage(o, "Chat", {700, 300}, {0.06f, 0.07f, 0.1f, 1})->Object();
  Place(chatBox, {580, -110});
  auto* chat = chatBox->AddComponent<GameLobbyChatManager>();
  // Anchored at the lower left, so the last line sits at the bottom of the box, just above the
  // input field.
  chat->_chatText = Text(chatBox, "Lines", 26, {660, 280}, {0, 0}, TextAnchor::LowerLeft);
  chat->_chatText->SetRichText(true);
  chat->_chatText->SetWordWrap(true);
  chat->_chatInputText = Field(o, "ChatInput", "ONLINE_CHAT_HINT", {700, 80}, {580, -310});
  lobby->_gameLobbyChatManager = chat;
  lobby->_startBtn = TextButton(o, "Start", "ONLINE_START_GAME", {400, 110}, {-200, -420}, kGreen);
  lobby->_quitLobby = TextButton(o, "Quit", "ONLINE_LEAVE_LOBBY", {400, 110}, {250, -420}, kGrey);
  return lobby;
}

// The search window is a panel of its own size, not stretched over the parent. Its quote wraps
// because it may be longer than one line, and the texts are left empty for the window to fill in
// each time it shows.
SearchGameWindow* BuildSearch(SceneObject* parent) {
  Image* window = DefaultControls::CreateImage(parent, "Search", {1100, 520}, kPanel);
  auto* search = window->Object()->AddComponent<SearchGameWindow>();
  search->_searchingText = Text(window->Object(), "Searching", 64, {900, 100}, {0, 140}, TextAnchor::MiddleCenter);
  search->_quoteText = Text(window->Object(), "Quote", 36, {1000, 160}, {0, -10}, TextAnchor::MiddleCenter);
  search->_quoteText->SetWordWrap(true);
  search->_cancelBtn = TextButton(window->Object(), "Cancel", "ONLINE_CANCEL", {360, 110}, {0, -180}, kGrey);
  return search;
}

// The tour's online arena: open, on one tab or view.
class OnlinePreview : public Component {
 public:
  // The number of the view to open, set after the component is added and read on the first frame.
  // It follows the order of the names in RegisterAccountsOnlineScreens: 0 custom, 1 normal, 2
  // create, 3 lobby, 4 search, 5 ranked.
  int32_t view = 0;

 protected:
  void OnFirstFrame() override {
    if (auto* menu = Object()->GetComponentInChildren<Menu>(true)) {
      menu->Init();
      menu->SetIsOpen(true);
    }
    auto* screen = Object()->GetComponentInChildren<OnlineArenaManager>(true);
    if (!screen) return;
    using S = OnlineArenaManager::OnlineArenaState;
    switch (view) {
      // The sample list goes in through the same event that a real list would use. One name
      // carries markup, so the tour shows what the list does with tags typed by a player.
      case 0: {
        GamesData games;
        const char* names[] = {"Friday brawl", "<i>Only mages</i>", "Trainer's hall"};
        for (int i = 0; i < 3; ++i) {
          GameLobbyPreferenceData g;
          g.GameLobbyId = std::to_string(i);
          g.Name = names[i];
          g.GameType = 11 + i;
          games.Games.push_back(g);
        }
        screen->OnCustomGamesReceived(games);
        break;
      }
      case 1: screen->SetTabState(OnlineArenaManager::GameTypeState::Normal); break;
      case 2: screen->SetState(S::Create); break;
      case 3: {
        GameLobbyPreferenceData lobby;
        lobby.Name = "<link=y>Den of the Bold</link>";
        lobby.GameType = static_cast<int32_t>(GameType::Custom2);
        lobby.ArenaID = 2;
        lobby.Players = std::vector<GameLobbyPlayer>{{"p1", "Rookie", 0, 0, 1000, 3, {}}, {"p2", "<b>Tanya</b>", 1, 2, 1000, 5, {}}};
        // The lobby is joined first and the chat lines follow, so that they arrive in a lobby that
        // is already set up. The line without a sender is the system's; the one with a size tag
        // and {0} shows how the chat prints markup and format marks in a player's text.
        screen->OnJoinGame(lobby);
        if (screen->_gameLobbyManager) {
          screen->_gameLobbyManager->OnChatReceived({"", "Tanya joined the chat."});
          screen->_gameLobbyManager->OnChatReceived({"Tanya", "<size=400>{0}"});
          screen->_gameLobbyManager->OnChatReceived({"Rookie", "Ready when you are"});
        }
        break;
      }
      case 4: screen->SetState(S::Searching); break;
      case 5: screen->SetTabState(OnlineArenaManager::GameTypeState::Ranked); break;
      default: break;
    }
  }
};

}  // namespace

SceneObject* BuildFriendSelector(SceneObject& parent) {
  Image* window = DefaultControls::CreateImage(&parent, "FriendSelector", {760, 820}, kPanel);
  auto* selector = window->Object()->AddComponent<FriendSelector>();
  Caption(window->Object(), "Title", "ONLINE_FRIENDS", 52, {700, 80}, {0, 350});
  SceneObject* list = SceneObject::Create("Friends", window->Object());
  RectTransform::Get(list)->SetSizeDelta({680, 600});
  Place(list, {0, -20});
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(8);
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  layout->SetChildAlignment(TextAnchor::UpperCenter);
  // The list and the function that makes an entry have to be set before Initialize and before the
  // first AddFriend. Entries are 80 high with a spacing of 8, so six take 520 of the 600 available
  // and a seventh would need 608.
  selector->_slotContent = list;
  selector->_slotTemplate = [](SceneObject* into) {
    Button* entry = DefaultControls::CreateButton(into, "Friend", "", {660, 80});
    entry->TargetGraphic()->SetColor(kChoice);
    if (SceneObject* text = entry->Object()->FindChild("Text")) SceneObject::Destroy(text);
    auto* slot = entry->Object()->AddComponent<FriendSelectSlot>();
    slot->_playerName = Text(entry->Object(), "Name", 36, {620, 70}, {0, 0}, TextAnchor::MiddleLeft);
    slot->_playerName->SetRichText(true);
    // The handler captures the slot made for this entry, so a tap selects the friend of that slot
    // and no other.
    entry->onClick.Add(slot, [slot] { slot->SelectSlot(); });
    return slot;
  };
  Button* close = TextButton(window->Object(), "Close", "ONLINE_CANCEL", {300, 90}, {0, -360}, kGrey);
  close->onClick.Add(selector, [selector] { selector->Close(); });
  selector->Initialize();
  return window->Object();
}

// Builds the online arena with its views side by side under one root. The custom and normal panels
// lie under the selection object and so show and hide with it, whereas the create page, lobby and
// search window are children of the root and can be shown without it.
SceneObject* BuildOnlineArenaMenu(SceneObject& parent) {
  SceneObject* o = MenuObject(parent, "Menu OnlineArena", Menu::TypeOfMenu::OnlineArena);
  // The online lobby's mediator lives with the screen that uses it.
  SceneObject::Create("GameSelect", o)->AddComponent<GameSelectView>();
  auto* screen = o->AddComponent<OnlineArenaManager>();
  SceneObject* selection = SceneObject::Create("GameSelection", o);
  RectTransform::Get(selection)->Stretch();
  const char* tabs[] = {"ONLINE_TAB_CUSTOM", "ONLINE_TAB_NORMAL", "ONLINE_TAB_RANKED"};
  // The order of the tabs follows GameTypeState: custom 0, normal 1, ranked 2. They are centred at
  // -290, 150 and 590, and being 420 wide they leave gaps of 20.
  for (int i = 0; i < 3; ++i)
    screen->_gameTypeTabs.emplace_back(MakeTab(selection, tabs[i], tabs[i], {420, 110}, {-290.f + 440.f * static_cast<float>(i), 420}));
  screen->_customGamesPanel = BuildCustomGames(selection);
  screen->_normalGamePanel = BuildNormalGames(selection);
  screen->_gameSelection = selection;
  screen->_createGameManager = BuildCreatePage(o);
  screen->_gameLobbyManager = BuildLobby(o);
  screen->_searchGameWindow = BuildSearch(o);
  screen->_returnBtn = BackButton(o);
  screen->Init();
  // Set after Init, so that whichever state Init left behind, a newly built menu starts out in
  // Empty.
  screen->SetState(OnlineArenaManager::OnlineArenaState::Empty);
  kit::FitToScreen(o);
  return o;
}

// Registers the real menus under their prefab paths and the tour's variants under paths of their
// own. Nothing is built here; the functions run when a template is made.
void RegisterAccountsOnlineScreens() {
  Templates::Register("Prefabs/Menus/OnlineArena", [](SceneObject& root) { BuildOnlineArenaMenu(root); });
  TourScreen("Prefabs/Tour/Accounts/Friends", "accounts-friends", [](SceneObject& root) {
    DefaultControls::CreatePanel(&root, "Backdrop", kBack);
    auto* selector = BuildFriendSelector(root)->GetComponent<FriendSelector>();
    // The selector is opened before the sample friends are added. The samples vary in their status
    // numbers and include a name with a size tag, so the tour shows different kinds of entries.
    selector->OpenFriendSelector(InvitationType::Chat, ConversationObject{});
    const FriendObject friends[] = {{1, 11, 1, "Tanya", 1}, {2, 12, 1, "<size=200>Big</size>", 1},
                                    {3, 13, 2, "Blocked one", 2}, {4, 14, 0, "Asked to be friends", 0}};
    for (const FriendObject& f : friends) selector->AddFriend(f);
  });
  const char* onlineViews[] = {"custom", "normal", "create", "lobby", "search", "ranked"};
  for (int32_t v = 0; v < 6; ++v)
    TourScreen(std::string("Prefabs/Tour/Accounts/Online-") + onlineViews[v], std::string("accounts-online-") + onlineViews[v],
               [v](SceneObject& root) {
                 BuildOnlineArenaMenu(root);
                 root.AddComponent<OnlinePreview>()->view = v;
               });
  Templates::Register("Prefabs/Menus/WorldArena", [](SceneObject& root) { BuildWorldArenaMenu(root); });
  Templates::Register("Prefabs/Menus/SurvivalMode", [](SceneObject& root) { BuildSurvivalMenu(root); });
  const struct {
    const char* name;
    bool full, searching;
  } worlds[] = {{"simple", false, false}, {"full", true, false}, {"searching", true, true}};
  for (const auto& w : worlds) {
    // Copied out of the array so that the template captures two plain values; the array itself is
    // gone once this function returns.
    const bool full = w.full, searching = w.searching;
    TourScreen(std::string("Prefabs/Tour/Accounts/WorldArena-") + w.name, std::string("accounts-world-arena-") + w.name,
               [full, searching](SceneObject& root) {
                 // The game's own world arena, if there is one, is remembered and released before
                 // the tour's copy is built, so that the copy can become the shared instance. The
                 // preview keeps the earlier one and puts it back when the tour screen is
                 // destroyed, which makes the order of these lines matter.
                 Ref<WorldArenaManager> previous(WorldArenaManager::Instance());
                 WorldArenaManager::ReleaseInstance();
                 BuildWorldArenaMenu(root);
                 auto* preview = root.AddComponent<WorldArenaPreview>();
                 preview->previous = previous;
                 preview->full = full;
                 preview->searching = searching;
               });
  }
  TourScreen("Prefabs/Tour/Accounts/Survival", "accounts-survival", [](SceneObject& root) {
    BuildSurvivalMenu(root);
    root.AddComponent<SurvivalPreview>();
  });
}
