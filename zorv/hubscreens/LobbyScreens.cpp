/*
 * Builds the hub and the two ad screens in code and registers them as templates, each screen
 * paired with an overlay under the same name plus UI. RegisterLobbyScreens stores the builders,
 * and MiniGameManager::GoToMiniGame is how the handlers here move between screens. Captions are
 * passed around as functions instead of strings, so that a bound text can be fetched again in
 * another language. Play and the ad button have their own handlers on the overlay component, while
 * the other hub buttons carry a ZorvButton type that decides their action.
 */
#include "zorv/hubscreens/LobbyScreens.h"

#include <functional>
#include <string>

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/scene/Templates.h"
#include "platform/serviceui/AdPlaceholder.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/hubscreens/HubText.h"
#include "zorv/play/SmallScreens.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/screens/ZorvButton.h"

using namespace platform;

namespace {

const Color kPaper{0.95f, 0.93f, 0.87f, 1};
const Color kGold{1, 0.82f, 0, 1};

// Anchors at opposite corners with a zero size delta make the rectangle match its parent at any
// resolution.
void FullScreen(SceneObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
}

// A text of the hub's table or of the interface table, read again on a language switch.
using Words = std::function<std::string()>;
Words Hub(const char* key) {
  // Only the pointer is captured, so the key must outlive the label; the callers here pass string
  // literals.
  return [key] { return HubText::Get(key); };
}

// The words are fetched once for the first text and then bound for later changes. The size is an
// upper limit: text too long for the box shrinks to as little as half of it, so a 96 title can go
// down to 48.
Label* AddLabel(SceneObject* parent, const std::string& name, const Words& words, float size, Vector2 at,
                Vector2 box, Color colour) {
  Label* label = DefaultControls::CreateLabel(parent, name, words(), size, box);
  SetBoundText(label, words);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetAutoSize(true, size * 0.5f, size);
  label->SetColor(colour);
  // Labels let presses through to whatever lies beneath them.
  label->SetRaycastTarget(false);
  RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

Button* AddButton(SceneObject* parent, const std::string& name, const Words& words, Vector2 at, Vector2 size) {
  Button* button = DefaultControls::CreateButton(parent, name, words(), size);
  SetBoundCaption(button->Object(), words);
  RectTransform::Get(button->Object())->SetAnchoredPosition(at);
  // The caption's own font size becomes the upper limit, so a long translation shrinks, down to
  // 20, and a short one keeps its normal look.
  if (auto* caption = button->Object()->GetComponentInChildren<Label>(true)) caption->SetAutoSize(true, 20, caption->FontSize());
  return button;
}

// A button whose press is the run's own (ZorvButton), as the other screens' buttons are.
Button* AddZorvButton(SceneObject* parent, const std::string& name, const Words& words, Vector2 at, Vector2 size,
                      ZorvButton::ZorvButtonType type) {
  Button* button = AddButton(parent, name, words, at, size);
  button->Object()->AddComponent<ZorvButton>()->_type = type;
  return button;
}

void OpenAdScreen(MiniGameType type) {
  ZorvSounds::PlayClick();
  MiniGameManager::GoToMiniGame(type, true);
}

void BuildLobby(SceneObject& root) {
  auto* screen = root.AddComponent<LobbyMiniGame>();
  screen->_type = MiniGameType::Lobby;
  screen->_backgroundColor = {0.1f, 0.12f, 0.18f, 1};
}

void BuildLobbyUI(SceneObject& root) {
  FullScreen(root);
  auto* ui = root.AddComponent<LobbyMiniGameUI>();
  ui->_type = MiniGameType::Lobby;
  // Below the heads-up display's rows, clear of the fists at the bottom.
  AddLabel(&root, "Title", Hub("HUB_TITLE"), 96, {0, 250}, {1000, 130}, kGold)->SetBold(true);
  using Z = ZorvButton::ZorvButtonType;
  // Two buttons of 460 centred at -240 and 240 span -470 to -10 and 10 to 470. That leaves a gap
  // of 20 and lines up with the 940 wide play button, so a change of width has to move the centres
  // too.
  const Vector2 size{460, 110};
  Button* play = AddButton(&root, "PlayButton", Hub("HUB_PLAY"), {0, 100}, {940, 120});
  play->onClick.Add(ui, [ui] { ui->OnPlayPressed(); });
  AddZorvButton(&root, "TrophyRoomButton", Hub("HUB_TROPHIES"), {-240, -40}, size, Z::TrophyRoom);
  AddZorvButton(&root, "GalleryButton", Hub("HUB_GALLERY"), {240, -40}, size, Z::Cutscene_Screen);
  Button* ad = AddButton(&root, "WatchAdButton", Hub("HUB_WATCH_AD"), {-240, -170}, size);
  ad->onClick.Add(ui, [ui] { ui->OnWatchAdPressed(); });
  AddZorvButton(&root, "OptionsButton", [] { return GameStringPool::GetString(StringValueType::OPTION); }, {240, -170}, size, Z::Options);
  // The hub's overlay builds no return button, so the field is left null.
  ui->_returnButton = nullptr;
}

// While an ad screen is up, the ad card speaks the player's language.
class AdCardWords : public Component {
 protected:
  void Initialise() override {
    // The component itself is the key for both Set and Clear, which ties the wording to the life
    // of the ad screen that carries it. The function captures nothing and looks the texts up each
    // time it is called.
    AdPlaceholder::GameWords.Set(this, [] {
      return AdPlaceholder::Words{HubText::Get("HUB_AD"), HubText::Get("HUB_AD_REWARD_IN"), HubText::Get("HUB_AD_CLOSES_IN")};
    });
  }
  void OnDestroyed() override { AdPlaceholder::GameWords.Clear(this); }
};

void BuildAdScreen(SceneObject& root, MiniGameType type) {
  // Placed on the screen's root, so the ad card's words go away together with the screen.
  root.AddComponent<AdCardWords>();
  auto* screen = root.AddComponent<AdScreenMiniGame>();
  screen->_type = type;
  screen->_backgroundColor = {0.05f, 0.05f, 0.07f, 1};
}

void BuildAdScreenUI(SceneObject& root, MiniGameType type) {
  FullScreen(root);
  root.AddComponent<MiniGameUI>()->_type = type;
  AddLabel(&root, "Title", Hub("HUB_AD"), 80, {0, 60}, {1400, 120}, kPaper);
  AddLabel(&root, "Hint", Hub("HUB_AD_BACK"), 44, {0, -60}, {1400, 80}, {0.7f, 0.72f, 0.78f, 1});
}

}  // namespace

// Play leads to the interstitial screen and not straight to a run; the watch button differs only
// in opening the reward screen.
void LobbyMiniGameUI::OnPlayPressed() { OpenAdScreen(MiniGameType::AdScreenInterstitial); }

void LobbyMiniGameUI::OnWatchAdPressed() { OpenAdScreen(MiniGameType::AdScreenReward); }

void GoToHubScreen() {
  ZorvSounds::PlayClick();
  MiniGameManager::GoToMiniGame(MiniGameType::Lobby, true);
}

void RegisterLobbyScreens() {
  const std::string folder = std::string(MiniGameManager::PrefabFolder) + "/";
  auto add = [&folder](const std::string& name, std::function<void(SceneObject&)> build) {
    // A template that already has the name is kept, so a second call changes nothing and an
    // earlier registration wins.
    if (!Templates::Exists(folder + name)) Templates::Register(folder + name, std::move(build));
  };
  add("Lobby", BuildLobby);
  add("LobbyUI", BuildLobbyUI);
  for (MiniGameType type : {MiniGameType::AdScreenInterstitial, MiniGameType::AdScreenReward}) {
    const std::string name = EnumToString(type);
    // The type is captured by value because the builder outlives the loop variable.
    add(name, [type](SceneObject& root) { BuildAdScreen(root, type); });
    add(name + "UI", [type](SceneObject& root) { BuildAdScreenUI(root, type); });
  }
}
