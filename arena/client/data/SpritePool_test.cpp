// The sprite pool on the generated pictures and setup tables, and on a resource folder with pieces
// missing.
#include "arena/client/data/SpritePool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/Missile.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/testing/HeadlessApp.h"

namespace {

using platform::SpritePtr;

std::string NameOf(const SpritePtr& s) { return s ? s->Name() : "<none>"; }

// Builds a scene with one pool per test. The sheets and caches are static and would otherwise
// carry over from test to test, hence the reset on both sides.
class SpritePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the scene is built: creating the component fills the sheets, and a later
    // reset would empty them again.
    SpritePool::ResetCaches();
    _app.BuildScene([this](platform::Scene&) {
      _pool = platform::SceneObject::Create("SpritePool")->AddComponent<SpritePool>();
    });
  }
  void TearDown() override { SpritePool::ResetCaches(); }
  platform::testing::HeadlessApp _app;
  // Points at the component created in the scene; the fixture never deletes it.
  SpritePool* _pool = nullptr;
};

TEST_F(SpritePoolTest, LookupsByIdAndKindFallBackToTheQuestionMark) {
  // Fallbacks are recognised by comparing with this sprite object, which works because the pool
  // hands out the same one each time.
  const SpritePtr question = SpritePool::QuestionMark();
  ASSERT_TRUE(question);
  EXPECT_FALSE(question->GetTexture()->IsPlaceholder());
  EXPECT_EQ(SpritePool::Instance(), _pool);
  struct Case {
    const char* what;
    SpritePtr got;
    bool fallback;
  };
  // The lookups run while this array is built, so the sprites in it are the results of the first
  // requests and can be compared with later ones.
  const Case cases[] = {
      {"item", SpritePool::GetItemSprite("weapon_sword_1"), false},
      {"chest item", SpritePool::GetItemSprite("item_100"), false},
      {"unknown item", SpritePool::GetItemSprite("no_such_item"), true},
      {"empty item", SpritePool::GetItemSprite(""), true},
      {"item path", SpritePool::GetItemSprite("../../Setup/Catalog"), true},
      {"item slash", SpritePool::GetItemSprite("chest-sheet/x"), true},
      {"spell", SpritePool::GetSpellSprite("spell_fireball"), false},
      {"class icon", SpritePool::GetRpgIconSprite("class_warrior"), false},
      {"unknown spell", SpritePool::GetSpellSprite("spell_nothing"), true},
      {"portrait", SpritePool::GetUnitPortrait("unit_rat"), false},
      {"unknown portrait", SpritePool::GetUnitPortrait("unit_nobody"), true},
      {"empty icon", SpritePool::GetIconSprite(""), true},
      {"icon path", SpritePool::GetIconSprite("/etc/passwd"), true},
  };
  for (const Case& c : cases) {
    // Fallback rows must yield a sprite as well; the question mark counts as a picture, null does
    // not.
    ASSERT_TRUE(c.got) << c.what;
    EXPECT_EQ(c.got == question, c.fallback) << c.what;
    if (!c.fallback) {
      EXPECT_FALSE(c.got->GetTexture()->IsPlaceholder()) << c.what;
    }
  }
  // The table only shows that a known portrait is not the question mark; this checks that the
  // search picks the one with the matching name.
  EXPECT_EQ(NameOf(SpritePool::GetUnitPortrait("unit_boss_lich")), "unit_boss_lich");
  // Found icons are cached: the same sprite object on every later request.
  EXPECT_EQ(SpritePool::GetItemSprite("weapon_sword_1"), cases[0].got);
  // A vector icon without a picture is none, now and later.
  EXPECT_FALSE(SpritePool::GetIconSprite("UI_Icon_Nothing"));
  // The second request is answered by the null stored in the icon cache, which must read as a miss
  // and not turn into the question mark.
  EXPECT_FALSE(SpritePool::GetIconSprite("UI_Icon_Nothing"));
}

// Walks the setup tables themselves, so a row added there without a picture fails here with its id
// in the message.
TEST_F(SpritePoolTest, EveryCatalogueSpriteAndSetupNameHasAPicture) {
  const ItemBodyPartSet* parts = SpritePool::ItemBodyPartSet();
  ASSERT_TRUE(parts);
  ASSERT_FALSE(parts->Sets.empty());
  // A missing item icon comes back as the question mark rather than null, so the comparison has to
  // be against that sprite.
  for (const ItemBodyParts& set : parts->Sets)
    for (const ItemBodyPart& part : set.BodyParts)
      EXPECT_NE(SpritePool::GetItemSprite(part.body_part_sprite_id), SpritePool::QuestionMark()) << set.sprite_id;
  const ClassSprites* classes = SpritePool::ClassSprites();
  ASSERT_TRUE(classes);
  ASSERT_FALSE(classes->Sprites.empty());
  for (const ClassSprite& c : classes->Sprites)
    EXPECT_NE(SpritePool::GetRpgIconSprite(c.sprite_id), SpritePool::QuestionMark()) << c.sprite_id;
  ASSERT_TRUE(SpritePool::EquipmentSpriteData);
  // No catalogue entry is passed, which rules out the default look of a kind: each sprite has to
  // come from the item's own table row.
  for (const auto& [item, key] : SpritePool::EquipmentSpriteData->ItemToEquipmentSprites) {
    std::optional<EquipmentData> data;
    EXPECT_TRUE(SpritePool::GetEquipmentSprite(item, nullptr, data)) << item;
    ASSERT_TRUE(data) << item;
    EXPECT_EQ(NameOf(SpritePool::GetEquipmentSprite(item, nullptr, data)), data->SpriteID);
  }
  // Ties the fixed position 48 to a name, so reordering the armor sheet shows up here.
  EXPECT_EQ(NameOf(SpritePool::DemonSprite), "eq_armor_demon");
}

// Each row gives a part, sex and index with the exact names expected in order; an empty list means
// no sprites.
TEST_F(SpritePoolTest, BodySpritesBySexPartAndIndex) {
  using P = CharacterBodyPartType;
  struct Case {
    P part;
    uint8_t sex;
    int index;
    std::vector<std::string> names;
  };
  // Here 0 is male and 1 is female. Male skin 2 reads cells 6 to 8, while skin 9 would need cells
  // 27 to 29 and gives nothing. Hair 5 reads cell 10. Brows ignore the 9 and pick cell 1 by sex. A
  // beard for a woman is empty even at a valid index.
  const Case cases[] = {
      {P::Body, 0, 2, {"male_body_2_0", "male_body_2_1", "male_body_2_2"}},
      {P::Body, 1, 0, {"female_body_0_0", "female_body_0_1", "female_body_0_2"}},
      {P::Body, 0, 9, {}},  // past the last skin
      {P::Body, 0, -1, {}},
      {P::Hair, 0, 1, {"male_hair_1_front"}},
      {P::Hair, 1, 5, {"female_hair_5_front"}},
      {P::Hair, 1, 10, {}},  // past a woman's last hair
      {P::Brows, 1, 9, {"brows_female"}},
      {P::Eyes, 0, 0, {"eyes_male"}},
      {P::Beard, 0, 3, {"beard_3"}},
      {P::Beard, 1, 0, {}},
      {P::Sword, 0, 0, {}},
      {P::Body, 2, 0, {}},  // neither sex
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const SpritePtr& s : SpritePool::GetBodySprite(c.part, c.sex, c.index)) got.push_back(NameOf(s));
    EXPECT_EQ(got, c.names) << EnumToString(c.part) << " sex " << int(c.sex) << " index " << c.index;
  }
}

TEST_F(SpritePoolTest, EquipmentSheetsAndWornSprites) {
  using T = ItemType;
  using S = ItemSubType;
  // Compares addresses, since the function returns a pointer to the static sheet and not a copy.
  EXPECT_EQ(SpritePool::GetEquipment(T::Weapon, S::Sword), &SpritePool::Swords);
  EXPECT_EQ(SpritePool::GetEquipment(T::Weapon_Two_Hand, S::Mace), &SpritePool::Blunts);
  EXPECT_EQ(SpritePool::GetEquipment(T::Weapon, S::Staff), &SpritePool::Staves);
  // A weapon with a sub type that is no weapon has no sheet, while the armor below resolves in
  // spite of its sword sub type.
  EXPECT_EQ(SpritePool::GetEquipment(T::Weapon, S::ArmorHeavy), nullptr);
  EXPECT_EQ(SpritePool::GetEquipment(T::Armor, S::Sword), &SpritePool::Armors);
  EXPECT_EQ(SpritePool::GetEquipment(T::Shield, S::NoneConsumable), &SpritePool::Shields);
  EXPECT_EQ(SpritePool::GetEquipment(T::Ring, S::NoneConsumable), nullptr);

  std::optional<EquipmentData> data;
  // The item id and the name of the worn sprite differ; the table links them and also supplies the
  // data checked next.
  EXPECT_EQ(NameOf(SpritePool::GetEquipmentSprite("helmet_heavy_10", nullptr, data)), "eq_helmet_heavy_10");
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->HidesHair);

  auto item = std::make_shared<CatalogItem>();
  item->ItemId = "660";
  item->ItemClass = "Item";
  // Type 1 with sub_type 2 has to end up at the Axes sheet in the lookups below.
  item->CustomData = R"({"version":1,"type":1,"sub_type":2,"rarity":0})";
  CatalogItemExpanded greataxe(item);
  // Without parsed custom data the lookup returns null before it picks a sheet, and the checks
  // below would fail for another reason.
  ASSERT_TRUE(greataxe.CustomCatalogItemData);
  // An item without its own worn look wears the first look of its kind.
  EXPECT_EQ(SpritePool::GetEquipmentSprite("", &greataxe, data), SpritePool::Axes.front());
  EXPECT_EQ(NameOf(SpritePool::GetEquipmentSprite("no_such_sprite", &greataxe, data)), "eq_axe_1");
  // Without a table row or an entry nothing is left to try. The variable was filled by the helmet
  // lookup, so finding it empty shows that calls clear it.
  EXPECT_FALSE(SpritePool::GetEquipmentSprite("no_such_sprite", nullptr, data));
  EXPECT_FALSE(data);

  // The number in a name is not its position: eq_axe_5 lies in cell 1. A wrong sheet and no sheet
  // both give -1.
  EXPECT_EQ(SpritePool::GetIndex("eq_axe_5", &SpritePool::Axes), 1);
  EXPECT_EQ(SpritePool::GetIndex("eq_axe_5", &SpritePool::Swords), -1);
  EXPECT_EQ(SpritePool::GetIndex("eq_axe_5", nullptr), -1);
}

TEST_F(SpritePoolTest, ThrownPotionsMedalsAndMaps) {
  // Cure expects potion_power because both actions map to position 0.
  const std::pair<ActionEventName, const char*> potions[] = {
      {ActionEventName::Throw_Potion_Red, "potion_red"},     {ActionEventName::Throw_Potion_Redx2, "potion_redx2"},
      {ActionEventName::Throw_Potion_Ice, "potion_ice"},     {ActionEventName::Throw_Potion_Cure, "potion_power"},
      {ActionEventName::Throw_Potion_Poison, "potion_poison"}, {ActionEventName::Throw_Potion_Weak, "potion_weak"},
  };
  for (const auto& [action, name] : potions) EXPECT_EQ(NameOf(SpritePool::GetThrowableSprite(action)), name);
  // The component sets this hook when it is created. It is asserted because the next line calls
  // it.
  ASSERT_TRUE(Missile::GetThrowableSprite) << "missiles ask the catalogue for their picture";
  EXPECT_EQ(NameOf(Missile::GetThrowableSprite(ActionEventName::Throw_Potion_Ice)), "potion_ice");
  // This action has no listed position, so the result is null and not the first potion.
  EXPECT_FALSE(SpritePool::GetThrowableSprite(ActionEventName::Throw_Potion_Invinsibility));
  EXPECT_FALSE(SpritePool::GetThrowableSprite(ActionEventName::Nothing));
  // A short sheet shows its first potion for positions past its end.
  SpritePool::ThrowableSprites.resize(3);
  // Position 10 lies outside the three pictures left, so the lookup falls back to position 0. The
  // shortened sheet is static and is emptied again in TearDown.
  EXPECT_EQ(NameOf(SpritePool::GetThrowableSprite(ActionEventName::Throw_Potion_Redx2)), "potion_power");

  const auto loaded = platform::Sprite::TryLoadSheet("Sprites/Arena/Medals");
  const SpritePool::Sheet medals(loaded.begin(), loaded.end());
  // The clamping check below relies on this count: index 12 must become 7, the last of eight.
  ASSERT_EQ(medals.size(), 8u);
  _pool->medals = medals;
  EXPECT_EQ(_pool->GetMedalSprite(12), medals.back());
  EXPECT_EQ(_pool->GetMedalSprite(0), medals.front());
  EXPECT_EQ(_pool->GetMedalSprite(-1), SpritePool::QuestionMark());
  const auto maps = platform::Sprite::TryLoadSheet("Sprites/Arena/MapThumbnails");
  _pool->mapsBG.assign(maps.begin(), maps.end());
  // Id 0 reads position 1 and id -1 reads position 0. Id 99 would read position 100, past the end,
  // and shows the first picture too.
  EXPECT_EQ(NameOf(_pool->GetMapThumbnail(0)), "map_0");
  EXPECT_EQ(NameOf(_pool->GetMapThumbnail(-1)), "map_-1");
  EXPECT_EQ(NameOf(_pool->GetMapThumbnail(99)), "map_-1");
  _pool->medals.clear();
  // With no medals at all there is no last one to clamp to, so even a valid index gives the
  // question mark.
  EXPECT_EQ(_pool->GetMedalSprite(3), SpritePool::QuestionMark());
}

// A resource folder with only the question mark, one chest icon and no sheets or tables.
TEST(SpritePoolMissing, MissingSheetsAndTablesGiveEmptySetsAndLogLines) {
  namespace fs = std::filesystem;
  // Remembered so that the resource root can be put back at the end for the tests that follow.
  const std::string real = platform::Resources::Root();
  const fs::path root = fs::path(platform::testing::OutputDir()) / "sprite-pool-missing";
  // Clears what an earlier run left behind. The class table written further down would otherwise
  // already be there when its absence is checked.
  fs::remove_all(root);
  fs::create_directories(root / "Sprites/Items/chest-sheet");
  fs::create_directories(root / "Sprites/Vector_Icons/128px");
  fs::create_directories(root / "Setup");
  // The copied name contains "chest" and the file lies only in the chest folder, so just the
  // second load attempt can find it.
  fs::copy_file(fs::path(real) / "Sprites/Items/item_100.png", root / "Sprites/Items/chest-sheet/golden_chest.png");
  fs::copy_file(fs::path(real) / "Sprites/Vector_Icons/128px/UI_Icon_Question_yellow.png",
                root / "Sprites/Vector_Icons/128px/UI_Icon_Question_yellow.png");
  { std::ofstream(root / "Setup/ItemBodyParts.json") << "{ not json"; }
  platform::Resources::SetRoot(root.string());
  // Runs after the root is switched and before the scene is built, so nothing loaded from the real
  // folder can hide a missing file.
  SpritePool::ResetCaches();
  // Starts before the component is created, because the sheet errors are logged during its
  // creation.
  platform::LogCapture log;
  {
    // The inner block ends the app before the real root is restored.
    platform::testing::HeadlessApp app;
    app.BuildScene([](platform::Scene&) { platform::SceneObject::Create("SpritePool")->AddComponent<SpritePool>(); });
    EXPECT_NE(log.Text().find("male_body is missing"), std::string::npos);
    EXPECT_TRUE(SpritePool::GetBodySprite(CharacterBodyPartType::Body, 0, 0).empty());
    EXPECT_FALSE(SpritePool::EquipmentSpriteData);
    EXPECT_FALSE(SpritePool::DemonSprite);
    std::optional<EquipmentData> data;
    EXPECT_FALSE(SpritePool::GetEquipmentSprite("weapon_sword_1", nullptr, data));
    EXPECT_FALSE(SpritePool::GetThrowableSprite(ActionEventName::Throw_Potion_Red));
    // Asserted because the comparisons below would also hold between two null sprites.
    ASSERT_TRUE(SpritePool::QuestionMark());
    EXPECT_EQ(SpritePool::GetUnitPortrait("unit_rat"), SpritePool::QuestionMark());
    // A chest found only in the chest sheet, on the first request and every later one.
    const SpritePtr chest = SpritePool::GetItemSprite("golden_chest");
    ASSERT_TRUE(chest);
    EXPECT_NE(chest, SpritePool::QuestionMark());
    EXPECT_EQ(SpritePool::GetItemSprite("golden_chest"), chest);
    // This name lacks "chest", so the chest folder is not tried and the question mark is shown.
    EXPECT_EQ(SpritePool::GetItemSprite("golden_sword"), SpritePool::QuestionMark());
    // The file exists but does not parse, which gives the same null result and log line as a
    // missing one.
    EXPECT_FALSE(SpritePool::ItemBodyPartSet());
    EXPECT_NE(log.Text().find("Setup/ItemBodyParts is missing or unreadable"), std::string::npos);
    // Class sprites stay absent while the table is missing, and are read once it appears.
    EXPECT_FALSE(SpritePool::ClassSprites());
    { std::ofstream(root / "Setup/ClassData.json") << R"({"Sprites":[{"class_name":1,"sprite_id":"class_warrior"}]})"; }
    // Works without a reset because a failed read of the class table is not remembered, unlike
    // that of the body part table.
    ASSERT_TRUE(SpritePool::ClassSprites());
    EXPECT_EQ(SpritePool::ClassSprites()->Sprites.at(0).sprite_id, "class_warrior");
  }
  // The root goes back first, then the reset drops what was loaded from the reduced folder, so
  // later lookups read the real files.
  platform::Resources::SetRoot(real);
  SpritePool::ResetCaches();
}

// Shows that inner spaces, hyphens and single dots are allowed, while the refused ids cover the
// empty name, a leading or double dot, both slashes, a colon and a line break.
TEST(SpritePoolIds, OnlyPlainFileNamesAreUsable) {
  for (const char* ok : {"item_1", "weapon_sword_10", "Potion of Power", "a.b"}) EXPECT_TRUE(SpritePool::IsSafeSpriteId(ok)) << ok;
  for (const char* bad : {"", "..", "../x", "a/b", "a\\b", ".hidden", "C:x", "a\nb"})
    EXPECT_FALSE(SpritePool::IsSafeSpriteId(bad)) << bad;
}

}  // namespace
