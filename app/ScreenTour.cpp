#include "app/ScreenTour.h"

#include <algorithm>
#include <cmath>

#include "app/Scenes.h"
#include "foundation/Option.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/serviceui/AdPlaceholder.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvShopManager.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvNotifications.h"
#include "zorv/screens/ZorvSpellWindow.h"
#include "zorv/shopscreen/ShopMiniGame.h"
#include "zorv/screens/ZorvWindow.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

ScreenTour::ScreenTour(int width, int height, uint64_t seed, bool drawEveryFrame, int framesPerSecond, bool freshStores)
    : _app(std::make_unique<testing::HeadlessApp>(testing::HeadlessOptions{.width = width,
                                                                           .height = height,
                                                                           .dt = 1.f / static_cast<float>(framesPerSecond),
                                                                           .seed = seed,
                                                                           .isolateStores = freshStores,
                                                                           .drawEveryFrame = drawEveryFrame})),
      _framesPerSecond(framesPerSecond) {
  RegisterScenes("zorv");
  SceneManager::LoadScene(0);
}

ScreenTour::~ScreenTour() = default;

bool ScreenTour::StartGame(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    Step();
    // The first screen is up once the manager holds it and it has run its first frame.
    if (MiniGame* screen = MiniGameManager::MiniGame(); screen && screen->Object()->ActiveInHierarchy()) {
      Step();
      return true;
    }
  }
  return false;
}

bool ScreenTour::ShowScreen(MiniGameType type) {
  CloseWindows();
  MiniGameManager::GoToMiniGame(type, false);
  StepSeconds(settleSeconds);
  MiniGame* screen = MiniGameManager::MiniGame();
  return screen && screen->Type() == type;
}

void ScreenTour::CloseWindows() {
  ZorvWindow::CloseAllWindows();
  Step();
}

void ScreenTour::SetLanguage(LanguageType language) {
  if (Option* option = Option::Instance()) option->SetLanguage(language);
  Step();
}

void ScreenTour::Step(int frames) {
  _app->Step(frames);
  _frames += frames;
}

int ScreenTour::FramesIn(float seconds) const { return std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(_framesPerSecond)))); }

void ScreenTour::StepSeconds(float seconds) { Step(FramesIn(seconds)); }

bool ScreenTour::Screenshot(const std::string& path) { return _app->Screenshot(path); }

namespace {

ScreenTour::Stop ScreenStop(std::string name, MiniGameType type) {
  return {std::move(name), [type](ScreenTour& tour) { return tour.ShowScreen(type); }};
}

// An ad screen as its ad shows: the stand-in's card is up for a few frames only, and a second after
// it came the screen goes on by itself.
ScreenTour::Stop AdStop(std::string name, MiniGameType type) {
  return {std::move(name), [type](ScreenTour& tour) {
            tour.CloseWindows();
            MiniGameManager::GoToMiniGame(type, false);
            auto cardShown = [] {
              for (Scene* scene : World::Get().Scenes())
                for (SceneObject* root : scene->RootObjects())
                  if (root->ActiveInHierarchy() && root->GetComponentInChildren<AdPlaceholder>(false)) return true;
              return false;
            };
            for (int i = 0; i < 30 && !cardShown(); ++i) tour.Step();
            MiniGame* screen = MiniGameManager::MiniGame();
            return cardShown() && screen && screen->Type() == type;
          }};
}

// A window over the map screen; true when a window is open afterwards.
ScreenTour::Stop WindowStop(std::string name, std::function<void()> open) {
  return {"window-" + std::move(name), [open = std::move(open)](ScreenTour& tour) {
            if (!tour.ShowScreen(MiniGameType::NodeMap)) return false;
            open();
            tour.StepSeconds(tour.settleSeconds);
            return ZorvWindow::HasWindowOpen();
          }};
}

std::vector<ZorvItemData> SomeItems() {
  std::vector<ZorvItemData> items;
  for (ZorvItemName name : {ZorvItemName::Potion_Red, ZorvItemName::Bomb, ZorvItemName::Artif_Card, ZorvItemName::Ration,
                            ZorvItemName::Padded_Gloves}) {
    ZorvItemData item;
    item.Name = name;
    item.Qty = 1;
    item.Level = name == ZorvItemName::Padded_Gloves ? 1 : 0;
    items.push_back(item);
  }
  return items;
}

// A book a run a few fights in has: spells that hurt, heal and last, the first two learned.
void GiveSomeSpells() {
  auto& run = ZorvGameManager::GameData;
  if (!run || (run->SpellBook && !run->SpellBook->empty())) return;
  std::vector<ZorvSpellData> book;
  int n = 0;
  for (ZorvSpellName name : {ZorvSpellName::Fireball, ZorvSpellName::Heal, ZorvSpellName::Poison, ZorvSpellName::Haste,
                             ZorvSpellName::Strenghten, ZorvSpellName::LifeSteal, ZorvSpellName::Thunderbolt}) {
    ZorvSpellData spell;
    spell.SpellName = name;
    spell.slotId = n < 2 ? n : -1;
    ++n;
    book.push_back(spell);
  }
  run->SpellBook = book;
}

// The shop screen with a run's first stock and no tutorial over it, then what `open` brings up
// there; true when a window is open afterwards.
ScreenTour::Stop ShopWindowStop(std::string name, std::function<void()> open) {
  return {"window-" + std::move(name), [open = std::move(open)](ScreenTour& tour) {
            if (ZorvGameManager::GameData && ZorvGameManager::GetShopItems().empty()) ZorvShopManager::UpdateLevelShop();
            if (!tour.ShowScreen(MiniGameType::Shop)) return false;
            tour.CloseWindows();
            open();
            tour.StepSeconds(tour.settleSeconds);
            return ZorvWindow::HasWindowOpen();
          }};
}

}  // namespace

std::vector<ScreenTour::Stop> ScreenTour::Stops() {
  using T = MiniGameType;
  std::vector<Stop> stops = {
      ScreenStop("title", T::TapScreen),
      // The title of a run under way, with its Continue and New game buttons.
      {"title-saved",
       [](ScreenTour& tour) {
         auto& run = ZorvGameManager::GameData;
         const int32_t row = run ? run->LastRow : 0;
         if (run) run->LastRow = std::max(row, 1);
         const bool shown = tour.ShowScreen(T::TapScreen);
         if (run) run->LastRow = row;
         return shown;
       }},
      ScreenStop("map", T::NodeMap),
      // The fight with spells learned, so their slots show.
      {"fight",
       [](ScreenTour& tour) {
         GiveSomeSpells();
         return tour.ShowScreen(T::Boxing);
       }},
      ScreenStop("hub", T::Lobby),
      // The shop with the stock a run's first shop node has.
      {"shop",
       [](ScreenTour& tour) {
         if (ZorvGameManager::GameData && ZorvGameManager::GetShopItems().empty()) ZorvShopManager::UpdateLevelShop();
         return tour.ShowScreen(T::Shop);
       }},
      ScreenStop("camp", T::Sleep),          ScreenStop("quest", T::Quest),
      ScreenStop("chest", T::GuessTheHand),  ScreenStop("taptap", T::TapTap),          ScreenStop("memory", T::MemoryGame),
      ScreenStop("puzzle", T::Puzzle),       ScreenStop("piano", T::Piano),            ScreenStop("flappy", T::FlappyBat),
      ScreenStop("armwrestling", T::ArmWrestling), ScreenStop("blobwars", T::BlobWars), ScreenStop("castle", T::CastleDefense),
      ScreenStop("spaceship", T::Space_Ship), ScreenStop("avatar", T::Avatar),         ScreenStop("trophyroom", T::TrophyRoom),
      ScreenStop("gameover", T::GameOver),   AdStop("ad-interstitial", T::AdScreenInterstitial),
      AdStop("ad-reward", T::AdScreenReward),
  };
  // Every story cutscene: each has its own texts.
  for (int n = static_cast<int>(T::Cutscene_0_Intro); n <= static_cast<int>(T::Cutscene_14_Trailer_2); ++n) {
    const auto type = static_cast<T>(n);
    std::string name = EnumToString(type);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    stops.push_back(ScreenStop(name, type));
  }
  // The credits roll up from below the screen; a few seconds in, their first names are in view.
  for (Stop& stop : stops)
    if (stop.name == "cutscene_credits") stop.pictureSeconds = 8;
  stops.push_back(WindowStop("options", [] { ZorvWindowManager::OpenOptions(); }));
  stops.push_back(WindowStop("quit", [] { ZorvWindowManager::ShowQuitScreen(); }));
  stops.push_back(WindowStop("store", [] { ZorvWindowManager::OpenPurchaseWindow(); }));
  stops.push_back(WindowStop("inventory", [] {
    if (ZorvGameManager::GameData) ZorvGameManager::GameData->Inventory = SomeItems();
    ZorvWindowManager::OpenInventory();
  }));
  stops.push_back(WindowStop("spellbook", [] {
    GiveSomeSpells();
    ZorvWindowManager::ShowSpellWindow();
  }));
  stops.push_back(WindowStop("spelldescription", [] {
    GiveSomeSpells();
    ZorvWindowManager::ShowSpellWindow();
    const auto& run = ZorvGameManager::GameData;
    if (ZorvSpellDescription* description = ZorvWindowManager::ShowSpellDescription(); description && run && run->SpellBook)
      description->SetSpell(run->SpellBook->front());
  }));
  // An item of the stock as the shop offers it, and the question on leaving.
  stops.push_back(ShopWindowStop("shopitem", [] {
    const std::vector<ZorvItemData> stock = ZorvGameManager::GetShopItems();
    if (auto* shop = dynamic_cast<UI_Shop_MiniGame*>(MiniGameManager::MiniGameUI()); shop && !stock.empty())
      shop->TryingToPurchaseItem(stock.front());
  }));
  stops.push_back(ShopWindowStop("shopleave", [] {
    if (MiniGameUI* ui = MiniGameManager::MiniGameUI()) ui->OnReturn();
  }));
  stops.push_back(WindowStop("loot", [] { ZorvWindowManager::ShowLootWindow(SomeItems()); }));
  // The level-up shows as the game shows it: experience for the next level, then the map, whose
  // notices on arrival (fresh trophies first) bring it up; the picture is of its window, with the
  // level reached and the points to spend, once the dice for the points have rolled.
  stops.push_back({"window-levelup", [](ScreenTour& tour) {
                     ZorvPlayerData* sheet = ZorvGameManager::GetPlayerData();
                     if (!sheet) return false;
                     ZorvGameManager::AddExp(ZorvGameManager::GetExpTotalForLevel(sheet->Level()));
                     if (!tour.ShowScreen(MiniGameType::NodeMap)) return false;
                     auto windowShown = [] {
                       ZorvNotificationLayer* layer = ZorvNotificationLayer::Instance();
                       ZorvLevelUp* levelUp = layer ? layer->LevelUp() : nullptr;
                       if (!levelUp || levelUp->Closed()) return false;
                       SceneObject* window = levelUp->Object()->FindChild("Window");
                       return window && window->ActiveInHierarchy();
                     };
                     // Its first frame shows the window, the next the dice if there are any.
                     int seen = 0;
                     for (int i = 0; i < 900 && seen < 2; ++i) {
                       tour.Step();
                       seen = windowShown() ? seen + 1 : 0;
                     }
                     tour.StepSeconds(0.5f);  // its fade-in
                     return windowShown();
                   }});
  return stops;
}

std::string ScreenTour::PathOf(const SceneObject* o) {
  std::string path;
  for (; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
  return path;
}

std::vector<ScreenTour::Overflow> ScreenTour::Overflows() {
  std::vector<Overflow> found;
  // Half a pixel of rounding either way is not an overflow.
  constexpr float kSlack = 1.0f;
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      for (Label* label : root->GetComponentsInChildren<Label>(false)) {
        if (!label->Enabled() || label->Text().empty()) continue;
        if (label->GetColor().a <= 0.01f) continue;  // not seen
        const Vector2 box = RectTransform::Get(label->Object())->Size();
        if (box.x < 1 || box.y < 1) continue;  // sized by its content, no box to leave
        const Vector2 text = label->TextSize();
        if (text.x > box.x + kSlack || text.y > box.y + kSlack)
          found.push_back({PathOf(label->Object()), label->Text(), text.x, box.x, text.y, box.y});
      }
  return found;
}
