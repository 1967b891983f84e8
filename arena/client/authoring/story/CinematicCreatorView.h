#pragma once
// The authoring tool's cinematic editor: one cinematic of the data set at a time, its speaker list
// and line list, a preview player. Lines are edited and saved in English whatever the language
// setting; every other language comes through the text import and is carried over by a save.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/CinematicRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/ui/UiForward.h"

class AssetMakerData;
class CinematicDialogPanel;
class CinematicDialogSlot;
class CinematicSpeakerPanel;
class CinematicSpeakerSlot;
class CinematicViewer;

class CinematicCreatorView : public platform::View {
 public:
  // The language the editor reads and writes.
  static constexpr const char* EditingLanguage = "ENG";

  platform::Ref<platform::Button> _btn_PreviousCinematic, _btn_Next_Cinematic, _btn_DeleteCinematic, _btn_PlayCinematic,
      _btn_CopyCinematic;
  platform::Ref<platform::Dropdown> _cinematicDropdown, _cinematicCopyDropdown;
  platform::Ref<::AssetMakerData> AssetMakerData;
  platform::Ref<::CinematicSpeakerPanel> CinematicSpeakerPanel;
  platform::Ref<::CinematicDialogPanel> CinematicDialogPanel;
  platform::Ref<CinematicViewer> _cinematicViewer;
  int32_t cinematicId = 0;
  int32_t CinematicCount = 0;

  void Init();
  void InitDropDown();
  int32_t CinematicId() const { return cinematicId; }
  void SetCinematicId(int32_t value);
  void LoadCinematic();
  void LoadCinematic(const ::CinematicData& record);
  void LoadCinematic(int32_t index) { SetCinematicId(index); }
  // Saves the edited cinematic into the data set and writes the data files; with deleteAfterSave
  // the panels are emptied.
  bool SaveCinematic(bool deleteAfterSave);
  ::CinematicData GetCurrentCinematic() const;
  // The cinematic number an option names (0 when none).
  static int32_t ConvertOptionToCinematicID(const std::string& text);
  // The option texts of the cinematic lists: every cinematic name but Null, and the set's cinematics
  // whose number has no name as "#<id>", in number order.
  static std::vector<std::string> CinematicNames(const ::AssetMakerData* data = nullptr);
  std::string CurrentName() const;

  void OnPrevious() { SetCinematicId(cinematicId - 1); }
  void OnNext() { SetCinematicId(cinematicId + 1); }
  void OnDeletePressed();
  void OnDeleteConfirmed();
  void OnPlay();
  void OnTryCopyCinematic();
  void OnCopyCinematic();
  void OnDropDownValueChanged(int value);
  void OnSpeakerSelected(CinematicSpeakerSlot* slot);
  void DeselectAllSpeakerSlots();
  void DeselectAllDialogSlots();
  void OnDialogSelected(CinematicDialogSlot* slot);
  ::Dialog GetDialogsFor(int32_t speakerSlotId) const;
  void DestroySpeakerDialog(CinematicSpeakerSlot* slot);

 protected:
  // Registers at its first shown frame (its mediator then initialises it), then loads the
  // cinematic of the list's option.
  void OnFirstFrame() override;

 private:
  std::string OptionName(const platform::Dropdown* list, int32_t index) const;
  bool _initialised = false;
  bool _loadedOnce = false;
};

class CinematicCreatorMediator : public platform::MediatorOf<CinematicCreatorView> {
 public:
  static CinematicCreatorMediator* Instance() { return s_instance.Get(); }
  CinematicCreatorView* View() const { return GetView(); }
  // The selected speaker slot and line slot (none when nothing is selected).
  platform::Ref<::CinematicSpeakerSlot> CinematicSpeakerSlot;
  platform::Ref<::CinematicDialogSlot> CinematicDialogSlot;
  int32_t CinematicId() const;

  void SelectSpeakerSlot(::CinematicSpeakerSlot* slot);
  void DeselectAllSpeakerSlots();
  void SelectDialogSlot(::CinematicDialogSlot* slot);
  void DeselectAllDialogSlots();
  platform::Dictionary<std::string, ::Dialog> GetEnglishDialog(int32_t speakerSlotId) const;
  void DestroySpeakerDialog(::CinematicSpeakerSlot* speakerSlot);

 protected:
  void OnRegister() override;
  void OnRemove() override { s_instance.Release(this); }
  void Tick() override;

 private:
  static inline platform::SingleInstance<CinematicCreatorMediator> s_instance;
};
