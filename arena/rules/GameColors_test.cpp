/*
 * Pins the constant tables and colour parser that the battle display reads. Colour text goes
 * through GameColors::GetColor, and the sky tests reuse that parser to compare map colours with
 * their named constants. The other checks fix the answers at the edges of number ranges and for
 * values the tables don't know.
 */
#include "arena/rules/GameColors.h"

#include <gtest/gtest.h>

namespace {

// Six and eight digits are read as red, green, blue and then alpha, so "#00ffffff" is opaque cyan,
// not transparent white. In the short forms each digit is doubled: the last 8 of "#0f08" means
// 0x88. Text that can't be read, such as five digits, a non-hex letter or hex without the "#",
// gives opaque white.
TEST(GameColors, ParsesHtmlColours) {
  struct Case {
    const char* text;
    platform::Color color;
  };
  for (const Case& c : {Case{"#388182", {0x38 / 255.0f, 0x81 / 255.0f, 0x82 / 255.0f, 1}},
                        Case{"#00ffffff", {0, 1, 1, 1}}, Case{"#FF7B0080", {1, 0x7B / 255.0f, 0, 0x80 / 255.0f}},
                        Case{"#f00", {1, 0, 0, 1}}, Case{"#0f08", {0, 1, 0, 0x88 / 255.0f}},
                        Case{"red", {1, 0, 0, 1}}, Case{"Black", {0, 0, 0, 1}},
                        Case{"#12345", {1, 1, 1, 1}}, Case{"#ggg", {1, 1, 1, 1}}, Case{"", {1, 1, 1, 1}},
                        Case{"nocolour", {1, 1, 1, 1}}, Case{"388182", {1, 1, 1, 1}}}) {
    // The text is streamed into each check because all cases share these lines; without it a
    // failure wouldn't say which colour broke.
    platform::Color parsed = GameColors::GetColor(c.text);
    EXPECT_FLOAT_EQ(parsed.r, c.color.r) << c.text;
    EXPECT_FLOAT_EQ(parsed.g, c.color.g) << c.text;
    EXPECT_FLOAT_EQ(parsed.b, c.color.b) << c.text;
    EXPECT_FLOAT_EQ(parsed.a, c.color.a) << c.text;
  }
}

TEST(GameColors, RarityColours) {
  using R = RarityType;
  EXPECT_EQ(GameColors::GetRarityColor(R::CommonOrDefault), "#ffffffff");
  EXPECT_EQ(GameColors::GetRarityColor(R::Uncommon), "#ffffffff");
  EXPECT_EQ(GameColors::GetRarityColor(R::Rare), "#ffd200ff");
  EXPECT_EQ(GameColors::GetRarityColor(R::Very_Rare), "#ff9c00ff");
  EXPECT_EQ(GameColors::GetRarityColor(R::Extremly_Rare), "#ff66e0ff");
  EXPECT_EQ(GameColors::GetRarityColor(R::Legendary), "#c851d6");
  EXPECT_EQ(GameColors::GetRarityColor(R::EpicOrBoss), GameColors::GetRarityColor(R::Legendary));
  // A number outside the enum must get the common colour and not fail.
  EXPECT_EQ(GameColors::GetRarityColor(static_cast<R>(42)), "#ffffffff");
}

// Maps 100 and 106 have a black sky, and numbers without a colour of their own, including the gap
// at 99 and the negative -1, fall back to white.
TEST(BattleBackgroundSkyColors, SkyPerMap) {
  const platform::Color white{1, 1, 1, 1};
  const platform::Color black{0, 0, 0, 1};
  EXPECT_EQ(BattleBackgroundSkyColors::GetBackgroundCameraColor(106), black);  // Dark_Flying_Arena
  EXPECT_EQ(BattleBackgroundSkyColors::GetBackgroundCameraColor(100), black);
  EXPECT_EQ(BattleBackgroundSkyColors::GetBackgroundCameraColor(11), white);
  EXPECT_EQ(BattleBackgroundSkyColors::GetBackgroundCameraColor(99), white);
  EXPECT_EQ(BattleBackgroundSkyColors::GetBackgroundCameraColor(-1), white);
  EXPECT_EQ(BattleBackgroundSkyColors::GetBackgroundCameraColor(8),
            GameColors::GetColor(BattleBackgroundSkyColors::THE_FOREST_COLOR));
  EXPECT_EQ(BattleBackgroundSkyColors::GetBackgroundCameraColor(8).a, 1.0f);  // no alpha digits: opaque
  EXPECT_EQ(BattleBackgroundSkyColors::GetBackgroundCameraColor(6),
            GameColors::GetColor(BattleBackgroundSkyColors::THE_SKY_CASTLE_COLOR));
  EXPECT_EQ(BattleBackgroundSkyColors::GetBackgroundCameraColor(10),
            GameColors::GetColor(BattleBackgroundSkyColors::THE_MOUNTAIN_COLOR));
}

// Layer id 0 is both the answer for "Default" and the fallback for an unknown name, so "Hidden" is
// only checked to differ from 0. The game-over cinematics run from 2200 to 2204 inclusive, tested
// on both sides of each end.
TEST(DisplayConstants, LayersTilesAndCinematics) {
  EXPECT_EQ(SortingLayerInfo::GetSortingLayerId("Default"), 0);
  EXPECT_NE(SortingLayerInfo::GetSortingLayerId("Hidden"), 0);
  EXPECT_EQ(SortingLayerInfo::GetSortingLayerId("Other"), 0);
  EXPECT_TRUE(TileInfo::BlocksView(TileMapLayer::Wall));
  EXPECT_FALSE(TileInfo::BlocksView(TileMapLayer::Water));
  EXPECT_FALSE(TileInfo::BlocksView(TileMapLayer::Ground));
  EXPECT_FALSE(CinematicInfo::IsGameOver(2199));
  EXPECT_TRUE(CinematicInfo::IsGameOver(2200));
  EXPECT_TRUE(CinematicInfo::IsGameOver(2204));
  EXPECT_FALSE(CinematicInfo::IsGameOver(2205));
  EXPECT_TRUE(HandlerRegister{}.handlers.empty());
}

}  // namespace
