/*
 * Turns ids and kinds into sprites, using two sorts of static state: caches that fill as icons are
 * requested, and sheets that LoadSheets fills when Initialise runs. The item, spell and vector
 * icon lookups vet the id, try their cache, then load from a folder. Body, equipment, portrait and
 * thrown potion lookups search the loaded sheets, so before Initialise they find no picture there.
 * The tables behind ItemBodyPartSet and ClassSprites are parsed on demand. The sprites and tables
 * outlive the component until ResetCaches empties them; medals and map pictures belong to the
 * instance instead.
 */
#include "arena/client/data/SpritePool.h"

#include <cctype>

#include "foundation/GameStringPool.h"
#include "foundation/Missile.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/core/ResetList.h"

using platform::Log;
using platform::SpritePtr;

namespace {

using Cache = platform::Dictionary<std::string, SpritePtr>;

// Class-wide, created empty on first use and only growing.
Cache& ItemCache() {
  static Cache cache;
  return cache;
}
// May hold null sprites: a null entry records a name already tried without success. The item and
// spell caches store found sprites only.
Cache& IconCache() {
  static Cache cache;
  return cache;
}
Cache& SpellCache() {
  static Cache cache;
  return cache;
}
// Empty both before the first load and after a failed one; QuestionMark treats the two alike.
SpritePtr& QuestionMarkSlot() {
  static SpritePtr slot;
  return slot;
}
std::optional<ItemBodyPartSet>& BodyPartSetSlot() {
  static std::optional<ItemBodyPartSet> slot;
  return slot;
}
// Kept apart from the slot because an empty slot cannot tell "not read yet" from "read and
// failed".
bool& BodyPartSetRead() {
  static bool read = false;
  return read;
}
std::optional<ClassSprites>& ClassSpritesSlot() {
  static std::optional<ClassSprites> slot;
  return slot;
}

// A missing sheet is logged and becomes an empty one, so loading goes on and later lookups miss by
// their bounds checks.
SpritePool::Sheet LoadSheet(std::string_view path) {
  auto cells = platform::Sprite::TryLoadSheet(path);
  if (cells.empty()) Log::Error("The sprite sheet " + std::string(path) + " is missing; its pictures show nothing");
  return SpritePool::Sheet(cells.begin(), cells.end());
}

// Null for a position outside the sheet, which lets callers pass computed positions unchecked. The
// sign is tested first because a negative value cast to size_t would turn into a huge one. A slot
// inside the sheet may hold null too.
SpritePtr At(const SpritePool::Sheet& sheet, long index) {
  if (index < 0 || static_cast<size_t>(index) >= sheet.size()) return nullptr;
  return sheet[static_cast<size_t>(index)];
}

// An id fit for a resource path, or the reason it is refused (logged once per lookup).
bool UsableId(const std::string& id, const char* what) {
  if (id.empty()) {
    Log::Debug("Empty or null spriteID");
    return false;
  }
  // The second argument only words this message; the rule is the same for items, spells and icons.
  if (!SpritePool::IsSafeSpriteId(id)) {
    Log::Warning(std::string("The ") + what + " sprite id \"" + id + "\" holds path characters; showing the question mark");
    return false;
  }
  return true;
}

}  // namespace

// Ids are appended to a folder path, so a separator or ".." could lead out of that folder. "a.b"
// passes, while ".hidden" fails on its first character and "a/b" on the slash.
bool SpritePool::IsSafeSpriteId(std::string_view id) {
  if (id.empty() || id.find("..") != std::string_view::npos || id.front() == '.') return false;
  for (char c : id) {
    // isalnum is undefined for negative values, which a plain char above 127 can have.
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '_' && c != '-' && c != ' ' && c != '.') return false;
  }
  return true;
}

// Everything static that a lookup reads is emptied here, the sheets included. The sheets come back
// only through LoadSheets, so a reset has to come before the component is created, not after.
void SpritePool::ResetCaches() {
  ItemCache().Clear();
  IconCache().Clear();
  SpellCache().Clear();
  QuestionMarkSlot().reset();
  BodyPartSetSlot().reset();
  // Must be cleared together with the slot above, or ItemBodyPartSet would take the emptied slot
  // for a failed read and never try again.
  BodyPartSetRead() = false;
  ClassSpritesSlot().reset();
  EquipmentSprites.reset();
  EquipmentSpriteData.reset();
  DemonSprite.reset();
  for (Sheet* s : {&MaleBodySprites, &FemaleBodySprites, &MaleHairSprites, &FemaleHairSprites, &EyeSprites,
                   &BrowsSprites, &BeardSprites, &ThrowableSprites, &Swords, &Axes, &Blunts, &Staves, &Daggers,
                   &Armors, &Helmets, &Shields, &UnitPortraits})
    s->clear();
}

// Registers the instance, fills the sheets, then hooks up the missiles, so a missile that asks for
// its picture finds the sheet already loaded.
void SpritePool::Initialise() {
  s_instance.Claim(this);
  LoadSheets();
  // Thrown potions fly as their own picture while the catalogue lives.
  Missile::GetThrowableSprite.Set(this, [](ActionEventName action) { return GetThrowableSprite(action); });
}

// Gives up only the instance; the static sheets and caches stay filled.
void SpritePool::OnDestroyed() { s_instance.Release(this); }

void SpritePool::LoadSheets() {
  // A missing or damaged table leaves none; the equipment lookups then skip it.
  EquipmentSpriteData = GameStringPool::LoadObjectFromSetup<::EquipmentItemSpriteData>("EquipmentSpriteData");

  const std::string parts(BODY_PARTS);
  MaleHairSprites = LoadSheet(parts + "male_hair_body");
  FemaleHairSprites = LoadSheet(parts + "female_hair_body");
  MaleBodySprites = LoadSheet(parts + "male_body");
  FemaleBodySprites = LoadSheet(parts + "female_body");
  BrowsSprites = LoadSheet(parts + "brows_body");
  EyeSprites = LoadSheet(parts + "eyes_body");
  BeardSprites = LoadSheet(parts + "beard_body");

  const std::string equipment(EQUIPMENT);
  Swords = LoadSheet(equipment + "swords_body");
  Axes = LoadSheet(equipment + "axes_body");
  Blunts = LoadSheet(equipment + "blunts_body");
  Staves = LoadSheet(equipment + "staves_body");
  Daggers = LoadSheet(equipment + "daggers_body");
  Armors = LoadSheet(equipment + "armors_body");
  Helmets = LoadSheet(equipment + "helmets_body");
  Shields = LoadSheet(equipment + "shields_body");
  // Needs at least 49 armors, as position 48 counts from zero. With a shorter sheet the assignment
  // is skipped.
  if (Armors.size() > static_cast<size_t>(DEMON_ARMOR_INDEX)) DemonSprite = Armors[DEMON_ARMOR_INDEX];
  // An existing dictionary is kept when the component is created again, so names already in it
  // keep their earlier sprite until ResetCaches. Within one load the order of the sheets below
  // decides: a name in both Swords and Axes stays with Swords.
  if (!EquipmentSprites) EquipmentSprites = std::make_unique<platform::Dictionary<std::string, SpritePtr>>();
  for (const Sheet* sheet : {&Swords, &Axes, &Blunts, &Staves, &Daggers, &Armors, &Helmets, &Shields})
    for (const SpritePtr& sprite : *sheet)
      if (sprite && !EquipmentSprites->ContainsKey(sprite->Name())) EquipmentSprites->Add(sprite->Name(), sprite);

  UnitPortraits = LoadSheet(PORTRAITS);
  ThrowableSprites = LoadSheet(THROWABLES);
}

// Goes through GetIconSprite once and then keeps the sprite. If the picture is missing the slot
// stays empty and later calls ask again, but the icon cache answers them with its stored miss, so
// the result is null without another load.
SpritePtr SpritePool::QuestionMark() {
  SpritePtr& slot = QuestionMarkSlot();
  if (!slot) slot = GetIconSprite(std::string(QUESTION_MARK));
  return slot;
}

SpritePtr SpritePool::GetIconSprite(const std::string& iconName) {
  if (!UsableId(iconName, "icon")) {
    // The question mark itself must never recurse into this branch.
    return iconName == QUESTION_MARK ? nullptr : QuestionMark();
  }
  // Find returns a pointer to the entry, so a cached miss is a valid pointer to a null sprite and
  // ends the lookup here as well.
  if (const SpritePtr* cached = IconCache().Find(iconName)) return *cached;
  SpritePtr sprite = platform::Sprite::TryLoad(std::string(VECTOR_ICONS) + iconName);
  if (!sprite) Log::Debug("No vector icon \"" + iconName + "\"");
  IconCache().Add(iconName, sprite);
  return sprite;
}

// Only found sprites enter the cache. A missing id is therefore looked up on disk at each request,
// and a picture added later is picked up.
SpritePtr SpritePool::GetItemSprite(const std::string& spriteId) {
  if (!UsableId(spriteId, "item")) return QuestionMark();
  if (const SpritePtr* cached = ItemCache().Find(spriteId)) return *cached;
  SpritePtr sprite = platform::Sprite::TryLoad(std::string(ITEMS) + spriteId);
  // The chest folder is tried only for ids containing "chest": "golden_chest" gets a second
  // attempt, "golden_sword" does not.
  if (!sprite && spriteId.find("chest") != std::string::npos)
    sprite = platform::Sprite::TryLoad(std::string(CHESTS) + spriteId);
  if (!sprite) {
    Log::Debug("No item icon \"" + spriteId + "\"; showing the question mark");
    return QuestionMark();
  }
  ItemCache().Add(spriteId, sprite);
  return sprite;
}

SpritePtr SpritePool::GetSpellSprite(const std::string& spriteId) {
  if (!UsableId(spriteId, "spell")) return QuestionMark();
  if (const SpritePtr* cached = SpellCache().Find(spriteId)) return *cached;
  SpritePtr sprite = platform::Sprite::TryLoad(std::string(SPELLS) + spriteId);
  if (!sprite) {
    Log::Debug("No spell icon \"" + spriteId + "\"; showing the question mark");
    return QuestionMark();
  }
  SpellCache().Add(spriteId, sprite);
  return sprite;
}

// The id is compared with sprite names and never becomes part of a path, so it needs no vetting.
SpritePtr SpritePool::GetUnitPortrait(const std::string& spriteId) {
  for (const SpritePtr& sprite : UnitPortraits)
    if (sprite && sprite->Name() == spriteId) return sprite;
  return QuestionMark();
}

// Returns the pictures in drawing-frame order, or an empty vector for an unknown sex, a negative
// index, a part without a case or a position past the sheet. Brows and eyes depend on the sex
// alone, yet a negative index still gives none for them.
std::vector<SpritePtr> SpritePool::GetBodySprite(CharacterBodyPartType part, uint8_t sex, int index) {
  std::vector<SpritePtr> out;
  if (sex != SEX_MALE && sex != SEX_FEMALE) return out;
  if (index < 0) return out;
  const bool male = sex == SEX_MALE;
  const long i = index;
  // Empty cells are dropped, so a caller never receives a null sprite but may receive fewer than
  // three body frames.
  auto add = [&out](SpritePtr s) {
    if (s) out.push_back(std::move(s));
  };
  switch (part) {
    // Skin 2 uses cells 6, 7 and 8, so the sheet must hold at least nine.
    case CharacterBodyPartType::Body: {
      const Sheet& sheet = male ? MaleBodySprites : FemaleBodySprites;
      // A skin is three frames; a skin cut short by the sheet is none at all.
      if (static_cast<size_t>(3 * i + 2) < sheet.size())
        for (long k = 0; k < 3; ++k) add(sheet[static_cast<size_t>(3 * i + k)]);
      break;
    }
    // Hair styles lie two cells apart and the first of the pair is taken: style 1 reads cell 2.
    case CharacterBodyPartType::Hair: add(At(male ? MaleHairSprites : FemaleHairSprites, 2 * i)); break;
    case CharacterBodyPartType::Brows: add(At(BrowsSprites, male ? 0 : 1)); break;
    case CharacterBodyPartType::Beard:
      if (male) add(At(BeardSprites, i));
      break;
    case CharacterBodyPartType::Eyes: add(At(EyeSprites, male ? 0 : 1)); break;
    default: break;
  }
  return out;
}

// The sub type matters for weapons only; armor, helmets and shields ignore it. The pointer leads
// to a static sheet, which may be empty.
const SpritePool::Sheet* SpritePool::GetEquipment(ItemType type, ItemSubType subType) {
  switch (type) {
    case ItemType::Weapon:
    case ItemType::Weapon_Two_Hand:
      switch (subType) {
        case ItemSubType::Sword: return &Swords;
        case ItemSubType::Dagger: return &Daggers;
        case ItemSubType::Axe: return &Axes;
        case ItemSubType::Mace: return &Blunts;
        case ItemSubType::Staff: return &Staves;
        default: return nullptr;
      }
    case ItemType::Armor: return &Armors;
    case ItemType::Helmet: return &Helmets;
    case ItemType::Shield: return &Shields;
    default: return nullptr;
  }
}

// Tries the item's own worn look first, through item id, equipment key and data to the sprite
// named there. Failing that, it takes the first sprite of the sheet for the entry's kind. Null
// means that neither step gave a picture.
SpritePtr SpritePool::GetEquipmentSprite(const std::string& itemSpriteId, const CatalogItemExpanded* entry,
                                         std::optional<::EquipmentData>& equipmentData) {
  // Cleared first so that a caller reusing the variable does not keep the data of an earlier item.
  equipmentData.reset();
  if (!itemSpriteId.empty() && EquipmentSpriteData) {
    if (const std::string* key = EquipmentSpriteData->ItemToEquipmentSprites.Find(itemSpriteId)) {
      if (const ::EquipmentData* data = EquipmentSpriteData->EquipmentData.Find(*key)) equipmentData = *data;
    } else {
      Log::Debug("NOT FOUND :" + itemSpriteId);
    }
  }
  if (equipmentData && EquipmentSprites)
    if (const SpritePtr* sprite = EquipmentSprites->Find(equipmentData->SpriteID)) return *sprite;
  if (!entry || !entry->CustomCatalogItemData) return nullptr;
  const Sheet* sheet = GetEquipment(entry->ItemType(), entry->ItemSubType());
  if (!sheet || sheet->empty() || !sheet->front()) return nullptr;
  // The default look of that kind of equipment.
  const SpritePtr& first = sheet->front();
  if (EquipmentSpriteData)
    if (const std::string* key = EquipmentSpriteData->ItemToEquipmentSprites.Find(first->Name()))
      if (const ::EquipmentData* data = EquipmentSpriteData->EquipmentData.Find(*key)) equipmentData = *data;
  return first;
}

// Power and cure share position 0, so they look alike in flight. The highest position is 10, which
// takes a sheet of eleven pictures.
int SpritePool::ThrowablePosition(ActionEventName action) {
  using A = ActionEventName;
  switch (action) {
    case A::Throw_Potion_Red: return 7;
    case A::Throw_Potion_Redx2: return 10;
    case A::Throw_Potion_Blue: return 6;
    case A::Throw_Potion_Bluex2: return 4;
    case A::Throw_Potion_Green: return 3;
    case A::Throw_Potion_Greenx2: return 2;
    case A::Throw_Potion_Power: return 0;
    case A::Throw_Potion_Cure: return 0;
    case A::Throw_Potion_Weak: return 9;
    case A::Throw_Potion_Fire: return 5;
    case A::Throw_Potion_Ice: return 1;
    case A::Throw_Potion_Poison: return 8;
    default: return -1;
  }
}

SpritePtr SpritePool::GetThrowableSprite(ActionEventName action) {
  const int position = ThrowablePosition(action);
  // An action that throws no listed potion gives null, whereas a listed potion missing from the
  // sheet gives the first picture.
  if (position < 0) return nullptr;
  if (SpritePtr sprite = At(ThrowableSprites, position)) return sprite;
  return At(ThrowableSprites, 0);
}

// The first match wins and empty cells are skipped. A null sheet gives -1, so the result of
// GetEquipment can be passed straight in.
int SpritePool::GetIndex(std::string_view spriteName, const Sheet* sheet) {
  if (!sheet) return -1;
  for (size_t i = 0; i < sheet->size(); ++i)
    if ((*sheet)[i] && (*sheet)[i]->Name() == spriteName) return static_cast<int>(i);
  return -1;
}

const ::ItemBodyPartSet* SpritePool::ItemBodyPartSet() {
  if (!BodyPartSetRead()) {
    // Set before the read, so a missing or damaged table is logged once and not parsed again until
    // ResetCaches.
    BodyPartSetRead() = true;
    std::optional<std::string> text = platform::Resources::LoadText("Setup/ItemBodyParts");
    std::string reason;
    if (text) BodyPartSetSlot() = RecordSerializer::Deserialize<::ItemBodyPartSet>(std::string_view(*text), reason);
    if (!BodyPartSetSlot()) Log::Error("Setup/ItemBodyParts is missing or unreadable " + reason + "; no item body parts");
  }
  return BodyPartSetSlot() ? &*BodyPartSetSlot() : nullptr;
}

// A failed read leaves the slot empty, so the next call reads the file again; a successful one is
// kept.
const ::ClassSprites* SpritePool::ClassSprites() {
  if (!ClassSpritesSlot()) {
    Log::Debug("<color=blue>Loading ClassSprites</color>");
    std::optional<std::string> text = platform::Resources::LoadText("Setup/ClassData");
    std::string reason;
    if (text) ClassSpritesSlot() = RecordSerializer::Deserialize<::ClassSprites>(std::string_view(*text), reason);
    if (!ClassSpritesSlot()) Log::Error("Setup/ClassData is missing or unreadable " + reason + "; asked again next time");
  }
  return ClassSpritesSlot() ? &*ClassSpritesSlot() : nullptr;
}

SpritePtr SpritePool::GetMedalSprite(int medalIndex) const {
  if (medalIndex < 0 || medals.empty()) return QuestionMark();
  // Indexes past the end show the last medal: with 8 medals, index 12 becomes 7. The empty list is
  // handled above because size() - 1 would wrap around.
  return medals[std::min(static_cast<size_t>(medalIndex), medals.size() - 1)];
}

SpritePtr SpritePool::GetMapThumbnail(int mapId) const {
  // Map ids start at -1, whose picture is the first: id -1 reads position 0 and id 0 reads
  // position 1. Ids past the end also show the first.
  const long position = static_cast<long>(mapId) + 1;
  if (SpritePtr sprite = At(mapsBG, position)) return sprite;
  return At(mapsBG, 0);
}

namespace {
// Exists for its initialiser, which registers the reset during static initialisation.
const bool kReset = platform::ResetList::Add("sprite pool caches", &SpritePool::ResetCaches);
}  // namespace
