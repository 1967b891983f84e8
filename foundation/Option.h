#pragma once
// The one settings object of the application: typed settings under fixed keys of the device's
// preference store, with defaults, a cache for those read often, and what the rest of the system
// does when one changes. Flags are stored as 1 or 0 and read as on only when the stored value is 1.
//
// The last login is remembered by the backend's session ticket in the encrypted store; the
// "LAST_LOG_MSG" entry keeps the login's name and kind, never its password.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/records/BackendRecords.h"
#include "foundation/records/LanguageType.h"
#include "foundation/records/LoginMessage.h"
#include "platform/base/Record.h"
#include "foundation/records/RegionManager.h"
#include "foundation/records/Scrambler.h"
#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameBackend.h"

#define TYPE_OF_GAME_MEMBERS(X) X(Normal, 1) X(Ranked, 2) X(Coop, 3) X(World, 4) X(Infinity, 5)
NAMED_ENUM(TypeOfGame, uint8_t, TYPE_OF_GAME_MEMBERS)

#define NUMBER_OF_PLAYERS_TYPE_MEMBERS(X) X(player_1v1, 1) X(player_2v2, 2) X(player_3v3, 3)
NAMED_ENUM(NumberOfPlayersType, uint8_t, NUMBER_OF_PLAYERS_TYPE_MEMBERS)

class Option : public platform::Component {
 public:
  static Option* Instance() { return s_instance.Get(); }
  // Raised by SetLanguage after the strings were reloaded; the game's texts and dialogues follow it.
  static inline platform::Event<> LanguageChanged;

  // Build switches, compiled in and never stored.
  static constexpr bool HasServerAuthority = false;
  static constexpr bool ALL_ARENAS_UNLOCKED = false;
  static constexpr bool CoopLocked = true;
  static constexpr bool HasLocalToggle = false;

  // Values of the build (BuildSettings.json).
  static std::string SEED();
  static std::string RateLink();

  // Keys, letter for letter; they are the stored format.
  static constexpr const char* KEY_SOUND = "SP1235K012131_PRF";
  static constexpr const char* KEY_MUSIC = "MP1335F012131_PRF";
  static constexpr const char* KEY_SOUND_VOLUME = "SVOL1235K012131_PRF";
  static constexpr const char* KEY_MUSIC_VOLUME = "MVOL1335F012131_PRF";
  static constexpr const char* KEY_GRAPHICS = "GROL1235K012131_PRF";
  static constexpr const char* KEY_BLOOM = "HRRD123BL00M012131_PRF";
  static constexpr const char* KEY_BLUR = "BBLURR1235K012131_PRF";
  static constexpr const char* KEY_FPS = "FPSR1235K012131_PRF";
  static constexpr const char* KEY_PING = "FPPING35KRIG131_PRF";
  static constexpr const char* KEY_BATTERY = "FBAT2E1R3YBAT_PRF";
  static constexpr const char* KEY_BLOOD = "BLO000od1_PRF";
  static constexpr const char* KEY_VIBRATION = "Vi1BR4TeD1Ld0_PRF";
  static constexpr const char* KEY_CUTSCENE_SKIP = "Cutscene_PRF";
  static constexpr const char* KEY_CAMERA_MOTION = "CAM_MOTION_PRF";
  static constexpr const char* KEY_LOCAL_NETWORK = "NTWORK_LOC_PREF";
  static constexpr const char* KEY_LANGUAGE = "LASGUA1234GE1_PRF_1";
  static constexpr const char* KEY_REGION = "SRVR_LOCA_144";
  static constexpr const char* KEY_CURRENT_ARENA = "SCUR%ENT>AARENA#%&2@4133";
  static constexpr const char* KEY_TYPE_OF_GAME = "GTYPEGAME1266PTYPE_PRF";
  static constexpr const char* KEY_NUMBER_OF_PLAYERS = "PPLYARENUMBER06237uL_PRF";
  static constexpr const char* KEY_CHARACTER_SELECTION = "CHARRITACHT939_PRF";
  static constexpr const char* KEY_LAST_MATCH_MAKE = "L45T_M4TCH_M4KE_OE";
  static constexpr const char* KEY_LAST_LOGIN = "LAST_LOG_MSG";
  static constexpr const char* KEY_TIME_PLAYED = "T1M3PlYEdE#!_PRF";
  static constexpr const char* KEY_PERFORMANCE_CHECKED = "PERFORMANCE_CHKED_123";
  static constexpr const char* KEY_LAST_CHEST_SPRITE = "LAS#F_CHSTE_SPITRE_PRF";
  static constexpr const char* KEY_NEVER_RATE = "NVER_RATE_BTN";
  static constexpr const char* KEY_RATE_LATER = "COUNT_RATE_BTN";
  static constexpr const char* KEY_CATALOG_LOCATION = "RACJEHEXBPCYWO67PIthjpLA_MCE";
  // Encrypted store: the session ticket of the remembered login.
  static constexpr const char* KEY_LOGIN_TICKET = "LAST_LOG_TICKET";

  // What other parts do when a setting changes; each is set by its owner while it exists.
  struct Hooks {
    platform::Provider<void()> OnSoundUpdate;           // the audio service's ambience volume
    platform::Provider<void()> OnMusicUpdate;           // the audio service's music volume
    platform::Provider<void(bool)> SetCameraBloom;      // the current mini-game camera
    platform::Provider<void()> RefreshBlur;             // the blurred menu background
    platform::Provider<void(bool)> ShowBattery;         // the battery indicator
    platform::Provider<void(bool)> SetClientLocalNetwork;  // the arena client manager
  };
  static inline Hooks hooks;

  // The scrambler of older login entries, seeded with SEED when the object is created.
  Scrambler scrambler;
  platform::DateTime startTime{};
  bool HasBlood = true;      // the blood setting as it stood at start
  bool HasVibration = true;  // taken at start, updated by every write of Vibration

  bool HasSound();
  void SetHasSound(bool value);
  bool HasMusic();
  void SetHasMusic(bool value);
  float SoundVolume();
  void SetSoundVolume(float value);
  float MusicVolume();
  void SetMusicVolume(float value);
  int32_t Graphics();
  void SetGraphics(int32_t value);
  static bool Bloom();
  static void SetBloom(bool value);
  bool Blur();
  void SetBlur(bool value);
  bool Fps();
  void SetFps(bool value);
  bool Ping();
  void SetPing(bool value);
  bool Battery();
  void SetBattery(bool value);
  bool Blood();
  void SetBlood(bool value);
  bool Vibration();
  void SetVibration(bool value);
  bool CutsceneSkip();
  void SetCutsceneSkip(bool value);
  bool CameraMotion();
  void SetCameraMotion(bool value);
  bool LocalNetwork();
  void SetLocalNetwork(bool value);
  // A LanguageType; a stored -1 reads as the device's language.
  LanguageType Language();
  void SetLanguage(LanguageType value);
  // The stored region, or the closest one when none was chosen (-1).
  BackendRegion Region();
  void SetRegion(BackendRegion value);
  int32_t CurrentArenaIndex();
  void SetCurrentArenaIndex(int32_t value);
  ::TypeOfGame TypeOfGame();
  void SetTypeOfGame(::TypeOfGame value);
  ::NumberOfPlayersType NumberOfPlayersType();
  void SetNumberOfPlayersType(::NumberOfPlayersType value);
  int32_t CharacterSelectionID();
  void SetCharacterSelectionID(int32_t value);
  std::optional<MatchmakeResult> LastGameMatchMake();
  void SetLastGameMatchMake(const std::optional<MatchmakeResult>& value);
  float TimePlayed();
  void SetTimePlayed(float seconds);
  bool PerformanceChecked();
  void SetPerformanceChecked(bool value);
  std::string LastChestSpriteId();
  void SetLastChestSpriteId(const std::string& value);
  bool IsNeverRate();
  void SetIsNeverRate(bool value);
  int32_t RateLaterCount();
  void SetRateLaterCount(int32_t value);
  // Reading gives the build's default catalog folder, never the stored text.
  std::string CatalogLocation();
  void SetCatalogLocation(const std::string& value);

  // The language code of Language ("ENG"); "ENG" when there is no settings object.
  static std::string CurrentLanguage();
  // A whole number as the player's language groups it ("12.450" in Spanish).
  static std::string Count(int64_t value);
  std::string LanguageString();

  // The last login's name and kind (its password is always empty), or none.
  std::optional<LoginMessage> LastSavedLoginMessage();
  // Keeps the name and kind; the password, if any, is dropped and never stored.
  void SetLastSavedLoginMessage(const std::optional<LoginMessage>& message);

  // Remembers a successful login: its name and kind, and the backend's session ticket.
  void RememberLogin(const LoginMessage& message, const platform::BackendLoginResult& result);
  // Forgets the login and its ticket.
  void ForgetLogin();
  bool HasRememberedLogin();
  // Signs the remembered login in again with its ticket; the new ticket replaces the old one.
  // Without a ticket the error is NotAuthenticated. A rejected ticket is forgotten.
  void SignInWithRememberedLogin(const platform::BackendInfoRequest& info,
                                 platform::GameBackend::ResultCallback<platform::BackendLoginResult> onResult,
                                 platform::GameBackend::ErrorCallback onError);
  // The password of a login entry written by an older version, unscrambled once; the entry is
  // rewritten without it at the same time. Empty when there is none.
  std::string TakeLegacyPassword();

  // The encrypted store's key of the signed-in account's dictionary.
  static std::string ENCRYPTED_USER_ID();
  // The signed-in account's own dictionary in the encrypted store (EncryptedPrefs).
  static std::map<std::string, std::string> LocalUserData();
  static void SetLocalUserData(const std::map<std::string, std::string>& data);
  // Who is signed in, for LocalUserData's key; the arena client sets it.
  static inline platform::Provider<std::string()> BackendId;

  void ResetToDefault();

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnDestroyed() override;

 private:
  template <class T>
  struct Cached {
    T value{};
    bool stale = true;
  };
  bool CachedFlag(Cached<bool>& cache, const char* key, int32_t defaultValue);
  float CachedFloat(Cached<float>& cache, const char* key, float defaultValue);
  void WriteFlag(Cached<bool>* cache, const char* key, bool value);
  void WriteFloat(Cached<float>* cache, const char* key, float value);

  Cached<bool> _hasSound, _hasMusic, _blood, _vibration, _cutsceneSkip, _cameraMotion, _localNetwork,
      _performanceChecked;
  Cached<float> _soundVolume, _musicVolume;
  Cached<int32_t> _language{static_cast<int32_t>(LanguageType::EnumLength), true};
  Cached<std::optional<MatchmakeResult>> _lastGameMatchMake;
  Cached<std::optional<LoginMessage>> _lastSavedLoginMessage;
  int32_t isNeverRate = -1;
  bool _started = false;
  // Time played since it was last added to the store; added at least this often, on focus loss
  // and at the end, so a killed run loses at most this much.
  static constexpr double kTimePlayedSaveSeconds = 60;
  platform::DateTime _playedCountedUntil{};
  void SaveTimePlayed();

  static inline platform::SingleInstance<Option> s_instance;
};
