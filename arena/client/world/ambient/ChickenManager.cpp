/*
 * Runs the yard's chickens, the taps on them and the giant that enough taps bring out. The manager
 * gathers the chickens, moves the shown ones on each tick and counts taps that arrive through
 * HubTaps. A chicken chooses its next action on reaching its target or when its current animator
 * state ends. ClickEnabled is shared by all three classes: the giant switches it off while it is
 * out, and its Hide must run to switch it on again.
 */
#include "arena/client/world/ambient/ChickenManager.h"

#include <cmath>
#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/client/world/cameras/HubTaps.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

namespace world {

namespace {
void Play(std::string_view sound) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, 1);
}
}  // namespace

// --- a chicken ---

void ChickenUnit::Initialise() {
  OnAnimationEvent("Eat", &ChickenUnit::Eat);
  OnAnimationEvent("Stand", &ChickenUnit::Stand);
  OnAnimationEvent("Shake", &ChickenUnit::Shake);
  OnAnimationEvent("FlipTo", [this](const AnimationEvent& e) { FlipTo(e.intParameter); });
}

void ChickenUnit::Init(world::ChickenManager* manager) {
  ChickenManager = manager;
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  if (!_spriteRenderer) _spriteRenderer = Object()->GetComponentInChildren<SpriteRenderer>(true);
  // Through these behaviours the end of a resting state reaches OnStateFinished, where the chicken
  // chooses anew.
  if (Animator)
    for (const char* action : {"Eating", "Standing", "Shaking"}) Animator->AddBehaviour(action, std::make_shared<OnChickenState>());
  // Decided before the yard's size is known: a walk now heads for the yard's centre.
  DecideWhatToDoNext();
  // Half the yard's size, because places are measured from its centre: a width of 6 gives x from
  // -3 to 3.
  WalkRectSize = manager ? manager->RectSize() * 0.5f : Vector2{};
  Object()->SetLocalPosition({Random::Range(-WalkRectSize.x, WalkRectSize.x), Random::Range(-WalkRectSize.y, WalkRectSize.y), 0});
}

void ChickenUnit::SetState(ChickenAction value) {
  // Repeating the current state changes nothing, so its animation is not triggered again.
  if (value == state) return;
  state = value;
  if (!Animator) return;
  const std::string_view name = EnumName(value);
  for (const AnimatorParameter& p : Animator->Controller().parameters) Animator->SetBool(p.name, p.name == name);
  Animator->SetTrigger("OnStateChanged");
}

void ChickenUnit::DecideWhatToDoNext() {
  if (_spriteRenderer && _spriteRenderer->Object() != Object()) _spriteRenderer->Object()->SetLocalPosition({0, 0, 0});
  // 0 and 1 walk, 3 to 5 shake, 6 to 8 stand; the rest, 2 among them, eat. Running is not drawn
  // here: it comes only from a tap or a scare.
  const int32_t r = Random::Range(0, 15);
  if (r == 0 || r == 1)
    WalkToATarget();
  else if (r >= 3 && r <= 5)
    Shake();
  else if (r >= 6 && r <= 8)
    Stand();
  else
    Eat();
}

void ChickenUnit::FlipToRandom() {
  // Draws other than 0 and 1 leave the chicken facing as it was.
  const int32_t r = Random::Range(0, 6);
  if (r == 0) FlipTo(kRight);
  if (r == 1) FlipTo(kLeft);
}

void ChickenUnit::FlipTo(int32_t direction) {
  // The picture faces left; mirrored it faces right.
  if (_spriteRenderer) _spriteRenderer->SetFlipX(direction == kRight);
}

void ChickenUnit::NewTarget() {
  TargetPosition = {Random::Range(-WalkRectSize.x, WalkRectSize.x), Random::Range(-WalkRectSize.y, WalkRectSize.y), 0};
  // The target is in the parent's units while Position is in the world's, so it is converted
  // before the two are compared.
  const Vector3 world = Object()->Parent() ? Object()->Parent()->TransformPoint(TargetPosition) : TargetPosition;
  if (_spriteRenderer) _spriteRenderer->SetFlipX(world.x > Object()->Position().x);
}

void ChickenUnit::WalkToATarget() {
  NewTarget();
  SetState(ChickenAction::Walking);
}

void ChickenUnit::RunToTarget() {
  NewTarget();
  SetState(ChickenAction::Running);
}

void ChickenUnit::Eat() {
  FlipToRandom();
  SetState(ChickenAction::Eating);
}
void ChickenUnit::Stand() {
  FlipToRandom();
  SetState(ChickenAction::Standing);
}
void ChickenUnit::Shake() {
  FlipToRandom();
  SetState(ChickenAction::Shaking);
}

void ChickenUnit::OnStateFinished() {
  // A run ends at its target, in Move; the end of its animation must not cut it short.
  if (state != ChickenAction::Running) DecideWhatToDoNext();
}

void OnChickenState::OnStateExit(platform::Animator& animator, const AnimatorStateInfo& info) {
  ChickenUnit* chicken = animator.Object()->GetComponentInParent<ChickenUnit>();
  // The exit of a state the chicken has already left is ignored. When a tap turns Standing into
  // Running, the exit of Standing no longer matches and starts no new choice.
  if (chicken && info.name == EnumName(chicken->State())) chicken->OnStateFinished();
}

void ChickenUnit::Move(float dt) {
  if (state != ChickenAction::Walking && state != ChickenAction::Running) return;
  const float step = chickenSpeed * dt * (state == ChickenAction::Running ? 4.f : 1.f);
  Vector3 p = Object()->LocalPosition();
  const float dx = TargetPosition.x - p.x, dy = TargetPosition.y - p.y;
  const float distance = std::hypot(dx, dy);
  // A step that would reach or pass the target lands on it, which also keeps a distance of 0 out
  // of the divisions below.
  if (distance <= step || distance == 0) {
    p.x = TargetPosition.x;
    p.y = TargetPosition.y;
  } else {
    p.x += dx / distance * step;
    p.y += dy / distance * step;
  }
  Object()->SetLocalPosition(p);
  // Lower chickens are drawn in front: y = -0.5 gives order 500, y = 0.2 gives -200.
  if (_spriteRenderer) _spriteRenderer->SetSortingOrder(static_cast<int>(-(Object()->Position().y * 1000)));
  const float h = WalkRectSize.y;
  // 1 at the yard's top edge, 1.125 in the middle and 1.25 at the bottom; a yard without height
  // keeps 1.
  const float scale = h > 0 ? 1 + 0.125f * (1 - p.y / h) : 1;
  Object()->SetLocalScale({scale, scale});
  if (std::fabs(TargetPosition.x - p.x) < 0.01f && std::fabs(TargetPosition.y - p.y) < 0.01f) DecideWhatToDoNext();
}

void ChickenUnit::OnChickenPressed() {
  if (!ChickenManager || !ChickenManager->ClickEnabled) return;
  Play("chicken");
  Play("hit_fist");
  RunToTarget();
  ChickenManager->ChickenPressed();
}

void ChickenUnit::GetScared() {
  Play("chicken");
  // Unlike a tap, a scare works while the giant is out and does not count toward it.
  RunToTarget();
}

// --- the giant ---

void ChickenGiant::Initialise() {
  OnAnimationEvent("MakeSound", &ChickenGiant::MakeSound);
  OnAnimationEvent("Hide", &ChickenGiant::Hide);
}

void ChickenGiant::Scream() {
  // The side is drawn before the clip starts, because SetAnimatedFloat reads the flip to mirror
  // the path.
  if (auto* picture = Object()->GetComponentInChildren<SpriteRenderer>(true))
    picture->SetFlipX(Random::Range(0, 2) == 0);
  if (ChickenManager) ChickenManager->ClickEnabled = false;
  _shown = 0;
  Object()->SetActive(true);
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->Play("Burst");
}

void ChickenGiant::MakeSound() { Play("chicken"); }

void ChickenGiant::Hide() {
  if (ChickenManager) ChickenManager->ClickEnabled = true;
  Object()->SetActive(false);
}

bool ChickenGiant::SetAnimatedFloat(std::string_view property, float value) {
  // The burst's path across the base: x from its clip, mirrored with the picture.
  if (property != "_x") return false;
  auto* picture = Object()->GetComponentInChildren<SpriteRenderer>(true);
  const float x = picture && picture->FlipX() ? -value : value;
  Vector3 p = Object()->LocalPosition();
  Object()->SetLocalPosition({x, p.y, p.z});
  return true;
}

void ChickenGiant::Tick() {
  _shown += Time::DeltaTime();
  // Ends the show if the clip's Hide event does not come; otherwise the taps would stay switched
  // off.
  if (_shown > kWatchdog) Hide();
}

// --- the yard ---

void ChickenManager::Initialise() {
  s_instance.Claim(this);
  for (SceneObject* child : Object()->Children())
    if (ChickenUnit* chicken = child->GetComponent<ChickenUnit>()) {
      Chickens.emplace_back(chicken);
      chicken->Init(this);
    }
  ChickenGiant = Object()->GetComponentInChildren<world::ChickenGiant>(true);
  if (ChickenGiant) {
    // Set before Hide, which needs the manager to switch the taps on.
    ChickenGiant->ChickenManager = this;
    ChickenGiant->Hide();
  }
  PlayerData::HubProgressChanged.Add(this, [this](const PlayerGameProgress&) { OnGameProgressUpdated(); });
  HubTaps::Chicken.Set(this, [](SceneObject* o) {
    ChickenUnit* chicken = o ? o->GetComponentInParent<ChickenUnit>() : nullptr;
    // False tells the caller that no chicken took this tap.
    if (!chicken) return false;
    chicken->OnChickenPressed();
    return true;
  });
  // The event reports later changes only, so progress that is already there is read once here.
  OnGameProgressUpdated();
}

void ChickenManager::OnGameProgressUpdated() {
  PlayerData* player = PlayerData::Instance();
  const PlayerGameProgress* progress = player ? player->GameProgress() : nullptr;
  // Without progress the first chicken stays as it is, shown or hidden.
  if (!progress || Chickens.empty() || !Chickens.front()) return;
  Chickens.front()->Object()->SetActive(progress->HasRated);
}

void ChickenManager::OnDailyChestPicked() {
  for (const auto& held : Chickens)
    if (ChickenUnit* chicken = held.Get()) chicken->GetScared();
}

void ChickenManager::ChickenPressed() {
  // The tap that reaches the threshold resets the count, so the next round starts from 0.
  if (++click_count < giant_chicken_count) return;
  click_count = 0;
  if (ChickenGiant) ChickenGiant->Scream();
  HubPort::Get().ShowRate();
}

void ChickenManager::Step(float dt) {
  for (const auto& held : Chickens)
    if (ChickenUnit* chicken = held.Get(); chicken && chicken->Object()->ActiveInHierarchy()) chicken->Move(dt);
}

void ChickenManager::Tick() { Step(Time::DeltaTime()); }

}  // namespace world
