/*
 * Drives small per-object effects and state changes: pulsing images, a timed material flash, spawn
 * points with their paths, and an image shadow. A spawn point passes its state on to its path,
 * which recolours itself, and both drop a state they already hold. The flash and the end-of-frame
 * state change run in routines that read the component's fields again after the wait. The shadow
 * name counter is static, so all shadows share it.
 */
#include "zorv/play/SceneHelpers.h"

#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/ZorvGameManager.h"

using platform::SceneObject;

platform::SpriteRenderer* AddScaledSprite(SceneObject* parent, const std::string& name, platform::SpritePtr sprite,
                                          platform::Vector2 at, float scale, int order) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->SetLocalPosition({at.x, at.y, 0});
  o->SetLocalScale({scale, scale});
  auto* r = o->AddComponent<platform::SpriteRenderer>(std::move(sprite));
  r->SetSortingOrder(order);
  return r;
}

// fmod folds the time into 0 to 2 and the absolute value mirrors it around 1. With time 0.3 and
// speed 5, t is 1.5 and the result 0.5, on the way down.
float FlickerImageEffect::Pulse(float time, float speed) {
  const float t = std::fmod(time * speed, 2.f);
  return 1 - std::fabs(t - 1);
}

void FlickerImageEffect::OnFirstFrame() {
  _speeds.clear();
  for (size_t i = 0; i < spriteRenderers.size(); ++i)
    _speeds.push_back(platform::Random::Range(minFlickerSpeed, maxFlickerSpeed));
}

void FlickerImageEffect::Tick() {
  const float now = platform::Time::GameTime();
  // Both sizes bound the loop because spriteRenderers is public and can grow after the speeds were
  // drawn; an image added later has no speed and is left alone.
  for (size_t i = 0; i < spriteRenderers.size() && i < _speeds.size(); ++i) {
    platform::Image* image = spriteRenderers[i].Get();
    if (!image) continue;
    const float p = Pulse(now, _speeds[i]);
    const float s = minScale + (maxScale - minScale) * p;
    image->Object()->SetLocalScale({s, s});
    platform::Color c = image->GetColor();
    c.a = minAlpha + (maxAlpha - minAlpha) * p;
    image->SetColor(c);
  }
}

void SpriteFlickerer::OnFirstFrame() {
  if (!SpriteRenderer) SpriteRenderer = Object()->GetComponent<platform::SpriteRenderer>();
  if (SpriteRenderer) SpriteRenderer->SetMaterial(ZorvSpritePool::MaterialDefault());
}

void SpriteFlickerer::Blink() {
  if (!SpriteRenderer) SpriteRenderer = Object()->GetComponent<platform::SpriteRenderer>();
  // A blink during a blink stops the older wait, which would otherwise restore the default
  // material early. The light look thus lasts a full BlinkTime from the latest call.
  if (_flash) StopRoutine(_flash);
  if (SpriteRenderer) SpriteRenderer->SetMaterial(ZorvSpritePool::MaterialLight());
  _flash = StartRoutine([](SpriteFlickerer* self) -> platform::Routine {
    co_await platform::WaitSeconds(BlinkTime);
    if (self->SpriteRenderer) self->SpriteRenderer->SetMaterial(ZorvSpritePool::MaterialDefault());
    self->_flash = {};
  }(this));
}

void MiniGamePath::SetPathState(PathState state) {
  if (state == _state) return;
  // Recorded before the renderer lookup, so an object without a renderer still reports the new
  // state. Null is recorded too but changes no colour.
  _state = state;
  auto* sprite = Object()->GetComponent<platform::SpriteRenderer>();
  if (!sprite) return;
  if (state == PathState::Selected) sprite->SetColor(_selected);
  else if (state == PathState::Default) sprite->SetColor(_default);
}

void MiniGameSpawnPoint::Init() {
  SetState(SpawnPointState::Default);
  const platform::Vector3 p = Object()->Position();
  Position = {p.x, p.y};
}

void MiniGameSpawnPoint::SetState(SpawnPointState state) {
  // OnHidden puts _state back to Null, so after hiding, even the state held before passes this
  // check and its look is applied again.
  if (state == _state) return;
  _state = state;
  using S = SpawnPointState;
  using P = MiniGamePath::PathState;
  auto* sprite = Object()->GetComponent<platform::SpriteRenderer>();
  auto look = [&](platform::SpritePtr SpawnPointScriptable::*which) {
    if (sprite && _spawnPoint) sprite->SetSprite((*_spawnPoint).*which);
  };
  switch (state) {
    // Returns here because the shared ending below would switch the object on again.
    case S::Null: Object()->SetActive(false); return;
    case S::Default:
      if (_path) _path->SetPathState(P::Default);
      look(&SpawnPointScriptable::_unSelectedSprite);
      break;
    case S::Selected:
      if (_path) _path->SetPathState(P::Selected);
      look(&SpawnPointScriptable::_selectedSprite);
      break;
    case S::Locked:
      if (_path) _path->SetPathState(P::Default);
      look(&SpawnPointScriptable::_locked);
      break;
    default: break;
  }
  Object()->SetActive(true);
}

void MiniGameSpawnPoint::SetStateEndFrame(SpawnPointState state) {
  // A filled _pending means a routine is already waiting, so another call only replaces the value.
  // Selected then Locked in one frame gives a single SetState(Locked).
  const bool scheduled = _pending.has_value();
  _pending = state;
  if (scheduled) return;
  StartRoutine([](MiniGameSpawnPoint* self) -> platform::Routine {
    co_await platform::EndOfFrame();
    if (self->_pending) {
      const SpawnPointState next = *self->_pending;
      // Emptied before SetState, so a request made during that call starts a new wait instead of
      // being wiped afterwards.
      self->_pending.reset();
      self->SetState(next);
    }
  }(this));
}

std::optional<std::string> MiniGameScriptable::GetMiniGame(MiniGameType type) const {
  for (const Entry& e : MiniGames)
    if (e.type == type) return e.path;
  return std::nullopt;
}

void SlotMaker::ReportNullParameter() { platform::Log::Debug("Null parameter!"); }

void ZorvShadow::OnFirstFrame() {
  const std::string name = std::string(SHADE) + std::to_string(s_counter);
  ++s_counter;
  // The limit itself is still used: after shade_1000000 the next name is shade_0.
  if (s_counter > CounterLimit) s_counter = 0;
  auto* source = Object()->GetComponent<platform::Image>();
  SceneObject* shade = SceneObject::Create(name, Object()->Parent());
  auto* rect = shade->AddComponent<platform::RectTransform>();
  shade->SetLocalScale(Object()->LocalScale());
  shade->SetSiblingIndex(Object()->SiblingIndex());
  if (auto* own = platform::RectTransform::Get(Object())) {
    rect->SetSizeDelta(own->SizeDelta());
    rect->SetAnchors(own->AnchorMin(), own->AnchorMax());
    rect->SetPivot(own->Pivot());
  }
  const platform::Vector3 at = Object()->LocalPosition();
  // Worked out once from the source's place at this moment. With the default offset, a source at
  // (100, 50) puts the shade at (106, 44).
  shade->SetLocalPosition({at.x + _offset.x, at.y + _offset.y, at.z});
  auto* image = shade->AddComponent<platform::Image>();
  if (source) image->SetSprite(source->Sprite());
  image->SetColor({0, 0, 0, 0.5f});
  image->SetRaycastTarget(false);
  _shade = shade;
}

void ObjectActivator::Activate() {
  if (!Object()->ActiveSelf()) Object()->SetActive(true);
}

void ObjectActivator::Deactivate() {
  if (Object()->ActiveSelf()) Object()->SetActive(false);
}

void OnCutsceneCompleted::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  animator.SetEnabled(false);
  ZorvGameManager::GoToNextMiniGame();
}
