#pragma once
// The selected fighter's sheet: an attribute window (experience, level, health, mana, stamina and
// the three attributes) and a stats window (thirty derived stats), one stat line each. A line shows
// the base value and, in colour, the bonus; while points are pending, the current value and the
// change they would bring. The sheet hosts the attribute allocator and the second-tier choice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/CatalogRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "foundation/records/StatName.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class AttributeAllocator;
class LobbyEffectManager;
class LobbyHungerManager;
class NextClassSelectionManager;

class TextSlotSpecifier : public platform::Component {
 public:
  StatName statName = StatName::Size;
  platform::Ref<platform::Image> _ExpBar_Optional;
  platform::Ref<platform::Label> TitleTxt, AmountTxt;
  int32_t LanguageIndex = -1;

  void Init();
  void SetStatName(StatName stat);
  void RefreshTexts();
  void UpdateTextSlot(const ::Stats* stats);
  void UpdateLevelTextSlot(int32_t level);
  void UpdateExpTextSlot(float current, float maximum);
  bool IsException() const;

  // The amount text of a plain line: value A and the change M - A (rules of the sheet).
  static std::string AmountText(StatName stat, const ::Stats* stats);

 protected:
  void OnShown() override;
};

class StatWindow : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _content, _buttonObject;
  platform::Ref<platform::Image> buttonImage;
  platform::SceneObject* ButtonObject() const { return _buttonObject.Get(); }
  void Initialize();
  void PushBack();
  void BringFront();
};

class StatWindowToggler : public platform::Component {
 public:
  std::vector<platform::Ref<StatWindow>> StatsWindows;
  void Init();
  void Select(platform::SceneObject* buttonObject);
};

// The attributes' help: what strength, agility and intellect do, over the sheet.
class AttributeDescription : public platform::Component {
 public:
  void Close();

 protected:
  void OnFirstFrame() override;
};

class CharacterStatsView : public platform::View {
 public:
  // A stats window with too few lines is completed in pairs from this line template.
  static constexpr const char* STAT_LINE_TEMPLATE = "Prefabs/Hub/Characters/StatLine";

  // The stats window's lines, in order.
  static const std::vector<StatName>& StatsWindowOrder();
  static const std::vector<StatName>& AttributeWindowOrder();

  std::vector<platform::Ref<TextSlotSpecifier>> TextSlots;
  platform::Ref<StatWindow> AttributesWnd, StatsWnd;
  platform::Ref<::AttributeAllocator> AttributeAllocator;
  platform::Ref<::LobbyHungerManager> LobbyHungerManager;
  platform::Ref<::LobbyEffectManager> LobbyEffectManager;
  platform::Ref<NextClassSelectionManager> _nextClassSelectionManager;
  platform::Ref<platform::Label> _characterNameText;
  std::vector<platform::Ref<platform::Image>> _classImages;
  std::optional<::CharacterCombinedData> CharacterCombinedData;
  std::string StatLineTemplate = STAT_LINE_TEMPLATE;

  void Init();
  void OnCharacterStatsUpdated();
  void RefreshStats();
  void UpdateCharacterStats(const ::CharacterCombinedData* summary, bool ignoreLevel);
  void EstimateStats(const ::Stats* copyOfStats);
  void RefreshNameText(const CharacterDataExpanded* fighter);
  float GetStatValue(StatName stat) const;

 protected:
  void OnShown() override;

 private:
  bool _init = false;
};

class CharacterStatsMediator : public platform::MediatorOf<CharacterStatsView> {
 public:
  static CharacterStatsMediator* Instance() { return s_instance.Get(); }
  void OnCharacterStatsUpdated();
  void EstimateStats(const ::Stats* copyOfStats);
  void RevertStats();
  static float GetStatValue(StatName stat);

 protected:
  void OnRegister() override;
  void OnRemove() override;

 private:
  static inline platform::SingleInstance<CharacterStatsMediator> s_instance;
};
