#pragma once
// The effect and trophy editors: definitions of the title data keyed by their name's number, so a
// save under a name already stored asks before it overwrites. Also the effect list the item and
// spell editors use, and the browser entries that open a stored definition.
#include <cstdint>
#include <optional>
#include <string>

#include "arena/client/authoring/catalog/CatalogCreatorView.h"
#include "platform/ui/UiForward.h"

class EffectCreatorView : public CatalogCreatorView {
 public:
  ::EffectData EffectData;
  platform::Ref<platform::Dropdown> _effectNameDropdown, _effectTypeDropdown, _effectAttributeDropdown, _effectDamageType;
  platform::Ref<platform::InputField> _effectValueInput, _turnLengthInput, _attributeValueInput;
  bool isLoading = false;

  void Create() override;
  void LoadEffect(const ::EffectData* effectData);
  void OnSaveConfirmed();
  void OnEffectNameDropdown(int value);
  bool SaveItem() override;
  void ClearItem() override;
  void TryDelete() override;
  void DeleteItem() override;
  void OnCatalogUpdated(bool save) override;

  // The stat number of the attribute option (103 when it names none).
  int GoverningStat() const;
  int GoverningStatDropdownIndex(int statName) const;
  int FindEffectNameOptionId(int effectName) const;
  // The effect number of the name option.
  int ChosenEffectNumber() const;
};

class TrophyCreatorView : public CatalogCreatorView {
 public:
  platform::Ref<platform::Dropdown> _trophyNameDropdown;
  platform::Ref<platform::Toggle> _isHidden;
  ::TrophyData TrophyData;
  bool isLoading = false;

  void Create() override;
  void LoadTrophy(const ::TrophyData* trophyData);
  void OnSaveConfirmed();
  void OnTrophyNameDropdown(int value);
  bool SaveItem() override;
  void ClearItem() override;
  void TryDelete() override;
  void DeleteItem() override;

  static int GetTrophyName(const std::string& nameString);
  int FindTrophyNameOptionId(int trophyName) const;
};

// The effect list: rows under _content, made from the row template.
class EffectSlot;
class EffectsCreatorPanel : public platform::Component {
 public:
  platform::Ref<platform::Button> _addButton;
  platform::Ref<platform::SceneObject> _content;
  std::string _rowTemplate;

  void Create();
  EffectSlot* CreateEffect(const ItemEffect* itemEffect);
  ItemEffects Effects() const;
  void Clear();
  void AddEffects(const ItemEffects* effects);
  std::vector<EffectSlot*> Rows() const;
};

class EffectSlot : public platform::Component {
 public:
  platform::Ref<platform::Dropdown> _effectName;
  platform::Ref<platform::InputField> _value;
  int64_t id = 0;

  ItemEffect Effect() const;
  void SetEffect(const ItemEffect* itemEffect);
  int FindEffectNameOptionId(int effectName) const;
  void Delete();
};

// A browser entry of an effect: a click opens it in the effect editor.
class EffectDataSlot : public platform::View {
 public:
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::Label> text;
  platform::Ref<::AssetMakerData> AssetMakerData;
  platform::Ref<::CatalogCreatorView> CatalogCreatorView;

  void SetEffectData(const ::EffectData& effectData);
  const ::EffectData& GetEffectData() const { return _effectData; }
  std::string Name() const;
  virtual void Create();
  virtual void OnClick();
  virtual void RefreshData();
  void RefreshView();
  virtual std::string CreateCatalogItemDescription() const;

 protected:
  ::EffectData _effectData;
};

class TrophyDataSlot : public EffectDataSlot {
 public:
  void SetTrophyData(const ::TrophyData& trophyData);
  const ::TrophyData& GetTrophyData() const { return _trophyData; }
  void OnClick() override;
  void RefreshData() override;
  std::string CreateCatalogItemDescription() const override;

 private:
  ::TrophyData _trophyData;
};

// A preview toggle between a character and a battle unit; it has no effect logic.
class CharacterEffectCreator : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _character;
  platform::Ref<platform::SceneObject> _player;
  void ActivateEffect(int) {}

 protected:
  void OnShown() override;
  void OnHidden() override;
};

// Shared by the editors: a float as the text a number field shows, and back (0 for no number).
std::string FloatFieldText(float value);
float FloatFieldValue(const std::string& text);
// A whole number field's value; 0 for an empty field or one that is not a whole number.
int32_t WholeFieldValue(const platform::Ref<platform::InputField>& field);
// Fills a drop-down from the ItemDropDown list on it.
void InitItemList(const platform::Ref<platform::Dropdown>& dropDown);
// The text in lower case (ASCII), for the browsers' searches.
std::string LowerCase(std::string text);
