#pragma once
// The editor of the arena game's unit kinds: for each unit kind below 1000 its stats, known spells,
// gold range, experience, portrait, names and descriptions in nine languages and its loot table.
// Stepping to another unit saves the one left only when its fields were changed, so browsing the
// kinds writes nothing and makes no record for a kind left untouched.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/authoring/AssetMaker.h"
#include "platform/base/CurrentInstance.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/ui/UiForward.h"

class ClassSpellsPanel;
class IngredientBrowser;
class ItemImageBrowser;
class LootCreatorPanel;
class StatsCreatorPanel;

class EnemyCreatorView : public platform::View {
 public:
  static constexpr int kLanguages = 9;
  // The unit numbers the lists look through, and the first one not offered.
  static constexpr int kLastUnitNumber = 1217;
  static constexpr int kFirstUnofferedUnit = 1000;

  platform::Ref<platform::InputField> _displayNameField, _descriptionField;
  platform::Ref<platform::InputField> _goldMinInputField, _goldMaxInputField, _expInputField;
  platform::Ref<platform::Dropdown> _enemyNameDropdown, _enemyNameCopyDropdown, _languageDropdown;
  platform::Ref<platform::Button> _btn_save, _btn_portrait;
  platform::Ref<platform::Image> _img_portrait;
  platform::Ref<platform::Label> _derivedStats;
  platform::Ref<ItemImageBrowser> _portraitBrowser;

  platform::Ref<::AssetMakerData> AssetMakerData;
  platform::Ref<::StatsCreatorPanel> StatsCreatorPanel;
  platform::Ref<::ClassSpellsPanel> EnemyKnownSpells;
  platform::Ref<::LootCreatorPanel> LootCreatorPanel;
  platform::Ref<::IngredientBrowser> IngredientBrowser;
  std::vector<platform::Ref<platform::InputField>> NameFields, DescriptionFields;
  int32_t PreviousIndex = 0;
  float timer = 0;

  void Init();
  void GoLeft();
  void GoRight();
  void Save();
  void OnEnemyChanged(int index);
  void OnCopyStatsFrom(int index);
  void OnLanguageChanged(int value);
  void UpdatePortraitSprite(platform::Image* image);

  void LoadEnemy(int index);
  void LoadEnemyStats(int index, bool includeSpells);
  GameUnitData GetUnitData() const;
  int ConvertOptionIndexToUnitName(int index) const;
  // Whether the fields hold something other than what the last load showed.
  bool IsChanged() const;
  // The option names of the unit lists.
  static std::vector<std::string> UnitOptions();
  // Refreshes the derived stats text now.
  void UpdateDerivedStats();

 protected:
  void Initialise() override { RegisterWithContext(); }
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void InitDropdown();
  void InitNameAndDescriptions();
  void ClearFields();
  void PopulateFields(std::vector<platform::Ref<platform::InputField>>& fields,
                      const platform::Dictionary<std::string, std::string>* texts);
  const GameUnitData* UnitOfOption(int index) const;
  void ShowPortrait(const std::string& spriteId);

  bool _initialised = false;
  std::string _portraitId;
  std::optional<GameUnitData> _shown;
};

class EnemyCreatorMediator : public platform::MediatorOf<EnemyCreatorView> {
 public:
  static EnemyCreatorMediator* Instance() { return s_instance.Get(); }
  platform::Ref<::AssetMakerData> AssetMakerData;
  void SaveEnemy();

 protected:
  void OnRegister() override;
  void OnRemove() override { s_instance.Release(this); }
  void Tick() override;

 private:
  static inline platform::SingleInstance<EnemyCreatorMediator> s_instance;
};
