#pragma once
// What the request replies do to the player store, in one place: with no store every call does
// nothing, so a reply that arrives while no store exists changes nothing.
#include <string>
#include <vector>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/Dictionary.h"

struct PlayerStore {
  using Items = platform::Dictionary<std::string, InventoryData>;
  using Currencies = platform::Dictionary<std::string, int32_t>;

  static bool Exists();
  static void UpdateInventoryItems(const Items* items);
  // True when the store's inventory holds the item instance.
  static bool Holds(const std::string& instanceId);
  // An entry of a reply that is offered for choice rather than placed (a book's spells).
  static bool IsOffer(const InventoryData& entry);
  static void SetTempSpellChoices(std::vector<std::string> choices);
  // Every recipe is known: the flag lands in the saved account and is saved.
  static void SetHasAllIngredients();
  static std::string CurrentCharacterId();
  static void SetCurrencies(const Currencies& currencies);
  static void UpdateIngredients(const std::vector<std::string>* known);
  static void UpdateUserDefaultData(const UserDefaultData& userData);
  static void SetCharacter(const CharacterDataExpanded& character);
  // The fighter after eating: its hunger, its entry in the list, the selected fighter.
  static void EatFood(const CharacterDataExpanded& character);
  static void OnCharacterListUpdated();
};
