// The description windows inside a context of their own, against a player signed in on the offline
// server with the shipped content; the requests their buttons send are recorded.
#include "arena/client/hub/descriptions/DescriptionManagerView.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/descriptions/DescriptionScreens.h"
#include "arena/client/hub/HubSceneFixture.h"
#include "arena/client/hub/descriptions/ItemDescriptionView.h"
#include "arena/client/hub/descriptions/SpellDescriptionView.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/ports/ItemSignals.h"
#include "arena/client/kit/ports/fakes/FakeHubPort.h"
#include "arena/client/kit/items/ItemSlot.h"
#include "arena/client/kit/items/ItemSlotPanel.h"
#include "arena/rules/GameColors.h"
#include "arena/rules/ItemInfo.h"
#include "arena/client/kit/items/ItemSlotScreens.h"
#include "arena/client/kit/popups/PopUpScreens.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/TextFormat.h"
#include "platform/audio/Audio.h"
#include "platform/binding/BindingPackage.h"
#include "platform/binding/Command.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "foundation/records/StringValueType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

using arena::server::LocalServerManager;
using platform::SceneObject;
using B = DescriptionButtonType;
using D = DescriptionType;

// The requests in the order they were sent, shared by the commands below and the tests. It
// outlives a single test, so SetUp has to clear it.
std::vector<std::string> g_sent;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Writes its record in SetPayload, where the signal's values arrive, so Execute has nothing left
// to do. The other recording commands follow the same pattern. Slot 4 with code 3053 reads "sell
// 3053 slot 4".
class SellCommand : public platform::Command {
 public:
  void SetPayload(int16_t code, const SlotData& slot) {
    g_sent.push_back("sell " + std::to_string(code) + " slot " + std::to_string(slot.SlotId));
  }
  void Execute() override {}
};
// Records the type as a number, because that number is what tells the two equip buttons apart in
// the sent request.
class EquipCommand : public platform::Command {
 public:
  void SetPayload(const std::shared_ptr<InventoryItem>&, DescriptionType type) {
    g_sent.push_back("equip " + std::to_string(static_cast<int>(type)));
  }
  void Execute() override {}
};
class UnequipCommand : public platform::Command {
 public:
  void SetPayload(const std::shared_ptr<InventoryItem>&) { g_sent.push_back("unequip"); }
  void Execute() override {}
};
// Reads the item's id without a null check, so a request sent without an item would crash the test
// here.
class UseCommand : public platform::Command {
 public:
  void SetPayload(const std::shared_ptr<InventoryItem>& item) { g_sent.push_back("use " + item->ItemId()); }
  void Execute() override {}
};
class LearnCommand : public platform::Command {
 public:
  void SetPayload(const SpellData& spell) { g_sent.push_back("learn " + spell.ItemId); }
  void Execute() override {}
};

class DescriptionContext : public platform::Context {
 public:
  using Context::Context;
};
// Creates the context and starts it as soon as the view initialises, which the windows' mediator
// and signals depend on.
class DescriptionContextView : public platform::ContextView {
 protected:
  void Initialise() override {
    CreateContext<DescriptionContext>(*this);
    StartContext();
  }
};
// Binds the manager view to its mediator and each request signal to a recording command, so a
// pressed button ends as an entry in g_sent.
class DescriptionPackage : public platform::BindingPackage {
 protected:
  void MapBindings(platform::CommandBinder& commands, platform::InjectionBinder&,
                   platform::MediationBinder& mediations) override {
    mediations.Bind<DescriptionManagerView, DescriptionManagerMediator>();
    commands.Bind<SellItemRequestSignal, SellCommand>();
    commands.Bind<EquipItemSignal, EquipCommand>();
    commands.Bind<UnequipItemSignal, UnequipCommand>();
    commands.Bind<LearnSpellSignal, LearnCommand>();
    commands.Bind<UseItemSignal, UseCommand>();
  }
};

class DescriptionsTest : public HubSceneTest {
 protected:
  // Content and templates are registered before the scene is built, since the scene instantiates
  // the description windows from a template. The mediator is fetched after a step of the app and
  // checked before use, because the view and both windows are reached through it.
  void SetUp() override {
    g_sent.clear();
    LoadShippedContent();
    RegisterArenaItemSlotScreens();
    RegisterHubDescriptionScreens();
    SignIn();
    app.BuildScene([&](platform::Scene&) {
      CreateHubObjects();
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
      popUps = PopUpScreens::CreatePopUps(canvas->Object());
      SceneObject* root = SceneObject::Create("Hub", canvas->Object());
      platform::RectTransform::Get(root)->Stretch();
      root->AddComponent<DescriptionContextView>();
      root->AddComponent<DescriptionPackage>();
      platform::Templates::Instantiate("Prefabs/Hub/Descriptions", root);
    });
    SoundOn();
    app.Step();
    FillStore();
    mediator = DescriptionManagerMediator::Instance();
    ASSERT_TRUE(mediator);
    view = mediator->GetView();
    item = dynamic_cast<ItemDescriptionView*>(view->ItemDescriptionView.Get());
    spell = dynamic_cast<SpellDescriptionView*>(view->SpellDescriptionView.Get());
  }

  // Makes an item from the shipped catalogue, placed in the inventory with an HP of 100, as an HP
  // of 0 would show it as broken. An unknown id gives null.
  static std::shared_ptr<InventoryItem> Make(const std::string& id, int32_t quantity = 1) {
    CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(id);
    if (!entry) return nullptr;
    auto made = std::make_shared<InventoryItem>(entry);
    made->SetLocation(static_cast<int32_t>(ItemLocation::Inventory));
    made->SetQuantity(quantity);
    made->SetItemHP(100);
    return made;
  }
  // Takes the first catalogue entry of the wanted type, so a test need not fix an id. The type is
  // read from a temporary InventoryItem around the entry. Null comes back when the catalogue has
  // none, which some tests assert on.
  static std::shared_ptr<InventoryItem> OfType(ItemType type, int32_t quantity = 1) {
    for (const auto& entry : LobbyContent::Items())
      if (InventoryItem(entry).ItemType() == type) return Make(entry->ItemId(), quantity);
    return nullptr;
  }
  // The pool in position order: the type of each shown button, or none.
  std::vector<std::string> Pool() const {
    std::vector<std::string> out;
    for (const auto& button : item->ItemButtonList)
      out.push_back(button->Object()->ActiveSelf() ? EnumToString(button->ButtonType()) : "-");
    return out;
  }
  std::string Text() const { return item->_itemDescription->Text(); }

  PopUpSubHandler* popUps = nullptr;
  DescriptionManagerMediator* mediator = nullptr;
  DescriptionManagerView* view = nullptr;
  ItemDescriptionView* item = nullptr;
  SpellDescriptionView* spell = nullptr;
};

// The same weapon is shown under each type, so the type alone decides the buttons. The window is
// reused from case to case, which also proves the old buttons go away: ItemUnEquip shows two, and
// ItemUse_In_Battle after it shows one.
TEST_F(DescriptionsTest, EachDescriptionTypeOffersItsButtonsInOrder) {
  const struct {
    D type;
    std::vector<std::string> pool;
  } cases[] = {
      {D::Nothing, {"-", "-", "-", "-"}},
      {D::ItemSell, {"Sell", "-", "-", "-"}},
      {D::ItemEquip, {"Equip", "Sell", "-", "-"}},
      {D::ItemUnEquip, {"Unequip", "Sell", "-", "-"}},
      {D::ItemUse_In_Battle, {"Use", "-", "-", "-"}},
      {D::ItemThrow_InBattle, {"Throw", "-", "-", "-"}},
      {D::Item_Equip_to_Battle, {"EquipBattle", "Sell", "-", "-"}},
      {D::Item_Equip_Secondary, {"Equip", "EquipSecondary", "Sell", "-"}},
      {D::ItemLoot, {"Grab", "Sell", "-", "-"}},
      {D::ItemChest, {"-", "-", "-", "-"}},
      {D::SpellBuy, {"-", "-", "-", "-"}},
      {D::Size, {"-", "-", "-", "-"}},
  };
  for (const auto& c : cases) {
    mediator->ShowItemDescription(OfType(ItemType::Weapon), c.type);
    EXPECT_EQ(Pool(), c.pool) << EnumToString(c.type);
  }
  // Shown again because the last case of the table left the pool hidden. The second position must
  // carry the label of the second hand.
  mediator->ShowItemDescription(OfType(ItemType::Weapon), D::Item_Equip_Secondary);
  EXPECT_EQ(item->ItemButtonList[1]->_buttonText->Text(), "Equip x2");
}

// The two flags are set one after the other and stay set. When the tome is first shown,
// HasAllIngredients is already true, so its visible Read button proves that this flag does not
// touch id "11". Only HasAllSpells then hides it.
TEST_F(DescriptionsTest, ReadIsLeftOutWhenTheBookOrScrollTeachesNothingNew) {
  auto scroll = OfType(ItemType::Scroll);
  ASSERT_TRUE(scroll);
  mediator->ShowItemDescription(scroll, D::ItemRead);
  EXPECT_EQ(Pool(), (std::vector<std::string>{"Read", "Sell", "-", "-"}));
  ASSERT_TRUE(store->SetHasAllIngredients(true));
  mediator->ShowItemDescription(scroll, D::ItemRead);
  EXPECT_EQ(Pool(), (std::vector<std::string>{"-", "Sell", "-", "-"})) << "Sell keeps its position";
  auto tome = Make("11");
  mediator->ShowItemDescription(tome, D::ItemRead);
  EXPECT_EQ(Pool(), (std::vector<std::string>{"Read", "Sell", "-", "-"})) << "the tome only reads the spells";
  ASSERT_TRUE(store->SetHasAllSpells(true));
  mediator->ShowItemDescription(tome, D::ItemRead);
  EXPECT_EQ(Pool(), (std::vector<std::string>{"-", "Sell", "-", "-"}));
}

// The three cases show that a missing price leaves no gap: with a gem price alone, Buy_Gem moves
// up to the first position, and with three prices the order is gold, gem, money.
TEST_F(DescriptionsTest, BuyButtonsFollowThePrices) {
  CatalogItemExpanded::Ptr tome = LobbyContent::GetCatalogItem("11");
  ASSERT_TRUE(tome);
  const struct {
    uint32_t gold, gem;
    std::string money;
    std::vector<std::string> pool;
  } cases[] = {{0, 0, "", {"-", "-", "-", "-"}},
               {0, 5, "", {"Buy_Gem", "-", "-", "-"}},
               {500, 5, "US$ 4.99", {"Buy_Gold", "Buy_Gem", "Buy_Money", "-"}}};
  for (const auto& c : cases) {
    // The entry and its inner catalogue item are both copied before the prices change, since the
    // originals belong to the shared content that other tests read.
    auto offer = std::make_shared<CatalogItemExpanded>(*tome);
    auto copy = std::make_shared<CatalogItem>(*tome->CatalogItem());
    // An emptied price list makes the case's numbers the whole price; a 0 is not added at all.
    copy->VirtualCurrencyPrices.emplace();
    if (c.gold) copy->VirtualCurrencyPrices->Add("GD", c.gold);
    if (c.gem) copy->VirtualCurrencyPrices->Add("GM", c.gem);
    offer->SetCatalogItem(copy);
    offer->MoneyString = c.money;
    mediator->ShowItemDescription(std::make_shared<InventoryItem>(offer), D::ItemBuy);
    EXPECT_EQ(Pool(), c.pool) << c.gold << " " << c.gem << " " << c.money;
  }
  // The window still shows the last case here, with 500 gold and a money price, so both price
  // texts can be read from it.
  EXPECT_EQ(item->_moneyText->Text(), "<color=#ffffffff>US$ 4.99</color>");
  EXPECT_EQ(item->_goldText->Text(), "<color=#ffd200ff>500</color>");
}

// A tap on the item's slot opens one window and plays one click.
TEST_F(DescriptionsTest, SellingEverythingAsksOnceAndSendsOnce) {
  // A sale of one slot is sent at once, without a question.
  mediator->SellItem(SlotData{1, 4, 20, ""});
  EXPECT_EQ(g_sent, (std::vector<std::string>{"sell 3053 slot 4"}));
  g_sent.clear();

  // Slot -1 stands for the sale of everything, which has to wait for the player's answer in a
  // pop-up.
  mediator->SellItem(SlotData{0, -1, 20, ""});
  app.Step(30);
  EXPECT_TRUE(g_sent.empty()) << "nothing before the answer";
  ASSERT_TRUE(popUps->GetPopUpWindow());
  EXPECT_EQ(popUps->GetPopUpWindow()->WindowMessage()->Text(), GameStringPool::GetString(StringValueType::SELL_ALL));
  // ConfirmSellAll is called directly after the refusal to show that a cancelled sale is no longer
  // pending and cannot be confirmed later.
  popUps->GetPopUpWindow()->NoButtonClicked();
  mediator->ConfirmSellAll();
  EXPECT_TRUE(g_sent.empty()) << "cancel sends nothing";

  mediator->SellItem(SlotData{0, -1, 20, ""});
  app.Step(30);
  // Yes already sends the sale. The further ConfirmSellAll must find nothing pending, so the log
  // holds one entry and not two.
  popUps->GetPopUpWindow()->YesButtonClicked();
  mediator->ConfirmSellAll();
  EXPECT_EQ(g_sent, (std::vector<std::string>{"sell 3053 slot -1"}));
}

// The two presses in the first window send 3 and 14, so the number follows the button and not the
// type the window was opened with. The battle buttons send "equip 3" and "unequip" just like the
// plain ones, because SelectButton leads both forms to the same operation.
TEST_F(DescriptionsTest, EquipButtonsSendTheirHandAndBattleButtonsActAlike) {
  mediator->ShowItemDescription(OfType(ItemType::Weapon), D::Item_Equip_Secondary);
  item->ItemButtonList[0]->OnClick();
  item->ItemButtonList[1]->OnClick();
  mediator->ShowItemDescription(OfType(ItemType::Potion), D::Item_Equip_to_Battle);
  item->ItemButtonList[0]->OnClick();
  mediator->ShowItemDescription(OfType(ItemType::Potion), D::Item_Unequip_to_Battle);
  item->ItemButtonList[0]->OnClick();
  EXPECT_EQ(g_sent, (std::vector<std::string>{"equip 3", "equip 14", "equip 3", "unequip"}));
}

// Opening a spell leaves the item window open behind it. CloseDescription then closes the spell,
// and a second call changes nothing, as the item was not the window shown last.
TEST_F(DescriptionsTest, ASpellOverAnItemClosesAloneAndAnUnknownIdOpensNothing) {
  mediator->ShowItemDescription(OfType(ItemType::Weapon), D::ItemEquip);
  SpellDataExpanded totem;
  totem.CatalogItemExpanded = LobbyContent::GetCatalogItem("5536");
  ASSERT_TRUE(totem.CatalogItemExpanded);
  mediator->ShowSpellDescription(totem, D::SpellSpellBook);
  mediator->CloseDescription();
  EXPECT_FALSE(spell->Object()->ActiveSelf());
  EXPECT_TRUE(item->Object()->ActiveSelf());
  mediator->CloseDescription();
  EXPECT_TRUE(item->Object()->ActiveSelf()) << "only the window shown last closes";
  // Closed by hand, because CloseDescription has left it open and the next part should start from
  // a closed window.
  item->SetIsOpen(false);

  // Builds an item whose id has no catalogue entry. ShowItemDescription then replaces ItemEquip
  // with Nothing, so the pool stays hidden, while the window still opens with the question mark
  // picture and a "?" in its text.
  auto record = std::make_shared<InventoryData>();
  record->ItemInstanceData.ItemId = "999999";
  record->ItemInstanceData.Qty = 1;
  auto unknown = std::make_shared<InventoryItem>("unknown", record);
  mediator->ShowItemDescription(unknown, D::ItemEquip);
  EXPECT_EQ(Pool(), (std::vector<std::string>{"-", "-", "-", "-"}));
  EXPECT_EQ(item->_itemImage->Sprite(), SpritePool::QuestionMark());
  EXPECT_TRUE(Has(Text(), ">?</size>"));
  item->SetIsOpen(false);

  // The overload that takes an id opens no window for an unknown or empty one. The window was
  // closed just before, so the check below would notice it opening.
  mediator->ShowItemDescription(std::string("no-such-item"), D::ItemEquip);
  mediator->ShowItemDescription(std::string(), D::ItemEquip);
  EXPECT_FALSE(item->Object()->ActiveSelf());
}



TEST_F(DescriptionsTest, TheItemTextTellsTheItemsState) {
  // An HP of 0 makes the weapon broken. The text then stops at the broken line, the price turns
  // red, the picture is dimmed to half and the status picture appears.
  auto broken = OfType(ItemType::Weapon);
  broken->SetItemHP(0);
  mediator->ShowItemDescription(broken, D::ItemEquip);
  EXPECT_TRUE(Has(Text(), "<align=center><color=red>" + GameStringPool::GetString(StringValueType::BROKEN)));
  EXPECT_FALSE(Has(Text(), broken->Description().value_or("?"))) << "the broken line ends the text";
  EXPECT_TRUE(Has(item->_goldText->Text(), "#ff0000ff"));
  EXPECT_EQ(item->_itemImage->GetColor().r, 0.5f);
  EXPECT_TRUE(item->_statusImage->Object()->ActiveSelf());

  auto locked = OfType(ItemType::Shield);
  locked->SetStatus(static_cast<int32_t>(ItemStatus::RewardLocked));
  mediator->ShowItemDescription(locked, D::ItemUnlock);
  EXPECT_TRUE(Has(Text(), "<color=#ff0000ff>" + GameStringPool::GetString(StringValueType::LOCKED)));
  EXPECT_EQ(item->_statusImage->Sprite(), item->_locked);
  EXPECT_EQ(Pool(), (std::vector<std::string>{"Unlock", "Sell", "-", "-"}));

  // An unidentified item must not give itself away: its name takes the common rarity colour and
  // its price reads "?".
  auto potion = OfType(ItemType::Potion);
  potion->SetStatus(static_cast<int32_t>(ItemStatus::Unknown));
  mediator->ShowItemDescription(potion, D::ItemUse);
  EXPECT_TRUE(Has(Text(), "<color=" + GameColors::GetRarityColor(RarityType::CommonOrDefault) + "><size=64>"));
  EXPECT_TRUE(Has(Text(), GameStringPool::GetString(StringValueType::UNIDENTIFIED)));
  EXPECT_EQ(item->_goldText->Text(), "?");

  auto sword = OfType(ItemType::Weapon);
  const int32_t miss = ItemInfo::GetNativeMissChance(sword->ItemType(), sword->ItemSubType());
  // A miss chance of 0 would leave the next check without a line to find, so the test insists on a
  // weapon that has one.
  ASSERT_NE(miss, 0);
  mediator->ShowItemDescription(sword, D::ItemEquip);
  EXPECT_TRUE(Has(Text(), "<color=#808080ff>(" + std::to_string(miss) + "% " + GameStringPool::GetStatName(62) + ")"));
  auto ring = OfType(ItemType::Ring);
  mediator->ShowItemDescription(ring, D::ItemEquip);
  EXPECT_FALSE(Has(Text(), "% " + GameStringPool::GetStatName(62)));

  // A purchasable good shows only its name and its white description.
  auto toggle = Make("373", 0);
  mediator->ShowItemDescription(toggle, D::ItemBuy);
  // rfind with start position 0 can match nowhere but at the start, so this checks that the text
  // begins with the centring tag.
  EXPECT_EQ(Text().rfind("<align=center>", 0), 0u);
  EXPECT_TRUE(Has(Text(), "<color=#ffffffff><size=42>\n"));
  EXPECT_FALSE(Has(Text(), "\"")) << "no quoted description";
}

// The penalty depends on the class of the selected character, so the first half makes a mage and
// brings it into the client's store before a shield is shown.
TEST_F(DescriptionsTest, AShieldShowsThePenaltyOfAClassThatCarriesOneAndAFreeItemShowsNoPrice) {
  auto& player = *LocalServerManager::PlayerInstance();
  auto* mage = player.CharacterManager->AddNewCharacter("Mira", ClassType::Mage, CharacterCreationData{}, nullptr);
  ASSERT_TRUE(mage);
  player.CharacterManager->SelectCharacter(mage->CharacterId());
  // Creating the character changes the server's player alone. The payload carries it to the store,
  // and SetCharacter then gets the entry from the store's own list, found by its id.
  const PlayerCombinedPayLoad payLoad = player.CreatePayLoad();
  store->UpdatePlayerData(&payLoad);
  for (const auto& character : *store->CharacterList())
    if (character.CombinedData.CharacterId == mage->CharacterId()) store->SetCharacter(&character);
  mediator->ShowItemDescription(OfType(ItemType::Shield), D::ItemEquip);
  EXPECT_TRUE(Has(Text(), "(-30% " + GameStringPool::GetStatName(48) + ")"));
  EXPECT_TRUE(Has(Text(), "<size=64>" + GameStringPool::GetAType(ItemType::Shield)));

  auto entry = std::make_shared<CatalogItemExpanded>(*LobbyContent::GetCatalogItem("1"));
  auto copy = std::make_shared<CatalogItem>(*entry->CatalogItem());
  // An empty price list on a copy of entry "1" gives a sell price of 0, which is asserted first,
  // because the hidden price title and gold field would mean little otherwise.
  copy->VirtualCurrencyPrices.emplace();
  entry->SetCatalogItem(copy);
  auto free = std::make_shared<InventoryItem>(entry);
  free->SetQuantity(1);
  ASSERT_EQ(free->SellPrice(), 0);
  mediator->ShowItemDescription(free, D::ItemSell);
  EXPECT_FALSE(item->_priceTitleText->Object()->ActiveSelf());
  EXPECT_FALSE(item->_goldPrice->ActiveSelf());
}

// Walks through three presses of Open. With a chest already open, the first is refused and the
// second confirmed, so the question comes back each time and one request is logged. With hasChest
// false the third press sends without asking, which makes two.
TEST_F(DescriptionsTest, OpeningASecondChestAsksFirst) {
  // The inventory shows an opened chest.
  FakeHubPort inventory;
  inventory.hasChest = true;
  auto chest = OfType(ItemType::Chest);
  mediator->ShowItemDescription(chest, D::ItemOpen);
  item->ItemButtonList[0]->OnClick();
  app.Step(30);
  EXPECT_TRUE(g_sent.empty());
  EXPECT_EQ(popUps->GetPopUpWindow()->WindowMessage()->Text(),
            GameStringPool::GetString(StringValueType::ITEMS_ALREADY_IN_CHEST));
  popUps->GetPopUpWindow()->NoButtonClicked();
  EXPECT_TRUE(g_sent.empty()) << "cancel sends nothing";
  app.Step(30);
  item->ItemButtonList[0]->OnClick();
  app.Step(30);
  popUps->GetPopUpWindow()->YesButtonClicked();
  EXPECT_EQ(g_sent, (std::vector<std::string>{"use " + chest->ItemId()}));
  inventory.hasChest = false;
  item->ItemButtonList[0]->OnClick();
  EXPECT_EQ(g_sent.size(), 2u) << "no chest open: sent at once";
}

// By input: a tap on an inventory slot opens its window once with one click, and Equip sends.
TEST_F(DescriptionsTest, ATapOnASlotOpensItsWindowOnceAndEquipSends) {
  // The panel is created two levels above the item window's object, so slot and window live in the
  // same scene and the tap travels the way a player's would.
  SceneObject* panelObject = SceneObject::Create("Inventory", item->Object()->Parent()->Parent());
  auto* panel = panelObject->AddComponent<ItemSlotPanel>();
  panel->Init(1);
  auto sword = OfType(ItemType::Weapon);
  sword->SetSlotId(0);
  panel->AddItem(sword);
  app.StepSeconds(1.2f);  // one-shots stay silent for a second after the start
  // Forgets what was played so far, so the count below covers this tap alone.
  platform::Audio::ClearPlayed();
  const platform::Vector2 at = platform::RectTransform::Get(panel->ItemSlotArray[0]->Object())->ScreenRect().Center();
  // The press is held for three frames before the release at the same point, which the slot has to
  // take as a tap.
  app.Press(at);
  app.Step(3);
  app.Release(at);
  app.Step(2);
  EXPECT_TRUE(item->Object()->ActiveSelf());
  // ShowItemDescription plays one click itself, so a slot that also played one would bring the
  // count to 2. The clip is matched by its ending, as the name may have a path in front, and the
  // names heard are printed on failure.
  int clicks = 0;
  std::string heard;
  for (const auto& played : platform::Audio::Played()) {
    heard += played.clip + " ";
    clicks += played.clip.ends_with("click");
  }
  EXPECT_EQ(clicks, 1) << heard;
  EXPECT_EQ(Pool(), (std::vector<std::string>{"Equip", "Sell", "-", "-"}));
  app.Step(30);
  // Taps the button's place on the screen instead of calling OnClick, so the button must also be
  // reachable by input.
  app.Tap(platform::RectTransform::Get(item->ItemButtonList[0]->Object())->ScreenRect().Center());
  app.Step(2);
  EXPECT_EQ(g_sent, (std::vector<std::string>{"equip 3"}));
}

// Starts from catalogue entry "5536", lets the caller change its spell data and wraps it as a
// spell to show. The entry must carry spell data, since it is dereferenced without a check.
SpellDataExpanded SpellWith(const std::function<void(CustomCatalogSpellData&)>& edit) {
  auto entry = std::make_shared<CatalogItemExpanded>(*LobbyContent::GetCatalogItem("5536"));
  edit(*entry->CustomCatalogSpellData);
  SpellDataExpanded spell;
  spell.CatalogItemExpanded = entry;
  spell.SpellData.ItemId = "5536";
  return spell;
}

TEST_F(DescriptionsTest, TheSpellTextFollowsItsKindCooldownEffectsAndCosts) {
  const std::string spacer = "<size=1>\n</size>";
  // Type 3 makes the text speak of an aura where a cooldown would stand; the cost field stays
  // visible because the entry's mana cost was not changed.
  mediator->ShowSpellDescription(SpellWith([](CustomCatalogSpellData& s) { s.type = 3; }), D::SpellSpellBook);
  const std::string aura = spell->_itemDescription->Text();
  EXPECT_TRUE(Has(aura, spacer + "<color=#808080ff>\n<size=42>" + GameStringPool::GetString(StringValueType::AURA)));
  EXPECT_TRUE(spell->_SpellCostText->Object()->Parent()->ActiveSelf()) << "the totem costs mana";

  // With type 0 a cooldown of -1 reads as a plain "-". No cost is left after mp_cost is 0, so the
  // parent object of the cost text is hidden, not just the text.
  mediator->ShowSpellDescription(SpellWith([](CustomCatalogSpellData& s) {
                                   s.type = 0;
                                   s.cooldown = -1;
                                   s.mp_cost = 0;
                                 }),
                                 D::SpellEquiped);
  EXPECT_TRUE(Has(spell->_itemDescription->Text(), spacer + "-<color=#808080ff><size=42>\n"));
  EXPECT_FALSE(spell->_SpellCostText->Object()->Parent()->ActiveSelf()) << "no cost, no cost field";
  // Parts of 0 are left out together with their line break: 5, 0, 20 gives an HP line and an MP
  // line with nothing between, and three zeros give an empty string.
  EXPECT_EQ(SpellDescriptionView::CreateCost(0, 0, 0), "");
  EXPECT_EQ(SpellDescriptionView::CreateCost(5, 0, 20),
            "<color=#ff0000ff>" + GameStringPool::GetString(StringValueType::HP) + ": 5</color>\n<color=#0091e4ff>" +
                GameStringPool::GetString(StringValueType::MP) + ": 20</color>");

  // Both 1004 effects are taken out and four others stand behind the remaining 1500, in the order
  // 1005, 1006, 1008, 1007. However many 1004 entries come in, here two, the group is added once.
  const std::vector<ItemEffect> effects =
      SpellDescriptionView::CheckForTotem({{1004, 40}, {1500, 30}, {1004, 60}});
  std::vector<int32_t> numbers;
  for (const ItemEffect& e : effects) numbers.push_back(e.N);
  EXPECT_EQ(numbers, (std::vector<int32_t>{1500, 1005, 1006, 1008, 1007}));
  EXPECT_EQ(effects.back().C, 100);

  // An enchantment lasts no turns and stacks once: no duration-and-stack line.
  EXPECT_FALSE(Has(SpellDescriptionView::GetEffectsString({{1500, 100}}), "\t" + GameStringPool::GetString(StringValueType::STACKS)));
  // Leaving the line out must not leave its tab behind on an empty line.
  EXPECT_FALSE(Has(SpellDescriptionView::GetEffectsString({{1500, 100}}), "\n\t\n"));

  // A multiplier of 1 and no base leave the stat's name alone in the brackets.
  const std::string scaled = SpellDescriptionView::CreateDamageDealt(0, 0, 1, 0);
  EXPECT_TRUE(Has(scaled, "<color=#808080ff>(" + GameStringPool::GetStatName(0) + ")</color>")) << scaled;
  // With a base of 4 and a multiplier of 2.5 both parts are written, joined by a plus; with
  // neither, the next check expects no damage text at all.
  EXPECT_TRUE(Has(SpellDescriptionView::CreateDamageDealt(0, 4, 2.5f, 0), "(4 + " + GameStringPool::GetStatName(0) + " x 2.5)"));
  EXPECT_EQ(SpellDescriptionView::CreateDamageDealt(0, 0, 0, 0), "");
}

// Traces the rounding and the skipped parts: an adder of 2.5 gives +2, while -3.5 with a
// multiplier of -2.5 gives two lines, -4 and -2.5%. The key "str" also drops the good line for
// stat 0, because one bad key empties the text. NaN is read as 0 and so gives no line.
TEST(StatsDescription, OneLinePerStatWithSignsAndPercentages) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, StatFloat>> stats;
    std::string text;
  } cases[] = {
      {"strength rounds half to even", {{"0", {2.5f, 0}}}, "+2 " + GameStringPool::GetStatName(0)},
      {"a percentage stat", {{"61", {5, 0}}}, "+5% " + GameStringPool::GetStatName(61)},
      {"the multiplier alone", {{"10", {0, 15}}}, "+15% " + GameStringPool::GetStatName(10)},
      {"a negative adder and multiplier", {{"10", {-3.5f, -2.5f}}},
       "-4 " + GameStringPool::GetStatName(10) + "\n-2.5% " + GameStringPool::GetStatName(10)},
      {"the level alone", {{"3", {7, 0}}}, ""},
      {"a key that is not a stat number", {{"0", {1, 0}}, {"str", {1, 0}}}, ""},
      {"a number that is not a number", {{"0", {std::numeric_limits<float>::quiet_NaN(), 0}}}, ""},
  };
  for (const auto& c : cases) {
    Stats stats;
    stats.StatValues.emplace();
    for (const auto& [key, value] : c.stats) stats.StatValues->Add(key, value);
    EXPECT_EQ(DescriptionView::GetStatsDescription(stats, false), c.text) << c.what;
  }
  // A set without StatValues gives empty text, and the call leaves an empty list behind in the
  // caller's object, which the last check pins down.
  Stats none;
  EXPECT_EQ(DescriptionView::GetStatsDescription(none, true), "");
  EXPECT_TRUE(none.StatValues.has_value());
}

// "{0}" takes the one argument, "{7}" has none and "{x" is not closed, so the last two come out
// unchanged and no error is raised.
TEST(SafeFormat, APlaceholderWithoutItsArgumentStaysAsWritten) {
  EXPECT_EQ(FormatText("{0} {7} {x", {"5"}), "5 {7} {x");
}

}  // namespace
