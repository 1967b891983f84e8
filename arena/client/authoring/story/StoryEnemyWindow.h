#pragma once
// The story editor's enemy window: unit type, class, chance and level range of one enemy.
#include <cstdint>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class StoryEnemySlot;

class StoryEnemyWindow : public platform::Component {
 public:
  platform::Ref<platform::Dropdown> _unitTypeDrp, _classDrp;
  platform::Ref<platform::InputField> _chance, _minLvl, _maxLvl;
  platform::Ref<StoryEnemySlot> Slot;

  void Init();
  void InitTypeDropdown(platform::Dropdown* dropDown);
  void InitClassDropdown(platform::Dropdown* dropDown);
  void Open(StoryEnemySlot* slot);
  void OnEndEditType(int option);
  void OnEndEditClass(int option);
  void OnEndEditChance(const std::string& text);
  void OnEndEditMin(const std::string& text);
  void OnEndEditMax(const std::string& text);
};
