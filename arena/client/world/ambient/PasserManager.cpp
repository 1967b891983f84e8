/*
 * Moves the street's tappable figures, which wander to one of two ends, look about, chat when they
 * meet and hurry off when tapped or when a daily chest is picked. PasserManager loads the sheets,
 * copies every template in its folder and keeps the copies for reuse; the Null state means hidden
 * and free. StartWalking takes a figure out of that state, UpdatePasser carries it along and
 * returns it to Null at its goal. The sheets must be loaded before any figure starts, because
 * StartWalking draws its look from them.
 */
#include "arena/client/world/ambient/PasserManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "arena/client/world/cameras/HubTaps.h"
#include "foundation/GameSounds.h"
#include "foundation/SoundPlayer.h"
#include "arena/client/world/ambient/HubAmbientLife.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"

using namespace platform;

namespace world {

namespace {
void Play(const std::string& sound, float volume) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, volume);
}
int32_t Frame(float timer, int32_t count) { return static_cast<int32_t>(timer * 10) % count; }
}  // namespace

// --- a figure ---

void Passer::Init(world::PasserManager* manager) {
  Object()->SetName(_isPlumbo ? "passer_plumbo" : "passer");
  PasserManager = manager;
  if (!SpriteRenderer) SpriteRenderer = Object()->GetComponentInChildren<platform::SpriteRenderer>(true);
  // Forced: a new figure is hidden and free to be sent in.
  state = PasserState::Walking;
  SetState(PasserState::Null);
}

float Passer::FacingDirection() const {
  return SpriteRenderer ? SpriteRenderer->Object()->LocalScale().x : 1.f;
}

void Passer::FaceTo(Vector3 localPoint) {
  if (!SpriteRenderer) return;
  SceneObject* sprite = SpriteRenderer->Object();
  const Vector2 s = sprite->LocalScale();
  // The art faces left, so an x scale of 1 means left. A figure at x 2 turning to -9.5 gets 1,
  // turning to 9.5 gets -1; the absolute value keeps its size, and a scale of 0 is taken as 1.
  const float x = localPoint.x < Object()->LocalPosition().x ? 1.f : -1.f;
  sprite->SetLocalScale({x * std::fabs(s.x == 0 ? 1 : s.x), s.y});
}

void Passer::SetBusy() {
  isBusy = true;
  BusyTimer = 0;
}

void Passer::PickEnd() {
  if (!PasserManager) return;
  FinalPosition = Random::Range(0, 2) == 0 ? PasserManager->_leftLimit : PasserManager->_rightLimit;
  FaceTo(FinalPosition);
}

void Passer::SetState(PasserState value) {
  // Entering the current state again does nothing, so timers and goal are left as they are. Init
  // relies on this rule when it sets another state first to force the change.
  if (value == state) return;
  state = value;
  OnStateChanged();
}

void Passer::OnStateChanged() {
  switch (state) {
    case PasserState::Null:
      // Hiding is what frees a figure: AnimatePasser looks for Null ones to send out again.
      Object()->SetActive(false);
      Object()->SetAsLastSibling();
      break;
    case PasserState::Walking:
      BusyTimer = 0;
      StateMaxTime = 3;
      isBusy = true;
      StateTimer = 0;
      if (_isPlumbo) {
        if (_cartAnimator) _cartAnimator->SetBool("isWalking", true);
      } else {
        // An ordinary figure draws a new end each time it begins to walk, so it may turn back
        // after a chat. The one with the cart keeps its goal here; StartWalking and OnQuietPressed
        // choose it instead.
        PickEnd();
      }
      break;
    case PasserState::Talking:
      isBusy = true;
      StateTimer = 0;
      BusyTimer = 0;
      if (_isPlumbo && _cartAnimator) _cartAnimator->SetBool("isWalking", false);
      break;
    case PasserState::Looking:
      isBusy = true;
      // Starting at 2 against the walking limit of 3 makes a look last about one second.
      StateTimer = 2;
      BusyTimer = 0;
      break;
  }
  if (_isPlumbo && _cartAnimator) _cartAnimator->SetTrigger("StateChanged");
}

void Passer::OnShown() {
  // SetState would ignore Walking for a figure already in that state, so the cart's flag is set
  // again here when the object is shown.
  if (_isPlumbo && state == PasserState::Walking && _cartAnimator) _cartAnimator->SetBool("isWalking", true);
}

void Passer::StartWalking(bool fromEnd) {
  Object()->SetActive(true);
  StateTimer = 0;
  StateMaxTime = 3;
  world::PasserManager* m = PasserManager.Get();
  if (!m) return;
  Vector3 at;
  if (fromEnd)
    at = Random::Range(0, 2) == 0 ? m->_leftLimit : m->_rightLimit;
  else
    at = {Random::Range(m->_leftLimit.x, m->_rightLimit.x), m->_leftLimit.y, m->_leftLimit.z};
  // The place must be set before SetState below, because choosing an end also turns the figure,
  // and FaceTo compares the goal with the current position.
  Object()->SetLocalPosition(at);
  InitialLocalPosition = at;
  if (_isPlumbo) {
    if (!m->CartSpriteSheets.empty())
      SpriteSheet = m->CartSpriteSheets[Random::Range(0, static_cast<int32_t>(m->CartSpriteSheets.size()))];
    if (_cartSpriteRenderer && !m->CartSprites.empty())
      _cartSpriteRenderer->SetSprite(m->CartSprites[Random::Range(0, static_cast<int32_t>(m->CartSprites.size()))]);
  } else if (!m->SpriteSheets.empty()) {
    const auto sheets = static_cast<int32_t>(m->SpriteSheets.size());
    // The clamp keeps the index arithmetic below within the list even if special_count is negative
    // or larger than the number of sheets. If every sheet is special, the final branch draws from
    // all of them.
    const int32_t special = std::clamp(m->special_count, 0, sheets);
    const int32_t draw = Random::Range(0, 100);
    if (draw == 0 && special > 0)
      SpriteSheet = m->SpriteSheets[sheets - special + Random::Range(0, special)];
    else if (sheets - special > 0)
      SpriteSheet = m->SpriteSheets[Random::Range(0, sheets - special)];
    else
      SpriteSheet = m->SpriteSheets[Random::Range(0, sheets)];
  }
  SetState(PasserState::Walking);
  if (_isPlumbo) {
    Speed = 0.25f + Random::Range(0.f, 0.1f);
    FinalPosition = Random::Range(0, 2) == 0 ? m->_leftLimit : m->_rightLimit;
    FaceTo(FinalPosition);
  } else {
    Speed = 0.25f + Random::Range(0.f, 0.5f);
  }
  SetBusy();
  ShowFrame(0);
}

void Passer::OnPressed() {
  Play(GameSounds::Get_Male_OnHit(), 0.6f);
  Play("hit_fist", 1);
  OnQuietPressed();
}

void Passer::OnQuietPressed() {
  // Faster than any normal walk, which is at most 0.75. The speed lasts until StartWalking next
  // sets it, so the figure hurries all the way out.
  Speed = 1;
  if (state != PasserState::Walking) {
    SetState(PasserState::Walking);
    if (_isPlumbo) PickEnd();
  }
}

void Passer::ShowFrame(int32_t frame) {
  if (SpriteRenderer && frame >= 0 && frame < static_cast<int32_t>(SpriteSheet.size()))
    SpriteRenderer->SetSprite(SpriteSheet[static_cast<size_t>(frame)]);
}

void Passer::UpdatePasser(float dt) {
  if (state == PasserState::Null) return;
  // An exception from one figure is logged here and does not keep PasserManager::Step from
  // updating the rest.
  try {
    AnimationTimer += dt;
    StateTimer += dt;
    if (isBusy) {
      BusyTimer += dt;
      if (BusyTimer >= kBusyTime) isBusy = false;
    }
    // Past the limit, an ordinary figure has a 20 percent chance to look about. If a walking one
    // draws Walking, nothing is re-entered and StateTimer stays past the limit, so it draws again
    // on the next step.
    if (StateTimer >= StateMaxTime) {
      if (!_isPlumbo && Random::Range(0, 100) >= 80)
        SetState(PasserState::Looking);
      else
        SetState(PasserState::Walking);
    }
    switch (state) {
      // A sheet holds walking in cells 0 to 3, talking in 4 and 5 and looking in 6 and 7.
      case PasserState::Talking: ShowFrame(4 + Frame(AnimationTimer, 2)); break;
      case PasserState::Walking: {
        Vector3 p = Object()->LocalPosition();
        const float dx = FinalPosition.x - p.x, dy = FinalPosition.y - p.y;
        const float distance = std::hypot(dx, dy);
        const float step = Speed * dt;
        // Landing on the goal when it is within one step prevents overshooting and keeps a zero
        // distance out of the divisions below.
        if (distance <= step || distance == 0) {
          p.x = FinalPosition.x;
          p.y = FinalPosition.y;
        } else {
          p.x += dx / distance * step;
          p.y += dy / distance * step;
        }
        Object()->SetLocalPosition(p);
        // Within 0.002 on both axes the figure has arrived; it goes back to Null, hidden and ready
        // for another walk.
        if (std::fabs(FinalPosition.x - p.x) > 0.002f || std::fabs(FinalPosition.y - p.y) > 0.002f)
          ShowFrame(Frame(AnimationTimer, 4));
        else
          SetState(PasserState::Null);
        break;
      }
      case PasserState::Looking:
        if (!_isPlumbo) ShowFrame(6 + Frame(AnimationTimer, 2));
        break;
      case PasserState::Null: break;
    }
  } catch (const std::exception& e) {
    Log::Debug(std::string("Error caught in passer: ") + e.what());
  }
}

void Passer::OnTriggerEnter2D(Collider2D* other) {
  if (other) OnBumped(other->Object()->GetComponentInParent<Passer>());
}

void Passer::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject) OnBumped(collision.gameObject->GetComponentInParent<Passer>());
}

void Passer::OnBumped(Passer* other) {
  // A chat is opened by a busy figure with one that is not. Walking sets the flag, so two figures
  // that have just parted cannot start again until one of them has been busy for kBusyTime.
  if (!other || other == this || !isBusy || state != PasserState::Walking || other->IsBusy()) return;
  if (other->_isPlumbo && other->FacingDirection() == FacingDirection()) return;
  if (Random::Range(0, 2) != 0) return;
  const float chat = Random::Range(1.f, 4.f);
  for (Passer* p : {other, this}) {
    p->SetState(PasserState::Talking);
    // Set after SetState, which clears the timer but leaves the limit alone. Both get the same 1
    // to 4 seconds, so they finish together.
    p->StateMaxTime = chat;
  }
  // The figure with the cart is not turned, since it will walk on to the goal it already has.
  if (!_isPlumbo) FaceTo(other->Object()->LocalPosition());
  if (!other->_isPlumbo) other->FaceTo(Object()->LocalPosition());
}

// --- the street ---

void PasserManager::Initialise() {
  s_instance.Claim(this);
  // The search goes up through the parents, so a tap on a figure's child object counts as well.
  // False tells the caller that no figure was hit.
  HubTaps::Passer.Set(this, [](SceneObject* o) {
    Passer* passer = o ? o->GetComponentInParent<Passer>() : nullptr;
    if (!passer) return false;
    passer->OnPressed();
    return true;
  });
}

void PasserManager::Init() {
  if (_isInit) return;
  _isInit = true;
  auto sheet = [](const std::string& name) {
    std::vector<SpritePtr> cells;
    for (auto& cell : Sprite::LoadSheet(kSheets + name)) cells.push_back(cell);
    return cells;
  };
  for (const std::string& t : _textures) SpriteSheets.push_back(sheet(t));
  for (const std::string& t : _plumbo_textures) CartSpriteSheets.push_back(sheet(t));
  if (!_cart_texture.empty()) CartSprites = sheet(_cart_texture);
  for (const std::string& path : Templates::ListFolder(kTemplates)) {
    // The number of copies depends on the kind, which is known only once a copy exists. The bound
    // starts at 1 and then becomes the kind's count: with passerby_count at 3, two more follow. A
    // count of 0 still leaves one copy.
    int32_t copies = 0;
    for (int32_t made = 0; made < (copies == 0 ? 1 : copies); ++made) {
      SceneObject* o = Templates::Instantiate(path, Object());
      Passer* passer = o ? o->GetComponent<Passer>() : nullptr;
      if (!passer) {
        if (o) SceneObject::Destroy(o);
        break;
      }
      if (copies == 0) copies = passer->_isPlumbo ? cart_count : passerby_count;
  TakeLayerOf(o, Object());
      o->SetLocalScale({1, 1});
      o->SetActive(false);
      Passers.emplace_back(passer);
      // Puts the figure in Null, without which AnimatePasser below would not pick it.
      passer->Init(this);
    }
  }
  // Five figures start at random points between the limits, so the street is already peopled when
  // it first appears; later ones enter from an end.
  AnimatePasser(5, false);
}

void PasserManager::AnimatePasser(int32_t count, bool fromEnd) {
  int32_t started = 0;
  for (const auto& held : Passers) {
    if (started >= count) break;
    if (Passer* p = held.Get(); p && p->State() == Passer::PasserState::Null) {
      p->StartWalking(fromEnd);
      ++started;
    }
  }
}

void PasserManager::OnDailyChestPicked() {
  // Runs backwards so that erasing a destroyed figure does not shift the ones still to be visited.
  for (size_t i = Passers.size(); i-- > 0;) {
    Passer* p = Passers[i].Get();
    if (!p) {
      Passers.erase(Passers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // A hidden figure is not in the street to hurry off.
    if (p->State() != Passer::PasserState::Null) p->OnQuietPressed();
  }
}

void PasserManager::Step(float dt) {
  Timer += dt;
  if (Timer >= PasserTimer) {
    Timer = 0;
    // Sends in at most one figure per interval, and none if all are already out.
    AnimatePasser(1, true);
  }
  for (size_t i = Passers.size(); i-- > 0;) {
    Passer* p = Passers[i].Get();
    if (!p) {
      Passers.erase(Passers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    p->UpdatePasser(dt);
  }
}

void PasserManager::Tick() {
  if (_isInit) Step(Time::DeltaTime());
}

}  // namespace world
