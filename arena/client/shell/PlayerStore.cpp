#include "arena/client/shell/PlayerStore.h"

#include "arena/rules/ItemEnums.h"

bool PlayerStore::IsOffer(const InventoryData& entry) {
  const auto& annotation = entry.ItemInstanceData.Annotation;
  return annotation && annotation->DropType == static_cast<uint8_t>(ItemDropType::Spell);
}

bool PlayerStore::Exists() { return false; }
void PlayerStore::UpdateInventoryItems(const Items*) {}
bool PlayerStore::Holds(const std::string&) { return false; }
void PlayerStore::SetTempSpellChoices(std::vector<std::string>) {}
void PlayerStore::SetHasAllIngredients() {}
std::string PlayerStore::CurrentCharacterId() { return {}; }
void PlayerStore::SetCurrencies(const Currencies&) {}
void PlayerStore::UpdateIngredients(const std::vector<std::string>*) {}
void PlayerStore::UpdateUserDefaultData(const UserDefaultData&) {}
void PlayerStore::SetCharacter(const CharacterDataExpanded&) {}
void PlayerStore::EatFood(const CharacterDataExpanded&) {}
void PlayerStore::OnCharacterListUpdated() {}
