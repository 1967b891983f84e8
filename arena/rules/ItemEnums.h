#pragma once
// Kinds, rarities, places and states of arena items. Stored as numbers in saves and the catalogue.
#include <cstdint>

#include "platform/base/Record.h"

// 0 to 11 equipment, 12 to 18 stackable, 19 to 21 special purchases.
#define ITEM_TYPE_MEMBERS(X) \
  X(Weapon, 0) \
  X(Weapon_Two_Hand, 1) \
  X(Armor, 2) \
  X(Boots, 3) \
  X(Gloves, 4) \
  X(Bracers_X, 5) \
  X(Helmet, 6) \
  X(Pants_X, 7) \
  X(Belt_X, 8) \
  X(Shield, 9) \
  X(Necklace, 10) \
  X(Ring, 11) \
  X(Book, 12) \
  X(Scroll, 13) \
  X(Potion, 14) \
  X(Food, 15) \
  X(Chest, 16) \
  X(Other, 17) \
  X(Throwable, 18) \
  X(Purchasable_Unique, 19) \
  X(Purchasable_Real_Money, 20) \
  X(Purchasable_Stackable, 21) \
  X(Size, 22)
NAMED_ENUM(ItemType, uint8_t, ITEM_TYPE_MEMBERS)

#define ITEM_SUB_TYPE_MEMBERS(X) \
  X(Sword, 0) \
  X(Dagger, 1) \
  X(Axe, 2) \
  X(Mace, 3) \
  X(Staff, 4) \
  X(ArmorHeavy, 5) \
  X(ArmorMedium, 6) \
  X(ArmorLight, 7) \
  X(Consumable, 8) \
  X(NoneConsumable, 9) \
  X(Size, 10)
NAMED_ENUM(ItemSubType, uint8_t, ITEM_SUB_TYPE_MEMBERS)

#define RARITY_TYPE_MEMBERS(X) \
  X(CommonOrDefault, 0) \
  X(Uncommon, 1) \
  X(Rare, 2) \
  X(Very_Rare, 3) \
  X(Extremly_Rare, 4) \
  X(Legendary, 5) \
  X(EpicOrBoss, 6) \
  X(Size, 7)
NAMED_ENUM(RarityType, uint8_t, RARITY_TYPE_MEMBERS)

// Whether the shop offers an item; the authoring tool edits it, no rule reads it.
#define PURCHASABLE_TYPE_MEMBERS(X) \
  X(Unavailable, 0) \
  X(Available, 1) \
  X(Size, 2)
NAMED_ENUM(PurchasableType, uint8_t, PURCHASABLE_TYPE_MEMBERS)

// Kind of a catalogue item for the loot and shop generators.
#define DROP_TYPE_MEMBERS(X) \
  X(Null, 0) \
  X(Ingredient, 1) \
  X(Scroll, 2) \
  X(Tome, 3) \
  X(Food, 4) \
  X(Throwable, 5) \
  X(Potion, 6) \
  X(Chest, 7) \
  X(Armor, 8) \
  X(Weapon, 9) \
  X(Ring_Necklace, 10) \
  X(Size, 11)
NAMED_ENUM(DropType, uint8_t, DROP_TYPE_MEMBERS)

// How an item reached its slot; an animation hint for the client.
#define ITEM_DROP_TYPE_MEMBERS(X) \
  X(Nothing, 0) \
  X(ItemDropOnEmpty, 1) \
  X(ItemDropOnStack, 2) \
  X(ItemSold, 3) \
  X(BookRead, 4) \
  X(ScrollRead, 5) \
  X(PotionUsed, 6) \
  X(ChestOpened, 7) \
  X(Spell, 8) \
  X(ItemUnlocked, 9) \
  X(Burn, 10) \
  X(ItemIdentified, 11)
NAMED_ENUM(ItemDropType, uint8_t, ITEM_DROP_TYPE_MEMBERS)

#define SPELL_CATEGORY_TYPE_MEMBERS(X) \
  X(Damage, 0) \
  X(MagicDamage, 1) \
  X(Protective, 2) \
  X(Other, 3)
NAMED_ENUM(SpellCategoryType, int32_t, SPELL_CATEGORY_TYPE_MEMBERS)

#define BODY_PART_MEMBERS(X) \
  X(Head, 0) \
  X(Chest, 1) \
  X(Pelvis, 2) \
  X(Thighs, 3) \
  X(Legs, 4) \
  X(Feet, 5) \
  X(Shoulders, 6) \
  X(ForeArm, 7) \
  X(Hand, 8) \
  X(Cape, 9) \
  X(Skirt, 10) \
  X(Weapon_Left, 11) \
  X(Weapon_Right, 12) \
  X(Shield_Right, 13) \
  X(Last, 14)
NAMED_ENUM(BodyPart, uint8_t, BODY_PART_MEMBERS)

#define ITEM_STATUS_MEMBERS(X) \
  X(OK, 0) \
  X(Revoked, 1) \
  X(RewardLocked, 10) \
  X(Unknown, 11)
NAMED_ENUM(ItemStatus, int32_t, ITEM_STATUS_MEMBERS)

// What a forge material does to an item.
#define ITEM_UPDATE_TYPE_MEMBERS(X) \
  X(Null, 0) \
  X(Repair, 2) \
  X(Sharpen, 3) \
  X(Upgrade_Weap, 4) \
  X(Upgrade_Armr, 5) \
  X(Dismantle_Item, 6) \
  X(Enchantment_Red, 10) \
  X(Enchantment_Green, 11) \
  X(Enchantment_Blue, 12) \
  X(Enchantment_Dark, 13)
NAMED_ENUM(ItemUpdateType, uint8_t, ITEM_UPDATE_TYPE_MEMBERS)

// Locations below 20 are equipment; 20 and above are not.
#define ITEM_LOCATION_MEMBERS(X) \
  X(Weapon, 0) \
  X(Shield, 1) \
  X(Armor, 2) \
  X(Belt, 3) \
  X(Glove, 4) \
  X(Bracer, 5) \
  X(Helmet, 6) \
  X(Pants, 7) \
  X(Necklace, 8) \
  X(Ring, 9) \
  X(Shoulders, 10) \
  X(Boots, 11) \
  X(Inventory, 20) \
  X(Crafting_1, 21) \
  X(Crafting_2, 22) \
  X(Crafting_3, 23) \
  X(Locked, 24) \
  X(Loot, 100) \
  X(Chest, 101) \
  X(ItemSlot, 102) \
  X(Purchase, 103) \
  X(DailyChest, 110) \
  X(Egg, 111) \
  X(Shop, 112) \
  X(Empty, 254) \
  X(Null, 255)
NAMED_ENUM(ItemLocation, int32_t, ITEM_LOCATION_MEMBERS)

#define HOLD_TYPE_MEMBERS(X) \
  X(Empty, 0) \
  X(Shield_Only, 1) \
  X(Single_Weapon, 2) \
  X(Single_Weapon_and_Shield, 3) \
  X(Double_Handed_Weapon, 4) \
  X(Two_Weapons, 5) \
  X(Secondary_Weapoon, 6) \
  X(Two_Large_Weapons, 7) \
  X(Error, 8)
NAMED_ENUM(HoldType, int32_t, HOLD_TYPE_MEMBERS)
