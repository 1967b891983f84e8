/*
 * Keeps the lines of a cinematic as row objects under one content object, each row holding its
 * text and the id of the speaker slot it belongs to. The panel has no list of its own: it reads
 * the rows from the content whenever it needs them, so their order there is the order in which
 * GetDialogs returns the lines. Selection goes through the mediator, which needs a selected
 * speaker before rows are added with -1.
 */
#include "arena/client/authoring/story/CinematicDialogPanel.h"

#include "arena/client/authoring/SlotList.h"
#include "arena/client/authoring/story/CinematicCreatorView.h"
#include "arena/client/authoring/story/CinematicSpeakerPanel.h"
#include "platform/base/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;

// ---- Line slot ----

void CinematicDialogSlot::Init(int32_t speakerSlotId) {
  // The covering button is shown from the start, and its label is searched for, inactive children
  // included, only when the template has not set one.
  if (_selectDialogButton) {
    _selectDialogButton->Object()->SetActive(true);
    if (!DisplayText) DisplayText = platform::Ref<platform::Label>(_selectDialogButton->Object()->GetComponentInChildren<platform::Label>(true));
  }
  SetIsHighlighted(false);
  SpeakerId = speakerSlotId;
  // With no mediator or no selected speaker the id stays -1, and the line is then listed under no
  // other id.
  if (speakerSlotId == -1) {
    CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance();
    SpeakerId = mediator && mediator->CinematicSpeakerSlot ? mediator->CinematicSpeakerSlot->Id : -1;
  }
  // Init may run again to tie the slot to another speaker; the flag keeps a second run from adding
  // the handlers twice.
  if (_wired) return;
  _wired = true;
  if (_selectDialogButton) _selectDialogButton->onClick.Add(this, [this] { OnSelect(); });
  if (_textField) _textField->onEndEdit.Add(this, [this](const std::string& text) { OnEndEdit(text); });
}

// Id is stored first because SetValue puts it into the label: 2 and "Hello" give "2: Hello". For
// an empty text on a new slot SetValue returns early, since strValue is already empty, so the
// label has to be written here.
void CinematicDialogSlot::SetDialog(const std::string& text, int32_t id) {
  Id = id;
  Log::Debug("Setting dialog value to: " + text);
  SetValue(text);
  if (DisplayText) DisplayText->SetText(std::to_string(Id) + ": " + strValue);  // a new empty line shows its number too
}

void CinematicDialogSlot::SetValue(const std::string& text) {
  if (text == strValue) return;
  strValue = text;
  if (DisplayText) DisplayText->SetText(std::to_string(Id) + ": " + text);
  if (_textField) _textField->SetTextWithoutNotify(text);
}

void CinematicDialogSlot::SetIsSelected(bool selected) {
  isSelected = selected;
  // While selected the covering button steps aside so the line can be typed into.
  if (_selectDialogButton) _selectDialogButton->Object()->SetActive(!selected);
}

void CinematicDialogSlot::SetIsHighlighted(bool highlighted) {
  isHighlighted = highlighted;
  if (_highlightArrow) _highlightArrow->SetActive(highlighted);
}

// The other slots are cleared first and this slot's own state is set last, so the clearing cannot
// undo it.
void CinematicDialogSlot::OnSelect() {
  if (CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance()) {
    mediator->DeselectAllDialogSlots();
    mediator->SelectDialogSlot(this);
  }
  if (_textField) _textField->ActivateInputField();
  SetIsSelected(true);
}

// The text is stored before the selection is cleared. A line left empty is deleted, so one that
// was added and never filled goes when its edit ends.
void CinematicDialogSlot::OnEndEdit(const std::string& text) {
  SetValue(text);
  if (CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance()) mediator->DeselectAllDialogSlots();
  else OnDeselect();
  if (text.empty()) OnDelete();
}

void CinematicDialogSlot::OnDelete() {
  if (CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance()) mediator->DeselectAllDialogSlots();
  Log::Debug("Deleting SLot");
  SceneObject::Destroy(Object());
}

// ---- Line list ----

void CinematicDialogPanel::Init() {
  if (_initialised) return;
  _initialised = true;
  if (_btn_Add_Dialog) _btn_Add_Dialog->onClick.Add(this, [this] { AddSlot(); });
  if (_btn_MoveDialogUp) _btn_MoveDialogUp->onClick.Add(this, [this] { OnMoveUp(); });
  if (_btn_MoveDialogDown) _btn_MoveDialogDown->onClick.Add(this, [this] { OnMoveDown(); });
  ShowDialogAddBtn(false);
  ShowMoveButtons(false);
}

// Init has to run before SetDialog, as it may be what finds the label SetDialog writes to. The
// result is null when the template yields no slot.
CinematicDialogSlot* CinematicDialogPanel::AddDialog(int32_t id, const std::string& text, int32_t speakerSlotId) {
  auto* slot = slot_list::Make<CinematicDialogSlot>(SlotPrefab, Content.Get(),
                                   "cinematic editor: the line template " + SlotPrefab + " makes no line slot");
  if (!slot) return nullptr;
  slot->Object()->SetActive(true);
  slot->Init(speakerSlotId);
  Log::Debug(" Adding dialog: " + text);
  slot->SetDialog(text, id);
  return slot;
}

// The number is 0 however many lines exist, so several lines added by hand each show "0: ".
void CinematicDialogPanel::AddSlot() { AddDialog(0, std::string(), -1); }

// Adds to the rows already there without clearing them. The lines "Hi" and "Bye" become "0: Hi"
// and "1: Bye".
void CinematicDialogPanel::SetDialogs(const ::Dialog& dialog) {
  for (size_t i = 0; i < dialog.Lines.size(); ++i) AddDialog(static_cast<int32_t>(i), dialog.Lines[i], -1);
}

std::vector<CinematicDialogSlot*> CinematicDialogPanel::Slots() const {
  return slot_list::Children<CinematicDialogSlot>(Content.Get());
}

::Dialog CinematicDialogPanel::GetDialogs(int32_t speakerSlotId) const {
  ::Dialog dialog;
  for (CinematicDialogSlot* slot : Slots())
    if (slot->SpeakerId == speakerSlotId && !slot->Value().empty()) dialog.Lines.push_back(slot->Value());
  return dialog;
}

void CinematicDialogPanel::ShowDialogsFor(int32_t speakerSlotId) {
  for (CinematicDialogSlot* slot : Slots()) slot->Object()->SetActive(slot->SpeakerId == speakerSlotId);
}

// Runs over a copy of the row pointers, from last to first, because OnDelete destroys rows while
// the loop is under way.
void CinematicDialogPanel::DestroySpeakerDialog(int32_t speakerSlotId) {
  std::vector<CinematicDialogSlot*> slots = Slots();
  for (auto it = slots.rbegin(); it != slots.rend(); ++it)
    if ((*it)->SpeakerId == speakerSlotId) (*it)->OnDelete();
}

void CinematicDialogPanel::DeselectAll() {
  for (CinematicDialogSlot* slot : Slots()) slot->OnDeselect();
}

void CinematicDialogPanel::ShowDialogAddBtn(bool shown) {
  if (_btn_Add_Dialog) _btn_Add_Dialog->Object()->SetActive(shown);
}

void CinematicDialogPanel::OnSlotSelected(CinematicDialogSlot*) { ShowMoveButtons(true); }

void CinematicDialogPanel::ShowMoveButtons(bool shown) {
  for (auto* b : {_btn_MoveDialogUp.Get(), _btn_MoveDialogDown.Get()})
    if (b) b->Object()->SetActive(shown);
}

// Moving A2 up in A1, B1, A2 gives A1, A2, B1, so with only speaker A's lines shown the list looks
// the same as before.
void CinematicDialogPanel::Move(int step) {
  CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance();
  CinematicDialogSlot* selected = mediator ? mediator->CinematicDialogSlot.Get() : nullptr;
  // The mediator can still refer to a slot that is already being destroyed.
  if (!selected || selected->Object()->IsDestroying()) {
    Log::Debug(step < 0 ? "ERROR Move UP" : "ERROR Move DOWN ");
    return;
  }
  // Over the whole list, hidden lines of the other speakers included; the ends wrap.
  const int to = slot_list::MoveChild(Content.Get(), selected, step);
  if (to < 0) return;
  Log::Debug("Set index " + std::to_string(to));
}
