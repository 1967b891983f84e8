/*
 * Switches the mage, the blacksmith and their two tabs on or off from the player's progress. Later
 * changes arrive through the subscription made in Initialise, while the first frame applies what
 * the store already holds; both go through UpdateProgress.
 */
#include "arena/client/hub/characters/ProgressManager.h"

#include "arena/client/data/PlayerData.h"

using platform::SceneObject;

namespace {
// The hub's mage and blacksmith stand on the lobby backdrop, which another screen builds.
constexpr const char* kMageName = "Granoldus";
constexpr const char* kBlacksmithName = "Iglius";

// Skips objects that are missing or already in the wanted state, so repeated progress updates
// cause no needless activation changes.
void ShowExactly(SceneObject* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}
}  // namespace

void ProgressManager::Initialise() {
  s_instance.Claim(this);
  PlayerData::GameProgressChanged.Add(this, [this](const PlayerGameProgress& progress) { UpdateProgress(progress); });
}

void ProgressManager::OnFirstFrame() {
  // The lookup comes before the stored progress is applied; with the references still empty,
  // ShowExactly would pass over both characters.
  if (!_mageCharacter) _mageCharacter = SceneObject::Find(kMageName);
  if (!_blackSmithCharacter) _blackSmithCharacter = SceneObject::Find(kBlacksmithName);
  const PlayerData* store = PlayerData::Instance();
  if (store && store->GameProgress()) UpdateProgress(*store->GameProgress());
}

void ProgressManager::OnDestroyed() { s_instance.Release(this); }

void ProgressManager::UpdateProgress(const PlayerGameProgress& progress) {
  UnlockSpellBook(progress.HasSpellBook);
  UnlockBlackSmiths(progress.HasBlacksmith);
}

void ProgressManager::UnlockSpellBook(bool unlocked) {
  ShowExactly(_mageCharacter.Get(), unlocked);
  ShowExactly(_spellBookTab.Get(), unlocked);
}

void ProgressManager::UnlockBlackSmiths(bool unlocked) {
  ShowExactly(_blackSmithCharacter.Get(), unlocked);
  ShowExactly(_craftingTab.Get(), unlocked);
}
