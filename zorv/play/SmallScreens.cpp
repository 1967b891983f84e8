/*
 * Runs the game-over and ad screens and registers the templates for the game-over pair and the
 * rating window. The game-over screen is split in two: one component handles sounds and the
 * game-over check, while BuildGameOverUI creates empty labels and hands them to
 * GameOverMiniGameUI, whose Refresh fills them from the run data. The ad screen loads an ad, shows
 * it once loaded, and returns to the lobby on a separate timer.
 */
#include "zorv/play/SmallScreens.h"

#include "foundation/TextUpdater.h"
#include "foundation/Option.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/services/Ads.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/play/MiniGameEndScreen.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/GameRater.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

void GameOverMiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  SoundPlayer::OnMiniGameStarted();
  ZorvGameManager::CheckGameOver();
  ZorvSounds::PlayAnnouncerSound(AnnouncerSoundType::GameOver);
  // LastFightWasBoss may be unset, which counts as no boss. IsSuccess(60) is asked only after a
  // boss fight, since && stops early; all other cases end in OnDeath.
  const bool boss = LastFightWasBoss && LastFightWasBoss();
  _voice = boss && GameSpecs::IsSuccess(60) ? ZorvSound::ZorvSoundType::Boss_death : ZorvSound::ZorvSoundType::OnDeath;
  ZorvSounds::PlaySound(*_voice);
}

void AdScreenMiniGame::OnShown() {
  // Any type other than AdScreenReward is treated as an interstitial.
  const bool rewarded = _type == MiniGameType::AdScreenReward;
  const AdKind kind = rewarded ? AdKind::Rewarded : AdKind::Interstitial;
  const std::string placement = BuildSettings::Get().Text(rewarded ? RewardedSetting : InterstitialSetting);
  // Show is called from the load callback, so it runs only after a successful load. kind and
  // placement are captured by value because they are locals that the callbacks can outlive.
  Ads::Instance().Load(kind, placement, {this, [this, kind, placement](bool loaded, const std::string& message) {
                         if (!loaded) {
                           Log::Warning("The ad screen's placement did not load: " + message);
                           return;
                         }
                         Ads::Instance().Show(kind, placement, {this, [](AdShowResult result, const std::string& m) {
                                                  if (result == AdShowResult::Failed) Log::Warning("The ad screen's ad did not show: " + m);
                                                }});
                       }});
  // Started right after the load request, so the return does not depend on the ad: a failed load
  // still leads to the lobby, and a slow one uses up part of ReturnDelay.
  Updater::InvokeOnDelay([] { ZorvGameManager::GoToLobby(); }, ReturnDelay, this);
}

void GameOverMiniGameUI::Refresh() {
  const auto& run = ZorvGameManager::GameData;
  if (_title) SetKeyedText(_title.Get(), StringValueType::DEFEAT);
  // The values are the ones taken now: the run is reset later.
  auto line = [](Label* label, StringValueType key, int32_t value) {
    // The key is looked up inside the callback, so each evaluation takes the wording current then,
    // while the captured number stays fixed.
    SetBoundText(label, [key, value] { return GameStringPool::GetString(key) + ": " + Option::Count(value); });
  };
  // Without a run the three rows show 0 instead of being left blank.
  if (_score) line(_score.Get(), StringValueType::SCORE, run ? run->EndGameScore : 0);
  if (_gold) line(_gold.Get(), StringValueType::GOLD, run ? run->EndGameGold : 0);
  if (_level) line(_level.Get(), StringValueType::LEVEL, run ? run->EndGameLevel : 0);
  if (_returnButton) SetKeyedCaption(_returnButton.Get(), StringValueType::CONTINUE);
}

namespace {
Label* AddLabel(SceneObject* parent, const std::string& name, float size, Vector2 at, Color colour) {
  // The text starts empty, and the box height follows the font size: 60 gives 96.
  Label* label = DefaultControls::CreateLabel(parent, name, "", size, {1400, size * 1.6f});
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(colour);
  RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

void BuildGameOverUI(SceneObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  // Anchors at opposite corners with no extra size make the root fill its parent.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* ui = root.AddComponent<GameOverMiniGameUI>();
  ui->_type = MiniGameType::GameOver;
  Image* skull = DefaultControls::CreateImage(&root, "Icon", {160, 160});
  skull->SetSprite(ZorvSpritePool::GetZorvIcon(ZorvIconName::Cross));
  RectTransform::Get(skull->Object())->SetAnchoredPosition({0, 330});
  ui->_title = AddLabel(&root, "Title", 120, {0, 160}, {0.92f, 0.32f, 0.3f, 1});
  ui->_title->SetBold(true);
  const Color paper{0.95f, 0.93f, 0.87f, 1};
  ui->_score = AddLabel(&root, "Score", 60, {0, 10}, paper);
  ui->_gold = AddLabel(&root, "Gold", 60, {0, -80}, paper);
  ui->_level = AddLabel(&root, "Level", 60, {0, -170}, paper);
  Button* back = DefaultControls::CreateButton(&root, "ReturnButton", "", {420, 110});
  RectTransform::Get(back->Object())->SetAnchoredPosition({0, -360});
  ui->_returnButton = back->Object();
}
}  // namespace

void RegisterPlayScreens() {
  const std::string folder = std::string(MiniGameManager::PrefabFolder) + "/";
  // A template already registered under the same path is kept, so an earlier registration wins
  // over the one built here.
  if (!Templates::Exists(folder + "GameOver"))
    Templates::Register(folder + "GameOver", [](SceneObject& root) {
      auto* screen = root.AddComponent<GameOverMiniGame>();
      screen->_type = MiniGameType::GameOver;
      screen->_backgroundColor = {0.08f, 0.04f, 0.05f, 1};
    });
  if (!Templates::Exists(folder + "GameOverUI")) Templates::Register(folder + "GameOverUI", BuildGameOverUI);
  // Its presence turns the rating prompt on; the prompt itself is the platform's.
  if (!Templates::Exists(GameRater::RateWindowTemplate))
    Templates::Register(GameRater::RateWindowTemplate, [](SceneObject&) {});
  RegisterEndScreenTemplate();
}
