/*
 * Runs a castle defence screen in which enemies appear on the right, walk left until the castle is
 * in range and then attack on a cooldown. A tap casts a ray from the castle, and the first target
 * on it takes the hit, dies or is collected. Targets and rays are pooled: an inactive object is
 * free, and spawning or shooting activates it again. Init must therefore run on each one before
 * its first use, as it records full sizes and leaves the object inactive. The templates registered
 * at the end build the pieces that Initialise gathers.
 */
#include "zorv/arcade/games/CastleDefenseMiniGame.h"

#include <cmath>

#include "foundation/Missile.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"

using namespace platform;
using Kind = Target_CastleDefense::CastleTargetType;

namespace {
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
// The name is both the object's name and the end of its template path. Registration and lookup
// both go through here, so the two stay in step.
const char* KindName(Kind k) {
  switch (k) {
    case Kind::Blob: return "Blob";
    case Kind::Goblin_Archer: return "Goblin_Archer";
    case Kind::Goblin_Mage: return "Goblin_Mage";
    case Kind::Goblin_Warrior: return "Goblin_Warrior";
    case Kind::Goblin_Berserker: return "Goblin_Berserker";
    case Kind::Boss_0: return "Boss_0";
    case Kind::Boss_1: return "Boss_1";
    case Kind::Boss_2: return "Boss_2";
    case Kind::Coin: return "Coin";
    default: return "Null";
  }
}
// How long an attack swings before it lands, and how long it takes to return to idle.
constexpr float kSwingHit = 0.4f, kSwingEnd = 0.7f;
}  // namespace

void Target_CastleDefense::SetState(TargetState state) {
  // Setting the current state again does nothing, so a swing already under way is not restarted.
  if (state == _state) return;
  _state = state;
  Log::Debug(Object()->Name() + " setting state: " + std::to_string(static_cast<int>(state)));
  if (state == TargetState::Walk) isMoving = true;
  // Only Attack starts the swing clock. Any other state sets it to -1, which cancels a blow that
  // has not landed yet.
  _swing = state == TargetState::Attack ? 0.f : -1.f;
}

void Target_CastleDefense::Init(MiniGame_CastleDefense* game) {
  MiniGame = game;
  Object()->SetActive(false);
  Object()->SetName(KindName(_type));
  // The search includes inactive children, since this object has just been switched off. The
  // leading :: names the class, which the member of the same name hides here.
  if (!Missile) Missile = Object()->GetComponentInChildren<::Missile>(true);
  if (!Sprite) Sprite = Object()->GetComponentInChildren<SpriteRenderer>(true);
  if (!Collider) Collider = GetComponent<Collider2D>();
  // The full bar scale is taken once, with x of 0 meaning not yet taken. A later Init could
  // otherwise record a shortened bar as full.
  if (_hpBar && _hpBarScale.x == 0) _hpBarScale = _hpBar->Object()->LocalScale();
  if (Missile) Missile->Init();
  if (game && game->_castleBounds) {
    const float edge = game->CastleRightEdge();
    // Tick moves the target in its parent's space, so the castle edge is converted to that space
    // before the range is added. With an edge at -5.8 and a range of 2, an unscaled parent at the
    // origin gives a stop at -3.8.
    const Vector3 local = Object()->Parent() ? Object()->Parent()->InverseTransformPoint({edge, 0, 0})
                                             : Vector3{edge, 0, 0};
    xMin = local.x + _range;
  }
}

void Target_CastleDefense::SpawnAt(Vector2 position, int sortingValue) {
  Object()->SetPosition({position.x, position.y, 0});
  Object()->SetActive(true);
  ResetStats();
  if (Sprite) Sprite->SetSortingOrder(sortingValue);
  // A pooled target keeps the state it died in. Going through Idle first drops any old swing and
  // makes the later change to Walk count as a real change.
  SetState(TargetState::Idle);
  Updater::InvokeAtEndOfFrame([this] { Walk(); }, this);
}

// Every kind starts with 10 HP; they differ in armour and speed instead. HP is set before the bar
// update, which then hides the bar as full.
void Target_CastleDefense::ResetStats() {
  HP = HPMax = 10;
  UpdateHpBar();
  if (Missile) Missile->Object()->SetActive(false);
  attackTimer = 0;
  positionReached = false;
}

// Returns whether the shot should be drawn: a coin is collected and gives false, and the caller
// then shows no ray.
bool Target_CastleDefense::ReceiveHit(Vector2 point, float damage) {
  if (_type == Kind::Coin) {
    Kill();
    return false;
  }
  damage -= Armor;
  // Armour never absorbs a whole hit. Damage 2 against armour 3 still costs 1, so a target with 10
  // HP falls after ten hits at most.
  if (damage <= 0) damage = 1;
  HP -= damage;
  if (MiniGame) {
    MiniGame->PlayEffect(MiniGameEffectType::Hit, point.x, point.y);
    MiniGame->PlayEffect(MiniGameEffectType::DmgText, point.x, point.y);
  }
  if (HP <= 0) Kill();
  else UpdateHpBar();
  return true;
}

void Target_CastleDefense::Kill() {
  const Vector3 p = Object()->Position();
  // A coin must not drop another coin, or each one collected would leave a new one behind.
  if (_type != Kind::Coin && MiniGame) MiniGame->SpawnACoin({p.x, p.y});
  Object()->SetActive(false);
  if (MiniGame) {
    const Vector2 c = Collider ? Collider->Bounds().Center() : Flat(p);
    MiniGame->PlayEffect(MiniGameEffectType::Hit, c.x, c.y);
  }
}

void Target_CastleDefense::UpdateHpBar() {
  if (!_hpBar) return;
  SceneObject* bar = _hpBar->Object()->Parent();
  // A full bar is hidden through its parent, so the frame goes with the fill.
  if (HP >= HPMax) {
    if (bar) bar->SetActive(false);
    return;
  }
  if (bar) bar->SetActive(true);
  const float f = HP / HPMax;
  _hpBar->Object()->SetLocalScale({f * _hpBarScale.x, _hpBarScale.y});
  // The limits are strict: 1 of 10 HP is red, 4 of 10 yellow, and 5 of 10 still green.
  _hpBar->SetColor(f < 0.2f ? Color{1, 0, 0, 1} : (f < 0.5f ? Color{1, 0.92156863f, 0.015686275f, 1} : Color{0, 1, 0, 1}));
}

void Target_CastleDefense::Shoot() {
  // The cooldown starts before the missile check, so a target without a missile also waits its
  // turn.
  attackTimer = _cooldown;
  if (!Missile) {
    Log::Debug("Shooting missile null");
    return;
  }
  const Vector2 from = Collider ? Collider->Bounds().Center() : Flat(Object()->Position());
  Missile->CastMissile({from.x, from.y, 0}, MiniGame ? MiniGame->CastleTransform() : nullptr, nullptr,
                       ActionEventName::Nothing, nullptr);
  Missile->SetOnCollisionMethod([this] { OnMissileCollided(); });
}

void Target_CastleDefense::OnMissileCollided() {
  if (!Missile) return;
  // Plain numbers: holding the position itself over the call warns spuriously in optimised builds.
  const Vector3 position = Missile->Object()->Position();
  const float x = position.x, y = position.y;
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Hit, x, y);
  // Resets the missile for the next shot, after its position has been read for the effect.
  Missile->Init();
}

void Target_CastleDefense::HitTarget() {
  attackTimer = _cooldown;
  if (!MiniGame) return;
  const Vector3 at = _shaddow ? _shaddow->Position() : Object()->Position();
  // The target stopped _range to the right of the castle edge, so going back by _range puts the
  // effect on the edge, at the height of the shadow.
  MiniGame->PlayEffect(MiniGameEffectType::Hit, at.x - _range, at.y);
}

void Target_CastleDefense::Tick() {
  const float dt = Time::DeltaTime();
  if (attackTimer > 0) {
    attackTimer -= dt;
    // Runs only in the frame where the timer crosses zero, and only for a target that stands idle
    // at its stopping place. A cooldown that ends in another state starts nothing here.
    if (attackTimer <= 0 && positionReached && _state == TargetState::Idle) SetState(TargetState::Attack);
  }
  if (_state == TargetState::Walk && isMoving) {
    Vector3 p = Object()->LocalPosition();
    p.x -= _speed * dt;
    if (p.x <= xMin) {
      // Clamping keeps a long frame from carrying the target past its stop. The return leaves a
      // swing begun on arrival to start counting in the next frame.
      p.x = xMin;
      Object()->SetLocalPosition(p);
      OnAttackPositionReached();
      return;
    }
    Object()->SetLocalPosition(p);
  }
  // The attack swing stands in for the animation: it lands, then returns to idle.
  if (_state == TargetState::Attack && _swing >= 0) {
    const float before = _swing;
    _swing += dt;
    // Comparing the clock before and after the step lands the blow once per swing at any frame
    // length. A step from 0.3 to 0.5 crosses 0.4 and hits; the next starts at 0.5 and does not.
    if (before < kSwingHit && _swing >= kSwingHit) IsRanged() ? Shoot() : HitTarget();
    if (_swing >= kSwingEnd) OnReturnToIdle();
  }
}

void Ray_CastleDefense::Init() {
  // A second run could record widths and glow sizes that the fade has already shrunk.
  if (isInitialized) return;
  isInitialized = true;
  Lines = Object()->GetComponentsInChildren<LineRenderer>(true);
  initialLineSizes.clear();
  for (LineRenderer* line : Lines) {
    // Kept in the same order as Lines, since Shoot and Tick pair the two by index.
    initialLineSizes.push_back(line->StartWidth());
    line->SetPositionCount(2);
  }
  if (_startPoint) startGlowSize = _startPoint->LocalScale();
  if (_endPoint) endGlowSize = _endPoint->LocalScale();
  Object()->SetActive(false);
}

void Ray_CastleDefense::Shoot(Vector2 start, Vector2 end) {
  Object()->SetActive(true);
  // The fade leaves the parts shrunken, so each shot goes back to width 1 and restores the
  // recorded sizes.
  width = 1;
  if (_startPoint) {
    _startPoint->SetPosition({start.x, start.y, 0});
    _startPoint->SetLocalScale(startGlowSize);
  }
  if (_endPoint) {
    _endPoint->SetPosition({end.x, end.y, 0});
    _endPoint->SetLocalScale(endGlowSize);
  }
  for (size_t i = 0; i < Lines.size(); ++i) {
    Lines[i]->SetPosition(0, {start.x, start.y, 0});
    Lines[i]->SetPosition(1, {end.x, end.y, 0});
    Lines[i]->SetWidth(initialLineSizes[i]);
  }
}

void Ray_CastleDefense::Tick() {
  // Falling by 5 a second from 1, the ray is gone after about 0.2 s. Switching it off then also
  // frees it for ShootRay.
  width -= 5 * Time::DeltaTime();
  if (width < 0) {
    width = 0;
    Object()->SetActive(false);
    return;
  }
  if (_startPoint) _startPoint->SetLocalScale(startGlowSize * width);
  if (_endPoint) _endPoint->SetLocalScale(endGlowSize * width);
  for (size_t i = 0; i < Lines.size(); ++i) Lines[i]->SetWidth(initialLineSizes[i] * width);
}

void MiniGame_CastleDefense::Initialise() {
  MiniGame::Initialise();
  // Inactive pieces are included, as the pool consists of them.
  Targets = Object()->GetComponentsInChildren<Target_CastleDefense>(true);
  Rays = Object()->GetComponentsInChildren<Ray_CastleDefense>(true);
  for (Ray_CastleDefense* ray : Rays) ray->Init();
  for (Target_CastleDefense* t : Targets) t->Init(this);
}

void MiniGame_CastleDefense::Tick() {
  if (!IsActive()) return;
  timer += Time::DeltaTime();
  if (timer >= spawn_time) {
    // Time beyond spawn_time is dropped, so a long frame brings one target and not several.
    timer = 0;
    SpawnRandomTarget();
  }
}

// Hands out an inactive target of the kind, or makes a copy when all are in use. The result is
// still inactive, and the caller must call SpawnAt. Returns null when the screen holds no piece of
// the kind, because a copy takes its parent and scale from an existing one.
Target_CastleDefense* MiniGame_CastleDefense::GetTarget(Kind type) {
  Target_CastleDefense* last = nullptr;
  for (Target_CastleDefense* t : Targets) {
    if (t->Type() != type) continue;
    if (!t->Object()->ActiveSelf()) return t;
    last = t;
  }
  if (!last) return nullptr;
  SceneObject* copy = Templates::Instantiate(std::string(CastlePieceFolder) + KindName(type), last->Object()->Parent());
  auto* t = copy ? copy->GetComponent<Target_CastleDefense>() : nullptr;
  if (!t) return nullptr;
  copy->SetLocalScale(last->Object()->LocalScale());
  t->Init(this);
  Targets.push_back(t);
  return t;
}

float MiniGame_CastleDefense::CastleRightEdge() const {
  if (!_castleBounds) return 0;
  // From the shape itself: the physics bounds are empty until the first step.
  const SceneObject* o = _castleBounds->Object();
  // The box's offset and half width are scaled, then added to its position. For the castle built
  // below, with no offset or scaling, that is -7 + 1.2 = -5.8.
  return o->Position().x + (_castleBounds->offset.x + _castleBounds->size.x / 2) * std::fabs(o->LossyScale().x);
}

int MiniGame_CastleDefense::GetSortingValue(float y) const {
  const float top = _spawnPoint ? SpawnArea().max.y : 0;
  // Lower on the screen means a higher order, so nearer targets are drawn over those behind. With
  // the area's top at -0.8, a y of -3.05 gives 2.25 * 10, cut to 22.
  return static_cast<int>((top - y) * 10);
}

// Worked out from position, offset and size alone. The object's scale is not applied, so the area
// has to be sized through the box.
Bounds2D MiniGame_CastleDefense::SpawnArea() const {
  if (!_spawnPoint) return {};
  const Vector3 c = _spawnPoint->Object()->Position();
  const Vector2 half = _spawnPoint->size * 0.5f;
  return {{c.x + _spawnPoint->offset.x - half.x, c.y + _spawnPoint->offset.y - half.y},
          {c.x + _spawnPoint->offset.x + half.x, c.y + _spawnPoint->offset.y + half.y}};
}

std::pair<Vector2, int> MiniGame_CastleDefense::GetRandomSpawnPoint(Kind type) const {
  const Bounds2D b = SpawnArea();
  Vector2 p = b.Center();
  // Kinds with a value up to 5 get a random place in the area; higher ones keep its centre.
  if (static_cast<int>(type) <= 5) p = {Random::Range(b.min.x, b.max.x), Random::Range(b.min.y, b.max.y)};
  return {p, GetSortingValue(p.y)};
}

Target_CastleDefense* MiniGame_CastleDefense::SpawnTarget(Kind kind) {
  Target_CastleDefense* t = GetTarget(kind);
  if (!t) return nullptr;
  auto [at, order] = GetRandomSpawnPoint(kind);
  t->SpawnAt(at, order);
  return t;
}

// A drawn kind with no piece on the screen spawns nothing, and that interval passes without a new
// target.
void MiniGame_CastleDefense::SpawnRandomTarget() { SpawnTarget(static_cast<Kind>(Random::Range(1, 10))); }

void MiniGame_CastleDefense::SpawnACoin(Vector2 position) {
  // SpawnAt also makes the coin walk left from where the target fell.
  if (Target_CastleDefense* coin = GetTarget(Kind::Coin)) coin->SpawnAt(position, GetSortingValue(position.y));
}

void MiniGame_CastleDefense::OnPointerDown(Vector2 point) {
  MiniGame::OnPointerDown(point);
  const Vector2 origin = _rayOrigine ? Flat(_rayOrigine->Position()) : Vector2{};
  Vector2 d = point - origin;
  const float length = d.Magnitude();
  // A tap right on the origin has no direction; the zero vector avoids dividing by a length near
  // 0.
  d = length < 0.00001f ? Vector2{} : d / length;
  // The tap sets only the direction: no length is passed, so targets beyond the tapped point can
  // be hit too.
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(origin, d)) {
    SceneObject* o = hit.collider->Object();
    auto* target = o->GetComponent<Target_CastleDefense>();
    // The ray starts inside the castle's own trigger box, so colliders that are not targets have
    // to be skipped.
    if (!o->CompareTag("Target") || !target) continue;
    if (!target->ReceiveHit(hit.point, PlayerDamage)) return;
    ShootRay(origin, hit.point);
    return;
  }
  ShootRay(origin, origin + d * 50);
}

// With all rays still fading, the shot is recorded but not drawn; its damage has already been
// dealt.
void MiniGame_CastleDefense::ShootRay(Vector2 start, Vector2 end) {
  LastShotEnd = end;
  for (Ray_CastleDefense* ray : Rays)
    if (!ray->Object()->ActiveSelf()) return ray->Shoot(start, end);
}

namespace {
class CastleDefenseUI : public ArcadeUI {};

void RegisterTarget(Kind kind, const char* picture, float armor, float speed) {
  // The builder runs later, so it captures by value. For picture that copies only the pointer, so
  // callers must pass text that outlives the registration, such as a literal.
  Templates::Register(std::string(CastlePieceFolder) + KindName(kind), [=](SceneObject& o) {
    o.SetTag("Target");
    auto* t = o.AddComponent<Target_CastleDefense>();
    t->_type = kind;
    t->Armor = armor;
    t->_speed = speed;
    t->Sprite = arcade::AddSprite(&o, "Picture", arcade::Picture(picture), {0, 0}, {0.9f, 0.9f}, 0);
    o.AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
    // The fill needs this parent of its own: UpdateHpBar switches the fill's parent off, which
    // would otherwise be the whole target.
    SceneObject* bar = SceneObject::Create("HpBar", &o);
    bar->SetLocalPosition({0, 0.65f, 0});
    // Order 60 keeps the bar above the pictures, whose orders reach about 36 at the bottom of the
    // spawn area.
    t->_hpBar = arcade::AddSprite(bar, "Fill", arcade::Picture("White"), {0, 0}, {0.8f, 0.1f}, 60, {0, 1, 0, 1});
    t->_shaddow = arcade::AddSprite(&o, "Shadow", arcade::Picture("White"), {0, -0.45f}, {0.7f, 0.12f}, -1,
                                    {0, 0, 0, 0.35f})->Object();
    if (kind == Kind::Goblin_Archer || kind == Kind::Goblin_Mage) {
      SceneObject* m = SceneObject::Create("Missile", &o);
      m->AddComponent<SpriteRenderer>(arcade::Picture("Ship/Flame"))->SetSortingOrder(70);
      m->SetLocalScale({0.6f, 0.6f});
      m->AddComponent<Missile>()->speed = 6;
    }
  });
}
}  // namespace

void RegisterCastleDefenseScreen() {
  RegisterTarget(Kind::Blob, "Blobs/Blob_Green", 0, 1);
  RegisterTarget(Kind::Goblin_Archer, "Castle/Archer", 0, 0.8f);
  RegisterTarget(Kind::Goblin_Mage, "Castle/Archer", 1, 0.7f);
  RegisterTarget(Kind::Goblin_Warrior, "Castle/Walker", 2, 1);
  RegisterTarget(Kind::Goblin_Berserker, "Castle/Walker", 3, 1.4f);
  RegisterTarget(Kind::Coin, "Coin", 0, 0.6f);
  RegisterArcadeTemplate(
      MiniGameType::CastleDefense,
      [](SceneObject& root) {
        auto* game = root.AddComponent<MiniGame_CastleDefense>();
        game->_type = MiniGameType::CastleDefense;
        arcade::AddSprite(&root, "Sky", arcade::Picture("Flapping/Sky"), {0, 0}, {20, 11}, -30);
        arcade::AddSprite(&root, "Field", arcade::Picture("White"), {0, -2.6f}, {20, 5}, -25, {0.36f, 0.6f, 0.3f, 1});
        SceneObject* castle = SceneObject::Create("Castle", &root);
        castle->SetLocalPosition({-7, -1.2f, 0});
        arcade::AddSprite(castle, "Picture", arcade::Picture("Castle/Castle"), {0, 0}, {3, 3}, -5);
        game->_castleBounds = castle->AddComponent<BoxCollider2D>();
        game->_castleBounds->size = {2.4f, 3};
        game->_castleBounds->isTrigger = true;
        game->_rayOrigine = SceneObject::Create("RayOrigin", castle);
        game->_rayOrigine->SetLocalPosition({0.6f, 1.1f, 0});
        SceneObject* spawn = SceneObject::Create("SpawnArea", &root);
        spawn->SetLocalPosition({7.5f, -2.6f, 0});
        game->_spawnPoint = spawn->AddComponent<BoxCollider2D>();
        // Centred on 7.5, -2.6, this spans x from 6.75 to 8.25 and y from -4.4 to -0.8.
        game->_spawnPoint->size = {1.5f, 3.6f};
        game->_spawnPoint->isTrigger = true;
        SceneObject* enemies = SceneObject::Create("Targets", &root);
        // One piece of each kind seeds the pool. GetTarget can copy only kinds already present, so
        // one left out here never appears.
        for (Kind k : {Kind::Blob, Kind::Goblin_Archer, Kind::Goblin_Mage, Kind::Goblin_Warrior, Kind::Goblin_Berserker,
                       Kind::Coin})
          Templates::Instantiate(std::string(CastlePieceFolder) + KindName(k), enemies);
        // With a fade of about 0.2 s, four rays cover four taps in that time; a fifth would show
        // none.
        for (int i = 0; i < 4; ++i) {
          SceneObject* o = SceneObject::Create("Ray_" + std::to_string(i), &root);
          auto* ray = o->AddComponent<Ray_CastleDefense>();
          auto* line = SceneObject::Create("Line", o)->AddComponent<LineRenderer>();
          // The width must be set here, before Ray_CastleDefense::Init records it as the full one.
          line->SetWidth(0.14f);
          line->SetColor({1, 0.95f, 0.5f, 1});
          line->SetSortingOrder(80);
          ray->_startPoint = arcade::AddSprite(o, "Start", arcade::Picture("Coin"), {0, 0}, {0.5f, 0.5f}, 81)->Object();
          ray->_endPoint = arcade::AddSprite(o, "End", arcade::Picture("Coin"), {0, 0}, {0.6f, 0.6f}, 81)->Object();
        }
      },
      [](SceneObject& root) {
        auto* ui = root.AddComponent<CastleDefenseUI>();
        ui->_type = MiniGameType::CastleDefense;
        ui->Build(arcade::Text("ARCADE_CASTLE_TITLE"), arcade::Text("ARCADE_CASTLE_HINT"), false);
      });
}
