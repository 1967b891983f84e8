/*
 * Reconciles the standing chests with the player's tray whenever the inventory or the daily chest
 * changes. A tap asks the hub port to grab the item but does not remove the chest; that happens
 * when a later update finds its id missing from the tray. StartConsume then sets off the
 * animation, whose event calls Consume, with a timer in Step as the fallback, and Consume reports
 * to the manager, which passes the news to the hub's figures. The flags _grabbed, _consuming and
 * _consumed only go from false to true, while isPressed is a passing lock.
 */
#include "arena/client/world/ambient/DailyChestManager.h"

#include <algorithm>
#include <set>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/world/cameras/HubTaps.h"
#include "arena/client/world/ambient/ChickenManager.h"
#include "arena/client/world/ambient/PasserManager.h"
#include "arena/client/world/ambient/StoryCharacterManager.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "arena/client/world/ambient/HubAmbientLife.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

namespace world {

namespace {
void Play(std::string_view sound, float volume) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, volume);
}
constexpr int32_t kCharacterButton = 1;
constexpr float kDustTime = 0.5f;
}  // namespace

// --- a chest ---

void DailyChest::Initialise() {
  // These names must match the events in the animation clips; an event under another name does not
  // reach its method.
  OnAnimationEvent("PlayMissSound", &DailyChest::PlayMissSound);
  OnAnimationEvent("PlayQuietChestSound", &DailyChest::PlayQuietChestSound);
  OnAnimationEvent("PlaySoundAddedToInventory", &DailyChest::PlaySoundAddedToInventory);
  OnAnimationEvent("ActivateDust", &DailyChest::ActivateDust);
  OnAnimationEvent("Consume", &DailyChest::Consume);
}

void DailyChest::Init(world::DailyChestManager* manager, const ::InventoryItem& item) {
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  DailyChestManager = manager;
  InventoryItem = item;
}

// Two locks are at work: isPressed lasts kUnlockTime, one second, while _grabbed stays set. If the
// port refuses the grab, the chest can be tapped again a second later.
void DailyChest::OnChestPressed() {
  // Once its item is on its way to the inventory, the chest takes no more taps.
  if (isPressed || _grabbed || _consuming) return;
  isPressed = true;
  Updater::InvokeOnDelay([this] { Unlock(); }, kUnlockTime, this);
  Play("hit_wood", 1);
  PlayerData* store = PlayerData::Instance();
  const CharacterDataExpanded* fighter = store ? store->Character() : nullptr;
  const std::string characterId = fighter ? fighter->CombinedData.CharacterId : std::string();
  if (HubPort::Get().GrabItemFrom(1, characterId, InventoryItem)) _grabbed = true;
  if (Animator) Animator->SetTrigger("Jump");
}

void DailyChest::StartConsume() {
  if (_consuming) return;
  _consuming = true;
  _consumeTimer = 0;
  // With an animator, the clip's event or the watchdog leads to Consume; without one no event
  // could come, so the chest is consumed at once.
  if (Animator)
    Animator->SetTrigger("Consume");
  else
    Consume();
}

void DailyChest::PlayMissSound() { Play("miss", 1); }
void DailyChest::PlayQuietChestSound() { Play("chest_open", 0.2f); }
void DailyChest::PlaySoundAddedToInventory() { Play("equip", 1); }

void DailyChest::ActivateDust() {
  SceneObject* dust = _dustEffect.Get();
  if (!dust) return;
  dust->SetActive(true);
  // Outside a battle an effect does not hide itself.
  Updater::InvokeOnDelay([dust = Ref<SceneObject>(dust)] {
    // The delayed call holds a reference and looks the dust up again, because the object may be
    // gone half a second later.
    if (SceneObject* d = dust.Get()) d->SetActive(false);
  }, kDustTime, this);
}

// The animation event and the watchdog both lead here, and the trigger set below may bring the
// event round again. _consumed lets the first call through, so the manager hears of each chest
// once.
void DailyChest::Consume() {
  if (_consumed) return;
  _consumed = _consuming = true;
  if (DailyChestManager) DailyChestManager->OnDailyChestConsumed();
  if (Animator) Animator->SetTrigger("Consume");
  SceneObject::Destroy(Object(), kDestroyTime);
  if (SceneObject* dust = _dustEffect.Get())
    if (auto* splash = dust->GetComponent<kit::SplashEffect>()) splash->OverrideSortingOrder(199, "Default");
}

bool DailyChest::SetAnimatedFloat(std::string_view property, float value) {
  // The hop lifts the picture, not the chest (its tap area stays on the ground).
  if (property != "_hop") return false;
  if (SceneObject* picture = Object()->FindChild("Picture")) {
    Vector3 p = picture->LocalPosition();
    picture->SetLocalPosition({p.x, value, p.z});
  }
  return true;
}

void DailyChest::Step(float dt) {
  if (_consuming && !_consumed) {
    _consumeTimer += dt;
    if (_consumeTimer > kConsumeWatchdog) Consume();
  }
  Timer += dt;
  // The timer restarts whether or not the draw succeeds, so a chest gets one chance to hop every
  // two seconds or so.
  if (Timer > time_to_jump) {
    Timer = 0;
    if (GameSpecs::IsSuccess(chance_to_jump) && Animator && !_consuming) Animator->SetTrigger("Jump");
  }
}

void DailyChest::Tick() { Step(Time::DeltaTime()); }

// --- the chests ---

void DailyChestManager::Initialise() {
  s_instance.Claim(this);
  DailyChests.clear();
  PlayerData::InventoryItemsChanged.Add(this, [this](const std::vector<::InventoryItem>&) { OnInventoryUpdated(); });
  PlayerData::DailyChestChanged.Add(this, [this] { OnInventoryUpdated(); });
  HubTaps::DailyChest.Set(this, [](SceneObject* o) {
    DailyChest* chest = o ? o->GetComponentInParent<DailyChest>() : nullptr;
    if (!chest) return false;
    chest->OnChestPressed();
    return true;
  });
}

void DailyChestManager::OnInventoryUpdated() {
  PlayerData* store = PlayerData::Instance();
  // An absent inventory is not an empty tray: returning here leaves the chests standing, while an
  // empty list given to UpdateChests would consume them.
  if (!followsPlayerTray || !store || !store->InventoryItems) return;
  std::vector<::InventoryItem> tray;
  for (const auto& [id, item] : *store->InventoryItems)
    if (item.Location() == static_cast<int32_t>(ItemLocation::DailyChest)) tray.push_back(item);
  UpdateChests(tray);
}

// Matches by item id. With chests for A and B and a tray of B and C, A starts its consume, B is
// left alone and C gets a new chest. A chest already being consumed is not restarted, since
// StartConsume ignores repeats.
void DailyChestManager::UpdateChests(const std::vector<::InventoryItem>& items) {
  // Dead entries must go first, because the loop over the chests below uses them without a null
  // check.
  std::erase_if(DailyChests, [](const Ref<DailyChest>& c) { return !c || c->Object()->IsDestroying(); });
  std::set<std::string> held;
  for (const ::InventoryItem& item : items) held.insert(item.Id);
  for (const auto& chest : DailyChests)
    if (!held.contains(chest->ItemId())) chest->StartConsume();
  for (const ::InventoryItem& item : items) {
    const bool shown = std::any_of(DailyChests.begin(), DailyChests.end(),
                                   [&](const Ref<DailyChest>& c) { return c && c->ItemId() == item.Id; });
    if (!shown) CreateDailyChest(item);
  }
}

DailyChest* DailyChestManager::CreateDailyChest(const ::InventoryItem& item) {
  SceneObject* o = Templates::Instantiate(_dailyChestPrefab, Object());
  DailyChest* chest = o ? o->GetComponent<DailyChest>() : nullptr;
  if (!chest) {
    if (o) SceneObject::Destroy(o);
    Log::Warning("The daily chest's template is missing: no chest for item " + item.Id);
    return nullptr;
  }
  TakeLayerOf(o, Object());
  o->SetLocalPosition(GetRandomChestPosition());
  // Init has to store the item before the next update, which recognises the chest by that id.
  chest->Init(this, item);
  DailyChests.emplace_back(chest);
  return chest;
}

// With a width of 16, x is 4 plus up to 2, negated half the time, so chests stand 4 to 6 units
// either side of the centre and the middle stays free.
Vector3 DailyChestManager::GetRandomChestPosition() const {
  float x = _width / 4 + Random::Range(0.f, _width / 8);
  if (Random::Range(0, 2) == 0) x = -x;
  return {x, 0, 0};
}

// A reference set on this manager wins over the current instance. Any of the three may be absent,
// and the others still react.
void DailyChestManager::OnDailyChestConsumed() {
  Play("chest_open", 1);
  ChickenManager* chickens = _chickenManager ? _chickenManager.Get() : ChickenManager::Instance();
  StoryCharacterManager* story = _storyCharacterManager ? _storyCharacterManager.Get() : StoryCharacterManager::Instance();
  PasserManager* passers = _passerManager ? _passerManager.Get() : PasserManager::Instance();
  if (chickens) chickens->OnDailyChestPicked();
  if (story) story->OnDailyChestPicked();
  if (passers) passers->OnDailyChestPicked();
  HubPort::Get().AddButtonNotification(kCharacterButton);
}

}  // namespace world
