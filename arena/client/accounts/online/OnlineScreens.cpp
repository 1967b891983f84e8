#include "arena/client/accounts/online/OnlineScreens.h"

#include <string>

#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/accounts/online/GameTypeButton.h"
#include "arena/client/accounts/online/GameTypeDisplay.h"
#include "arena/client/accounts/online/OnlineTexts.h"
#include "arena/client/accounts/online/SurvivalManager.h"
#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/CharacterBodyManager.h"
#include "arena/client/kit/CharacterImageFigure.h"
#include "arena/client/kit/Menu.h"
#include "arena/client/kit/StringValueLabel.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using kit::Menu;

namespace {

constexpr Color kBack{0.08f, 0.1f, 0.16f, 1};
constexpr Color kSign{0.2f, 0.16f, 0.1f, 1};
constexpr Color kPanel{0.14f, 0.16f, 0.23f, 1};
constexpr Color kText{0.96f, 0.97f, 1, 1};
constexpr Color kChoice{0.3f, 0.34f, 0.46f, 1};
constexpr Color kGreen{0.22f, 0.52f, 0.32f, 1};
constexpr Color kGrey{0.36f, 0.38f, 0.45f, 1};

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at) {
  return kit::CreateMenuCaption(parent, name, key, kOnlineTexts, size, box, at, kText);
}

Button* TextButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at, Color colour) {
  Button* button = DefaultControls::CreateButton(parent, name, "", size);
  button->TargetGraphic()->SetColor(colour);
  Label* label = button->Object()->GetComponentInChildren<Label>(true);
  label->SetFontSize(size.y * 0.38f);
  label->SetColor(kText);
  label->SetText(OnlineText(key));
  auto* follow = label->Object()->AddComponent<kit::MenuTextLabel>();
  follow->key = key;
  follow->path = kOnlineTexts;
  Place(button->Object(), at);
  return button;
}

SceneObject* MenuObject(SceneObject& parent, const std::string& name, Menu::TypeOfMenu code) {
  SceneObject* o = SceneObject::Create(name, &parent);
  RectTransform::Get(o)->Stretch();
  o->AddComponent<Menu>()->_menuType = code;
  DefaultControls::CreatePanel(o, "Background", kBack)->SetRaycastTarget(true);
  return o;
}

Button* BackButton(SceneObject* o) {
  Button* back = TextButton(o, "BackButton", "ONLINE_BACK", {320, 100}, {200, -90}, kGrey);
  RectTransform::Get(back->Object())->SetAnchors({0, 1}, {0, 1});
  Place(back->Object(), {200, -90});
  return back;
}

// A game kind's button: its caption first, a mark second (coloured with the caption).
GameTypeButton* KindButton(SceneObject* parent, ::TypeOfGame kind, Vector2 at) {
  Button* button = DefaultControls::CreateButton(parent, std::string("GameType ") + EnumToString(kind), "", {400, 110});
  button->TargetGraphic()->SetColor(kChoice);
  Label* label = button->Object()->GetComponentInChildren<Label>(true);
  label->SetFontSize(40);
  RectTransform::Get(label->Object())->SetOffsetMin({60, 0});
  Image* mark = DefaultControls::CreateImage(button->Object(), "Mark", {34, 34});
  Place(mark->Object(), {-160, 0});
  Place(button->Object(), at);
  auto* b = button->Object()->AddComponent<GameTypeButton>();
  b->_typeOfGame = kind;
  return b;
}

PlayerNumberButton* SizeButton(SceneObject* parent, ::NumberOfPlayersType size, Vector2 at) {
  Button* button = DefaultControls::CreateButton(parent, std::string("Size ") + EnumToString(size), "", {150, 110});
  button->TargetGraphic()->SetColor(kChoice);
  button->Object()->GetComponentInChildren<Label>(true)->SetFontSize(48);
  Place(button->Object(), at);
  auto* b = button->Object()->AddComponent<PlayerNumberButton>();
  b->_numberOfPlayers = size;
  return b;
}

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
  Label* line = DefaultControls::CreateLabel(sign->Object(), "TapToPlay", "", 40, {900, 60});
  line->SetAlignment(TextAnchor::MiddleCenter);
  line->SetColor({1, 0.82f, 0.3f, 1});
  Place(line->Object(), {0, -90});
  display->_title_Text = title;
  display->_tap_play_Text = line;
  display->_left_team = TeamRow(root, "LeftTeam", {-500, -30});
  display->_right_team = TeamRow(root, "RightTeam", {500, -30});
  Image* monsters = DefaultControls::CreateImage(root, "MonsterTeam", {560, 260}, {0.32f, 0.14f, 0.16f, 1});
  Place(monsters->Object(), {500, -30});
  Caption(monsters->Object(), "Caption", "ONLINE_MONSTERS", 52, {520, 90}, {0, 0});
  display->_right_monster_team = monsters->Object();
  Label* versus = DefaultControls::CreateLabel(root, "Versus", "VS", 80, {200, 120});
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
  void OnDestroyed() override {
    if (WorldArenaManager* game = previous.Get()) {
      WorldArenaManager::ReleaseInstance();
      game->Reclaim();
    }
  }
  void OnFirstFrame() override {
    if (auto* menu = Object()->GetComponentInChildren<Menu>(true)) {
      menu->Init();
      menu->SetIsOpen(true);
    }
    WorldArenaManager* screen = WorldArenaManager::Instance();
    if (!screen) return;
    if (full) {
      screen->_buttonLayout->SetActive(true);
      screen->_buttonLayoutSimple->SetActive(false);
    }
    if (searching) full ? screen->OnPlayPressed() : screen->OnPlayPressedSimple();
  }
};

class SurvivalPreview : public Component {
 protected:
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

void TourScreen(const std::string& path, const std::string& name, std::function<void(SceneObject&)> build) {
  Templates::Register(path, [build](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    build(root);
  });
  ArenaScreens::Add({"accounts", name, path});
}

}  // namespace

SceneObject* BuildWorldArenaMenu(SceneObject& parent) {
  SceneObject* o = MenuObject(parent, "Menu WorldArena", Menu::TypeOfMenu::WorldArena);
  // The online lobby's mediator lives with the menus that use it.
  SceneObject::Create("GameSelect", o)->AddComponent<GameSelectView>();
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
  SizeButton(sizes, ::NumberOfPlayersType::player_1v1, {-170, 0});
  SizeButton(sizes, ::NumberOfPlayersType::player_2v2, {0, 0});
  SizeButton(sizes, ::NumberOfPlayersType::player_3v3, {170, 0});
  screen->_onPlayBtn = TextButton(full, "Play", "ONLINE_PLAY", {420, 130}, {100, -470}, kGreen);
  Button* fewer = TextButton(full, "FewerChoices", "ONLINE_FEWER_CHOICES", {360, 90}, {720, -460}, kGrey);

  // The team sizes are offered by the full layout; a tap switches between the two.
  more->onClick.Add(screen, [full, simple] {
    simple->SetActive(false);
    full->SetActive(true);
  });
  fewer->onClick.Add(screen, [full, simple] {
    full->SetActive(false);
    simple->SetActive(true);
  });
  screen->_buttonLayout = full;
  screen->_buttonLayoutSimple = simple;
  screen->_backBtn = BackButton(o);
  screen->Init();
  return o;
}

SceneObject* BuildSurvivalMenu(SceneObject& parent) {
  SceneObject* o = MenuObject(parent, "Menu SurvivalMode", Menu::TypeOfMenu::SurvivalMode);
  Image* bg = DefaultControls::CreateImage(o, "Drift", {2400, 700}, {0.16f, 0.12f, 0.2f, 1});
  Place(bg->Object(), {0, -40});
  for (int i = 0; i < 6; ++i) {
    Image* hill = DefaultControls::CreateImage(bg->Object(), "Hill" + std::to_string(i), {300, 180}, {0.22f, 0.17f, 0.28f, 1});
    Place(hill->Object(), {-1000.f + 400.f * static_cast<float>(i), -250});
  }
  Caption(o, "Title", "ONLINE_SURVIVAL_TITLE", 80, {1000, 110}, {0, 460});
  Caption(o, "Note", "ONLINE_SURVIVAL_NOTE", 38, {1400, 60}, {0, 380});
  ScrollRect* scroll = DefaultControls::CreateScrollView(o, "Stages", {1800, 560});
  scroll->SetAxes(true, false);
  scroll->SetMovement(ScrollRect::MovementType::Elastic);
  if (auto* frame = scroll->GetComponent<Image>()) frame->SetColor({0, 0, 0, 0.25f});
  Place(scroll->Object(), {0, -40});
  RectTransform* content = scroll->Content();
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  constexpr int kSlots = 10;
  content->SetSizeDelta({40.f + 340.f * kSlots, 0});
  for (int i = 0; i < kSlots; ++i) {
    SceneObject* slot = SceneObject::Create("Slot" + std::to_string(i), content->Object());
    RectTransform* rt = RectTransform::Get(slot);
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetSizeDelta({300, 460});
    rt->SetAnchoredPosition({190.f + 340.f * static_cast<float>(i), 0});
    Button* frame = DefaultControls::CreateButton(slot, "Frame", "", {300, 460});
    frame->TargetGraphic()->SetColor(kPanel);
    if (Label* l = frame->Object()->GetComponentInChildren<Label>(true)) {
      l->SetText(std::to_string(i + 1));
      l->SetFontSize(44);
      l->SetColor(kText);
      RectTransform::Get(l->Object())->SetAnchoredPosition({0, -180});
    }
    // Children by position: the unit picture and the lock under the first, the medal under the second.
    SceneObject* first = frame->Object();
    first->SetSiblingIndex(0);
    Image* unit = DefaultControls::CreateImage(first, "Unit", {220, 260}, Color::White());
    unit->Object()->SetSiblingIndex(0);
    Place(unit->Object(), {0, 40});
    Image* lock = DefaultControls::CreateImage(first, "Lock", {120, 140}, {0.55f, 0.58f, 0.66f, 1});
    DefaultControls::CreateImage(lock->Object(), "Keyhole", {30, 60}, {0.1f, 0.1f, 0.14f, 1});
    lock->Object()->SetSiblingIndex(1);
    Place(lock->Object(), {0, 40});
    SceneObject* medalHolder = SceneObject::Create("MedalHolder", slot);
    Image* medal = DefaultControls::CreateImage(medalHolder, "Medal", {80, 80}, {1, 0.82f, 0.2f, 1});
    Place(medal->Object(), {100, 180});
    slot->AddComponent<SurvivalSlot>();
  }
  auto* culling = scroll->Object()->AddComponent<HorizontalCulling>();
  culling->viewport = scroll->Viewport();
  culling->content = content;
  culling->screen = RectTransform::Get(o);
  auto* screen = o->AddComponent<SurvivalManager>();
  screen->_bg = bg->Object();
  screen->_returnBtn = BackButton(o);
  screen->Init();
  return o;
}

void RegisterAccountsOnlineScreens() {
  Templates::Register("Prefabs/Menus/WorldArena", [](SceneObject& root) { BuildWorldArenaMenu(root); });
  Templates::Register("Prefabs/Menus/SurvivalMode", [](SceneObject& root) { BuildSurvivalMenu(root); });
  const struct {
    const char* name;
    bool full, searching;
  } worlds[] = {{"simple", false, false}, {"full", true, false}, {"searching", true, true}};
  for (const auto& w : worlds) {
    const bool full = w.full, searching = w.searching;
    TourScreen(std::string("Prefabs/Tour/Accounts/WorldArena-") + w.name, std::string("accounts-world-arena-") + w.name,
               [full, searching](SceneObject& root) {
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
