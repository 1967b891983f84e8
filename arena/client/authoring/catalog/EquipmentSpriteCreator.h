#pragma once
// The equipment sprite screen: every item picture paired with the body picture a fighter wears
// for it (and whether a helmet hides the hair), saved with the data set; and the image browser, a
// filtered grid of one folder's pictures the editors pick their pictures from.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/TitleRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiForward.h"

class SpriteEquipmentBrowser;
class SpriteEquipmentSlot;
class EquipmentBrowser;
class ItemEquipmentPairer;

class EquipmentSpriteCreator : public platform::Component {
 public:
  static EquipmentSpriteCreator* Instance() { return s_instance.Get(); }
  platform::Ref<::SpriteEquipmentBrowser> SpriteEquipmentBrowser;
  platform::Ref<::EquipmentBrowser> EquipmentBrowser;
  platform::Ref<::ItemEquipmentPairer> ItemEquipmentPairer;
  std::optional<EquipmentItemSpriteData> EquipmentSpriteData;

  bool IsInitialized() const { return isInitialized; }
  void Init();
  EquipmentItemSpriteData GetEquipmentSpriteData();
  void OpenEquipment(const platform::SpritePtr& itemSprite);
  void OnEquipmentSelected(const platform::SpritePtr& sprite);
  void OnItemSelected(SpriteEquipmentSlot* slot);

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnDestroyed() override;

 private:
  bool isInitialized = false;
  static inline platform::SingleInstance<EquipmentSpriteCreator> s_instance;
};

class SpriteEquipmentBrowser : public platform::Component {
 public:
  std::string Slot;  // the row template
  platform::Ref<platform::SceneObject> Content;
  platform::Ref<platform::InputField> SearchField;
  platform::Ref<::EquipmentSpriteCreator> EquipmentSpriteCreator;

  void Init(::EquipmentSpriteCreator* creator);
  void OnSearch(const std::string& text);
  EquipmentItemSpriteData GetEquipmentSpriteData();
  std::vector<SpriteEquipmentSlot*> Rows() const;
};

class SpriteEquipmentSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _itemImage, _equipmentImage;
  platform::Ref<platform::SceneObject> _checkMarkGO;
  platform::Ref<platform::Button> Button;
  platform::Ref<::EquipmentSpriteCreator> EquipmentSpriteCreator;

  platform::SpritePtr ItemSprite() const;
  platform::SpritePtr EquipmentSprite() const;
  void Init(const platform::SpritePtr& sprite, ::EquipmentSpriteCreator* creator);
  void Refresh();
  void OnSelect();
  void SetEquipmentSprite(const platform::SpritePtr& sprite, bool hidesHair);
};

class ItemEquipmentPairer : public platform::Component {
 public:
  platform::Ref<platform::Image> _itemImage, _equipmentImage;
  platform::Ref<platform::Button> _selectEquipmentBtn, _selectItemBtn, _deleteEquipmentmBtn;
  platform::Ref<platform::Toggle> _toggle;
  platform::Ref<::EquipmentSpriteCreator> EquipmentSpriteCreator;
  platform::Ref<SpriteEquipmentSlot> CurrentSlot;

  void Init(::EquipmentSpriteCreator* creator);
  void Refresh();
  void LoadEquipmentSprite(SpriteEquipmentSlot* slot);
  void SetEquipmentSprite(const platform::SpritePtr& sprite);
  void UpdateToggle(bool on);
  void DeleteEquipment();
  void OnSelectEquipment();
  void OnSelectItem();
};

class EquipmentSlot;
class EquipmentBrowser : public platform::Component {
 public:
  std::string Slot;
  platform::Ref<platform::SceneObject> Content;
  platform::Ref<::EquipmentSpriteCreator> EquipmentSpriteCreator;

  void Init(::EquipmentSpriteCreator* creator);
  void LoadSprites(const platform::SpritePtr& itemSprite);
  std::vector<EquipmentSlot*> Rows() const;
};

class EquipmentSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _equipmentImage;
  platform::Ref<platform::Button> Button;
  platform::Ref<::EquipmentSpriteCreator> EquipmentSpriteCreator;

  platform::SpritePtr Sprite() const;
  void Init(const platform::SpritePtr& sprite, ::EquipmentSpriteCreator* creator);
  void OnSelect();
};

// A filtered grid of the pictures of one folder; the scene wires what a chosen entry does.
class ItemImageBrowser : public platform::Component {
 public:
  enum class ItemImageBrowserType : int32_t { item = 0, spell = 1, bodyPart = 2, classType = 3, enemy_portrait = 4, trophy = 5 };

  ItemImageBrowserType _browserType = ItemImageBrowserType::item;
  platform::Ref<platform::SceneObject> _template;
  std::string _templatePrefab;
  platform::Ref<platform::SceneObject> _content;
  // Loaded once (a bodyPart browser uses the pictures the scene gives it).
  std::optional<std::vector<platform::SpritePtr>> itemImageSprites;
  std::vector<platform::Ref<platform::SceneObject>> Entries;
  platform::Ref<platform::InputField> SearchField;
  platform::Ref<platform::SceneObject> _characterObject;
  std::string LastSearchTerm;
  // Told when an entry is chosen (the scene wires it: the editor's UpdateImage).
  std::function<void(platform::Image*)> OnChosen;

  void UpdateInput(platform::InputField* field);
  void Create();

 protected:
  void OnShown() override;
  void OnHidden() override;
};

// Every picture of a resource folder, in name order (a sheet's cells for a sheet).
std::vector<platform::SpritePtr> LoadFolderSprites(const std::string& folder);
