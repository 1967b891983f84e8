// The recipe book against a player signed in on the offline server with the shipped catalogue.
#include "arena/client/hub/descriptions/IngredientsBook.h"
#include "arena/client/hub/HubSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/widgets/PageNavigator.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/InventoryManager.h"
#include "foundation/Option.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"

namespace {

using arena::server::LocalServerManager;
using platform::SceneObject;

// Puts a book, a store and the options into a headless hub scene. Tests edit the store's data,
// call Show, then read the rows and lists of the book.
class IngredientsBookTest : public HubSceneTest {
 protected:
  void SetUp() override {
    LoadShippedContent();
    SignIn(Roster::Empty);
    app.BuildScene([&](platform::Scene&) {
      SceneObject::Create("Settings")->AddComponent<Option>();
      store = SceneObject::Create("Store")->AddComponent<PlayerData>();
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
      book = BuildIngredientsBook(canvas->Object(), canvas->Object(), {0, 0});
    });
    app.Step();
    FillStore(/*chooseFighter=*/false);
    // An engaged but empty inventory, so a recipe starts with nothing held.
    Hold({});
    for (const auto& [id, entry] : *LobbyContent::CatalogExpanded())
      if (!entry->Ingredients().empty()) recipes.push_back(id);
    // The tests slice the first 7 and the first 3 recipes, which needs a list at least that long.
    // A failure here keeps the test body from running.
    ASSERT_GE(recipes.size(), 20u);
  }

  // A reference into the store's own list, so assigning to it changes what the book reads on its
  // next showing.
  std::vector<std::string>& Known() { return store->UserDefaultData()->CraftingData.KnownIngredients; }
  // Replaces the whole inventory instead of adding to it. Keys are numbered ("held0", "held1"), so
  // two stacks of the same item stay separate entries.
  void Hold(const std::vector<std::pair<std::string, int32_t>>& items) {
    store->InventoryItems.emplace();
    int n = 0;
    for (const auto& [id, quantity] : items) {
      InventoryItem item(LobbyContent::GetCatalogItem(id));
      item.SetQuantity(quantity);
      store->InventoryItems->Add("held" + std::to_string(n++), item);
    }
  }
  // Switching the object off and on makes the book go through its showing again, and the step lets
  // the scene settle before anything is checked.
  void Show() {
    book->Object()->SetActive(false);
    book->Object()->SetActive(true);
    app.Step();
  }
  int ShownRows() const {
    return static_cast<int>(std::count_if(book->Slots.begin(), book->Slots.end(),
                                          [](IngredientBookSlot* s) { return s->Object()->ActiveSelf(); }));
  }
  // Covers the filtered list across its pages, not only the visible rows. Being a set, it hides
  // order and repeats.
  std::set<std::string> Listed() const {
    std::set<std::string> ids;
    for (const CatalogEntryPtr& e : book->CurrentIngredients) ids.insert(e->ItemId());
    return ids;
  }
  // The held marks of the row showing `id`, picture by picture after the result.
  std::vector<bool> Marks(const std::string& id) const {
    std::vector<bool> out;
    for (IngredientBookSlot* slot : book->Slots)
      if (slot->Object()->ActiveSelf() && slot->CachedItem && slot->CachedItem->ItemId() == id)
        for (size_t i = 1; i < slot->IngredientImageSubSlot.size(); ++i)
          if (slot->IngredientImageSubSlot[i]->InventoryItem) out.push_back(slot->IngredientImageSubSlot[i]->HaveItemMark->ActiveSelf());
    return out;
  }
  // 0 lists everything, 1 weapons, 2 armour and 3 the rest.
  IngredientsMultiToggleChild* Toggle(int i) const { return book->MultiToggle->Childs[static_cast<size_t>(i)]; }

  IngredientsBook* book = nullptr;
  std::vector<std::string> recipes;
};

TEST_F(IngredientsBookTest, RowsAndPagesFollowTheKnownRecipes) {
  Known().clear();
  Show();
  // The rows exist even with nothing to list; unused ones are only inactive. An empty book still
  // counts one page.
  ASSERT_EQ(book->Slots.size(), 6u);
  EXPECT_EQ(ShownRows(), 0) << "no known recipes";
  EXPECT_EQ(book->PageNavigator->NumberOfPages, 1);

  // Seven recipes and an ingredient that is no recipe.
  Known().assign(recipes.begin(), recipes.begin() + 7);
  Known().push_back("1");
  Show();
  // Eight ids are known, but "1" has no ingredients and is dropped. Seven recipes over six rows
  // give two pages.
  EXPECT_EQ(book->Ingredients.size(), 7u);
  EXPECT_EQ(book->PageNavigator->NumberOfPages, 2);
  EXPECT_EQ(ShownRows(), 6);
  // Page ids start at 0, so this is the second page, with the seventh recipe in the first row.
  book->PageNavigator->SetCurrentPageID(1);
  EXPECT_EQ(book->CurrentPageID, 1);
  EXPECT_EQ(ShownRows(), 1);
  EXPECT_TRUE(book->Slots[0]->Object()->ActiveSelf());
}

TEST_F(IngredientsBookTest, TogglesFilterByKindAndShowWhichIsOn) {
  Known() = recipes;
  Show();
  EXPECT_EQ(Listed().size(), recipes.size());
  const struct {
    int toggle;
    std::vector<std::string> listed, left;
  } cases[] = {
      {1, {"133", "50"}, {"53", "55", "83"}},                // weapons
      {2, {"53", "55", "67", "69"}, {"83", "57", "133"}},    // armour: helmet, shield, boots, gloves
      {3, {"83", "57", "334", "435"}, {"53", "55", "133"}},  // other: the necklace, orbs, tools
      {0, {"133", "53", "83"}, {}},
  };
  // The cases run on one book without a reset, so each filter must replace the one before. The
  // last returns to toggle 0 and expects weapons, armour and the necklace again.
  for (const auto& c : cases) {
    Toggle(c.toggle)->OnTogglePressed();
    const std::set<std::string> listed = Listed();
    for (const std::string& id : c.listed) EXPECT_TRUE(listed.count(id)) << c.toggle << " lists " << id;
    for (const std::string& id : c.left) EXPECT_FALSE(listed.count(id)) << c.toggle << " leaves out " << id;
    EXPECT_EQ(book->CurrentPageID, 0) << "a filter starts on the first page";
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Toggle(i)->_objectsOn[0]->ActiveSelf(), i == c.toggle);
      EXPECT_EQ(Toggle(i)->_objectsOff[0]->ActiveSelf(), i != c.toggle);
    }
  }
}

TEST_F(IngredientsBookTest, OwningEveryRecipeListsTheWholeCatalogueOnceSortedByRarity) {
  // With no recipe known, whatever is listed can come only from the purchase added below.
  Known().clear();
  store->Purchases = PlayerData::Purchases_t{};
  ItemInstance all;
  all.ItemId = IngredientsBook::ALL_INGREDIENTS;
  store->Purchases->push_back(all);
  Show();
  ASSERT_TRUE(book->allIngredientsLoaded);
  EXPECT_EQ(Listed(), std::set<std::string>(recipes.begin(), recipes.end()));
  // Checks for non-decreasing rarity; recipes of equal rarity may stand in any order.
  EXPECT_TRUE(std::is_sorted(book->Ingredients.begin(), book->Ingredients.end(), [](const auto& a, const auto& b) {
    return a->CustomCatalogItemData->rarity < b->CustomCatalogItemData->rarity;
  }));
  // A later showing does not load it again: the chosen filter stays.
  Toggle(2)->OnTogglePressed();
  const size_t armour = book->CurrentIngredients.size();
  Show();
  // A reload would bring back the full list, so an unchanged armour count shows that the filter
  // survived.
  EXPECT_EQ(book->CurrentIngredients.size(), armour);
}

TEST_F(IngredientsBookTest, EachHeldUnitMarksOnePlaceOfTheRecipe) {
  // The leather cap takes leather twice.
  const auto needs = LobbyContent::GetCatalogItem("53")->Ingredients();
  ASSERT_EQ(needs.size(), 2u);
  ASSERT_TRUE(needs[0]->ItemId() == "3" && needs[1]->ItemId() == "3");
  Known() = {"53"};
  const struct {
    int32_t leather;
    std::vector<bool> marks;
  } cases[] = {{0, {false, false}}, {1, {true, false}}, {2, {true, true}}, {5, {true, true}}, {1, {true, false}}};
  for (const auto& c : cases) {
    Hold({{"3", c.leather}});
    Show();
    EXPECT_EQ(Marks("53"), c.marks) << c.leather << " held, on showing again";
  }
}

TEST_F(IngredientsBookTest, ARecipeTheServerTeachesShowsOnTheNextShowing) {
  Known().assign(recipes.begin(), recipes.begin() + 3);
  Show();
  ASSERT_EQ(book->Ingredients.size(), 3u);
  // Reading a scroll: the server adds the recipe to its own list, which the store refers to.
  const std::optional<std::string> learned = LocalServerManager::PlayerInstance()->InventoryManager->LearnRandomIngredient();
  ASSERT_TRUE(learned);
  Show();
  EXPECT_EQ(book->Ingredients.size(), 4u);
  EXPECT_TRUE(Listed().count(*learned));
}

}  // namespace
