/*
 * Runs a shell game: rewards are dealt into a row of chests, shown, hidden, shuffled by pair
 * swaps, and then one chest may be picked. The game and its chests pass control back and forth.
 * MakeASwitch sends two chests off, each chest walks its path in its own Tick and reports to
 * OnFinishedMoving, and once all are idle a timer leads to the next switch. Taps stay locked until
 * the swaps are used up, and lock again after the pick.
 */
#include "zorv/hubscreens/GuessMiniGame.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameSounds.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/ZorvShopManager.h"
#include "zorv/screens/ZorvItemSlot.h"

using namespace platform;

namespace {
void OneShot(const char* name, GameSounds::PitchLevel pitch = GameSounds::PitchLevel::Normal) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, 1, pitch);
}
Vector2 LocalXY(const SceneObject* o) {
  const Vector3 p = o->LocalPosition();
  return {p.x, p.y};
}
}  // namespace

void Guess_Chest::SetState(ChestState state) {
  if (state == _state) return;
  _state = state;
  // The order of the enum matters here and in Tick: states from MovingForward upwards are treated
  // as movement.
  if (Animator && state >= ChestState::MovingForward) Animator->SetTrigger("OnStateChanged");
}

void Guess_Chest::Init(int32_t id, Guess_MiniGame* game) {
  MiniGame = game;
  Id = id;
  Object()->SetName("chest_" + std::to_string(id));
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  // The chest must already stand in its place in the row, because MoveBack later returns to this
  // height.
  InitialPosition = LocalXY(Object());
  _state = ChestState::Idle;
  Speed = moveSpeed;
  Updater::InvokeOnDelay([this] { OpenChest(); }, OpenDelay, this);
}

void Guess_Chest::SetItemData(const ZorvItemData& item) {
  ItemData = item;
  Log::Debug("Setting chest item: " + EnumToString(item.Name));
  if (_item)
    if (auto* picture = _item->GetComponent<SpriteRenderer>()) picture->SetSprite(ZorvSpritePool::GetZorvItemSprite(item.Name));
  if (_itemName) _itemName->SetText(ZorvItemCaption(item));
}

void Guess_Chest::OpenChest() {
  IsOpen = true;
  if (Animator) Animator->SetBool("IsOpen", true);
  // A chest that was dealt nothing opens empty.
  if (_item) _item->SetActive(ItemData.has_value());
  Log::Debug("Open Chest");
  OneShot("door", GameSounds::PitchLevel::High);
}

void Guess_Chest::CloseChest() {
  IsOpen = false;
  if (Animator) Animator->SetBool("IsOpen", false);
  if (_item) _item->SetActive(false);
  Log::Debug("Close Chest");
  OneShot("door", GameSounds::PitchLevel::High);
}

void Guess_Chest::SwapWith(Guess_Chest* partner, float multiplier) {
  // Zero or a negative multiplier falls back to normal speed, and 5 is the ceiling.
  if (multiplier <= 0) multiplier = 1;
  if (multiplier > 5) multiplier = 5;
  Speed = multiplier * moveSpeed;
  if (!partner) return;
  // The partner's place is read before either chest has moved. MoveForward only sets a goal, so
  // the second of two paired calls still finds the first chest where it stood.
  TargetChestPosition = LocalXY(partner->Object());
  MoveForward();
}

void Guess_Chest::MoveForward() {
  OneShot("miss");
  SetState(ChestState::MovingForward);
  const Vector2 at = LocalXY(Object());
  // Each chest draws its own side, up or down. One going from x 0 to a partner at x 2 steps off
  // the row, slides to x 2 at that height, then returns to the row.
  TargetPosition = {at.x, at.y + (Random::Range(0, 2) == 0 ? moveDist : -moveDist)};
}

void Guess_Chest::MoveToTargetChest() {
  OneShot("miss");
  SetState(ChestState::MovingToTarget);
  TargetPosition = {TargetChestPosition.x, LocalXY(Object()).y};
}

void Guess_Chest::MoveBack() {
  OneShot("miss");
  SetState(ChestState::MovingBack);
  TargetPosition = {LocalXY(Object()).x, InitialPosition.y};
}

void Guess_Chest::OnReached() {
  switch (_state) {
    case ChestState::MovingForward: return MoveToTargetChest();
    case ChestState::MovingToTarget: return MoveBack();
    case ChestState::MovingBack: return OnFinishedMoving();
    default: return;
  }
}

void Guess_Chest::OnFinishedMoving() {
  // Idle has to be set before the game is told, as the game looks for chests that are still
  // moving, this one included.
  SetState(ChestState::Idle);
  if (MiniGame) MiniGame->OnFinishedMoving();
}

void Guess_Chest::Tick() {
  if (_state < ChestState::MovingForward) return;
  const Vector2 at = LocalXY(Object());
  const float dx = TargetPosition.x - at.x, dy = TargetPosition.y - at.y;
  const float left = std::sqrt(dx * dx + dy * dy);
  // The step is capped at the distance left, so the chest lands exactly on its goal. The next
  // frame then finds nothing left and starts the next leg, returning before the division by a zero
  // distance.
  const float step = std::min(Speed * Time::DeltaTime(), left);
  if (step <= 0.0001f) return OnReached();
  const float z = Object()->LocalPosition().z;
  Object()->SetLocalPosition({at.x + dx / left * step, at.y + dy / left * step, z});
}

bool Guess_Chest::Contains(Vector2 world) const {
  return _body && _body->Object()->ActiveInHierarchy() && _body->Bounds().Contains(world);
}

void Guess_MiniGame::Initialise() {
  ::MiniGame::Initialise();
  isLocked = true;
}

void Guess_MiniGame::OnGameStart() {
  ::MiniGame::OnGameStart();
  // The row must be complete before the deal, which asks for as many rewards as there are chests.
  LoadChests();
  GenerateItems();
  ZorvSounds::PlayZorvClip(_guessingGame, ZorvSounds::VoicePitch);
  // Timed from the start, so a tutorial in front of the screen cannot leave the row unset.
  Updater::InvokeOnDelay([this] { StartSwapping(); }, SwapStartDelay, this);
}

void Guess_MiniGame::LoadChests() {
  Chests.clear();
  for (Guess_Chest* chest : Object()->GetComponentsInChildren<Guess_Chest>(true)) Chests.emplace_back(chest);
  if (Chests.empty()) {
    Log::Error("The chest game has no chest to deal");
    return;
  }
  // Chests stand 2 units apart, centred on 0: three of them take x -2, 0 and 2.
  const float x0 = -static_cast<float>(chestCount - 1);
  auto place = [&](Guess_Chest* chest, int32_t i) {
    const float z = chest->Object()->LocalPosition().z;
    chest->Object()->SetLocalPosition({x0 + 2.f * static_cast<float>(i), 0, z});
    chest->Init(i, this);
  };
  for (size_t i = 0; i < Chests.size(); ++i) place(Chests[i].Get(), static_cast<int32_t>(i));
  while (static_cast<int32_t>(Chests.size()) < chestCount) {
    SceneObject* copy = Templates::Instantiate(ChestTemplate, Chests.front()->Object()->Parent());
    auto* chest = copy ? copy->GetComponent<Guess_Chest>() : nullptr;
    // If the template yields no chest, the row stays shorter instead of looping forever.
    if (!chest) break;
    place(chest, static_cast<int32_t>(Chests.size()));
    Chests.emplace_back(chest);
  }
}

void Guess_MiniGame::GenerateItems() {
  // Shuffling the list decides which chest gets which reward; the chests keep their places and
  // ids. With fewer rewards than chests, the rest stay empty.
  GameSpecs::ShuffleList(Chests);
  const std::vector<ZorvItemData> rewards =
      ZorvShopManager::GetGuessChestList(static_cast<int32_t>(Chests.size()), ZorvShopManager::LootType::Chest);
  for (size_t i = 0; i < Chests.size() && i < rewards.size(); ++i)
    if (Chests[i]) Chests[i]->SetItemData(rewards[i]);
}

void Guess_MiniGame::StartSwapping() {
  for (const auto& chest : Chests)
    if (chest) chest->CloseChest();
  timer = FirstSwapDelay;
}

void Guess_MiniGame::Tick() {
  // Zero or less means nothing is scheduled. The timer fires once and waits for OnFinishedMoving
  // to set it again.
  if (timer <= 0) return;
  timer -= Time::DeltaTime();
  if (timer <= 0) MakeASwitch();
}

void Guess_MiniGame::MakeASwitch() {
  isLocked = true;
  // Two different chests are needed for a swap; a shorter row goes straight to the pick.
  if (swapCount < maxSwapCount && Chests.size() >= 2) {
    swapCount += 1;
    std::vector<Guess_Chest*> pool;
    for (const auto& c : Chests)
      if (c) pool.push_back(c.Get());
    const int32_t a = Random::Range(0, static_cast<int32_t>(pool.size()));
    // Drawing from one fewer and stepping over a gives two different chests with equal chances.
    // With three chests and a = 1, b is drawn as 0 or 1, and 1 becomes 2.
    int32_t b = Random::Range(0, static_cast<int32_t>(pool.size()) - 1);
    if (b >= a) ++b;
    // Swaps speed up from 1.5 to 2 to 2.5 times and so on, reaching the chest's ceiling of 5 at
    // the eighth.
    const float m = 1 + 0.5f * static_cast<float>(swapCount);
    Guess_Chest* first = pool[static_cast<size_t>(a)];
    Guess_Chest* second = pool[static_cast<size_t>(b)];
    first->SwapWith(second, m);
    second->SwapWith(first, m);
    return;
  }
  isLocked = false;
}

void Guess_MiniGame::OnFinishedMoving() {
  // The first chest of a pair to arrive finds the other still moving and stops here; the last one
  // sets the timer.
  for (const auto& chest : Chests)
    if (chest && chest->State() != Guess_Chest::ChestState::Idle) return;
  // Pauses shrink with each swap: 0.46 s after the first, 0.02 s after the twelfth. From the
  // thirteenth the result is negative, and Tick would ignore it without the floor below.
  timer = 0.5f - 0.04f * static_cast<float>(swapCount);
  // After the last swap the next switch unlocks the pick.
  if (timer <= 0) timer = 0.01f;
}

Guess_Chest* Guess_MiniGame::TrySelectAChest(Vector2 position) const {
  for (const auto& chest : Chests)
    if (chest && chest->Contains(position)) return chest.Get();
  return nullptr;
}

void Guess_MiniGame::OnPointerDown(Vector2 position) {
  ::MiniGame::OnPointerDown(position);
  if (isLocked) return;
  Guess_Chest* chest = TrySelectAChest(position);
  if (!chest) return;
  chest->OpenChest();
  isLocked = true;
  if (chest->ItemData) {
    const ZorvItemData& item = *chest->ItemData;
    // Gold and gems are handed over as the game's end data, which must be set before OnWin; other
    // items go straight into the loot. An empty chest adds nothing but still ends in OnWin.
    if (item.Name == ZorvItemName::Gold) EndGameData = std::vector<MiniGameEndData>{{ZorvAttribute::Gold, item.Value}};
    else if (item.Name == ZorvItemName::Gems) EndGameData = std::vector<MiniGameEndData>{{ZorvAttribute::Gem, item.Value}};
    else {
      const std::vector<ZorvItemData> one{item};
      ZorvGameManager::AddLootItems(&one, false);
    }
  }
  OnWin();
}
