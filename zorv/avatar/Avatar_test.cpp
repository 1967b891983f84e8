/*
 * Runs the avatar screen in a headless app and checks its number texts, stat columns, point
 * spending, artifact slots, chapter setting and look in different languages. The text tests call
 * the static formatting functions directly. The screen tests prepare the player's data through
 * AvatarArea, open the screen, press the row handlers by hand and then read labels, active flags
 * and player data. Player and run live in the static managers, so each test builds its own area
 * and sets its data before opening the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/ScreenShotLanguages.h"
#include "foundation/ButtonPressed.h"
#include "platform/base/RecordSerializer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/EncryptedStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/avatar/AvatarMiniGame.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/mapscreen/ZorvWidgets.h"
#include "zorv/play/PlayFixture.h"
#include "zorv/run/ZorvPlayerData.h"
#include "zorv/screens/ZorvItemSlot.h"

using namespace platform;
using A = ZorvAttribute;

namespace {

// Clear has to come before the registrations, which it would otherwise wipe out. Items are loaded
// last, before a test can open the screen.
struct AvatarArea : PlayArea {
  explicit AvatarArea(platform::testing::HeadlessOptions options = {}) : PlayArea(options) {
    Templates::Clear();
    RegisterPlayScreens();
    RegisterAvatarScreens();
    RegisterStandInScreens();
    ZorvGameManager::LoadItems();
  }
  ZorvPlayerData& Player() const { return *ZorvGameManager::GetPlayerData(); }
  // Writes the permanent amount directly, then rebuilds the dictionary, because changing the
  // attribute alone would leave the derived copy showing the old number.
  void SetPoints(float n) {
    Player().FindAttribute(A::StatPoint)->Val = n;
    Player().RefreshDictionary();
  }
  // The steps give the screen frames in which to start and fill its rows. The cast gives null when
  // the current overlay is of another type, which is why tests assert on the result before using
  // it.
  UI_Avatar* Open() {
    MiniGameManager::GoToMiniGame(MiniGameType::Avatar, false);
    app->Step(3);
    return dynamic_cast<UI_Avatar*>(MiniGameManager::MiniGameUI());
  }
  AvatarMiniGame* Screen() const { return dynamic_cast<AvatarMiniGame*>(MiniGameManager::MiniGame()); }
};

// Val and Adder are summed for display, while Modifier appears apart in brackets: 95 with 5 and
// 12.5 reads as 100 (+12.5).
ZorvAttributeData Entry(A a, float val, float adder = 0, float modifier = 0) {
  ZorvAttributeData e;
  e.Attribute = a;
  e.Val = val;
  e.Adder = adder;
  e.Modifier = modifier;
  return e;
}

TEST(AvatarNumbers, GeneralAndFixedTexts) {
  EXPECT_EQ(GeneralNumber(100), "100");
  EXPECT_EQ(GeneralNumber(7.5f), "7.5");
  EXPECT_EQ(GeneralNumber(0.1f), "0.1");
  EXPECT_EQ(GeneralNumber(-3), "-3");
  // 2.25 is exact in binary and lies halfway between 2.2 and 2.3, so this pins the tie going to
  // the even digit.
  EXPECT_EQ(FixedNumber(2.25f, 1), "2.2");
  // Just a lone zero before the point is dropped: 12.50 stays whole, and a negative number keeps
  // its sign, as in -.50.
  EXPECT_EQ(FixedNumber(0.35f, 2, true), ".35");
  EXPECT_EQ(FixedNumber(12.5f, 2, true), "12.50");
  EXPECT_EQ(FixedNumber(-0.5f, 2, true), "-.50");
}

TEST(AvatarStats, RightHandTextsOfTheFormatTable) {
  AvatarArea area;
  struct Case {
    ZorvAttributeData entry;
    std::string text;
  };
  // Expected damage, armour and recovery texts are computed from the boxing formulas, so
  // rebalancing those doesn't break the format checks.
  const auto dmg = ZorvBoxingManager::GetPlayerDmg(10);
  // The reduction is the share of damage that still gets through, so the percentage shown is one
  // minus it, times a hundred.
  const float armourPercent = (1 - ZorvBoxingManager::GetArmorReduction(7)) * 100;
  // The regeneration rows for SP and mana ignore the entry's own numbers and take the boxing rate,
  // so even a modifier of 9 adds no bracket. Speed stands for an attribute outside the table and
  // gives an empty text.
  const Case cases[] = {
      {Entry(A::HP_Max, 100), "100"},
      {Entry(A::HP_Max, 95, 5, 12.5f), "100 <color=green>(+12.5)</color>"},
      {Entry(A::SP_Max, 50, 0, -3), "50 <color=red>(-3.0)</color>"},
      {Entry(A::ManaMax, 20.5f), "20.5"},
      {Entry(A::ARM_Max, 7.8f), "7"},
      {Entry(A::Damage, 10, 0, 2), std::to_string(dmg.first) + "-" + std::to_string(dmg.second) + " <color=green>(+2.0)</color>"},
      {Entry(A::Regen_HP, 1.5f), "1.5"},
      // Armour cut to a whole number before its percentage: 7.8 counts as 7.
      {Entry(A::Armor, 7.8f), " " + FixedNumber(armourPercent, 2, true) + "%"},
      {Entry(A::SP_Regen, 4, 0, 9), FixedNumber(ZorvBoxingManager::RecoverySpeed(), 1) + " SP/sec"},
      {Entry(A::ManaRegen, 4), FixedNumber(ZorvBoxingManager::ManaRecoverySpeed(), 1) + " MP/sec"},
      {Entry(A::SpellDMG_Percent, 10), "+" + std::to_string(ZorvBoxingManager::GetSpellDmgPercent()) + ".0 %"},
      {Entry(A::Speed, 10), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UI_Avatar::ValueText(c.entry), c.text) << EnumToString(c.entry.Attribute);
  EXPECT_EQ(ZorvBoxingManager::GetArmorReduction(7), ZorvBoxingManager::GetArmorReduction(static_cast<int32_t>(7.8f)));
}

TEST(AvatarStats, ColumnsInTableOrderWithPendingLinesGreen) {
  AvatarArea area;
  // Deliberately out of table order, with Speed and Level mixed in to show that they produce no
  // line. HP_Max has 2 pending on 40, which should turn its line green and read 42.
  const std::vector<ZorvAttributeData> dictionary = {
      Entry(A::SpellDMG_Percent, 0), Entry(A::Speed, 3),     Entry(A::Damage, 4), Entry(A::Armor, 2),
      Entry(A::HP_Max, 40, 2),       Entry(A::Level, 1),     Entry(A::SP_Max, 30)};
  const UI_Avatar::Columns c = UI_Avatar::BuildColumns(dictionary);
  const std::string hp = GameStringPool::GetZorvAttribute(A::HP_Max);
  const std::string sp = GameStringPool::GetZorvAttribute(A::SP_Max);
  const std::string damage = GameStringPool::GetZorvAttribute(A::Damage);
  const std::string armour = GameStringPool::GetZorvAttribute(A::Armor);
  // HP (0), SP (1), damage (4), then armour and magic damage (both 9) in the dictionary's order.
  EXPECT_EQ(c.left, "<color=green><align=left>" + hp + "</align></color>\n" +
                        "<color=white><align=left>" + sp + "</align></color>\n" +
                        "<color=white><align=left>" + damage + "</align></color>\n" +
                        "<color=white><align=left>Magic DMG</align></color>\n" +
                        "<color=white><align=left>" + armour + "</align></color>\n");
  const std::string right = c.right;
  // Searching backwards from position 0 can match just at the start, so this is a starts-with
  // test.
  EXPECT_EQ(right.rfind("<color=green><align=right>42</align></color>\n", 0), 0u) << right;
  EXPECT_NE(right.find("<align=right>30</align>\n"), std::string::npos);
  // Seven entries less the two not shown leave five lines, the last one also ending in a line
  // break.
  EXPECT_EQ(std::count(right.begin(), right.end(), '\n'), 5);
}

// Follows three points from free to pending to permanent, checking at each stage which buttons and
// panels remain.
TEST(AvatarScreen, SpendingSubmittingAndTheWoosh) {
  AvatarArea area;
  area.SetPoints(3);
  UI_Avatar* ui = area.Open();
  ASSERT_NE(ui, nullptr);
  ui->RefreshUI();
  ASSERT_EQ(ui->Slots.size(), 4u);
  EXPECT_TRUE(ui->_rightPanel->ActiveSelf());
  EXPECT_FALSE(ui->_submitButton->ActiveSelf());
  EXPECT_EQ(ui->_statPointText->Text(), "+3");
  ZorvAttributeSlot* strength = nullptr;
  // Looked up by attribute, so the test doesn't depend on the order of the rows.
  for (auto& s : ui->Slots)
    if (s->ZorvAttribute() == A::Attribute_0_Strength) strength = s.Get();
  ASSERT_NE(strength, nullptr);
  const float before = area.Player().FindAttribute(A::Attribute_0_Strength)->Val;
  EXPECT_FALSE(strength->_buttonObj1->ActiveSelf());
  // Spends exactly what there is: plus must vanish at zero, and minus must appear because there is
  // now something to take back.
  for (int i = 0; i < 3; ++i) strength->OnUpStat();
  EXPECT_EQ(ui->_statPointText->Text(), "0");
  EXPECT_TRUE(ui->_submitButton->ActiveSelf());
  // No points are left, yet the panel stays, because the submit button on it is still needed for
  // the pending ones.
  EXPECT_TRUE(ui->_rightPanel->ActiveSelf());
  EXPECT_TRUE(strength->_buttonObj1->ActiveSelf());
  EXPECT_FALSE(strength->_buttonObj2->ActiveSelf());
  // The pending total is already shown. After submitting, the number is the same and just the
  // green tag goes.
  EXPECT_EQ(strength->_qty->Text(), "<color=green>" + GeneralNumber(before + 3) + "</color>");
  EXPECT_EQ(ui->Wooshes, 0);
  ui->TrySubmitStats();
  EXPECT_FALSE(ui->_submitButton->ActiveSelf());
  EXPECT_FALSE(ui->_rightPanel->ActiveSelf());
  // The sound belongs to the moment the panel disappears. The refresh below finds it already
  // hidden and must not play it again.
  EXPECT_EQ(ui->Wooshes, 1);
  EXPECT_FLOAT_EQ(area.Player().FindAttribute(A::Attribute_0_Strength)->Val, before + 3);
  EXPECT_EQ(strength->_qty->Text(), GeneralNumber(before + 3));
  ui->RefreshUI();
  EXPECT_EQ(ui->Wooshes, 1);
}

// Confirmed points are saved at once: a run cut right after does not give them back.
TEST(AvatarScreen, SubmittedPointsAreSavedAtOnce) {
  AvatarArea area;
  SceneObject::Create("Run")->AddComponent<ZorvGameManager>();
  // Waits for the run to finish loading before touching the player's points.
  ASSERT_TRUE(area.app->StepUntil([] { return ZorvGameManager::IsLoaded(); }, 300));
  area.SetPoints(2);
  UI_Avatar* ui = area.Open();
  ASSERT_NE(ui, nullptr);
  for (auto& slot : ui->Slots)
    if (slot->ZorvAttribute() == A::Attribute_0_Strength) {
      slot->OnUpStat();
      slot->OnUpStat();
    }
  // Read after both presses and still the old value, because pending points don't touch Val until
  // they are submitted. The saved value is therefore this one plus 2.
  const float strength = area.Player().FindAttribute(A::Attribute_0_Strength)->Val;
  ui->TrySubmitStats();
  // Reads back from the store, not from memory, so it fails if submitting merely changes the live
  // player.
  std::optional<ZorvGameData> saved = RecordSerializer::Deserialize<ZorvGameData>(
      platform::EncryptedStore::Shared().GetText(ZorvGameManager::GAME_DATA, ""));
  ASSERT_TRUE(saved && saved->PlayerData);
  EXPECT_FLOAT_EQ(saved->PlayerData->FindAttribute(A::Attribute_0_Strength)->Val, strength + 2);
  // The spent points must be saved along with the strength they bought, or a reload would offer
  // them again.
  EXPECT_FLOAT_EQ(saved->PlayerData->FindAttribute(A::StatPoint)->Val, 0);
}

TEST(AvatarScreen, LeavingWithoutSubmittingGivesThePointsBack) {
  AvatarArea area;
  area.SetPoints(2);
  UI_Avatar* ui = area.Open();
  ASSERT_NE(ui, nullptr);
  ui->Slots.front()->OnUpStat();
  EXPECT_EQ(area.Player().Stats(), 1);
  // Deactivating the overlay is how leaving the screen is played here.
  ui->Object()->SetActive(false);
  EXPECT_EQ(area.Player().Stats(), 2);
  // The refund must also clear the pending amounts, or the point would count twice.
  for (const ZorvAttributeData& e : area.Player().Attributes) EXPECT_EQ(e.Adder, 0) << EnumToString(e.Attribute);
}

// The holder is stepped by hand with exact times, so the result doesn't depend on the frame rate.
TEST(AvatarScreen, AHeldPlusRepeatsAfterFourTenthsOfASecond) {
  AvatarArea area;
  area.SetPoints(10);
  UI_Avatar* ui = area.Open();
  ASSERT_NE(ui, nullptr);
  ASSERT_FALSE(ui->Slots.empty());
  auto* holder = ui->Slots.front()->_buttonObj2->GetComponent<ButtonPressed>();
  ASSERT_NE(holder, nullptr);
  PointerEventData press;
  holder->OnPointerDown(press);
  EXPECT_FALSE(holder->Step(0.3f));
  // Reaching 0.4 s exactly isn't enough, and the press alone has spent nothing: all ten points are
  // still there.
  EXPECT_FALSE(holder->Step(0.1f));
  EXPECT_EQ(area.Player().Stats(), 10);
  // Past 0.4 s: one repeat a frame at most, the rest carried over.
  EXPECT_TRUE(holder->Step(0.15f));
  EXPECT_FALSE(holder->Step(0.02f));
  // The time beyond the wait adds up to 0.15 + 0.02 + 0.03 = 0.20 s and gives two repeats. The
  // second one comes just 0.05 s after the first because the remainder was kept.
  EXPECT_TRUE(holder->Step(0.03f));
  EXPECT_EQ(area.Player().Stats(), 8);
  holder->OnPointerUp(press);
  // Releasing ends the repeats, however much time then passes.
  EXPECT_FALSE(holder->Step(1));
  EXPECT_EQ(area.Player().Stats(), 8);
}

TEST(AvatarScreen, ArtifactSlotsLockedByCount) {
  AvatarArea area;
  area.Player().CreateData(A::Artifact_Slot, 1);
  area.Player().RefreshDictionary();
  // An attribute value of 1 gives two open slots.
  ASSERT_EQ(ZorvGameManager::ArtifactSlotCount(), 2);
  auto& run = *ZorvGameManager::GameData;
  run.Inventory = std::vector<ZorvItemData>(3);
  (*run.Inventory)[0].Name = ZorvItemName::Artif_Elven_Shield;
  (*run.Inventory)[0].ItemSlotId = 0;
  (*run.Inventory)[1].Name = ZorvItemName::Artif_Cross;
  (*run.Inventory)[1].ItemSlotId = 3;
  (*run.Inventory)[2].Name = ZorvItemName::Potion_Red;
  (*run.Inventory)[2].ItemSlotId = 4;
  UI_Avatar* ui = area.Open();
  ASSERT_NE(ui, nullptr);
  ui->RefreshEquipedArtifacts();
  ASSERT_EQ(ui->ArtifactSlots.size(), 4u);
  const float opacity[] = {1, 1, 0.3f, 0.3f};
  // An artifact in a locked slot is still drawn, as the cross in slot 3 shows. The potion has slot
  // id 4, outside the four artifact slots, and must not turn up in any of them.
  const bool shown[] = {true, false, false, true};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(ui->ArtifactSlots[i]->Opacity(), opacity[i]) << i;
    EXPECT_EQ(ui->ArtifactSlots[i]->_itemImage->Object()->ActiveSelf(), shown[i]) << i;
  }
}

TEST(AvatarScreen, TheChapterSetting) {
  AvatarArea area;
  ASSERT_NE(area.Open(), nullptr);
  AvatarMiniGame* screen = area.Screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_GE(screen->_bgFloor.size(), 3u);
  // Three pictures, so that the row decides between more than two. Row 7 must pick index 1, which
  // is 7 modulo 3, where clamping would give 2.
  screen->bg_level_1 = {screen->bg_level_0[0], screen->bg_level_0[1], screen->bg_level_2[0]};
  screen->PlaceSetting(1, 7);
  EXPECT_EQ(screen->_background->GetSprite(), screen->bg_level_1[1]);
  EXPECT_EQ(screen->_floor->GetSprite(), screen->_bgFloor[1]);
  EXPECT_TRUE(screen->_snowParticles->ActiveSelf());
  EXPECT_FALSE(screen->_lavaParticles->ActiveSelf());
  // Story 3 uses the last floor, index 2, and swaps snow for lava. Both flags are checked, since
  // the effect of the earlier call has to be switched off.
  screen->PlaceSetting(3, 0);
  EXPECT_EQ(screen->_floor->GetSprite(), screen->_bgFloor[2]);
  EXPECT_FALSE(screen->_snowParticles->ActiveSelf());
  EXPECT_TRUE(screen->_lavaParticles->ActiveSelf());
}

TEST(AvatarScreenShots, EveryLanguage) {
  const std::string dir = platform::testing::OutputDir();
  for (const ScreenShotLanguage& l : ScreenShotLanguages) {
    SCOPED_TRACE(l.name);
    AvatarArea area({.width = 1920, .height = 1080});
    area.app->BuildScene([&](Scene&) { CreateZorvHud(SceneObject::Find("MainCanvas")); }, "Hud");
    // Set before the screen opens, so its texts are built in this language.
    area.option->SetLanguage(l.type);
    area.SetPoints(3);
    auto& run = *ZorvGameManager::GameData;
    run.Inventory = std::vector<ZorvItemData>(2);
    (*run.Inventory)[0].Name = ZorvItemName::Artif_Elven_Shield;
    (*run.Inventory)[0].ItemSlotId = 0;
    (*run.Inventory)[1].Name = ZorvItemName::Hat;
    UI_Avatar* ui = area.Open();
    ASSERT_NE(ui, nullptr);
    // One pending point brings the submit button and a green value into the picture.
    ui->Slots.back()->OnUpStat();
    area.app->Step(3);
    const std::string path = dir + "/zorv-avatar-" + l.name + ".png";
    // Removes an earlier picture, so a failed capture can't pass on a stale file.
    std::remove(path.c_str());
    EXPECT_TRUE(area.app->Screenshot(path));
    // Gives the app one more frame after the request before the file is read.
    area.app->Step();
    // A blank or single-colour picture has few distinct colours and fails here.
    EXPECT_GT(platform::testing::DistinctColours(path), 16u) << path;
  }
}

}  // namespace
