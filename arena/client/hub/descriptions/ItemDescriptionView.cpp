/*
 * Fills the item window from the current InventoryItem: a rich-text description, the price area,
 * the status icon and the enchantment marks. GetItemDescription refreshes icon and marks and then
 * builds the text, leaving early for items whose details must stay hidden, while SetCurrency
 * handles prices, durability and the picture's tint. The action methods change no item themselves;
 * they hand InventoryItem on as a signal, to a port, or to a selector or confirmation first.
 * Widgets are optional, so a layout may leave out those that are checked before use.
 */
#include "arena/client/hub/descriptions/ItemDescriptionView.h"

#include <cctype>
#include <exception>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/ports/ItemSignals.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/EffectInfo.h"
#include "arena/rules/GameColors.h"
#include "arena/rules/ItemInfo.h"
#include "foundation/GameStringPool.h"
#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

std::string Str(StringValueType key) { return GameStringPool::GetString(key); }

// Catalogue text can hold the word itself: "null" and "NULL" both count as no text. The cast to
// unsigned char is needed because tolower is undefined for negative char values.
bool IsNullText(const std::optional<std::string>& text) {
  if (!text || text->empty()) return true;
  std::string lower;
  for (char c : *text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "null";
}

// Null when there is no store or no character. Callers then go on with level 0 and class id 0. The
// pointer leads into the store's character, so fetch it anew for each use.
const CharacterCombinedData* CurrentFighter() {
  const PlayerData* store = PlayerData::Instance();
  const CharacterDataExpanded* character = store ? store->Character() : nullptr;
  return character ? &character->CombinedData : nullptr;
}

bool IsUnidentified(const InventoryItem& item) { return item.Status() == static_cast<int32_t>(ItemStatus::Unknown); }

void ShowHolder(const Ref<SceneObject>& holder, bool shown) {
  if (holder) holder->SetActive(shown);
}

}  // namespace

void ItemDescriptionView::Init(::DescriptionManagerView* manager) {
  DescriptionView::Init(manager);
  // The bar stays hidden until SetCurrency has an item to measure.
  if (_itemHealthBar) _itemHealthBar(std::nullopt);
}

// An item on offer shows its gold, gem and money costs; in any other description type the window
// shows durability and what the item sells for.
void ItemDescriptionView::SetCurrency() {
  if (!InventoryItem) return;
  const ::InventoryItem& item = *InventoryItem;
  if (DescriptionType == ::DescriptionType::ItemBuy) {
    if (_statusImage) _statusImage->Object()->SetActive(false);
    if (_itemHealthBar) _itemHealthBar(std::nullopt);
    const int32_t gold = item.GoldCost(), gem = item.GemCost();
    const std::string money = item.RealMoneyCost();
    // A text is written only for a price that exists. A label left with an older text does no
    // harm, because its holder is hidden below by the same condition.
    if (gold != 0 && _goldText) _goldText->SetText(FormatText("<color={1}>{0:n0}</color>", {Option::Count(gold), "#ffd200ff"}));
    if (gem != 0 && _gemText) _gemText->SetText(FormatText("<color={1}>{0:n0}</color>", {Option::Count(gem), "#c851d6"}));
    // The money price arrives as ready text, so it is escaped to keep its characters from being
    // read as rich-text tags. The other two are numbers and are formatted here.
    if (!money.empty() && _moneyText)
      _moneyText->SetText(FormatText("<color={1}>{0}</color>", {RichText::Escape(money), "#ffffffff"}));
    ShowHolder(_goldPrice, gold != 0);
    ShowHolder(_gemPrice, gem != 0);
    ShowHolder(_moneyPrice, !money.empty());
  } else {
    if (_itemHealthBar) {
      // HP is a percentage and the bar takes a ratio: 75 becomes 0.75. Kinds without durability
      // pass no value, which hides the bar.
      if (ItemInfo::HasHP(item.ItemType()))
        _itemHealthBar(item.HP() * 0.01f);
      else
        _itemHealthBar(std::nullopt);
    }
    const int32_t price = item.SellPrice();
    // Zero or less means the item cannot be priced for sale, so the title and the gold holder go
    // together.
    if (price <= 0) {
      if (_priceTitleText) _priceTitleText->Object()->SetActive(false);
      ShowHolder(_goldPrice, false);
    } else {
      if (_priceTitleText) {
        _priceTitleText->Object()->SetActive(true);
        _priceTitleText->SetText(FormatText("<color={1}>{0:n0}:</color>", {Str(StringValueType::PRICE), "#808080ff"}));
      }
      if (_goldText)
        _goldText->SetText(FormatText("<color={1}>{0:n0}</color>",
                                      {Option::Count(price), item.IsBroken() ? "#ff0000ff" : "#ffd200ff"}));
      ShowHolder(_goldPrice, true);
    }
    // Selling is shown in gold only. These must be switched off here because the same window may
    // have shown an offer before.
    ShowHolder(_gemPrice, false);
    ShowHolder(_moneyPrice, false);
  }
  // Must come after both branches, since it overwrites the amount they wrote. It leaves the
  // holder's visibility alone, so an item without a gold price still shows none.
  if (IsUnidentified(item) && _goldText) _goldText->SetText("?");
  // White is set explicitly so that the grey of a broken item does not stay on when the window
  // moves to another one.
  if (_itemImage) _itemImage->SetColor(item.IsBroken() ? kGrey : Color::White());
}

void ItemDescriptionView::UpdateStatusIcon() {
  if (!_statusImage || !InventoryItem) return;
  // Broken wins over locked: an item that is both gets the broken sprite in red.
  // GetItemDescription tests in the same order, so icon and text agree.
  if (InventoryItem->IsBroken()) {
    _statusImage->SetSprite(_broken);
    _statusImage->SetColor(GameColors::GetColor("#ff0000ff"));
    _statusImage->Object()->SetActive(true);
  } else if (InventoryItem->IsRewardLocked()) {
    _statusImage->SetSprite(_locked);
    _statusImage->SetColor(GameColors::GetColor("#ffd200ff"));
    _statusImage->Object()->SetActive(true);
  } else {
    _statusImage->Object()->SetActive(false);
  }
}

// Shows the marks only if at least one effect is an enchantment according to the effect catalogue.
// An effect the catalogue lacks, or a catalogue not yet loaded, counts as none.
void ItemDescriptionView::UpdateEnchantments() {
  if (!_enchantment_parent || !InventoryItem) return;
  bool enchanted = false;
  for (const ItemEffect& effect : InventoryItem->ItemEffects()) {
    const EffectData* data =
        LobbyContent::TitleEffectCatalog ? LobbyContent::TitleEffectCatalog->Find(std::to_string(effect.N)) : nullptr;
    if (data && EffectInfo::IsEnchantment(static_cast<EffectType>(data->effectType))) enchanted = true;
  }
  if (!enchanted) {
    _enchantment_parent->SetActive(false);
    return;
  }
  // Marks already under the parent are looked for before a new set is instantiated, so repeated
  // calls do not pile up copies.
  if (!ItemSlotEnchantments) ItemSlotEnchantments = _enchantment_parent->GetComponentInChildren<::ItemSlotEnchantments>(true);
  if (!ItemSlotEnchantments) {
    if (!Templates::Exists(ItemSlotEnchantments::TEMPLATE)) {
      Log::Debug("NULL PREFAB");
      return;
    }
    if (SceneObject* marks = Templates::Instantiate(ItemSlotEnchantments::TEMPLATE, _enchantment_parent.Get()))
      ItemSlotEnchantments = marks->GetComponent<::ItemSlotEnchantments>();
  }
  const bool shown = ItemSlotEnchantments && ItemSlotEnchantments->UpdateItemEnchantments(InventoryItem.get());
  // When the marks report nothing to show, the reference is dropped and the next enchanted item
  // looks them up again.
  if (!shown) ItemSlotEnchantments = nullptr;
  _enchantment_parent->SetActive(shown);
}

// Extra text that depends on the kind of item, or an empty string for kinds without any. It
// dereferences InventoryItem unchecked, so call it only after a null check, as GetItemDescription
// does.
std::string ItemDescriptionView::AddSpecialItemDescription() const {
  const ::InventoryItem& item = *InventoryItem;
  const std::string id = item.ItemId();
  std::string text;
  switch (item.ItemType()) {
    case ItemType::Book:
      if (id == "11") text = Str(StringValueType::TOME_DESC);
      break;
    case ItemType::Scroll: text = Str(StringValueType::SCROLL_DESC); break;
    case ItemType::Potion:
      if (IsUnidentified(item)) {
        text = Str(StringValueType::UNKNOWN_POTION);
      } else {
        // Each of the four stats gives one line if it is finite and not zero. Damage is worded as
        // dealt, the others as recovered: a potion with only HP_Max 50 gets a single recover line.
        for (StatName stat : {StatName::Damage, StatName::HP_Max, StatName::SP_Max, StatName::MP_Max}) {
          const float value = item.GetStat(stat);
          if (value == 0 || !std::isfinite(value)) continue;
          const StringValueType key =
              stat == StatName::Damage ? StringValueType::DESCRIPTION_DEALS_DMG : StringValueType::DESCRIPTION_RECOVER;
          text += "\n" + FormatText(Str(key), {OneDecimal(value), GameStringPool::GetStatName(stat)});
        }
        text += "\n" + Str(StringValueType::POTION_DESC);
      }
      break;
    case ItemType::Food:
      text = FormatText(Str(StringValueType::FOOD_DESC),
                        {std::to_string(ItemInfo::TruncateToInt(GameSpecs::CalculateHunger(item.Level())))});
      break;
    case ItemType::Chest: text = Str(StringValueType::CHEST_DESC); break;
    case ItemType::Other:
      // The enchanting test comes before the ids, so an enchanting item gets the orb text whatever
      // its id.
      if (item.IsEnchanting())
        text = Str(StringValueType::ORB_DESC);
      else if (id == "335")
        text = Str(StringValueType::HAMMER_DESC);
      else if (id == "334")
        text = Str(StringValueType::SHARP_STONE_DESC);
      break;
    case ItemType::Throwable: {
      const CharacterCombinedData* fighter = CurrentFighter();
      // The item's damage is truncated before the bonus is added: 12.7 with a bonus of 3 shows 15.
      // The bonus depends on the action name and the fighter's level, taken as 0 without a
      // fighter.
      const int32_t damage =
          ItemInfo::TruncateToInt(item.GetStat(StatName::Damage)) +
          ItemInfo::GetAddedThrowableDamage(ItemInfo::GetItemActionName(id), fighter ? fighter->Lvl : 0);
      if (damage != 0)
        text += "\n" + FormatText(Str(StringValueType::DESCRIPTION_DEALS_DMG),
                                  {std::to_string(damage), GameStringPool::GetStatName(StatName::Damage)});
      text += "\n" + Str(StringValueType::THROWABLE_DESC);
      break;
    }
    default: break;
  }
  // Returning before the formatting keeps an empty coloured block with its line break out of the
  // description.
  if (text.empty()) return {};
  return FormatText("<color={0}><size={2}>\n{1}</size></color>", {"#00ff00ff", text, "42"});
}

// One line for each effect that has catalogue data and a name; the others are logged and skipped.
// If all are skipped the result is still a single line break, not an empty string.
std::string ItemDescriptionView::AddEffects() const {
  const std::vector<ItemEffect> effects = InventoryItem->ItemEffects();
  if (effects.empty()) return {};
  std::string text = "\n";
  const LanguageType language = Option::Instance() ? Option::Instance()->Language() : LanguageType::English;
  for (const ItemEffect& effect : effects) {
    const EffectData* data =
        LobbyContent::TitleEffectCatalog ? LobbyContent::TitleEffectCatalog->Find(std::to_string(effect.N)) : nullptr;
    if (!data) {
      Log::Debug("Effect not found " + std::to_string(effect.N));
      continue;
    }
    const std::string name = LanguageInfo::GetLanguageFromDict(language, data->DisplayNames);
    if (name.empty()) {
      Log::Debug("No Display Name found for effect " + std::to_string(effect.N));
      continue;
    }
    // An enchantment is listed by name alone; the chance is worked out only for other effects.
    if (EffectInfo::IsEnchantment(static_cast<EffectType>(data->effectType))) {
      text += FormatText("<size={2}><color={0}>  + {1}</color></size>", {"#c851d6", name, "42"}) + "\n";
    } else {
      // The chance is cut to a whole percent: 25.9 shows as " (25% Chance)". From 100 upwards the
      // effect is certain and nothing is added.
      const int32_t chance = ItemInfo::TruncateToInt(effect.C);
      const std::string chanceText = chance < 100 ? FormatText(" ({0}% Chance)", {std::to_string(chance)}) : "";
      text += FormatText("<size={3}><color={0}>  + {1}{2}</color></size>", {"#c851d6", name, chanceText, "42"}) + "\n";
    }
  }
  return text;
}

// Builds the text from top to bottom and stops early for broken, locked and unidentified items, in
// that order. Moving a section across one of these returns changes what such items reveal.
std::string ItemDescriptionView::GetItemDescription() {
  if (!InventoryItem) return "null";
  const ::InventoryItem& item = *InventoryItem;
  // Both updates run before the early returns, so broken and locked items also get the right icon
  // and marks.
  UpdateStatusIcon();
  UpdateEnchantments();
  const bool unidentified = IsUnidentified(item);
  // An unidentified item is given the common colour, as its name would otherwise betray its
  // rarity.
  const std::string rarity =
      GameColors::GetRarityColor(unidentified ? RarityType::CommonOrDefault : item.Rarity());
  const std::string displayName = item.DisplayName().value_or("?");
  const std::string nameLine =
      FormatText("<align=center><color={1}><size={2}>{0}</size></color></align>", {displayName, rarity, "64"});
  std::string levelLine;
  if (item.Level() != 0)
    levelLine = FormatText("<align=center><color={1}><size={2}>{0}</size></color></align>",
                           {FormatText(Str(StringValueType::LEVEL_LINE), {std::to_string(item.Level())}), "#ffd200ff", "48"});
  const auto type = item.ItemType();
  const auto typeNumber = static_cast<int32_t>(type);
  // Items of type 19 to 21 get no type lines, and their description is white and unquoted instead
  // of gold and in quotation marks.
  const bool purchasableKind = typeNumber >= 19 && typeNumber <= 21;
  std::string typeLine, subTypeLine;
  const std::string typeText = GameStringPool::GetAType(type);
  std::string lowerType;
  for (char c : typeText) lowerType += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const CharacterCombinedData* fighter = CurrentFighter();
  if (lowerType != "other" && !purchasableKind) {
    const auto classType = static_cast<ClassType>(fighter ? fighter->ClassId : 0);
    // Only weapons have a native miss chance. For other kinds it is 0, which selects the plain
    // type line further down.
    const int32_t miss = ItemInfo::IsWeapon(type) ? ItemInfo::GetNativeMissChance(type, item.ItemSubType()) : 0;
    // The note on slower SP regeneration depends on the fighter's class, so the same shield can
    // read differently for two characters.
    if (type == ItemType::Shield && ClassInfo::HasShieldPenalty(classType)) {
      typeLine = FormatText(
          "<align=center><color={1}><size={5}>{0} <color={4}> ({2}% {3})</color></size></color></align>",
          {typeText, "#ffffffff", std::to_string(CharacterSpecs::SHIELD_PENALTY_PERCENT),
           GameStringPool::GetStatName(StatName::SP_Regen), "#808080ff", "64"});
    } else if (miss != 0) {
      typeLine = FormatText(
          "<align=center><color={1}><size={5}>{0} <color={4}>({2}% {3})</color></size></color></align>",
          {typeText, "#ffffffff", std::to_string(miss), GameStringPool::GetStatName(StatName::Miss_Chance),
           "#808080ff", "42"});
    } else {
      typeLine = FormatText("<align=center><color={1}><size={2}>{0}</size></color></align>", {typeText, "#ffffffff", "42"});
    }
    if (item.ItemSubType() != ItemSubType::NoneConsumable)
      subTypeLine = FormatText("<align=center><color={1}><size={2}>{0}</size></color></align>",
                               {GameStringPool::GetAType(item.ItemSubType()), "#808080ff", "42"});
  }
  const std::optional<std::string> description = item.Description();
  const bool hasDescription = !IsNullText(description);
  // Built for every item with a description, since the purchasable case near the end needs the
  // white version whatever the type number.
  const std::string whiteDescription =
      hasDescription ? FormatText("<color={1}><size={2}>\n{0}</size></color>", {*description, "#ffffffff", "42"}) : "";
  const std::string descriptionLine =
      purchasableKind ? whiteDescription
                      : (hasDescription ? FormatText("<color={1}><size={2}>\n\"{0}\"</size></color>",
                                                     {*description, "#ffd200ff", "42"})
                                        : "");

  std::string text = nameLine + "\n";
  for (const std::string* line : {&levelLine, &typeLine, &subTypeLine})
    if (!line->empty()) text += *line + "\n";
  if (item.IsBroken())
    return text + FormatText("\n<align=center><color=red>{0}</color></align>", {Str(StringValueType::BROKEN)});
  if (item.IsRewardLocked())
    return text + FormatText("\n<align=center><color={1}>{0}</color></align>", {Str(StringValueType::LOCKED), "#ff0000ff"});
  if (item.IsEquipment()) {
    try {
      const int32_t fighterLevel = fighter ? fighter->Lvl : 0;
      const auto [required, stat] = ItemInfo::GetItemRequirement(type, item.ItemSubType(), item.Level(), fighterLevel);
      // A negative requirement means there is none. The lines below appear only when the fighter
      // falls short; a requirement that is met stays silent.
      if (required >= 0) {
        const std::string statName = GameStringPool::GetStatName(stat);
        if (stat == StatName::Level) {
          // With level 10 required, a fighter of level 8 gets the red line and one of level 10
          // does not. Without a fighter the level is 0.
          if (fighterLevel < required)
            text += FormatText("<align=center><color=red>Requires {1} {0} to be equipped.</color></align>",
                               {std::to_string(required), statName}) + "\n";
        } else if (fighter && fighter->TotalStats.StatValues) {
          // Other stats are keyed by their number written as text. The base part is truncated
          // first, so 14.9 against 15 counts as 14 and the line appears. An unknown stat adds
          // nothing.
          if (const StatFloat* value = fighter->TotalStats.StatValues->Find(std::to_string(static_cast<int32_t>(stat))))
            if (ItemInfo::TruncateToInt(value->A) < required)
              text += FormatText("<align=center><color=red>Requires {0} base {1} to be equipped.</color></align>",
                                 {std::to_string(required), statName}) + "\n";
        }
      }
    } catch (const std::exception& e) {
      // A failed requirement lookup costs only that line; the rest of the description is still
      // built.
      Log::Debug(std::string("Error: ") + e.what());
    }
  }
  // The requirement stays visible, but this return keeps stats, effects and the description of an
  // unidentified item hidden.
  if (unidentified)
    return text + FormatText("\n<align=center><color={1}>{0}</color></align>", {Str(StringValueType::UNIDENTIFIED), "#ff0000ff"});
  text += AddSpecialItemDescription();
  if (item.Stats) {
    const std::string stats = GetStats(*item.Stats);
    if (!stats.empty()) text += FormatText("<color={1}><size={2}>\n{0}</size></color>", {stats, "#00ff00ff", "42"});
  }
  text += AddEffects();
  text += descriptionLine;
  // Throws away everything collected above, including level, type and stats, and keeps only the
  // name and the white description.
  if (item.IsPurchasable()) text = nameLine + "\n" + (whiteDescription.empty() ? "\n" : whiteDescription);
  const std::string id = item.ItemId();
  // Appended after the replacement above, so an upgrade that is also purchasable keeps its level
  // limit.
  if (ItemInfo::IsWeaponUpgrade(id) || ItemInfo::IsArmorUpgrade(id))
    text += FormatText("\n<color={1}>(Max +{0} Lv)</color>", {std::to_string(GameSpecs::MAX_ITEM_ADDED_LEVEL), "#00ff00ff"});
  return text;
}

// --- actions ---

void ItemDescriptionView::BuyItemWith_Money() {
  // Real money goes through its own seam, unlike gold and gems, which share one signal and differ
  // only in the message type.
  if (InventoryItem) DescriptionSeams::BuyWithMoney.Invoke(InventoryItem);
}

void ItemDescriptionView::BuyItemWith_Gold() { Dispatch<BuyItemRequestSignal>(LobbyMessageType::Buy_Item_Gold, InventoryItem); }

void ItemDescriptionView::BuyItemWith_Gem() { Dispatch<BuyItemRequestSignal>(LobbyMessageType::Buy_Item_Gem, InventoryItem); }

// Nothing is sold yet: the player picks a quantity first. GrabLoot opens the same selector with 1
// instead of 0.
void ItemDescriptionView::SellItem() { ShowQuantitySelector(0); }

void ItemDescriptionView::GrabLoot() { ShowQuantitySelector(1); }

// In battle the item goes to the battle port and the window closes at once. Elsewhere it becomes a
// signal, for some chests only after a confirmation.
void ItemDescriptionView::UseItem() {
  if (!InventoryItem) return;
  if (SceneLoaderMediator::CurrentScene() == SceneCode::Battle) {
    Log::Debug("Trying to USE Battle ITem: " + InventoryItem->DisplayName().value_or(""));
    BattlePort::Get().UseItemInBattle(InventoryItem);
    if (DescriptionManagerMediator* mediator = DescriptionManagerMediator::Instance()) mediator->CloseDescription();
    return;
  }
  // Asked only when the inventory already has a chest. If no pop-up handler exists, the code falls
  // through and uses the item without asking.
  if (InventoryItem->ItemType() == ItemType::Chest && HubPort::Get().InventoryHasChest()) {
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) {
      // The answer may come after this view is gone, so the callback holds a Ref and tests it
      // instead of capturing a bare this.
      Ref<ItemDescriptionView> self(this);
      popUps->ShowPopUp(
          WarningCategory::Warning, StringValueType::ITEMS_ALREADY_IN_CHEST, StringValueType::OK,
          [self] {
            if (self) self->SendUseItemSignal();
          },
          StringValueType::CANCEL, [] {});
      return;
    }
  }
  SendUseItemSignal();
}

void ItemDescriptionView::SendUseItemSignal() {
  // Checked again because the call can come from the confirmation, by which time the item may have
  // been cleared.
  if (!InventoryItem) return;
  Log::Debug("Trying to USE item in slot: " + InventoryItem->DisplayName().value_or(""));
  // The loading pop-up goes up before the signal is sent, so it is already there if the answer
  // comes during the dispatch.
  if (Option::HasServerAuthority)
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
      popUps->ShowLoadingPopUp(StringValueType::LOADING, StringValueType::SERVER_TIMEOUT, 10, false);
  Dispatch<UseItemSignal>(InventoryItem);
}

void ItemDescriptionView::UnlockItem() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  // Unlike using a chest, unlocking is never done unasked: without a pop-up handler nothing
  // happens.
  if (!popUps) return;
  Ref<ItemDescriptionView> self(this);
  popUps->ShowPopUp(
      WarningCategory::Warning, StringValueType::UNLOCK_REWARD, StringValueType::OK,
      [self] {
        if (self) self->ConfirmUnlockItem();
      },
      StringValueType::CANCEL, [] {});
}

// Reads InventoryItem when the player confirms, so it unlocks the item the view holds at that
// moment.
void ItemDescriptionView::ConfirmUnlockItem() { Dispatch<UnlockItemSignal>(InventoryItem); }

void ItemDescriptionView::EquipItem() { Dispatch<EquipItemSignal>(InventoryItem, ::DescriptionType::ItemEquip); }

// The same signal as EquipItem; only the description type tells the receiver that the secondary
// place is meant.
void ItemDescriptionView::EquipSecondaryItem() {
  Dispatch<EquipItemSignal>(InventoryItem, ::DescriptionType::Item_Equip_Secondary);
}

void ItemDescriptionView::UnEquipItem() { Dispatch<UnequipItemSignal>(InventoryItem); }

void ItemDescriptionView::DiscardItem() { Dispatch<DiscardItemSignal>(InventoryItem); }
