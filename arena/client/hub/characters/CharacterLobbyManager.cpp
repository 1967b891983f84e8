/*
 * Shows the player's fighters in the hub, one roster place per spot, and answers where a fighter
 * stands and whether a tap hit one. A spot joins a shared static list when it is shown and leaves
 * it when it is destroyed. Joining also subscribes it to the roster's change event, and each
 * change makes the spot refresh its figure, hunger bar and level-up marker. The static queries
 * walk the same list and skip references whose spot is gone.
 */
#include "arena/client/hub/characters/CharacterLobbyManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>
#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/HubMediator.h"
#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/widgets/LfPrefabs.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/core/ResetList.h"

using platform::Log;
using platform::SceneObject;

// A tap on a hub fighter opens the character page, as the lobby's Character button does.
bool CharacterLobbyManager::TapFighter(SceneObject* tapped) {
  if (!tapped || !BodyManagers) return false;
  for (const auto& spot : *BodyManagers) {
    // A spot without a roster entry keeps its figure inactive, so a tap on it falls through to
    // false.
    if (!spot || !spot->Player || !spot->Player->ActiveInHierarchy()) continue;
    // The tap may land on a part of the fighter, such as the body model, so descendants count as
    // well.
    if (tapped != spot->Object() && !tapped->IsChildOf(spot->Object())) continue;
    // With another menu in front nothing opens, yet the tap still counts as taken.
    if (auto* lobby = dynamic_cast<hub::Menu*>(ShellPort::Get().CurrentMenu())) lobby->GoToCharacter();
    return true;
  }
  return false;
}

void CharacterLobbyManager::Initialise() {
  // A figure assigned beforehand is kept; otherwise the last matching direct child wins, as the
  // loop does not stop early.
  if (!Player) {
    // The battle's fighter template: its object carries the unit and, under it, the body model.
    for (SceneObject* child : Object()->Children())
      if (child->Name().find("player_prefab") != std::string::npos || child->Name() == "Player") Player = child;
  }
  ShellPort::Get().SetUpActor(Object(), nullptr);
  if (!CharacterBodyManager) CharacterBodyManager = Object()->GetComponentInChildren<::CharacterBodyManager>(true);
  if (CharacterBodyManager) CharacterBodyManager->Init(0, nullptr);
  if (_levelUpEffect) _levelUpEffect->SetActive(false);
  // An empty figure is not shown: the roster's entry shows it (before sign-in there is none).
  if (Player) Player->SetActive(false);
}

void CharacterLobbyManager::OnShown() { Register(this); }

void CharacterLobbyManager::OnDestroyed() { UnRegister(this); }

void CharacterLobbyManager::Register(CharacterLobbyManager* spot) {
  if (!spot) return;
  if (!BodyManagers) BodyManagers.emplace();
  auto& list = *BodyManagers;
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& s) { return !s; }), list.end());
  // A spot shown again stops here, so it is neither subscribed nor served twice.
  if (std::find_if(list.begin(), list.end(), [spot](const auto& s) { return s.Get() == spot; }) != list.end()) return;
  list.emplace_back(spot);
  // The world's taps reach the spots through the hub's answer.
  HubMediator::Serve(spot->Object());
  // Each listed spot follows the roster's changes until it is destroyed, shown or not.
  PlayerData::CharacterListChanged.Add(spot, [spot] { spot->UpdateCharacter(); });
  // The event tells only of later changes, so a roster that is already loaded has to be drawn now.
  spot->UpdateCharacter();
}

void CharacterLobbyManager::UnRegister(CharacterLobbyManager* spot) {
  if (!BodyManagers) return;
  auto& list = *BodyManagers;
  list.erase(std::remove_if(list.begin(), list.end(), [spot](const auto& s) { return !s || s.Get() == spot; }), list.end());
}

void CharacterLobbyManager::UpdateCharacters() {
  if (!BodyManagers) return;
  const auto spots = *BodyManagers;  // a copy: an update may register
  for (const auto& spot : spots)
    if (spot) spot->UpdateCharacter();
}

std::optional<platform::Vector2> CharacterLobbyManager::GetCurrentCharacterPosition() {
  const PlayerData* store = PlayerData::Instance();
  const auto* roster = store ? store->CharacterList() : nullptr;
  const CharacterDataExpanded* current = store ? store->Character() : nullptr;
  if (!roster || !current || !BodyManagers) return std::nullopt;
  int32_t index = -1;
  // Spots know roster places, not character ids, so the current fighter's id is first turned into
  // its index.
  for (size_t i = 0; i < roster->size(); ++i)
    if ((*roster)[i].CombinedData.CharacterId == current->CombinedData.CharacterId) index = static_cast<int32_t>(i);
  if (index < 0) return std::nullopt;
  for (const auto& spot : *BodyManagers) {
    if (!spot || spot->_characterIndex != index) continue;
    Log::Debug(" zooming on bodyManager " + std::to_string(index));
    const platform::Vector3 p = spot->Object()->Position();
    return platform::Vector2{p.x, p.y};
  }
  return std::nullopt;
}

void CharacterLobbyManager::UpdateCharacter() {
  const PlayerData* store = PlayerData::Instance();
  const auto* roster = store ? store->CharacterList() : nullptr;
  if (!roster) {
    if (_levelUpEffect) _levelUpEffect->SetActive(false);
    return;
  }
  // With two fighters in the roster, spots 0 and 1 go on and spot 2 hides its figure.
  if (_characterIndex < 0 || static_cast<size_t>(_characterIndex) >= roster->size()) {
    if (Player) Player->SetActive(false);
    return;
  }
  const CharacterDataExpanded& entry = (*roster)[static_cast<size_t>(_characterIndex)];
  if (_levelUpEffect) _levelUpEffect->SetActive(entry.CombinedData.Pts > 0);
  if (CharacterBodyManager) CharacterBodyManager->UpdateAppearance(&entry.AppearanceData, true);
  ShellPort::Get().SetUpActor(Object(), &entry);
  float hunger = entry.CombinedData.Hunger;
  if (!(hunger >= 0)) hunger = 0;  // NaN or below: an empty bar
  hunger = std::min(hunger, GameSpecs::HUNGER_MAX);
  ShellPort::Get().SetActorHunger(Object(), hunger / GameSpecs::HUNGER_MAX);
  Log::Debug("Hunger current: " + std::to_string(hunger));
  // Shown last, once the look, the actor and the hunger are in place; this also brings back a spot
  // that an earlier, shorter roster had hidden.
  if (Player) Player->SetActive(true);
}

namespace {
// Clearing returns the list to its state before the first registration, so the next spot makes a
// new one.
const bool kReset = platform::ResetList::Add("lobby character spots", [] { CharacterLobbyManager::BodyManagers.reset(); });
}  // namespace
