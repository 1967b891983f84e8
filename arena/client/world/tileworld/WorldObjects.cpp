/*
 * Runs the chests, the destination flag and the chest pool of the tile world. A move request puts
 * the flag on an item or a point through PlaceAt; when the walker arrives, OnFlagReached picks the
 * selected item up. A chest then pauses the walker and opens, and its loot is asked for after the
 * opening animation or, failing that, after a timeout. The flag's position and visibility are
 * static, so they hold even while no flag is registered, and Refresh brings the flag object in
 * line with them.
 */
#include "arena/client/world/tileworld/WorldObjects.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>

#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/world/tileworld/CharacterController.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/core/Callbacks.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/core/ResetList.h"

using namespace platform;

namespace world {

SceneObject* InstantiateUnder(const std::string& path, SceneObject* parent) { return Templates::Instantiate(path, parent); }

// ---- items ----

void WorldItem::Initialise() {
  if (auto* sprite = Object()->GetComponentInChildren<SpriteRenderer>(true)) {
    MainSprite = sprite;
    // Kept so that SetSelected can undo its tint.
    initialColor = sprite->GetColor();
  }
  Object()->SetTag(TAG);
  // Put off to the end of the frame so that a position set after this call in the same frame still
  // decides the order.
  Callbacks::AtEndOfFrame(this, [this] {
    if (SpriteRenderer* sprite = MainSprite.Get()) {
      const Vector3 p = Object()->Position();
      sprite->SetSortingOrder(MapGenerator::GetSortingOrder(p.x, p.y));
    }
  });
}

void WorldItem::SetSelected(bool selected) {
  Log::Debug(Object()->Name() + " Selected: " + (selected ? "True" : "False"));
  if (SpriteRenderer* sprite = MainSprite.Get()) sprite->SetColor(selected ? kSelectedTint : initialColor);
}

// ---- chests ----

std::string WorldChest::LookOf(ChestLevel level, bool open) {
  return "Sprites/Arena/World/Chest_" + std::to_string(static_cast<int32_t>(level)) + (open ? "_Open" : "");
}

// Levels 5 and 6 have looks of their own but ask for loot level 4.
int32_t WorldChest::LootLevel(int32_t level) { return std::clamp(level, 1, 4); }

void WorldChest::Initialise() {
  // The base call finds MainSprite, without which ShowLook draws nothing.
  WorldItem::Initialise();
  OnAnimationEvent("OnOpenAnimationComplete", &WorldChest::OnOpenAnimationComplete);
  ShowLook();
}

void WorldChest::SetLevel(ChestLevel level) {
  const auto value = static_cast<int32_t>(level);
  if (value < 0 || value > 6) {
    Log::Warning("A world chest of level " + std::to_string(value) + " is shown as level 0");
    level = ChestLevel::Level_0;
  }
  _level = level;
  ShowLook();
}

void WorldChest::ShowLook() {
  if (SpriteRenderer* sprite = MainSprite.Get()) sprite->SetSprite(Sprite::Load(LookOf(_level, _state == ChestState::Open)));
}

void WorldChest::SetState(ChestState state) {
  if (state == _state) return;
  _state = state;
  // Null and Locked leave the animator and the picture as they were.
  if (state == ChestState::Open || state == ChestState::Closed) {
    if (auto* animator = Object()->GetComponent<Animator>()) animator->SetBool(OPEN_PARAMETER, state == ChestState::Open);
    ShowLook();
  }
}

void WorldChest::PickUp() {
  CharacterController::SetPaused(true);
  SetState(ChestState::Open);
  _isAvailable = false;
  // Starts the two-second wait that Tick counts down in case the animation event does not come.
  _watchdog = 2.f;
}

// A negative watchdog means no wait is running, and the short circuit then leaves it uncounted.
void WorldChest::Tick() {
  // Without its animation (no animator, a hidden chest) the loot still comes.
  if (_watchdog < 0 || (_watchdog -= Time::DeltaTime()) > 0) return;
  _watchdog = -1;
  OnOpenAnimationComplete();
}

void WorldChest::OnOpenAnimationComplete() {
  _watchdog = -1;
  if (lootGiven || _state != ChestState::Open) return;
  // Set before the delay, not after it: the animation event and the watchdog both lead here, and a
  // second report within the 0.2 s must not ask for loot again.
  lootGiven = true;
  Callbacks::After(this, 0.2f, [this] { GiveLoot(); });
}

void WorldChest::GiveLoot() {
  // Ends the pause begun in PickUp, before the request, so the walker is free even when the
  // request is refused.
  CharacterController::SetPaused(false);
  lootGiven = true;
  const int32_t level = LootLevel(static_cast<int32_t>(_level));
  if (!ShellPort::Get().OpenWorldChest(level)) Log::Warning("The chest's loot could not be asked for (level " + std::to_string(level) + ")");
}

// ---- the flag ----

void WorldFlag::Initialise() {
  OnAnimationEvent("OnAppearFinished", &WorldFlag::OnAppearFinished);
}

void WorldFlag::Init() {
  if (_initialised) return;
  _initialised = true;
  instance.Claim(this);
  animator = Object()->GetComponent<Animator>();
  // Applies a place that PlaceAt may have stored before this flag was registered.
  Refresh();
}

// A flag no longer wanted stays active while it is still appearing. If the walker arrives
// mid-animation, isVisible is false but appearing is true, so nothing changes here until
// OnAppearFinished clears it and refreshes again.
void WorldFlag::Refresh() {
  if (isVisible) {
    Object()->SetActive(true);
    Object()->SetPosition({position.x, position.y, 0});
    if (appearing)
      if (Animator* a = animator.Get()) a->SetTrigger(PRESS_TRIGGER);
  } else if (!appearing) {
    Object()->SetActive(false);
  }
}

void WorldFlag::PlaceAt(WorldItem* item, Vector2 point, const MapGenerator::TileNode* tile) {
  position = item ? item->Object()->Position().XY() : point;
  isVisible = appearing = true;
  WorldFlag* flag = Instance();
  if (!flag) return;
  // The old item loses its tint before the new one gains it, so choosing the same item again
  // leaves it tinted.
  if (WorldItem* previous = flag->SelectedItem.Get()) previous->SetSelected(false);
  flag->SelectedItem = item;
  Callbacks::AtEndOfFrame(flag, [flag] { flag->Refresh(); });
  if (item) item->SetSelected(true);
  if (SceneObject* top = flag->_top.Get()) top->SetActive(true);
  // The bottom part shows for a bare point on ground, or when the tile is unknown; an item, tree
  // or water tile hides it.
  if (SceneObject* bottom = flag->_bottom.Get()) bottom->SetActive(!item && (!tile || tile->IsGround()));
}

void WorldFlag::OnFlagReached() {
  isVisible = false;
  WorldFlag* flag = Instance();
  if (!flag) return;
  if (WorldItem* item = flag->SelectedItem.Get()) {
    item->PickUp();
    item->SetSelected(false);
  }
  flag->SelectedItem = nullptr;
  Callbacks::AtEndOfFrame(flag, [flag] { flag->Refresh(); });
}

void WorldFlag::OnAppearFinished() {
  appearing = false;
  Callbacks::AtEndOfFrame(this, [this] { Refresh(); });
}

// ---- the pool ----

void WorldObjectPool::Init() {
  instance.Claim(this);
  UnitPrefabs = Templates::ListFolder(UNIT_FOLDER);
  GetExistingObjectsInPool();
}

// Inactive means free to GetObjectFromPool, so hiding the children offers them all. Running this
// again would also take back chests already placed.
void WorldObjectPool::GetExistingObjectsInPool() {
  _collected = true;
  poolObjects.clear();
  for (SceneObject* child : Object()->Children()) {
    child->SetActive(false);
    poolObjects.emplace_back(child);
  }
}

void WorldObjectPool::PlaceChest(TileItem& chest, Vector2 centre) {
  // The cast is unchecked: the chest must be one that GetChest handed out.
  auto& item = static_cast<WorldChest&>(chest);
  item.Object()->SetPosition({centre.x, centre.y, 0});
  // Activation is what marks the chest as taken; until then GetChest can return the same one
  // again.
  item.Object()->SetActive(true);
}

}  // namespace world

namespace {
// These statics outlive the scene objects, so their reset is registered here; the constant exists
// to run that registration at start-up.
const bool kReset = platform::ResetList::Add("world flag and pool", [] {
  world::WorldFlag::isVisible = world::WorldFlag::appearing = false;
  world::WorldFlag::position = {};
  world::WorldObjectPool::UnitPrefabs.clear();
});
}  // namespace
