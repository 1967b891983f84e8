/*
 * Plays short sounds by name or clip and chooses the ambience and music loops for each screen.
 * Initialise claims the single instance, makes the three sources and two loops and fills the
 * dictionary; the first frame applies the volumes and starts the timer that lets named one-shots
 * through. Named sounds pass the settings, the dictionary and the history before they reach a
 * source. The static context methods go through the current instance and do nothing without one.
 * Setting changes arrive through the Option hooks and are handed to the loops.
 */
#include "foundation/SoundPlayer.h"

#include <algorithm>
#include <exception>
#include <set>

#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/Time.h"

using platform::AudioClip;
using platform::AudioSource;

namespace {

constexpr const char* kSoundsFolder = "Audio/Sounds";

// Menu.TypeOfMenu numbers of the arena's title menus, which play the title music.
bool IsTitleMenu(int32_t type) { return type >= 1 && type <= 4; }  // TouchScreen, Login, Register, CharacterCreation

// An engine source's volume tops out at 1.
float SourceVolume(float v) { return std::clamp(v, 0.f, 1.f); }

// The name has no extension; either format will do. A missing file is logged and gives null, so
// the service can still be built without that piece of music.
std::shared_ptr<AudioClip> LoadMusic(std::string_view name) {
  const std::string path = "Audio/InGame/" + std::string(name);
  if (!platform::Resources::Find(path, {".wav", ".ogg"})) {
    platform::Log::Warning("music clip missing: " + path);
    return nullptr;
  }
  return AudioClip::Load(path);
}

}  // namespace

SoundPlayer* SoundPlayer::Create(platform::SceneObject* parent) {
  platform::SceneObject* o = platform::SceneObject::Create("SoundPlayer", parent);
  platform::BuildScope scope;
  auto* player = o->AddComponent<SoundPlayer>();
  player->_lobbyMusic = LoadMusic(LobbyMusicName);
  player->_titleScreen = LoadMusic(TitleScreenMusicName);
  player->_victoryMusic = LoadMusic(VictoryMusicName);
  return player;
}

// Settings ---------------------------------------------------------------------------------------

bool SoundPlayer::SoundOn() { return Option::Instance() && Option::Instance()->HasSound(); }
bool SoundPlayer::MusicOn() { return Option::Instance() && Option::Instance()->HasMusic(); }
// Volume 0 stands for no settings object here, and the play methods treat 0 as silence.
float SoundPlayer::SoundVolumeSetting() { return Option::Instance() ? Option::Instance()->SoundVolume() : 0.f; }
float SoundPlayer::MusicVolumeSetting() { return Option::Instance() ? Option::Instance()->MusicVolume() : 0.f; }

// Lifecycle --------------------------------------------------------------------------------------

void SoundPlayer::Initialise() {
  // Claimed first, since the context methods find the service through this instance.
  s_instance.Claim(this);
  auto addSource = [this](float pitch) {
    auto* source = Object()->AddComponent<AudioSource>();
    source->pitch = pitch;
    return source;
  };
  // The pitch belongs to the source, so sounds of different pitch need a source each to overlap
  // without changing one another.
  MainAudioSource = addSource(1);
  HighPitchSource = addSource(1.5f);
  LowPitchSource = addSource(0.75f);
  SoundLoop = std::make_unique<BackgroundSoundLoop>(Object(), false);
  MusicLoop = std::make_unique<BackgroundSoundLoop>(Object(), true);
  LoadSounds();
  SoundHistory = {};
  SoundsActive = false;
  // The hooks reach whichever service is current, so they never outlive one.
  Option::hooks.OnSoundUpdate.Set(this, [this] { OnSoundUpdate(); });
  Option::hooks.OnMusicUpdate.Set(this, [this] { OnMusicUpdate(); });
}

// The names are gathered in a set, so a sound listed under both extensions gets a single entry.
void SoundPlayer::LoadSounds() {
  std::set<std::string> names;
  for (const char* ext : {".wav", ".ogg"})
    for (auto& name : platform::Resources::ListFolder(kSoundsFolder, ext)) names.insert(name);
  // Each clip is decoded when first played; only a debug build reads them all for the total.
  float length = 0;
  const bool debug = platform::Log::IsDebugBuild();
  for (const auto& name : names) {
    auto clip = AudioClip::Load(std::string(kSoundsFolder) + "/" + name);
    if (debug) length += clip->Length();
    // The clip is moved into the dictionary last, because the pointer is empty afterwards and its
    // length may be needed above.
    SoundDictionary[name] = std::move(clip);
  }
  if (debug) platform::Log::Debug("Game sound length (seconds): " + std::to_string(length));
}

// The loops take over the current settings once here; later changes reach them through the hooks
// set in Initialise.
void SoundPlayer::OnFirstFrame() {
  OnMusicUpdate();
  OnSoundUpdate();
  // Its own timer rather than the scheduler's: a scene switch in the first second cancels every
  // pending call of the scheduler, and one-shots would then stay silent for the whole run.
  StartRoutine(UnmuteAfter(this, 1));
}

// The service is passed as a plain pointer that is used again after the wait, so the routine
// depends on the service still existing then. StartRoutine ties it to this component.
platform::Routine SoundPlayer::UnmuteAfter(SoundPlayer* self, float seconds) {
  co_await platform::WaitSeconds(seconds);
  self->UnmuteSounds();
}

// Both loops are advanced by the same frame time, whether or not they are paused; the loops keep
// the pause themselves.
void SoundPlayer::Tick() {
  const float dt = platform::Time::DeltaTime();
  SoundLoop->UpdateLoop(dt);
  MusicLoop->UpdateLoop(dt);
}

void SoundPlayer::OnDestroyed() {
  // The source references are static and shared. If another service has become current, the one
  // being destroyed must not empty them, or the current one would lose its named one-shots.
  if (s_instance.Get() != this) return;
  s_instance.Release(this);
  MainAudioSource.Reset();
  HighPitchSource.Reset();
  LowPitchSource.Reset();
}

// One-shots --------------------------------------------------------------------------------------

void SoundPlayer::PlayOneShot(std::string_view sound, float volume, PitchLevel pitch) {
  if (sound.empty() || !SoundsActive) return;
  const float soundVolume = SoundVolumeSetting();
  if (!SoundOn() || soundVolume <= 0) return;
  auto it = SoundDictionary.find(std::string(sound));
  if (it == SoundDictionary.end()) return;
  // The history compares the requested volume, before the setting is applied.
  if (!SoundHistory.TryAddSound(sound, pitch, volume)) return;
  platform::Ref<AudioSource> source = pitch == PitchLevel::Low    ? LowPitchSource
                                      : pitch == PitchLevel::High ? HighPitchSource
                                                                  : MainAudioSource;
  // With the setting at 0.5, a request at 0.5 plays at 0.25.
  if (AudioSource* s = source.Get()) s->PlayOneShot(it->second, soundVolume * volume);
}

void SoundPlayer::PlayOneShot(SoundType soundType) {
  // Some kinds, such as Weapon, have no clip of their own; they play nothing.
  if (auto name = GameSounds::GetSound(soundType)) PlayOneShot(*name, 1, PitchLevel::Normal);
}

// Goes through the named path, so a click is also silent during the first second and two clicks in
// the same instant are heard as one.
void SoundPlayer::PlayClick() {
  if (SoundPlayer* p = Instance()) p->PlayOneShot(GameSounds::Sound_Click, 1, PitchLevel::Normal);
}

// Ignores the settings and the silence at the start, so a clip can be fetched at any time while
// the service exists. Unknown names give null.
std::shared_ptr<AudioClip> SoundPlayer::GetClip(std::string_view name) {
  SoundPlayer* p = Instance();
  if (!p) return nullptr;
  auto it = p->SoundDictionary.find(std::string(name));
  return it == p->SoundDictionary.end() ? nullptr : it->second;
}

// Unlike the named path, this skips both SoundsActive and the history: it can sound during the
// first second, and repeated calls in one frame all play.
void SoundPlayer::PlayClip(const std::shared_ptr<AudioClip>& clip, float volume) {
  const float soundVolume = SoundVolumeSetting();
  if (!clip || !SoundOn() || soundVolume <= 0) return;
  if (AudioSource* main = MainAudioSource.Get()) main->PlayOneShot(clip, soundVolume * (volume < 0 ? 1 : volume));
}

void SoundPlayer::PlaySound(AudioSource* source, const std::shared_ptr<AudioClip>& clip) {
  const float soundVolume = SoundVolumeSetting();
  if (!source || !clip || !SoundOn() || soundVolume <= 0) return;
  // The setting goes into the source's own volume and stays there after the clip ends. The clip is
  // added to whatever the source is already playing.
  source->SetVolume(SourceVolume(soundVolume));
  source->PlayOneShot(clip);
}

// The volume is the setting times the adjustment, limited to 1: 0.5 times 3 gives 1.5 and plays at
// 1. When sound is off the method returns early, and the source keeps its old clip, loop flag and
// playback.
void SoundPlayer::PlayClipFromSource(AudioSource* audioSource, const std::shared_ptr<AudioClip>& clip, bool loop,
                                     float volumAdjust) {
  const float soundVolume = SoundVolumeSetting();
  if (!audioSource || !clip || !SoundOn() || soundVolume <= 0) return;
  audioSource->SetVolume(SourceVolume(soundVolume * volumAdjust));
  audioSource->clip = clip;
  audioSource->loop = loop;  // before starting, so the mixer loops it from the start
  audioSource->Play();
}

AudioSource* SoundPlayer::GetMusicAudioSource() {
  SoundPlayer* p = Instance();
  return p ? p->MusicLoop->GetAudioSource() : nullptr;
}

// Context operations -----------------------------------------------------------------------------

namespace {
// Null without a service, so the methods below check Instance() before they use the result.
BackgroundSoundLoop* Ambience() { return SoundPlayer::Instance() ? SoundPlayer::Instance()->SoundLoop.get() : nullptr; }
BackgroundSoundLoop* Music() { return SoundPlayer::Instance() ? SoundPlayer::Instance()->MusicLoop.get() : nullptr; }
void Door() {
  if (SoundPlayer* p = SoundPlayer::Instance()) p->PlayOneShot(GameSounds::Sound_Door, 1, SoundPlayer::PitchLevel::Normal);
}
}  // namespace

void SoundPlayer::OnEntered_WorldMap() {
  if (!Instance()) return;
  Ambience()->PlayClip(GameSounds::Loop_Wind, 1);
  Music()->PlayClip(GameSounds::Music_Sky, 1);
}

// The same clip as on the world map at half its volume, leaving the music alone.
void SoundPlayer::PlayWindLoop() {
  if (Instance()) Ambience()->PlayClip(GameSounds::Loop_Wind, 0.5f);
}

void SoundPlayer::PlayLoop(std::string_view clip, float volume) {
  if (Instance()) Ambience()->PlayClip(clip, volume);
}

void SoundPlayer::PlayLoop(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (Instance()) Ambience()->PlayClip(clip, volume);
}

void SoundPlayer::StopLoop() {
  if (Instance()) Ambience()->Stop();
}

void SoundPlayer::StopWindLoop() { StopLoop(); }

// Menu types 1 to 4 get the title music and any other type the lobby music. So does a menu manager
// with no current menu, whereas no manager at all changes only the ambience.
void SoundPlayer::OnEntered_Login() {
  SoundPlayer* p = Instance();
  if (!p) return;
  Ambience()->PlayClip(GameSounds::Loop_Roman_City, 0.2f);
  if (!CurrentMenuType) return;  // no menu manager: no music request
  const std::optional<int32_t> menu = CurrentMenuType();
  Music()->PlayClip(menu && IsTitleMenu(*menu) ? p->_titleScreen : p->_lobbyMusic, 1);
}

void SoundPlayer::OnOnlineArena_Enter() {
  if (!Instance()) return;
  Ambience()->PlayClip(GameSounds::Loop_Roman_City, 0.15f);
  Music()->PlayClip(GameSounds::Music_WaitingRoom, 0.3f);
}

// Changes only the ambience; battle music is asked for separately through PlayBattleMusic.
void SoundPlayer::OnEntered_Battle() {
  if (Instance()) Ambience()->PlayClip(GameSounds::Loop_Crowd_Screaming, 1.2f);
}

void SoundPlayer::OnEntered_CharacterMenu() {
  if (!Instance()) return;
  Ambience()->PlayClip(GameSounds::Loop_Roman_City, 0.15f);
  Music()->PlayClip(GameSounds::Music_Town, 0.2f);
  Door();
}

// The ambience of the screen before carries on; only the music changes, with a door sound.
void SoundPlayer::OnEntered_Shop() {
  if (!Instance()) return;
  Music()->PlayClip(GameSounds::Music_WaitingRoom, 1);
  Door();
}

void SoundPlayer::OnEnter_Lobby() {
  if (SoundPlayer* p = Instance()) Music()->PlayClip(p->_lobbyMusic, 1);
}

void SoundPlayer::OnEnter_TapScreen() {
  if (SoundPlayer* p = Instance()) Music()->PlayClip(p->_titleScreen, 1);
}

void SoundPlayer::OnEnter_CharacterSelect() {
  if (!Instance()) return;
  // The loop is requested at volume 0 instead of being stopped, so the city clip takes the place
  // of the earlier ambience.
  Ambience()->PlayClip(GameSounds::Loop_Roman_City, 0);
  Music()->PlayClip(GameSounds::Music_Dungeon, 0.5f);
}

void SoundPlayer::PlayVictoryMusic() {
  if (SoundPlayer* p = Instance()) Music()->PlayClip(p->_victoryMusic, 1);
}

void SoundPlayer::PlayMusic(const std::shared_ptr<AudioClip>& clip) {
  if (Instance()) Music()->PlayClip(clip, 1);
}

void SoundPlayer::PlayMusic(std::string_view clip) {
  if (Instance()) Music()->PlayClip(clip, 1);
}

// Id 4 gives battle track 1, while id 100 gives boss track 1, because the remainder is taken from
// the whole id and not from the part above 100.
void SoundPlayer::PlayBattleMusic(int32_t id) {
  if (!Instance()) return;
  const int32_t n = id % 3;  // keeps the sign of id
  // A negative remainder would index in front of the arrays, so an id such as -1 leaves the music
  // as it is.
  if (n < 0) return;
  const bool boss = id >= 100;
  platform::Log::Debug(std::string(boss ? "<color=orange>Playing Boss music: </color>"
                                        : "<color=orange>Playing Normal Music: </color>") +
                       std::to_string(n));
  // Both arrays need exactly as many entries as the divisor above, since n runs from 0 to 2.
  static constexpr const char* kBattle[] = {GameSounds::Music_Battle_0, GameSounds::Music_Battle_1,
                                            GameSounds::Music_Battle_2};
  static constexpr const char* kBoss[] = {GameSounds::Music_Boss_0, GameSounds::Music_Boss_1, GameSounds::Music_Boss_2};
  Music()->PlayClip((boss ? kBoss : kBattle)[n], 1);
}

void SoundPlayer::StopMusic() {
  if (!Instance()) return;
  platform::Log::Debug("Stop music...");
  Music()->Stop();
}

// Clips are compared by name, so entering another screen with the same music does not restart it.
// A null clip leaves the matching loop as it is.
void SoundPlayer::OnMiniGameStarted() {
  if (!Instance() || !CurrentMiniGame) return;
  // The provider belongs to the game. An exception from it ends here, so a failure to pick music
  // does not stop the mini-game from starting.
  try {
    const std::optional<MiniGameClips> game = CurrentMiniGame();
    if (!game) return;
    const auto& music = game->MusicClip;
    platform::Log::Debug("OnMiniGameStart, clip: " + (music ? music->Name() : std::string("null")));
    if (music) {
      const auto current = Music()->CurrentName();
      if (!current) {
        Music()->PlayClip(music, 1);
      } else if (*current != music->Name()) {
        // Stopped first, so the new music fades in without waiting for the old one to fade out.
        StopMusic();
        Music()->PlayClip(music, 1);
      }
    }
    const auto& ambience = game->AmbienceClip;
    platform::Log::Debug("ambience: " + (ambience ? ambience->Name() : std::string("null")));
    // With no ambience running, the current name is empty and differs from any clip name, so the
    // new one starts.
    if (ambience && Ambience()->CurrentName() != ambience->Name()) Ambience()->PlayClip(ambience, 1);
  } catch (const std::exception& e) {
    platform::Log::Debug(std::string("OnMiniGameStarted: ") + e.what());
  } catch (...) {
  }
}

bool SoundPlayer::PauseBackgroundSounds() { return Instance() && Instance()->paused; }

// The flag is kept as well as passed on, so that PauseBackgroundSounds can report it. One-shots
// are not affected.
void SoundPlayer::SetPauseBackgroundSounds(bool value) {
  SoundPlayer* p = Instance();
  if (!p) return;
  p->paused = value;
  p->SoundLoop->SetPaused(value);
  p->MusicLoop->SetPaused(value);
  platform::Log::Debug(std::string("Background Sounds Paused!") + (value ? "True" : "False"));
}

// Only the loops need to be told of a change, as a one-shot reads the settings each time it plays.
// The loops must exist, so this may run only after Initialise.
void SoundPlayer::OnMusicUpdate() { MusicLoop->OnVolumeChanged(); }
void SoundPlayer::OnSoundUpdate() { SoundLoop->OnVolumeChanged(); }
