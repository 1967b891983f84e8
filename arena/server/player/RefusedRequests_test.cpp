// Requests a client could send with numbers the server must not trust: each is refused and the
// player's saved form stays exactly as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "arena/server/player/PlayerFixture.h"

namespace arena::server {
namespace {

using testing::PlayerFixture;

// The starting state for each case: a selected warrior, a mage, four of item "98" in slot 0 of
// location 20, a weapon in the warrior's slot 0, ten of "336" as shop stock, 500 gold and 20 gems.
// The refusals depend on these numbers, so changing one can make a case pass for another reason.
struct World {
  PlayerFixture f;
  std::string warrior, mage;
  World() {
    warrior = f.AddFighter(ClassType::Warrior, "W")->CharacterId();
    mage = f.AddFighter(ClassType::Mage, "M")->CharacterId();
    // The second-tier requests name no fighter and act on the selected one, so the warrior is
    // selected explicitly.
    f.roster().SelectCharacter(warrior);
    f.Give("98", 20, 0, "", 4);
    f.Give("200", 0, 0, warrior);
    f.Give("336", 112, 0, "", 10);
    f.player->CurrencyManager->SetNewBalance("GD", 500);
    f.player->CurrencyManager->SetNewBalance("GM", 20);
  }
};

// Builds a request to spend attribute points, keyed by stat number. StatValues is optional and has
// to be created before values can be set, even for an empty list.
CharacterCombinedData Allocation(std::initializer_list<std::pair<const char*, float>> adders) {
  CharacterCombinedData request;
  request.TotalStats.StatValues.emplace();
  for (const auto& [key, value] : adders) request.TotalStats.StatValues->Set(key, {value, 0});
  return request;
}

// The class is passed on as a bare number, so values outside the enum, such as 77, reach the
// server as a client could send them.
CharacterDataExpanded Creation(ClassType classType) {
  CharacterDataExpanded request;
  request.CombinedData.CharacterName = "New";
  request.CombinedData.ClassId = static_cast<int32_t>(classType);
  return request;
}

TEST(RefusedRequestsTest, MalformedRequestsLeaveTheSavedFormUnchanged) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(World&)> request;
    // Runs before the saved form is recorded, so its own changes don't count as an effect of the
    // request. By default it does nothing.
    std::function<void(World&)> prepare = [](World&) {};
  };
  // Sales give quantity, slot, location and owner. The warrior has 3 points to spend, and several
  // bad allocations add up to exactly 3 (1.5 + 1.5, -1 + 4, 2 + 1), so a check of the total alone
  // would let them through. The second tier of another class is tried at level 10, which leaves
  // the class as the reason to refuse.
  const Case cases[] = {
      {"sale of a negative quantity", [](World& w) { w.f.inventory().SellItem({-3, 0, 20, ""}); }},
      {"sale of nothing", [](World& w) { w.f.inventory().SellItem({0, 0, 20, ""}); }},
      {"sale of more than the stack", [](World& w) { w.f.inventory().SellItem({5, 0, 20, ""}); }},
      {"sale of the lowest integer", [](World& w) { w.f.inventory().SellItem({std::numeric_limits<int32_t>::min(), 0, 20, ""}); }},
      {"sale from an empty slot", [](World& w) { w.f.inventory().SellItem({1, 7, 20, ""}); }},
      {"sale from a slot past the grid", [](World& w) { w.f.inventory().SellItem({1, 9999, 20, ""}); }},
      {"sale of another fighter's weapon slot", [](World& w) { w.f.inventory().SellItem({1, 0, 0, w.mage}); }},
      {"sale of an unknown fighter's weapon slot", [](World& w) { w.f.inventory().SellItem({1, 0, 0, "nobody"}); }},
      {"sale of shop stock", [](World& w) { w.f.inventory().SellItem({1, 0, 112, ""}); }},
      {"sale of the whole shop", [](World& w) { w.f.inventory().SellItem({0, -1, 112, ""}); }},
      {"fractional attribute points", [](World& w) { w.f.roster().AllocateCharacterStats(w.warrior, Allocation({{"0", 1.5f}, {"1", 1.5f}})); }},
      {"negative attribute points", [](World& w) { w.f.roster().AllocateCharacterStats(w.warrior, Allocation({{"0", -1}, {"1", 4}})); }},
      {"points on a stat that is no attribute", [](World& w) { w.f.roster().AllocateCharacterStats(w.warrior, Allocation({{"41", 3}})); }},
      {"points partly off the attributes", [](World& w) { w.f.roster().AllocateCharacterStats(w.warrior, Allocation({{"0", 2}, {"12", 1}})); }},
      {"points that are not numbers", [nan](World& w) { w.f.roster().AllocateCharacterStats(w.warrior, Allocation({{"0", nan}, {"1", 3}})); }},
      {"too many points", [](World& w) { w.f.roster().AllocateCharacterStats(w.warrior, Allocation({{"0", 4}})); }},
      {"points for an unknown fighter", [](World& w) { w.f.roster().AllocateCharacterStats("nobody", Allocation({{"0", 3}})); }},
      {"deleting an unknown fighter", [](World& w) { w.f.roster().DeleteCharacter("nobody"); }},
      {"selecting an unknown fighter", [](World& w) { w.f.roster().SelectCharacter("nobody"); }},
      {"a second tier below level 10", [](World& w) { w.f.roster().SelectCharacterSecondTier(ClassType::Knight); }},
      {"a second tier of another class", [](World& w) { w.f.roster().SelectCharacterSecondTier(ClassType::Wizard); },
       [](World& w) { w.f.roster().SelectedCharacter()->CharacterData->Lvl = 10; }},
      {"a fighter of a second-tier class", [](World& w) { w.f.roster().CreateCharacter(Creation(ClassType::Knight)); }},
      {"a fighter of a locked class", [](World& w) { w.f.roster().CreateCharacter(Creation(ClassType::Barbarian)); }},
      {"a fighter of no class", [](World& w) { w.f.roster().CreateCharacter(Creation(ClassType::Unassigned)); }},
      {"a fighter of a class number past the classes", [](World& w) { w.f.roster().CreateCharacter(Creation(static_cast<ClassType>(77))); }},
      {"a fourth fighter",
       [](World& w) {
         // The prepare step adds a rogue to the warrior and mage, so this request would make the
         // fourth fighter.
         CharacterDataExpanded request;
         request.CombinedData.ClassId = 1;
         w.f.roster().CreateCharacter(request);
       },
       [](World& w) { w.f.AddFighter(ClassType::Rogue); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps one request from hiding or causing a difference in the next.
    World w;
    c.prepare(w);
    const auto before = w.f.SavedForm();
    c.request(w);
    // Compared as a flag: the saved form is long.
    EXPECT_TRUE(w.f.SavedForm().text == before.text);
    EXPECT_TRUE(w.f.SavedForm().progress == before.progress);
    // The two entries come from the gold and gem balances set up in World; a third would mean that
    // the refused request had sent one.
    EXPECT_EQ(w.f.client.balances.size(), 2u) << "no balance change was sent";
  }
}

// The counterpart to the table: similar requests with valid numbers succeed on the same World,
// which shows that the refusals come from the values and not from the setup.
TEST(RefusedRequestsTest, TheSameRequestsWithSoundNumbersAreAccepted) {
  World w;
  // Selling all 4 is the upper limit; the table refuses 5.
  EXPECT_TRUE(w.f.inventory().SellItem({4, 0, 20, ""}));
  EXPECT_TRUE(w.f.inventory().SellItem({1, 0, 0, w.warrior}));
  EXPECT_GT(w.f.player->UserDefaultData.Gold, 500);
  // 1 + 2 spends all 3 points. Stat "41" is accepted with 0, though the table shows it refused
  // with 3.
  w.f.roster().AllocateCharacterStats(w.warrior, Allocation({{"0", 1}, {"2", 2}, {"41", 0}}));
  EXPECT_EQ(w.f.roster().FindCharacterById(w.warrior)->CharacterData->StatPoints, 0u);
  // Deleting the mage makes room: with the rogue and barbarian created below, the roster ends at
  // three fighters, and a fourth would be refused.
  EXPECT_TRUE(w.f.roster().DeleteCharacter(w.mage));
  EXPECT_TRUE(w.f.roster().CreateCharacter(Creation(ClassType::Rogue)));
  // Owning this purchase opens the Barbarian class, which the table shows refused without it.
  ItemInstance unlock;
  unlock.ItemId = "424";
  unlock.ItemClass = "Item";
  w.f.player->AddPurchasedItem(unlock);
  EXPECT_TRUE(w.f.roster().CreateCharacter(Creation(ClassType::Barbarian)));
}

}  // namespace
}  // namespace arena::server
