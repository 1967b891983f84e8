/*
 * Drives a screen from creation to its result. Initialise gathers the effect pool, camera preset
 * and timer label, and OnGameStart sets _isActive, at once or when the tutorial closes. Each Tick
 * then handles the escape key and the countdown, which ends in OnLoss when it runs out. OnWin and
 * OnLoss both set IsWin, go through FinishGame and then report to MiniGameManager, so the results
 * are ready and the screen is inactive by the time the manager hears of it.
 */
#include "zorv/run/MiniGame.h"

#include <cmath>

#include "foundation/records/GameSpecs.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "platform/ui/Label.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameUI.h"

using platform::Log;

// One shared set, made on the first call. A hook may be unset, so callers test it before calling.
MiniGameScreenHooks& MiniGameScreenHooks::Get() {
  static MiniGameScreenHooks hooks;
  return hooks;
}

namespace {
MiniGame::ClipPtr Pick(const std::vector<MiniGame::ClipPtr>& clips) {
  // Without this an empty list would still be indexed. For three clips the index must be 0 to 2,
  // which relies on Range leaving out its upper bound.
  if (clips.empty()) return nullptr;
  return clips[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(clips.size())))];
}
}  // namespace

// Draws anew on each call, so two calls may return different clips.
MiniGame::ClipPtr MiniGame::MusicClip() const { return Pick(_music); }
MiniGame::ClipPtr MiniGame::AmbienceClip() const { return Pick(_ambience); }

bool MiniGame::IsCutsceneRange(MiniGameType type) {
  const auto v = static_cast<int32_t>(type);
  return v >= 19 && v <= 99;
}

bool MiniGame::HasReturnOnEscape(MiniGameType type) {
  const auto v = static_cast<int32_t>(type);
  // Type 17 is left out, and 100 is in here but not in the cutscene range. CheckEscapeButton tests
  // for cutscenes first, so there 19 to 99 never get as far as this test.
  return (v >= 12 && v <= 16) || v == 18 || (v >= 19 && v <= 100);
}

bool MiniGame::IsMobilePlatform() {
  const auto kind = platform::Device::Instance().Platform();
  return kind == platform::PlatformKind::Android || kind == platform::PlatformKind::IPhone;
}

void MiniGame::Initialise() {
  if (auto* pool = Object()->GetComponentInChildren<MiniGameEffectManager>(false)) {
    EffectManager = pool;
    pool->InitEffects();
  }
  CameraPreset = Object()->GetComponentInChildren<MiniGameCameraPreset>(true);
  // The label is found only through the animator. Without either, _timerLabel stays null,
  // InitTimer does nothing and no countdown runs.
  if (_timerAnimator) {
    _timerLabel = _timerAnimator->GetComponentInChildren<platform::Label>(true);
    _timerAnimator->SetActive(false);
  }
  ZorvGameManager::OnMiniGameEntered(this);
}

void MiniGame::OnFirstFrame() {
  if (!HasTutorial) OnGameStart();
}

void MiniGame::OnGameStart() {
  _isActive = true;
  if (platform::AudioSource* music = SoundPlayer::GetMusicAudioSource()) music->loop = true;
  if (_type != MiniGameType::Boxing && ZorvGameManager::GameData && ZorvGameManager::GameData->CurrentNode)
    ZorvGameManager::GameData->CurrentNode->IsActive = false;
}

void MiniGame::Tick() {
  CheckEscapeButton();
  UpdateTimer();
}

// The order decides who gets the key: an open window first, on every platform, then the screen's
// own return, then the quit screen or the options. On phones the key is left unconsumed when no
// window is open.
void MiniGame::CheckEscapeButton() {
  using platform::Input;
  using platform::KeyCode;
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  MiniGameScreenHooks& hooks = MiniGameScreenHooks::Get();
  if (hooks.HasWindowOpen && hooks.HasWindowOpen()) {
    Input::UseKeyDown(KeyCode::Escape);
    if (hooks.CloseLastWindow) hooks.CloseLastWindow();
    return;
  }
  if (IsMobilePlatform()) return;
  ::MiniGame* current = MiniGameManager::MiniGame();
  // Cutscenes and the gallery leave the key to their own interface.
  if (current && IsCutsceneRange(current->Type())) return;
  // Taken here, so a screen that opens in this frame does not act on it again.
  Input::UseKeyDown(KeyCode::Escape);
  // The node map is excepted, so escape there goes on to the quit screen or the options.
  if (current && HasReturnOnEscape(current->Type()) && current->Type() != MiniGameType::NodeMap) {
    // The screen's own return, which may finish the node first (the camp does).
    ::MiniGameUI* overlay = MiniGameManager::MiniGameUI();
    // An overlay of another type is not this screen's, so the manager handles the return for the
    // current type instead.
    if (overlay && overlay->Type() == current->Type()) overlay->OnReturn();
    else ZorvGameManager::OnReturnButtonPressed(current->Type());
    return;
  }
  if (hooks.IsQuitScreenOpen && hooks.IsQuitScreenOpen()) {
    if (hooks.ResumeQuitScreen) hooks.ResumeQuitScreen();
  } else if (hooks.OpenOptions) {
    hooks.OpenOptions();
  }
}

void MiniGame::InitTimer(float seconds) {
  if (!_timerLabel) return;
  if (_timerAnimator) _timerAnimator->SetActive(true);
  _remaining = seconds;
  MiniGameTimer = static_cast<int32_t>(seconds);
  _timerLabel->SetText(std::to_string(MiniGameTimer));
}

void MiniGame::HideTimer() {
  if (_timerAnimator) _timerAnimator->SetActive(false);
}

void MiniGame::UpdateTimer() {
  // A countdown at zero stops here, so it finishes once. GameTime is added to below this line, so
  // it grows only while a countdown runs on an active screen.
  if (_remaining <= 0 || !_isActive || !_timerLabel) return;
  const float dt = platform::Time::DeltaTime();
  GameTime += dt;
  _remaining -= dt;
  if (_remaining <= 0) {
    // Set to zero before the callback, so an override reads no negative time. A long frame could
    // otherwise leave -1.2, which would show as -1.
    _remaining = 0;
    OnTimerFinished();
  }
  // Rounded up, so a countdown from 10 still shows 10 at 9.98 and changes to 9, with a tick, once
  // 9 seconds or less remain. Read after the callback, so a countdown restarted there shows its
  // new value.
  const auto n = static_cast<int32_t>(std::ceil(_remaining));
  if (n != MiniGameTimer) {
    MiniGameTimer = n;
    if (_ticSound) SoundPlayer::PlayClip(_ticSound);
    _timerLabel->SetText(std::to_string(n));
  }
}

void MiniGame::PlayTimerLoop(bool on) {
  try {
    // Turning the loop on without a clip does nothing, while turning it off always asks for a
    // stop. Exceptions are swallowed, so a sound failure cannot keep OnTimerFinished from reaching
    // OnLoss.
    if (on && _timerLoop) SoundPlayer::PlayLoop(_timerLoop, 1);
    else if (!on) SoundPlayer::StopLoop();
  } catch (...) {
  }
}

void MiniGame::PlayWhistle() {
  if (_whistleSound) SoundPlayer::PlayClip(_whistleSound);
}

void MiniGame::OnTimerFinished() {
  if (!_isActive) return;
  PlayTimerLoop(false);
  PlayWhistle();
  OnLoss();
}

MiniGameEffect* MiniGame::PlayEffect(MiniGameEffectType type, float x, float y) {
  MiniGameEffect* effect = EffectManager ? EffectManager->PlayEffect(type, x, y) : nullptr;
  // Reached both when the screen has no pool and when the pool can make no such effect; callers
  // get null in either case.
  if (!effect) Log::Debug(std::string("Target effect not found! ") + EnumToString(type));
  return effect;
}

void MiniGame::OnWin() {
  // Set before FinishGame, which reads it to decide whether a boxing node is finishing.
  IsWin = true;
  Log::Debug(Object()->Name() + " Completed MiniGame in " + std::to_string(GameTime));
  FinishGame();
  Log::Debug(Object()->Name() + " OnWin");
  MiniGameManager::MiniGameFinished(this);
  switch (_type) {
    case MiniGameType::GuessTheHand:
    case MiniGameType::FlappyBat:
    case MiniGameType::MemoryGame:
    case MiniGameType::Piano: ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Woohoo); break;
    case MiniGameType::Boxing:
      if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("crowd_victory", 0.4f);
      ZorvSounds::PlaySound(GameSpecs::IsSuccess(67) ? ZorvSound::ZorvSoundType::KilledHim
                                                     : ZorvSound::ZorvSoundType::Woohoo);
      break;
    default: break;
  }
  // Must follow FinishGame, which stops the music.
  SoundPlayer::PlayVictoryMusic();
}

void MiniGame::OnLoss() {
  IsWin = false;
  switch (_type) {
    case MiniGameType::ArmWrestling:
    case MiniGameType::FlappyBat:
    case MiniGameType::Puzzle:
    case MiniGameType::MemoryGame: ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::NothingWrong); break;
    default: break;
  }
  FinishGame();
  Log::Debug(Object()->Name() + " OnLoss");
  MiniGameManager::MiniGameFinished(this);
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("crowd_boo", 0.5f);
}

void MiniGame::FinishGame() {
  if (::MiniGameUI* ui = MiniGameManager::MiniGameUI()) ui->OnGameMiniGameFinished();
  // A lost fight leaves its node to be fought again: only a won one is finishing.
  if (ZorvGameManager::GameData && ZorvGameManager::GameData->CurrentNode && (IsWin || !IsBoxingFight())) {
    auto& node = *ZorvGameManager::GameData->CurrentNode;
    Log::Debug("Node Status Changed..." + EnumToString(node.Status));
    node.Status = NodeState::Finishing;
  }
  SoundPlayer::StopMusic();
  _isActive = false;
  // Virtual, so a screen can supply its own results. The base replaces EndGameData with 10 gold,
  // after a win and a loss alike.
  RefreshEndResults();
}

void MiniGame::RefreshEndResults() { EndGameData = std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 10}}; }

void MiniGameAd::OnGameStart() {
  // The base start comes first, so the screen is already active when ShowAd runs.
  MiniGame::OnGameStart();
  ShowAd();
}

void MiniGameAd::ShowAd() {
  Log::Debug(_type == MiniGameType::AdScreenInterstitial ? "   SHOW AD Interstitial..." : "   SHOW AD Reward....");
}
