#pragma once
// The signals of the spell, crafting, shop, reward, fighter, arena and story requests. A screen
// dispatches one with its payload; the scene's context runs the request command bound to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/binding/Signal.h"

// Spells: the chosen spell's item id; the two slots' spells (source, destination); one spell.
class SelectSpellSignal : public platform::Signal<std::string> {};
class SwapSpellSignal : public platform::Signal<std::vector<SpellData>> {};
class LearnSpellSignal : public platform::Signal<SpellData> {};
class UnlearnSpellSignal : public platform::Signal<SpellData> {};
// The forge: the crafting location of the panel (21 to 23).
class CraftItemSignal : public platform::Signal<int32_t> {};
class CraftCompletedSignal : public platform::Signal<int32_t> {};
class CraftCancelSignal : public platform::Signal<int32_t> {};
class CraftingUpdateSignal : public platform::Signal<std::shared_ptr<NetworkMessage>> {};
class TutorialRequestSignal : public platform::Signal<int32_t /*TutorialType*/> {};

// The shop: the request code (3050 gold, 3051 gems, 3052 a store product) and the item.
class BuyItemRequestSignal : public platform::Signal<int16_t, std::shared_ptr<InventoryItem>> {};
// A product paid in the platform store (request code 3052) and the store transaction it redeems.
class RedeemPurchaseSignal : public platform::Signal<std::shared_ptr<InventoryItem>, std::string> {};
class SellItemRequestSignal : public platform::Signal<int16_t, SlotData> {};
class GetCatalogSignal : public platform::Signal<> {};
class PlayerDataRequestSignal : public platform::Signal<std::shared_ptr<PlayerDataMessage>> {};
class RequestAd_Interstitial_Signal : public platform::Signal<> {};
class RequestAd_Reward_Signal : public platform::Signal<uint8_t /*RewardType*/> {};
class NotifyViewed_Reward_Signal : public platform::Signal<uint8_t /*show result*/> {};
class ReceiveTrophiesSignal : public platform::Signal<std::shared_ptr<NetworkMessage>> {};
class ReceiveCatalogUpdateSignal : public platform::Signal<std::shared_ptr<CatalogMessage>> {};
class OnServerStatusDataSignal : public platform::Signal<std::shared_ptr<NetworkMessage>> {};
class OnServerNotificationSignal : public platform::Signal<std::shared_ptr<NetworkMessage>> {};

// Fighters, arena and story.
class CreateCharacterSignal : public platform::Signal<std::shared_ptr<CharacterMessage>> {};
class SelectCharacterSignal : public platform::Signal<std::shared_ptr<CharacterMessage>> {};
class CharacterDeleteSignal : public platform::Signal<std::shared_ptr<CharacterMessage>> {};
class CharacterStatsAllocationSignal : public platform::Signal<std::shared_ptr<CharacterMessage>> {};
class CharacterSelectSecondTierSignal : public platform::Signal<std::shared_ptr<CharacterMessage>> {};
class EnterArenaStageSignal : public platform::Signal<std::shared_ptr<EnterArenaMessage>> {};
class ReplayStorySignal : public platform::Signal<> {};
class ReceiveCharacterUpdateSignal : public platform::Signal<std::shared_ptr<PlayerDataMessage>> {};
class SendCharacterUpdateSignal : public platform::Signal<std::shared_ptr<CharacterMessage>> {};
