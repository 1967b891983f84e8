/*
 * Pins the item rules by comparing fixed inputs with exact results: prices, requirements, stamina
 * costs, items turned into battle spells, effect lists and equipment slots. The builders Set and
 * Worn fill just the fields a rule reads, while tests that need whole items take records from
 * ItemCatalogFixture. The slot tests describe what a fighter wears as a list and ask where a
 * further item may go. In the HoldSpecs test the order of the checks matters, because reading a
 * change flag clears it.
 */
#include "arena/rules/ItemInfo.h"

#include <gtest/gtest.h>

#include "arena/rules/EffectEnums.h"
#include "arena/rules/ItemCatalogFixture.h"
#include "arena/rules/ItemLocationFinder.h"

namespace {

// StatValues has to be emplaced before Add can be reached through it. An empty list therefore
// gives a table that exists but holds nothing.
Stats Set(std::initializer_list<std::pair<const char*, StatFloat>> entries) {
  Stats s;
  s.StatValues.emplace();
  for (auto& [k, v] : entries) s.StatValues->Add(k, v);
  return s;
}

TEST(ItemInfoTest, GoldPriceFormula) {
  using T = ItemType;
  using U = ItemSubType;
  // Each stat is an id with a pair of numbers: here both stats fill the first number, while the
  // multiplier case below fills the second.
  EXPECT_EQ(ItemInfo::GetPrice(Set({{"3", {30, 0}}, {"10", {20, 0}}}), {}, T::Weapon, U::Sword, RarityType::Rare), 1550);
  // A necklace ignores its rarity.
  EXPECT_EQ(ItemInfo::GetPrice(Set({}), {}, T::Necklace, U::NoneConsumable, RarityType::Legendary), 400);
  // Multipliers cost 1.6 times more, effects 10 per count.
  EXPECT_EQ(ItemInfo::GetPrice(Set({{"41", {0, 10}}}), {{1750, 100}}, T::Shield, U::NoneConsumable,
                               RarityType::CommonOrDefault),
            1080);
  // Neither an unknown number nor a key that is no number adds to the price, so the result is 0
  // even at a high rarity.
  EXPECT_EQ(ItemInfo::GetPrice(Set({{"999", {10, 0}}, {"x", {10, 0}}}), {}, T::Belt_X, U::NoneConsumable,
                               RarityType::EpicOrBoss),
            0);
  // The three results share the form 25 times a factor times the amount: 25 * 1.55 * 25 = 968.75
  // for heavy armour, then factors 1.5 for the dagger and 1.2 for light boots.
  EXPECT_FLOAT_EQ(ItemInfo::GetStatPrice(25, 3, StatType::Adder, T::Armor, U::ArmorHeavy), 968.75f);
  EXPECT_FLOAT_EQ(ItemInfo::GetStatPrice(50, 3, StatType::Adder, T::Weapon, U::Dagger), 25.f * 1.5f * 50.f);
  EXPECT_FLOAT_EQ(ItemInfo::GetStatPrice(10, 3, StatType::Adder, T::Boots, U::ArmorLight), 25.f * 1.2f * 10.f);
}

TEST(ItemInfoTest, EquipRequirements) {
  using T = ItemType;
  using U = ItemSubType;
  EXPECT_EQ(ItemInfo::GetItemRequirement(T::Weapon, U::Sword, 20, 1), std::make_pair(25, StatName::Strength));
  EXPECT_EQ(ItemInfo::GetItemRequirement(T::Weapon, U::Mace, 40, 1), std::make_pair(53, StatName::Strength));
  EXPECT_EQ(ItemInfo::GetItemRequirement(T::Ring, U::NoneConsumable, 40, 9), std::make_pair(6, StatName::Level));
  EXPECT_EQ(ItemInfo::GetItemRequirement(T::Armor, U::ArmorLight, 10, 1), std::make_pair(15, StatName::Intellect));
  // A shield has no requirement, which is reported as the pair -1 and Size, so a caller has to
  // test for it before comparing stats.
  EXPECT_EQ(ItemInfo::GetItemRequirement(T::Shield, U::NoneConsumable, 10, 1), std::make_pair(-1, StatName::Size));
}

TEST(ItemInfoTest, WeaponStaminaCosts) {
  using T = ItemType;
  using U = ItemSubType;
  // The class changes the cost of the same axe: 6 for a Berserker and 12 for a Knight.
  EXPECT_EQ(ItemInfo::GetItemStaminaHandicap(T::Weapon_Two_Hand, U::Axe, ClassType::Berserker, U::Size), 6);
  EXPECT_EQ(ItemInfo::GetItemStaminaHandicap(T::Weapon_Two_Hand, U::Axe, ClassType::Knight, U::Size), 12);
  EXPECT_EQ(ItemInfo::GetItemStaminaHandicap(T::Weapon, U::Sword, ClassType::Knight, U::Dagger), 5);
  EXPECT_EQ(ItemInfo::GetItemStaminaHandicap(T::Weapon, U::Axe, ClassType::Knight, U::Mace), 17);
  EXPECT_EQ(ItemInfo::GetItemStaminaHandicap(T::Weapon_Two_Hand, U::Sword, ClassType::WarLord, U::Sword), 12);
  EXPECT_EQ(ItemInfo::GetItemStaminaHandicap(T::Weapon, U::Dagger, ClassType::Rogue, U::Dagger), 5);
  EXPECT_EQ(ItemInfo::GetNativeMissChance(T::Weapon, U::Staff), 0);
  EXPECT_EQ(ItemInfo::GetNativeMissChance(T::Weapon_Two_Hand, U::Axe), 10);
}

TEST(ItemInfoTest, UsableItemsBecomeBattleSpells) {
  ItemCatalogFixture f;
  const int32_t level = 10;
  // The item id and the catalog record are separate: "s" names this one item, "368" selects the
  // record that the spell values come from.
  InventoryItem spear("s", ItemCatalogFixture::Record("368"));
  CustomCatalogSpellData spell = ItemInfo::ConvertItemToSpell(spear, &level);
  EXPECT_EQ(spell.actionName, 902);
  EXPECT_EQ(spell.target, static_cast<uint8_t>(SpellTarget::Enemy));
  EXPECT_EQ(spell.cooldown, 3);
  EXPECT_EQ(spell.sp_cost, 5);
  EXPECT_FLOAT_EQ(spell.damage, 18.f + 120.f);
  EXPECT_EQ(spell.damage_type, 0);

  InventoryItem potion("p", ItemCatalogFixture::Record("95"));
  // The whole struct is assigned anew, so no value of the spear's spell can carry over into the
  // potion checks.
  spell = ItemInfo::ConvertItemToSpell(potion, &level);
  EXPECT_EQ(spell.actionName, 830);
  EXPECT_EQ(spell.target, static_cast<uint8_t>(SpellTarget::Any));
  EXPECT_EQ(spell.damage_type, static_cast<uint8_t>(SpellDamageType::HP));
  EXPECT_FLOAT_EQ(spell.damage, 50.f);
  EXPECT_EQ(spell.cooldown, 2);

  InventoryItem bomb("b", ItemCatalogFixture::Record("98"));
  // The level is optional: with a null pointer the bomb still gets its cooldown and a damage of
  // 25.
  EXPECT_EQ(ItemInfo::ConvertItemToSpell(bomb, nullptr).cooldown, 5);
  EXPECT_FLOAT_EQ(ItemInfo::ConvertItemToSpell(bomb, nullptr).damage, 25.f);
  // 0 means that an item has no battle action, and an empty id gets the same answer as an id
  // without one.
  EXPECT_EQ(ItemInfo::GetItemActionName(""), 0);
  EXPECT_EQ(ItemInfo::GetItemActionName("11"), 0);
  // The added damage depends on the action name: at the same second argument 903 gains 34 and 905
  // gains nothing.
  EXPECT_EQ(ItemInfo::GetAddedThrowableDamage(903, 2), 34);
  EXPECT_EQ(ItemInfo::GetAddedThrowableDamage(905, 2), 0);
}

TEST(ItemInfoTest, IdTablesAndKindTests) {
  EXPECT_EQ(ItemInfo::GetTrophy("486"), 52);
  // The two trophy lookups run in opposite directions: "486" leads to 52, and 53 leads back to
  // "487". A number without an item gives an empty optional.
  EXPECT_EQ(ItemInfo::GetItemFromTrophy(53), "487");
  EXPECT_FALSE(ItemInfo::GetItemFromTrophy(49));
  EXPECT_EQ(ItemInfo::CheckCurrencyItem("440"), std::make_pair(600, CurrencyType::Gem));
  // An item that is no currency still reports Gold, so the amount of 0 is what tells the two cases
  // apart.
  EXPECT_EQ(ItemInfo::CheckCurrencyItem("95"), std::make_pair(0, CurrencyType::Gold));
  EXPECT_EQ(ItemInfo::BurnItem("344"), "345");
  // Burning does not chain: "344" turns into "345", which cannot be burned again.
  EXPECT_FALSE(ItemInfo::BurnItem("345"));
  // The exact count is pinned, so adding or removing a default ingredient means changing this
  // number too.
  EXPECT_EQ(ItemInfo::GetDefaultIngredients().size(), 13u);
  EXPECT_TRUE(ItemInfo::HasVariableStats(ItemType::Boots, ItemSubType::ArmorLight));
  EXPECT_FALSE(ItemInfo::HasVariableStats(ItemType::Boots, ItemSubType::NoneConsumable));
  EXPECT_FALSE(ItemInfo::IsEnchanting(""));
  EXPECT_FALSE(ItemInfo::IsStackable(ItemType::Potion, true));
}

TEST(ItemInfoTest, EffectListsCompressByNumber) {
  // Equal numbers are summed, so 1750 ends at 200, and 3 cancels out to 0 and disappears. The
  // entries for 2000 and -1 are dropped as well, and the result is in ascending order although
  // 1750 came first.
  ItemEffects out = EffectBuilder::Compress({{1750, 100}, {1500, 50}, {1750, 100}, {3, 5}, {3, -5}, {2000, 1}, {-1, 1}});
  // This has to be an ASSERT: with a wrong size the test stops before the indexing below reads
  // past the end.
  ASSERT_EQ(out.Effects.size(), 2u);
  EXPECT_EQ(out.Effects[0], (ItemEffect{1500, 50}));
  EXPECT_EQ(out.Effects[1], (ItemEffect{1750, 200}));
  SpellCategoryType protective = SpellInfo::GetSpellCategory(nullptr);
  EXPECT_EQ(protective, SpellCategoryType::Other);
  CustomCatalogSpellData spell;
  spell.target = static_cast<uint8_t>(SpellTarget::All);
  EXPECT_EQ(SpellInfo::GetSpellCategory(&spell), SpellCategoryType::Protective);
  spell.target = 9;
  EXPECT_EQ(SpellInfo::GetSpellCategory(&spell), SpellCategoryType::Other);
}

// ---- equipment locations

ItemInfoData Worn(ItemType type, int32_t location) {
  // Only the type and the location are set, because GetHoldType reads no other field of a worn
  // item.
  ItemInfoData d;
  d.CustomCatalogItemData.type = static_cast<uint8_t>(type);
  d.ItemLocationData.LId = location;
  return d;
}

TEST(ItemLocationFinderTest, HoldTypes) {
  using T = ItemType;
  struct Case {
    std::vector<ItemInfoData> worn;
    HoldType hold;
  };
  // Location 0 is the main hand and 1 the off hand. Pairs that look alike differ by precedence: an
  // off-hand weapon outranks a shield, and two two-handed weapons count as Double_Handed_Weapon
  // until a shield joins them.
  const Case cases[] = {
      {{}, HoldType::Empty},
      {{Worn(T::Weapon, 0)}, HoldType::Single_Weapon},
      {{Worn(T::Weapon, 0), Worn(T::Weapon, 1)}, HoldType::Two_Weapons},
      {{Worn(T::Weapon, 0), Worn(T::Shield, 1)}, HoldType::Single_Weapon_and_Shield},
      {{Worn(T::Weapon, 1), Worn(T::Shield, 1)}, HoldType::Secondary_Weapoon},
      {{Worn(T::Shield, 1)}, HoldType::Shield_Only},
      {{Worn(T::Weapon_Two_Hand, 0)}, HoldType::Double_Handed_Weapon},
      {{Worn(T::Weapon_Two_Hand, 0), Worn(T::Weapon_Two_Hand, 1)}, HoldType::Double_Handed_Weapon},
      {{Worn(T::Weapon_Two_Hand, 0), Worn(T::Weapon, 1)}, HoldType::Two_Large_Weapons},
      {{Worn(T::Weapon_Two_Hand, 0), Worn(T::Shield, 1)}, HoldType::Error},
      {{Worn(T::Weapon_Two_Hand, 0), Worn(T::Weapon_Two_Hand, 1), Worn(T::Shield, 1)}, HoldType::Two_Large_Weapons},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemLocationFinder::GetHoldType(&c.worn), c.hold);
  EXPECT_EQ(ItemLocationFinder::GetHoldType(nullptr), HoldType::Error);
}

TEST(ItemLocationFinderTest, EquipLocationsAndValidTargets) {
  ItemCatalogFixture f;
  using T = ItemType;
  InventoryItem sword("s", ItemCatalogFixture::Record("200"));
  InventoryItem axe2("a", ItemCatalogFixture::Record("204"));
  InventoryItem shield("h", ItemCatalogFixture::Record("302"));
  InventoryItem armour("r", ItemCatalogFixture::Record("300"));
  InventoryItem bracers("b", ItemCatalogFixture::Record("304"));
  const std::vector<ItemInfoData> none;
  const std::vector<ItemInfoData> oneSword{Worn(T::Weapon, 0)};
  const std::vector<ItemInfoData> twoHanded{Worn(T::Weapon_Two_Hand, 0)};
  // A two-handed weapon with a shield is a contradictory set that yields HoldType::Error. It shows
  // which rules depend on the hands and which ignore them.
  const std::vector<ItemInfoData> broken{Worn(T::Weapon_Two_Hand, 0), Worn(T::Shield, 1)};
  int32_t problem = 0;
  // The lambda shares one problem variable, and each call resets it first, so a check of problem
  // concerns just the call right before it.
  auto find = [&](const InventoryItem& item, const std::vector<ItemInfoData>& worn, DescriptionType d, ClassType c) {
    return ItemLocationFinder::FindEquipmentLocation(item, &worn, d, c, problem);
  };
  const auto normal = DescriptionType::ItemEquip;
  const auto second = DescriptionType::Item_Equip_Secondary;
  // Armour goes to its own slot 2 even with the contradictory hands, since that slot is settled
  // before the hold type is computed.
  EXPECT_EQ(find(armour, broken, normal, ClassType::Knight), 2);
  EXPECT_EQ(find(bracers, none, normal, ClassType::Knight), 255);
  EXPECT_EQ(find(sword, none, normal, ClassType::Knight), 0);
  EXPECT_EQ(find(sword, none, second, ClassType::Knight), 255);
  EXPECT_EQ(find(sword, oneSword, second, ClassType::Knight), 1);
  EXPECT_EQ(find(sword, broken, normal, ClassType::Knight), 255);
  EXPECT_EQ(find(axe2, twoHanded, second, ClassType::Knight), 255);
  // Same item and same hands as the line before: only the class decides whether a second large
  // weapon fits.
  EXPECT_EQ(find(axe2, twoHanded, second, ClassType::Berserker), 1);
  EXPECT_EQ(find(axe2, std::vector<ItemInfoData>{Worn(T::Shield, 1)}, normal, ClassType::Knight), 255);
  EXPECT_EQ(problem, 1);
  EXPECT_EQ(find(shield, oneSword, normal, ClassType::Knight), 1);
  // Here the result is not 255 but 0, the slot of the two-handed weapon, and problem names the
  // same slot.
  EXPECT_EQ(find(shield, twoHanded, normal, ClassType::Knight), 0);
  EXPECT_EQ(problem, 0);

  auto valid = [&](int32_t destination, const InventoryItem& item, const std::vector<ItemInfoData>& worn, ClassType c) {
    return ItemLocationFinder::IsTargetValid(destination, &item, &worn, c);
  };
  // Destinations from 20 upwards are accepted before the hands are looked at, so even the
  // contradictory set passes.
  EXPECT_TRUE(valid(20, sword, broken, ClassType::Knight));
  EXPECT_TRUE(valid(2, armour, broken, ClassType::Knight));
  EXPECT_FALSE(valid(3, armour, none, ClassType::Knight));
  // Bracers are refused at each worn slot, although the description test below treats 5 as their
  // location.
  EXPECT_FALSE(valid(5, bracers, none, ClassType::Knight));
  EXPECT_FALSE(valid(0, sword, broken, ClassType::Knight));
  EXPECT_FALSE(valid(1, shield, broken, ClassType::Knight));
  EXPECT_FALSE(valid(1, shield, twoHanded, ClassType::Knight));  // the two-handed weapon is in the way
  EXPECT_TRUE(valid(1, sword, oneSword, ClassType::Knight));       // the sword lies in the inventory
  EXPECT_FALSE(valid(1, axe2, oneSword, ClassType::Knight));
  EXPECT_TRUE(valid(1, axe2, oneSword, ClassType::Barbarian));
  EXPECT_FALSE(ItemLocationFinder::IsTargetValid(0, nullptr, &none, ClassType::Knight));
}

TEST(ItemLocationFinderTest, DescriptionActions) {
  using D = DescriptionType;
  using T = ItemType;
  using U = ItemSubType;
  CurrentFighterView holdsSword{T::Weapon, ClassType::Knight};
  CurrentFighterView empty{};
  // Passing the fighter explicitly picks the overload that does not consult the installed reader,
  // so the tests leave no shared state behind.
  auto d = [](int32_t location, T type, U sub, bool battle, bool forBattle, const CurrentFighterView& f) {
    return DescriptionTypeConverter::GetItemDescriptionType(location, type, sub, battle, forBattle, f);
  };
  EXPECT_EQ(d(100, T::Weapon, U::Sword, false, false, empty), D::ItemLoot);
  EXPECT_EQ(d(1, T::Weapon, U::Sword, false, false, empty), D::ItemUnEquip);
  EXPECT_EQ(d(20, T::Weapon, U::Sword, false, false, holdsSword), D::Item_Equip_Secondary);
  EXPECT_EQ(d(20, T::Weapon, U::Sword, false, false, empty), D::ItemEquip);
  EXPECT_EQ(d(20, T::Weapon_Two_Hand, U::Axe, false, false, holdsSword), D::ItemEquip);
  // A WarLord holding a weapon is offered the second hand for a large weapon, where the Knight
  // above just gets ItemEquip.
  EXPECT_EQ(d(20, T::Weapon_Two_Hand, U::Axe, false, false, CurrentFighterView{T::Weapon, ClassType::WarLord}),
            D::Item_Equip_Secondary);
  EXPECT_EQ(d(5, T::Bracers_X, U::NoneConsumable, false, false, empty), D::ItemUnEquip);
  EXPECT_EQ(d(11, T::Boots, U::ArmorLight, false, false, empty), D::ItemUnEquip);
  EXPECT_EQ(d(20, T::Other, U::Consumable, false, false, empty), D::ItemUse);
  EXPECT_EQ(d(20, T::Other, U::NoneConsumable, false, false, empty), D::ItemSell);
  EXPECT_EQ(d(20, T::Throwable, U::NoneConsumable, true, false, empty), D::ItemThrow_InBattle);
  EXPECT_EQ(d(20, T::Potion, U::Consumable, false, true, empty), D::Item_Unequip_to_Battle);
  // The battle flag matters only to potions and throwables; this type falls through to selling.
  EXPECT_EQ(d(20, T::Purchasable_Unique, U::Consumable, false, true, empty), D::ItemSell);
}

TEST(ItemLocationFinderTest, HoldSpecsTracksChanges) {
  // Fields are id, location, type and subtype. The third entry is skipped for its location 20 and
  // the fourth for its id 0, which leaves two equipped items.
  std::vector<ItemShortObject> items{{7, 0, 0, 2}, {9, 1, 9, 9}, {11, 20, 0, 1}, {0, 0, 0, 3}};
  HoldSpecs specs(&items);
  EXPECT_EQ(specs.WeaponType, ItemSubType::Axe);
  EXPECT_TRUE(specs.hasWeapon);
  EXPECT_TRUE(specs.hasShield);
  EXPECT_EQ(specs.ItemsEquiped().size(), 2u);
  EXPECT_TRUE(specs.EquipedWeaponChanged());
  EXPECT_FALSE(specs.EquipedWeaponChanged());
  EXPECT_TRUE(specs.EquipedShieldChanged());
  // The same ids as before raise no new change flag.
  specs.Update(&items);
  EXPECT_FALSE(specs.EquipedWeaponChanged());
  // Without a list the subtype falls back to Sword, so hasWeapon has to be read to know whether
  // anything is held.
  EXPECT_EQ(specs.Update(nullptr), ItemSubType::Sword);
  EXPECT_FALSE(specs.hasWeapon);
  EXPECT_EQ(specs.GetHoldType(), HoldType::Empty);
}

}  // namespace
