/*
 * Cuts the icon, item and trophy sheets into cells once, when the pool component initialises, and
 * then answers static lookups from those lists. A lookup by node type, screen, attribute or trophy
 * first goes through a fixed switch to a cell number, and that number then indexes the cut list.
 * The lookups reach the lists through the shared instance, so before a pool is claimed or after it
 * is released they give a null sprite or the default material. Item pictures take another path:
 * they are loaded by the sprite path in the item's own record and need no pool.
 */
#include "zorv/play/ZorvSpritePool.h"

#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "zorv/run/ZorvGameManager.h"

using platform::Log;
using platform::SpritePtr;

// The asset names the two sheets of 64-pixel frames.
struct PlayerSpritesFile {
  std::string Default_Arms, Padded_Gloves;
};
RECORD(PlayerSpritesFile, Default_Arms, Padded_Gloves)

std::shared_ptr<PlayerSprites> PlayerSprites::Load() {
  // The result is never null: a missing or unreadable asset returns this object with its sets
  // still empty, so callers need to check the frame count rather than the pointer.
  auto out = std::make_shared<PlayerSprites>();
  std::optional<std::string> text = platform::Resources::LoadText(Resource);
  std::optional<PlayerSpritesFile> file = text ? RecordSerializer::Deserialize<PlayerSpritesFile>(*text) : std::nullopt;
  if (!file) {
    Log::Error(std::string("The arm sprites ") + Resource + " are missing or unreadable; the arms show nothing");
    return out;
  }
  // The sheet paths are kept even when a sheet yields no frames below, so a filled path is no
  // proof that frames exist.
  out->Default_Arms_Sheet = file->Default_Arms;
  out->Padded_Gloves_Sheet = file->Padded_Gloves;
  for (auto& s : platform::Sprite::TryLoadSheet(file->Default_Arms)) out->Default_Arms.push_back(s);
  for (auto& s : platform::Sprite::TryLoadSheet(file->Padded_Gloves)) out->Padded_Gloves.push_back(s);
  // The sets replace each other frame for frame, so they must be as long as each other.
  if (out->Default_Arms.size() != out->Padded_Gloves.size()) {
    Log::Error("The bare and padded arm frames differ in number; both are cut to the shorter");
    // With 12 bare and 10 padded frames both sets end at 10, so an index valid in one is valid in
    // the other. A sheet that yields no frames at all therefore empties both sets.
    const size_t n = std::min(out->Default_Arms.size(), out->Padded_Gloves.size());
    out->Default_Arms.resize(n);
    out->Padded_Gloves.resize(n);
  }
  return out;
}

// Row-major order makes a cell's place in the result its number: in a sheet 8 cells wide with
// 64-pixel cells, index 10 is row 1, column 2, cut at x 128, y 64 and named with the suffix _10.
// The icon enum and the trophy table rely on this numbering.
std::vector<SpritePtr> ZorvSpritePool::SplitTextureIntoSprites(const std::shared_ptr<platform::Texture>& texture,
                                                               int cols, int rows) {
  std::vector<SpritePtr> out;
  // This guard also protects the divisions below from a zero column or row count, which Cut passes
  // for a sheet narrower or lower than 64 pixels.
  if (!texture || cols <= 0 || rows <= 0) return out;
  // Integer division drops the remainder, so pixels left over at the right and bottom edges belong
  // to no cell.
  const int w = texture->Width() / cols;
  const int h = texture->Height() / rows;
  out.reserve(static_cast<size_t>(cols * rows));
  // Rectangles here count from the top-left, so the top row is row 0.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      out.push_back(platform::Sprite::Create(texture, {c * w, r * h, w, h}, {0.5f, 0.5f},
                                             platform::Sprite::kDefaultPixelsPerUnit,
                                             texture->Name() + "_" + std::to_string(r * cols + c)));
  return out;
}

namespace {
std::vector<SpritePtr> Cut(const std::shared_ptr<platform::Texture>& texture) {
  if (!texture) return {};
  // The factor is 1/64, exact in binary floating point, so whole multiples of the cell size give
  // exact counts: a sheet of 512 by 384 pixels gives 8 columns and 6 rows, 48 cells. Sheet sides
  // should stay multiples of 64, because the cell size is worked out again from these counts.
  const int cols = static_cast<int>(static_cast<float>(texture->Width()) * 0.015625f);
  const int rows = static_cast<int>(static_cast<float>(texture->Height()) * 0.015625f);
  return ZorvSpritePool::SplitTextureIntoSprites(texture, cols, rows);
}

// A texture already set on the template wins over the path. A failed load is logged and returned
// as null, which Cut turns into an empty list, so each lookup in that sheet then gives no sprite.
std::shared_ptr<platform::Texture> SheetOr(const std::shared_ptr<platform::Texture>& set, const char* path) {
  if (set) return set;
  auto texture = platform::Texture::TryLoad(path);
  if (!texture) Log::Error(std::string("The sprite sheet ") + path + " is missing");
  return texture;
}

SpritePtr At(const std::vector<SpritePtr>& cells, int index) {
  // The negative test must come before the cast, since -1 as size_t would become a huge number. It
  // is also how ZorvIconName::Null, whose value is -1, ends as no sprite.
  if (index < 0 || static_cast<size_t>(index) >= cells.size()) return nullptr;
  return cells[static_cast<size_t>(index)];
}
}  // namespace

void ZorvSpritePool::Initialise() {
  s_instance.Claim(this);
  // The arm frames are independent of the three sheets, but each sheet must be resolved by SheetOr
  // before Cut reads it below.
  _playerSprites = PlayerSprites::Load();
  _zorvIcons = SheetOr(_zorvIcons, IconSheet);
  _zorvItemTexture = SheetOr(_zorvItemTexture, ItemSheet);
  _trophiesTexture = SheetOr(_trophiesTexture, TrophySheet);
  ZorvIcons = Cut(_zorvIcons);
  ZorvItems = Cut(_zorvItemTexture);
  ZorvTrophies = Cut(_trophiesTexture);
  // Slot backgrounds set on the template are kept; only the unset ones are loaded by path.
  if (!_selectedItem) _selectedItem = platform::Sprite::TryLoad("Sprites/Zorv/SlotSelected");
  if (!_unselectedItem) _unselectedItem = platform::Sprite::TryLoad("Sprites/Zorv/SlotUnselected");
  if (!_unselectedItemPermanent) _unselectedItemPermanent = platform::Sprite::TryLoad("Sprites/Zorv/SlotPermanent");
}

void ZorvSpritePool::OnDestroyed() {
  // Lookups after the pool has gone give none instead of reaching freed memory.
  s_instance.Release(this);
}

SpritePtr ZorvSpritePool::GetZorvIcon(ZorvIconName iconName) {
  // The enum's value is the cell number itself, so Heart, with value 10, is cell 10 of the icon
  // sheet. Reordering the sheet or renumbering the enum breaks the match unless both change
  // together.
  const auto id = static_cast<int32_t>(iconName);
  Log::Debug("Looking for icon: " + EnumToString(iconName) + " id: " + std::to_string(id));
  ZorvSpritePool* pool = Instance();
  SpritePtr sprite = pool ? At(pool->ZorvIcons, id) : nullptr;
  if (!sprite) Log::Debug("Invalid sprite index!");
  return sprite;
}

// Null here means that the node shows no icon, while an unknown or null node type still gets a
// visible one. A new node type falls to the default and shows nothing until it is given a case.
ZorvIconName ZorvSpritePool::IconOfNode(NodeType nodeType) {
  using I = ZorvIconName;
  switch (nodeType) {
    case NodeType::Null: return I::UnkownNode;
    case NodeType::TableGame: return I::Dice;
    case NodeType::Varrin: return I::Swords;
    case NodeType::Boss: return I::Boss_Crown;
    case NodeType::Chest: return I::Chest;
    case NodeType::Fire: return I::Sleep_Heart;
    case NodeType::Spell: return I::Spellbook;
    case NodeType::NewVarrin: return I::Null;
    case NodeType::ArmWrestling: return I::ArmWrestler;
    case NodeType::Hogwhirl: return I::Piggy;
    case NodeType::Dummy: return I::Dummy;
    case NodeType::Start: return I::Gate;
    case NodeType::Piano: return I::Piano;
    case NodeType::Shop: return I::Tinhelm_Face;
    case NodeType::Quest: return I::Map;
    case NodeType::Varrin_Elite: return I::Swords_Elite;
    case NodeType::Unknown: return I::UnkownNode;
    default: return I::Null;
  }
}

SpritePtr ZorvSpritePool::GetZorvIcon(NodeType nodeType) {
  const ZorvIconName icon = IconOfNode(nodeType);
  // Stopping at Null gives the same null sprite as the lookup by name would, but without its debug
  // messages about an invalid index.
  return icon == ZorvIconName::Null ? nullptr : GetZorvIcon(icon);
}

ZorvIconName ZorvSpritePool::IconOfScreen(MiniGameType type) {
  using I = ZorvIconName;
  switch (type) {
    case MiniGameType::TapTap: return I::Dummy;
    case MiniGameType::ArmWrestling: return I::ArmWrestler;
    case MiniGameType::GuessTheHand: return I::Chest;
    case MiniGameType::Puzzle: return I::Dice;
    // Several screens may share a cell: Puzzle and MemoryGame both show the dice.
    case MiniGameType::MemoryGame: return I::Dice;
    case MiniGameType::Piano: return I::Piano;
    case MiniGameType::Boxing: return I::Swords;
    case MiniGameType::Quest: return I::QuestIcon;
    default: return I::Null;
  }
}

SpritePtr ZorvSpritePool::GetZorvIcon(MiniGameType miniGameType) {
  const ZorvIconName icon = IconOfScreen(miniGameType);
  return icon == ZorvIconName::Null ? nullptr : GetZorvIcon(icon);
}

SpritePtr ZorvSpritePool::GetZorvItemSprite(ZorvItemName itemName) {
  try {
    // The record lookup may throw, for which the catch returns no sprite; an item without a record
    // or with an empty path gives the same result, so callers have one case to handle.
    auto item = ZorvGameManager::GetScriptableItem(itemName);
    if (!item || item->_sprite.empty()) return nullptr;
    return platform::Sprite::TryLoad(item->_sprite);
  } catch (const std::exception& e) {
    Log::Debug(std::string("No sprite for the item: ") + e.what());
    return nullptr;
  }
}

ZorvIconName ZorvSpritePool::IconOfAttribute(ZorvAttribute attribute) {
  using A = ZorvAttribute;
  using I = ZorvIconName;
  switch (attribute) {
    case A::ExpTotal: return I::Experience;
    case A::Damage: return I::Swords;
    case A::HP:
    // A current value and its maximum share one icon, here and for ARM and SP below, so the
    // picture alone does not tell them apart.
    case A::HP_Max: return I::Heart;
    case A::ARM:
    case A::ARM_Max:
    case A::Armor: return I::Armor;
    case A::Speed: return I::Hourglass;
    case A::SP:
    case A::SP_Max: return I::Stamina;
    case A::SP_Regen:
    case A::StaminaRegenUp:
    case A::SP_Regen_Percent: return I::Stamina_Regen_Up;
    case A::Gold: return I::Coin;
    case A::DoubleDamage: return I::Double_Damage_Up;
    case A::DoubleArmor: return I::Armor_Up;
    case A::Gold_Bonus: return I::Purchase;
    case A::Gem: return I::Gem;
    default: return I::Null;
  }
}

SpritePtr ZorvSpritePool::GetAttribute(ZorvAttribute attribute) {
  ZorvSpritePool* pool = Instance();
  if (!pool || pool->ZorvItems.empty()) return nullptr;
  const ZorvIconName icon = IconOfAttribute(attribute);
  return icon == ZorvIconName::Null ? nullptr : GetZorvIcon(icon);
}

// The numbers are cells of the trophy sheet, counted row by row from 0. Tiers of one feat sit side
// by side, such as Combo_0 to Combo_2 in cells 3 to 5, but the enum's own values are not used, so
// a trophy added without a case shows the default cell.
int ZorvSpritePool::TrophyIndex(ZorvTrophyName trophy) {
  using T = ZorvTrophyName;
  switch (trophy) {
    case T::First_Battle: return 43;
    case T::First_10: return 12;
    case T::First_25: return 13;
    case T::First_50: return 14;
    case T::First_100: return 15;
    case T::First_250: return 16;
    case T::First_500: return 17;
    case T::First_750: return 38;
    // This cell is shared with First_750 and equals DefaultTrophyIndex, so it does not identify a
    // trophy.
    case T::First_1000: return 38;
    case T::Defeat_Zorv_0: return 6;
    case T::Defeat_Zorv_1: return 7;
    case T::Defeat_Zorv_2: return 8;
    case T::Finish_Game: return 20;
    case T::Finish_Game_No_Damage: return 18;
    case T::Finish_Game_No_Items: return 10;
    case T::Flitterwing_0: return 32;
    case T::Flitterwing_1: return 33;
    case T::Flitterwing_2: return 34;
    case T::MemoryPuzzle_0: return 0;
    case T::MemoryPuzzle_1: return 1;
    case T::MemoryPuzzle_2: return 2;
    case T::Puzzle_0: return 40;
    case T::Puzzle_1: return 41;
    case T::Puzzle_2: return 42;
    case T::Finish_Game_No_Spells: return 39;
    case T::Piano_0: return 35;
    case T::Piano_1: return 36;
    case T::Piano_2: return 37;
    case T::TapTap_0: return 29;
    case T::TapTap_1: return 30;
    case T::TapTap_2: return 31;
    case T::ArmWrestler_0: return 26;
    case T::ArmWrestler_1: return 27;
    case T::ArmWrestler_2: return 28;
    case T::Combo_0: return 3;
    case T::Combo_1: return 4;
    case T::Combo_2: return 5;
    default: return DefaultTrophyIndex;
  }
}

SpritePtr ZorvSpritePool::GetTrophySprite(ZorvTrophyName trophy) {
  ZorvSpritePool* pool = Instance();
  if (!pool) return nullptr;
  return At(pool->ZorvTrophies, TrophyIndex(trophy));
}

platform::Material ZorvSpritePool::MaterialDefault() { return Instance() ? Instance()->_default : platform::Material::Default(); }
platform::Material ZorvSpritePool::MaterialFrozen() { return Instance() ? Instance()->_frozen : platform::Material::Default(); }
platform::Material ZorvSpritePool::MaterialLight() { return Instance() ? Instance()->_light : platform::Material::Default(); }
SpritePtr ZorvSpritePool::SelectedItem() { return Instance() ? Instance()->_selectedItem : nullptr; }
SpritePtr ZorvSpritePool::UnselectedItem() { return Instance() ? Instance()->_unselectedItem : nullptr; }
SpritePtr ZorvSpritePool::UnselectedPermanentItem() { return Instance() ? Instance()->_unselectedItemPermanent : nullptr; }
// The pointer is borrowed: the pool owns the frames, so it must not be kept beyond the pool's
// life. It is null without a pool.
const PlayerSprites* ZorvSpritePool::GetPlayerSprites() { return Instance() ? Instance()->_playerSprites.get() : nullptr; }
