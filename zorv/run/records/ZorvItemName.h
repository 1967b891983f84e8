/*
 * Builds the item type and item name enums from member lists, so a name and its number are written
 * once for both the enum and its text form. Potion_Last and Artif_Last are exclusive range ends
 * and not items. A potion added after Potion_Yellow takes 26 and moves Potion_Last to 27, or it
 * falls outside the potion range.
 */
#pragma once
// Kinds and names of the main game's items. The numeric bands of ZorvItemName carry meaning:
// random draws use them as half-open ranges (potions [20, 26), artifacts [107, 124)).
#include <cstdint>

#include "platform/base/Record.h"

#define ZORV_ITEM_TYPE_MEMBERS(X) \
  X(Null, 0) X(Equippable, 1) X(Potion, 2) X(Food, 3) X(Artifact, 4) X(Scroll, 5) X(Tome, 6) X(Chest, 7) X(Throwable, 8)
// ZorvItemData decides by type whether rows count per level; a new type falls into its default
// branches, where all rows are returned and shown.
NAMED_ENUM(ZorvItemType, int32_t, ZORV_ITEM_TYPE_MEMBERS)

#define ZORV_ITEM_NAME_MEMBERS(X)                                                                              \
  X(Null, 0) X(Padded_Gloves, 1) X(Lensmar_Glasses, 2) X(Time_Watch, 3) X(Streak_Vest, 4) X(Neckband, 5)      \
  X(Bandana, 6) X(Hat, 7) X(Potion_Blue, 20) X(Potion_Orange, 21) X(Potion_Green, 22) X(Potion_Purple, 23)    \
  X(Potion_Red, 24) X(Potion_Yellow, 25) X(Potion_Last, 26) X(Bomb, 40) X(Scroll_Red, 60) X(Scroll_Green, 61) \
  X(Scroll_Blue, 62) X(Scroll_Orange, 63) X(Tome_Exp, 64) X(Ration, 75) X(Purchase_0, 100) X(Purchase_1, 101) \
  X(Purchase_2, 102) X(Purchase_3, 103) X(Purchase_4, 104) X(Purchase_5, 105) X(Purchase_Ads, 106)            \
  X(Artif_Hammer, 107) X(Artif_Elven_Shield, 108) X(Artif_Gold_Triangle, 109) X(Artif_Dagger, 110)            \
  X(Artif_Viking_Shield, 111) X(Artif_BloodStone, 112) X(Artif_Card, 113) X(Artif_8_Ball, 114)                \
  X(Artif_Barbarian_Axe, 115) X(Artif_Magician_Necklace, 116) X(Artif_Wizard_Necklace, 117)                   \
  X(Artif_Magic_Globe, 118) X(Artif_Broken_Tear, 119) X(Artif_Dagger_1, 120) X(Artif_Cross, 121)              \
  X(Artif_FirstAid, 122) X(Artif_Knuckles, 123) X(Artif_Last, 124) X(Gold, 200) X(Gems, 201) X(Chest_0, 202)  \
  X(Chest_0_Ad, 203)
NAMED_ENUM(ZorvItemName, int32_t, ZORV_ITEM_NAME_MEMBERS)
