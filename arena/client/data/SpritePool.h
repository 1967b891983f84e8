#pragma once
// Every arena picture by id or by kind: item, spell, class and vector icons, medals, map thumbnails,
// the body and equipment sheets of the fighter figures, enemy portraits and thrown potions. Icons
// asked for by id load on first request and stay cached; the figure sheets load when the component
// is created, so building a figure loads nothing. A lookup that misses gives the yellow question
// mark (or none where a caller tests for none), never an error.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/client/data/CharacterLook.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/records/ClassSprites.h"
#include "foundation/records/TitleRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

class SpritePool : public platform::Component {
 public:
  using Sheet = std::vector<platform::SpritePtr>;

  static constexpr std::string_view BODY_PARTS = "Sprites/Characters/Rev1/Varrin_Body_Parts/";
  static constexpr std::string_view EQUIPMENT = "Sprites/Characters/Rev1/Varrin_Body_Parts/Equipment/";
  static constexpr std::string_view PORTRAITS = "Sprites/Characters/Rev1/Enemy_Creatures/portraits";
  static constexpr std::string_view THROWABLES = "Sprites/EffectsSprites/Throwable_Items";
  static constexpr std::string_view VECTOR_ICONS = "Sprites/Vector_Icons/128px/";
  static constexpr std::string_view ITEMS = "Sprites/Items/";
  static constexpr std::string_view CHESTS = "Sprites/Items/chest-sheet/";
  static constexpr std::string_view SPELLS = "Sprites/Spells/";
  static constexpr std::string_view QUESTION_MARK = "UI_Icon_Question_yellow";
  static constexpr int DEMON_ARMOR_INDEX = 48;

  static SpritePool* Instance() { return s_instance.Get(); }

  // The figure sheets; replaced at each creation of the component.
  static inline Sheet MaleBodySprites, FemaleBodySprites, MaleHairSprites, FemaleHairSprites, EyeSprites, BrowsSprites,
      BeardSprites, ThrowableSprites;
  static inline Sheet Swords, Axes, Blunts, Staves, Daggers, Armors, Helmets, Shields;
  static inline Sheet UnitPortraits;
  // Every equipment sprite by name; the first sprite stored under a name keeps it.
  static inline std::unique_ptr<platform::Dictionary<std::string, platform::SpritePtr>> EquipmentSprites;
  static inline std::optional<::EquipmentItemSpriteData> EquipmentSpriteData;
  // Worn under the demon form.
  static inline platform::SpritePtr DemonSprite;

  // Set on the component in the scene.
  std::vector<platform::SpritePtr> medals;
  std::vector<platform::SpritePtr> mapsBG;

  static platform::SpritePtr QuestionMark();
  // A name without a picture gives none, now and later (the miss is cached).
  static platform::SpritePtr GetIconSprite(const std::string& iconName);
  static platform::SpritePtr GetItemSprite(const std::string& spriteId);
  static platform::SpritePtr GetSpellSprite(const std::string& spriteId);
  static platform::SpritePtr GetRpgIconSprite(const std::string& spriteId) { return GetSpellSprite(spriteId); }
  static platform::SpritePtr GetUnitPortrait(const std::string& spriteId);
  static std::vector<platform::SpritePtr> GetBodySprite(CharacterBodyPartType part, uint8_t sex, int index);
  // None for kinds that are not worn on the figure.
  static const Sheet* GetEquipment(ItemType type, ItemSubType subType);
  static platform::SpritePtr GetEquipmentSprite(const std::string& itemSpriteId, const CatalogItemExpanded* entry,
                                                std::optional<::EquipmentData>& equipmentData);
  static platform::SpritePtr GetThrowableSprite(ActionEventName action);
  // The sheet position a throw action shows, or -1 for other actions.
  static int ThrowablePosition(ActionEventName action);
  static int GetIndex(std::string_view spriteName, const Sheet* sheet);
  static const ::ItemBodyPartSet* ItemBodyPartSet();
  static const ::ClassSprites* ClassSprites();

  platform::SpritePtr GetMedalSprite(int medalIndex) const;
  platform::SpritePtr GetMapThumbnail(int mapId) const;

  // A sprite id names a file below its folder: letters, digits, '_', '-', ' ' and single dots only.
  static bool IsSafeSpriteId(std::string_view id);
  // Forgets the caches and the loaded sets (tests).
  static void ResetCaches();

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  static void LoadSheets();
  static inline platform::SingleInstance<SpritePool> s_instance;
};
