/*
 * Fills a scrolling list with one row per catalog entry, effect or trophy of the chosen kind and
 * lets the user narrow it by toggle or by search text. UpdateCatalogList rebuilds the rows from
 * the shared authoring data and ends in Sort, while SwitchToggle and UpdateSearch merely show or
 * hide rows that exist. Create has to run first, since it makes the toggles and OnShown does
 * nothing before it. Each item row turns its entry into a picture and a rich-text description, and
 * a click hands the entry to the callback the list gave the row.
 */
#include "arena/client/authoring/catalog/CatalogDisplayView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/data/SpritePool.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/GameColors.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/ClassType.h"
#include "foundation/records/StatName.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

using platform::Log;
using platform::SceneObject;

namespace {

// Text of nothing but blanks returns early, because substr with npos as its start would throw. "
// Fire ball \n" gives first = 2 and last = 10, so 9 characters remain and the inner blank stays.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Gives the member's name, or `none` for a number the enumeration has no name for, so stored data
// with an unknown number still yields text.
template <class E>
std::string NameOr(int32_t value, const char* none) {
  std::string_view name = EnumName(static_cast<E>(value));
  return name.empty() ? std::string(none) : std::string(name);
}

// Every member name of an enumeration from 0 up, in order.
template <class E>
std::vector<std::string> MemberNames() {
  std::vector<std::string> names;
  // Numbers without a name are skipped, so a name's position in the result equals its value only
  // while the enumeration has no gaps. SwitchToggle depends on that match for spells and
  // characters.
  for (int32_t v = 0; v < 255; ++v) {
    std::string_view name = EnumName(static_cast<E>(v));
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

// The item browser's label for an item type.
std::string ItemLabel(int32_t type) {
  // These strings are compared with the toggle texts in SwitchToggle, so they must stay letter for
  // letter the same as the labels listed in MakeToggles. Several types may share a label:
  // necklaces and rings both appear under "Ring".
  switch (static_cast<ItemType>(type)) {
    case ItemType::Weapon:
    case ItemType::Weapon_Two_Hand: return "Weapon";
    case ItemType::Armor: return "Armor";
    case ItemType::Boots: return "Boots";
    case ItemType::Gloves: return "Gloves";
    case ItemType::Helmet: return "Helmet";
    case ItemType::Shield: return "Shield";
    case ItemType::Necklace:
    case ItemType::Ring: return "Ring";
    case ItemType::Purchasable_Unique:
    case ItemType::Purchasable_Real_Money:
    case ItemType::Purchasable_Stackable: return "Purchase";
    // A type without a case of its own is still reachable, under "Misc".
    default: return "Misc";
  }
}

// Zero stands for a missing price map, a missing currency and a stored price of zero alike.
// Callers print no price for it, and Sort places it ahead of dearer entries.
uint32_t Price(const CatalogItem& item, std::string_view currency) {
  if (!item.VirtualCurrencyPrices) return 0;
  const uint32_t* price = item.VirtualCurrencyPrices->Find(std::string(currency));
  return price ? *price : 0;
}

// Reads the second child, which relies on the order MakeToggle creates them in; a toggle with
// fewer than two children has no label.
platform::Label* LabelOf(SceneObject* toggle) {
  const auto children = toggle ? toggle->Children() : std::vector<SceneObject*>{};
  return children.size() > 1 ? children[1]->GetComponent<platform::Label>() : nullptr;
}

}  // namespace

// ---- Browser ----

SceneObject* CatalogDisplayView::MakeToggle(SceneObject* parent, const std::string& label) {
  platform::Button* button = platform::DefaultControls::CreateButton(parent, "Toggle_" + label, "", {166, 52});
  // The button's own text child is not the label: the unselected look comes first.
  for (SceneObject* child : button->Object()->Children()) SceneObject::Destroy(child);
  SceneObject* toggle = button->Object();
  // The order of creation matters: SwitchToggle hides the first child to mark the chosen toggle,
  // and LabelOf expects the text as the second.
  SceneObject* unselected = SceneObject::Create("Unselected", toggle);
  platform::RectTransform::Get(unselected)->SetSizeDelta({166, 52});
  unselected->AddComponent<platform::Image>()->SetColor({0.18f, 0.2f, 0.26f, 1});
  platform::Label* text = platform::DefaultControls::CreateLabel(toggle, "Label", label, 22, {160, 48});
  text->SetAlignment(platform::TextAnchor::MiddleCenter);
  // Long enumeration names shrink, down to size 10, to fit the fixed width.
  text->SetAutoSize(true, 10, 22);
  return toggle;
}

// Runs once; a repeated call would append a second set of toggles. The toggles must exist before
// the first one is selected, which starts the list unfiltered.
void CatalogDisplayView::Create() {
  if (isInitialized) return;
  isInitialized = true;
  Log::Debug("*********************AWAKE CATALOG DISPLAY VIEW");
  if (_template) _template->SetActive(false);
  if (_viewPort) _viewPort->SetActive(true);
  MakeToggles();
  if (_toggleParent && !_toggleParent->Children().empty()) SwitchToggle(_toggleParent->Children().front());
}

void CatalogDisplayView::MakeToggles() {
  // Effects and trophies get no toggles made here; whatever already stands under _toggleParent
  // serves them.
  if (!_toggleParent || Type == CreationType::Effect || Type == CreationType::Trophy) return;
  switch (Type) {
    case CreationType::Item:
      for (const char* label : {"Armor", "Weapon", "Shield", "Helmet", "Gloves", "Boots", "Ring", "Misc", "Purchase"})
        toggleStrings.emplace_back(label);
      break;
    case CreationType::Spell:
      // Added in order of value, because SwitchToggle later turns a toggle's position back into
      // the enumeration's number.
      for (std::string& name : MemberNames<SpellType>()) toggleStrings.push_back(std::move(name));
      break;
    case CreationType::Character:
      for (std::string& name : MemberNames<ClassType>()) toggleStrings.push_back(std::move(name));
      break;
    default: break;
  }
  for (const std::string& label : toggleStrings) {
    SceneObject* toggle = MakeToggle(_toggleParent.Get(), label);
    // The handler holds a Ref and tests it before use, so a click does not reach a toggle that is
    // gone.
    platform::Ref<SceneObject> self(toggle);
    if (auto* button = toggle->GetComponent<platform::Button>()) {
      button->onClick.Add(this, [this, self] {
        // Choosing a toggle ends a search: left in place, the old text would be applied again by
        // OnShown and override the toggle.
        ClearSearchText();
        if (self) SwitchToggle(self.Get());
      });
    }
  }
}

// Puts the view back as it was left: sorted again, then filtered by the search text if there is
// one, otherwise by the last toggle chosen.
void CatalogDisplayView::OnShown() {
  if (!isInitialized) return;
  Sort();
  if (SearchField && !SearchField->Text().empty()) {
    CachedToggle.Reset();
    UpdateSearch(SearchField.Get());
  } else if (CachedToggle) {
    SwitchToggle(CachedToggle.Get());
  }
}

// Makes one toggle the current filter: it remembers it for OnShown, redraws the toggles' selection
// and sets each row's visibility. Rows are hidden, not removed, so the next choice can bring them
// back.
void CatalogDisplayView::SwitchToggle(SceneObject* toggle) {
  if (!toggle || !_toggleParent) return;
  CachedToggle = platform::Ref<SceneObject>(toggle);
  const auto toggles = _toggleParent->Children();
  ToggleIndex = static_cast<int32_t>(std::find(toggles.begin(), toggles.end(), toggle) - toggles.begin());
  platform::Label* label = LabelOf(toggle);
  const std::string chosen = label ? label->Text() : std::string();
  for (SceneObject* t : toggles) {
    const auto children = t->Children();
    // The first child is the unselected look, so hiding it on the chosen toggle is what marks the
    // selection.
    if (!children.empty()) children.front()->SetActive(t != toggle);
  }
  // The first toggle means no filter, whatever its text says.
  if (ToggleIndex == 0) {
    RefreshList();
    return;
  }
  // Skips the leading toggle so that the position becomes an enumeration number: the third toggle
  // has index 2, becomes 1 and shows spells whose type is 1. This holds while exactly one toggle
  // stands ahead of the enumeration's own and its names have no gaps. Items go by label instead,
  // since one label can cover several types.
  --ToggleIndex;
  for (auto& slot : CatalogItemSlots) {
    if (!slot) continue;
    bool shown = false;
    const AuthoringCatalogItem& item = slot->CatalogItem();
    switch (Type) {
      case CreationType::Item: shown = ItemLabel(slot->ItemType()) == chosen; break;
      case CreationType::Spell:
        shown = item.CustomCatalogSpellData && item.CustomCatalogSpellData->type == ToggleIndex;
        break;
      case CreationType::Character:
        shown = item.CustomCatalogCharacterData && item.CustomCatalogCharacterData->class_name == ToggleIndex;
        break;
      default: shown = true; break;
    }
    slot->Object()->SetActive(shown);
  }
  if (Type == CreationType::Effect)
    for (auto& object : EffectDataSlots)
      if (EffectDataSlot* slot = object ? object->GetComponent<EffectDataSlot>() : nullptr)
        object->SetActive(slot->GetEffectData().effectType == ToggleIndex);
}

void CatalogDisplayView::ClearSearchText() {
  // Emptied without notification, so that clearing the text does not itself start a search.
  if (SearchField) SearchField->SetTextWithoutNotify("");
}

void CatalogDisplayView::RefreshList() {
  for (auto& slot : CatalogItemSlots)
    if (slot) slot->Object()->SetActive(true);
  for (auto& slot : EffectDataSlots)
    if (slot) slot->SetActive(true);
}

// Filters by a piece of text, ignoring case. Items match on their name, type name or subtype name.
void CatalogDisplayView::UpdateSearch(platform::InputField* field) {
  // Adopts the given field if none was set, so that OnShown can find the text again.
  if (!SearchField && field) SearchField = platform::Ref<platform::InputField>(field);
  // Must come before the matching below: selecting the first toggle shows all rows again and would
  // undo a filter set earlier. It also leaves the full list in place when the text is empty.
  if (_toggleParent && !_toggleParent->Children().empty()) SwitchToggle(_toggleParent->Children().front());
  if (!field || field->Text().empty()) return;
  // Text of blanks alone trims to an empty term, which is found in every name, so all rows stay
  // shown.
  const std::string term = LowerCase(Trim(field->Text()));
  // Effect and trophy entries are found by their English name.
  for (auto& object : EffectDataSlots)
    if (EffectDataSlot* slot = object ? object->GetComponent<EffectDataSlot>() : nullptr)
      object->SetActive(LowerCase(slot->Name()).find(term) != std::string::npos);
  for (auto& slot : CatalogItemSlots) {
    if (!slot) continue;
    // Type names are read only for entries with item data; spells and characters are therefore
    // found by their name.
    const bool hasData = slot->CatalogItem().CustomCatalogItemData.has_value();
    const std::string type = hasData ? NameOr<::ItemType>(slot->ItemType(), "Size") : "Size";
    const std::string subType = hasData ? NameOr<::ItemSubType>(slot->ItemSubType(), "Size") : "Size";
    const bool shown = LowerCase(slot->Name()).find(term) != std::string::npos ||
                       LowerCase(type).find(term) != std::string::npos || LowerCase(subType).find(term) != std::string::npos;
    slot->Object()->SetActive(shown);
  }
}

// Orders the row list and then the scene objects to match. Spells and characters keep the
// catalog's order.
void CatalogDisplayView::Sort() {
  if ((Type == CreationType::Effect || Type == CreationType::Trophy) && _content) {
    // Trophies sort by TrophyName and effects by effectName, both numbers; an empty reference
    // counts as 0.
    auto number = [this](const platform::Ref<SceneObject>& o) -> int64_t {
      if (Type == CreationType::Trophy)
        if (auto* t = o ? o->GetComponent<TrophyDataSlot>() : nullptr) return t->GetTrophyData().TrophyName;
      if (auto* e = o ? o->GetComponent<EffectDataSlot>() : nullptr) return e->GetEffectData().effectName;
      return 0;
    };
    std::stable_sort(EffectDataSlots.begin(), EffectDataSlots.end(), [&](const auto& a, const auto& b) { return number(a) < number(b); });
    // Moving each row to the end in turn leaves the children in list order: after A, B and C have
    // been moved, they stand as A, B, C.
    for (auto& o : EffectDataSlots)
      if (o) o->SetAsLastSibling();
    return;
  }
  if (Type != CreationType::Item || !_content) return;
  // Empty references are dropped first, because the comparison dereferences both sides.
  std::vector<platform::Ref<CatalogItemSlot>> slots;
  for (auto& s : CatalogItemSlots)
    if (s) slots.push_back(s);
  std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) {
    auto key = [](const CatalogItemSlot& s) {
      const auto& data = s.CatalogItem().CustomCatalogItemData;
      // Compared from left to right: of two swords with the same type and subtype, the one for 50
      // gold comes before the one for 200, and rarity decides only at equal prices. Full ties keep
      // their previous order.
      return std::make_tuple(s.ItemType(), s.ItemSubType(), Price(s.CatalogItem().CatalogItem, CurrencyInfo::Gold),
                             data ? data->rarity : 0);
    };
    return key(*a) < key(*b);
  });
  for (auto& s : slots) s->Object()->SetAsLastSibling();
  CatalogItemSlots = std::move(slots);
}

// Rebuilds the list from the authoring data. The row lists are emptied before the objects are
// destroyed, and without a content object or data they simply stay empty.
void CatalogDisplayView::UpdateCatalogList() {
  Log::Debug("Updating Catalog of: " + Object()->Name());
  CatalogItemSlots.clear();
  EffectDataSlots.clear();
  if (!_content) return;
  for (SceneObject* child : _content->Children()) SceneObject::Destroy(child);
  if (!AssetMakerData) return;
  std::string_view wanted = Type == CreationType::Item        ? ItemClass::Item
                            : Type == CreationType::Spell     ? ItemClass::Spell
                            : Type == CreationType::Character ? ItemClass::Character
                                                              : std::string_view();
  // Effects and trophies are title records, not catalog entries, so they come from their own maps
  // and share EffectDataSlots.
  if (Type == CreationType::Effect || Type == CreationType::Trophy) {
    auto make = [this](const char* path) -> EffectDataSlot* {
      SceneObject* copy = platform::Templates::Instantiate(path, _content.Get());
      EffectDataSlot* slot = copy ? copy->GetComponent<EffectDataSlot>() : nullptr;
      if (!slot) return nullptr;
      // Handed over before the caller sets the record, so the slot already has the data when it is
      // filled.
      slot->AssetMakerData = AssetMakerData;
      EffectDataSlots.emplace_back(copy);
      return slot;
    };
    if (Type == CreationType::Effect && AssetMakerData->TitleEffects)
      for (const auto& [key, effect] : *AssetMakerData->TitleEffects)
        if (EffectDataSlot* slot = make(EFFECT_SLOT_TEMPLATE)) slot->SetEffectData(effect);
    if (Type == CreationType::Trophy && AssetMakerData->TrophiesData)
      for (const auto& [key, trophy] : *AssetMakerData->TrophiesData)
        if (auto* slot = dynamic_cast<TrophyDataSlot*>(make(TROPHY_SLOT_TEMPLATE))) slot->SetTrophyData(trophy);
    Sort();
    return;
  }
  // A kind without an item class has no catalog entries to show and ends with an empty list.
  if (wanted.empty() || !AssetMakerData->CatalogItems) return;
  for (const AuthoringCatalogItem& item : *AssetMakerData->CatalogItems) {
    if (item.CatalogItem.ItemClass != wanted) continue;
    SceneObject* copy = platform::Templates::Instantiate(_itemSlot, _content.Get());
    CatalogItemSlot* slot = copy ? copy->GetComponent<CatalogItemSlot>() : nullptr;
    if (!slot) continue;
    slot->catalogCreatorView = CatalogCreatorView;
    // Must precede SetCatalogItem, which looks up the title record through it at once; without it
    // the row would get the default picture and no ingredients.
    slot->AssetMakerData = AssetMakerData;
    slot->SetCatalogItem(item);
    CatalogItemSlots.emplace_back(slot);
  }
  Sort();
}

// Walks the scene children rather than CatalogItemSlots, so the result has the order on screen and
// respects the current filter. ActiveSelf reads the row's own flag, not whether its parents are
// shown.
std::vector<CatalogItemSlot*> CatalogDisplayView::ShownSlots() const {
  std::vector<CatalogItemSlot*> shown;
  if (!_content) return shown;
  for (SceneObject* child : _content->Children())
    if (CatalogItemSlot* slot = child->GetComponent<CatalogItemSlot>(); slot && child->ActiveSelf()) shown.push_back(slot);
  return shown;
}

// ---- Slot ----

void CatalogItemSlot::SetCatalogItem(const AuthoringCatalogItem& item) {
  _catalogItem = item;
  RefreshCustomData();
  RefreshView();
}

void CatalogItemSlot::OnClick() {
  Log::Debug("Item selected, loading item... " + Object()->Name());
  if (catalogCreatorView) catalogCreatorView(_catalogItem.CatalogItem);
}

// Chooses the picture through the title record with the same item id. Without a record the row
// falls back to the sprite of an empty id and hides its ingredients.
void CatalogItemSlot::RefreshCustomData() {
  const TitleCatalogItem* title = AssetMakerData && AssetMakerData->TitleCatalogItems
                                      ? AssetMakerData->TitleCatalogItems->Find(_catalogItem.CatalogItem.ItemId)
                                      : nullptr;
  const std::string& itemClass = _catalogItem.CatalogItem.ItemClass;
  if (!title) {
    if (_image) _image->SetSprite(SpritePool::GetItemSprite(""));
    if (_ingredientsTransform) _ingredientsTransform->SetActive(false);
    return;
  }
  if (itemClass == ItemClass::Item) {
    if (_image) _image->SetSprite(SpritePool::GetItemSprite(title->SpriteId));
    const std::vector<std::string> none;
    const auto& ingredients = _catalogItem.CustomCatalogItemData ? _catalogItem.CustomCatalogItemData->ingredientIds : none;
    if (!_ingredientsTransform) return;
    _ingredientsTransform->SetActive(!ingredients.empty());
    const auto icons = _ingredientsTransform->Children();
    // Walks the icons, not the ingredients: with four icons and two ingredients, the second of
    // them unknown, only the first icon shows. Ingredients beyond the last icon are not drawn.
    for (size_t i = 0; i < icons.size(); ++i) {
      const TitleCatalogItem* ingredient =
          i < ingredients.size() && AssetMakerData->TitleCatalogItems ? AssetMakerData->TitleCatalogItems->Find(ingredients[i]) : nullptr;
      icons[i]->SetActive(ingredient != nullptr);
      if (ingredient)
        if (auto* icon = icons[i]->GetComponent<platform::Image>()) icon->SetSprite(SpritePool::GetItemSprite(ingredient->SpriteId));
    }
  } else if (itemClass == ItemClass::Spell) {
    // Spells and characters draw from sprite pools of their own, so the same sprite id is looked
    // up in a different place for each class.
    if (_image) _image->SetSprite(SpritePool::GetSpellSprite(title->SpriteId));
    if (_ingredientsTransform) _ingredientsTransform->SetActive(false);
  } else if (itemClass == ItemClass::Character) {
    if (_image) _image->SetSprite(SpritePool::GetRpgIconSprite(title->SpriteId));
    if (_ingredientsTransform) _ingredientsTransform->SetActive(false);
  }
}

// Gives an empty text for an entry without spell data; otherwise the name with its cooldown in
// brackets, then the damage type and governing attribute.
std::string CatalogItemSlot::SpellDescription() const {
  const auto& spell = _catalogItem.CustomCatalogSpellData;
  const std::string& name = _catalogItem.CatalogItem.DisplayName;
  if (!spell) {
    Log::Debug("Not a spell! " + name);
    return {};
  }
  const std::string head = fmt::format("<color={0}>{1} ({2})</color>", GameColors::COLOR_PURPLE, name, spell->cooldown);
  const std::string body = fmt::format("DMG Type: {0}\nStat: {1}", NameOr<SpellDamageType>(spell->damage_type, ""),
                                       NameOr<StatName>(spell->governingAttribute, ""));
  return head + "\n" + body;
}

std::string CatalogItemSlot::ItemDescription() const {
  const ::CatalogItem& item = _catalogItem.CatalogItem;
  const auto& data = _catalogItem.CustomCatalogItemData;
  // True also guarantees that `data` is present, which the later reads of the stats rely on.
  const bool hasStats = data && data->Stats.StatValues;
  std::string levelPart;
  // The level is the stat under key "3", cut to a whole number: 4.9 reads "(Level: 4)", and 0.5
  // becomes 0 and is left out.
  if (hasStats)
    if (const StatFloat* level = data->Stats.StatValues->Find("3"); level && static_cast<int32_t>(level->A) != 0)
      levelPart = " (Level: " + std::to_string(static_cast<int32_t>(level->A)) + ")";
  const std::string title = fmt::format("<color={0}>{1}</color><color={3}>{2}</color>", GameColors::COLOR_PURPLE,
                                        item.DisplayName, levelPart, GameColors::COLOR_YELLOW);
  const std::string head = fmt::format("{0}:\t{1}", hasStats ? item.ItemId : std::string("N/A"), title);
  std::string type = data ? NameOr<::ItemType>(data->type, "null") : "null";
  std::string subType = data ? NameOr<::ItemSubType>(data->sub_type, "null") : "null";
  // A fighter class has no item data: its line names what it is instead of two placeholders.
  if (!data && _catalogItem.CustomCatalogCharacterData) {
    type = "Class";
    subType = NameOr<::ClassType>(_catalogItem.CustomCatalogCharacterData->class_name, "?");
  }
  // Prices, the stat count, the rarity and the mark need the price map, the data and the stats.
  std::string prices, available, rarity;
  size_t count = 0;
  // Currencies at zero are left out, and real money is stored in hundredths: 250 gold, no gems and
  // 499 give "250 g $ 4.99 ".
  if (item.VirtualCurrencyPrices && data && hasStats) {
    if (uint32_t gold = Price(item, CurrencyInfo::Gold)) prices += fmt::format("{0} g ", gold);
    if (uint32_t gems = Price(item, CurrencyInfo::Gem))
      prices += fmt::format("<color={1}>{0} gems </color> ", gems, GameColors::COLOR_PURPLE);
    if (uint32_t money = Price(item, CurrencyInfo::RealMoney)) prices += fmt::format("$ {0:.2f} ", money / 100.0);
    count = data->Stats.StatValues->Count();
    rarity = NameOr<RarityType>(data->rarity, "");
    if (data->purchasable == 1) available = "<color=lime> AVAILABLE</color>";
  } else if (hasStats) {
    count = data->Stats.StatValues->Count();
  }
  // RefreshView looks for the leading "<size=30>" to shrink the text, so the opening tag must stay
  // identical in both places. The arguments are numbered: the stat count comes last in the call
  // but prints before the prices.
  return fmt::format("<size=30>{0}\n{1}, {2}{3}  ({6})\n<color=#ffd200>{4}   </color><color=aqua>{5}</color></size> ", head,
                     type, subType, available, prices, rarity, count);
}

void CatalogItemSlot::RefreshView() {
  const bool spell = _catalogItem.CatalogItem.ItemClass == ItemClass::Spell;
  if (text) {
    // Each line gets its full height, so none is drawn over the one above: a description that
    // wraps to more lines than the slot holds is drawn smaller instead.
    const std::string description = spell ? SpellDescription() : ItemDescription();
    // Only text opening with this tag is shrunk, so spell descriptions keep their size and can
    // only have their lines set closer. Each try builds on the untouched description, replacing
    // the tag instead of stacking another in front.
    constexpr std::string_view large = "<size=30>";
    // The half unit absorbs small measuring differences, so text that just fits is not shrunk.
    const float room = text->GetRectTransform()->Size().y + 0.5f;
    // Reset before measuring, as an earlier refresh may have left tighter lines. If the text is
    // still too tall at the end, the spacing is the ratio rounded down: room 100.5 and height 120
    // give 0.8375, hence 0.83. It never goes below 0.75, so very long text can still exceed the
    // slot.
    text->SetLineSpacing(1);
    text->SetText(description);
    if (description.starts_with(large))
      for (int size = 29; size >= 20 && text->TextSize().y > room; --size)
        text->SetText(fmt::format("<size={}>", size) + description.substr(large.size()));
    // Still too tall at the smallest: set closer, just enough, rather than past the slot.
    if (const float needed = text->TextSize().y; needed > room)
      text->SetLineSpacing(std::max(0.75f, std::floor(room / needed * 100) / 100));
  }
  const auto& data = _catalogItem.CustomCatalogItemData;
  // An even sub_type, zero included, gets the dark background; other rows keep the colour they
  // have.
  if (data && data->sub_type % 2 == 0)
    if (auto* background = Object()->GetComponent<platform::Image>()) background->SetColor(GameColors::GetColor("#0E0B0BFF"));
}
