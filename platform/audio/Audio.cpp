#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/Time.h"
#include "platform/base/Saturate.h"

namespace platform {

struct AudioClip::Chunk {
  std::vector<int16_t> data;
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;

struct State {
  bool mixerTried = false;
  bool mixerOpen = false;
  bool paused = false;
  float volume = 1;
  int listeners = 0;        // existing
  int enabledListeners = 0;
  std::vector<PlayedSound> played;
  std::vector<Ref<AudioSource>> sources;
  std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips;
  int decoded = 0;
  // Decoded files, for the budget they share (a phone keeps a few seconds of sound decoded, not all).
  std::vector<const AudioClip*> resident;
  size_t budget = size_t{8} << 20;
  uint64_t clock = 0;
};

State& S() {
  static State s;
  return s;
}

// The ALSA library writes its own lines to stderr when a machine has no sound card ("cannot find
// card '0'" and the like); they go to the debug log instead. SDL loads the library itself later and
// gets this same copy of it.
void OnAlsaMessage(const char* file, int line, const char* function, int, const char* format, ...) {
  if (!Log::IsDebugBuild()) return;
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::Debug(std::string("audio library: ") + text + " (" + (file ? file : "?") + ":" + std::to_string(line) + " " +
             (function ? function : "") + ")");
}

void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(OnAlsaMessage);
}

bool OpenMixer() {
  State& s = S();
  if (s.mixerTried) return s.mixerOpen;
  s.mixerTried = true;
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio device: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 512) != 0) {
    Log::Warning(std::string("audio mixer not opened: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(32);
  s.mixerOpen = true;
  return true;
}

uint32_t Hash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// Converts any SDL audio buffer to 16-bit stereo at the output rate.
bool Convert(const SDL_AudioSpec& format, const uint8_t* buf, uint32_t len, std::vector<int16_t>& out) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, kChannels, kRate) < 0) return false;
  std::vector<uint8_t> work(static_cast<size_t>(len) * static_cast<size_t>(cvt.len_mult));
  std::copy(buf, buf + len, work.begin());
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
  size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
  out.resize(bytes / sizeof(int16_t));
  std::copy(work.data(), work.data() + out.size() * sizeof(int16_t), reinterpret_cast<uint8_t*>(out.data()));
  return true;
}

}  // namespace

AudioClip::~AudioClip() {
  if (_resident) std::erase(S().resident, this);
}

size_t AudioClip::Bytes() const {
  size_t bytes = _samples.capacity() * sizeof(int16_t);
  for (const auto& [pitch, chunk] : _chunks)
    if (chunk) bytes += chunk->data.capacity() * sizeof(int16_t);
  return bytes;
}

void AudioClip::Used() const { _lastUse = ++S().clock; }

bool AudioClip::Release() const {
  if (!_resident) return false;
  if (S().mixerOpen && !_chunks.empty()) {
    // Still sounding on a channel: its samples stay until the next decode asks again.
    for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch) {
      if (!Mix_Playing(ch)) continue;
      const Mix_Chunk* playing = Mix_GetChunk(ch);
      for (const auto& [pitch, chunk] : _chunks)
        if (chunk && chunk->chunk == playing) return false;
    }
  }
  _chunks.clear();
  std::vector<int16_t>().swap(_samples);
  _file = _source;
  _resident = false;
  std::erase(S().resident, this);
  return true;
}

size_t AudioClip::DecodedBytes() {
  size_t bytes = 0;
  for (const AudioClip* c : S().resident) bytes += c->Bytes();
  return bytes;
}
size_t AudioClip::DecodedBudget() { return S().budget; }
void AudioClip::SetDecodedBudget(size_t bytes) { S().budget = bytes; }

// Past the budget, the decoded files played longest ago give their samples back (never `keep`).
void AudioClip::TrimDecoded(const AudioClip* keep) {
  State& s = S();
  size_t bytes = DecodedBytes();
  if (bytes <= s.budget) return;
  std::vector<const AudioClip*> order = s.resident;
  std::sort(order.begin(), order.end(), [](const AudioClip* a, const AudioClip* b) { return a->_lastUse < b->_lastUse; });
  for (const AudioClip* c : order) {
    if (bytes <= s.budget) return;
    if (c == keep) continue;
    const size_t held = c->Bytes();
    if (c->Release()) bytes -= held;
  }
}

std::shared_ptr<AudioClip> AudioClip::Generated(std::string_view name, float seconds) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_name = std::string(name.substr(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1));
  clip->_generated = true;
  clip->_length = seconds;
  clip->_lengthKnown = true;
  uint32_t h = Hash(name);
  float freq = 220.f + static_cast<float>(h % 660u);
  int frames = std::max(0, SaturateCast<int>(seconds * kRate));
  clip->_samples.resize(static_cast<size_t>(frames) * kChannels);
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    float envelope = 1.f - static_cast<float>(i) / static_cast<float>(frames);  // fades out, no click
    auto v = SaturateCast<int16_t>(std::sin(2 * 3.14159265f * freq * t) * 0.25f * envelope * 32767.f);
    clip->_samples[static_cast<size_t>(i) * 2] = v;
    clip->_samples[static_cast<size_t>(i) * 2 + 1] = v;
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string_view name, const std::vector<float>& samples, int channels,
                                             int frequency) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_name = std::string(name);
  channels = std::max(1, channels);
  frequency = std::max(1, frequency);
  const size_t inFrames = samples.size() / static_cast<size_t>(channels);
  clip->_length = static_cast<float>(inFrames) / static_cast<float>(frequency);
  clip->_lengthKnown = true;
  const auto frames = static_cast<size_t>(std::llround(static_cast<double>(inFrames) * kRate / frequency));
  clip->_samples.resize(frames * kChannels);
  auto at = [&](size_t frame, int ch) {
    return samples[std::min(frame, inFrames - 1) * static_cast<size_t>(channels) + static_cast<size_t>(ch % channels)];
  };
  for (size_t i = 0; i < frames && inFrames > 0; ++i) {
    // Linear resampling to the output rate.
    const double src = static_cast<double>(i) * frequency / kRate;
    const auto f0 = static_cast<size_t>(src);
    const auto t = static_cast<float>(src - static_cast<double>(f0));
    for (int ch = 0; ch < kChannels; ++ch) {
      const float v = at(f0, ch) * (1 - t) + at(f0 + 1, ch) * t;
      clip->_samples[i * kChannels + static_cast<size_t>(ch)] =
          SaturateCast<int16_t>(std::clamp(v, -1.f, 1.f) * 32767.f);
    }
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  State& s = S();
  if (auto it = s.clips.find(path); it != s.clips.end())
    if (auto c = it->second.lock()) return c;
  std::shared_ptr<AudioClip> clip;
  auto wav = Resources::Find(path, {".wav"});
  auto ogg = wav ? std::nullopt : Resources::Find(path, {".ogg"});
  if (wav || ogg) {
    clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->_name = std::string(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
    clip->_path = std::string(path);
    clip->_file = wav ? *wav : *ogg;
    clip->_source = clip->_file;
    clip->_ogg = !wav;
  } else {
    // Said again only once no one holds the tone any more (the cache is weak).
    Log::Warning("sound not found, using a generated tone: " + std::string(path));
    clip = Generated(path);
  }
  s.clips[std::string(path)] = clip;
  return clip;
}

int AudioClip::Decoded() { return S().decoded; }

void AudioClip::DecodeFile() const {
  const std::string file = std::move(_file);
  _file.clear();
  ++S().decoded;
  bool ok = false;
  if (!_ogg) {
    SDL_AudioSpec format;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &buf, &len)) {
      ok = Convert(format, buf, len, _samples);
      SDL_FreeWAV(buf);
    }
  } else if (OpenMixer()) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
      _samples.assign(reinterpret_cast<int16_t*>(chunk->abuf), reinterpret_cast<int16_t*>(chunk->abuf) + chunk->alen / sizeof(int16_t));
      Mix_FreeChunk(chunk);
      ok = true;
    }
  }
  _lengthKnown = true;
  if (ok) {
    _length = static_cast<float>(_samples.size() / kChannels) / kRate;
    _resident = true;
    S().resident.push_back(this);
    Used();
    TrimDecoded(this);
    return;
  }
  Log::Warning("sound unreadable: " + file);
  Log::Warning("sound not found, using a generated tone: " + _path);
  auto tone = Generated(_path);
  _samples = std::move(tone->_samples);
  _length = tone->_length;
  _generated = true;
  _source.clear();  // the tone is all there is: nothing to decode again
}

AudioClip::Chunk* AudioClip::ChunkFor(float pitch) {
  if (!S().mixerOpen) return nullptr;
  Decode();
  Used();
  pitch = std::clamp(pitch, 0.1f, 4.f);
  for (auto& [p, c] : _chunks)
    if (std::fabs(p - pitch) < 1e-3f) return c.get();
  auto chunk = std::make_unique<Chunk>();
  // At its own pitch the mixer plays the clip's samples themselves: no second copy.
  const std::vector<int16_t>* played = &_samples;
  if (std::fabs(pitch - 1) >= 1e-3f) {
    // SDL_mixer has no pitch: play the clip resampled as if it had been recorded at rate*pitch.
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, kChannels, SaturateCast<int>(kRate * pitch), AUDIO_S16SYS,
                                                 kChannels, kRate);
    if (stream) {
      std::vector<int16_t> padded = _samples;
      padded.insert(padded.end(), 512 * kChannels, 0);  // the stream comes out 512 frames short
      SDL_AudioStreamPut(stream, padded.data(), static_cast<int>(padded.size() * sizeof(int16_t)));
      SDL_AudioStreamFlush(stream);
      chunk->data.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(int16_t));
      SDL_AudioStreamGet(stream, chunk->data.data(), static_cast<int>(chunk->data.size() * sizeof(int16_t)));
      SDL_FreeAudioStream(stream);
      played = &chunk->data;
    }
  }
  if (played->empty()) return nullptr;
  chunk->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(played->data())),
                                   static_cast<Uint32>(played->size() * sizeof(int16_t)));
  _chunks.emplace_back(pitch, std::move(chunk));
  Chunk* made = _chunks.back().second.get();
  if (_resident) TrimDecoded(this);
  return made;
}

// AudioSource ------------------------------------------------------------------------------------

namespace {

int MixVolume(float v) { return SaturateCast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME); }

float Effective(float v, bool mute) { return mute || !AudioListener::Heard() ? 0.f : v * AudioListener::Volume(); }

}  // namespace

void AudioSource::Initialise() { S().sources.emplace_back(this); }

void AudioSource::OnShown() {
  if (playOnShown) Play();
}

void AudioSource::OnHidden() { Stop(); }
void AudioSource::OnDestroyed() { Stop(); }

void AudioSource::Play() {
  if (!clip) return;
  Stop();
  _playing = true;
  _paused = false;
  _time = 0;
  S().played.push_back(PlayedSound{clip->Name(), volume, pitch, loop, false});
  if (auto* c = clip->ChunkFor(pitch)) {
    _channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
    if (_channel >= 0) Mix_Volume(_channel, MixVolume(Effective(volume, mute)));
  }
}

void AudioSource::Stop() {
  if (_channel >= 0 && S().mixerOpen) Mix_HaltChannel(_channel);
  _channel = -1;
  _playing = false;
  _paused = false;
  _time = 0;
}

void AudioSource::Pause() {
  if (!_playing) return;
  _paused = true;
  if (_channel >= 0 && S().mixerOpen) Mix_Pause(_channel);
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  if (_channel >= 0 && S().mixerOpen) Mix_Resume(_channel);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  S().played.push_back(PlayedSound{oneShot->Name(), volume * volumeScale, pitch, false, true});
  if (auto* c = oneShot->ChunkFor(pitch)) {
    int ch = Mix_PlayChannel(-1, c->chunk, 0);
    if (ch >= 0) Mix_Volume(ch, MixVolume(Effective(volume * volumeScale, mute)));
  }
}

void AudioSource::SetTime(float seconds) {
  if (!clip) return;
  float len = clip->Length();
  _time = len > 0 ? std::fmod(std::max(seconds, 0.f), len) : 0;
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (_channel >= 0 && S().mixerOpen) Mix_Volume(_channel, MixVolume(Effective(volume, mute)));
}

void AudioSource::Advance(float dt) {
  if (!_playing || _paused || !clip) return;
  float len = clip->Length();
  _time += dt * pitch;
  if (len <= 0) return;
  if (_time >= len) {
    if (loop) {
      _time = std::fmod(_time, len);
    } else {
      _playing = false;
      _time = 0;
      _channel = -1;
    }
  }
}

// AudioListener ----------------------------------------------------------------------------------

bool AudioListener::Heard() {
  const State& s = S();
  if (s.paused) return false;
  return s.listeners == 0 || s.enabledListeners > 0;
}
void AudioListener::SetPaused(bool paused) {
  S().paused = paused;
  if (S().mixerOpen) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}
bool AudioListener::Paused() { return S().paused; }
void AudioListener::SetVolume(float v) {
  S().volume = std::clamp(v, 0.f, 1.f);
  if (S().mixerOpen) Mix_MasterVolume(MixVolume(S().volume));
}
float AudioListener::Volume() { return S().volume; }
void AudioListener::Initialise() { ++S().listeners; }
void AudioListener::OnDestroyed() { --S().listeners; }
void AudioListener::OnShown() { ++S().enabledListeners; }
void AudioListener::OnHidden() { --S().enabledListeners; }

const std::vector<PlayedSound>& Audio::Played() { return S().played; }
void Audio::ClearPlayed() { S().played.clear(); }
bool Audio::HasOutput() { return S().mixerOpen; }

void Audio::Shutdown() {
  State& s = S();
  if (s.mixerOpen) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.mixerOpen = false;
  s.mixerTried = false;
}

void InstallAudio(Application& app) {
  State& s = S();
  s.sources.clear();
  s.played.clear();
  s.paused = false;
  s.listeners = s.enabledListeners = 0;
  if (!app.IsHeadless()) OpenMixer();
  app.AddSystem(Phase::EndOfFrame, [] {
    auto& sources = S().sources;
    std::erase_if(sources, [](const Ref<AudioSource>& r) { return !r; });
    // Sound plays in real time, whatever the game's time scale.
    float dt = Time::UnscaledDeltaTime();
    // By index: a source that starts meanwhile joins next frame.
    const size_t n = sources.size();
    for (size_t i = 0; i < n; ++i)
      if (AudioSource* src = sources[i].Get()) src->Advance(dt);
  });
}

}  // namespace platform
