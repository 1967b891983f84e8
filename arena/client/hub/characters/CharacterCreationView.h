#pragma once
// Making a new fighter: the class selection (a row of first-tier class slots, each opening the class
// description) and the appearance builder (six wrapping selectors over a live figure, a random
// button, the name field and the create button). The create request leaves a one-shot flag by which
// the fighter selection picks the new fighter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/ClassType.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

namespace platform {
class Sprite;
}  // namespace platform

class CharacterBodyManager;
class ClassSlot;
class SubMenu;
class CharacterAppearanceCreator;

#define CHARACTER_SPEC_TYPE(X) X(Sex, 0) X(Hair, 1) X(Beard, 2) X(Skin, 3) X(Eyes, 4) X(Hair_Color, 5) X(Size, 6)
NAMED_ENUM(CharacterSpecType, int32_t, CHARACTER_SPEC_TYPE)
#undef CHARACTER_SPEC_TYPE

enum class PlayerSex : int32_t { Male = 0, Female = 1 };

// One look selector: left and right step through 0 .. MaxLimit - 1, wrapping.
class CharacterAppearanceSelector : public platform::Component {
 public:
  platform::Ref<platform::Button> _leftBtn, _rightBtn;
  platform::Ref<platform::Label> _label;
  platform::Ref<platform::Image> _sexIcon;
  std::shared_ptr<platform::Sprite> _maleSprite, _femaleSprite;
  CharacterSpecType Type = CharacterSpecType::Sex;
  int32_t MaxLimit = 1;

  void Init(CharacterSpecType type, CharacterAppearanceCreator* creator);
  void GoLeft() { Toggle(-1); }
  void GoRight() { Toggle(1); }
  // +1 steps up, anything else steps down.
  void Toggle(int32_t direction);
  void GoRandom();
  // No range check and no sound: a saved look is clamped by its caller.
  void SetValue(int32_t value);
  int32_t Value() const { return _value; }
  // Through the range check.
  void SetValueChecked(int32_t value);
  void UpdateMaxLimit();
  void UpdateBeardButtons();
  void UpdateImageIcon();
  void SetIsActive(bool value);

 private:
  void Check();
  int32_t _value = 0;
  platform::Ref<CharacterAppearanceCreator> _creator;
};

class CharacterAppearanceCreator : public platform::Component {
 public:
  platform::Ref<platform::Button> _createBtn, _randomBtn;
  platform::Ref<platform::InputField> _nameField;
  platform::Ref<platform::SceneObject> _selectorContainer;
  platform::Ref<CharacterBodyManager> CharacterImageBodyManager;
  platform::Ref<CharacterAppearanceSelector> SelectorPrefab;
  std::string SelectorTemplate;  // the registered template the selectors are made from
  std::vector<platform::Ref<CharacterAppearanceSelector>> Slots;
  PlayerSex CachedPlayerSex = PlayerSex::Male;

  void Init();
  void OnRandomCharacter();
  // A saved look, each value brought into its selector's range first.
  void InitDefaults(const CharacterCreationData& creationData);
  void OnValueChanged(CharacterAppearanceSelector* selector);
  CharacterAppearanceData GetAppearanceData();
  CharacterCreationData GetCreationData();
  void UpdateSelectorSlots();
  void OnClickCreateCharacter();
  bool IsCharacterUnique(const std::string& name) const;
  void Clear();
  CharacterAppearanceSelector* Selector(CharacterSpecType type) const;
  // The preview's sex as the selectors hold it.
  PlayerSex PreviewSex() const;

  // The name error's key, or none when the name may be sent.
  static std::optional<StringValueType> NameError(const std::string& name,
                                                  const std::vector<CharacterDataExpanded>* roster);

 protected:
  void OnShown() override;

 private:
  bool _built = false;
};

class CharacterCreationView : public platform::View {
 public:
  platform::Ref<platform::SceneObject> _slotContainer;
  platform::Ref<ClassSlot> CharacterSlotPrefab;
  std::string ClassSlotTemplate;  // the registered template the class slots are made from
  std::vector<platform::Ref<ClassSlot>> Slots;
  platform::Ref<SubMenu> ClassSelectSubMenu, AppearanceSubMenu;
  platform::Ref<::CharacterAppearanceCreator> CharacterAppearanceCreator;

  void Init();
  void RefreshClassSlots();
  void GoToClassSelectSubMenu();
  void GoToCharacterBuilderSubMenu();
  void Clear();

 protected:
  void OnShown() override;
  void OnHidden() override { _isInit = false; }

 private:
  bool _isInit = false;
};

class CharacterCreationMediator : public platform::Mediator {
 public:
  using ViewType = CharacterCreationView;
  static CharacterCreationMediator* Instance() { return s_instance.Get(); }
  // Reading clears it: true once after a create request.
  static bool IsCharacterJustCreated();
  CharacterCreationView* View() const;

  ::ClassType ClassType = ::ClassType::Warrior;

  void RefreshClassSlots();
  void GoToCharacterBuilder(::ClassType classType);
  void GoToClassSelect();
  void RequestCreateCharacter(::ClassType classType, const std::string& name, const CharacterCreationData& creationData);
  void RequestSecondTierClass(::ClassType classType, const std::string& characterId);
  void RequestCharacterChangeAppearance(const std::string& name, const CharacterCreationData& creationData);

 protected:
  void OnRegister() override;
  void OnRemove() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  static inline platform::SingleInstance<CharacterCreationMediator> s_instance;
};

class CharacterCreation : public platform::Component {};
