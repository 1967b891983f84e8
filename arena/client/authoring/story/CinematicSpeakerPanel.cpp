/*
 * Shows the speakers of one cinematic as a list of slots and turns the slots back into records for
 * saving. The panel keeps no list of its own: the children of Content are the list, and their
 * order is the order of the speakers in the record. A slot takes its values from a record once,
 * and from then on its dropdowns hold the truth that GetSpeaker reads. Selection, lines and
 * deletion run through the mediator, which ties lines to a slot by the slot's Id. Each slot needs
 * Init before SetSpeaker.
 */
#include "arena/client/authoring/story/CinematicSpeakerPanel.h"

#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/authoring/SlotList.h"
#include "arena/client/authoring/story/CinematicCreatorView.h"
#include "arena/client/authoring/story/CinematicDialogPanel.h"
#include "arena/client/authoring/story/CinematicTexts.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/cinematics/ICinematicAnimator.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/records/CinematicNames.h"
#include "platform/base/Log.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/core/ResetList.h"

using platform::Log;
using platform::SceneObject;

namespace {
// Numbers the speaker slots in the order they are made.
int32_t g_nextSpeakerId = 0;

// The speaker type of a name, searched from 0 to 199; -1 when none has it.
int32_t SpeakerTypeOfName(const std::string& name) {
  for (const auto& e : EnumEntries(CinematicSpeakerType{})) {
    const auto number = static_cast<int32_t>(e.value);
    // A name whose number lies outside 0 to 199 counts as not found, even though the enumeration
    // has it.
    if (number >= 0 && number < 200 && e.name == name) return number;
  }
  return -1;
}

std::string SpeakerTypeName(int32_t id) {
  for (const auto& e : EnumEntries(CinematicSpeakerType{}))
    if (static_cast<int32_t>(e.value) == id) return std::string(e.name);
  // A number without a name comes back as its digits, so the result is never empty. LocationName
  // does the same.
  return std::to_string(id);
}

std::string LocationName(int index) {
  for (const auto& e : EnumEntries(CinematicSpeakerLocation{}))
    if (static_cast<int>(e.value) == index) return std::string(e.name);
  return std::to_string(index);
}

// The delete question with the speaker's label in place of {0} (the label is made of enumeration names).
std::string Question(const std::string& name) {
  std::string text = CinematicText("CINEMATIC_DELETE_SPEAKER");
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  return text;
}

}  // namespace

// ---- Speaker slot ----

void CinematicSpeakerSlot::Init() {
  if (_speakerNotSelected) _speakerNotSelected->SetActive(true);
  // Init can run again on the same slot. The flag keeps the handlers from being added twice, which
  // would make one click act twice; the Id is still renewed each time.
  if (!_wired) {
    _wired = true;
    if (_speakerSelect) _speakerSelect->onClick.Add(this, [this] { OnSelect(); });
    if (_speakerDelete) _speakerDelete->onClick.Add(this, [this] { TryDelete(); });
    for (platform::Dropdown* list : {_speakerDropDown.Get(), _speakerLocationDropDown.Get(), _speakerModeDropdown.Get()})
      if (list)
        if (auto* filler = list->Object()->GetComponent<ItemDropDown>()) filler->Init();
    if (_speakerDropDown) _speakerDropDown->onValueChanged.Add(this, [this](int v) { OnSpeakerDropdownSelected(v); });
    if (_speakerLocationDropDown)
      _speakerLocationDropDown->onValueChanged.Add(this, [this](int v) { OnSpeakerDropdownSelectedLocation(v); });
    if (_speakerModeDropdown) _speakerModeDropdown->onValueChanged.Add(this, [this](int v) { OnSpeakerModeChanaged(v); });
  }
  UpdateText();
  // Lines are tied to this number because two slots may show the same speaker type. A deleted
  // slot's number is not handed out again until the counter is reset.
  Id = g_nextSpeakerId++;
}

CinematicSpeakerSlot* CinematicSpeakerSlot::SetSpeaker(const ::CinematicSpeaker* entry) {
  // Null means a new speaker, with the record's default values. The record is copied, so the slot
  // does not depend on the caller's entry afterwards.
  CinematicSpeaker = entry ? *entry : ::CinematicSpeaker{};
  // Set without notice, so the handlers do not run while only some of the lists are up to date.
  // Portrait and label are refreshed once below, after all three, because both read the dropdowns.
  if (_speakerDropDown) _speakerDropDown->SetValueWithoutNotify(GetOptionValue(CinematicSpeaker.SpeakerId));
  if (_speakerLocationDropDown) _speakerLocationDropDown->SetValueWithoutNotify(CinematicSpeaker.Position);
  if (_speakerModeDropdown) _speakerModeDropdown->SetValueWithoutNotify(CinematicSpeaker.Mode);
  GetImageSprite();
  UpdateText();
  return this;
}

int CinematicSpeakerSlot::GetOptionValue(int32_t speakerId) const {
  if (!_speakerDropDown) return 0;
  const int at = ItemDropDown::OptionOf(*_speakerDropDown, SpeakerTypeName(speakerId));
  // A speaker whose name is not among the options selects the first option.
  return at < 0 ? 0 : at;
}

int32_t CinematicSpeakerSlot::GetSpeakerId() const {
  // Goes back through the option's text, because an option's place in the list need not equal the
  // speaker's number.
  return _speakerDropDown ? SpeakerTypeOfName(ItemDropDown::OptionText(*_speakerDropDown)) : -1;
}

::CinematicSpeaker CinematicSpeakerSlot::GetSpeaker() const {
  ::CinematicSpeaker speaker;
  speaker.SpeakerId = GetSpeakerId();
  speaker.Position = _speakerLocationDropDown ? _speakerLocationDropDown->Value() : 0;
  speaker.Mode = _speakerModeDropdown ? _speakerModeDropdown->Value() : 0;
  // Only the English lines are added here, found by the slot's Id. Without a mediator the speaker
  // comes back with no dialogs.
  if (CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance()) speaker.Dialogs = mediator->GetEnglishDialog(Id);
  return speaker;
}

void CinematicSpeakerSlot::UpdateText() {
  if (!_speakerName) return;
  const int32_t id = GetSpeakerId();
  const std::string name = id < 0 ? std::string("-1") : SpeakerTypeName(id);
  _speakerName->SetText(name + " (" + LocationName(_speakerLocationDropDown ? _speakerLocationDropDown->Value() : 0) + ")");
}

void CinematicSpeakerSlot::GetImageSprite() {
  const int32_t id = GetSpeakerId();
  Log::Debug("Updating Image for: " + (id < 0 ? std::string("-1") : SpeakerTypeName(id)));
  if (!_speakerImage) return;
  // The editor's own player has the portraits; the game's one serves when the editor has none.
  CinematicViewer* viewer = nullptr;
  if (CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance())
    if (CinematicCreatorView* view = mediator->View()) viewer = view->_cinematicViewer.Get();
  if (!viewer) viewer = CinematicViewer::Instance();
  platform::SpritePtr sprite = viewer ? viewer->GetSprite(id) : nullptr;
  _speakerImage->SetSprite(sprite);
  _speakerImage->SetEnabled(static_cast<bool>(sprite));
}

void CinematicSpeakerSlot::OnSelect() {
  if (CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance()) {
    // Must come before this slot is marked: the sweep covers every slot, this one included, and
    // would otherwise undo the selection just made.
    mediator->DeselectAllSpeakerSlots();
    mediator->SelectSpeakerSlot(this);
  }
  isSelected = true;
  if (_speakerNotSelected) _speakerNotSelected->SetActive(false);
}

void CinematicSpeakerSlot::OnDeselect() {
  isSelected = false;
  if (_speakerNotSelected) _speakerNotSelected->SetActive(true);
}

void CinematicSpeakerSlot::TryDelete() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  const std::string name = _speakerName ? _speakerName->Text() : std::to_string(Id);
  if (!popUps) {
    // Its lines would go with it unasked: nothing is deleted without the question.
    Log::Warning("cinematic editor: no pop-up to ask before deleting the speaker " + name);
    return;
  }
  // The question can stay open longer than the slot lives, so the answer holds a reference that is
  // tested before the delete and not a bare pointer.
  platform::Ref<CinematicSpeakerSlot> self(this);
  popUps->ShowPopUp(
      WarningCategory::Warning, Question(name), "Yes",
      [self] {
        if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
        if (self) self->OnDelete();
      },
      "No",
      [] {
        if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
      });
}

void CinematicSpeakerSlot::OnDelete() {
  Log::Debug("Deleting..." + (_speakerName ? _speakerName->Text() : std::string()));
  if (CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance()) {
    // The selection is dropped and the lines are removed while the slot still exists, since the
    // mediator needs the slot to find its lines. No question is asked here; that is up to
    // TryDelete.
    mediator->DeselectAllSpeakerSlots();
    mediator->DestroySpeakerDialog(this);
  }
  SceneObject::Destroy(Object());
}

void CinematicSpeakerSlot::OnSpeakerDropdownSelected(int) {
  GetImageSprite();
  UpdateText();
}

// The portrait depends on the speaker alone, so a new location changes only the label.
void CinematicSpeakerSlot::OnSpeakerDropdownSelectedLocation(int) { UpdateText(); }

// ---- Speaker list ----

void CinematicSpeakerPanel::Init() {
  if (_initialised) return;
  _initialised = true;
  if (_btn_Add_Speaker) {
    _btn_Add_Speaker->onClick.Add(this, [this] { AddSpeaker(nullptr); });
    _btn_Add_Speaker->Object()->SetActive(true);
  }
  if (_btn_MoveSpeakerUp) _btn_MoveSpeakerUp->onClick.Add(this, [this] { OnMoveUp(); });
  if (_btn_MoveSpeakerDown) _btn_MoveSpeakerDown->onClick.Add(this, [this] { OnMoveDown(); });
  ShowMoveButtons(false);
}

CinematicSpeakerSlot* CinematicSpeakerPanel::AddSpeaker(const ::CinematicSpeaker* entry) {
  auto* slot = slot_list::Make<CinematicSpeakerSlot>(SlotPrefab, Content.Get(),
                                   "cinematic editor: the speaker template " + SlotPrefab + " makes no speaker slot");
  if (!slot) return nullptr;
  slot->Object()->SetActive(true);
  // Init has to come first: it fills the lists in which SetSpeaker looks up the speaker's name.
  // With empty lists the speaker would fall back to option 0.
  slot->Init();
  return slot->SetSpeaker(entry);
}

void CinematicSpeakerPanel::SetCinematic(const std::vector<::CinematicSpeaker>& speakers) {
  // Adds to the slots already there, so a caller that changes the cinematic has to empty the list
  // first, with DeleteAll.
  for (const ::CinematicSpeaker& speaker : speakers) AddSpeaker(&speaker);
}

std::vector<CinematicSpeakerSlot*> CinematicSpeakerPanel::Slots() const {
  return slot_list::Children<CinematicSpeakerSlot>(Content.Get());
}

std::vector<::CinematicSpeaker> CinematicSpeakerPanel::GetSpeakers() const {
  std::vector<::CinematicSpeaker> speakers;
  for (CinematicSpeakerSlot* slot : Slots()) speakers.push_back(slot->GetSpeaker());
  return speakers;
}

void CinematicSpeakerPanel::OnSelected() { ShowMoveButtons(true); }

void CinematicSpeakerPanel::DeselectAll() {
  for (CinematicSpeakerSlot* slot : Slots()) slot->OnDeselect();
  ShowMoveButtons(false);
}

void CinematicSpeakerPanel::DeleteAll() {
  Log::Debug("Deleting all");
  // A snapshot of the children, so that destroying slots does not disturb the walk over them.
  std::vector<CinematicSpeakerSlot*> slots = Slots();
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) (*it)->OnDelete();
}

void CinematicSpeakerPanel::ShowMoveButtons(bool shown) {
  for (auto* b : {_btn_MoveSpeakerUp.Get(), _btn_MoveSpeakerDown.Get()})
    if (b) b->Object()->SetActive(shown);
}

void CinematicSpeakerPanel::Move(int step) {
  CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance();
  CinematicSpeakerSlot* selected = mediator ? mediator->CinematicSpeakerSlot.Get() : nullptr;
  // A slot deleted in this frame may still be the selected one, so a slot on its way out is not
  // moved either.
  if (!selected || selected->Object()->IsDestroying()) {
    Log::Debug(step < 0 ? "ERROR Move UP" : "ERROR Move DOWN");
    return;
  }
  // Over the whole list, hidden slots included; the ends wrap.
  const int to = slot_list::MoveChild(Content.Get(), selected, step);
  if (to < 0) return;
  Log::Debug("Moving up id: " + std::to_string(to));
}

namespace {
// The constant exists only so that the reset is registered during static initialisation. When the
// reset list runs, slot numbers start from 0 again.
const bool kReset = platform::ResetList::Add("cinematic speaker ids", [] { g_nextSpeakerId = 0; });
}  // namespace
