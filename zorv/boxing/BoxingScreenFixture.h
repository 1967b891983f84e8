/*
 * Builds a complete fight around one opponent and keeps what happens in plain fields that a test
 * can read. BoxingScene creates the objects, connects the screen to the stub player, display and
 * weak spots, and then levels and initialises the opponent; Start runs one frame and opens the
 * bout. From there the opponent's calls arrive in the stubs, while buff slots report back through
 * the screen. A ScriptedDice that is alive during the fight decides the draws.
 */
#pragma once
// A headless fight for tests: the screen (a BoxingFight), a stub player that records what reaches
// it, a display with the opponent's effect slots, title and bar, weak spots that end a grab when
// its spot's time runs out, and an opponent built from its template for a node. Draws can be
// scripted through ScriptedDice.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Time.h"
#include "platform/core/Callbacks.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/testing/HeadlessApp.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/boxing/BoxingFight.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/boxing/ZorvEffectManager.h"
#include "zorv/run/ZorvGameManager.h"

// Draws taken from queues; an empty queue falls back to the shared random source.
class ScriptedDice : public FightDice {
 public:
  // Each kind of draw has its own queue, so the order between kinds does not matter, only the
  // order within one. Both IsSuccess overloads take from successes.
  std::deque<int32_t> ints, weighted;
  std::deque<float> floats;
  std::deque<bool> successes;
  // The weight tables handed to each weighted pick, in order.
  std::vector<std::vector<int32_t>> tables;
  // Installs itself for the whole process, so a test needs just one alive at a time. The
  // destructor restores the default dice, not whichever dice were installed before.
  ScriptedDice() { FightDice::Set(this); }
  ~ScriptedDice() override { FightDice::Set(nullptr); }
  int32_t Range(int32_t min, int32_t max) override {
    // The qualified call goes straight to the base draw; an unqualified one would come back here
    // and never end. A queued value is returned as it is, without a range check: a queued 7
    // answers Range(0, 4) with 7.
    if (ints.empty()) return FightDice::Range(min, max);
    const int32_t v = ints.front();
    ints.pop_front();
    return v;
  }
  float Range(float min, float max) override {
    if (floats.empty()) return FightDice::Range(min, max);
    const float v = floats.front();
    floats.pop_front();
    return v;
  }
  bool IsSuccess(int32_t p) override { return NextSuccess([&] { return FightDice::IsSuccess(p); }); }
  bool IsSuccess(float p) override { return NextSuccess([&] { return FightDice::IsSuccess(p); }); }
  int32_t Weighted(std::span<const int32_t> w) override {
    // The table is noted before the queue is looked at, so scripted picks and random ones both
    // leave their weights behind.
    tables.emplace_back(w.begin(), w.end());
    if (weighted.empty()) return FightDice::Weighted(w);
    const int32_t v = weighted.front();
    weighted.pop_front();
    return v;
  }

 private:
  template <class F>
  bool NextSuccess(F fallback) {
    // The fallback runs only when nothing is queued, so a scripted answer uses up no draw of the
    // shared random source.
    if (successes.empty()) return fallback();
    const bool v = successes.front();
    successes.pop_front();
    return v;
  }
};

// The player side: counts what the opponent does to it.
class StubBoxingPlayer : public IBoxingPlayer {
 public:
  int32_t hp = 100;
  std::vector<std::string> calls;
  Direction incoming = Direction::Center;
  float warnedSlowMotion = 0;
  void OnPunshingComingFrom(Direction d, float t) override {
    incoming = d;
    warnedSlowMotion = t;
    calls.push_back("warned " + EnumToString(d));
  }
  void TryPunchPlayerFront() override { calls.push_back("front"); }
  void TryPunchPlayerUp() override { calls.push_back("up"); }
  void TryPunchPlayerLeft() override { calls.push_back("left"); }
  void TryPunchPlayerRight() override { calls.push_back("right"); }
  void UpdateHp(int32_t amount, bool) override {
    // The amount is signed and not clamped: from 100, UpdateHp(-10) leaves 90 and logs "hp -10".
    hp += amount;
    calls.push_back("hp " + std::to_string(amount));
  }
  void OnGrabbed() override { calls.push_back("grabbed"); }
  void OnMiss(float, float) override { calls.push_back("miss"); }
  int Count(const std::string& what) const {
    int n = 0;
    // The comparison adds 1 or 0 and needs the whole text to match, so Count("hp") does not find
    // "hp -10".
    for (const auto& c : calls) n += c == what;
    return n;
  }
};

class TestBoxingHud : public IBoxingHud {
 public:
  ZorvEffectManager* slots = nullptr;
  std::string title;
  // -1 stays until the first UpdateOpponentBar, which sets a bar never drawn apart from one
  // showing 0.
  int32_t barHp = -1, barMax = -1;
  std::vector<OpponentNotice> notices;
  // The inherited RefreshOpponentBuffs and RemoveOpponentBuff reach the slots through this call,
  // and do nothing while slots is null.
  ZorvEffectManager* OpponentEffectManager() override { return slots; }
  void OnItemCaught(OpponentNotice n, int32_t) override { notices.push_back(n); }
  void UpdateOpponentBar(int32_t hp, int32_t max) override {
    barHp = hp;
    barMax = max;
  }
  void SetOpponentTitle(const std::string& t) override { title = t; }
};

// Grab spots end the grab after their life, as the fight screen does; charge spots stay untouched
// (the charge is thrown).
class StubWeakSpots : public IWeakSpots {
 public:
  Boxer_Opponent* opponent = nullptr;
  // chargeSpots holds the count of the latest charge, whereas grabSpots adds up over the whole
  // fight.
  int chargeSpots = 0, grabSpots = 0;
  platform::Lifetimed* owner = nullptr;
  void CreateChargeWeakSpots(int32_t count, float) override { chargeSpots = count; }
  void AddWeakSpotGrabbing(float life) override {
    ++grabSpots;
    // The timer belongs to owner, which therefore has to be set before the first grab. The
    // opponent pointer is read when the time is up, not when the grab starts.
    platform::Callbacks::After(owner, life, [this] {
      if (opponent) opponent->OnReturnToIdle();
    });
  }
};

// The test screen: shows damage texts and what the opponent is doing.
class BoxingTestScreen : public BoxingFight {
 public:
  std::vector<std::pair<std::string, float>> texts;
  platform::WorldText* status = nullptr;
  platform::WorldText* title = nullptr;
  platform::SceneObject* arrow = nullptr;
  TestBoxingHud* hud = nullptr;
  void ShowDamageText(const std::string& text, float x, float y, float scale) override {
    texts.emplace_back(text, scale);
    platform::SceneObject* o = platform::SceneObject::Create("DmgText", Object());
    // ApplyDamageText lowers the point by 1 before it arrives here, so adding 1 puts the text back
    // at the height the opponent asked for.
    o->SetLocalPosition({x, y + 1, -1});
    auto* t = o->AddComponent<platform::WorldText>(text);
    t->SetFontSize(7.f * scale);
    t->SetSortingOrder(50);
    platform::SceneObject::Destroy(o, 1.5f);
  }

 protected:
  void Tick() override {
    BoxingFight::Tick();
    // The time scale is cut to four characters: 0.25 prints as "0.250000" and shows as 0.25.
    if (status && Opponent)
      status->SetText("State: " + EnumToString(Opponent->State()) + "   Clip: " + Opponent->Animator->CurrentState().name +
                      "   HP " + std::to_string(Opponent->HP) + "/" + std::to_string(Opponent->HP_Max) +
                      (Opponent->InSlowMotion() ? "   SLOW MOTION x" + std::to_string(platform::Time::TimeScale()).substr(0, 4) : ""));
    if (title && hud) title->SetText(hud->title);
    if (arrow && Opponent) arrow->SetActive(Opponent->InSlowMotion());
  }
};

// A fight scene: camera, scheduler, sound layer, screen, display, opponent from its template.
struct BoxingScene {
  platform::testing::HeadlessApp app{{.width = 1920, .height = 1080}};
  BoxingTestScreen* screen = nullptr;
  Boxer_Opponent* opponent = nullptr;
  // The screen and the opponent keep bare pointers to the player, display and spots held here, so
  // a BoxingScene must stay at one address for its whole life and not be copied or moved.
  StubBoxingPlayer player;
  TestBoxingHud hud;
  StubWeakSpots spots;
  std::shared_ptr<NodeData> node;

  static std::shared_ptr<NodeData> FightNode(int32_t story, int32_t nodeId, BoxerUnitType kind, bool elite = false) {
    auto n = std::make_shared<NodeData>();
    n->StoryId = story;
    n->NodeId = nodeId;
    // The elite flag wins over the kind. Without it, Default gives an ordinary Varrin node and
    // every other kind a Boss node.
    n->NodeType = static_cast<int32_t>(elite ? NodeType::Varrin_Elite : kind == BoxerUnitType::Default ? NodeType::Varrin : NodeType::Boss);
    n->BoxerData = std::make_shared<BoxerData>();
    n->BoxerData->Type = kind;
    n->BoxerData->HP_Ratio = 1;
    n->BoxerData->Helmet_Armor = -1;
    n->BoxerData->Chest_Armor = -1;
    n->BoxerData->BoxerIndex = 3;
    return n;
  }

  explicit BoxingScene(std::shared_ptr<NodeData> fightNode) : node(std::move(fightNode)) {
    ZorvCatalogue::LoadEffects();
    ZorvBoxingManager::LoadData();
    app.BuildScene([&](platform::Scene&) {
      platform::SceneObject::Create("Updater")->AddComponent<Updater>();
      SoundPlayer::Create();
      platform::SceneObject* cam = platform::SceneObject::Create("MiniGameCamera");
      cam->SetLocalPosition({0, 0, -10});
      auto* camera = cam->AddComponent<platform::Camera>();
      camera->SetOrthographic(true);
      camera->SetOrthographicSize(5.4f);
      camera->SetBackgroundColor({0.16f, 0.13f, 0.2f, 1});
      platform::SceneObject* root = platform::SceneObject::Create("Boxing");
      screen = root->AddComponent<BoxingTestScreen>();
      screen->_type = MiniGameType::Boxing;
      // The ring picture is optional: when it does not load, the scene simply has no background.
      if (auto ring = platform::Sprite::TryLoad(std::string(BoxingArtFolder) + "ring")) {
        platform::SceneObject* bg = platform::SceneObject::Create("Ring", root);
        bg->SetLocalPosition({0, 0, 5});
        bg->SetLocalScale({4, 4});
        bg->AddComponent<platform::SpriteRenderer>(ring)->SetSortingOrder(-20);
      }
      platform::SceneObject* slotsObject = platform::SceneObject::Create("OpponentEffects", root);
      slotsObject->SetLocalPosition({6, 4, 0});
      hud.slots = slotsObject->AddComponent<ZorvEffectManager>();
      // With the screen as handler, ended buffs and damage intervals of the slots land in
      // BoxingFight::RemoveBuff and ApplyBuffInterval.
      hud.slots->SetHandler(screen);
      platform::SceneObject* holder = platform::SceneObject::Create("OpponentHolder", root);
      platform::SceneObject* o = platform::SceneObject::Create("Opponent", holder);
      // A node without boxer data gets the Default template.
      opponent = BuildBoxerTemplate(*o, node->BoxerData ? node->BoxerData->Type : BoxerUnitType::Default);
      platform::SceneObject* label = platform::SceneObject::Create("Status", root);
      label->SetLocalPosition({0, -5.0f, -2});
      screen->status = label->AddComponent<platform::WorldText>("");
      screen->status->SetFontSize(3.6f);
      screen->status->SetSortingOrder(60);
      platform::SceneObject* titleObject = platform::SceneObject::Create("Title", root);
      titleObject->SetLocalPosition({0, 4.85f, -2});
      screen->title = titleObject->AddComponent<platform::WorldText>("");
      screen->title->SetFontSize(5.f);
      screen->title->SetSortingOrder(60);
      screen->arrow = platform::SceneObject::Create("IncomingPunch", root);
      screen->arrow->SetLocalPosition({-6.2f, 3.6f, -2});
      auto* warn = screen->arrow->AddComponent<platform::WorldText>("<color=red>INCOMING PUNCH!</color>");
      warn->SetFontSize(5.5f);
      warn->SetSortingOrder(60);
    });
    // The links are set before Init hands the screen to the opponent, so Player, Hud and WeakSpots
    // are already filled when it first sees them.
    screen->hud = &hud;
    screen->Player = &player;
    screen->Hud = &hud;
    screen->WeakSpots = &spots;
    spots.opponent = opponent;
    spots.owner = screen;
    // The level comes from the node first, and Init follows; keep this order.
    opponent->SetBoxerLevel(node);
    opponent->Init(screen);
  }
  ~BoxingScene() {
    // Both values are shared by the whole process, and a test that stopped in slow motion or while
    // paused would pass them on to the next one.
    BoxingFight::IsPaused = false;
    platform::Time::SetTimeScale(1);
  }
  // The screen starts itself on its first frame (no tutorial here); then the bout begins.
  void Start() {
    app.Step(1);
    opponent->OnGameStart();
  }
};
