/*
 * Turns typed console commands, back-key presses and menu requests into work on the tool's data
 * set. An edit that ends in the console field goes from the view to the registered mediator, which
 * runs the action on its data and sends the resulting lines back to the view's output. The
 * mediator, the menu canvas and the note are each reached through a claimed instance, so callers
 * test for null. Batch actions that replace names or strings ask first and do their work in the
 * confirm callback. Loading the local data also shows the catalog buttons and raises the event
 * that editors listen to.
 */
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <fmt/format.h>

#include <cctype>

#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/StringCreator.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/RecordSerializer.h"
#include "foundation/SceneLoaderView.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

using platform::Log;

namespace {

// Invariant lower case: the console's commands are ASCII, and no culture turns "I" into a dotless i.
std::string Lower(std::string text) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes above
  // 127 are where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

constexpr int32_t kLoginMenu = 2;
constexpr int32_t kLobbyMenu = 6;

}  // namespace

// ---- View ----

void AssetMakerView::Create() {
  if (_catalogLocation) {
    _catalogLocation->onEndEdit.Add(this, [](const std::string& text) {
      if (Option* option = Option::Instance()) option->SetCatalogLocation(text);
    });
  }
  if (_console) _console->onEndEdit.Add(this, [this](const std::string&) { UpdateInput(); });
  // The catalog buttons stay hidden until LoadLocalData shows them.
  ShowCatalogButton(false);
  for (auto& object : _destroyOnCreate)
    if (object) platform::SceneObject::Destroy(object.Get());
  // Emptying the list keeps a second Create from destroying the same objects again.
  _destroyOnCreate.clear();
}

// Replaces the previous output instead of appending to it. At 9:05 the text "Saved" becomes
// "09:05: Saved". The string is kept even when there is no label, so OutputText still returns it.
void AssetMakerView::UpdateOutput(const std::string& text) {
  const platform::DateParts now = platform::SplitDateTime(platform::Clock::LocalNow());
  _outputText = fmt::format("{:02}:{:02}: {}", now.hour, now.minute, text);
  if (_output) _output->SetText(_outputText);
}

const std::string& AssetMakerView::OutputText() const { return _outputText; }

void AssetMakerView::ShowCatalogButton(bool show) {
  for (auto& button : _catalogButtons)
    if (button) button->SetActive(show);
}

void AssetMakerView::Save() {
  if (::AssetMakerMediator* mediator = ::AssetMakerMediator::Instance()) mediator->Save();
}

// Builds one string for all commands, because each UpdateOutput call overwrites the last. The item
// command gets an extra marker: its line reads "/create items ***: Generate Item Stats!".
std::string AssetMakerView::HelpText() {
  using C = AssetMakerStringCommands;
  const std::pair<std::string_view, std::string_view> entries[] = {
      {C::Help, "Help - Information."},
      {C::GenerateStatData, "GenerateStatData - Create StatData Json."},
      {C::Save, "Overwrite local data with current Catalog."},
      {C::LoadAlpha, "Fetch Main Catalog from Server."},
      {C::LoadBeta, "Fetch Beta Catalog from Server."},
      {C::LoadLocal, "Fetch Catalog from Local machine."},
      {C::UpdateServer, "Notify Server to Update it's Catalogs."},
      {C::Generate_Item_Data, "Generate Item Stats!"},
      {C::Generate_Names, "Generate Names for Varrins!"},
      {C::Generate_Creature_Stats, "Generate creature stats"},
  };
  std::string text = "HELP:\n";
  for (const auto& [command, help] : entries)
    text += command == C::Generate_Item_Data ? fmt::format("/{0} ***: {1}\n", command, help)
                                             : fmt::format("/{0}: {1}\n", command, help);
  return text;
}

void AssetMakerView::ShowHelp() { UpdateOutput(HelpText()); }

void AssetMakerView::UpdateInput() {
  if (!_console) return;
  // The whole text is lowered before matching, so "/Load Local" finds "load local".
  const std::string text = Lower(_console->Text());
  // The empty test must come first, since front() on an empty string is undefined. Text without a
  // leading slash is dropped without a message.
  if (text.empty() || text.front() != '/') {
    _console->SetTextWithoutNotify("");
    return;
  }
  // Only the slash is removed and the rest must match exactly: "/load" and "/load alpha" are
  // different commands, and a trailing space makes a command unknown.
  const std::string command = text.substr(1);
  ::AssetMakerMediator* mediator = ::AssetMakerMediator::Instance();
  using C = AssetMakerStringCommands;
  if (command == C::Help) {
    ShowHelp();
  } else if (command == C::LoadAlpha) {
    if (mediator) mediator->LoadAlpha();
  } else if (command == C::LoadBeta) {
    if (mediator) mediator->LoadBeta();
  } else if (command == C::LoadLocal) {
    if (mediator) mediator->LoadLocalData();
  } else if (command == C::Save) {
    Save();
  } else if (command == C::Merge_Tovan_Data) {
    if (mediator) mediator->MergeTovan();
  } else if (command == C::Generate_Names) {
    if (mediator) mediator->GenerateVarrinNames();
  } else if (command == C::Generate_Creature_Stats) {
    if (mediator) mediator->Generate_Creature_Stats();
  } else if (command == C::Generate_Item_Data || command == C::UpdateServer) {
    // Nothing besides clearing the field.
  } else {
    Log::Debug("Unknown commaand: " + command);
  }
  _console->SetTextWithoutNotify("");
}

// ---- Mediator ----

void AssetMakerMediator::OnRegister() {
  Log::Debug("Register AssetMaker");
  s_instance.Claim(this);
  if (AssetMakerView* view = GetView()) view->AssetMakerMediator = platform::Ref<AssetMakerMediator>(this);
  // The client's lobby entry and the menu shell's back key come here while the tool is open.
  _portLease = AuthoringPort::Lend(this);
}

void AssetMakerMediator::Tick() {
  // Without the menu shell in the tool's scene the back key comes here directly.
  if (!ShellPort::IsLent() && platform::Input::GetKeyDown(platform::KeyCode::Escape)) TryPressBackButton();
}

// Gives back what OnRegister took: assigning an empty lease ends the port's loan, then the
// instance is released.
void AssetMakerMediator::OnRemove() {
  _portLease = {};
  s_instance.Release(this);
}

::AssetMakerData* AssetMakerMediator::Data() const {
  AssetMakerView* view = GetView();
  if (view && view->AssetMakerData) return view->AssetMakerData.Get();
  return platform::Mediator::Get<::AssetMakerData>();
}

void AssetMakerMediator::GoToMenu(int32_t menuCode) {
  // The tool's own sign-in and lobby menus first; the shell's menu manager for any other.
  if (MenuCanvas* menus = MenuCanvas::Instance())
    if (QuickMenu* menu = menus->MenuNamed(menuCode == kLoginMenu ? "Login" : menuCode == kLobbyMenu ? "Lobby" : "")) {
      // Reached only when the canvas has a quick menu for the code: 6 looks for a child named
      // "Lobby", 2 for "Login", and other codes for an empty name.
      menus->ShowMenu(menu);
      return;
    }
  // Also the path for codes 2 and 6 when there is no canvas or no quick menu of that name.
  ShellPort::Get().GoToMenuOfType(static_cast<kit::Menu::TypeOfMenu>(menuCode));
}

void AssetMakerMediator::OnEnterLobby() {
  GoToMenu(kLobbyMenu);
  Log::Debug("Entered Lobby");
  LoadLocalData();
}

// The result tells the caller whether a button took the key; false means none is registered.
bool AssetMakerMediator::TryPressBackButton() {
  if (!CurrentBackButton) return false;
  CurrentBackButton->onClick.Invoke();
  return true;
}

// There is one slot, not a stack: a later button replaces the earlier one.
void AssetMakerMediator::RegisterBackButton(platform::Button* button) {
  CurrentBackButton = platform::Ref<platform::Button>(button);
  if (button) Log::Debug("Registered: " + button->Object()->Name());
}

void AssetMakerMediator::UnRegisterBackButton(platform::Button* button) {
  // Only the current button may clear the slot. If A and then B register, hiding A changes
  // nothing, while hiding B leaves the slot empty and does not bring A back.
  if (!button || CurrentBackButton.Get() != button) return;
  CurrentBackButton.Reset();
  Log::Debug("Un-Registered: " + button->Object()->Name());
}

// Each line overwrites the one before, so the last line of the outcome is what stays in the
// output.
void AssetMakerMediator::Show(const AuthoringOutcome& outcome) {
  if (AssetMakerView* view = GetView())
    for (const std::string& line : outcome.output) view->UpdateOutput(line);
}

void AssetMakerMediator::LoadAlpha() {
  if (AssetMakerView* view = GetView()) view->UpdateOutput("You are offline...");
}

void AssetMakerMediator::LoadBeta() {
  if (AssetMakerView* view = GetView()) view->UpdateOutput("You are offline...");
}

void AssetMakerMediator::LoadLocalData() {
  ::AssetMakerData* data = Data();
  if (!data) return;
  // The load runs before the event, so listeners that rebuild read the data as it is after
  // loading.
  Show(data->LoadLocalData());
  if (AssetMakerView* view = GetView()) view->ShowCatalogButton(true);
  OnCatalogUpdated();
}

void AssetMakerMediator::OnCatalogUpdated() { CatalogUpdated.Invoke(); }

void AssetMakerMediator::Save() {
  if (::AssetMakerData* data = Data()) Show(data->Save());
}

void AssetMakerMediator::MergeTovan() {
  if (::AssetMakerData* data = Data()) Show(data->MergeTovan());
}

void AssetMakerMediator::Generate_Creature_Stats() {
  if (::AssetMakerData* data = Data()) Show(data->Generate_Creature_Stats());
}

void AssetMakerMediator::GenerateVarrinNames() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  popUps->ShowPopUp(
      WarningCategory::Warning, "Are you sure you want to Delete and Replace all existing names?", "Replace",
      [] {
        // The callback looks the mediator up again when it runs, because the mediator may have
        // been removed while the question was open.
        if (AssetMakerMediator* mediator = Instance()) mediator->GenerateNewVarrinNames();
      },
      "Cancel",
      [] {
        if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
      });
}

// Replaces the names at once without asking; the question is in GenerateVarrinNames.
void AssetMakerMediator::GenerateNewVarrinNames() {
  if (::AssetMakerData* data = Data()) Show(data->GenerateNewVarrinNames());
}

void AssetMakerMediator::ExportTexts() {
  LocalisationManager texts(Data());
  texts.Start();
  Show(texts.Create_English_CSV());
}

void AssetMakerMediator::ImportTexts() {
  LocalisationManager texts(Data());
  texts.Start();
  AuthoringOutcome imported = texts.Populate_From_CSV();
  Show(imported);
  // A failed import leaves the string pool as it was.
  if (imported.ok) GameStringPool::ResetStrings();  // the game's texts come from the new set
}

void AssetMakerMediator::TryCreateStringData() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  popUps->ShowPopUp(
      WarningCategory::Warning, "Are you sure you wish to DELETE and CREATE new dataStrings?",
      GameStringPool::GetString(StringValueType::YES),
      [] {
        if (AssetMakerMediator* mediator = Instance()) mediator->CreateNewStrings();
      },
      GameStringPool::GetString(StringValueType::CANCEL),
      [] {
        if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
      });
}

void AssetMakerMediator::CreateNewStrings() {
  LocalisationManager texts(Data());
  texts.Start();
  authoring::StringCreator::CreateNewStrings(*texts.GameStrings);
  // The same table in the game's record: both have the shape of the string table's file.
  std::optional<std::string> text = texts.StringTableText();
  // Missing table text or text that cannot be read both end as an empty optional, and then no file
  // is written.
  std::optional<GameStrings> table = text ? RecordSerializer::Deserialize<GameStrings>(std::string_view(*text)) : std::nullopt;
  const bool written = table && StringCreator::UpdateStringFile(*table);
  if (AssetMakerView* view = GetView())
    view->UpdateOutput(written ? "Rebuilt the English texts of the string table."
                               : "<color=red>The string table could not be written</color>");
  // The pool is reset only after a successful write.
  if (written) GameStringPool::ResetStrings();
}

// ---- Back button, quick menus, note ----

void AssetMakerBackButton::Initialise() { Button = platform::Ref<platform::Button>(Object()->GetComponent<platform::Button>()); }

void AssetMakerBackButton::OnShown() {
  if (AssetMakerMediator* mediator = AssetMakerMediator::Instance()) mediator->RegisterBackButton(Button.Get());
}

void AssetMakerBackButton::OnHidden() {
  if (AssetMakerMediator* mediator = AssetMakerMediator::Instance()) mediator->UnRegisterBackButton(Button.Get());
}

void QuickMenu::Show() { Object()->SetActive(true); }
void QuickMenu::Hide() { Object()->SetActive(false); }

void MenuCanvas::OnFirstFrame() {
  // A menu chosen through ShowMenu before the first frame must not be overridden by the default.
  if (_chosen) return;
  bool first = true;
  for (platform::SceneObject* child : Object()->Children()) {
    QuickMenu* menu = child->GetComponent<QuickMenu>();
    if (!menu) continue;
    if (first) {
      menu->Show();
    } else {
      menu->Hide();
    }
    // Reached only for children with a quick menu. With children Background, Login and Lobby,
    // where Background has none, Login is shown, Lobby is hidden and Background is left alone.
    first = false;
  }
}

// Shows the given menu and hides its siblings. Null matches none of them, so every quick menu
// among the children is hidden.
void MenuCanvas::ShowMenu(QuickMenu* quickMenu) {
  _chosen = true;
  for (platform::SceneObject* child : Object()->Children()) {
    QuickMenu* menu = child->GetComponent<QuickMenu>();
    if (!menu) continue;
    if (menu == quickMenu) {
      menu->Show();
    } else {
      menu->Hide();
    }
  }
}

// Searches direct children only. A child with the right name but no quick menu is passed over and
// the search goes on.
QuickMenu* MenuCanvas::MenuNamed(const std::string& name) const {
  for (platform::SceneObject* child : Object()->Children())
    if (child->Name() == name)
      if (QuickMenu* menu = child->GetComponent<QuickMenu>()) return menu;
  return nullptr;
}

platform::SceneObject* QuickPopUp::Note() const {
  const auto& children = Object()->Children();
  return children.empty() ? nullptr : children.front();
}

void QuickPopUp::OnFirstFrame() {
  // The timer test keeps a note visible when ShowPopUp gave it a positive time before the first
  // frame.
  if (platform::SceneObject* note = Note(); note && timer <= 0) note->SetActive(false);
}

void QuickPopUp::ShowPopUp(const std::string& message, float seconds) {
  if (_message) _message->SetText(message);
  // The new time replaces what was left of an earlier note; the two are not added.
  timer = seconds;
  if (platform::SceneObject* note = Note()) note->SetActive(true);
}

void QuickPopUp::Tick() {
  // Returning early leaves a note shown for zero seconds in place. It also means the hiding below
  // happens once per countdown: with 0.05 left and a frame of 0.1 the timer falls to -0.05, the
  // note hides, and later ticks stop here.
  if (timer <= 0) return;
  timer -= platform::Time::DeltaTime();
  if (timer <= 0)
    if (platform::SceneObject* note = Note()) note->SetActive(false);
}

// ---- Commands ----

void EnterAssetMakerLobbyCommand::Execute() {
  Log::Debug("Entering Lobby (AssetMaker)");
  // Only switches the menu; unlike OnEnterLobby it loads no data. The call is static, so it needs
  // no registered mediator.
  AssetMakerMediator::GoToMenu(kLobbyMenu);
}

void ReturnToMainCommand::Execute() { SceneLoaderMediator::LoadScene(SceneCode::Main); }
