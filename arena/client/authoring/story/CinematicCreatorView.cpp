/*
 * Edits battle cinematics one at a time, as speaker rows and the dialog lines that belong to each.
 * The chosen list option leads to a cinematic number, whose text is the key of the record in the
 * shared data set; loading fills the two panels from that record and saving rebuilds it from them.
 * Switching saves and empties the panels before the next record is loaded, because loading only
 * adds rows. Panels show one language, so a save merges the other translations back from the
 * stored record. The mediator holds the selected speaker and line, passes selections to the view
 * and turns arrow keys into switches.
 */
#include "arena/client/authoring/story/CinematicCreatorView.h"

#include <exception>

#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/authoring/story/CinematicDialogPanel.h"
#include "arena/client/authoring/story/CinematicSpeakerPanel.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/records/CinematicNames.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"

using platform::Log;

namespace {

void ClosePopUp() {
  if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
}

// Puts each value in place of its {n}; the values are cinematic names.
std::string Fill(std::string text, const std::vector<std::string>& values) {
  // Replaces the first occurrence of each mark only. With the values {"A", "B"}, "from {0} to {1}"
  // becomes "from A to B"; a value whose mark is absent is skipped.
  for (size_t n = 0; n < values.size(); ++n) {
    const std::string mark = "{" + std::to_string(n) + "}";
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), values[n]);
  }
  return text;
}

}  // namespace

// ---- View ----

std::vector<std::string> CinematicCreatorView::CinematicNames(const ::AssetMakerData* data) {
  return ItemDropDown::CinematicOptions(data, false);
}

// An option text that names no cinematic gives 0, so callers then work with the key "0".
int32_t CinematicCreatorView::ConvertOptionToCinematicID(const std::string& text) {
  return ItemDropDown::CinematicOf(text).value_or(0);
}

// Reached from both the mediator's OnRegister and the first frame, in whichever order they come;
// the flag keeps the button handlers from being added twice.
void CinematicCreatorView::Init() {
  if (_initialised) return;
  _initialised = true;
  if (_cinematicViewer) _cinematicViewer->Init();
  // Panels that are already assigned are kept; only an unset one is looked up among the children.
  // Both stay optional, which is why later code tests them before use.
  if (!CinematicSpeakerPanel) CinematicSpeakerPanel = Object()->GetComponentInChildren<::CinematicSpeakerPanel>(true);
  if (!CinematicDialogPanel) CinematicDialogPanel = Object()->GetComponentInChildren<::CinematicDialogPanel>(true);
  if (CinematicSpeakerPanel) CinematicSpeakerPanel->Init();
  if (CinematicDialogPanel) CinematicDialogPanel->Init();
  if (_btn_PreviousCinematic) _btn_PreviousCinematic->onClick.Add(this, [this] { OnPrevious(); });
  if (_btn_Next_Cinematic) _btn_Next_Cinematic->onClick.Add(this, [this] { OnNext(); });
  if (_btn_DeleteCinematic) _btn_DeleteCinematic->onClick.Add(this, [this] { OnDeletePressed(); });
  if (_btn_PlayCinematic) _btn_PlayCinematic->onClick.Add(this, [this] { OnPlay(); });
  if (_btn_CopyCinematic) _btn_CopyCinematic->onClick.Add(this, [this] { OnTryCopyCinematic(); });
  if (_cinematicDropdown) _cinematicDropdown->onValueChanged.Add(this, [this](int v) { OnDropDownValueChanged(v); });
  InitDropDown();
}

// The lists are filled a second time here, after Init, and the first cinematic is loaded once. A
// repeated load would add its speakers to the panels again.
void CinematicCreatorView::OnFirstFrame() {
  View::OnFirstFrame();
  Init();
  if (_loadedOnce) return;
  _loadedOnce = true;
  // The set is loaded by now: its unnamed cinematics join the lists.
  InitDropDown();
  LoadCinematic();
}

// Can be run again at any time: both lists are cleared before they are filled. They get the same
// names in the same order, and CinematicCount is the bound that SetCinematicId wraps at.
void CinematicCreatorView::InitDropDown() {
  const std::vector<std::string> names = CinematicNames(AssetMakerData.Get());
  for (platform::Dropdown* list : {_cinematicDropdown.Get(), _cinematicCopyDropdown.Get()}) {
    if (!list) continue;
    list->ClearOptions();
    list->AddOptions(names);
  }
  CinematicCount = static_cast<int32_t>(names.size());
}

// An index outside the options, or no list at all, gives an empty string instead of reading past
// the end.
std::string CinematicCreatorView::OptionName(const platform::Dropdown* list, int32_t index) const {
  if (!list) return std::string();
  const auto& options = list->Options();
  return index >= 0 && static_cast<size_t>(index) < options.size() ? options[static_cast<size_t>(index)].text : std::string();
}

// cinematicId is a position in the dropdown, not the cinematic's number. The number, and with it
// the table key, comes from this text through ConvertOptionToCinematicID.
std::string CinematicCreatorView::CurrentName() const { return OptionName(_cinematicDropdown.Get(), cinematicId); }

void CinematicCreatorView::SetCinematicId(int32_t value) {
  Log::Debug("CinematicID: " + std::to_string(value));
  // This test also ends the wrap-around calls below. With 5 cinematics, 5 becomes 0 and -1 becomes
  // 4; with a single one, both lead back to 0, which is already chosen, so nothing is saved or
  // reloaded.
  if (value == cinematicId || CinematicCount <= 0) return;
  if (value >= CinematicCount) return SetCinematicId(0);
  if (value < 0) return SetCinematicId(CinematicCount - 1);
  // Must come before cinematicId changes, since the save takes its key from the current option;
  // afterwards the old rows would be written under the new cinematic. Passing true also empties
  // the panels for the load below.
  SaveCinematic(true);
  cinematicId = value;
  // The arrow keys change the cinematic without touching the list, so the list is brought in line
  // here, without raising its change event.
  if (_cinematicDropdown) _cinematicDropdown->SetValueWithoutNotify(value);
  LoadCinematic();
}

void CinematicCreatorView::OnDropDownValueChanged(int value) { SetCinematicId(value); }

// A cinematic with no record loads nothing and leaves the panels as they are, which after a switch
// means empty.
void CinematicCreatorView::LoadCinematic() {
  const std::string name = CurrentName();
  Log::Debug("Loading Cinematic " + name);
  if (!AssetMakerData || !AssetMakerData->BattleCinematicData) return;
  const std::string key = std::to_string(ConvertOptionToCinematicID(name));
  if (const ::CinematicData* record = AssetMakerData->BattleCinematicData->Data.Find(key)) {
    const ::CinematicData copy = *record;  // the panels never point into the table
    LoadCinematic(copy);
  }
}

// Appends to the panels and clears nothing, so a caller that replaces a shown cinematic empties
// them first.
void CinematicCreatorView::LoadCinematic(const ::CinematicData& record) {
  Log::Debug("Loading Cinematic " + record.CinematicNameId + "  in language: " + EditingLanguage);
  if (!CinematicSpeakerPanel || !CinematicDialogPanel) return;
  for (size_t i = 0; i < record.Speakers.size(); ++i) {
    const ::CinematicSpeaker& entry = record.Speakers[i];
    CinematicSpeakerSlot* slot = CinematicSpeakerPanel->AddSpeaker(&entry);
    if (!slot) continue;
    // Remembers which stored speaker this row came from. SaveCinematic uses it to find the row's
    // translations again after rows were moved, added or deleted.
    slot->StoredIndex = static_cast<int32_t>(i);
    // Always the English lines: what is shown is what a save writes under "ENG".
    const ::Dialog* dialog = entry.Dialogs.Find(EditingLanguage);
    // A speaker without lines in the edited language still gets its row; its other translations
    // are not shown but survive the next save.
    if (!dialog) continue;
    for (size_t l = 0; l < dialog->Lines.size(); ++l) {
      Log::Debug(std::string(" Loading dialog KEY: ") + EditingLanguage + " Value: " + std::to_string(dialog->Lines.size()) +
                 " LINE: " + dialog->Lines[l]);
      // The slot's Id ties the line to its speaker; ShowDialogsFor and GetDialogs later pick lines
      // by that same Id.
      if (CinematicDialogSlot* line = CinematicDialogPanel->AddDialog(static_cast<int32_t>(l), dialog->Lines[l], slot->Id))
        line->Object()->SetActive(false);  // shown once its speaker is selected
    }
  }
}

::CinematicData CinematicCreatorView::GetCurrentCinematic() const {
  ::CinematicData data;
  data.CinematicNameId = CurrentName();
  // A cinematic whose number has no name keeps the name it was stored with.
  if (!data.CinematicNameId.empty() && data.CinematicNameId[0] == '#') {
    const std::string key = std::to_string(ConvertOptionToCinematicID(data.CinematicNameId));
    const ::CinematicData* stored =
        AssetMakerData && AssetMakerData->BattleCinematicData ? AssetMakerData->BattleCinematicData->Data.Find(key) : nullptr;
    // Falls back to the number as text when nothing is stored or the stored name is empty, so the
    // record does not end up without a name.
    data.CinematicNameId = stored && !stored->CinematicNameId.empty() ? stored->CinematicNameId : key;
  }
  if (CinematicSpeakerPanel) data.Speakers = CinematicSpeakerPanel->GetSpeakers();
  return data;
}

// Returns true when the record was stored or there was nothing to store, false without a data set
// or after an exception. deleteAfterSave empties the panels for a switch; leave it false when the
// rows must stay on screen.
bool CinematicCreatorView::SaveCinematic(bool deleteAfterSave) {
  try {
    if (!AssetMakerData) return false;
    const std::string name = CurrentName();
    const std::string key = std::to_string(ConvertOptionToCinematicID(name));
    Log::Debug("Saving cinematic " + key + " " + name + " " + std::to_string(cinematicId));
    // The first save into a set without cinematics creates the table.
    if (!AssetMakerData->BattleCinematicData) AssetMakerData->BattleCinematicData = ::BattleCinematicData{};
    auto& table = AssetMakerData->BattleCinematicData->Data;
    ::CinematicData current = GetCurrentCinematic();
    std::vector<CinematicSpeakerSlot*> slots = CinematicSpeakerPanel ? CinematicSpeakerPanel->Slots() : std::vector<CinematicSpeakerSlot*>{};
    if (!table.ContainsKey(key) && current.Speakers.empty()) {
      // Browsing past a cinematic that was never written adds no empty record to the set.
      if (deleteAfterSave && CinematicSpeakerPanel) CinematicSpeakerPanel->DeleteAll();
      return true;
    }
    if (const ::CinematicData* stored = table.Find(key)) {
      // Each speaker takes the translations of the stored entry it was loaded from, wherever it
      // stands now; a speaker added here has none.
      for (size_t i = 0; i < current.Speakers.size() && i < slots.size(); ++i) {
        // Rows and collected speakers are paired by position. If stored speakers A, B, C are
        // reordered to B, A, C, the rows carry 1, 0, 2, so the first speaker takes its
        // translations from stored entry 1, which is B.
        const int32_t from = slots[i]->StoredIndex;
        if (from < 0 || static_cast<size_t>(from) >= stored->Speakers.size()) continue;
        for (const auto& [language, dialog] : stored->Speakers[static_cast<size_t>(from)].Dialogs) {
          // The edited language comes from the panels. Copying the stored version would bring back
          // lines that were just changed or deleted.
          if (language == EditingLanguage) continue;
          // A language the panels already supplied wins over the stored one.
          if (current.Speakers[i].Dialogs.ContainsKey(language)) {
            Log::Debug("  <color=orange>Removing duplicate lang:: " + language + "</color>");
            continue;
          }
          current.Speakers[i].Dialogs.Set(language, dialog);
        }
      }
      // Comes after the merge because stored points at the very record that is replaced here.
      table.Set(key, std::move(current));
    } else {
      Log::Debug(" <color=orange>Adding - NEW cinematic</color> ");
      table.Set(key, std::move(current));
    }
    // The stored entries now stand in display order.
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->StoredIndex = static_cast<int32_t>(i);
    if (AssetMakerMediator* shell = AssetMakerMediator::Instance()) shell->Save();
    // Done last, since the loop above still writes to the rows through the pointers in slots.
    if (deleteAfterSave && CinematicSpeakerPanel) CinematicSpeakerPanel->DeleteAll();
    return true;
  } catch (const std::exception& e) {
    Log::Debug(std::string("Could not save Cinematic - ") + e.what());
    return false;
  }
}

void CinematicCreatorView::OnDeletePressed() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) {
    Log::Warning("cinematic editor: no pop-up to ask before deleting " + CurrentName());
    return;
  }
  popUps->ShowPopUp(
      WarningCategory::Warning, Fill("Are you sure you wish to delete the entire cinematic {0}?", {CurrentName()}), "Yes",
      [self = platform::Ref<CinematicCreatorView>(this)] {
        ClosePopUp();
        if (self) self->OnDeleteConfirmed();
      },
      "No", [] { ClosePopUp(); });
}

// Empties the panel first, so the save collects its speakers from an emptied panel. The save
// replaces an existing record under its key rather than removing the key, and the selection stays
// on this cinematic.
void CinematicCreatorView::OnDeleteConfirmed() {
  if (CinematicSpeakerPanel) CinematicSpeakerPanel->DeleteAll();
  SaveCinematic(true);
}

void CinematicCreatorView::OnPlay() {
  // Saves without clearing, because the rows are collected again just below for the viewer and
  // stay open for editing.
  SaveCinematic(false);
  CinematicViewer* viewer = _cinematicViewer ? _cinematicViewer.Get() : CinematicViewer::Instance();
  if (viewer) viewer->PlayCinematic(GetCurrentCinematic(), false);
}

void CinematicCreatorView::OnTryCopyCinematic() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!_cinematicCopyDropdown) return;
  const std::string from = ItemDropDown::OptionText(*_cinematicCopyDropdown);
  if (!popUps) {
    Log::Warning("cinematic editor: no pop-up to ask before moving " + from);
    return;
  }
  popUps->ShowPopUp(
      WarningCategory::Warning,
      Fill("Are you sure you want to move contents from <color=green>{0}</color> to <color=green>{1}</color>?",
           {from, CurrentName()}),
      "MOVE",
      [self = platform::Ref<CinematicCreatorView>(this)] {
        ClosePopUp();
        if (self) self->OnCopyCinematic();
      },
      "Cancel", [] { ClosePopUp(); });
}

// Moves rather than copies: the source record leaves the table and replaces whatever the target
// held. Both names are read again here, at the time of the answer, not taken from the question's
// text.
void CinematicCreatorView::OnCopyCinematic() {
  if (!AssetMakerData || !AssetMakerData->BattleCinematicData || !_cinematicCopyDropdown) return;
  auto& table = AssetMakerData->BattleCinematicData->Data;
  const std::string source = std::to_string(ConvertOptionToCinematicID(ItemDropDown::OptionText(*_cinematicCopyDropdown)));
  const std::string target = std::to_string(ConvertOptionToCinematicID(CurrentName()));
  const ::CinematicData* record = table.Find(source);
  // With source and target the same there is nothing to move, and the panels keep their rows.
  if (!record || source == target) return;
  ::CinematicData moved = *record;
  // The record was copied before this line because the pointer from Find refers to the entry being
  // removed.
  table.Remove(source);
  table.Set(target, moved);
  if (CinematicSpeakerPanel) CinematicSpeakerPanel->DeleteAll();
  // Reloading from the moved record numbers the rows after the target's new speakers, so the next
  // save matches their translations correctly.
  LoadCinematic(moved);
}

// A null slot means no speaker is selected: -1 is passed in place of a speaker's Id, and the
// dialog panel is told that there is no selection.
void CinematicCreatorView::OnSpeakerSelected(CinematicSpeakerSlot* slot) {
  if (CinematicDialogPanel) {
    CinematicDialogPanel->ShowDialogsFor(slot ? slot->Id : -1);
    CinematicDialogPanel->OnSpeakerSelected(slot != nullptr);
  }
  if (CinematicSpeakerPanel && slot) CinematicSpeakerPanel->OnSelected();
}

void CinematicCreatorView::DeselectAllSpeakerSlots() {
  if (CinematicSpeakerPanel) CinematicSpeakerPanel->DeselectAll();
  DeselectAllDialogSlots();
  if (CinematicDialogPanel) {
    CinematicDialogPanel->ShowDialogsFor(-1);
    CinematicDialogPanel->OnSpeakerSelected(false);
    CinematicDialogPanel->ShowMoveButtons(false);
  }
}

void CinematicCreatorView::DeselectAllDialogSlots() {
  if (CinematicDialogPanel) CinematicDialogPanel->DeselectAll();
}

void CinematicCreatorView::OnDialogSelected(CinematicDialogSlot* slot) {
  if (CinematicDialogPanel) CinematicDialogPanel->OnSlotSelected(slot);
}

::Dialog CinematicCreatorView::GetDialogsFor(int32_t speakerSlotId) const {
  return CinematicDialogPanel ? CinematicDialogPanel->GetDialogs(speakerSlotId) : ::Dialog{};
}

// Needs the slot's Id to find its lines, so call it while the slot still exists.
void CinematicCreatorView::DestroySpeakerDialog(CinematicSpeakerSlot* slot) {
  if (CinematicDialogPanel && slot) CinematicDialogPanel->DestroySpeakerDialog(slot->Id);
}

// ---- Mediator ----

void CinematicCreatorMediator::OnRegister() {
  s_instance.Claim(this);
  if (CinematicCreatorView* view = GetView()) view->Init();
}

int32_t CinematicCreatorMediator::CinematicId() const { return GetView() ? GetView()->cinematicId : 0; }

void CinematicCreatorMediator::Tick() {
  CinematicCreatorView* view = GetView();
  if (!view || !view->Object()->ActiveInHierarchy()) return;
  // While the viewer is playing on screen, the arrows must not switch, and thereby save and clear,
  // the cinematic behind it.
  if (view->_cinematicViewer && view->_cinematicViewer->Object()->ActiveInHierarchy()) return;
  // Arrows typed into a line move its caret; they never switch cinematics.
  if (platform::InputField::AnyFocused()) return;
  using platform::Input;
  using platform::KeyCode;
  // Steps may run off either end; SetCinematicId wraps them. Acting on release gives one step per
  // key press.
  if (Input::GetKeyUp(KeyCode::Left)) view->SetCinematicId(view->cinematicId - 1);
  else if (Input::GetKeyUp(KeyCode::Right)) view->SetCinematicId(view->cinematicId + 1);
}

void CinematicCreatorMediator::SelectSpeakerSlot(::CinematicSpeakerSlot* slot) {
  // Stored before the view is told, so code that runs during that call already finds the new
  // selection. A null slot clears it.
  CinematicSpeakerSlot = platform::Ref<::CinematicSpeakerSlot>(slot);
  if (CinematicCreatorView* view = GetView()) view->OnSpeakerSelected(slot);
}

void CinematicCreatorMediator::DeselectAllSpeakerSlots() {
  // Both selections are dropped, since the lines on show belong to the speaker that is being
  // deselected.
  CinematicSpeakerSlot.Reset();
  CinematicDialogSlot.Reset();
  if (CinematicCreatorView* view = GetView()) view->DeselectAllSpeakerSlots();
}

void CinematicCreatorMediator::SelectDialogSlot(::CinematicDialogSlot* slot) {
  CinematicDialogSlot = platform::Ref<::CinematicDialogSlot>(slot);
  if (CinematicCreatorView* view = GetView()) view->OnDialogSelected(slot);
}

void CinematicCreatorMediator::DeselectAllDialogSlots() {
  // The line stays the one the move buttons move: pressing them ends the line's edit first.
  if (CinematicCreatorView* view = GetView()) view->DeselectAllDialogSlots();
}

platform::Dictionary<std::string, ::Dialog> CinematicCreatorMediator::GetEnglishDialog(int32_t speakerSlotId) const {
  platform::Dictionary<std::string, ::Dialog> dialogs;
  // With a view there is an entry for the edited language even if the speaker has no lines;
  // without one the dictionary is empty.
  if (CinematicCreatorView* view = GetView()) dialogs.Set(CinematicCreatorView::EditingLanguage, view->GetDialogsFor(speakerSlotId));
  return dialogs;
}

void CinematicCreatorMediator::DestroySpeakerDialog(::CinematicSpeakerSlot* speakerSlot) {
  if (CinematicCreatorView* view = GetView()) view->DestroySpeakerDialog(speakerSlot);
}
