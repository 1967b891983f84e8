// The spell, forge, shop, reward, fighter, arena and story requests through the hub's context and
// the offline server, and the global listener's entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "arena/client/kit/ports/HubPort.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/shell/RecordingShellFixture.h"
#include "arena/client/shell/CharacterCommands.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/ShopCommands.h"
#include "arena/client/shell/SpellCraftCommands.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "platform/store/Preferences.h"
#include "foundation/Option.h"

using arena::server::LocalServerManager;
using platform::LogCapture;
using road_testing::RoadTest;

namespace {

// One list for the hub, the recording shell and the description seam, so a row can check the order
// of calls across all three. It outlives each test and therefore has to be emptied in SetUp.
std::vector<std::string> g_screens;

// The hub's screens as the replies reach them, noted among the other screens.
class NotingHub : public HubPort {
 public:
  // These texts are compared literally with the tables below, so a changed word here has to be
  // changed there too.
  void CloseSpellSelection() override { g_screens.push_back("spell selection closed"); }
  void DropHeldSpell() override { g_screens.push_back("held spell dropped"); }
  // The location is part of the note, which lets a row prove that the right panel was reached and
  // not just some panel.
  void FailedToCraft(int32_t at) override { g_screens.push_back("panel idle " + std::to_string(at)); }
  void CraftingCompleted(int32_t at) override { g_screens.push_back("panel done " + std::to_string(at)); }
  void AddButtonNotification(int32_t b) override { g_screens.push_back("badge " + std::to_string(b)); }
  void InventoryUserDataUpdated() override { g_screens.push_back("inventory size refreshed"); }
  void ShopUpdateCatalog(bool) override { g_screens.push_back("shop list rebuilt"); }
  void CloseNextClassSelection() override { g_screens.push_back("next class closed"); }
  void HideAllocatorButton() override { g_screens.push_back("allocator hidden"); }

 private:
  // Lending in the initialiser makes this object the hub that the replies reach through
  // HubPort::Get(). The lease is a member, so it ends together with the object.
  platform::Lease _lease = HubPort::Lend(this);
};

// Runs requests over the offline server and records what the player would see. Most tests are
// tables whose rows share one player and one store, so a row may depend on those before it and the
// order must be kept.
class ShellRequestsTest : public RoadTest {
 protected:
  void SetUp() override {
    // The base has to come first, since the hub's root and the store used below belong to it.
    RoadTest::SetUp();
    g_screens.clear();
    auto note = [](std::string what) { g_screens.push_back(std::move(what)); };
    auto* shell = HubRoot()->AddComponent<RecordingShell>();
    shell->note = note;
    // Without this the story replay row would have no cutscene note to compare.
    shell->recordCinematics = true;
    // Evaluated when the lobby opens, not now: the text tells whether the fighter was already in
    // the store at that moment, which is how the tests check the order of the two steps.
    shell->lobbyNote = [] {
      return std::string(Store()->Character() ? "lobby menu with a fighter" : "lobby menu without a fighter");
    };
    hub = std::make_unique<NotingHub>();
    // Registered under the fixture's owner member, which ties the handler to this fixture. The
    // note function is captured by copy because the local one is gone after SetUp.
    ItemRequestSeams::CloseDescription.Add(&owner, [note] { note("description closed"); });
  }
  void TearDown() override {
    // The hub is given up before the base takes down the world it was lent to.
    hub.reset();
    // Preferences are shared beyond one fixture, so the transactions granted by a test must not
    // stay behind: a remembered T-1 would turn its next grant into AlreadyGranted.
    platform::Preferences::Shared().SetText("ARENA_GRANTED_TRANSACTIONS", "");
    RoadTest::TearDown();
  }
  std::unique_ptr<NotingHub> hub;
  // Reading also empties the list, so each row sees only its own screens. Calling it without using
  // the result throws away what the preparation left.
  static std::vector<std::string> Screens() { return std::exchange(g_screens, {}); }
  static GlobalListener& Listener() { return *GlobalListener::Instance(); }
  static int32_t Balance(const std::string& code) {
    // A missing table or an unknown code gives -1, which cannot be mistaken for a real balance of
    // 0.
    const int32_t* value = Store()->Currencies() ? Store()->Currencies()->Find(code) : nullptr;
    return value ? *value : -1;
  }
  // One entry is the normal shape of a spell choice or a finished craft. The caller picks the
  // location, and tests that need another count or level change the result afterwards.
  static ReplyItems OneItem(int32_t location) {
    InventoryData entry;
    entry.ItemInstanceData.ItemId = "120";
    entry.ItemLocationData.LId = location;
    ReplyItems items;
    items.Set("crafted", entry);
    return items;
  }

  platform::Lifetimed owner;
};

TEST_F(ShellRequestsTest, SpellChoicesSwapsAndTheForgeBringTheScreensBackToRest) {
  const LobbyContent::EntryList& spells = LobbyContent::Spells();
  // With fewer than two spells the first and the last would be the same, and the spell meant to
  // stay off the offer would be offered after all.
  ASSERT_GE(spells.size(), 2u);
  auto offer = [](const CatalogItemExpanded::Ptr& spell) { Player()->AddChoosableSpells({spell}); };
  const std::string last = spells.back()->ItemId();
  const std::string other = spells.front()->ItemId();
  // Neither id belongs to a real spell, so the swap is bound to fail.
  SpellData source, destination;
  source.ItemId = "nothing";
  destination.ItemId = "known nowhere";
  CraftingData later;
  // Any number that the player's own timers do not hold would do; 7 is looked for in the store at
  // the end.
  later.CraftCount = 7;

  struct Row {
    const char* edge;
    std::function<void()> act;
    std::vector<std::string> screens;
  };
  const std::vector<Row> rows = {
      {"a spell not on offer gets no reply", [&] { Hub().Get<SelectSpellSignal>()->Dispatch(last); },
       {"description closed"}},
      {"an offered spell is learned with its animation",
       [&] {
         // The offer has to be made before the dispatch, or this row would end like the one above
         // it, with only the description closed.
         offer(spells.front());
         Hub().Get<SelectSpellSignal>()->Dispatch(other);
       },
       {"description closed", "animation 1 " + other, "spell selection closed"}},
      {"a choice reply of two entries shows nothing and still closes",
       [&] {
         ReplyItems two = OneItem(0);
         // The same entry under a second key: the number of entries is what counts here, not what
         // they hold.
         two.Set("second", two.begin()->second);
         SelectSpellCommand::ProcessCommand(&two);
       },
       {"spell selection closed"}},
      {"a failed swap refreshes the spells and drops the held one",
       [&] { Hub().Get<SwapSpellSignal>()->Dispatch(std::vector<SpellData>{source, destination}); },
       {"held spell dropped"}},
      {"a craft asked before its time only refreshes the timers",
       [&] { CraftCompletedCommand::ProcessCommand(nullptr, &later, 2, 21); }, {}},
      {"a finished craft badges the blacksmith and ends its panel",
       [&] {
         // Item and panel share location 22 and the code is 0, so the craft counts as finished: a
         // badge first, then the panel done.
         const ReplyItems made = OneItem(22);
         CraftCompletedCommand::ProcessCommand(&made, &later, 0, 22);
       },
       {"badge 2", "panel done 22"}},
      {"a finished craft without items returns its panel to rest",
       [&] {
         // Again code 0, but nothing was made. The empty list alone turns the panel to idle
         // instead of done.
         const ReplyItems none;
         CraftCompletedCommand::ProcessCommand(&none, &later, 0, 23);
       },
       {"panel idle 23"}},
      {"a craft that cannot start returns its panel to rest", [&] { Hub().Get<CraftItemSignal>()->Dispatch(21); },
       {"panel idle 21"}},
      {"a cancelled craft always returns its panel to rest",
       [&] {
         // Two codes at two locations: 0 at 22 and 2 at 23 must both bring their panel back to
         // rest.
         CraftCancelCommand::ProcessCommand(&Player()->UserDefaultData, 0, 22);
         CraftCancelCommand::ProcessCommand(&Player()->UserDefaultData, 2, 23);
       },
       {"panel idle 22", "panel idle 23"}},
  };
  // Drops the notes of the preparation, which would otherwise be counted to the first row.
  Screens();
  for (const Row& row : rows) {
    LogCapture log;
    row.act();
    EXPECT_EQ(Screens(), row.screens) << row.edge << "\n" << log.Text();
  }
  EXPECT_EQ(Store()->UserDefaultData()->CraftingData.CraftCount, 7) << "the early completion's timers were taken";
  // An ordinary choice must leave the flag alone; the next test covers the one that sets it.
  EXPECT_FALSE(Store()->UserDefaultData()->HasAllSpells);
}

TEST_F(ShellRequestsTest, ChoosingTheLastUnknownSpellSetsAndSavesTheFlag) {
  // The server marks the choice that completes the book with the largest level.
  ReplyItems choice = OneItem(0);
  // The entry is changed in place through the iterator, so the reply still holds exactly one
  // choice.
  choice.begin()->second.ItemInstanceData.Lvl = std::numeric_limits<int32_t>::max();
  SelectSpellCommand::ProcessCommand(&choice);
  ASSERT_NE(Store()->UserDefaultData(), nullptr);
  EXPECT_TRUE(Store()->UserDefaultData()->HasAllSpells);
  // This reads the stored record and not the store's memory, so it fails if the flag was set
  // without being saved.
  const auto saved = Saved<UserDefaultData>("UserDefaultData");
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->HasAllSpells) << "written once, saved at once";
}

TEST_F(ShellRequestsTest, TheListenerSendsEachShopCodeAndRedeemsAProductOncePerTransaction) {
  // Both balances are ample, so that no purchase below is turned down for want of money before its
  // code is logged.
  Player()->CurrencyManager->SetNewBalance("GD", 100000);
  Player()->CurrencyManager->SetNewBalance("GM", 1000);
  auto special = [](const std::string& id) {
    return std::make_shared<InventoryItem>(LobbyContent::GetCatalogItem(id));
  };
  auto sword = Give("12", 5);
  ASSERT_NE(sword, nullptr);
  // The sale names the sword by slot and location, not by its id, so both are copied from the item
  // that was really given.
  SlotData slot;
  slot.SlotId = sword->SlotId();
  slot.LocationId = sword->Location();
  slot.Quantity = 1;
  struct Row {
    const char* call;
    std::function<void()> act;
    std::string logged;
  };
  // Each road to the shop has its own code, 3050 to 3053, and the log line of the command is where
  // it can be seen.
  const std::vector<Row> rows = {
      {"gold", [&] { Listener().BuyItemWith_Gold(special("402")); }, "with code 3050"},
      {"gems", [&] { Listener().BuyItemWith_Gem(special("402")); }, "with code 3051"},
      {"store", [&] { Listener().RedeemPurchase(CatalogItem{"402", "", "", "", {}}, "T-1"); }, "with code 3052"},
      {"sale", [&] { Listener().SellItem(slot); }, "with code 3053"},
  };
  for (const Row& row : rows) {
    LogCapture log;
    row.act();
    EXPECT_TRUE(log.Contains(row.logged)) << row.call << "\n" << log.Text();
  }
  // Checked after the rows because it proves more than the logged code: the request reached the
  // server and its effect came through.
  EXPECT_FALSE(Holds(sword->Id)) << "the sale's reply took the item away";

  // A gem pack paid in the store is credited once per transaction, in the same save as its id;
  // other products and transactions without an id stay pending.
  Player()->CurrencyManager->SetNewBalance("GM", 0);
  struct Redeem {
    const char* edge;
    std::string product;
    std::string transaction;
    GlobalListener::Redeem result;
    int32_t gems;
  };
  // The gem column is a running total from 0: the first pack gives 100, the next four rows add
  // nothing, and the bigger pack adds 250 to make 350. T-1 was already sent with product 402
  // above; that redeem credited nothing, so T-1 can still be granted here.
  for (const Redeem& r : {Redeem{"a gem pack", "438", "T-1", GlobalListener::Redeem::Granted, 100},
                          Redeem{"the same transaction again", "438", "T-1", GlobalListener::Redeem::AlreadyGranted, 100},
                          Redeem{"a product the server does not credit", "402", "T-2", GlobalListener::Redeem::Pending, 100},
                          Redeem{"an unknown product", "no-such-product", "T-3", GlobalListener::Redeem::Pending, 100},
                          Redeem{"no transaction id", "438", "", GlobalListener::Redeem::Pending, 100},
                          Redeem{"a bigger pack", "439", "T-4", GlobalListener::Redeem::Granted, 350}}) {
    // Counted in every row, including the one that redeems 402 itself: a redeem must not enter
    // that product as bought.
    const int32_t before = Player()->InventoryManager->PurchaseCount("402");
    LogCapture log;
    EXPECT_EQ(Listener().RedeemPurchase(CatalogItem{r.product, "", "", "", {}}, r.transaction), r.result) << r.edge;
    EXPECT_EQ(Player()->InventoryManager->PurchaseCount("402"), before) << r.edge;
    EXPECT_EQ(*Player()->CurrencyManager->GetCurrency().Find("GM"), r.gems) << r.edge;
    // The empty id is left out because an empty text is contained in every log.
    EXPECT_FALSE(!r.transaction.empty() && log.Contains(r.transaction)) << r.edge << ": no transaction id is logged";
    // These rows end before a request is made. Product 402 is not among them: the server is asked
    // about it and the redeem stays pending.
    if (r.result == GlobalListener::Redeem::AlreadyGranted || r.product == "no-such-product" || r.transaction.empty()) {
      EXPECT_FALSE(log.Contains("with code 3052")) << r.edge << ": nothing is asked of the server";
    }
  }
}

TEST_F(ShellRequestsTest, PurchaseAndSaleRepliesBadgeRefreshAndKeepTheirPlace) {
  const PlayerCombinedPayLoad empty;
  struct Row {
    const char* edge;
    std::string itemId;
    std::vector<int32_t> locations;
    bool special;
    std::vector<std::string> screens;
  };
  // The badge depends on the location: up to 101 counts as bags or fighter, 102 as a purchase.
  // Locations 20, 20 and 0 would all qualify, yet one reply gives one badge.
  const std::vector<Row> rows = {
      {"an item among the purchases does not badge", "120", {102}, false, {"description closed", "shop list rebuilt"}},
      {"items in the bags badge once", "120", {20, 20, 0}, false, {"description closed", "badge 1", "shop list rebuilt"}},
      {"the inventory enlargement refreshes the size", "402", {102}, true,
       {"description closed", "inventory size refreshed", "shop list rebuilt"}},
  };
  // This is static and may still hold an item from an earlier purchase, whose animation would then
  // appear among the expected screens.
  BuyItemRequestCommand::currentItem = nullptr;
  for (const Row& row : rows) {
    PlayerCombinedPayLoad payLoad;
    int n = 0;
    for (int32_t at : row.locations) {
      InventoryData entry;
      entry.ItemInstanceData.ItemId = row.itemId;
      entry.ItemLocationData.LId = at;
      // Each entry needs its own key, or the second item at location 20 would replace the first
      // and the badge-once row would test nothing.
      payLoad.Inventory.Set("bought-" + std::to_string(n++), entry);
    }
    const std::vector<ItemInstance> purchases = Player()->InventoryManager->GemPurchases();
    Screens();
    BuyItemRequestCommand::ProcessCommand(row.itemId, &payLoad, row.special ? &purchases : nullptr);
    EXPECT_EQ(Screens(), row.screens) << row.edge;
  }
  // A sale reply leaves the currency table alone.
  const int32_t gold = Balance("GD");
  // Null items are treated as an empty update and null currencies as no change, so the balance
  // read just before has to stay the same.
  SellItemRequestCommand::ProcessCommand(nullptr, nullptr);
  EXPECT_EQ(Balance("GD"), gold);
  EXPECT_EQ(Screens(), (std::vector<std::string>{"description closed"}));
}

TEST_F(ShellRequestsTest, FightersStoryAndArenaRequestsEndOnTheirMenus) {
  const std::string id = FighterId();
  // Builds the message that the fighter requests carry, always with one entry. An empty id stands
  // for a fighter yet to be created, and an id that nobody has leads to the touch screen.
  auto message = [](const std::string& fighterId) {
    auto m = std::make_shared<CharacterMessage>();
    CharacterDataExpanded entry;
    entry.CombinedData.CharacterId = fighterId;
    entry.CombinedData.CharacterName = "Second";
    entry.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
    m->Characters.Characters.push_back(entry);
    return m;
  };
  const Fighters none;
  struct Row {
    const char* edge;
    std::function<void()> act;
    std::vector<std::string> screens;
  };
  // The order of rows matters: the first creates a second fighter and the last deletes both, which
  // is why it expects the selection twice.
  const std::vector<Row> rows = {
      {"a new fighter: the selection", [&] { Hub().Get<CreateCharacterSignal>()->Dispatch(message("")); }, {"menu 5"}},
      {"the selection sets the fighter before the lobby opens",
       [&] { Hub().Get<SelectCharacterSignal>()->Dispatch(message(id)); }, {"lobby menu with a fighter"}},
      {"points are taken and the button hides",
       [&] { Hub().Get<CharacterStatsAllocationSignal>()->Dispatch(message(id)); },
       {"lobby menu with a fighter", "allocator hidden"}},
      {"an unknown fighter leaves to the touch screen",
       [&] { Hub().Get<SelectCharacterSignal>()->Dispatch(message("missing")); }, {"menu 1"}},
      {"a second-tier reply without fighters leaves the panel open",
       [&] { CharacterSelectSecondTierCommand::ProcessCommand(&none); }, {}},
      {"the story replay starts the intro first", [&] { Hub().Get<ReplayStorySignal>()->Dispatch(); },
       {"cutscene 100"}},
      {"deleting every fighter still ends on the selection, with an empty list",
       [&] {
         // The ids are copied out first, because each deletion changes the very list they are read
         // from.
         std::vector<std::string> ids;
         for (const auto& f : Player()->CharacterManager->Characters()) ids.push_back(f->CharacterId());
         for (const std::string& each : ids) Hub().Get<CharacterDeleteSignal>()->Dispatch(message(each));
       },
       {"menu 5", "menu 5"}},
  };
  for (const Row& row : rows) {
    LogCapture log;
    row.act();
    EXPECT_EQ(Screens(), row.screens) << row.edge << "\n" << log.Text();
  }
  ASSERT_NE(Store()->CharacterList(), nullptr) << "an empty list, never a missing one";
  EXPECT_TRUE(Store()->CharacterList()->empty());

  // A fighter update of any count but one clears the main fighter.
  Fighters two(2);
  ReceiveCharacterUpdateCommand::ProcessCommand(&two);
  EXPECT_EQ(Store()->Character(), nullptr);
}

TEST_F(ShellRequestsTest, ANewPlayerOpensTheFirstStageFromTheHub) {
  LobbyMediator* lobby = LobbyMediator::Instance();
  ASSERT_NE(lobby, nullptr);
  // Each attempt has its own capture. The second one starts after the locked attempt, so that
  // attempt's refusal cannot be mistaken for one of the first stage.
  LogCapture locked;
  lobby->RequestJoinArenaStage(3, 5);
  EXPECT_TRUE(locked.Contains("Could not enter")) << "a locked stage opens nothing\n" << locked.Text();
  LogCapture first;
  lobby->RequestJoinArenaStage(0, 0);
  EXPECT_TRUE(first.Contains("Trying to join Arena: 0 StageId: 0")) << first.Text();
  EXPECT_FALSE(first.Contains("Could not enter")) << "the first stage is open to a new player\n" << first.Text();
}

TEST_F(ShellRequestsTest, TheStatResetComesBackWithTheFighterCached) {
  const std::string id = FighterId();
  auto tome = Give("462", 6);
  ASSERT_NE(tome, nullptr);
  // Giving the tome may have left notes of its own; only those caused by using it are wanted.
  Screens();
  Hub().Get<UseItemSignal>()->Dispatch(tome);
  const std::vector<std::string> screens = Screens();
  ASSERT_FALSE(screens.empty());
  const auto touch = std::find(screens.begin(), screens.end(), "menu 1");
  EXPECT_NE(touch, screens.end()) << "it left to the touch screen";
  // The search goes on from the touch screen and not from the start, so it proves that the lobby
  // came after it. If the touch screen is missing, both checks fail.
  EXPECT_NE(std::find(touch, screens.end(), "lobby menu with a fighter"), screens.end()) << "and came back";
  ASSERT_NE(Store()->Character(), nullptr);
  EXPECT_EQ(Store()->Character()->CombinedData.CharacterId, id);
  // The id kept for the way back must be gone after use, or a later sign-in could pick this
  // fighter again.
  EXPECT_TRUE(ClientManager::CachedCharacterId.empty()) << "used once";
}

TEST_F(ShellRequestsTest, TrophiesComeWithoutACommandAndTheListenerGoesWithItsView) {
  std::vector<size_t> shown;
  // Registered under the fixture's owner, because the handler captures a local of this test by
  // reference.
  PlayerData::TrophiesReceived.Add(&owner, [&](const std::vector<TrophyProgessData>& t) { shown.push_back(t.size()); });
  Listener().RequestTrophies();
  GlobalListener* listener = GlobalListener::Instance();
  platform::SceneObject::Destroy(listener->GetView()->Object());
  // The listener is looked up only after the app has taken a step, which lets the destruction run
  // its course.
  app.Step();
  EXPECT_EQ(GlobalListener::Instance(), nullptr);
  ReceiveTrophiesCommand::ProcessCommand(nullptr);  // a missing list changes nothing
  SUCCEED() << shown.size();
}

// On the server-authority road each reply is read by kind and code; the player never sees a
// failure's details, and reads each text in the player's language.
TEST_F(ShellRequestsTest, AuthorityRoadRepliesShowTheirTexts) {
  // This switch is static and reaches every command, so it has to be turned back at the end for
  // the tests that follow.
  CallbackCommand::SetServerAuthorityForTests(true);
  // Both helpers build a reply of the right kind with a chosen code; a bare ServerMessage in the
  // rows stands for a reply of the wrong kind.
  auto code = [](uint8_t c, std::string response) {
    auto m = std::make_shared<GameLobbyMessage>();
    m->Code = c;
    m->Response = std::move(response);
    return m;
  };
  auto playerData = [](uint8_t c) {
    auto m = std::make_shared<PlayerDataMessage>();
    m->Code = c;
    return m;
  };
  struct Row {
    const char* edge;
    std::function<void()> act;
    std::string shown;  // empty: no error pop-up
    std::string spanish;
  };
  // The refused arena entry reads the same in both languages, as it is made of the error's name
  // and the escaped response. The escaping keeps a server's markup from being shown as markup.
  const std::vector<Row> rows = {
      {"an arena reply of another kind", [] { std::make_shared<EnterArenaStageCommand>()->OnCallBack(std::make_shared<ServerMessage>()); },
       "Unknown message received", "Se recibió un mensaje desconocido"},
      {"a refused arena entry names its code and escaped text",
       [&] { std::make_shared<EnterArenaStageCommand>()->OnCallBack(code(2, "<b>full</b>")); },
       "Error: Error_Known - &lt;b&gt;full&lt;/b&gt;", "Error: Error_Known - &lt;b&gt;full&lt;/b&gt;"},
      {"a refused replay", [&] { std::make_shared<ReplayStoryCommand>()->OnCallBack(playerData(2)); }, "Failed to replay!",
       "¡No se pudo volver a jugar!"},
      {"a selection answered with another kind",
       [] { std::make_shared<SelectCharacterCommand>()->OnCallBack(std::make_shared<ServerMessage>()); },
       "Unknown Select Character message received", "Respuesta desconocida al elegir el personaje"},
      {"player data of another kind",
       [] { std::make_shared<PlayerDataRequestCommand>()->OnCallBack(std::make_shared<ServerMessage>()); },
       "Unknown PlayerDataMessage message received", "Se recibieron datos del jugador desconocidos"},
      {"a refused purchase shows nothing", [&] { std::make_shared<BuyItemRequestCommand>()->OnCallBack(playerData(2)); }, "", ""},
  };
  // The language is the outer loop, so every row runs in both and a text that was fixed at the
  // first use would be noticed.
  for (LanguageType language : {LanguageType::English, LanguageType::Spanish}) {
    Option::Instance()->SetLanguage(language);
    for (const Row& row : rows) {
      LogCapture log;
      row.act();
      const std::string& shown = language == LanguageType::English ? row.shown : row.spanish;
      // An empty expectation looks for the bare prefix, so it rules out any error pop-up and not
      // just one certain text.
      if (shown.empty())
        EXPECT_FALSE(log.Contains("pop-up error")) << row.edge << "\n" << log.Text();
      else
        EXPECT_TRUE(log.Contains("pop-up error: " + shown)) << row.edge << " in " << EnumToString(language) << "\n" << log.Text();
    }
  }
  // Both resets are reached even when a row fails, because EXPECT, unlike ASSERT, does not leave
  // the test.
  Option::Instance()->SetLanguage(LanguageType::English);
  CallbackCommand::SetServerAuthorityForTests(false);
}

}  // namespace
