// The join-up tile's rules from its 64-cell sheet: how many rules a sheet of each size makes, the
// interior's weighting, that every neighbourhood finds exactly one rule, and empty or missing sheets.
#include "arena/client/world/tileworld/SheetAutoTile.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/testing/HeadlessApp.h"

namespace {

using platform::RuleTile;
using world::SheetAutoTile;

// The sprites share one texture and one rectangle and differ only in name and identity, which is
// enough because the tests compare pointers, not pixels.
std::vector<platform::SpritePtr> Sprites(int count) {
  auto texture = platform::Texture::Load("TileSprites/Trees");
  std::vector<platform::SpritePtr> sprites;
  for (int i = 0; i < count; ++i)
    sprites.push_back(platform::Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 64, "cell_" + std::to_string(i)));
  return sprites;
}

// Bit i of the mask says whether neighbour i is the same tile, in the order top-left, top,
// top-right, left, right, bottom-left, bottom, bottom-right. Mask 2 is a tile with only its top
// neighbour, 255 one that is fully surrounded. Neighbours a rule does not care about pass either
// way.
bool Matches(const RuleTile::Rule& rule, int mask) {
  for (int i = 0; i < 8; ++i) {
    const bool same = (mask >> i) & 1;
    if (rule.neighbors[i] == RuleTile::Neighbor::This && !same) return false;
    if (rule.neighbors[i] == RuleTile::Neighbor::NotThis && same) return false;
  }
  return true;
}

TEST(SheetAutoTileTest, SheetsOfEachSizeMakeTheirRules) {
  platform::testing::HeadlessApp app;
  struct Case {
    int sprites;
    size_t rules;
    int highestId;
  };
  // 17 of the 64 indexes are variants of an earlier rule; 15 of them lie below 40.
  const Case cases[] = {{64, 47, 63}, {70, 47, 63}, {40, 25, 39}, {1, 1, 0}, {0, 0, -1}};
  // 64 sprites give 64 - 17 = 47 rules, and 40 give 40 - 15 = 25. The six extra sprites of the 70
  // case change nothing, and with no sprites the highest id stays at its starting -1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprites);
    SheetAutoTile tile;
    const std::vector<platform::SpritePtr> sprites = Sprites(c.sprites);
    tile.BuildRules(sprites);
    EXPECT_EQ(tile.rules.size(), c.rules);
    int highest = -1;
    std::set<const platform::Sprite*> used;
    for (const RuleTile::Rule& rule : tile.rules) {
      highest = std::max(highest, rule.id);
      for (const auto& s : rule.sprites) used.insert(s.get());
    }
    EXPECT_EQ(highest, c.highestId);
    // Sprites past the 64th go nowhere.
    for (size_t i = 64; i < sprites.size(); ++i) EXPECT_FALSE(used.count(sprites[i].get())) << i;
  }
}

TEST(SheetAutoTileTest, RandomRulesAndTheInteriorsWeighting) {
  platform::testing::HeadlessApp app;
  SheetAutoTile tile;
  const std::vector<platform::SpritePtr> sprites = Sprites(64);
  tile.BuildRules(sprites);
  std::set<int> random;
  for (const RuleTile::Rule& rule : tile.rules) {
    if (rule.output == RuleTile::Output::Random) {
      random.insert(rule.id);
    } else {
      // A rule without random output has no variants in the table, so it must hold its own picture
      // alone.
      EXPECT_EQ(rule.sprites.size(), 1u) << rule.id;
    }
  }
  EXPECT_EQ(random, (std::set<int>{1, 8, 9, 12, 25, 40, 61}));
  const RuleTile::Rule* interior = nullptr;
  for (const RuleTile::Rule& rule : tile.rules)
    if (rule.id == 9) interior = &rule;
  ASSERT_NE(interior, nullptr);
  // Eight interior pictures, doubled when index 36 is added.
  ASSERT_EQ(interior->sprites.size(), 16u);
  int main = 0;
  for (const auto& s : interior->sprites) main += s == sprites[36];
  // One from the variant itself and eight from the doubling.
  EXPECT_EQ(main, 9);
  EXPECT_EQ(interior->sprites.front(), sprites[9]);
}

// Exactly one match for all 256 masks means the picture never depends on the order of the rules,
// and no neighbourhood is left without one.
TEST(SheetAutoTileTest, EveryNeighbourhoodFindsExactlyOneRule) {
  platform::testing::HeadlessApp app;
  SheetAutoTile tile;
  tile.BuildRules(Sprites(64));
  for (int mask = 0; mask < 256; ++mask) {
    int matching = 0;
    for (const RuleTile::Rule& rule : tile.rules) matching += Matches(rule, mask);
    EXPECT_EQ(matching, 1) << "neighbourhood " << mask;
  }
}

TEST(SheetAutoTileTest, ASheetThatGivesNothingLeavesNoRules) {
  platform::testing::HeadlessApp app;
  platform::LogCapture log;
  SheetAutoTile tile;
  tile._texture2D = "NoSuchSheet";
  // A rule put in beforehand shows that a failed load empties the list rather than leaving it as
  // it was.
  tile.rules.push_back({});
  EXPECT_FALSE(tile.BuildRulesFromSheet());
  EXPECT_TRUE(tile.rules.empty());
  EXPECT_FALSE(tile.a);
  EXPECT_TRUE(log.Contains("Creating new rules from texture: NoSuchSheet"));
  EXPECT_TRUE(log.Contains("Sprites null!"));

  // The same call with an existing sheet, to show that the failure above comes from the name.
  SheetAutoTile real;
  real._texture2D = "Trees";
  EXPECT_TRUE(real.BuildRulesFromSheet());
  EXPECT_EQ(real.rules.size(), 47u);
  EXPECT_TRUE(log.Contains("Sprites: 64"));
}

}  // namespace
