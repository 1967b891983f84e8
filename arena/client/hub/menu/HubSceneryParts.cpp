/*
 * Runs small hub components that react to scrolling, selection, submits and being shown or hidden.
 * The scroll sound turns each position change into gear rotation and now and then a click, and the
 * page selector flips front and back objects that share an index. The template loader fills its
 * object when shown and empties it shortly after hiding, with one pending destruction linking the
 * two callbacks.
 */
#include "arena/client/hub/menu/HubSceneryParts.h"

#include <cmath>

#include "arena/client/data/PlayerData.h"
#include "foundation/SoundPlayer.h"
#include "platform/core/Callbacks.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/services/Device.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"

void ScrollSound::OnFirstFrame() {
  if (!scrollRect) scrollRect = Object()->GetComponentInParent<platform::ScrollRect>();
  if (scrollRect) scrollRect->onValueChanged.Add(this, [this](platform::Vector2 p) { OnScrollValueChanged(p.x, p.y); });
}

// Without a clip or a positive increment it returns before recording the position, so the gears
// stay still too.
void ScrollSound::OnScrollValueChanged(float, float y) {
  if (!_clickSound || yIncrement <= 0) return;
  const float d = lastRotationY - y;
  lastRotationY = y;
  float bonus = 0;
  // The step is counted even when the 0.2 s gate mutes its click. From 0.50 to 0.44, d is 0.06 and
  // a click adds 0.0125, so the gears turn by 0.0725 times their speed.
  if (std::fabs(lastPosY - y) > yIncrement) {
    lastPosY = y;
    const float now = platform::Time::GameTime();
    if (now - lastClick > 0.2f) {
      lastClick = now;
      SoundPlayer::PlayClip(_clickSound);
      ++clicksPlayed;
      bonus = 0.25f * yIncrement * (d >= 0 ? 1.f : -1.f);
    }
  }
  for (platform::SceneObject* gear : _gears) {
    if (!gear) continue;
    platform::Transform& t = gear->GetTransform();
    t.localRotation += (d + bonus) * _rotationSpeed;
  }
}

int SpellSideManager::FindIndex(const platform::SceneObject* object, const std::vector<platform::SceneObject*>& objects) {
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i] == object) return static_cast<int>(i);
  return -1;
}

void SpellSideManager::Select(const platform::SceneObject* object) {
  int index = FindIndex(object, _front);
  if (index < 0) index = FindIndex(object, _back);
  if (index < 0) {
    platform::Log::Debug("Something went wrong, id -1.");
    return;
  }
  SelectIndex(index);
}

// Objects already in the right state are left alone, and null entries are skipped.
void SpellSideManager::SelectIndex(int index) {
  for (size_t j = 0; j < _front.size(); ++j)
    if (_front[j] && _front[j]->ActiveSelf() != (static_cast<int>(j) == index)) _front[j]->SetActive(static_cast<int>(j) == index);
  for (size_t j = 0; j < _back.size(); ++j)
    if (_back[j] && _back[j]->ActiveSelf() != (static_cast<int>(j) != index)) _back[j]->SetActive(static_cast<int>(j) != index);
}

void SpellSideManager::TurnPageLeft() { platform::Log::Debug("Left clicked"); }
void SpellSideManager::TurnPageRight() { platform::Log::Debug("Right clicked"); }

// The base sets itself up before the submit handler is added.
void FocusInputField::Initialise() {
  platform::InputField::Initialise();
  onSubmit.Add(this, [this](const std::string&) { Submit(); });
}

void FocusInputField::Submit() {
  if (Text().empty() || platform::Device::Instance().Platform() != platform::PlatformKind::Desktop) return;
  ActivateInputField();
  platform::EventSystem::SetSelected(Object());
}

void TemplateLoader::OnShown() {
  // Shown again before the last object went: it stays.
  _pendingDestroy.reset();
  PlayerData* store = PlayerData::Instance();
  if (!store || !store->UserDefaultData() || _template.empty()) return;
  if (DebugOnly && !platform::Log::IsDebugBuild()) return;
  // An existing first child is reused, so showing again never stacks a second copy.
  if (Object()->ChildCount() > 0) {
    LoadedObject = Object()->GetChild(0);
  } else {
    LoadedObject = platform::Templates::Instantiate(_template, Object());
    if (!LoadedObject) {
      platform::Log::Warning("Template loader '" + Object()->Name() + "': no template \"" + _template + "\"");
      return;
    }
  }
  LoadedObject->SetActive(true);
}

void TemplateLoader::OnHidden() {
  if (!LoadedObject || !DestroyOnExit) return;
  // The callback hangs on this owner, so OnShown can cancel it by resetting the pointer.
  _pendingDestroy = std::make_unique<platform::Lifetimed>();
  // The reference lets the callback notice that the object has gone in the meantime.
  platform::Ref<platform::SceneObject> loaded(LoadedObject);
  platform::Callbacks::After(_pendingDestroy.get(), 0.1f, [this, loaded] {
    if (LoadedObject == loaded.Get()) LoadedObject = nullptr;
    if (platform::SceneObject* object = loaded.Get()) platform::SceneObject::Destroy(object);
  });
}

void PlayerStatsMediator::OnRegister() {
  s_instance.Claim(this);
  if (PlayerStatsView* view = GetView()) view->Init();
}
