#pragma once
// The look of a fighter and one owned spell: shared by the stored characters, the generated
// enemies and the battle snapshots.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/ActionEventName.h"
#include "platform/base/Record.h"

#define SPELL_LOCATION_MEMBERS(X) X(SpellBook, 0) X(Equiped, 1) X(Native, 2) X(Locked, 3)
NAMED_ENUM(SpellLocation, int32_t, SPELL_LOCATION_MEMBERS)

// Body look chosen at creation. Sex: 1 female, anything else male.
struct CharacterCreationData {
  int32_t Id = 0;
  int32_t Beard = 0;
  int32_t Eyes = 0;
  int32_t Skin = 0;
  int32_t Hair = 0;
  int32_t HairColor = 0;
  int32_t Sex = 0;
  bool operator==(const CharacterCreationData&) const = default;
};
RECORD(CharacterCreationData, Id, Beard, Eyes, Skin, Hair, HairColor, Sex)

struct CharacterEquipmentData {
  std::string SwordId;
  std::string ShieldId;
  std::string HelmetId;
  std::string ArmorId;
  std::vector<int32_t> PrimWeapEnch;
  std::vector<int32_t> SecWeapEnch;
  bool operator==(const CharacterEquipmentData&) const = default;
};
RECORD(CharacterEquipmentData, SwordId, ShieldId, HelmetId, ArmorId, PrimWeapEnch, SecWeapEnch)

struct CharacterAppearanceData {
  ::CharacterCreationData CreationData;
  ::CharacterEquipmentData EquipmentData;
  bool operator==(const CharacterAppearanceData&) const = default;
};
RECORD(CharacterAppearanceData, CreationData, EquipmentData)

// One owned spell. DropType holds the number of a DropType.
struct SpellData {
  ActionEventName ActionName = ActionEventName::Nothing;
  std::string ItemId;
  int32_t SlotId = 0;
  bool IsNative = false;
  uint8_t DropType = 0;
  SpellLocation Location = SpellLocation::SpellBook;
  std::string CharacterId;
  int32_t Qty = 0;

  SpellData GetCopy() const { return *this; }
  std::string ToString() const;
  bool operator==(const SpellData&) const = default;
};
RECORD(SpellData, ActionName, ItemId, SlotId, IsNative, DropType, Location, CharacterId, Qty)
