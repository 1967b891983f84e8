/*
 * Passes reply data on to the PlayerData singleton, which is looked up again on each call, so no
 * pointer or state is kept here between calls. With no store, updates are dropped rather than
 * queued, and lookups answer false or an empty string. IsOffer judges the entry alone and needs no
 * store.
 */
#include "arena/client/shell/PlayerStore.h"

#include "arena/client/data/PlayerData.h"

namespace {
PlayerData* Store() { return PlayerData::Instance(); }
}  // namespace

bool PlayerStore::IsOffer(const InventoryData& entry) { return PlayerData::HasNoLocation(entry); }

bool PlayerStore::Exists() { return Store() != nullptr; }

void PlayerStore::UpdateInventoryItems(const Items* items) {
  if (PlayerData* store = Store()) store->UpdateInventoryItems(items);
}

bool PlayerStore::Holds(const std::string& instanceId) {
  PlayerData* store = Store();
  // The inventory may be null while the store exists, so it is tested before the lookup.
  return store && store->InventoryItems && store->InventoryItems->ContainsKey(instanceId);
}

void PlayerStore::SetTempSpellChoices(std::vector<std::string> choices) {
  if (PlayerData* store = Store()) store->SetTempSpellChoices(std::move(choices));
}

void PlayerStore::SetHasAllIngredients() {
  if (PlayerData* store = Store()) store->SetHasAllIngredients(true);
}

std::string PlayerStore::CurrentCharacterId() {
  PlayerData* store = Store();
  const CharacterDataExpanded* fighter = store ? store->Character() : nullptr;
  // Empty means either no store or no selected fighter.
  return fighter ? fighter->CombinedData.CharacterId : std::string();
}

void PlayerStore::SetCurrencies(const Currencies& currencies) {
  if (PlayerData* store = Store()) store->SetCurrencies(&currencies);
}

void PlayerStore::UpdateIngredients(const std::vector<std::string>* known) {
  if (PlayerData* store = Store()) store->UpdateIngredients(known);
}

void PlayerStore::UpdateUserDefaultData(const UserDefaultData& userData) {
  if (PlayerData* store = Store()) store->UpdateUserDefaultData(&userData);
}

void PlayerStore::SetCharacter(const CharacterDataExpanded& character) {
  if (PlayerData* store = Store()) store->SetCharacter(&character);
}

void PlayerStore::EatFood(const CharacterDataExpanded& character) {
  PlayerData* store = Store();
  if (!store) return;
  if (store->Character()) store->SetCharacterHunger(character.CombinedData.Hunger);
  if (const std::vector<CharacterDataExpanded>* list = store->CharacterList()) {
    // The last entry of that fighter is the one replaced.
    std::vector<CharacterDataExpanded> fighters = *list;
    // Searches a copy from the back, as the list is read-only here: with ids A, B, A, eating by A
    // replaces index 2 and leaves index 0. With no match the list is not written back.
    for (auto it = fighters.rbegin(); it != fighters.rend(); ++it)
      if (it->CombinedData.CharacterId == character.CombinedData.CharacterId) {
        *it = character;
        store->SetCharacterList(&fighters);
        break;
      }
  }
  // Runs even when the list is null or lacks the fighter.
  store->SetCharacter(&character);
}

void PlayerStore::OnCharacterListUpdated() {
  // The call is static and would run without a store, hence the check.
  if (Store()) PlayerData::OnCharacterListUpdated();
}
