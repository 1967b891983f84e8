/*
 * Builds sample battle screens from made-up data, registers them as templates and lists each with
 * ArenaScreens, so that they can be shown without a running battle. The heads-up display, the
 * target choice and the camera stops also get a small battle world under the same root. In it a
 * preview component waits for the camera's mediator, then places the units and sets up the chosen
 * shot. While it lives, the preview replaces the player's preferences and the camera motion
 * option, and it puts both back when it is destroyed.
 */
#include "arena/client/battle/ArenaBattleScreens.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/battle/hud/BattleAbilityBar.h"
#include "arena/client/battle/hud/BattleAbilityDescription.h"
#include "arena/client/battle/BattleFieldScreen.h"
#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/hud/BattleHud.h"
#include "arena/client/battle/hud/BattleItemSlotPanel.h"
#include "arena/client/battle/hud/EndGameScreens.h"
#include "arena/client/battle/camera/CameraMovable.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/units/PublicManager.h"
#include "arena/client/battle/units/PublicUnit.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/hud/TargetSelection.h"
#include "arena/client/battle/hud/UnitPortrait.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/data/LobbyContent.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/widgets/LfPrefabs.h"
#include "arena/client/kit/TourWorld.h"
#include "foundation/Option.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/UnitNameType.h"
#include "platform/binding/BindingPackage.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/binding/MediationBinder.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"

using platform::SceneObject;

namespace {

// A group with a single enemy, enough to stand for one wave in BuildHud.
StageEnemies Group(UnitNameType kind) {
  StageEnemies group;
  group.Enemies = {StageEnemy{100, static_cast<int32_t>(kind)}};
  return group;
}

// A column slot shown with a name, full mana and stamina and a wounded health bar.
void ShowColumn(InGameStatusSlot* slot, const BattleCharacterDefaultData& unit, const std::string& name) {
  // Without a slot or a status in it, the column is left as it was created.
  if (!slot || !slot->InGameStatus) return;
  slot->Object()->SetActive(true);
  InGameStatus& status = *slot->InGameStatus;
  const auto type = static_cast<UnitNameType>(unit.Type);
  // Types of 500 and above get small caps; the story editor's stage label marks bosses by the same
  // limit.
  status.SmallCapsName = unit.Type >= 500;
  status.ShowName(name, unit.Level, type);
  status.UpdateBarVisibility(type);
  if (status.UnitPortrait) status.UnitPortrait->UpdateDefaultData(unit);
  // Settled: no change animating.
  const std::pair<StatBar*, std::pair<float, float>> bars[] = {
      {status._hpBar.Get(), {64, 100}}, {status._mpBar.Get(), {40, 40}}, {status._spBar.Get(), {24, 30}}};
  for (const auto& [bar, value] : bars)
    if (bar) {
      bar->UpdateStatBar(value.first, value.second);
      // One very large step carries the bar through its whole change at once, so that health, for
      // example, rests at 64 of 100.
      bar->UpdateUpdatable(10000);
    }
  // No effects on either.
  if (status._effects)
    for (SceneObject* icon : status._effects->Children()) icon->SetActive(false);
}

// The heads-up pieces as they stand in the second wave of a story stage, during the player's pick
// of an ability: the bar full, one ability held open, the pouch open, and both status columns.
void BuildHud(SceneObject& root) {
  platform::RectTransform::Get(&root)->Stretch();
  // Creates a pool only when there is neither an instance nor loaded sprites, so building the
  // screen again adds no second one.
  if (!SpritePool::Instance() && SpritePool::Swords.empty())
    SceneObject::Create("SpritePool", &root)->AddComponent<SpritePool>();
  // The spells for the bar below are read from this content. The flag keeps a later build from
  // loading it again.
  if (!LobbyContent::IsInternalDataLoaded) {
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
  }
  EnemyWaveCounter* waves = EnemyWaveCounter::Create(&root);
  // Four waves of one enemy each, the last a boss. UpdateWave and the text given to the number
  // display below both have to name the same wave, here the second.
  waves->InitWithGroups({Group(UnitNameType::Rat), Group(UnitNameType::Player), Group(UnitNameType::Rat),
                         Group(UnitNameType::Boss_Lost_Knight)});
  waves->UpdateWave(2);
  BattleWaveDisplay* number = BattleWaveDisplay::Create(&root);
  number->UpdateBattleWave("2");

  InGameStatusSlotManager* columns = InGameStatusSlotManager::Create(&root);
  BattleCharacterDefaultData fighter;
  fighter.Type = static_cast<int32_t>(UnitNameType::Player);
  fighter.Level = 3;
  fighter.AppearanceData.CreationData.Hair = 2;
  fighter.AppearanceData.EquipmentData = {"624", "964", "844", "804", {}, {}};
  ShowColumn(columns->LeftSlot.Get(), fighter, "<color=#00ff00ff>Rookie</color>");
  BattleCharacterDefaultData boss;
  boss.Type = static_cast<int32_t>(UnitNameType::Boss_Lost_Knight);
  boss.Level = 12;
  ShowColumn(columns->RightSlot.Get(), boss, GameStringPool::GetString(StringValueType::NAME_BOSS_0));

  BattleAbilityPanel* bar = BattleAbilityPanel::Create(&root, "BattleAbilityPanel", "BattleInventory");
  bar->Object()->SetActive(true);
  std::vector<BattleSpellData> entries;
  // Takes the first eleven spells that carry spell data. Once the list is full, the rest of the
  // loop adds nothing.
  for (const CatalogItemExpanded::Ptr& spell : LobbyContent::Spells())
    if (spell && spell->CustomCatalogSpellData && entries.size() < 11) {
      // The made-up values follow from the spell's place in the bar: places 2 and 7 are cooling
      // down with 3, place 4 is the one too dear, and the value 5 * i gives 0, 5, 10 and so on.
      const int32_t i = static_cast<int32_t>(entries.size());
      // Some cooling down, one too dear, the rest ready.
      entries.push_back({spell->ItemId(), false, i != 4, i % 5 == 2 ? 3 : 0, 5.f * static_cast<float>(i), 2, 0});
    }
  // Three pouch entries follow the spells. Their fifth value falls from 3 to 1 while the last
  // rises from 0 to 2, and the third entry has its flag off.
  for (int32_t place = 0; place < 3; ++place) entries.push_back({"95", true, place != 2, 0, 3.f - place, 0, static_cast<float>(place)});
  bar->UpdateSpells(&entries);
  // The button's parent is switched on, not just the button, as a hidden parent would keep it out
  // of sight.
  if (bar->_invBtn) bar->_invBtn->Object()->Parent()->SetActive(true);
  bar->SetInventoryVisible(true);
  // The second slot is the one described, hence the test for more than one slot; otherwise no
  // description opens.
  if (bar->_battleAbilityDescription && bar->AbilitySlots.size() > 1)
    bar->_battleAbilityDescription->Show(bar->AbilitySlots[1].Get());
}

// A result of 1 gets the winner's rewards: 120 gold, a crowd bonus, gems and the daily bonus.
// Other results get 15 gold and 12 experience, with no bonus and no gems.
void BuildEnd(SceneObject& root, int32_t result) {
  platform::RectTransform::Get(&root)->Stretch();
  EndGameScreen* screen = EndGameScreen::Create(&root);
  EndGameData data;
  data.GameEndType = result;
  data.GoldEarned = result == 1 ? 120 : 15;
  data.CrowdBonusEarned = result == 1 ? 30 : 0;
  data.ExperienceGained = result == 1 ? 45 : 12;
  data.Gems = result == 1 ? 2 : 0;
  data.DailyBonus = result == 1;
  screen->SetEndGameData(data);
  // The tour looks at the panel as it stands once counted: here each row counts in a few frames.
  for (float* speed : {&screen->gold_speed, &screen->gold_bonus_speed, &screen->experience_speed, &screen->gem_speed})
    *speed *= 20;
}

// The panel a chosen ability waits on: its icon between the cancel and confirm buttons.
void BuildTargetChoice(SceneObject& root) {
  platform::RectTransform::Get(&root)->Stretch();
  if (!LobbyContent::IsInternalDataLoaded) {
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
  }
  TargetSelection* panel = TargetSelection::Create(&root, "TargetSelection");
  // The first spell with spell data supplies the icon. When there is none, the panel is still
  // shown, with the picture it was created with.
  for (const CatalogItemExpanded::Ptr& spell : LobbyContent::Spells())
    if (spell && spell->CustomCatalogSpellData) {
      if (panel->_spellImg) panel->_spellImg->SetSprite(TargetSelection::PanelIcon(spell.get(), nullptr));
      break;
    }
  panel->Object()->SetActive(true);
}

void BuildGameOver(SceneObject& root) {
  platform::RectTransform::Get(&root)->Stretch();
  GameOverScreen::Create(&root)->Show();
}

void BuildWaiting(SceneObject& root) {
  platform::RectTransform::Get(&root)->Stretch();
  WaitingScreen::Create(&root);
}

// ---- the battle camera and its crowd, seen apart from the scene behind the tour ----

class CameraStopContext : public platform::ContextView {
 protected:
  void Initialise() override {
    // The context has to exist before it is started.
    CreateContext<platform::Context>(*this);
    StartContext();
  }
};

class CameraStopPackage : public platform::BindingPackage {
 protected:
  void MapBindings(platform::CommandBinder&, platform::InjectionBinder&, platform::MediationBinder& mediation) override {
    // Without this binding the view would get no mediator, and the preview's Tick would go on
    // waiting for one.
    mediation.Bind<BattleCameraView, BattleCameraMediator>();
  }
};

// Opening is the shared set-up with nothing added; the other shots each start one camera or crowd
// action on top of it.
enum class CameraShot { Opening, Follow, CloseUp, Shake, Cheer };

// A first-stage battle's camera: its backdrop and a full crowd, a fighter and a rat. The shot is
// taken once the camera has registered.
class BattleCameraPreview : public platform::Component {
 public:
  // This field and the world are filled in after the component has been added, so they may be read
  // from Tick on but not in Initialise.
  CameraShot shot = CameraShot::Opening;
  platform::Ref<SceneObject> world;

 protected:
  void Initialise() override {
    PlayerData* player = PlayerData::Instance();
    if (player) {
      // Kept whole, because the preferences are replaced as a whole below and not just in the map
      // and seats.
      _savedPrefs = player->GamePrefData;
      GameLobbyPreferenceData prefs;
      prefs.MapInitialData.MapId = 0;
      // Seats 0 to 35 are filled by a fixed formula, so the crowd is the same at each build: seat
      // 0 gets 3, seat 1 gets 10 and seat 35 gets 248.
      for (int32_t seat = 0; seat < 36; ++seat)
        prefs.MapInitialData.SpectatorData.Units.push_back({seat, 7 * seat + 3});
      player->GamePrefData = prefs;
    }
    if (Option* option = Option::Instance()) {
      // The player's choice is saved before motion is switched on for the shots.
      _savedMotion = option->CameraMotion();
      option->SetCameraMotion(true);
    }
  }
  void Tick() override {
    BattleCameraMediator* camera = BattleCameraMediator::Instance();
    // The mediator registers some time after the world is built, so each tick tries again until
    // both it and its view are there.
    if (!camera || !camera->View()) return;
    // Makes the set-up run once. Without it each further tick would add another fighter and start
    // the shot again.
    SetEnabled(false);
    if (!LobbyContent::IsInternalDataLoaded) LobbyContent::LoadInternalData();
    BattleCameraView* view = camera->View();
    // The camera is put at its origin before its position is read, as the units are placed
    // relative to that middle.
    camera->JumpToOrigin();
    // Either side of the opening frame's middle, on the sand.
    platform::Vector3 middle = view->_camera ? view->_camera->Object()->Position() : platform::Vector3{};
    // With the middle at 0, 0 the fighter stands at -0.2, -2.2 and the rat at 0.2, -2.2.
    Unit* fighter = MakeUnit(UnitNameType::Player, {middle.x - 0.2f, middle.y - 2.2f});
    // The camera moving off the middle would leave the rat half out of the picture.
    if (shot != CameraShot::Follow && shot != CameraShot::Shake) MakeUnit(UnitNameType::Rat, {middle.x + 0.2f, middle.y - 2.2f});
    switch (shot) {
      case CameraShot::Opening: break;
      case CameraShot::Follow: camera->FollowUnit(fighter); break;
      case CameraShot::CloseUp: camera->HardZoomInOnUnit(fighter, 5); break;
      case CameraShot::Shake:
        // Far to the left, then a jump further left: the picture stops at the foreground's edge.
        if (CameraMovable* movable = view->CameraMovable.Get()) {
          // Position and InitialPosition are moved together, so that the object and its recorded
          // starting point agree when the shaking begins.
          movable->Object()->SetPosition({-40, 0, movable->ZComponent});
          movable->InitialPosition = {-40, 0};
        }
        camera->SetShaking(CameraShackable::CameraShakingMotions::Left_Jump);
        break;
      case CameraShot::Cheer:
        if (PublicManager* crowd = camera->PublicManager()) {
          crowd->MakeCrowdScream();
          const std::vector<std::string> quotes = PublicManager::QuotePool(static_cast<int32_t>(UnitNameType::Public), true);
          // The spectator at index 8 speaks, which needs at least nine in the crowd, a filled
          // place and a quote to say.
          if (crowd->Spectators.size() > 8 && crowd->Spectators[8] && !quotes.empty())
            crowd->Spectators[8]->UpdateTextBubble(quotes.front());
        }
        break;
    }
  }
  // Looks up both singletons again, since either may have gone since Initialise.
  void OnDestroyed() override {
    if (PlayerData* player = PlayerData::Instance()) player->GamePrefData = _savedPrefs;
    if (Option* option = Option::Instance()) option->SetCameraMotion(_savedMotion);
  }

 private:
  Unit* MakeUnit(UnitNameType kind, platform::Vector2 at) {
    // A kind without a prefab of its own falls back to the unit template folder plus the kind's
    // name. The result is null when there is no world, no such template or no Unit inside it.
    std::optional<std::string> path = LfPrefabs::GetUnitPrefab(kind);
    if (!path) path = std::string(LobbyData::UNIT_TEMPLATE_FOLDER) + "/" + std::string(EnumToString(kind));
    SceneObject* figure = path && world ? platform::Templates::Instantiate(*path, world.Get()) : nullptr;
    Unit* unit = figure ? figure->GetComponentInChildren<Unit>(true) : nullptr;
    if (!unit) return nullptr;
    BattleCharacterDefaultData data;
    data.Type = static_cast<int32_t>(kind);
    data.Level = 3;
    // Different teams make the fighter and the rat opponents.
    data.TeamId = kind == UnitNameType::Player ? 0 : 1;
    data.AppearanceData.CreationData.Hair = 2;
    if (kind == UnitNameType::Player) data.Name = "Rookie";
    // The unit is placed first, so InitUnit runs with it already standing at its spot.
    unit->Object()->SetPosition({at.x, at.y, 0});
    unit->InitUnit(kind == UnitNameType::Player ? "tour-fighter" : "tour-rat", data, false);
    return unit;
  }
  std::optional<GameLobbyPreferenceData> _savedPrefs;
  bool _savedMotion = false;
};

// The battle world of a camera stop, behind whatever else the stop shows.
void AddBattleWorld(SceneObject& root, CameraShot shot) {
  // First: the camera reads the battle's start data (map, seats) from the player store as it
  // registers; the stop brings a store when the scene holds none.
  if (!PlayerData::Instance()) SceneObject::Create("PlayerData", &root)->AddComponent<PlayerData>();
  // Added before the world is built, so that its Initialise can put the map and the seats into the
  // store before the camera reads them.
  auto* preview = root.AddComponent<BattleCameraPreview>();
  preview->shot = shot;
  SceneObject* world = SceneObject::Create("BattleCameraWorld", &root);
  // The context and its bindings are put on the world before the camera view is built, as the view
  // gets its mediator through them.
  world->AddComponent<CameraStopContext>();
  world->AddComponent<CameraStopPackage>();
  BattleCameraView::Build(*world);
  preview->world = world;
  root.AddComponent<kit::TourWorld>()->world = world;
}

// The name "CloseUp" gives the template path "Prefabs/Battle/Tour/CameraCloseUp" and the screen
// name "battle-camera-closeup".
void RegisterCameraStop(const std::string& name, CameraShot shot) {
  const std::string path = "Prefabs/Battle/Tour/Camera" + name;
  // The shot is captured by value, because the builder runs after this function has returned.
  platform::Templates::Register(path, [shot](SceneObject& root) {
    platform::RectTransform::Get(&root)->Stretch();
    AddBattleWorld(root, shot);
  });
  std::string file = name;
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
  // hence the cast to unsigned char.
  for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ArenaScreens::Add({"battle", "battle-camera-" + file, path});
}

}  // namespace

// The path is the one link between a registered template and its listed screen, so both strings
// have to be changed together.
void RegisterArenaBattleScreens() {
  RegisterBattleFieldTemplate();
  ArenaScreens::Add({"battle", "battle-field", std::string(BATTLE_FIELD_TEMPLATE)});
  // Both stand over a battle, as a player meets them.
  platform::Templates::Register("Prefabs/Battle/Hud", [](SceneObject& root) {
    BuildHud(root);
    AddBattleWorld(root, CameraShot::Opening);
  });
  platform::Templates::Register("Prefabs/Battle/EndGameWon", [](SceneObject& root) { BuildEnd(root, 1); });
  platform::Templates::Register("Prefabs/Battle/EndGameLost", [](SceneObject& root) { BuildEnd(root, 2); });
  platform::Templates::Register("Prefabs/Battle/TargetChoice", [](SceneObject& root) {
    BuildTargetChoice(root);
    AddBattleWorld(root, CameraShot::Opening);
  });
  platform::Templates::Register("Prefabs/Battle/GameOver", BuildGameOver);
  platform::Templates::Register("Prefabs/Battle/Waiting", BuildWaiting);
  ArenaScreens::Add({"battle", "battle-hud", "Prefabs/Battle/Hud"});
  ArenaScreens::Add({"battle", "battle-target-choice", "Prefabs/Battle/TargetChoice"});
  ArenaScreens::Add({"battle", "battle-end-won", "Prefabs/Battle/EndGameWon"});
  ArenaScreens::Add({"battle", "battle-end-lost", "Prefabs/Battle/EndGameLost"});
  ArenaScreens::Add({"battle", "battle-game-over", "Prefabs/Battle/GameOver"});
  ArenaScreens::Add({"battle", "battle-waiting", "Prefabs/Battle/Waiting"});
  RegisterCameraStop("Opening", CameraShot::Opening);
  RegisterCameraStop("Follow", CameraShot::Follow);
  RegisterCameraStop("CloseUp", CameraShot::CloseUp);
  RegisterCameraStop("Shake", CameraShot::Shake);
  RegisterCameraStop("Cheer", CameraShot::Cheer);
}
