/*
 * Keeps the player's settings, saved sign-in and played time in the shared preferences, and the
 * session ticket and user data in the encrypted store. Settings that are read often go through a
 * cache: a setter writes the preference and marks the cache stale, and the next getter loads it
 * again. Some setters also call a hook so that sound, camera or display can follow. Initialise
 * sets the scrambler's seed, which reading an old password depends on, and OnFirstFrame starts the
 * played-time count that ticks, focus loss and destruction save.
 */
#include "foundation/Option.h"

#include "foundation/records/TextFormat.h"

#include <limits>
#include "foundation/AssetLocations.h"
#include "foundation/GameStringPool.h"
#include "foundation/LanguageInfo.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/BuildSettings.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/Preferences.h"
#include "platform/base/Saturate.h"

using platform::EncryptedStore;
using platform::Preferences;

namespace {
Preferences& Prefs() { return Preferences::Shared(); }
// Only a stored 1 counts as true; any other number reads as false.
bool ReadFlag(const char* key, int32_t defaultValue) { return Prefs().GetInt(key, defaultValue) == 1; }
void StoreFlag(const char* key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }
std::string FloatText(float v) { return std::to_string(v); }
}  // namespace

std::string Option::SEED() { return platform::BuildSettings::Get().Text("Seeds.Scrambler"); }
std::string Option::RateLink() { return platform::BuildSettings::Get().Text("Links.RateLink"); }

void Option::Initialise() {
  s_instance.Claim(this);
  scrambler.SetSeed(SEED());
}

void Option::OnFirstFrame() {
  startTime = platform::Clock::LocalNow();
  // Counted in UTC, so a change of time zone or summer time during play does not alter the sum.
  _playedCountedUntil = platform::Clock::UtcNow();
  _started = true;
  HasBlood = Blood();
  HasVibration = Vibration();
}

// Adds the span since the last save to the stored total and moves the mark forward, so calls from
// several places count no second twice.
void Option::SaveTimePlayed() {
  // Before the first frame the mark has not been set, and the span would be meaningless.
  if (!_started) return;
  const platform::DateTime now = platform::Clock::UtcNow();
  const double elapsed = std::chrono::duration<double>(now - _playedCountedUntil).count();
  // Moved even when nothing is added. If the clock was set back an hour, the span is -3600 s and
  // is dropped, and counting goes on from the new time.
  _playedCountedUntil = now;
  if (elapsed <= 0) return;
  // Added, not written: another run on the same data folder keeps its own share.
  Prefs().AddFloat(KEY_TIME_PLAYED, static_cast<float>(elapsed));
  Prefs().Save();
}

// Saves in portions, so that a crash loses about one interval of play at most.
void Option::Tick() {
  if (_started && std::chrono::duration<double>(platform::Clock::UtcNow() - _playedCountedUntil).count() >=
                      kTimePlayedSaveSeconds)
    SaveTimePlayed();
}

void Option::OnFocusChanged(bool hasFocus) {
  // An app in the background may be ended by the system without OnDestroyed being called.
  if (!hasFocus) SaveTimePlayed();
}

void Option::OnDestroyed() {
  // Saved before the instance is given up, as this is the last chance to count the remaining span.
  SaveTimePlayed();
  s_instance.Release(this);
}

// Reads the preference on the first call and after each stale mark, and otherwise answers from
// memory. Code that writes the key directly must mark the cache stale itself, as ResetToDefault
// does.
bool Option::CachedFlag(Cached<bool>& cache, const char* key, int32_t defaultValue) {
  if (cache.stale) {
    cache.value = ReadFlag(key, defaultValue);
    cache.stale = false;
  }
  return cache.value;
}

float Option::CachedFloat(Cached<float>& cache, const char* key, float defaultValue) {
  if (cache.stale) {
    cache.value = Prefs().GetFloat(key, defaultValue);
    cache.stale = false;
  }
  return cache.value;
}

// Marks the cache stale rather than filling it, so the next read shows what was really stored. A
// null cache means there is nothing to mark.
void Option::WriteFlag(Cached<bool>* cache, const char* key, bool value) {
  StoreFlag(key, value);
  if (cache) cache->stale = true;
}

void Option::WriteFloat(Cached<float>* cache, const char* key, float value) {
  Prefs().SetFloat(key, value);
  if (cache) cache->stale = true;
}

bool Option::HasSound() { return CachedFlag(_hasSound, KEY_SOUND, 1); }
void Option::SetHasSound(bool value) {
  WriteFlag(&_hasSound, KEY_SOUND, value);
  // Called after the write, so a handler that asks HasSound gets the new value.
  if (hooks.OnSoundUpdate) hooks.OnSoundUpdate();
}

bool Option::HasMusic() { return CachedFlag(_hasMusic, KEY_MUSIC, 1); }
void Option::SetHasMusic(bool value) {
  WriteFlag(&_hasMusic, KEY_MUSIC, value);
  if (hooks.OnMusicUpdate) hooks.OnMusicUpdate();
}

float Option::SoundVolume() {
  // The range from 0 to 1 is applied on reading, because SetSoundVolume stores the number as it is
  // given.
  return platform::ClampStored(CachedFloat(_soundVolume, KEY_SOUND_VOLUME, 0.65f), 0.f, 1.f, "sound volume");
}
void Option::SetSoundVolume(float value) {
  WriteFloat(&_soundVolume, KEY_SOUND_VOLUME, value);
  if (hooks.OnSoundUpdate) hooks.OnSoundUpdate();
  platform::Log::Debug("Volume set to: " + FloatText(value));
}

float Option::MusicVolume() {
  return platform::ClampStored(CachedFloat(_musicVolume, KEY_MUSIC_VOLUME, 0.12f), 0.f, 1.f, "music volume");
}
void Option::SetMusicVolume(float value) {
  WriteFloat(&_musicVolume, KEY_MUSIC_VOLUME, value);
  if (hooks.OnMusicUpdate) hooks.OnMusicUpdate();
  platform::Log::Debug("Music set to: " + FloatText(value));
}

int32_t Option::Graphics() { return Prefs().GetInt(KEY_GRAPHICS, 1); }
void Option::SetGraphics(int32_t value) { Prefs().SetInt(KEY_GRAPHICS, value); }

bool Option::Bloom() { return ReadFlag(KEY_BLOOM, 1); }
void Option::SetBloom(bool value) {
  if (hooks.SetCameraBloom) hooks.SetCameraBloom(value);
  StoreFlag(KEY_BLOOM, value);
}

bool Option::Blur() { return ReadFlag(KEY_BLUR, 1); }
void Option::SetBlur(bool value) {
  StoreFlag(KEY_BLUR, value);
  // This hook gets no value and has to look the setting up, so the flag is stored first. The bloom
  // hook is handed its value and can run before the write.
  if (hooks.RefreshBlur) hooks.RefreshBlur();
}

bool Option::Fps() { return ReadFlag(KEY_FPS, 0); }
void Option::SetFps(bool value) { StoreFlag(KEY_FPS, value); }

bool Option::Ping() { return ReadFlag(KEY_PING, 0); }
void Option::SetPing(bool value) { StoreFlag(KEY_PING, value); }

bool Option::Battery() { return ReadFlag(KEY_BATTERY, 0); }
void Option::SetBattery(bool value) {
  if (hooks.ShowBattery) hooks.ShowBattery(value);
  StoreFlag(KEY_BATTERY, value);
}

bool Option::Blood() { return CachedFlag(_blood, KEY_BLOOD, 1); }
void Option::SetBlood(bool value) { WriteFlag(&_blood, KEY_BLOOD, value); }

bool Option::Vibration() { return CachedFlag(_vibration, KEY_VIBRATION, 1); }
void Option::SetVibration(bool value) {
  WriteFlag(&_vibration, KEY_VIBRATION, value);
  // The plain member is a copy taken in the first frame; it is renewed here so that its readers
  // see the change.
  HasVibration = value;
}

bool Option::CutsceneSkip() { return CachedFlag(_cutsceneSkip, KEY_CUTSCENE_SKIP, 0); }
void Option::SetCutsceneSkip(bool value) { WriteFlag(&_cutsceneSkip, KEY_CUTSCENE_SKIP, value); }

bool Option::CameraMotion() { return CachedFlag(_cameraMotion, KEY_CAMERA_MOTION, 0); }
void Option::SetCameraMotion(bool value) { WriteFlag(&_cameraMotion, KEY_CAMERA_MOTION, value); }

bool Option::LocalNetwork() {
  // Without the toggle the stored flag is ignored, even if it was switched on earlier.
  if (!HasLocalToggle) return false;
  return CachedFlag(_localNetwork, KEY_LOCAL_NETWORK, 0);
}
void Option::SetLocalNetwork(bool value) {
  WriteFlag(&_localNetwork, KEY_LOCAL_NETWORK, value);
  if (hooks.SetClientLocalNetwork) hooks.SetClientLocalNetwork(value);
}

LanguageType Option::Language() {
  if (_language.stale) {
    int32_t stored = Prefs().GetInt(KEY_LANGUAGE, 0);
    // A stored -1 means the device's language. The resolved number goes into the cache only, so
    // the preference stays -1 and is resolved again after the next stale mark.
    if (stored == -1) stored = static_cast<int32_t>(LanguageInfo::GetSystemLanguage());
    _language.value = stored;
    _language.stale = false;
  }
  return static_cast<LanguageType>(_language.value);
}

void Option::SetLanguage(LanguageType value) {
  const int32_t v = static_cast<int32_t>(value);
  // Compared with the cached value even when it is stale (it starts one past the last language).
  if (v == _language.value) return;
  // The stale mark and the write both come before the refresh and the event, so a listener that
  // calls Language gets the new one.
  _language.stale = true;
  Prefs().SetInt(KEY_LANGUAGE, v);
  // What is on screen follows at once: every label bound to its key reads it again on the event.
  GameStringPool::RefreshStrings();
  LanguageChanged.Invoke();
}

BackendRegion Option::Region() {
  const int32_t stored = Prefs().GetInt(KEY_REGION, -1);
  // -1 means that no region was chosen. The closest server is then asked for on each call and not
  // stored, so the answer can change with the player's whereabouts.
  if (stored == -1) return RegionManager::GetClosestServer();
  return static_cast<BackendRegion>(stored);
}
void Option::SetRegion(BackendRegion value) { Prefs().SetInt(KEY_REGION, static_cast<int32_t>(value)); }

int32_t Option::CurrentArenaIndex() { return Prefs().GetInt(KEY_CURRENT_ARENA, 0); }
void Option::SetCurrentArenaIndex(int32_t value) {
  platform::Log::Debug("Setting currentArena " + std::to_string(value));
  Prefs().SetInt(KEY_CURRENT_ARENA, value);
}

::TypeOfGame Option::TypeOfGame() {
  // Only the low byte of the stored number is used: 260 would read as 4, which is also the
  // default.
  return static_cast<::TypeOfGame>(static_cast<uint8_t>(Prefs().GetInt(KEY_TYPE_OF_GAME, 4)));
}
void Option::SetTypeOfGame(::TypeOfGame value) { Prefs().SetInt(KEY_TYPE_OF_GAME, static_cast<int32_t>(value)); }

::NumberOfPlayersType Option::NumberOfPlayersType() {
  // Cut to the low byte in the same way as the game type.
  return static_cast<::NumberOfPlayersType>(static_cast<uint8_t>(Prefs().GetInt(KEY_NUMBER_OF_PLAYERS, 1)));
}
void Option::SetNumberOfPlayersType(::NumberOfPlayersType value) {
  Prefs().SetInt(KEY_NUMBER_OF_PLAYERS, static_cast<int32_t>(value));
}

int32_t Option::CharacterSelectionID() { return Prefs().GetInt(KEY_CHARACTER_SELECTION, 0); }
void Option::SetCharacterSelectionID(int32_t value) { Prefs().SetInt(KEY_CHARACTER_SELECTION, value); }

// The parsed record is cached, and so is the absence of one, so the text is read once until it
// goes stale.
std::optional<MatchmakeResult> Option::LastGameMatchMake() {
  if (_lastGameMatchMake.stale) {
    const std::string text = Prefs().GetText(KEY_LAST_MATCH_MAKE, "");
    _lastGameMatchMake.value = text.empty() ? std::nullopt : RecordSerializer::Deserialize<MatchmakeResult>(text);
    _lastGameMatchMake.stale = false;
  }
  return _lastGameMatchMake.value;
}
void Option::SetLastGameMatchMake(const std::optional<MatchmakeResult>& value) {
  std::optional<std::string> text = value ? RecordSerializer::Serialize(*value) : std::nullopt;
  // No value is stored as an empty text, which the getter takes for none.
  Prefs().SetText(KEY_LAST_MATCH_MAKE, text ? *text : std::string());
  // The cache takes the value directly and is marked fresh, which saves parsing the text just
  // written.
  _lastGameMatchMake.value = value;
  _lastGameMatchMake.stale = false;
}

float Option::TimePlayed() {
  // The lower bound keeps a damaged negative total from being shown; the upper one is simply the
  // largest float.
  return platform::ClampStored(Prefs().GetFloat(KEY_TIME_PLAYED, 0), 0.f, std::numeric_limits<float>::max(), "time played");
}
void Option::SetTimePlayed(float seconds) { Prefs().SetFloat(KEY_TIME_PLAYED, seconds); }

bool Option::PerformanceChecked() { return CachedFlag(_performanceChecked, KEY_PERFORMANCE_CHECKED, 0); }
void Option::SetPerformanceChecked(bool value) { WriteFlag(&_performanceChecked, KEY_PERFORMANCE_CHECKED, value); }

std::string Option::LastChestSpriteId() { return Prefs().GetText(KEY_LAST_CHEST_SPRITE, ""); }
void Option::SetLastChestSpriteId(const std::string& value) { Prefs().SetText(KEY_LAST_CHEST_SPRITE, value); }

bool Option::IsNeverRate() {
  // -1 means the answer has not been set in this run, so the stored flag decides; afterwards the
  // member answers without a read.
  if (isNeverRate == -1) return ReadFlag(KEY_NEVER_RATE, 0);
  return isNeverRate == 1;
}
void Option::SetIsNeverRate(bool value) {
  isNeverRate = value ? 1 : 0;
  StoreFlag(KEY_NEVER_RATE, value);
}

int32_t Option::RateLaterCount() { return Prefs().GetInt(KEY_RATE_LATER, 0); }
// Negative counts are stored as 0.
void Option::SetRateLaterCount(int32_t value) { Prefs().SetInt(KEY_RATE_LATER, value < 0 ? 0 : value); }

std::string Option::CatalogLocation() { return AssetLocations::DEFAULT_CATALOG_LOCATION(); }
void Option::SetCatalogLocation(const std::string& value) { Prefs().SetText(KEY_CATALOG_LOCATION, value); }

// Static, so it can be called before an Option exists or after it is gone; the code for English is
// the answer then.
std::string Option::CurrentLanguage() {
  Option* option = Instance();
  return option ? option->LanguageString() : std::string("ENG");
}

std::string Option::Count(int64_t value) { return FormatCount(value, CurrentLanguage()); }

std::string Option::LanguageString() { return LanguageInfo::GetLanguageCode(Language()); }

namespace {
// The entry as stored: name and kind only.
void StoreLogin(const std::optional<LoginMessage>& message) {
  if (!message) {
    Prefs().SetText(Option::KEY_LAST_LOGIN, "");
    return;
  }
  // The password field is left blank on purpose: this is the one place that writes a login entry,
  // so no password reaches the preferences from here.
  LoginMessage stored{message->username, std::string(), message->LoginType};
  std::optional<std::string> text = RecordSerializer::Serialize(stored);
  Prefs().SetText(Option::KEY_LAST_LOGIN, text ? *text : std::string());
}
}  // namespace

std::optional<LoginMessage> Option::LastSavedLoginMessage() {
  if (!_lastSavedLoginMessage.stale) return _lastSavedLoginMessage.value;
  // Marked fresh before the text is parsed, so an unreadable entry is warned about once and not on
  // every call.
  _lastSavedLoginMessage.stale = false;
  _lastSavedLoginMessage.value.reset();
  const std::string text = Prefs().GetText(KEY_LAST_LOGIN, "");
  if (text.empty()) return std::nullopt;
  std::optional<LoginMessage> parsed = RecordSerializer::Deserialize<LoginMessage>(text);
  if (!parsed) {
    platform::Log::Warning("The saved last login could not be read; it counts as none");
    return std::nullopt;
  }
  // The password is dropped here too, because an entry in the older form may still carry one.
  _lastSavedLoginMessage.value = LoginMessage{parsed->username, std::string(), parsed->LoginType};
  return _lastSavedLoginMessage.value;
}

// The cache gets what a reload would give, name and kind without the password, so it makes no
// difference whether it was stale.
void Option::SetLastSavedLoginMessage(const std::optional<LoginMessage>& message) {
  StoreLogin(message);
  if (message)
    _lastSavedLoginMessage.value = LoginMessage{message->username, std::string(), message->LoginType};
  else
    _lastSavedLoginMessage.value.reset();
}

// Works once per old entry: the text is rewritten without the password, so a second call returns
// an empty string. It reads the raw preference because LastSavedLoginMessage leaves the password
// out.
std::string Option::TakeLegacyPassword() {
  const std::string text = Prefs().GetText(KEY_LAST_LOGIN, "");
  if (text.empty()) return {};
  std::optional<LoginMessage> parsed = RecordSerializer::Deserialize<LoginMessage>(text);
  if (!parsed || parsed->password.empty()) return {};
  // Relies on the seed set in Initialise.
  std::string password = scrambler.UnScramble(parsed->password);
  StoreLogin(parsed);  // rewritten without the password
  platform::Log::Info("An older saved login was converted; its password is no longer stored");
  return password;
}

void Option::RememberLogin(const LoginMessage& message, const platform::BackendLoginResult& result) {
  SetLastSavedLoginMessage(message);
  // The ticket goes into the encrypted store, apart from the name and kind. A result without a
  // ticket leaves that store untouched.
  if (!result.SessionTicket.empty()) EncryptedStore::Shared().SetText(KEY_LOGIN_TICKET, result.SessionTicket);
}

// Clears both halves of a remembered login, the entry in the preferences and the ticket.
void Option::ForgetLogin() {
  SetLastSavedLoginMessage(std::nullopt);
  EncryptedStore::Shared().DeleteKey(KEY_LOGIN_TICKET);
}

bool Option::HasRememberedLogin() { return EncryptedStore::Shared().GetText(KEY_LOGIN_TICKET).has_value(); }

void Option::SignInWithRememberedLogin(const platform::BackendInfoRequest& info,
                                       platform::GameBackend::ResultCallback<platform::BackendLoginResult> onResult,
                                       platform::GameBackend::ErrorCallback onError) {
  std::optional<std::string> ticket = EncryptedStore::Shared().GetText(KEY_LOGIN_TICKET);
  // An empty ticket is treated like a missing one, and no request is sent.
  if (!ticket || ticket->empty()) {
    if (onError)
      platform::MainLoop::Post(onError.Owner(), [onError] {
        onError(platform::BackendError{platform::BackendErrorCode::NotAuthenticated, "No remembered login", ""});
      });
    return;
  }
  // The answers may arrive after the asker is gone: the ticket is still kept (or dropped) in the
  // shared store, so these two are owned by the process; the asker's own callbacks check their owner.
  static const platform::Lifetimed rememberedLogin;
  platform::GameBackend::Instance().LoginWithSessionTicket(
      *ticket, info,
      {&rememberedLogin, [onResult](const platform::BackendLoginResult& result) {
         // The server may answer with a new ticket, which replaces the old one before the caller
         // is told, so the caller already finds it in the store.
         if (!result.SessionTicket.empty()) EncryptedStore::Shared().SetText(KEY_LOGIN_TICKET, result.SessionTicket);
         onResult(result);
       }},
      {&rememberedLogin, [onError](const platform::BackendError& error) {
         // Only a rejected ticket is dropped. After another error, such as a lost connection, it
         // stays and the sign-in can be tried again.
         if (error.Error == platform::BackendErrorCode::InvalidSessionTicket) EncryptedStore::Shared().DeleteKey(KEY_LOGIN_TICKET);
         onError(error);
       }});
}

// Each backend user gets an own key, so accounts on one device do not share data. Without a
// provider or an id the key is made from the prefix alone.
std::string Option::ENCRYPTED_USER_ID() {
  const std::string id = BackendId ? BackendId() : std::string();
  return EncryptedStore::Shared().EncryptKey("USER_DATA" + id);
}

std::map<std::string, std::string> Option::LocalUserData() {
  // A missing entry gives an empty map, so callers need no separate case for a new user.
  return EncryptedStore::Shared().GetDictionary(ENCRYPTED_USER_ID()).value_or(std::map<std::string, std::string>{});
}

void Option::SetLocalUserData(const std::map<std::string, std::string>& data) {
  EncryptedStore::Shared().SetDictionary(ENCRYPTED_USER_ID(), data);
}

// Writes the defaults straight to the preferences, without the hooks that the setters call, and so
// has to mark the caches stale itself. The language and the performance check are only marked for
// reading again; their stored values stay.
void Option::ResetToDefault() {
  for (Cached<bool>* c : {&_performanceChecked, &_hasSound, &_hasMusic, &_blood, &_vibration}) c->stale = true;
  _soundVolume.stale = true;
  _musicVolume.stale = true;
  _language.stale = true;
  StoreFlag(KEY_SOUND, true);
  StoreFlag(KEY_MUSIC, true);
  // The same numbers as the fallbacks in SoundVolume and MusicVolume; they have to be changed
  // together, or a reset would differ from a fresh start.
  Prefs().SetFloat(KEY_SOUND_VOLUME, 0.65f);
  Prefs().SetFloat(KEY_MUSIC_VOLUME, 0.12f);
  Prefs().SetInt(KEY_GRAPHICS, 1);
  StoreFlag(KEY_BLOOM, true);
  StoreFlag(KEY_BLUR, true);
  StoreFlag(KEY_BLOOD, true);
  StoreFlag(KEY_VIBRATION, false);
  StoreFlag(KEY_BATTERY, false);
  StoreFlag(KEY_FPS, false);
  StoreFlag(KEY_PING, false);
}
