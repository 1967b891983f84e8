#include "arena/server/player/PlayerInstance.h"

#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerGameManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/TrophyManager.h"

namespace arena::server {

namespace {
PlayerInstance* g_instance = nullptr;
}  // namespace

PlayerInstance::PlayerInstance() {
  g_instance = this;
  PlayerGameManager = std::make_unique<server::PlayerGameManager>(this);
  PlayerProgressManager = std::make_unique<server::PlayerProgressManager>(this);
  InventoryManager = std::make_unique<server::InventoryManager>(this);
  InventoryManager->InitPlayerInventoryData(nullptr);
  CharacterManager = std::make_unique<server::CharacterManager>(this, nullptr);
  InventoryManager->InitializePurchases(nullptr);
  PlayerProgressManager->Init(nullptr);
  TrophyManager = std::make_unique<server::TrophyManager>(this);
  CurrencyManager = std::make_unique<server::CurrencyManager>(this, nullptr);
}

PlayerInstance::~PlayerInstance() {
  if (g_instance == this) g_instance = nullptr;
}

PlayerInstance* PlayerInstance::Instance() { return g_instance; }

std::vector<std::string> PlayerInstance::CharacterIds() const {
  std::vector<std::string> ids;
  if (CharacterManager)
    for (const auto& c : CharacterManager->Characters()) ids.push_back(c->CharacterId());
  return ids;
}

CharacterInstance* PlayerInstance::SelectedCharacter() const {
  return CharacterManager ? CharacterManager->SelectedCharacter() : nullptr;
}

const std::vector<ItemInstance>& PlayerInstance::GemPurchases() const { return InventoryManager->GemPurchases(); }

void PlayerInstance::OnCharacterSelected() {
  CharacterInstance* selected = SelectedCharacter();
  if (!selected) return;
  selected->OnCharacterSelected();
  UserDefaultData.DefaultCharacterID = selected->CharacterId();
}

void PlayerInstance::AddStatToCharacter(StatName stat, int32_t amount) {
  if (CharacterManager) CharacterManager->AddStatToCharacter(stat, amount);
}

void PlayerInstance::AddCurrency(CurrencyType currency, int32_t valueAdded) {
  if (CurrencyManager) CurrencyManager->AddCurrency(currency, valueAdded);
}

void PlayerInstance::AddPurchasedItem(const ItemInstance& item) { InventoryManager->AddPurchasableItem(item); }

void PlayerInstance::SellItem(const SlotData& slot) { InventoryManager->SellItem(slot); }

void PlayerInstance::SendTrophies() {
  if (TrophyManager) ClientReplies::Current().ReceiveTrophies(TrophyManager->GetNewTrophies());
}

void PlayerInstance::SendServerMessage(const std::string& message) { ClientReplies::Current().ShowErrorPopUp(message); }

}  // namespace arena::server
