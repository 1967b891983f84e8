/*
 * Lays out the title overlay and connects its buttons. The builder registered by
 * RegisterTitleScreen creates the labels and buttons and stores references to them in the UI
 * component; OnFirstFrame later binds the two run buttons through those references and fits the
 * hint to the state of the run. Continuing is passed to the current mini game, while a new game
 * passes through a confirming pop-up before the run is ended. The corner buttons get their targets
 * in the builder itself.
 */
#include "zorv/hubscreens/TitleScreen.h"

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/hubscreens/HubText.h"
#include "zorv/hubscreens/LobbyScreens.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvWindows.h"
#include "zorv/screens/ZorvButton.h"

using namespace platform;

void UI_TapScreen_MiniGame::OnFirstFrame() {
  if (_newGameButton)
    if (auto* button = _newGameButton->GetComponentInChildren<Button>(true)) {
      // Clearing first leaves this handler as the sole one, so one press cannot trigger the action
      // twice.
      button->onClick.Clear();
      button->onClick.Add(this, [this] { OnNewGamePressed(); });
    }
  if (_continueButton)
    if (auto* button = _continueButton->GetComponentInChildren<Button>(true)) {
      button->onClick.Clear();
      button->onClick.Add(this, [this] { OnContinuePressed(); });
    }
  if (_makerCaption) _makerCaption->SetActive(false);
  const auto& run = ZorvGameManager::GameData;
  // One positive value is enough to count as progress: StoryId 0 with LastRow 3 is not fresh. A
  // missing run is fresh.
  const bool fresh = !run || (run->StoryId <= 0 && run->LastRow <= 0);
  // Switches off the parent, not the button: the builder puts both run buttons under one holder,
  // so Continue disappears along with New Game.
  if (fresh && _newGameButton && _newGameButton->Parent()) _newGameButton->Parent()->SetActive(false);
  if (_hint) SetKeyedText(_hint.Get(), fresh ? StringValueType::TAP_START : StringValueType::TAP_PLAY);
}

void UI_TapScreen_MiniGame::OnContinuePressed() {
  // The cast gives null when the current mini game is of another type or absent, and the press
  // then does nothing.
  if (auto* title = dynamic_cast<TapScreenMiniGame*>(MiniGameManager::MiniGame())) title->OnTapPressed();
}

void UI_TapScreen_MiniGame::OnNewGamePressed() {
  // Pressing the button changes nothing in the run yet; ConfirmNewGame hangs on the OK choice, and
  // Cancel gets an empty callback.
  ZorvWindows::ShowPopUp(GameStringPool::GetString(StringValueType::ZORV_START_NEW_GAME),
                         GameStringPool::GetString(StringValueType::OK), [this] { ConfirmNewGame(); },
                         GameStringPool::GetString(StringValueType::CANCEL), {});
}

void UI_TapScreen_MiniGame::ConfirmNewGame() {
  ZorvGameManager::OnGameOver();
  ZorvGameManager::GoToGameOver();
}

void RegisterTitleScreen() {
  const std::string path = std::string(MiniGameManager::PrefabFolder) + "/TapScreenUI";
  // A template already registered under this path stays as it is, so calling this again is
  // harmless.
  if (Templates::Exists(path)) return;
  Templates::Register(path, [](SceneObject& root) {
    root.AddComponent<RectTransform>();
    auto* ui = root.AddComponent<UI_TapScreen_MiniGame>();
    ui->_type = MiniGameType::TapScreen;
    Label* title = DefaultControls::CreateLabel(&root, "Title", "Zorv", 140, {1600, 220});
    title->SetAlignment(TextAnchor::MiddleCenter);
    RectTransform::Get(title->Object())->SetAnchoredPosition({0, 160});
    // The text follows the run when the screen shows; it takes no taps.
    Label* hint = DefaultControls::CreateLabel(&root, "Hint", GameStringPool::GetString(StringValueType::TAP_START), 48,
                                               {1400, 80});
    SetKeyedText(hint, StringValueType::TAP_START);
    hint->SetAlignment(TextAnchor::MiddleCenter);
    hint->SetRaycastTarget(false);
    RectTransform::Get(hint->Object())->SetAnchoredPosition({0, 10});
    ui->_hint = hint;
    SceneObject* holder = SceneObject::Create("NewGame", &root);
    // Both run buttons hang from this holder, so their offsets of 60 and -80 add to its -300, and
    // moving or hiding it affects the pair.
    holder->AddComponent<RectTransform>()->SetAnchoredPosition({0, -300});
    Button* resume = DefaultControls::CreateButton(holder, "ContinueButton", GameStringPool::GetString(StringValueType::CONTINUE),
                                                   {460, 100});
    SetKeyedCaption(resume->Object(), StringValueType::CONTINUE);
    RectTransform::Get(resume->Object())->SetAnchoredPosition({0, 60});
    // Only the reference is stored here; OnFirstFrame adds the click handler.
    ui->_continueButton = resume->Object();
    Button* button = DefaultControls::CreateButton(holder, "NewGameButton", GameStringPool::GetString(StringValueType::ZORV_NEW_GAME), {460, 100});
    SetKeyedCaption(button->Object(), StringValueType::ZORV_NEW_GAME);
    RectTransform::Get(button->Object())->SetAnchoredPosition({0, -80});
    ui->_newGameButton = button->Object();
    ui->_makerCaption = DefaultControls::CreateLabel(&root, "Maker", "", 28, {600, 50})->Object();
    // The rooms beside the run, in the top corners: a tap elsewhere still walks to the door.
    auto corner = [&root](const std::string& name, const char* key, Vector2 at) {
      Button* b = DefaultControls::CreateButton(&root, name, HubText::Get(key), {380, 96});
      // The stored lambda copies the pointer, not the text, so key must outlive the button; the
      // string literals passed below do. The root captured by reference is used only while the
      // builder runs.
      SetBoundCaption(b->Object(), [key] { return HubText::Get(key); });
      RectTransform::Get(b->Object())->SetAnchoredPosition(at);
      // Takes the label's present font size as the upper limit, so a long caption may shrink as
      // far as 20 but does not grow.
      if (auto* caption = b->Object()->GetComponentInChildren<Label>(true)) caption->SetAutoSize(true, 20, caption->FontSize());
      return b;
    };
    using Z = ZorvButton::ZorvButtonType;
    // These two rooms are chosen by the type on an added ZorvButton; the hub button below uses a
    // click handler instead.
    corner("TrophyRoomButton", "HUB_TROPHIES", {-720, 450})->Object()->AddComponent<ZorvButton>()->_type = Z::TrophyRoom;
    corner("GalleryButton", "HUB_GALLERY", {-720, 340})->Object()->AddComponent<ZorvButton>()->_type = Z::Cutscene_Screen;
    Button* hub = corner("HubButton", "HUB_TITLE", {720, 450});
    hub->onClick.Add(ui, [] { GoToHubScreen(); });
  });
}
