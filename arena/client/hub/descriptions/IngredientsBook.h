#pragma once
// The recipe book: six recipes a page from the player's known-ingredient list (every recipe of the
// catalogue once the player owns "427"), each with its ingredients and a mark on every ingredient
// the player holds; four toggles filter the list, a page navigator turns the pages, and a picture
// opens the item window without buttons.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemEnums.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class PageNavigator;
class IngredientsBook;
class IngredientsMultiToggle;

// One picture of a recipe row (also a button).
class IngredientBookSubSlot : public platform::Component {
 public:
  platform::Image* Image = nullptr;
  platform::SceneObject* HaveItemMark = nullptr;  // the image's first child, when there is one
  std::shared_ptr<::InventoryItem> InventoryItem;

  void Init();
  void UpdateItem(const CatalogEntryPtr& entry, bool held);
  void OnItemPressed();

 private:
  bool _bound = false;
};

// One recipe row: its title, pictures (the result first) and the signs between them.
class IngredientBookSlot : public platform::Component {
 public:
  platform::Label* ItemTitleText = nullptr;
  std::vector<IngredientBookSubSlot*> IngredientImageSubSlot;
  std::vector<platform::Label*> Symbols;
  CatalogEntryPtr CachedItem;
  bool isInit = false;

  void Init();
  void UpdateItem(const CatalogEntryPtr& entry);
  // The next UpdateItem draws the row again even for the entry it shows (the holdings may have changed).
  void ForgetCachedItem() { _shown = false; }

 private:
  bool _shown = false;  // a row never given an entry shows its template, not "nothing"
};

// Copies a row template under itself.
class IngredientBookSlotHolder : public platform::Component {
 public:
  // `rowTemplate`: the registered template of a row's cell.
  platform::SceneObject* CreateSlot(const std::string& rowTemplate);
};

class IngredientsMultiToggleChild : public platform::Component {
 public:
  IngredientsMultiToggle* ToggleParent = nullptr;
  ::ItemType ItemType = ::ItemType::Size;
  std::vector<platform::SceneObject*> _objectsOn;
  std::vector<platform::SceneObject*> _objectsOff;

  void Init(IngredientsMultiToggle* parent);
  void SetType(::ItemType type) { ItemType = type; }
  void OnTogglePressed();
  void SetValue(bool on);

 private:
  bool _bound = false;
};

class IngredientsMultiToggle : public platform::Component {
 public:
  ::IngredientsBook* IngredientsBook = nullptr;
  std::vector<IngredientsMultiToggleChild*> Childs;

  void Init(::IngredientsBook* book);
  void GoToFirst();
  void OnButtonPressed(IngredientsMultiToggleChild* child);
};

class IngredientsBook : public platform::Component {
 public:
  static constexpr int32_t SLOT_COUNT = 6;
  // The purchase that makes every recipe known.
  static constexpr const char* ALL_INGREDIENTS = "427";
  static constexpr const char* ROW_TEMPLATE = "Prefabs/Hub/IngredientBookRow";

  std::vector<IngredientBookSlot*> Slots;
  std::optional<std::vector<std::string>> IngredientsData;  // the ids shown last (a copy)
  std::vector<CatalogEntryPtr> Ingredients;
  std::vector<CatalogEntryPtr> CurrentIngredients;
  int32_t CurrentPageID = 0;
  IngredientsMultiToggle* MultiToggle = nullptr;
  ::PageNavigator* PageNavigator = nullptr;
  bool allIngredientsLoaded = false;
  bool isInit = false;
  int32_t PageCount = 0;
  platform::SceneObject* Content = nullptr;

  void Init();
  void RefreshIngredients();
  void LoadAllIngredients();
  void UpdatePlayerIngredientsData(const std::vector<std::string>* ids);
  void UpdateCurrentIngredients(::ItemType type);
  void OnTogglePressed(IngredientsMultiToggleChild* child);
  void OnPageUpdate(int32_t page);

 protected:
  void OnShown() override;

 private:
  void ShowPage(int32_t page);
};

// The book's window (hidden) under `parent`, with the button that opens it placed at `buttonAt` of
// `buttonParent`.
IngredientsBook* BuildIngredientsBook(platform::SceneObject* parent, platform::SceneObject* buttonParent,
                                      platform::Vector2 buttonAt);
// The row template and the book's stops of the screen tour.
void RegisterHubIngredientsBookScreens();
