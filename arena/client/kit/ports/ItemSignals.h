#pragma once
// The signals of the item and inventory requests. A screen dispatches one with its payload; the
// scene's context runs the request command bound to it.
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemLocationFinder.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/binding/Signal.h"

struct NetworkMessage;
struct IngredientMessage;
struct CharacterMessage;
struct InventoryMessage;
class ToggleHelmetCommand;
class SavePlayerCommand;

// Where one slot of a drag is: what the swap request reads of each slot.
struct SwapSlot {
  int32_t SlotId = 0;
  int32_t Location = 0;
};

class SwapItemSignal : public platform::Signal<std::vector<SwapSlot>, int32_t> {};
class UseItemSignal : public platform::Signal<std::shared_ptr<InventoryItem>> {};
// The description type says which hand: ItemEquip, or Item_Equip_Secondary for the second hand.
class EquipItemSignal : public platform::Signal<std::shared_ptr<InventoryItem>, DescriptionType> {};
class UnequipItemSignal : public platform::Signal<std::shared_ptr<InventoryItem>> {};
class DiscardItemSignal : public platform::Signal<std::shared_ptr<InventoryItem>> {};
class GrabLootItemSignal : public platform::Signal<SlotData> {};
class GrabAllLootItemSignal : public platform::Signal<SlotData> {};
class UnlockItemSignal : public platform::Signal<std::shared_ptr<InventoryItem>> {};
// These two carry an instance of their own command, which fills nothing (null will do).
class ToggleHelmetSignal : public platform::Signal<std::shared_ptr<ToggleHelmetCommand>> {};
class SavePlayerDataSignal : public platform::Signal<std::shared_ptr<SavePlayerCommand>> {};

// Data a server pushes; only message handlers dispatch these.
class RewardItemReceivedSignal : public platform::Signal<std::shared_ptr<NetworkMessage>> {};
class CurrencyUpdateSignal : public platform::Signal<std::shared_ptr<NetworkMessage>> {};
class IngredientLearnedSignal : public platform::Signal<std::shared_ptr<IngredientMessage>> {};
class FoodEatenSignal : public platform::Signal<std::shared_ptr<CharacterMessage>> {};
class BattleItemUpdateSignal : public platform::Signal<std::shared_ptr<InventoryMessage>> {};
