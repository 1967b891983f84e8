/*
 * Edits the lines a unit speaks in a given battle situation. Two drop-downs pick the pair of unit
 * and context, the panel shows one row per line, and the mediator carries lines between the rows
 * and the quote data. Changing a drop-down first stores unsaved rows under the pair they were
 * loaded for, then clears the panel and loads the new pair. To do so the mediator remembers the
 * shown pair and the lines as last loaded or saved. The data is keyed by the unit's and the
 * context's number as decimal text, and this editor writes the English lines alone.
 */
#include "arena/client/authoring/catalog/BattleDialogCreatorView.h"

#include <fmt/format.h>

#include <charconv>

#include "foundation/LanguageInfo.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;

namespace {

// The highest unit number tried, itself included. A unit above it would be neither offered in the
// list nor found again by GetUnitName.
constexpr int kLastUnitNumber = 1217;

// True when the whole text is an int32. Empty text and numbers out of range fail through the error
// code, and "12a" fails because parsing stops before the end.
bool IsNumber(const std::string& text) {
  int32_t parsed = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// The text of the chosen option, or empty when there is no drop-down or its value lies outside the
// options.
std::string OptionText(const platform::Ref<platform::Dropdown>& d) {
  if (!d || d->Value() < 0 || static_cast<size_t>(d->Value()) >= d->Options().size()) return {};
  return d->Options()[static_cast<size_t>(d->Value())].text;
}

// Picks the first option with that text and keeps the current choice when there is none. Setting
// it without notifying matters: the change handler is RefreshCurrentView, which loads a quote and
// would end up here again.
void SelectOption(const platform::Ref<platform::Dropdown>& d, const std::string& text) {
  if (!d || text.empty()) return;
  for (size_t i = 0; i < d->Options().size(); ++i)
    if (d->Options()[i].text == text) {
      d->SetValueWithoutNotify(static_cast<int>(i));
      d->RefreshShownValue();
      return;
    }
}

// GetUnitName compares the option texts with this, while Init fills them through EnumToString, so
// both must spell a unit alike.
std::string UnitMemberName(int value) { return std::string(EnumName(static_cast<UnitNameType>(value))); }

}  // namespace

// ---- View ----

const std::vector<std::string>& BattleDialogCreatorView::ContextNames() {
  // The battle's quote situations, by number (the battle presentation picks lines by them).
  static const std::vector<std::string> names = {"Generic", "Happy_Or_Taunting", "Angry_Or_Charging", "Boss",
                                                 "Capital_City", "Forest", "Desert", "Mountain", "No_Man_Land",
                                                 "Abyss", "Flying_Arena"};
  // A name's index is also its key in the saved data: "Desert" is at 6 and stored under "6".
  // Inserting or reordering names would attach saved lines to another situation.
  return names;
}

// Called when the mediator registers; the flag keeps OnFirstFrame from running it a second time
// after that.
void BattleDialogCreatorView::Init() {
  _initialised = true;
  // The leading :: is needed because the member of the same name hides the type inside this class.
  BattleDialogPanel = platform::Ref<::BattleDialogPanel>(Object()->GetComponentInChildren<::BattleDialogPanel>(true));
  if (BattleDialogPanel) BattleDialogPanel->Init();
  if (_unitName) {
    std::vector<std::string> units;
    for (int value = 0; value <= kLastUnitNumber; ++value) {
      const std::string name = EnumToString(static_cast<UnitNameType>(value));
      // A value without a name comes back as digits and is left out. Positions in the list
      // therefore do not match unit numbers, which is why the choice is turned back into a number
      // by its text.
      if (!IsNumber(name)) units.push_back(name);
    }
    _unitName->ClearOptions();
    _unitName->AddOptions(units);
    _unitName->SetValueWithoutNotify(0);
    _unitName->onValueChanged.Add(this, [this](int) { RefreshCurrentView(); });
  }
  if (_quoteContext) {
    _quoteContext->ClearOptions();
    _quoteContext->AddOptions(ContextNames());
    _quoteContext->SetValueWithoutNotify(0);
    _quoteContext->onValueChanged.Add(this, [this](int) { RefreshCurrentView(); });
  }
  if (_btn_Save) _btn_Save->onClick.Add(this, [this] { Save(); });
}

void BattleDialogCreatorView::OnFirstFrame() {
  View::OnFirstFrame();
  if (!_initialised) Init();
  // Loads the pair the drop-downs start on, since Init sets them without notifying.
  RefreshCurrentView();
}

void BattleDialogCreatorView::Save() {
  if (BattleDialogCreatorMediator* mediator = BattleDialogCreatorMediator::Instance()) mediator->Save();
}

// By the time this runs the drop-downs already show the new pair, so the old one has to come from
// the mediator. The save must come before the rows are deleted: with an empty panel the old pair
// would be stored without its lines.
void BattleDialogCreatorView::RefreshCurrentView() {
  BattleDialogCreatorMediator* mediator = BattleDialogCreatorMediator::Instance();
  // Rows changed and not yet saved go to the pair they were written for before the switch.
  if (mediator && mediator->RowsChanged()) mediator->SavePair(mediator->ShownUnit(), mediator->ShownContext());
  // Loading appends rows, so the previous pair's rows have to go first, even if the new pair turns
  // out to have no quotes.
  if (BattleDialogPanel) BattleDialogPanel->DeleteAll();
  if (mediator) mediator->LoadBattleQuote(GetUnitName(), GetContextType());
}

// Searches the numbers for the one whose name is chosen; -1 when nothing usable is selected, which
// SavePair refuses.
int BattleDialogCreatorView::GetUnitName() const {
  const std::string text = OptionText(_unitName);
  for (int value = 0; value <= kLastUnitNumber; ++value)
    if (!text.empty() && UnitMemberName(value) == text) return value;
  return -1;
}

int BattleDialogCreatorView::GetContextType() const {
  const std::string text = OptionText(_quoteContext);
  const auto& names = ContextNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return static_cast<int>(i);
  return -1;
}

void BattleDialogCreatorView::SetUnitName(int value) { SelectOption(_unitName, UnitMemberName(value)); }

// A number outside the list leaves the drop-down as it is.
void BattleDialogCreatorView::SetQuoteContext(int value) {
  if (value >= 0 && static_cast<size_t>(value) < ContextNames().size()) SelectOption(_quoteContext, ContextNames()[static_cast<size_t>(value)]);
}

// Adds rows without clearing, so the caller empties the panel first, as RefreshCurrentView does.
void BattleDialogCreatorView::LoadQuote(int unit, int context, const QuoteStrings& quotes) {
  SetUnitName(unit);
  SetQuoteContext(context);
  if (BattleDialogPanel) BattleDialogPanel->SetQuotes(quotes);
}

// Holds just the English lines of the rows now in the panel; stored translations are not copied
// into it.
BattleQuote BattleDialogCreatorView::GetBattleQuote() const {
  BattleQuote quote;
  quote.Quote.Set(LanguageInfo::ENGLISH, BattleDialogPanel ? BattleDialogPanel->GetQuotes() : QuoteStrings{});
  return quote;
}

// ---- Mediator ----

void BattleDialogCreatorMediator::OnRegister() {
  s_instance.Claim(this);
  Log::Debug("Register Item Creator Mediator");
  if (BattleDialogCreatorView* view = GetView()) {
    // The data is taken over from the view; without it loading and saving both return early.
    AssetMakerData = view->AssetMakerData;
    view->Init();
  }
}

// Compares the rows with the lines last loaded or saved, order included: "A", "B" turned into "B",
// "A" counts as changed. Rows still empty do not count, because GetQuotes leaves them out.
bool BattleDialogCreatorMediator::RowsChanged() const {
  BattleDialogCreatorView* view = GetView();
  if (!view || !view->BattleDialogPanel || _shownUnit < 0 || _shownContext < 0) return false;
  return view->BattleDialogPanel->GetQuotes().Quotes != _loadedLines;
}

void BattleDialogCreatorMediator::LoadBattleQuote(int unit, int context) {
  // The pair is noted and the old lines dropped before any early return below. A pair without
  // stored quotes thus counts as shown with no lines, and whatever is typed for it is recognised
  // as a change.
  _shownUnit = unit;
  _shownContext = context;
  _loadedLines.clear();
  BattleDialogCreatorView* view = GetView();
  if (!view || !AssetMakerData || !AssetMakerData->BattleQuoteData) return;
  const std::string name = UnitMemberName(unit);
  // The lookup goes from unit to context to language. For unit 12 and context 3 the keys are "12"
  // and then "3"; a gap at any level ends the load with the panel left empty.
  const BattleQuotes* quotes = AssetMakerData->BattleQuoteData->BattleQuotes.Find(std::to_string(unit));
  if (!quotes) {
    Log::Debug("<color=red>Quote not found for: </color>" + name);
    return;
  }
  if (quotes->Quotes.empty()) {
    Log::Debug("<color=red>Quote Data null: </color>" + name);
    return;
  }
  const BattleQuote* quote = quotes->Quotes.Find(std::to_string(context));
  if (!quote) return;
  if (quote->Quote.empty()) {
    Log::Debug("<color=red>Quote Data null: </color>" + name);
    return;
  }
  const QuoteStrings* english = quote->Quote.Find(LanguageInfo::ENGLISH);
  if (!english) {
    Log::Debug("<color=red>Quote Strings not found: </color>" + name);
    return;
  }
  view->LoadQuote(unit, context, *english);
  // Read back from the panel and not copied from the data, since the panel drops empty lines.
  // Stored "Hi", "", "Go" comes back as "Hi", "Go", and comparing with the stored form would
  // report a change nobody made.
  if (view->BattleDialogPanel) _loadedLines = view->BattleDialogPanel->GetQuotes().Quotes;
}

// Uses the pair now chosen in the drop-downs, whereas a switch between pairs calls SavePair with
// the one shown before.
void BattleDialogCreatorMediator::Save() {
  BattleDialogCreatorView* view = GetView();
  if (!view) return;
  SavePair(view->GetUnitName(), view->GetContextType());
}

void BattleDialogCreatorMediator::SavePair(int unit, int context) {
  BattleDialogCreatorView* view = GetView();
  if (!view || !AssetMakerData) return;
  // -1 stands for a choice that was not found; it is stopped here so that it does not become a key
  // in the data.
  if (unit < 0 || context < 0) {
    Log::Error(unit < 0 ? "Speaker name -1" : "Quote context -1");
    return;
  }
  const QuoteStrings lines = view->BattleDialogPanel ? view->BattleDialogPanel->GetQuotes() : QuoteStrings{};
  // The quote data may not exist yet, in which case the first save creates it.
  if (!AssetMakerData->BattleQuoteData) AssetMakerData->BattleQuoteData.emplace();
  auto& units = AssetMakerData->BattleQuoteData->BattleQuotes;
  const std::string unitKey = std::to_string(unit);
  const std::string contextKey = std::to_string(context);
  if (!units.ContainsKey(unitKey)) {
    Log::Debug("speaker NOT Found");
    units.Set(unitKey, BattleQuotes{});
  } else {
    Log::Debug("speaker found");
    if (units.Find(unitKey)->Quotes.empty()) Log::Debug("speaker NULL");
  }
  // The unit was either found or has just been added, so this lookup has an entry to return.
  BattleQuotes& unitQuotes = *units.Find(unitKey);
  if (!unitQuotes.Quotes.ContainsKey(contextKey)) {
    Log::Debug("context NOT found ");
    unitQuotes.Quotes.Set(contextKey, BattleQuote{});
  } else {
    Log::Debug("context found");
  }
  // Only the English lines are the editor's: the translations of the pair stay as they are.
  unitQuotes.Quotes.Find(contextKey)->Quote.Set(LanguageInfo::ENGLISH, lines);
  // The saved lines become the new basis for RowsChanged; otherwise the next switch would store
  // the same rows again. For a pair that is not on show the basis stays.
  if (unit == _shownUnit && context == _shownContext) _loadedLines = lines.Quotes;
  // The lines are in memory by now; the shell's save is what passes them on to the files.
  if (AssetMakerMediator* shell = AssetMakerMediator::Instance()) shell->Save();
  if (QuickPopUp* note = QuickPopUp::Instance()) note->ShowPopUp("Battle Dialog Saved!", 0.2f);
}

// Deselects the rows before marking the given one, so at most one is selected; null just clears
// the selection. CurrentSelectedSlot has to be set before the panel is told, because the panel
// reads it to show or hide the move buttons.
void BattleDialogCreatorMediator::OnSlotSelected(BattleDialogSlot* row) {
  BattleDialogCreatorView* view = GetView();
  if (view && view->BattleDialogPanel)
    for (BattleDialogSlot* other : view->BattleDialogPanel->Rows()) other->SetIsSelected(false);
  CurrentSelectedSlot = platform::Ref<BattleDialogSlot>(row);
  if (row) row->SetIsSelected(true);
  if (view && view->BattleDialogPanel) view->BattleDialogPanel->OnSlotSelected();
}

void BattleDialogCreatorMediator::DestroySlot(BattleDialogSlot* row) {
  if (!row) return;
  // The selection is dropped before the row goes, so the move buttons do not stay visible for a
  // row that no longer exists.
  if (CurrentSelectedSlot.Get() == row) {
    CurrentSelectedSlot = {};
    if (BattleDialogCreatorView* view = GetView(); view && view->BattleDialogPanel) view->BattleDialogPanel->OnSlotSelected();
  }
  // A destroyed object can remain among the children for a while, so it is hidden at once; Rows()
  // leaves it out by its destroying flag.
  row->Object()->SetActive(false);
  SceneObject::Destroy(row->Object());
}

// ---- Panel ----

void BattleDialogPanel::Init() {
  if (_btn_Add_Dialog) _btn_Add_Dialog->onClick.Add(this, [this] { AddEmptyDialog(); });
  if (_btn_MoveDialogDown) _btn_MoveDialogDown->onClick.Add(this, [this] { OnMoveDown(); });
  if (_btn_MoveDialogUp) _btn_MoveDialogUp->onClick.Add(this, [this] { OnMoveUp(); });
  // Moving needs a selected row, so both buttons stay hidden until OnSlotSelected finds one.
  if (_btn_MoveDialogUp) _btn_MoveDialogUp->Object()->SetActive(false);
  if (_btn_MoveDialogDown) _btn_MoveDialogDown->Object()->SetActive(false);
  if (_btn_Add_Dialog) _btn_Add_Dialog->Object()->SetActive(true);
}

// Read from the content's children on each call, with no list kept beside them. The children's
// order is therefore the order in which lines are shown and saved, and rows being destroyed are
// skipped.
std::vector<BattleDialogSlot*> BattleDialogPanel::Rows() const {
  std::vector<BattleDialogSlot*> rows;
  if (!Content) return rows;
  for (SceneObject* child : Content->Children())
    if (auto* row = child->GetComponent<BattleDialogSlot>(); row && !child->IsDestroying()) rows.push_back(row);
  return rows;
}

BattleDialogSlot* BattleDialogPanel::AddDialog(const std::string& text) {
  if (!Content) return nullptr;
  SceneObject* copy = platform::Templates::Instantiate(SlotPrefab, Content.Get());
  auto* row = copy ? copy->GetComponent<BattleDialogSlot>() : nullptr;
  if (!row) return nullptr;
  copy->SetActive(true);
  // Init finds the field and label and blanks the label, so it has to run before the text is set.
  row->Init();
  if (!text.empty()) row->SetStringValue(text);
  return row;
}

void BattleDialogPanel::AddEmptyDialog() {
  // Stores the existing rows first; the new one is empty and would not be saved until it has text.
  if (BattleDialogCreatorMediator* mediator = BattleDialogCreatorMediator::Instance()) mediator->Save();
  AddDialog("");
}

void BattleDialogPanel::SetQuotes(const QuoteStrings& quotes) {
  for (const std::string& line : quotes.Quotes) AddDialog(line);
}

QuoteStrings BattleDialogPanel::GetQuotes() const {
  QuoteStrings quotes;
  for (BattleDialogSlot* row : Rows())
    if (!row->StringValue().empty()) quotes.Quotes.push_back(row->StringValue());
  return quotes;
}

void BattleDialogPanel::DeselectAll() {
  for (BattleDialogSlot* row : Rows()) row->SetIsSelected(false);
}

// Clears the display and the selection but leaves the stored quotes alone, as no row's text is
// changed on the way.
void BattleDialogPanel::DeleteAll() {
  DeselectAll();
  std::vector<BattleDialogSlot*> rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    (*it)->Object()->SetActive(false);
    SceneObject::Destroy((*it)->Object());
  }
  if (BattleDialogCreatorMediator* mediator = BattleDialogCreatorMediator::Instance()) mediator->CurrentSelectedSlot = {};
  OnSlotSelected();
}

void BattleDialogPanel::OnSlotSelected() {
  BattleDialogCreatorMediator* mediator = BattleDialogCreatorMediator::Instance();
  const bool selected = mediator && mediator->CurrentSelectedSlot;
  for (auto* b : {&_btn_MoveDialogUp, &_btn_MoveDialogDown})
    if (*b) (*b)->Object()->SetActive(selected);
}

void BattleDialogPanel::Move(int by) {
  BattleDialogCreatorMediator* mediator = BattleDialogCreatorMediator::Instance();
  // Runs before the row is moved, so the new order reaches the data with the next save or, through
  // RowsChanged, when another pair is chosen.
  if (mediator) mediator->Save();
  BattleDialogSlot* row = mediator ? mediator->CurrentSelectedSlot.Get() : nullptr;
  if (!row || !Content) {
    Log::Debug(by < 0 ? "ERROR Move UP" : "ERROR Move DOWN");
    return;
  }
  const std::vector<BattleDialogSlot*> rows = Rows();
  const int count = static_cast<int>(rows.size());
  int at = 0;
  while (at < count && rows[static_cast<size_t>(at)] != row) ++at;
  if (at == count) return;
  // Wraps at both ends. Adding count is needed because % keeps the sign in C++: with three rows,
  // moving up from 0 gives -1, then 2, and moving down from 2 gives 0.
  const int to = ((at + by) % count + count) % count;
  // Takes the target row's place among the children, not its place in `rows`, since the content
  // may also hold children that are not live rows.
  row->Object()->SetSiblingIndex(rows[static_cast<size_t>(to)]->Object()->SiblingIndex());
}

void BattleDialogPanel::OnMoveUp() { Move(-1); }
void BattleDialogPanel::OnMoveDown() { Move(+1); }

// Return finishes the current line and opens the next, so quotes can be typed one after another.
void BattleDialogPanel::Tick() {
  if (!platform::Input::GetKeyDown(platform::KeyCode::Return)) return;
  // The line being typed is stored in its row first.
  for (BattleDialogSlot* row : Rows())
    if (row->InputField && row->InputField->IsFocused()) row->InputField->DeactivateInputField();
  // Comes after the fields are closed, so the save includes the line just typed.
  if (BattleDialogCreatorMediator* mediator = BattleDialogCreatorMediator::Instance()) mediator->Save();
  if (BattleDialogSlot* row = AddDialog("")) row->SelectSlot();
}

// ---- Row ----

void BattleDialogSlot::Init() {
  InputField = platform::Ref<platform::InputField>(Object()->GetComponentInChildren<platform::InputField>(true));
  if (InputField) {
    InputField->SetCharacterLimit(BattleDialogPanel::kLineLimit);
    InputField->onEndEdit.Add(this, [this](const std::string& text) { OnInputfieldUpdated(text); });
    // The placeholder need not be a label; the cast then gives null and the text is left alone.
    if (auto* placeholder = dynamic_cast<platform::Label*>(InputField->Placeholder())) placeholder->SetText("Enter Quote...");
  }
  SelectedButton = platform::Ref<platform::Button>(Object()->GetComponentInChildren<platform::Button>(true));
  if (SelectedButton) {
    SelectedButton->onClick.Add(this, [this] { SelectSlot(); });
    // The label sits inside the select button, so it is shown and hidden together with it.
    Text = platform::Ref<platform::Label>(SelectedButton->Object()->GetComponentInChildren<platform::Label>(true));
  }
  if (Text) Text->SetText("");
  SetIsSelected(false);
}

// A selected row hides its button, and with it the label, which leaves the input field to type in.
void BattleDialogSlot::SetIsSelected(bool value) {
  if (value == isSelected) return;
  isSelected = value;
  if (SelectedButton) SelectedButton->Object()->SetActive(!value);
}

void BattleDialogSlot::SetStringValue(const std::string& value) {
  // A new row starts out empty, so ending its edit without typing returns here and the row stays.
  // Clearing a row that had text goes on and removes it.
  if (value == stringValue) return;
  stringValue = value;
  if (value.empty()) {
    if (BattleDialogCreatorMediator* mediator = BattleDialogCreatorMediator::Instance()) mediator->DestroySlot(this);
    return;
  }
  if (Text) Text->SetText(value);
  // Skipped when the text came from the field itself, and set without notifying when it came from
  // loaded data.
  if (InputField && InputField->Text() != value) InputField->SetTextWithoutNotify(value);
}

// Only the row's own look is reset. The mediator's CurrentSelectedSlot still names it, so the move
// buttons keep working on the row after its edit has ended.
void BattleDialogSlot::OnInputfieldUpdated(const std::string& text) {
  SetStringValue(text);
  SetIsSelected(false);
}

void BattleDialogSlot::SelectSlot() {
  // The mediator deselects the other rows and uncovers this row's field before the field takes the
  // focus.
  if (BattleDialogCreatorMediator* mediator = BattleDialogCreatorMediator::Instance()) mediator->OnSlotSelected(this);
  if (InputField) InputField->ActivateInputField();
}
