#pragma once
// The spell book: the known spells, the four learned slots (those beyond the usable count dimmed
// and not pressable) and the pending choice of three spells; a spell opens its description window,
// which learns or unlearns it through the run manager.
#include <array>
#include <optional>
#include <vector>

#include "zorv/run/records/ZorvSpellData.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class Image;
class Label;
class Button;
}  // namespace platform

class ZorvSpellBookSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _img, _bg;
  platform::Ref<platform::Label> _name;
  platform::Ref<platform::SceneObject> _placeHolder;
  std::optional<::ZorvSpellData> ZorvSpellData;
  int learnedId = -1;

  void SetSpell(const std::optional<::ZorvSpellData>& spell);
  void SetLearnedId(int id) { learnedId = id; }
  void RefreshVisibility();
  void Refresh();
  void OnPressed();
  bool IsUsable() const;
  float Alpha() const;
};

class ZorvSpellDescription : public ZorvWindow {
 public:
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::Label> _description, _cost;
  platform::Ref<platform::Button> _learn, _unlearn;
  std::optional<ZorvSpellData> Spell;
  void SetSpell(const std::optional<ZorvSpellData>& spell);
  void TryToLearn();
  void TryToUnlearn();

 protected:
  void Initialise() override;
};

class ZorvSpellWindow : public ZorvWindow {
 public:
  static constexpr int LearnedSlots = 4;
  static constexpr int ChoiceSize = 3;
  platform::Ref<platform::SceneObject> _content;
  platform::Ref<platform::Label> _emptyTMP;
  platform::Ref<platform::SceneObject> _learnedSlotsParent;
  platform::Ref<ZorvWindow> _spellChoiceParent;
  std::vector<platform::Ref<ZorvSpellBookSlot>> learnedSlots;
  std::vector<platform::Ref<ZorvSpellBookSlot>> spellChoiceSlots;

  void LoadSpellBook();
  void RefreshLearnedSpells();
  void CheckSpellChoice();
  // The choice as shown: the run's entries, padded with empty ones to three.
  static std::vector<std::optional<::ZorvSpellData>> ChoiceView(const std::vector<::ZorvSpellData>& choice);

 protected:
  void OnShown() override;
  void OnFirstFrame() override;

 private:
  bool _slotsFound = false;
};

void RegisterZorvSpellWindowTemplates(const char* windowPath, const char* descriptionPath);
