#pragma once
// The cinematic editor's speaker list: one slot per speaker entry of the edited cinematic, with its
// speaker, side, mode and portrait. Each slot remembers which stored entry it was loaded from, so a
// save carries that entry's translations to it wherever it has moved.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/CinematicRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class CinematicSpeakerSlot : public platform::Component {
 public:
  // Unique among the speaker slots made since start-up; ties the lines to their slot.
  int32_t Id = 0;
  // The position of the stored entry this slot was loaded from (-1: a new entry, no translations).
  int32_t StoredIndex = -1;
  platform::Ref<platform::Dropdown> _speakerDropDown, _speakerLocationDropDown, _speakerModeDropdown;
  platform::Ref<platform::Label> _speakerName;
  platform::Ref<platform::Image> _speakerImage;
  platform::Ref<platform::SceneObject> _speakerNotSelected;
  platform::Ref<platform::Button> _speakerSelect, _speakerDelete;
  ::CinematicSpeaker CinematicSpeaker;

  void Init();
  CinematicSpeakerSlot* SetSpeaker(const ::CinematicSpeaker* entry);
  ::CinematicSpeaker GetSpeaker() const;
  // The speaker type the list names, or -1.
  int32_t GetSpeakerId() const;
  // The list position of a speaker type's name (0 when it has none).
  int GetOptionValue(int32_t speakerId) const;
  void UpdateText();
  void GetImageSprite();
  void OnSelect();
  void OnDeselect();
  // The delete button: asks before the speaker and its lines go.
  void TryDelete();
  void OnDelete();
  bool IsSelected() const { return isSelected; }
  void OnSpeakerDropdownSelected(int value);
  void OnSpeakerDropdownSelectedLocation(int value);
  void OnSpeakerModeChanaged(int) {}

 private:
  bool isSelected = false;
  bool _wired = false;
};

class CinematicSpeakerPanel : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Content;
  // The template path the speaker slots are made from.
  std::string SlotPrefab;
  platform::Ref<platform::Button> _btn_Add_Speaker, _btn_MoveSpeakerUp, _btn_MoveSpeakerDown;

  void Init();
  CinematicSpeakerSlot* AddSpeaker(const ::CinematicSpeaker* entry);
  void AddEmptySpeaker() { AddSpeaker(nullptr); }
  void SetCinematic(const std::vector<::CinematicSpeaker>& speakers);
  // One new entry per slot in display order, with its English lines.
  std::vector<::CinematicSpeaker> GetSpeakers() const;
  void OnSelected();
  void DeselectAll();
  void DeleteAll();
  void OnMoveUp() { Move(-1); }
  void OnMoveDown() { Move(+1); }
  // The speaker slots in display order (those being destroyed left out).
  std::vector<CinematicSpeakerSlot*> Slots() const;

 private:
  void Move(int step);
  void ShowMoveButtons(bool shown);
  bool _initialised = false;
};
