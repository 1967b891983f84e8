// The opponent's set-up: level and figures from the node, the armour roll, the size by kind, the
// binding of its rigs and zones, and the start of the bout.
#include <fmt/format.h>

#include <cmath>

#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/BoxerRigs.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/boxing/ZorvArmor.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/run/ZorvGameManager.h"

using platform::Log;
using St = Boxer_Opponent::BoxerState;

namespace {
// A null node counts as ordinary, so set-up can run without one.
bool IsElite(const NodeData* node) { return node && node->GetNodeType() == NodeType::Varrin_Elite; }

// A fresh opponent record as the run makes one, for a node that came without.
std::shared_ptr<BoxerData> DefaultRecord(const NodeData& node) {
  // The armour fields start at -1, which CheckArmor reads as not rolled yet, so a record made here
  // still gets its armour roll. BoxerIndex later picks the name, and GetBoxerName wraps it into
  // the list, so its range need not match the list's length.
  auto b = std::make_shared<BoxerData>();
  b->Type = BoxerUnitType::Default;
  b->BG_Story = node.StoryId;
  b->BG_Seed = FightDice::Get().Range(0, 1000);
  b->HP_Ratio = 1;
  b->Helmet_Armor = -1;
  b->Chest_Armor = -1;
  b->BoxerIndex = FightDice::Get().Range(0, 10000);
  return b;
}
}  // namespace

// Finds the helmet and chest piece once per opponent. The flag is set even when neither is found,
// so a piece added afterwards is not picked up. Where several pieces share a type, the last one
// found is kept.
void Boxer_Opponent::InitArmor() {
  if (armorInitilized) return;
  for (ZorvArmor* a : Object()->GetComponentsInChildren<ZorvArmor>(true)) {
    if (a->Type() == ZorvArmor::ZorvArmorType::Helmet) _maskArmor = a;
    else if (a->Type() == ZorvArmor::ZorvArmorType::ChestArmor) _bodyArmor = a;
  }
  armorInitilized = true;
}

// Must run before Init, which reads the level, the scale and the audio source set here. The pieces
// are bound first because CheckArmor zeroes the points of a piece that is not bound.
void Boxer_Opponent::SetBoxerLevel(std::shared_ptr<::NodeData> node) {
  InitArmor();
  if (!AudioSource) AudioSource = Object()->GetComponent<platform::AudioSource>();
  NodeData = std::move(node);
  if (NodeData && !NodeData->BoxerData) {
    // The later steps read the record: make the one the run would have made.
    Log::Error(" BOXER DATA NULL! A fresh opponent record is made for the node");
    // The run's own generator is called only when this node is its current one. The check after it
    // covers both the other nodes and a generator that left the record empty.
    if (ZorvGameManager::GameData && ZorvGameManager::GameData->CurrentNode == NodeData) ZorvGameManager::GenerateBoxerData();
    if (!NodeData->BoxerData) NodeData->BoxerData = DefaultRecord(*NodeData);
  }
  // Levels start at 1, so the figures below never see zero or a negative level.
  const int32_t level = std::max(1, ZorvBoxingManager::GetOpponentLevel(NodeData.get()));
  boxerLevel = level;
  ::BoxerData* record = BoxerData();
  const BoxerUnitType kind = record ? record->Type : BoxerUnitType::Default;
  Log::Debug("Loading Boxer Ratio: " + std::to_string(record ? record->HP_Ratio : 1.f) + " Boxer lvl: " + std::to_string(level));
  const bool elite = IsElite(NodeData.get());
  dmg = static_cast<float>(ZorvBoxingManager::GetOpponent_DMG(level, kind, elite));
  ARM = ZorvBoxingManager::GetOpponent_ARM(level, kind, elite);
  // Every kind other than Default is timed as a boss.
  RefreshSpeed(level, kind != BoxerUnitType::Default);
  HP_Max = ZorvBoxingManager::GetOpponent_HP(level, kind, elite);
  const float ratio = record ? record->HP_Ratio : 1.f;
  // The record carries health as a share of the maximum, so it follows changes in the formula. At
  // level 10 an ordinary opponent has HP_Max 1300, and a ratio of 0.5 starts it at 650. Without a
  // record it starts full.
  HP = trueHP = ZorvBoxingManager::Truncate(ratio * static_cast<float>(HP_Max));
  if (record) {
    // A negative value means the bonus has not been rolled. The result is kept on the record, so
    // setting the same node up again does not roll a new one.
    if (record->GoldBonusMax < 0) record->GoldBonusMax = FightDice::Get().Range(150, 250) + (elite ? 100 : 0);
    CheckArmor(*record);
  }
  BoxerAi = std::make_unique<::BoxerAi>(this);
  RefreshBoxerSize();
  Log::Debug(fmt::format("<color=red> SETTTING LEVEL: </color>{} DMG: {} SlowMotionSpeed: {} HP: {} HPMax: {} ARMOR: {} BoxerSpeed: {}",
                         level, dmg, SlowMotionTime, HP, HP_Max, ARM, BoxerSpeed));
}

// Both results follow the natural logarithm of the level, so early levels change them most. Level
// 1 gives time 0.05 and speed 1; level 10 gives about 0.027 and 1.23. For an ordinary opponent off
// mobile, time reaches its floor of 0.02 at level 21 while speed goes on rising. The boss and
// mobile factors multiply the speed and divide the time.
std::pair<float, float> Boxer_Opponent::SlowMotionFor(int32_t level, bool isBoss, bool isMobile) {
  float c = isBoss ? 1.1f : 1.0f;
  if (isMobile) c *= 0.92f;
  const float l = std::log(static_cast<float>(std::max(1, level)));
  const float time = std::max(0.02f, (0.05f - 0.01f * l) / c);
  const float speed = (1 + 0.1f * l) * c;
  return {time, speed};
}

void Boxer_Opponent::RefreshSpeed(int32_t level, bool isBoss) {
  const auto [time, speed] = SlowMotionFor(level, isBoss, ::MiniGame::IsMobilePlatform());
  SlowMotionTime = time;
  BoxerSpeed = speed;
}

// Rolls the armour once per record, then hands the points to the pieces. Only elites get points:
// the chest alone at levels 1 to 9, the helmet and perhaps the chest at 10 to 19, both at 20 to
// 29. Otherwise both stay at 0.
void Boxer_Opponent::CheckArmor(::BoxerData& record) {
  if (record.Helmet_Armor < 0) {
    // Zero replaces the -1 mark before the roll, so a record that wins no armour is not rolled
    // again next time.
    record.Helmet_Armor = 0;
    record.Chest_Armor = 0;
    const bool elite = IsElite(NodeData.get());
    const int32_t l = boxerLevel;
    FightDice& dice = FightDice::Get();
    if (l >= 10 && l <= 19) {
      // This roll is drawn for ordinary opponents too. Moving it under the elite test would shift
      // the later results of the shared dice.
      const bool withChest = dice.IsSuccess(50);
      if (elite) {
        record.Helmet_Armor = dice.Range(8, 12);
        record.Chest_Armor = withChest ? dice.Range(8, 12) : 0;
      }
    } else if (elite && l >= 1 && l <= 9) {
      record.Chest_Armor = dice.Range(5, 7);
    } else if (elite && l >= 20 && l <= 29) {
      record.Helmet_Armor = dice.Range(8, 15);
      record.Chest_Armor = dice.Range(8, 15);
    }
  }
  // A rig without the piece must not keep points for it in the record, even when they were rolled
  // or stored earlier.
  if (!_maskArmor) record.Helmet_Armor = 0;
  if (!_bodyArmor) record.Chest_Armor = 0;
  RefreshArmor(record);
}

void Boxer_Opponent::RefreshArmor(::BoxerData& record) {
  InitArmor();
  if (_maskArmor) _maskArmor->Init(record.Helmet_Armor);
  if (_bodyArmor) _bodyArmor->Init(record.Chest_Armor);
}

// The scale and the object's own position are set outright, but the drop is subtracted from the
// parent's current height. A repeat call on the same parent lowers it again, by 2 each time for
// Zorv_0.
void Boxer_Opponent::RefreshBoxerSize() {
  platform::SceneObject* p = Object()->Parent();
  const BoxerUnitType kind = BoxerData() ? BoxerData()->Type : _typeOfUnit;
  float scale = 0, down = 0;
  switch (kind) {
    case BoxerUnitType::Default:
      scale = IsElite(NodeData.get()) ? 9.6f : 8.f;
      down = IsElite(NodeData.get()) ? 1.f : 0.f;
      break;
    case BoxerUnitType::Zorv_0: scale = 9.6f; down = 2; break;
    case BoxerUnitType::Zorv_1:
    case BoxerUnitType::Zorv_2: scale = 10.4f; down = 3; break;
    default: return;
  }
  Object()->SetLocalScale({scale, scale});
  if (p) {
    platform::Vector3 at = p->LocalPosition();
    at.y -= down;
    p->SetLocalPosition(at);
  }
  Object()->SetLocalPosition({0, -6.67f, 0});
  Object()->SetAsFirstSibling();
}

void Boxer_Opponent::Init(BoxingFight* miniGame) {
  MiniGame = miniGame;
  if (MiniGame) {
    MiniGame->Opponent = this;
    _fightLife = MiniGame->GetLifetime();
  }
  // Taken after SetBoxerLevel has applied the size by kind, so it holds that size.
  localScale = Object()->LocalScale();
  if (!LeftArmCol && _leftArm) LeftArmCol = _leftArm->GetComponentInChildren<platform::Collider2D>(true);
  if (!RightArmCol && _rightArm) RightArmCol = _rightArm->GetComponentInChildren<platform::Collider2D>(true);
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  // The flag keeps a second Init from adding the behaviour again.
  if (Animator && !_hookAttached) {
    // The punch clips play out into this state: the action ends there.
    Animator->AddBehaviour("PunchEnd", std::make_shared<OnReturnToIdleBehaviour>(OnReturnToIdleBehaviour::State::OnEnter));
    _hookAttached = true;
  }
  BoxerHead = Object()->GetComponentInChildren<::BoxerHead>(true);
  if (BoxerHead) {
    BoxerHead->Init(this, boxerLevel);
    if (!_headCol) _headCol = BoxerHead->Object()->GetComponentInChildren<platform::Collider2D>(true);
  }
  const BoxerUnitType kind = BoxerData() ? BoxerData()->Type : _typeOfUnit;
  int32_t alternate = -1;
  switch (kind) {
    case BoxerUnitType::Zorv_0:
      if (AudioSource) AudioSource->pitch = 1.08f;
      alternate = 1;
      break;
    case BoxerUnitType::Zorv_1:
      if (AudioSource) AudioSource->pitch = 1;
      alternate = 2;
      break;
    case BoxerUnitType::Zorv_2:
      if (AudioSource) AudioSource->pitch = 1;
      alternate = 3;
      break;
    default: break;
  }
  BoxerBody = Object()->GetComponentInChildren<::BoxerBody>(true);
  if (BoxerBody) {
    // The alternate number is 1 to 3 for the three bosses and -1 for other kinds.
    BoxerBody->Init(this, boxerLevel, alternate);
    if (platform::SceneObject* holder = BoxerBody->Object()->Parent()) {
      // The zones are told apart only by the order of the colliders on the body's parent: chest,
      // stomach, belt. Reordering them there would swap the zones; with fewer than three, the
      // remaining fields are left as they were.
      const auto zones = holder->GetComponents<platform::Collider2D>();
      if (zones.size() > 0) _chestCol = zones[0];
      if (zones.size() > 1) _stomachCol = zones[1];
      if (zones.size() > 2) _beltCol = zones[2];
    }
  }
  if (platform::SceneObject* first = Object()->GetChild(0)) {
    // The sprite sits on the first child of the named arm, and a missing link on the way gives
    // null.
    auto armSprite = [&](const char* name) -> platform::SpriteRenderer* {
      platform::SceneObject* arm = first->FindChild(name);
      platform::SceneObject* child = arm ? arm->GetChild(0) : nullptr;
      return child ? child->GetComponent<platform::SpriteRenderer>() : nullptr;
    };
    leftArmSr = armSprite("ArmLeft");
    rightArmSr = armSprite("ArmRight");
  }
  Object()->SetActive(true);
  ChangeDirection(Direction::Left);
}

void Boxer_Opponent::OnGameStart() {
  RefreshIdleState();
  actionTimer = 1;
  // The display has to be bound before the name is written, because UpdateBoxerName returns at
  // once without it. The bar comes after LoadBuffs, so it shows the health as it stands then.
  if (MiniGame && MiniGame->Hud) BoxingUI = MiniGame->Hud;
  UpdateBoxerName();
  LoadBuffs();
  if (BoxingUI) BoxingUI->UpdateOpponentBar(HP, HP_Max);
}

void Boxer_Opponent::UpdateBoxerName() {
  if (!BoxingUI) return;
  const ::BoxerData* record = BoxerData();
  const std::string name = ZorvBoxingManager::GetBoxerName(record ? record->Type : _typeOfUnit, record ? record->BoxerIndex : 0);
  const std::string level = FormatText(GameStringPool::GetString(StringValueType::ZORV_LV, "Lv: {0}"), {std::to_string(boxerLevel)});
  // The colour is argument 2 and wraps only the level. With the fallback text, a name of Varrin at
  // level 12 gives "Varrin <color=#ffd200ff>Lv: 12</color>".
  BoxingUI->SetOpponentTitle(fmt::format("{0} <color={2}>{1}</color>", name, level, "#ffd200ff"));
}
