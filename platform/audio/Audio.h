#pragma once
// Clips, sources and the listener. In a window sound goes out through SDL_mixer; headless, a null
// backend keeps the same bookkeeping (playback time, what was played) without output.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

class Application;

// A sound: loaded from resources/<path>.wav or .ogg, or generated (a short tone, the same for the
// same name) when the file is missing. A file is read when the clip is first played or read, not
// when it is loaded: a game names far more sounds at start than its first screens play. A clip
// keeps its file's own rate and channels; the mixer converts to the output as it plays. A looping
// play (music, ambience) streams from the file; other plays decode the file whole, and decoded
// files share a byte budget: past it, the sounds played longest ago and not sounding now give back
// their samples and decode again when next played.
class AudioClip {
 public:
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // A tone of `seconds` at a pitch derived from `name`.
  static std::shared_ptr<AudioClip> Generated(std::string_view name, float seconds = 0.25f);
  // A clip made from float samples (-1..1) of `channels` interleaved channels at `frequency` Hz.
  static std::shared_ptr<AudioClip> Create(std::string_view name, const std::vector<float>& samples, int channels,
                                           int frequency);
  ~AudioClip();

  const std::string& Name() const { return _name; }
  // Known from a file's header alone.
  float Length() const;
  bool IsGenerated() const {
    Decode();
    return _generated;
  }
  // Whether the samples are in memory (generated and made clips always are).
  bool IsDecoded() const { return _file.empty(); }
  // Interleaved 16-bit samples at Rate(), Channels() (1 or 2) of them.
  const std::vector<int16_t>& Samples() const {
    Decode();
    return *_samples;
  }
  int Rate() const {
    Decode();
    return _rate;
  }
  int Channels() const {
    Decode();
    return _channels;
  }
  // How many files have been decoded whole in this process.
  static int Decoded();
  // The bytes decoded files hold now, and the budget they share.
  static size_t DecodedBytes();
  static size_t DecodedBudget();
  static void SetDecodedBudget(size_t bytes);

 private:
  friend class AudioSource;
  AudioClip() = default;
  void Decode() const {
    if (!_file.empty()) DecodeFile();
  }
  void DecodeFile() const;
  void Used() const;
  // Gives back the samples of a decoded file that is not sounding; false when it cannot.
  bool Release() const;
  size_t Bytes() const;
  static void TrimDecoded(const AudioClip* keep);
  std::string _name;
  std::string _path;          // the resource path it was loaded by
  mutable std::string _file;  // still to be decoded: the file found for it
  mutable bool _ogg = false;
  mutable std::string _source;  // the file it decodes from again after giving its samples back
  mutable float _length = 0;
  mutable bool _lengthKnown = false;
  mutable bool _generated = false;
  mutable bool _resident = false;  // counted in the decoded budget
  mutable uint64_t _lastUse = 0;
  mutable int _rate = 48000;
  mutable int _channels = 1;
  // Shared with the voices playing it, so a sounding clip is seen by its use count.
  mutable std::shared_ptr<std::vector<int16_t>> _samples = std::make_shared<std::vector<int16_t>>();
};

struct PlayedSound {
  std::string clip;
  float volume;
  float pitch;
  bool loop;
  bool oneShot;
};

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnShown = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return _playing && !_paused; }
  // Overlapping plays of a clip that do not stop what the source is playing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // Seconds into the clip; wraps for a looping clip.
  float Time() const { return _time; }
  void SetTime(float seconds);
  void SetVolume(float v);

  void Advance(float realSeconds);

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  bool _playing = false;
  bool _paused = false;
  float _time = 0;
  uint64_t _voice = 0;  // the mixer's voice, 0 for none
};

class AudioListener : public Component {
 public:
  // With no enabled listener (or the global pause) nothing is heard.
  static bool Heard();
  static void SetPaused(bool paused);
  static bool Paused();
  static void SetVolume(float volume);
  static float Volume();

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
};

class Audio {
 public:
  // Headless, keeps what the mixer would have sent out (interleaved stereo at OutputRate()), a
  // frame's worth at the end of each frame; tests read it to know when each sound starts.
  static void SetCapture(bool on);
  static std::vector<int16_t> TakeCaptured();
  static int OutputRate();
  // Sounds the mixer is playing now.
  static int Voices();
  // What has been played since the last Clear (tests read it).
  static const std::vector<PlayedSound>& Played();
  static void ClearPlayed();
  static bool HasOutput();  // true when SDL_mixer is open
  static void Shutdown();
};

void InstallAudio(Application& app);

}  // namespace platform
