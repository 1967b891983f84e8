/*
 * Keeps a pool of on-screen markers and pins each one in use to the screen position of a world
 * object. PlaceOnTarget takes a hidden marker from the pool, or a new copy, and Follow binds it to
 * the target; LateTick then moves it. A marker is freed by its target's one-shot callback, by
 * RemoveFromTarget or by OnGameFinished, and being inactive is what marks it as free. Initialise
 * must run first, since it claims the instance and fills the pool.
 */
#include "zorv/fight/QuickTargetManager.h"

#include "foundation/SoundPlayer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "zorv/play/MiniGameCamera.h"

using namespace platform;

void QuickTarget::Follow(FollowableTransform* target) {
  Target = target;
  Ref<QuickTarget> self(this);
  if (target)
    target->SetOnDisabledMethod([self] {
      if (QuickTarget* m = self.Get()) m->OnTargetDisabled();
    });
  Object()->SetActive(true);
  // Positions the marker at once, so it doesn't show at its previous target's place until the next
  // tick.
  LateTick();
}

void QuickTarget::OnTargetDisabled() {
  FollowableTransform* t = Target.Get();
  // A callback left on an earlier target can arrive after this marker was reused; a current target
  // that is still showing keeps its marker.
  if (t && t->Object()->ActiveInHierarchy() && !t->IsDestroying()) return;
  Target = nullptr;
  Object()->SetActive(false);
}

void QuickTarget::LateTick() {
  FollowableTransform* t = Target.Get();
  if (!t) return;
  Camera* cam = MiniGameCamera::CurrentCamera();
  if (!cam) return;
  // Interface objects stand in screen pixels.
  const Vector3 s = cam->WorldToScreenPoint(t->Object()->Position());
  Object()->SetPosition({s.x, s.y, 0});
}

void QuickTargetManager::Initialise() {
  instance.Claim(this);
  Targets = Object()->GetComponentsInChildren<QuickTarget>(true);
  for (QuickTarget* m : Targets) m->Object()->SetActive(false);
}

void QuickTargetManager::OnDestroyed() {
  instance.Release(this);
}

// Doesn't reserve the marker: until Follow activates it, another call returns the same one. With
// three markers all active, a fourth is built and stays in the pool.
QuickTarget* QuickTargetManager::GetTarget() {
  for (QuickTarget* m : Targets)
    if (!m->Object()->ActiveSelf()) return m;
  if (Targets.empty()) return nullptr;
  // A new marker like the first: same size and picture.
  SceneObject* first = Targets.front()->Object();
  SceneObject* copy = SceneObject::Create("QuickTarget", Object());
  RectTransform::Get(copy)->SetSizeDelta(RectTransform::Get(first)->SizeDelta());
  if (auto* img = first->GetComponent<Image>()) {
    auto* i = copy->AddComponent<Image>();
    i->SetSprite(img->Sprite());
    i->SetColor(img->GetColor());
    i->SetRaycastTarget(false);
  }
  QuickTarget* m = copy->AddComponent<QuickTarget>();
  Targets.push_back(m);
  return m;
}

void QuickTargetManager::PlaceOnTarget(FollowableTransform* target) {
  QuickTargetManager* mgr = Instance();
  if (!mgr || !target) return;
  QuickTarget* m = mgr->GetTarget();
  if (!m) return;
  m->Follow(target);
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(mgr->_onSelectSound);
}

void QuickTargetManager::RemoveFromTarget(FollowableTransform* target) {
  QuickTargetManager* mgr = Instance();
  if (!mgr || !target) return;
  for (QuickTarget* m : mgr->Targets)
    if (m->Target.Get() == target) {
      m->Target = nullptr;
      m->Object()->SetActive(false);
    }
}

void QuickTargetManager::OnGameFinished() {
  QuickTargetManager* mgr = Instance();
  if (!mgr) return;
  for (QuickTarget* m : mgr->Targets) {
    m->Target = nullptr;
    m->Object()->SetActive(false);
  }
  mgr->Object()->SetActive(false);
}
