/*
 * Turns a fighter's appearance record into sprites on the child parts of one object. Init collects
 * the parts and calls UpdateAppearance, which asks SpritePool for body sprites and resolves each
 * worn item id through the catalogue. Each result goes through Dress to the part of that layer,
 * and the part shows its first frame or hides itself. The part list is filled only in Init, so a
 * later UpdateAppearance relies on Init having run.
 */
#include "arena/client/kit/CharacterBodyManager.h"

#include "arena/client/data/SpritePool.h"
#include "arena/data/LobbyContent.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

using platform::SpritePtr;

// Stores the frames before Shown() reads them. An empty list gives a null sprite, which clears the
// renderer or image and switches the object off.
void CharacterBodyPart::SetSprites(std::vector<SpritePtr> sprites) {
  Sprites = std::move(sprites);
  const SpritePtr shown = Shown();
  if (auto* renderer = Object()->GetComponent<platform::SpriteRenderer>()) renderer->SetSprite(shown);
  if (auto* image = Object()->GetComponent<platform::Image>()) image->SetSprite(shown);
  Object()->SetActive(shown != nullptr);
}

void CharacterBodyManager::Init(float animationOffset, const ::CharacterAppearanceData& appearance) {
  // The true argument includes inactive children, so layers that SetSprites has hidden are still
  // collected. This must come before UpdateAppearance, because Dress finds its targets in
  // BodyParts.
  BodyParts = Object()->GetComponentsInChildren<CharacterBodyPart>(true);
  for (CharacterBodyPart* part : BodyParts) part->AnimationOffset = animationOffset;
  UpdateAppearance(appearance, true);
}

// The first part of the type wins. A body without that layer gives nullptr, and Dress then does
// nothing.
CharacterBodyPart* CharacterBodyManager::GetPart(CharacterBodyPartType type) const {
  for (CharacterBodyPart* part : BodyParts)
    if (part && part->type == type) return part;
  return nullptr;
}

void CharacterBodyManager::Dress(CharacterBodyPartType type, std::vector<SpritePtr> sprites) {
  if (CharacterBodyPart* part = GetPart(type)) part->SetSprites(std::move(sprites));
}

// Writes hidesHair only when the item lookup filled in equipment data. On every other path the
// caller's value stays, so the caller must set it to false first.
SpritePtr CharacterBodyManager::WornSprite(const std::string& itemId, bool* hidesHair) const {
  if (itemId.empty()) return nullptr;
  CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(itemId);
  if (!entry) {
    platform::Log::Warning("The fighter wears the unknown item \"" + itemId + "\"; that layer stays empty");
    return nullptr;
  }
  std::optional<EquipmentData> data;
  SpritePtr sprite = SpritePool::GetEquipmentSprite(entry->SpriteId().value_or(""), entry.get(), data);
  if (hidesHair && data) *hidesHair = data->HidesHair;
  return sprite;
}

// With initial false the body, brows, eyes and beard keep their frames even if the new look
// differs. Hair is dressed on each call because a helmet change can hide it or bring it back.
void CharacterBodyManager::UpdateAppearance(const ::CharacterAppearanceData& appearance, bool initial) {
  CharacterAppearanceData = appearance;
  const ::CharacterCreationData& look = appearance.CreationData;
  // Any sex value but female draws a man, as the stored looks do.
  Sex = look.Sex == SEX_FEMALE ? SEX_FEMALE : SEX_MALE;
  const uint8_t sex = Sex;
  if (initial) {
    Dress(CharacterBodyPartType::Body, SpritePool::GetBodySprite(CharacterBodyPartType::Body, sex, look.Skin));
    Dress(CharacterBodyPartType::Brows, SpritePool::GetBodySprite(CharacterBodyPartType::Brows, sex, 0));
    Dress(CharacterBodyPartType::Eyes, SpritePool::GetBodySprite(CharacterBodyPartType::Eyes, sex, look.Eyes));
    Dress(CharacterBodyPartType::Beard, SpritePool::GetBodySprite(CharacterBodyPartType::Beard, sex, look.Beard));
  }
  const ::CharacterEquipmentData& worn = appearance.EquipmentData;
  bool hidesHair = false;
  // Wraps a single sprite as a frame list; no sprite becomes an empty list rather than a list
  // holding a null.
  auto one = [](SpritePtr s) { return s ? std::vector<SpritePtr>{s} : std::vector<SpritePtr>{}; };
  Dress(CharacterBodyPartType::Sword, one(WornSprite(worn.SwordId, nullptr)));
  SpritePtr shield = WornSprite(worn.ShieldId, nullptr);
  // Follows the sprite found, not the id, so an unknown shield id leaves this false.
  HasShield = shield != nullptr;
  Dress(CharacterBodyPartType::Shield, one(shield));
  Dress(CharacterBodyPartType::Armor, one(WornSprite(worn.ArmorId, nullptr)));
  // The helmet must come before the hair, as it decides hidesHair. A helmet whose data has
  // HidesHair true gives the hair an empty list, which hides that layer; the next call without it
  // restores the hair.
  Dress(CharacterBodyPartType::Helmet, one(WornSprite(worn.HelmetId, &hidesHair)));
  Dress(CharacterBodyPartType::Hair,
        hidesHair ? std::vector<SpritePtr>{} : SpritePool::GetBodySprite(CharacterBodyPartType::Hair, sex, look.Hair));
}

void CharacterBodyManager::UpdateUnitTransformations(const std::vector<EffectName>&) {}
