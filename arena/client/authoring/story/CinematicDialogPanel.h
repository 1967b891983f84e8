#pragma once
// The cinematic editor's line list: the lines of every speaker of the edited cinematic in one list,
// of which only the selected speaker's are shown. A line slot belongs to a speaker slot by that
// slot's id; the battle quote editor reuses the line slot.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/CinematicRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class CinematicDialogSlot : public platform::Component {
 public:
  int32_t SpeakerId = 0;
  // The number shown before the line; never renumbered, never saved.
  int32_t Id = 0;
  platform::Ref<platform::InputField> _textField;
  platform::Ref<platform::Button> _selectDialogButton;
  platform::Ref<platform::Label> DisplayText;
  platform::Ref<platform::SceneObject> _highlightArrow;

  // Ties the line to a speaker slot (-1: the selected one) and wires the slot's controls.
  void Init(int32_t speakerSlotId);
  void SetDialog(const std::string& text, int32_t id);
  const std::string& Value() const { return strValue; }
  void SetValue(const std::string& text);
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool selected);
  bool IsHighlighted() const { return isHighlighted; }
  void SetIsHighlighted(bool highlighted);
  void OnSelect();
  void OnDeselect() { SetIsSelected(false); }
  void OnEndEdit(const std::string& text);
  void OnDelete();

 private:
  std::string strValue;
  bool isSelected = false;
  bool isHighlighted = false;
  bool _wired = false;
};

class CinematicDialogPanel : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Content;
  // The template path the line slots are made from.
  std::string SlotPrefab;
  platform::Ref<platform::Button> _btn_Add_Dialog, _btn_MoveDialogUp, _btn_MoveDialogDown;

  void Init();
  // A line of a speaker slot (-1: the selected speaker).
  CinematicDialogSlot* AddDialog(int32_t id, const std::string& text, int32_t speakerSlotId);
  void AddEmptyDialog() { AddSlot(); }
  void AddSlot();
  // The lines of the selected speaker, numbered 0, 1, ...
  void SetDialogs(const ::Dialog& dialog);
  // The non-empty lines of a speaker slot, in display order.
  ::Dialog GetDialogs(int32_t speakerSlotId) const;
  void ShowDialogsFor(int32_t speakerSlotId);
  void DestroySpeakerDialog(int32_t speakerSlotId);
  void DeselectAll();
  void OnSpeakerSelected(bool selected) { ShowDialogAddBtn(selected); }
  void ShowDialogAddBtn(bool shown);
  void OnSlotSelected(CinematicDialogSlot* slot);
  void OnMoveUp() { Move(-1); }
  void OnMoveDown() { Move(+1); }
  // The line slots in display order (those being destroyed left out).
  std::vector<CinematicDialogSlot*> Slots() const;
  void ShowMoveButtons(bool shown);

 private:
  void Move(int step);
  bool _initialised = false;
};
