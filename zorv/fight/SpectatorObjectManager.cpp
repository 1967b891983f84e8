/*
 * Keeps a pool of things the crowd throws, launches them into the ring, flies them and tests taps
 * against them. An object's active flag is its whole pool state: Toss switches it on, and the end
 * of its flight, a catch or the end of the game switches it off, which frees it for the next
 * throw. The manager draws the start and speed from the fight's dice, and after that each object
 * moves itself in its own Tick.
 */
#include "zorv/fight/SpectatorObjectManager.h"

#include <algorithm>

#include "foundation/SoundPlayer.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/QuickTargetManager.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

namespace {
std::string Point(Vector2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
}  // namespace

// A kind with no picture of its own, or whose index lies beyond _sprites, falls back to the coin
// look. With three sprites loaded, ARMOR asks for index 3 and shows the coin, while _type still
// says ARMOR.
void SpectatorObject::SetType(SpectatoObjectType kind) {
  _type = kind;
  int index = -1;
  float factor = 1;
  switch (kind) {
    case SpectatoObjectType::SP: index = 1, factor = 5; break;
    case SpectatoObjectType::HP: index = 0, factor = 5; break;
    case SpectatoObjectType::GEM: index = 2, factor = 2.2f; break;
    case SpectatoObjectType::ARMOR: index = 3, factor = 2; break;
    default: break;
  }
  const bool sprite = index >= 0 && static_cast<size_t>(index) < _sprites.size();
  if (_coin) _coin->SetActive(!sprite);
  if (!_sprite) return;
  _sprite->SetActive(sprite);
  if (!sprite) return;
  _sprite->SetLocalScale({factor, factor});
  if (auto* r = _sprite->GetComponent<SpriteRenderer>()) r->SetSprite(_sprites[static_cast<size_t>(index)]);
}

void SpectatorObject::SetSortingOrder(int order) {
  // Inactive children are included, so the coin and the sprite keep the same order whichever of
  // them is showing.
  for (SpriteRenderer* r : Object()->GetComponentsInChildren<SpriteRenderer>(true)) r->SetSortingOrder(order);
}

// Runs on every step of flight, so it returns early unless the direction flips; the renderers are
// then re-sorted only at the turn.
void SpectatorObject::SetYDirection(int32_t value) {
  if (value == _yDirection) return;
  _yDirection = value;
  // Climbing behind the opponent, falling in front of it.
  SetSortingOrder(value >= 0 ? 5 : 20);
}

// Restarts a pooled object by overwriting what the last flight left behind. Gravity and life_time
// are not touched, since they are settings of the object and not of one throw.
void SpectatorObject::Toss(Vector2 start, Vector2 velocity, SpectatoObjectType kind) {
  SetType(kind);
  _yDirection = 0;
  Object()->SetPosition({start.x, start.y, 0});
  Object()->SetActive(true);
  scale = 0.25f;
  speed = velocity;
  timer = life_time;
  SetSortingOrder(velocity.y >= 0 ? 5 : 20);
  _yDirection = velocity.y >= 0 ? 1 : -1;
  Object()->SetLocalScale({1, 1});
  QuickTargetManager::PlaceOnTarget(this);
}

// A pause holds the timer as well as the position, so it does not use up the object's life.
void SpectatorObject::Tick() {
  if (BoxingFight::IsPaused) return;
  Fly(Time::DeltaTime());
}

bool SpectatorObject::Fly(float dt) {
  timer -= dt;
  if (timer <= 0) {
    Object()->SetActive(false);
    return false;
  }
  // Thrown up at 14 against a gravity of 20, an object climbs for about 0.7 seconds before it
  // falls. Drag slows only the sideways speed: with a step of 0.02 a speed of 5 becomes 4.92.
  speed.y -= dt * gravity;
  SetYDirection(speed.y >= 0 ? 1 : -1);
  speed.x += dt * (speed.x * -0.8f);
  // From the 0.25 set in Toss, full size is reached after 0.375 seconds.
  scale = std::min(scale + 2 * dt, 1.f);
  const Vector3 p = Object()->Position();
  Object()->SetPosition({p.x + dt * speed.x, p.y + dt * speed.y, 0});
  Object()->SetLocalScale({scale, scale});
  return true;
}

// The circle shrinks with the object: at a world scale of 0.5 its radius is 0.55 * 0.5 = 0.275. A
// hit hides the object at once, so one throw cannot be caught twice.
bool SpectatorObject::CheckCollision(Vector2 p) {
  const Vector3 c = Object()->Position();
  const float r = radius * Object()->LossyScale().x;
  const bool hit = (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r;
  Log::Debug("Checking Collision at pos: " + Point(p) + " is Collision: " + (hit ? "True" : "False") +
             " ObjectType: " + EnumToString(_type));
  if (hit) Object()->SetActive(false);
  return hit;
}

SpectatorObject* SpectatorObjectManager::Build(SceneObject* parent, const std::vector<SpritePtr>& sprites) {
  SceneObject* o = SceneObject::Create("SpectatorObject", parent);
  auto* thrown = o->AddComponent<SpectatorObject>();
  thrown->_sprites = sprites;
  thrown->_coin = SceneObject::Create("Coin", o);
  thrown->_coin->AddComponent<SpriteRenderer>(Sprite::Load(std::string(BoxingArtFolder) + "thrown_coin"))->SetSortingOrder(5);
  thrown->_sprite = SceneObject::Create("Sprite", o);
  thrown->_sprite->AddComponent<SpriteRenderer>(sprites.empty() ? nullptr : sprites.front())->SetSortingOrder(5);
  thrown->_sprite->SetActive(false);
  return thrown;
}

void SpectatorObjectManager::Initialise() {
  instance.Claim(this);
  Targets = Object()->GetComponentsInChildren<SpectatorObject>(true);
  for (SpectatorObject* o : Targets) o->Object()->SetActive(false);
  // The throw area is authored as a box; only its corners are kept.
  if (auto* box = Object()->GetComponent<BoxCollider2D>()) {
    // For an unscaled object at (0, 0) with a box of size 10 by 4 and offset (0, 1), Min becomes
    // (-5, -1) and Max (5, 3). This is worked out once, so moving the object later does not move
    // the throw area.
    const Vector3 c = Object()->Position();
    const Vector2 s = Object()->LossyScale();
    const Vector2 half{box->size.x * s.x * 0.5f, box->size.y * s.y * 0.5f};
    const Vector2 mid{c.x + box->offset.x * s.x, c.y + box->offset.y * s.y};
    Min = {mid.x - half.x, mid.y - half.y};
    Max = {mid.x + half.x, mid.y + half.y};
    box->SetEnabled(false);
  }
}

void SpectatorObjectManager::OnDestroyed() {
  instance.Release(this);
}

// Returns an object that is still inactive, and it counts as free until Toss activates it. When
// all are in flight the pool grows by a copy of the first one's settings; an empty pool has
// nothing to copy and gives null.
SpectatorObject* SpectatorObjectManager::GetAvailableObject() {
  for (SpectatorObject* o : Targets)
    if (!o->Object()->ActiveSelf()) return o;
  if (Targets.empty()) return nullptr;
  SpectatorObject* copy = Build(Object(), Targets.front()->_sprites);
  copy->gravity = Targets.front()->gravity;
  copy->life_time = Targets.front()->life_time;
  copy->radius = Targets.front()->radius;
  copy->Object()->SetActive(false);
  Targets.push_back(copy);
  return copy;
}

void SpectatorObjectManager::Toss(SpectatoObjectType kind) {
  if (SpectatorObjectManager* m = Instance()) m->TossACoin(kind);
}

void SpectatorObjectManager::TossACoin(SpectatoObjectType kind) {
  if (MiniGame* game = MiniGameManager::MiniGame(); game && (!game->IsActive() || BoxingFight::IsPaused)) return;
  SpectatorObject* o = GetAvailableObject();
  if (!o) return;
  FightDice& dice = FightDice::Get();
  const float mid = Min.x + (Max.x - Min.x) * 0.5f;
  // The start keeps at least 1 unit away from the middle, so the area must be more than 2 units
  // wide. With Min.x -6 and Max.x 6, the left start lies between -6 and -1 and the right one
  // between 1 and 6. Both are drawn although one is used, so the calls to the dice do not depend
  // on the side.
  const float leftX = dice.Range(Min.x, mid - 1);
  const float rightX = dice.Range(mid + 1, Max.x);
  const int32_t side = dice.Range(0, 2);
  const float y = dice.Range(Min.y, Max.y);
  const float v = dice.Range(2.f, 7.f);
  const Vector2 start{side == 0 ? rightX : leftX, y};
  // Always towards the middle of the ring.
  const Vector2 velocity{start.x < mid ? v + 1 : -(v + 1), 14};
  if (Log::IsDebugBuild()) {
    Log::Debug(FormatText("Tossing coin from: {0} mid: {1} midX: {2}", {Point(start), Point(velocity), std::to_string(mid)}));
  }
  o->Toss(start, velocity, kind);
  if (SoundPlayer* sp = SoundPlayer::Instance()) {
    sp->PlayOneShot("crowd_victory", 0.4f);
    sp->PlayOneShot(_throwSound, 1);
  }
}

bool SpectatorObjectManager::CheckCollision(Vector2 p) {
  SpectatorObjectManager* m = Instance();
  if (!m) return false;
  // One tap can catch several overlapping objects. They are collected first and reported
  // afterwards, so nothing the fight does in OnItemCaught can disturb the walk over the pool.
  std::vector<SpectatorObject*> caught;
  for (SpectatorObject* o : std::vector<SpectatorObject*>(m->Targets))
    if (o->Object()->ActiveSelf() && o->CheckCollision(p)) caught.push_back(o);
  if (caught.empty()) return false;
  if (auto* fight = dynamic_cast<Boxing_MiniGame*>(MiniGameManager::MiniGame()))
    for (SpectatorObject* o : caught) {
      fight->OnItemCaught(o);
      fight->PlayEffect(MiniGameEffectType::Explosion_0, p.x, p.y);
      ZorvSounds::PlayItemCaught();
    }
  MiniGameCamera::ShakeDown();
  return true;
}

// Objects still in the air are withdrawn without being credited; each leaves a hit effect where it
// was.
void SpectatorObjectManager::OnGameFinished() {
  SpectatorObjectManager* m = Instance();
  if (!m) return;
  MiniGame* game = MiniGameManager::MiniGame();
  for (SpectatorObject* o : m->Targets) {
    if (!o->Object()->ActiveSelf()) continue;
    o->Object()->SetActive(false);
    if (game) {
      const Vector3 at = o->Object()->Position();
      game->PlayEffect(MiniGameEffectType::Hit, at.x, at.y);
    }
  }
}
