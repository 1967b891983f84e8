// The shipped arena content (resources/Setup/Catalog and TitleInternalData): every id the rules
// name exists, every reference resolves, texts come in every language, values lie in the rules'
// ranges, and the loot, chest and shop rules find items at every level band. A failure names the
// faulty entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "arena/data/LobbyContent.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/DropGenerator.h"
#include "foundation/records/GameType.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/ShopManager.h"
#include "arena/rules/TrophyName.h"
#include "platform/base/Random.h"

namespace {

const char* const kLanguages[] = {"ENG", "POR", "RUS", "SPA"};

// The content lives in static state of LobbyContent, so it is loaded once per suite and shared by
// that suite's tests, which only read it. A derived fixture is a suite of its own and goes through
// the same load and clear again.
class ArenaDataSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Clearing first keeps content left by an earlier suite in the same process from hiding an
    // entry that the shipped data lacks.
    LobbyContent::Clear();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
  }
  static void TearDownTestSuite() { LobbyContent::Clear(); }

  // Collects the action numbers that have a spell entry. Entries whose spell data is absent are
  // passed over, so such a spell shows up later as a missing action in the tests that look it up.
  static std::set<int32_t> SpellActions() {
    std::set<int32_t> actions;
    for (const auto& entry : LobbyContent::Spells())
      if (entry->CustomCatalogSpellData) actions.insert(entry->CustomCatalogSpellData->actionName);
    return actions;
  }
  static bool HasEffect(int32_t number) { return TitleData::GetEffectData(number) != nullptr; }
};

// Works on any map whose Find takes a language code and returns a pointer to the text, or null.
// The where text goes into each failure, so callers pass the kind of entry and its id.
template <class Map>
void ExpectAllLanguages(const Map& texts, const std::string& where) {
  for (const char* language : kLanguages) {
    const std::string* text = texts.Find(language);
    EXPECT_TRUE(text && !text->empty()) << where << " lacks a " << language << " text";
    // A missing text has already failed above; skipping it here avoids reading through a null
    // pointer and lets the other languages still be checked.
    if (!text) continue;
    // A stand-in ("." or "null") is no text: a real one has a letter (any script's: bytes above ASCII count).
    const bool letter = std::any_of(text->begin(), text->end(), [](char c) {
      // The casts matter where char is signed: std::isalpha is undefined for negative values, and
      // a byte such as 0xD0 from a Cyrillic letter would compare as below 0x80.
      return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
    // The letter test alone would let "null" through, since it is made of letters. The whole text
    // is compared in lower case, so "NULL" fails too, while a longer text that merely contains the
    // word passes.
    std::string lower(*text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(letter && lower != "null") << where << " has the stand-in \"" << *text << "\" in " << language;
  }
}

TEST_F(ArenaDataSet, LoadsWholeAndInstallsTheRulesSeams) {
  ASSERT_NE(LobbyContent::CatalogExpanded(), nullptr) << "the catalogue did not load";
  // These are assertions because the last check of this test reads through ServerNotifications.
  // They end this test only; the other tests in the suite still run.
  ASSERT_TRUE(LobbyContent::GameUnitsData && LobbyContent::TitleEffectCatalog && LobbyContent::ArenaData &&
              LobbyContent::TitleCatalogItems && LobbyContent::TrophiesData && LobbyContent::VarrinNameData &&
              LobbyContent::BattleCinematicData && LobbyContent::BattleQuoteData && LobbyContent::StatData &&
              LobbyContent::ServerNotifications)
      << "a title-data record did not load";
  // Compares addresses: the catalogue the rules reach through ItemCatalog must be the very object
  // LobbyContent filled, not an equal copy.
  EXPECT_EQ(ItemCatalog::Instance(), &LobbyContent::Catalog());
  // The growth table is the rules' default one.
  ASSERT_NE(TitleData::GetStatData(), nullptr);
  EXPECT_EQ(*TitleData::GetStatData(), CharacterSpecs::GetStatsData());
  EXPECT_FALSE(LobbyContent::ServerNotifications->Notifications.empty());
}

TEST_F(ArenaDataSet, EveryItemIdTheRulesNameExists) {
  // Ids fixed in this list are joined below by those the rules can list themselves, so a change to
  // the starting items or the first-tier unlocks is followed without an edit here. An id that
  // appears twice is merely looked up twice.
  std::vector<std::string> ids = {
      "11", "57", "58", "59", "95", "96", "97", "98", "99", "100", "101", "102", "103", "525", "110", "111", "344",
      "345", "281", "336", "337", "363", "364", "365", "369", "370", "494", "495", "334", "335", "366", "367", "368",
      "434", "435", "478", "438", "439", "440", "441", "484", "485", "486", "487", "498", "499", "500", "462", "526",
      "527", "373", "374", "402", "406", "407", "408", "409", "410", "411", "424", "425", "426", "427"};
  for (const std::string& id : ItemInfo::GetStartingItemsIds()) ids.push_back(id);
  // The unlock id is optional, and a class without one adds nothing to the list.
  for (ClassType c : ClassInfo::Get_First_Tier())
    if (auto unlock = ClassInfo::UnlockableClassItemId(c)) ids.push_back(*unlock);
  for (const std::string& id : ids) EXPECT_NE(LobbyContent::GetItem(id), nullptr) << "catalogue lacks item " << id;

  for (const std::string& id : ItemInfo::GetDefaultIngredients()) {
    const auto* recipe = LobbyContent::IngredientData().Find(id);
    EXPECT_TRUE(recipe && !recipe->empty()) << "default recipe " << id << " has no ingredients";
  }
  // Every usable item the rules give a battle action is one the catalogue can hand out.
  for (const auto& entry : LobbyContent::Items()) {
    const auto type = entry->ItemType();
    // Action number 0 counts as having no action. Other item types are not held to this rule.
    if (type == ItemType::Potion || type == ItemType::Throwable) {
      EXPECT_NE(ItemInfo::GetItemActionName(entry->ItemId()), 0) << "battle item " << entry->ItemId() << " has no action";
    }
  }
}

TEST_F(ArenaDataSet, EverySpellAndClassTheRulesNeedHasAnEntry) {
  const std::set<int32_t> actions = SpellActions();
  // The needed actions come from three sources: the base abilities, the abilities of each class,
  // and the fixed list below. Overlaps do no harm, because each one is only looked up in the set.
  std::vector<ActionEventName> needed = ClassInfo::Get_Base_Abilities();
  for (const auto& member : EnumEntries(ClassType{})) {
    for (ActionEventName a : ClassInfo::Get_Class_Abilities(member.value)) needed.push_back(a);
  }
  using A = ActionEventName;
  for (A a : {A::SelfDestructAtTarget, A::LostKnight_Strike, A::Criximus_PowerAttack, A::Stoneus_PowerSlam,
              A::Oracus_PowerAttack, A::Etheral, A::Thunderbolt, A::IceMissile, A::GreenFireball, A::Heal,
              A::Krustna_Anticipate, A::Krustna_Smack, A::Blink_Attack, A::DrkAng_Drop, A::BreathOfFire, A::Berserk,
              A::BreathOfWildfire, A::Saturnus_Pummel, A::LifeSteal, A::BreathOfIce, A::Dark_Champion_Transform,
              A::Shout, A::Aura_Power, A::Aura_Heal, A::Aura_Def, A::Aura_Bullseye})
    needed.push_back(a);
  for (A a : needed) EXPECT_TRUE(actions.count(static_cast<int32_t>(a))) << "no spell entry for " << EnumToString(a);

  std::set<int32_t> classes;
  for (const auto& entry : LobbyContent::Characters()) {
    // Stops the test here because the next line reads through this data.
    ASSERT_TRUE(entry->CustomCatalogCharacterData) << "class entry " << entry->ItemId();
    const auto& data = *entry->CustomCatalogCharacterData;
    // insert reports false in second when the class number is already in the set, which is how a
    // duplicate entry is caught. The set then serves the completeness check after the loop. The
    // int cast makes the message print a number even if the field is a byte.
    EXPECT_TRUE(classes.insert(data.class_name).second) << "class " << int(data.class_name) << " listed twice";
    for (int32_t spell : data.Spells)
      EXPECT_TRUE(actions.count(spell)) << "class entry " << entry->ItemId() << " names spell " << spell;
  }
  // Counts from 1, so class value 0 needs no entry, and stops before EnumLength, which is a bound
  // and not a class.
  for (int32_t c = 1; c < static_cast<int32_t>(ClassType::EnumLength); ++c)
    EXPECT_TRUE(classes.count(c)) << "no class entry for " << EnumToString(static_cast<ClassType>(c));
  // Learnable spells exist, so spell books have something to offer.
  int learnable = 0;
  // Only rarities 1 to 5 count as learnable; a spell of rarity 0 adds nothing to the total.
  for (const auto& entry : LobbyContent::Spells())
    if (entry->CustomCatalogSpellData->rarity >= 1 && entry->CustomCatalogSpellData->rarity <= 5) ++learnable;
  EXPECT_GE(learnable, 3) << "too few learnable spells for a spell book's three offers";
}

TEST_F(ArenaDataSet, EveryReferenceResolves) {
  const std::set<int32_t> actions = SpellActions();
  auto item = [](const std::string& id) { return LobbyContent::GetItem(id) != nullptr; };
  // Checks the parts of a recipe but not the id it is filed under.
  for (const auto& [id, recipe] : LobbyContent::IngredientData())
    for (const std::string& part : recipe) EXPECT_TRUE(item(part)) << "recipe of " << id << " needs unknown " << part;

  for (const auto& [id, entry] : *LobbyContent::CatalogExpanded()) {
    // Items and spells keep their effects in different records, so one pointer is aimed at
    // whichever the entry has. An entry with neither, such as one holding only class data, is
    // skipped. If an entry had both, only the spell's effects would be checked.
    const ItemEffects* effects = nullptr;
    if (entry->CustomCatalogItemData) effects = &entry->CustomCatalogItemData->Effects;
    if (entry->CustomCatalogSpellData) effects = &entry->CustomCatalogSpellData->Effects;
    if (!effects) continue;
    for (const ItemEffect& e : effects->Effects) EXPECT_TRUE(HasEffect(e.N)) << "entry " << id << " uses effect " << e.N;
  }

  for (const auto& [key, unit] : *LobbyContent::GameUnitsData) {
    // The key has to be the plain decimal form of the unit's own number: unit 12 must be filed
    // under "12", and "012" would fail.
    EXPECT_EQ(key, std::to_string(unit.UnitName)) << "unit " << key << " filed under another number";
    for (int32_t spell : unit.Spells) EXPECT_TRUE(actions.count(spell)) << "unit " << key << " casts unknown " << spell;
    // A unit may have no loot list at all, which is allowed and differs from a list naming an
    // unknown item.
    if (!unit.LootDrop) continue;
    for (const LootDropData& loot : *unit.LootDrop) EXPECT_TRUE(item(loot.ItemID)) << "unit " << key << " drops " << loot.ItemID;
  }

  const auto& cinematics = LobbyContent::BattleCinematicData->Data;
  // A cut-scene id of 0 passes as "none"; any other number must be a key in the cinematic data.
  auto cinematic = [&](int32_t id) { return id == 0 || cinematics.ContainsKey(std::to_string(id)); };
  for (const auto& [key, arena] : *LobbyContent::ArenaData) {
    EXPECT_EQ(key, std::to_string(arena.ArenaID)) << "arena " << key;
    // Without this an arena with no stages would pass unnoticed, since the loop below would run
    // zero times. Being an assertion, it ends the whole test at the first such arena.
    ASSERT_FALSE(arena.StageData.empty()) << "arena " << key << " has no stages";
    for (size_t i = 0; i < arena.StageData.size(); ++i) {
      const StageData& stage = arena.StageData[i];
      const std::string where = "arena " + key + " stage " + std::to_string(i);
      // Stage ids must equal their position in the list: the first stage is 0, the second is 1,
      // with no gaps or reordering.
      EXPECT_EQ(stage.StageID, static_cast<int32_t>(i)) << where << " has id " << stage.StageID;
      EXPECT_TRUE(cinematic(stage.OnStartCutscene) && cinematic(stage.OnFinishCutscene)) << where << " cut-scene";
      for (const LootDropData& loot : stage.Loot) EXPECT_TRUE(item(loot.ItemID)) << where << " loot " << loot.ItemID;
      ASSERT_FALSE(stage.Groups.empty()) << where << " has no enemies";
      for (const StageEnemies& group : stage.Groups) {
        EXPECT_FALSE(group.Enemies.empty()) << where << " group " << group.ID << " is empty";
        EXPECT_TRUE(cinematic(group.OnAppearCutscene) && cinematic(group.OnDeathCutscene)) << where << " group cut-scene";
        // Together with the next check this bounds both counts: 2 to 6 passes, 4 to 3 fails here,
        // and 5 to 7 fails on the upper limit of 6.
        EXPECT_LE(group.EnemyMinCount, group.EnemyMaxCount) << where << " group " << group.ID;
        EXPECT_LE(group.EnemyMaxCount, 6) << where << " group " << group.ID;
        for (const StageEnemy& e : group.Enemies) {
          EXPECT_NE(TitleData::GetGameUnitData(e.UnitType), nullptr) << where << " names unit " << e.UnitType;
          // Class value 0 is accepted here, although the class entries are only required from 1
          // up.
          EXPECT_TRUE(e.Class >= 0 && e.Class < static_cast<int32_t>(ClassType::EnumLength)) << where << " class";
          // The chain gives 1 <= MinLevel <= MaxLevel <= MAX_LEVEL, so a reversed range fails even
          // when both ends are legal levels.
          EXPECT_TRUE(e.MinLevel >= 1 && e.MinLevel <= e.MaxLevel && e.MaxLevel <= CharacterSpecs::MAX_LEVEL)
              << where << " levels " << e.MinLevel << ".." << e.MaxLevel;
          // The chance must lie above 0 and may reach 100, so an entry with chance 0 fails just as
          // one with 101 does.
          EXPECT_TRUE(e.Chance > 0 && e.Chance <= 100) << where << " chance " << e.Chance;
        }
      }
    }
  }
  // The arenas the story, survival and roaming rules look up.
  std::vector<int32_t> arenas;
  // The list comes to 23 arenas: 0 to 10, then 50, then 100 to 110. The loop above checks only
  // arenas that are present, so a missing one is caught here.
  for (int32_t a = 0; a <= 10; ++a) arenas.push_back(a);
  arenas.push_back(50);
  for (int32_t a = 100; a <= 110; ++a) arenas.push_back(a);
  for (int32_t a : arenas) EXPECT_NE(LobbyContent::GetArenaData(a), nullptr) << "no story data for arena " << a;
}

TEST_F(ArenaDataSet, EveryUnitEffectAndTrophyHasData) {
  for (const auto& member : EnumEntries(UnitNameType{})) {
    // The cut is made by numeric value, not by name: any member valued at or above
    // LoadScreen_Quote is excused from having unit data. A new unit must therefore be numbered
    // below it to be covered by this check.
    if (static_cast<int32_t>(member.value) >= static_cast<int32_t>(UnitNameType::LoadScreen_Quote)) continue;
    EXPECT_NE(TitleData::GetGameUnitData(static_cast<int32_t>(member.value)), nullptr) << "no unit data for " << member.name;
  }
  const GameUnitData* fighter = TitleData::GetGameUnitData(0);
  ASSERT_NE(fighter, nullptr);
  // The stat table is optional, and the two key checks that follow read through it.
  ASSERT_TRUE(fighter->Stats.StatValues);
  EXPECT_FALSE(fighter->Stats.StatValues->ContainsKey("3")) << "the fighters' base must not add a level";
  EXPECT_TRUE(fighter->Stats.StatValues->ContainsKey("41"));

  for (const auto& member : EnumEntries(EffectName{})) {
    if (member.value == EffectName::Null || member.value == EffectName::Size) continue;
    const EffectData* effect = TitleData::GetEffectData(static_cast<int32_t>(member.value));
    // The checks below read through the pointer, so the first missing effect ends the test, and
    // the trophies further down are not checked in that run.
    ASSERT_NE(effect, nullptr) << "no effect entry for " << member.name;
    // The entry's own number must agree with the number it was looked up by, otherwise an effect
    // filed under the wrong key would go unnoticed.
    EXPECT_EQ(effect->effectName, static_cast<int32_t>(member.value)) << member.name;
    EXPECT_LT(effect->effectType, static_cast<uint8_t>(EffectType::EnumLength)) << member.name;
    EXPECT_LT(effect->damageType, static_cast<uint8_t>(SpellDamageType::Size)) << member.name;
  }
  for (const auto& member : EnumEntries(TrophyName{})) {
    if (member.value == TrophyName::Null || member.value == TrophyName::Size) continue;
    EXPECT_TRUE(LobbyContent::TrophiesData->ContainsKey(std::to_string(static_cast<int32_t>(member.value))))
        << "no trophy entry for " << member.name;
  }
}

TEST_F(ArenaDataSet, EveryTextHasTheFourLanguages) {
  // Walks the title data itself, so a title that no catalogue entry uses still needs its texts and
  // sprite. The loop after it goes the other way and requires each catalogue entry to be linked to
  // a title.
  for (const auto& [id, title] : *LobbyContent::TitleCatalogItems) {
    ExpectAllLanguages(title.DisplayNames, "name of " + id);
    ExpectAllLanguages(title.Descriptions, "description of " + id);
    EXPECT_FALSE(title.SpriteId.empty()) << "item " << id << " has no sprite";
  }
  for (const auto& [id, entry] : *LobbyContent::CatalogExpanded())
    EXPECT_TRUE(entry->TitleCatalogItem) << "catalogue entry " << id << " has no title entry";
  for (const auto& [id, effect] : *LobbyContent::TitleEffectCatalog) ExpectAllLanguages(effect.DisplayNames, "effect " + id);
  for (const auto& [id, unit] : *LobbyContent::GameUnitsData) ExpectAllLanguages(unit.DisplayNames, "unit " + id);
  for (const auto& [id, trophy] : *LobbyContent::TrophiesData) {
    ExpectAllLanguages(trophy.DisplayNames, "trophy " + id);
    ExpectAllLanguages(trophy.Descriptions, "trophy text " + id);
  }
  // Each speaker needs lines in every language. A cinematic without speakers passes, because there
  // is nothing to look through.
  for (const auto& [id, cinematic] : LobbyContent::BattleCinematicData->Data)
    for (const CinematicSpeaker& speaker : cinematic.Speakers)
      for (const char* language : kLanguages) {
        const Dialog* dialog = speaker.Dialogs.Find(language);
        EXPECT_TRUE(dialog && !dialog->Lines.empty()) << "cinematic " << id << " lacks " << language;
      }
  // Only the quote kinds a unit actually has are checked; a kind that is absent altogether is not
  // reported.
  for (const auto& [unit, quotes] : LobbyContent::BattleQuoteData->BattleQuotes)
    for (const auto& [kind, quote] : quotes.Quotes)
      for (const char* language : kLanguages) {
        const QuoteStrings* lines = quote.Quote.Find(language);
        EXPECT_TRUE(lines && !lines->Quotes.empty()) << "quotes of unit " << unit << " kind " << kind << " lack " << language;
      }
  // The three name sets are visited through pointers, so the one check serves them all without
  // copying the maps.
  for (const auto* set : {&LobbyContent::VarrinNameData->Male, &LobbyContent::VarrinNameData->Female,
                          &LobbyContent::VarrinNameData->Title})
    for (const char* language : kLanguages) {
      const StringData* names = set->Find(language);
      EXPECT_TRUE(names && !names->Values.empty()) << "fighter names lack " << language;
    }
}

TEST_F(ArenaDataSet, CatalogueValuesLieInTheRulesRanges) {
  for (const auto& entry : LobbyContent::Items()) {
    const std::string id = entry->ItemId();
    // The rest of the loop reads through this data, so an item without it ends the test.
    ASSERT_TRUE(entry->CustomCatalogItemData) << "item " << id << " custom data does not parse";
    const auto& data = *entry->CustomCatalogItemData;
    // The end value of each enum is not a legal value itself, so a field equal to Size fails along
    // with anything larger.
    EXPECT_LT(data.type, static_cast<uint8_t>(ItemType::Size)) << id;
    EXPECT_LT(data.sub_type, static_cast<uint8_t>(ItemSubType::Size)) << id;
    EXPECT_LT(data.rarity, static_cast<uint8_t>(RarityType::Size)) << id;
    if (ItemInfo::IsEquipment(entry->ItemType())) {
      EXPECT_TRUE(entry->Level() >= 1 && entry->Level() <= CharacterSpecs::MAX_ITEM_LEVEL) << id << " level " << entry->Level();
    }
    // Food has its own narrower band of levels, 1 to 4, checked apart from the equipment limit.
    if (entry->ItemType() == ItemType::Food) {
      EXPECT_TRUE(entry->Level() >= 1 && entry->Level() <= 4) << "food " << id << " level " << entry->Level();
    }
    // Items in these groups may have a gold price of zero. Anything else needs one above zero, so
    // a new kind of item not sold for gold has to be added to this condition.
    const bool boughtWithGems = entry->IsSpecialPurchase() || ItemInfo::IsToken(id) || ItemInfo::IsGem(id) ||
                                id == ItemInfo::POTION_CHEST || id == ItemInfo::BOMB_CHEST;
    if (!boughtWithGems) {
      EXPECT_GT(entry->Gold, 0u) << "item " << id << " has no gold price";
    }
  }
  for (const auto& entry : LobbyContent::Spells()) {
    const auto& s = *entry->CustomCatalogSpellData;
    const std::string where = "spell " + entry->ItemId();
    EXPECT_LT(s.target, static_cast<uint8_t>(SpellTarget::EnumLength)) << where;
    EXPECT_LT(s.damage_type, static_cast<uint8_t>(SpellDamageType::Size)) << where;
    EXPECT_LT(s.type, static_cast<uint8_t>(SpellType::Size)) << where;
    EXPECT_LT(s.rarity, static_cast<uint8_t>(RarityType::Size)) << where;
    // Asks for a named member instead of comparing with an end value, so a number that falls in a
    // gap of the enum fails too.
    EXPECT_FALSE(EnumName(static_cast<ActionEventName>(s.actionName)).empty()) << where << " action " << s.actionName;
    EXPECT_FALSE(EnumName(static_cast<StatName>(s.governingAttribute)).empty()) << where;
    EXPECT_TRUE(s.hp_cost >= 0 && s.mp_cost >= 0 && s.sp_cost >= 0 && s.damage >= 0) << where;
  }
}

// The loot, chest and shop rules over the shipped catalogue, at every level band.
class ShipsItems : public ArenaDataSet {};

// Stands in for the real stock: it installs itself when built and sets the instance to null when
// destroyed, without restoring an earlier one. Only one should therefore be alive at a time. It
// reports an empty stock and keeps just the ids of the items added, in order and with repeats.
class RecordingShop : public ShopStock {
 public:
  RecordingShop() { ShopStock::SetInstance(this); }
  ~RecordingShop() override { ShopStock::SetInstance(nullptr); }
  ShopData* GetShopData() override { return &data; }
  int32_t LastArenaID() const override { return arena; }
  std::vector<InventoryItem*> ShopItems() override { return {}; }
  void AddItemToShop(const std::string& itemId, int32_t, int32_t) override { added.push_back(itemId); }
  void DeleteItemById(const std::string&, int32_t) override {}
  ShopData data;
  int32_t arena = 0;
  std::vector<std::string> added;
};

TEST_F(ShipsItems, LootAndChestsAlwaysHoldItems) {
  // A fixed seed makes the draws repeat from run to run, so a failure can be reproduced. Adding or
  // reordering draws changes the results of all that follow.
  platform::Random::Seed(2026);
  for (int32_t level = 1; level <= CharacterSpecs::MAX_LEVEL; ++level) {
    for (ClassType c : {ClassType::Unassigned, ClassType::Warrior, ClassType::Rogue, ClassType::Mage}) {
      // Eight rounds for each of four classes give 32 draws per level, as a single draw could miss
      // a gap in the loot tables.
      for (int round = 0; round < 8; ++round) {
        const std::vector<LootDropData> loot = DropGenerator::GetLootDrop(level, c, nullptr);
        ASSERT_FALSE(loot.empty()) << "no loot at level " << level << " for " << EnumToString(c);
        for (const LootDropData& l : loot) ASSERT_NE(LobbyContent::GetItem(l.ItemID), nullptr) << l.ItemID;
      }
    }
  }
  // Six chest levels at 40 rounds each make 240 draws, none of which may come out empty.
  for (int32_t chest = 0; chest <= 5; ++chest)
    for (int round = 0; round < 40; ++round)
      ASSERT_FALSE(DropGenerator::GetChestDrop(chest).empty()) << "empty chest of level " << chest;
  // Every kind, sub-kind and rarity a drop can ask for finds an item (searching rarities down).
  using D = DropType;
  for (int32_t r = 0; r < static_cast<int32_t>(RarityType::Size); ++r) {
    // One request is reused for all kinds at this rarity, and fields set for one kind stay set for
    // the next. The kinds that set only DropType therefore come first, while the sub-kind and item
    // type still have their initial values.
    DropGenerator::ItemDrop drop;
    drop.RarityType = static_cast<RarityType>(r);
    // Captures by reference, so it uses the request and rarity as they stand at the call; the
    // fields must be set before calling it.
    auto expectFound = [&](const std::string& what) {
      if (r >= static_cast<int32_t>(RarityType::Legendary)) return;  // drawn by level order, may give none
      EXPECT_TRUE(DropGenerator::Get_Drop_ItemID(drop)) << what << " at rarity " << r;
    };
    for (D kind : {D::Ingredient, D::Scroll, D::Tome, D::Food, D::Potion}) {
      drop.DropType = kind;
      expectFound(EnumToString(kind));
    }
    // Throwables and chests are only ever drawn from Rare up.
    for (D kind : {D::Throwable, D::Chest}) {
      drop.DropType = kind;
      if (r >= static_cast<int32_t>(RarityType::Rare)) expectFound(EnumToString(kind));
    }
    drop.DropType = D::Weapon;
    // The sub-kinds are given as numbers, 0 to 4 for weapons and 5 to 7 for armour below, so both
    // loops depend on the order of ItemSubType. Inserting or moving a member there means changing
    // these bounds.
    for (int32_t s = 0; s <= 4; ++s) {
      drop.ItemSubType = static_cast<ItemSubType>(s);
      expectFound("weapon sub-kind " + std::to_string(s));
    }
    drop.DropType = D::Armor;
    for (int32_t s = 5; s <= 7; ++s) {
      drop.ItemSubType = static_cast<ItemSubType>(s);
      expectFound("armour sub-kind " + std::to_string(s));
    }
    drop.DropType = D::Ring_Necklace;
    // Rings and necklaces share one drop kind and are told apart by ItemType. The sub-kind still
    // holds 7 from the armour loop at this point.
    for (ItemType t : {ItemType::Ring, ItemType::Necklace}) {
      drop.ItemType = t;
      expectFound(EnumToString(t));
    }
  }
}

TEST_F(ShipsItems, TheShopStocksEveryArenaBand) {
  platform::Random::Seed(7);
  for (int32_t arena = 0; arena <= 10; ++arena) {
    // A new shop for each arena starts with an empty list, so the counts below belong to that
    // arena alone.
    RecordingShop shop;
    shop.arena = arena;
    ShopManager::UpdateShopItems(1);
    int32_t daggers = 0;
    for (const std::string& id : shop.added)
      if (LobbyContent::GetItem(id)->ItemSubType() == ItemSubType::Dagger) ++daggers;
    // Both counts are exact and include repeats, since the ids are kept in a vector: 10 of the 50
    // additions must be daggers. A change to the shop's stocking numbers has to be matched here.
    EXPECT_EQ(daggers, 10) << "arena " << arena << " has no daggers in its band";
    EXPECT_EQ(shop.added.size(), 50u) << "arena " << arena;
  }
}

}  // namespace
