/*
 * Drives the small displays of the battle screen: the fading message line, the row of enemy wave
 * icons, the endless wave number, the queue of timed messages and a few simple fields. Most follow
 * one pattern, where a set-up method finds or receives the child widgets and later updates write
 * into them. Several use their object's active state as their own state: a hidden wave counter
 * ignores updates, and an active GameMessage means that a message is on show. Set-up therefore has
 * to come before the updates.
 */
#include "arena/client/battle/hud/BattleHud.h"

#include <algorithm>

#include "arena/client/battle/hud/StatBar.h"
#include "arena/client/battle/hud/StringValueReader.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/data/PlayerData.h"
#include "arena/rules/GameInfo.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/RichText.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
// The icon must be created before the cross, because EnemyWaveSlot::Init tells the two pictures
// apart only by child order.
SceneObject* MakeSlot(SceneObject* parent) {
  SceneObject* slot = SceneObject::Create("Slot", parent);
  RectTransform::Get(slot)->SetSizeDelta({100, 100});
  DefaultControls::CreateImage(slot, "Icon", {92, 92});
  Image* cross = DefaultControls::CreateImage(slot, "Cross", {92, 92});
  cross->SetSprite(Sprite::Load("Sprites/Arena/Hud/WaveCross"));
  slot->AddComponent<EnemyWaveSlot>();
  return slot;
}

// The trigger name is recorded even when the object has no animator, so the record shows what was
// last requested and not what was played.
void Trigger(SceneObject* object, std::string& record, const char* trigger) {
  record = trigger;
  if (auto* animator = object->GetComponent<Animator>()) animator->SetTrigger(trigger);
}
}  // namespace

// --- Message line ----------------------------------------------------------------------------

void BattleTextField::Initialise() {
  s_instance.Claim(this);
  if (!Text)
    if (auto* label = Object()->GetComponentInChildren<Label>(true)) Text = Ref<Label>(label);
  auto* group = Object()->GetComponent<CanvasGroup>();
  // An existing group is reused and one is added only when missing, so a repeated set-up does not
  // stack groups.
  FadeGroup = Ref<CanvasGroup>(group ? group : Object()->AddComponent<CanvasGroup>());
  Clear();
  Object()->SetActive(false);
}

void BattleTextField::OnDestroyed() {
  s_instance.Release(this);
  isPlaying = false;
}

void BattleTextField::Clear() {
  TextHistory.clear();
  textCount = 0;
  if (Text) Text->SetText("");
  isPlaying = false;
}

float BattleTextField::Alpha() const { return FadeGroup ? FadeGroup->Alpha() : 1.f; }

void BattleTextField::SetAlpha(float alpha) {
  if (FadeGroup) FadeGroup->SetAlpha(alpha);
  // Reaching zero only clears the flag; Tick sees that and deactivates the object.
  if (alpha <= 0) isPlaying = false;
}

void BattleTextField::UpdateText(const std::string& str) {
  if (str.empty()) return;
  // The oldest line goes before the new one is added: with a capacity of three, a fourth text
  // leaves lines two to four.
  if (textCount >= textCapacity) TextHistory.erase(TextHistory.begin());
  TextHistory.push_back(str);
  textCount = static_cast<int32_t>(TextHistory.size());
  std::string shown;
  for (const std::string& line : TextHistory) shown += line + "\n";
  if (Text) Text->SetText(shown);
  // The line shows with each text and stands its full time from the newest.
  if (!Object()->ActiveSelf()) Object()->SetActive(true);
  else OnShown();
  // Set after OnShown, since SetAlpha clears the flag when it is given an alpha of zero.
  isPlaying = true;
}

void BattleTextField::OnShown() {
  lifeTime = initial_lifeTime;
  SetAlpha(initial_alpha);
}

void BattleTextField::Tick() {
  if (!isPlaying) return;
  lifeTime -= Time::DeltaTime();
  // The line keeps its alpha until disappearTime seconds remain, then fades in proportion. With a
  // disappearTime of 2 and 0.5 seconds left, alpha is 0.25. Once lifeTime is at or below zero,
  // SetAlpha ends the play and the next line hides the object.
  if (lifeTime <= disappearTime) SetAlpha(lifeTime * 1.f / disappearTime);
  if (!isPlaying) Object()->SetActive(false);
}

// --- Wave icons ------------------------------------------------------------------------------

EnemyWaveSlot::EnemyWaveState EnemyWaveSlot::StateOf(const StageEnemies& group) {
  // The strongest kind in the group decides: one boss settles it at once, otherwise one
  // player-like unit makes the group Varrin. An empty group counts as Creature.
  bool fighter = false;
  for (const StageEnemy& enemy : group.Enemies) {
    const auto kind = static_cast<UnitNameType>(enemy.UnitType);
    if (UnitInfo::IsBoss(kind)) return EnemyWaveState::Boss;
    fighter = fighter || UnitInfo::IsPlayerLike(kind);
  }
  return fighter ? EnemyWaveState::Varrin : EnemyWaveState::Creature;
}

void EnemyWaveSlot::Init(EnemyWaveCounter* enemyWaveCounter, const StageEnemies& enemyGroup) {
  std::vector<Image*> images;
  for (size_t i = 0; i < Object()->ChildCount(); ++i)
    if (auto* image = Object()->GetChild(i)->GetComponent<Image>()) images.push_back(image);
  // Only direct children with an Image count. With any number other than two, a new slot stays
  // uninitialised and SetState does nothing on it.
  if (images.size() != 2) {
    Log::Warning("A wave slot needs an icon and a cross; it has " + std::to_string(images.size()) + " pictures");
    return;
  }
  Counter = enemyWaveCounter;
  _mainImg = Ref<Image>(images[0]);
  _xImg = Ref<Image>(images[1]);
  // Must be set before the SetState call below, which returns early on an uninitialised slot.
  _isInit = true;
  _xImg->Object()->SetActive(false);
  _mainImg->Object()->SetActive(true);
  _isAlive = true;
  SetState(true, StateOf(enemyGroup));
}

void EnemyWaveSlot::SetState(bool isAlive, EnemyWaveState state) {
  if (!_isInit) return;
  _isAlive = isAlive;
  if (!isAlive) {
    _xImg->Object()->SetActive(true);
    _mainImg->SetAlpha(0.5f);
  }
  // Null and Empty mean that the kind is unchanged, so a caller can cross out a wave without
  // knowing its kind, and the picture stays.
  if (state == EnemyWaveState::Null || state == EnemyWaveState::Empty) return;
  State = state;
  const char* sprite = state == EnemyWaveState::Varrin   ? EnemyWaveCounter::VARRIN_SPRITE
                       : state == EnemyWaveState::Boss ? EnemyWaveCounter::BOSS_SPRITE
                                                       : EnemyWaveCounter::CREATURE_SPRITE;
  _mainImg->SetSprite(Sprite::Load(sprite));
  const float scale = state == EnemyWaveState::Boss ? 1.2f : 1.f;
  _mainImg->Object()->SetLocalScale({scale, scale});
}

EnemyWaveCounter* EnemyWaveCounter::Create(SceneObject* parent) {
  SceneObject* root = SceneObject::Create("EnemyWaveCounter", parent);
  RectTransform* box = RectTransform::Get(root);
  box->SetSizeDelta({900, 110});
  // Along the top edge, whatever the screen's width.
  box->SetAnchors({0.5f, 1}, {0.5f, 1});
  box->SetAnchoredPosition({0, -70});
  // This first slot is the template that InitWithGroups looks for among the children; without it
  // the counter stays hidden.
  MakeSlot(root);
  return root->AddComponent<EnemyWaveCounter>();
}

void EnemyWaveCounter::Init() {
  PlayerData* player = PlayerData::Instance();
  const ArenaData* arena = nullptr;
  const StageData* stage = nullptr;
  if (player && player->GamePrefData) {
    arena = TitleData::GetArenaData(player->GamePrefData->ArenaID);
    if (arena)
      for (const StageData& candidate : arena->StageData)
        if (candidate.StageID == player->GamePrefData->StageID) stage = &candidate;
  }
  if (!stage) {
    Log::Debug("The wave counter finds no stage for this battle; it stays hidden");
    // Without a stage, the groups already held in Enemies are used; with fewer than two of them
    // the counter remains hidden.
    InitWithGroups(Enemies);
    return;
  }
  InitWithGroups(stage->Groups);
}

// Lays out one icon per enemy group and may be called again for another stage. The counter is
// hidden first, so each early return leaves it hidden; a stage with fewer than two groups needs no
// counter.
void EnemyWaveCounter::InitWithGroups(const std::vector<StageEnemies>& groups) {
  Object()->SetActive(false);
  Enemies = groups;
  SceneObject* templ = nullptr;
  for (size_t i = 0; i < Object()->ChildCount() && !templ; ++i)
    if (Object()->GetChild(i)->GetComponent<EnemyWaveSlot>()) templ = Object()->GetChild(i);
  if (!templ || Enemies.size() < 2) return;
  // Copies made by an earlier set-up go; the template stays.
  for (Ref<EnemyWaveSlot>& old : Slots)
    if (old && old->Object() != templ) SceneObject::Destroy(old->Object());
  Slots.clear();
  int32_t bosses = 0;
  const float step = 110.f;
  // Centres the row on the counter: three groups stand at -110, 0 and 110, four at -165, -55, 55
  // and 165.
  const float first = -step * static_cast<float>(Enemies.size() - 1) / 2.f;
  for (size_t i = 0; i < Enemies.size(); ++i) {
    // The template serves as the first icon, which is why the clean-up above must not destroy it.
    SceneObject* object = i == 0 ? templ : MakeSlot(Object());
    if (RectTransform* box = RectTransform::Get(object)) box->SetAnchoredPosition({first + step * i, 0});
    auto* slot = object->GetComponent<EnemyWaveSlot>();
    slot->Init(this, Enemies[i]);
    if (EnemyWaveSlot::StateOf(Enemies[i]) == EnemyWaveSlot::EnemyWaveState::Boss) ++bosses;
    Slots.emplace_back(slot);
  }
  _currentWaveIndex = 0;
  // The row is shown only for stages with at most one boss group.
  Object()->SetActive(bosses < 2);
}

// Crosses out the groups before the current one. A hidden counter returns without recording the
// wave, and a lower wave number does not remove crosses already drawn.
void EnemyWaveCounter::UpdateWave(int32_t wave) {
  if (!Object()->ActiveSelf() || wave == _currentWaveIndex) return;
  if (wave < 0 || wave > static_cast<int32_t>(Slots.size())) {
    Log::Warning("Wave " + std::to_string(wave) + " is past this stage's " + std::to_string(Slots.size()) +
                 " groups; the icons cross out what there is");
  }
  _currentWaveIndex = wave;
  // Waves count from 1 and slots from 0, and the current wave stays uncrossed: wave 3 crosses
  // slots 0 and 1, wave 1 none. With three slots, wave 5 crosses all three, as the second
  // condition stops at the end of the row.
  for (int32_t i = 0; i <= wave - 2 && i < static_cast<int32_t>(Slots.size()); ++i)
    if (EnemyWaveSlot* slot = Slots[static_cast<size_t>(i)].Get()) slot->SetState(false, EnemyWaveSlot::EnemyWaveState::Null);
}

// --- Endless wave number ---------------------------------------------------------------------

BattleWaveDisplay* BattleWaveDisplay::Create(SceneObject* parent) {
  Image* back = DefaultControls::CreateImage(parent, "BattleWaveDisplay", {240, 120});
  back->SetSprite(Sprite::Load("Sprites/Arena/Hud/WaveBanner"));
  // Under the wave icons, clear of the fighters' columns at both edges.
  RectTransform::Get(back->Object())->SetAnchors({0.5f, 1}, {0.5f, 1});
  RectTransform::Get(back->Object())->SetAnchoredPosition({0, -195});
  Label* text = DefaultControls::CreateLabel(back->Object(), "Text", "0", 64, {220, 100});
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetBold(true);
  auto* display = back->Object()->AddComponent<BattleWaveDisplay>();
  display->Text = Ref<Label>(text);
  return display;
}

void BattleWaveDisplay::Init() {
  if (!Text)
    if (auto* label = Object()->GetComponentInChildren<Label>(true)) Text = Ref<Label>(label);
  PlayerData* player = PlayerData::Instance();
  // Without player data the display keeps whatever active state it had.
  if (player && player->GamePrefData)
    Object()->SetActive(GameInfo::IsEndless(static_cast<GameType>(player->GamePrefData->GameType)));
  if (Text) Text->SetText("0");
}

void BattleWaveDisplay::UpdateBattleWave(const std::string& str) {
  if (str.empty()) return;
  if (Text) Text->SetText(str);
  Trigger(Object(), LastTrigger, "OnUpdate");
}

// --- Message queue ---------------------------------------------------------------------------

GameMessageManager* GameMessageManager::Create(SceneObject* parent) {
  SceneObject* root = SceneObject::Create("GameMessageManager", parent);
  auto* manager = root->AddComponent<GameMessageManager>();
  Image* back = DefaultControls::CreateImage(root, "GameMessage", {1000, 110}, {0.05f, 0.05f, 0.09f, 0.85f});
  RectTransform::Get(back->Object())->SetAnchoredPosition({0, 300});
  Label* text = DefaultControls::CreateLabel(back->Object(), "Text", "", 48, {960, 100});
  text->SetAlignment(TextAnchor::MiddleCenter);
  auto* message = back->Object()->AddComponent<GameMessage>();
  message->_gameMessageText = Ref<Label>(text);
  back->Object()->SetActive(false);
  manager->_gameMessage = Ref<GameMessage>(message);
  return manager;
}

// If a message is already on show, Activate returns at once and the new text waits in the queue
// until Deactivate fetches it.
void GameMessageManager::AddMessage(const std::string& message) {
  MessageQueue.push_back(message);
  if (_gameMessage) _gameMessage->Activate();
}

void GameMessageManager::AddMessage(const std::string& color, const std::vector<std::string>& message) {
  // Each line gets its own colour tags because each queue entry is shown alone, as a separate
  // message.
  for (const std::string& line : message) MessageQueue.push_back("<color=" + color + ">" + line + "</color>");
  if (_gameMessage) _gameMessage->Activate();
}

namespace {
// Moves the front of the queue into the message and starts its timer. It returns false, changing
// nothing, when there is no manager or nothing is queued. The timer calls Deactivate, which calls
// this again, so queued messages follow one another, each for SHOW_SECONDS.
bool ShowNext(GameMessage& shown, std::string& trigger) {
  GameMessageManager* manager = GameMessageManager::Instance();
  if (!manager || manager->MessageQueue.empty()) return false;
  if (shown._gameMessageText) shown._gameMessageText->SetText(manager->MessageQueue.front());
  manager->MessageQueue.erase(manager->MessageQueue.begin());
  shown.Object()->SetActive(true);
  Trigger(shown.Object(), trigger, "show");
  // The scene has no "show" animation to end the message: it goes after a fixed time.
  if (Updater::Instance())
    Updater::InvokeOnDelay([&shown] { shown.Deactivate(); }, GameMessageManager::SHOW_SECONDS, &shown);
  return true;
}
}  // namespace

void GameMessage::Activate() {
  if (Object()->ActiveSelf()) return;
  ShowNext(*this, LastTrigger);
}

void GameMessage::Deactivate() {
  if (!Object()->ActiveSelf()) return;
  // The object stays active from one message to the next and is hidden only when the queue has run
  // out, so Activate cannot replace a message halfway.
  if (!ShowNext(*this, LastTrigger)) Object()->SetActive(false);
}

// --- Pieces nothing on the battle screen drives ----------------------------------------------

void BattleLengthDisplay::Init() {
  if (!StatBar)
    if (auto* bar = Object()->GetComponentInChildren<::StatBar>(true)) StatBar = Ref<::StatBar>(bar);
  if (StatBar) StatBar->SetValue(100);
  Hide();
}

void BattleLengthDisplay::OnGroupDied() {
  --Count;
  // The bar gets the share of groups still alive: with four at the start, the first death gives
  // 0.75. The casts prevent integer division, and an InitialCount of 0 gives an empty bar instead
  // of a division by zero.
  if (StatBar) StatBar->SetValue(InitialCount == 0 ? 0.f : static_cast<float>(Count) / static_cast<float>(InitialCount));
}

void BattlePointsField::Initialise() {
  s_instance.Claim(this);
  if (!pointsText)
    if (auto* label = Object()->GetComponentInChildren<Label>(true)) pointsText = Ref<Label>(label);
  Clear();
}

// Zero counts as positive, so 0 is green and -25 is a red "-25". The second parameter is ignored.
void BattlePointsField::UpdatePoints(int32_t points, int32_t) {
  if (!pointsText) return;
  const bool negative = points < 0;
  // Widened first: the size of the lowest int does not fit an int.
  const int64_t size = negative ? -static_cast<int64_t>(points) : points;
  pointsText->SetText(StringValueReader::Fill("<color={0}>{1}{2}</color>", {negative ? "#ff0000ff" : "#00ff00ff",
                                                                          negative ? "-" : "", std::to_string(size)}));
}

void BattlePointsField::Clear() {
  if (pointsText) pointsText->SetText("");
}

std::string BattleStatus::CreateStats(const std::string& username, int32_t level) {
  // The name is escaped before it enters the template, so markup characters in it are not read as
  // formatting.
  return StringValueReader::Fill("{0}\nLevel: {1}", {RichText::Escape(username), std::to_string(level)});
}

void GameActionManager::FindPlayers() {
  // All four references are cleared first, so a side that is not found ends up null instead of
  // keeping its earlier fighter.
  PlayerLeftNode = nullptr;
  PlayerRightNode = nullptr;
  PlayerLeft = nullptr;
  PlayerRight = nullptr;
  SceneObject* players = Players.Get();
  if (!players) return;
  const auto deep = [players](size_t side) -> SceneObject* {
    if (players->ChildCount() <= side) return nullptr;
    SceneObject* node = players->GetChild(side);
    // From the side's own node, the walk goes down three levels, taking the first child each time.
    // A missing level gives null, and that side is skipped.
    for (int depth = 0; depth < 3 && node; ++depth) node = node->ChildCount() ? node->GetChild(0) : nullptr;
    return node;
  };
  if (SceneObject* left = deep(0)) {
    // The node is kept even when it carries no battle::Player; in that case only the fighter
    // reference stays null.
    PlayerLeftNode = Ref<SceneObject>(left);
    if (auto* fighter = left->GetComponent<battle::Player>()) PlayerLeft = Ref<battle::Player>(fighter);
  }
  if (SceneObject* right = deep(1)) {
    PlayerRightNode = Ref<SceneObject>(right);
    if (auto* fighter = right->GetComponent<battle::Player>()) PlayerRight = Ref<battle::Player>(fighter);
  }
}
