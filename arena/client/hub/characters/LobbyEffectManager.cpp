/*
 * Shows a fighter's injuries as a row of small icons. On each character update the row is emptied
 * and rebuilt from the injury count, with effect numbers looked up in the title effect catalogue
 * to find their sprites.
 */
#include "arena/client/hub/characters/LobbyEffectManager.h"

#include <algorithm>

#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/widgets/Content.h"
#include "arena/data/LobbyContent.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using platform::Log;
using platform::SceneObject;

void LobbyEffectManager::Init() {
  // Without a Content child there is no row, and both clearing and adding icons do nothing.
  if (Content* content = Object()->GetComponentInChildren<Content>(true)) ContentTransform = content->Object();
  ClearAllEffects();
}

void LobbyEffectManager::ClearAllEffects() {
  if (!ContentTransform) return;
  // Works on its own list of the children, from last to first, so changes to the row cannot
  // disturb the loop.
  std::vector<SceneObject*> children = ContentTransform->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // Out of the row at once: the destruction itself waits for the end of the frame.
    (*it)->SetActive(false);
    SceneObject::Destroy(*it);
  }
}

// A null character leaves the row empty.
void LobbyEffectManager::OnCharacterUpdated(const CharacterDataExpanded* character) {
  ClearAllEffects();
  if (!character) return;
  int32_t n = character->CombinedData.Injuries;
  Log::Debug("<color=aqua>UPDATING INJURIES!! count: </color>" + std::to_string(n));
  if (n < 0 || n > 2 * GameSpecs::MAX_INJURIES) {
    Log::Warning("injury count " + std::to_string(n) + " is out of range; shown clamped");
    // A negative count becomes 0, and one above twice MAX_INJURIES is cut to MAX_INJURIES.
    n = std::clamp(n, 0, GameSpecs::MAX_INJURIES);
  }
  // Injuries use consecutive effect numbers: a count of 3 adds kFirstInjuryEffect and the two
  // numbers after it.
  for (int32_t k = 0; k < n; ++k) AddEffect(kFirstInjuryEffect + k);
}

void LobbyEffectManager::AddEffect(int32_t effectNumber) {
  Log::Debug("<color=aqua>Trying to ADd effect: </color>" + std::to_string(effectNumber));
  if (!LobbyContent::TitleEffectCatalog) return;
  // The catalogue is keyed by the number as text; a number without an entry adds no icon.
  if (const EffectData* entry = LobbyContent::TitleEffectCatalog->Find(std::to_string(effectNumber))) AddEffect(entry->sprite_id);
}

void LobbyEffectManager::AddEffect(const std::string& spriteId) {
  if (!ContentTransform) return;
  SceneObject* effect = SceneObject::Create("Effect", ContentTransform.Get());
  platform::RectTransform* rect = platform::RectTransform::Get(effect);
  rect->SetSizeDelta({72, 72});
  auto* image = effect->AddComponent<platform::Image>();
  image->SetSprite(SpritePool::GetSpellSprite(spriteId));
  // The icon ignores pointer input, so it does not block what lies beneath it.
  image->SetRaycastTarget(false);
  effect->SetLocalPosition({0, 0, 0});
  effect->SetLocalScale({1, 1});
  effect->SetActive(true);
}
