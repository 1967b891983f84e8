#pragma once
// The Zorv game's catalogue of pictures: icons, items and trophies cut from three sheets of 64-pixel
// cells, fixed tables from node types, screen kinds, attributes and trophies to cells, three shared
// sprite materials, the item-slot backgrounds and the player's arm frames.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "zorv/map/NodeType.h"
#include "zorv/run/MiniGameType.h"
#include "zorv/run/ZorvTrophyName.h"
#include "zorv/run/records/ZorvAttribute.h"
#include "zorv/run/records/ZorvItemName.h"

#define ZORV_ICON_NAME_MEMBERS(X)                                                                                  \
  X(Null, -1) X(Dice, 0) X(Fists, 1) X(Boss_Crown, 2) X(Check_Mark, 3) X(Inventory, 4) X(Pedestal, 5)             \
  X(Option_Gear, 6) X(Lock, 7) X(Speech_Bubble, 8) X(Coin, 9) X(Heart, 10) X(Sleep_Heart, 11) X(Stamina, 12)      \
  X(Experience, 13) X(Trophy, 14) X(Crown, 15) X(Shield, 16) X(Swords, 17) X(Cross, 18) X(Single_Sword, 19)      \
  X(Armor, 20) X(Stamina_Regen, 21) X(Hourglass, 22) X(Exclamation, 23) X(Purchase, 24) X(Stamina_Regen_Up, 25) \
  X(Double_Damage_Up, 26) X(Armor_Up, 27) X(UnkownNode, 28) X(Castle, 29) X(Chest, 30) X(ArmWrestler, 31)       \
  X(Spellbook, 32) X(Tinhelm_Face, 33) X(Dummy, 34) X(Piggy, 35) X(Gate, 36) X(Cutscene, 37) X(Gem, 38)          \
  X(Piano, 39) X(Cherry, 40) X(QuestIcon, 41) X(Swords_Elite, 42) X(Map, 43)
NAMED_ENUM(ZorvIconName, int32_t, ZORV_ICON_NAME_MEMBERS)

// The arm frames: bare fists and the same frames in padded gloves, index for index.
struct PlayerSprites {
  static constexpr const char* Resource = "Setup/PlayerSprites";
  // Sheet paths of the two frame sets.
  std::string Default_Arms_Sheet, Padded_Gloves_Sheet;
  std::vector<platform::SpritePtr> Default_Arms, Padded_Gloves;
  // The asset from the resources; a missing or damaged one gives empty sets (logged).
  static std::shared_ptr<PlayerSprites> Load();
};

// A sprite with the attribute it stands for; nothing reads it.
struct AttributeSprite {
  platform::SpritePtr Sprite;
  ZorvAttribute Attribute = ZorvAttribute::Null;
};

class ZorvSpritePool : public platform::Component {
 public:
  static constexpr int CellSize = 64;
  static constexpr const char* IconSheet = "Sprites/Zorv/ZorvIcons";
  static constexpr const char* ItemSheet = "Sprites/Zorv/ZorvItems";
  static constexpr const char* TrophySheet = "Sprites/Zorv/ZorvTrophies";
  // Every other trophy shows this cell.
  static constexpr int DefaultTrophyIndex = 38;

  // Template values (the sheets are loaded by path when not set).
  std::shared_ptr<platform::Texture> _zorvIcons, _zorvItemTexture, _trophiesTexture;
  platform::Material _default = platform::Material::Default();
  platform::Material _frozen = platform::Material::Tinted({0.55f, 0.8f, 1, 0.55f});
  platform::Material _light = platform::Material::Tinted({1, 1, 1, 0.8f});
  platform::SpritePtr _selectedItem, _unselectedItem, _unselectedItemPermanent;

  std::vector<platform::SpritePtr> ZorvIcons, ZorvItems, ZorvTrophies;

  static ZorvSpritePool* Instance() { return s_instance.Get(); }

  // Cuts into cols × rows cells of whole pixels, row-major from the top.
  static std::vector<platform::SpritePtr> SplitTextureIntoSprites(const std::shared_ptr<platform::Texture>& texture,
                                                                  int cols, int rows);

  static platform::SpritePtr GetZorvIcon(ZorvIconName iconName);
  static platform::SpritePtr GetZorvIcon(NodeType nodeType);
  static platform::SpritePtr GetZorvIcon(MiniGameType miniGameType);
  static platform::SpritePtr GetZorvItemSprite(ZorvItemName itemName);
  static platform::SpritePtr GetAttribute(ZorvAttribute attribute);
  static platform::SpritePtr GetTrophySprite(ZorvTrophyName trophy);

  // The tables, also for tests and the picture script's checks.
  static ZorvIconName IconOfNode(NodeType nodeType);
  static ZorvIconName IconOfScreen(MiniGameType miniGameType);
  static ZorvIconName IconOfAttribute(ZorvAttribute attribute);
  static int TrophyIndex(ZorvTrophyName trophy);

  // The materials; the ordinary one when there is no pool.
  static platform::Material MaterialDefault();
  static platform::Material MaterialFrozen();
  static platform::Material MaterialLight();
  static platform::SpritePtr SelectedItem();
  static platform::SpritePtr UnselectedItem();
  static platform::SpritePtr UnselectedPermanentItem();
  static const PlayerSprites* GetPlayerSprites();

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  std::shared_ptr<PlayerSprites> _playerSprites;
  static inline platform::SingleInstance<ZorvSpritePool> s_instance;
};
