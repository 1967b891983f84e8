/*
 * Plays clips through one software mixer, which fills the sound device's buffer or, when no device
 * is open, a capture buffer. A source hands decoded samples, or the path of a looping WAV, to
 * StartVoice, which adds a voice; Mix then runs on the device's thread through FeedDevice, or in
 * the end-of-frame system for capture. Both threads share the mixer inside the State behind S(),
 * so its voices are changed under its lock. Clips are decoded when first needed and may give their
 * samples back past a shared budget. Sources keep their own clock, so playback advances even
 * without output.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/Time.h"
#include "platform/base/Saturate.h"

namespace platform {

namespace {

constexpr int kRate = 48000;  // asked of the device; the mixer converts each clip to what it gets
constexpr int kChannels = 2;
constexpr size_t kStreamBlock = 4096;  // frames a stream reads at a time

// A PCM file's layout, read from its header alone.
struct WavInfo {
  int format = 0, channels = 0, rate = 0, bits = 0;
  int64_t dataOffset = 0, dataBytes = 0;
  size_t Frames() const { return bits > 0 && channels > 0 ? static_cast<size_t>(dataBytes) / (static_cast<size_t>(channels) * (bits / 8)) : 0; }
  // Only 16-bit integer PCM in mono or stereo can be played straight from disk, because WavStream
  // reads the samples as int16_t without converting them. Other layouts have to be decoded whole.
  bool Streamable() const { return format == 1 && bits == 16 && (channels == 1 || channels == 2) && rate > 0; }
};

// Walks the chunks until "data" and leaves closing the file to the caller. The "fmt " chunk must
// come first, since the samples mean nothing without it; a file that ends before "data" gives
// nullopt.
std::optional<WavInfo> ReadWavHeader(SDL_RWops* rw) {
  if (!rw) return std::nullopt;
  const Sint64 size = SDL_RWsize(rw);
  char riff[12];
  if (SDL_RWread(rw, riff, 1, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WavInfo info;
  bool fmt = false;
  for (;;) {
    char id[4];
    if (SDL_RWread(rw, id, 1, 4) != 4) return std::nullopt;
    const Uint32 length = SDL_ReadLE32(rw);
    // The position is kept so that the skip below starts from the chunk's beginning, however much
    // of it was read.
    const Sint64 at = SDL_RWtell(rw);
    if (std::memcmp(id, "fmt ", 4) == 0 && length >= 16) {
      info.format = SDL_ReadLE16(rw);
      info.channels = SDL_ReadLE16(rw);
      info.rate = static_cast<int>(SDL_ReadLE32(rw));
      SDL_ReadLE32(rw);  // bytes a second
      SDL_ReadLE16(rw);  // block align
      info.bits = SDL_ReadLE16(rw);
      fmt = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      if (!fmt || info.channels <= 0 || info.rate <= 0) return std::nullopt;
      info.dataOffset = at;
      // The header's length is cut to what the file really holds. With 1000 bytes claimed but 600
      // left after the chunk header, dataBytes is 600.
      info.dataBytes = std::max<Sint64>(0, std::min<Sint64>(length, size - at));
      return info;
    }
    // RIFF chunks are padded to an even length. A 5-byte chunk starting at 36 is followed by the
    // next header at 36 + 5 + 1 = 42; without the pad, each later id would be read one byte off.
    if (SDL_RWseek(rw, at + length + (length & 1), RW_SEEK_SET) < 0) return std::nullopt;
  }
}

std::optional<WavInfo> WavHeaderOf(const std::string& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  auto info = ReadWavHeader(rw);
  if (rw) SDL_RWclose(rw);
  return info;
}

// A looping sound read from its file as it plays: its first block stays, for the loop's restart.
struct WavStream {
  SDL_RWops* rw = nullptr;
  WavInfo info;
  size_t frames = 0;
  std::vector<int16_t> head, window;
  size_t headFrames = 0, windowStart = 0, windowFrames = 0;
  ~WavStream() {
    if (rw) SDL_RWclose(rw);
  }
  // Reads up to one block from `frame` and returns how many frames arrived, 0 at the end or on a
  // failed seek. For a file of 10000 frames, a read at 8192 asks for min(4096, 1808) = 1808.
  size_t Read(size_t frame, std::vector<int16_t>& into) {
    const size_t n = frame < frames ? std::min(kStreamBlock, frames - frame) : 0;
    into.resize(n * static_cast<size_t>(info.channels));
    if (n == 0 || SDL_RWseek(rw, info.dataOffset + static_cast<Sint64>(frame * static_cast<size_t>(info.channels) * 2), RW_SEEK_SET) < 0)
      return 0;
    const size_t got = SDL_RWread(rw, into.data(), sizeof(int16_t) * static_cast<size_t>(info.channels), n);
    // WAV samples are little-endian; this changes them only on a big-endian machine.
    for (int16_t& v : into) v = static_cast<int16_t>(SDL_SwapLE16(static_cast<Uint16>(v)));
    return got;
  }
  // One frame's samples; zeros past what the file holds.
  const int16_t* Frame(size_t f) {
    static const int16_t silence[2] = {0, 0};
    // The head answers first and leaves the window alone, so blending the last frame with frame 0
    // at the loop point does not throw away the window still in use.
    if (f < headFrames) return &head[f * static_cast<size_t>(info.channels)];
    // A frame outside the window loads a new block starting at that frame. The pointer returned
    // below is good only until the next call, which may refill the window.
    if (f < windowStart || f >= windowStart + windowFrames) {
      windowStart = f;
      windowFrames = Read(f, window);
    }
    if (f >= windowStart + windowFrames) return silence;
    return &window[(f - windowStart) * static_cast<size_t>(info.channels)];
  }
};

// One sounding clip. It holds either shared samples or its own stream, and `pos` counts in frames
// of the clip, with a fraction, not in frames of the output.
struct Voice {
  uint64_t id = 0;
  std::shared_ptr<const std::vector<int16_t>> data;  // whole clip, or
  std::unique_ptr<WavStream> stream;                 // read as it plays
  size_t frames = 0;
  int channels = 1;
  int rate = kRate;
  double pos = 0;
  float pitch = 1;
  float volume = 1;
  bool loop = false;
  bool paused = false;

  void Sample(size_t f, float& l, float& r) {
    // Mix also asks for the frame after the current one, so f can equal `frames`. A loop then
    // wraps to its start, while a sound played once blends into silence.
    if (f >= frames) {
      if (!loop) {
        l = r = 0;
        return;
      }
      f -= frames;
    }
    const int16_t* at = stream ? stream->Frame(f) : data->data() + f * static_cast<size_t>(channels);
    // The samples are copied out at once because a stream's pointer may not outlive the next Frame
    // call. Mono goes to both sides.
    l = at[0];
    r = channels > 1 ? at[1] : at[0];
  }
};

// Mixes every voice into the output, converting each clip's rate (times its pitch) as it goes.
struct Mixer {
  std::mutex lock;
  std::vector<std::unique_ptr<Voice>> voices;
  // Voice ids start at 1 and are not handed out twice, so 0 can mean "no voice" and an old id
  // cannot reach a newer sound.
  uint64_t next = 1;
  bool paused = false;
  float master = 1;
  int rate = kRate;
  int channels = kChannels;
  std::vector<float> work;

  void Mix(int16_t* out, size_t count, int outChannels) {
    // Held for the whole mix, so a voice cannot be removed while it is being read. Code on other
    // threads should hold this lock only briefly, or the device waits for its samples.
    std::lock_guard guard(lock);
    // Mixing happens in stereo floats whatever the output has, which leaves room for sums beyond
    // 16 bits.
    work.assign(count * 2, 0.f);
    if (!paused) {
      for (auto& v : voices) {
        if (v->paused) continue;
        // Clip frames to move per output frame. A 24000 Hz clip at pitch 1 on a 48000 Hz device
        // steps by 0.5, so position 10.5 is the midpoint between frames 10 and 11.
        const double step = static_cast<double>(v->rate) * v->pitch / rate;
        for (size_t i = 0; i < count; ++i) {
          const auto f0 = static_cast<size_t>(v->pos);
          if (!v->loop && f0 >= v->frames) break;
          const auto t = static_cast<float>(v->pos - static_cast<double>(f0));
          float l0, r0, l1, r1;
          v->Sample(f0, l0, r0);
          v->Sample(f0 + 1, l1, r1);
          work[i * 2] += (l0 + (l1 - l0) * t) * v->volume;
          work[i * 2 + 1] += (r0 + (r1 - r0) * t) * v->volume;
          v->pos += step;
          // Subtracting the length instead of setting 0 keeps the fraction, so the loop does not
          // drift. With 1000 frames, 1000.25 becomes 0.25.
          if (v->loop && v->pos >= static_cast<double>(v->frames)) v->pos -= static_cast<double>(v->frames);
        }
      }
      // Sounds played once remove themselves here, which is what ends a one-shot that no source
      // keeps track of. While the mixer is paused nothing is removed and each voice keeps its
      // place.
      std::erase_if(voices, [](const std::unique_ptr<Voice>& v) {
        return !v->loop && static_cast<size_t>(v->pos) >= v->frames;
      });
    }
    for (size_t i = 0; i < count; ++i) {
      const float l = work[i * 2] * master, r = work[i * 2 + 1] * master;
      int16_t* o = out + i * static_cast<size_t>(outChannels);
      if (outChannels == 1) {
        // A mono device gets the average of both sides. Several voices can add up past 16 bits,
        // such as 30000 + 30000, hence the SaturateCast.
        o[0] = SaturateCast<int16_t>(std::lround((l + r) / 2));
        continue;
      }
      o[0] = SaturateCast<int16_t>(std::lround(l));
      o[1] = SaturateCast<int16_t>(std::lround(r));
      for (int c = 2; c < outChannels; ++c) o[c] = 0;
    }
  }

  // Runs f on the voice with this id, under the lock. An id whose voice has already ended matches
  // nothing, so callers may use one that is out of date.
  template <class F>
  void With(uint64_t id, F f) {
    std::lock_guard guard(lock);
    for (auto& v : voices)
      if (v->id == id) return f(v);
  }
};

struct State {
  // Set by the first attempt, successful or not, so a machine without a device is asked and warned
  // about once until Audio::Shutdown clears it.
  bool mixerTried = false;
  bool mixerOpen = false;
  bool paused = false;
  float volume = 1;
  int listeners = 0;        // existing
  int enabledListeners = 0;
  std::vector<PlayedSound> played;
  std::vector<Ref<AudioSource>> sources;
  // Weak entries: the cache lets a clip be shared while someone holds it, but does not keep it
  // alive.
  std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips;
  // Counts decoding attempts, including those that fail.
  int decoded = 0;
  // Decoded files, for the budget they share (a phone keeps a few seconds of sound decoded, not all).
  std::vector<const AudioClip*> resident;
  size_t budget = size_t{8} << 20;
  // Not a time but a counter that grows with each use of a clip. It gives TrimDecoded the order of
  // last use.
  uint64_t clock = 0;
  Mixer mixer;
  bool capture = false;
  double captureCarry = 0;
  std::vector<int16_t> captured;

  // A program that exits with the device open still has its audio thread calling the hook: take
  // the hook away (under the device's lock) before the mixer it feeds from is destroyed.
  ~State() {
    if (mixerOpen) Mix_HookMusic(nullptr, nullptr);
  }
};

State& S() {
  static State s;
  return s;
}

// Someone will take the samples, either a device or the capture. When this is false, sources skip
// decoding and just keep their clock and the list of played sounds.
bool Mixing() { return S().mixerOpen || S().capture; }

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
  // Loaded once and never closed, since the library must stay in memory for as long as it may call
  // the handler.
  static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(OnAlsaMessage);
}

void SDLCALL FeedDevice(void*, Uint8* stream, int len) {
  Mixer& m = S().mixer;
  // Read without the lock: OpenMixer sets it before installing the hook, and Shutdown resets it
  // after removing the hook. The length is in bytes, so 2048 bytes in stereo are 2048 / (2 * 2) =
  // 512 frames.
  const int channels = m.channels;
  m.Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / (sizeof(int16_t) * static_cast<size_t>(channels)),
        channels);
}

bool OpenMixer() {
  State& s = S();
  if (s.mixerTried) return s.mixerOpen;
  s.mixerTried = true;
  // Has to come before SDL starts audio, because that is when the library would print its
  // messages.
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
  int rate = kRate, channels = kChannels;
  Uint16 format = AUDIO_S16SYS;
  // The device may have settled on another rate or channel count than the one asked for. Mix works
  // from these real values.
  Mix_QuerySpec(&rate, &format, &channels);
  if (format != AUDIO_S16SYS || rate <= 0 || channels <= 0) {
    Log::Warning("audio mixer opened in a format it cannot feed");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  {
    // The lock is released before the hook is installed. The hook call takes the device's lock and
    // the callback takes this one, so holding both here in the opposite order could deadlock.
    std::lock_guard guard(s.mixer.lock);
    s.mixer.rate = rate;
    s.mixer.channels = channels;
  }
  // Every sound goes through the one mixer below; SDL_mixer only drives the device.
  Mix_HookMusic(FeedDevice, nullptr);
  s.mixerOpen = true;
  return true;
}

uint32_t Hash(std::string_view text) {
  uint32_t h = 2166136261u;
  // The unsigned char keeps bytes above 127 from being sign-extended. A name gives the same hash
  // in each run, and so the same generated tone.
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// Converts an SDL audio buffer to 16-bit samples, keeping its rate and at most two channels.
bool Convert(const SDL_AudioSpec& format, const uint8_t* buf, uint32_t len, int channels, std::vector<int16_t>& out) {
  SDL_AudioCVT cvt;
  // The same frequency is passed as source and target, so only the sample format and channels
  // change; the rate is left to Mix.
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, static_cast<Uint8>(channels),
                        format.freq) < 0)
    return false;
  // SDL converts in place, so the buffer needs room for the largest stage. 1000 bytes of 8-bit
  // mono grow to 2000 bytes, which makes 1000 samples.
  std::vector<uint8_t> work(static_cast<size_t>(len) * static_cast<size_t>(cvt.len_mult));
  std::copy(buf, buf + len, work.begin());
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
  // When no conversion is needed, none is run to fill in len_cvt, so the input length is used.
  size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
  out.resize(bytes / sizeof(int16_t));
  std::copy(work.data(), work.data() + out.size() * sizeof(int16_t), reinterpret_cast<uint8_t*>(out.data()));
  return true;
}

// Starts a voice playing `data` (whole, `channels` interleaved at `rate`) or, for a looping sound,
// streaming `file`. 0 when nothing mixes here or there is nothing to play.
uint64_t StartVoice(std::shared_ptr<const std::vector<int16_t>> data, int channels, int rate, const std::string& file,
                    float pitch, float volume, bool loop) {
  if (!Mixing()) return 0;
  // The voice is built completely before the lock is taken, so opening a file and reading its
  // first block do not hold up the mixer.
  auto v = std::make_unique<Voice>();
  // The lower limit keeps the step above zero, so a voice always moves on and one without a loop
  // reaches its end.
  v->pitch = std::clamp(pitch, 0.1f, 4.f);
  v->volume = volume;
  v->loop = loop;
  if (!file.empty()) {
    auto stream = std::make_unique<WavStream>();
    stream->rw = SDL_RWFromFile(file.c_str(), "rb");
    auto info = ReadWavHeader(stream->rw);
    // Returning 0 lets Play fall back to decoding the clip whole. The stream's destructor closes
    // the file.
    if (!info || !info->Streamable() || info->Frames() == 0) return 0;
    stream->info = *info;
    stream->frames = info->Frames();
    stream->headFrames = stream->Read(0, stream->head);
    v->frames = stream->frames;
    v->channels = info->channels;
    v->rate = info->rate;
    v->stream = std::move(stream);
  } else if (data) {
    v->channels = std::max(1, channels);
    v->rate = std::max(1, rate);
    v->frames = data->size() / static_cast<size_t>(v->channels);
    v->data = std::move(data);
  }
  if (v->frames == 0) return 0;
  Mixer& m = S().mixer;
  std::lock_guard guard(m.lock);
  v->id = m.next++;
  // Copied before the voice is moved into the list. From then on the device's thread may finish
  // and erase it once the lock is free.
  const uint64_t id = v->id;
  m.voices.push_back(std::move(v));
  return id;
}

}  // namespace

AudioClip::~AudioClip() {
  // The resident list holds plain pointers, so a clip must take itself out before it goes.
  if (_resident) std::erase(S().resident, this);
}

// Uses capacity, the memory really held, rather than the number of samples.
size_t AudioClip::Bytes() const { return _samples->capacity() * sizeof(int16_t); }

void AudioClip::Used() const { _lastUse = ++S().clock; }

bool AudioClip::Release() const {
  if (!_resident) return false;
  // A voice shares this vector, so a count above 1 means the clip may still be playing. Dropping
  // it then would free no memory.
  if (_samples.use_count() > 1) return false;  // still sounding: its samples stay
  _samples = std::make_shared<std::vector<int16_t>>();
  // DecodeFile takes its path from `_file` and empties it. Putting the path back makes the clip
  // decodable again, and its known length stays valid.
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
  // Works on a sorted copy because Release erases from `resident` during the loop.
  std::vector<const AudioClip*> order = s.resident;
  std::sort(order.begin(), order.end(), [](const AudioClip* a, const AudioClip* b) { return a->_lastUse < b->_lastUse; });
  for (const AudioClip* c : order) {
    if (bytes <= s.budget) return;
    if (c == keep) continue;
    const size_t held = c->Bytes();
    // Clips still sounding refuse and are passed over, so the total can stay above the budget.
    // With a budget of 8 MiB and clips of 3, 4 and 2 MiB, releasing the oldest, of 3, leaves 6 and
    // the loop stops.
    if (c->Release()) bytes -= held;
  }
}

std::shared_ptr<AudioClip> AudioClip::Generated(std::string_view name, float seconds) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_name = std::string(name.substr(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1));
  clip->_generated = true;
  clip->_length = seconds;
  clip->_lengthKnown = true;
  clip->_rate = kRate;
  clip->_channels = 1;
  uint32_t h = Hash(name);
  // The pitch comes from the full name, folders included, and lies between 220 and 879 Hz, so
  // different missing sounds can usually be told apart by ear.
  float freq = 220.f + static_cast<float>(h % 660u);
  int frames = std::max(0, SaturateCast<int>(seconds * kRate));
  clip->_samples->resize(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    float envelope = 1.f - static_cast<float>(i) / static_cast<float>(frames);  // fades out, no click
    (*clip->_samples)[static_cast<size_t>(i)] =
        SaturateCast<int16_t>(std::sin(2 * 3.14159265f * freq * t) * 0.25f * envelope * 32767.f);
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string_view name, const std::vector<float>& samples, int channels,
                                             int frequency) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_name = std::string(name);
  channels = std::max(1, channels);
  frequency = std::max(1, frequency);
  // An incomplete last frame is dropped. With more than two channels the first two are kept: 12
  // samples in 6 channels are 2 frames, stored as input samples 0, 1, 6 and 7.
  const size_t inFrames = samples.size() / static_cast<size_t>(channels);
  clip->_length = static_cast<float>(inFrames) / static_cast<float>(frequency);
  clip->_lengthKnown = true;
  clip->_rate = frequency;
  clip->_channels = std::min(channels, 2);
  clip->_samples->resize(inFrames * static_cast<size_t>(clip->_channels));
  for (size_t i = 0; i < inFrames; ++i)
    for (int ch = 0; ch < clip->_channels; ++ch)
      (*clip->_samples)[i * static_cast<size_t>(clip->_channels) + static_cast<size_t>(ch)] = SaturateCast<int16_t>(
          std::clamp(samples[i * static_cast<size_t>(channels) + static_cast<size_t>(ch)], -1.f, 1.f) * 32767.f);
  return clip;
}

// Finds the file but does not decode it; that waits until its samples are needed. A .wav is
// preferred to an .ogg of the same name, and a generated tone is cached under the path like a real
// clip.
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

float AudioClip::Length() const {
  if (_lengthKnown) return _length;
  // A WAV's length comes from its header, so asking for it does not decode a long sound. An .ogg,
  // or a header that gives no length, is decoded.
  if (!_file.empty() && !_ogg)
    if (auto info = WavHeaderOf(_file); info && info->Frames() > 0) {
      _length = static_cast<float>(static_cast<double>(info->Frames()) / info->rate);
      _lengthKnown = true;
      return _length;
    }
  Decode();
  return _length;
}

void AudioClip::DecodeFile() const {
  const std::string file = std::move(_file);
  // Emptied before the attempt, so a file that cannot be read is not tried again.
  _file.clear();
  ++S().decoded;
  bool ok = false;
  // Fills a new vector instead of the current one, which a playing voice may still share.
  auto samples = std::make_shared<std::vector<int16_t>>();
  if (!_ogg) {
    SDL_AudioSpec format;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &buf, &len)) {
      const int channels = std::min<int>(format.channels, 2);
      ok = format.freq > 0 && Convert(format, buf, len, channels, *samples);
      _rate = format.freq;
      _channels = channels;
      SDL_FreeWAV(buf);
    }
  } else if (OpenMixer()) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
      // Already in the device's format.
      const int channels = S().mixer.channels;
      const auto* at = reinterpret_cast<const int16_t*>(chunk->abuf);
      const size_t frames = chunk->alen / sizeof(int16_t) / static_cast<size_t>(channels);
      _channels = std::min(channels, 2);
      _rate = S().mixer.rate;
      samples->resize(frames * static_cast<size_t>(_channels));
      for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < _channels; ++c)
          (*samples)[i * static_cast<size_t>(_channels) + static_cast<size_t>(c)] =
              at[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      Mix_FreeChunk(chunk);
      ok = true;
    }
  }
  _lengthKnown = true;
  if (ok) {
    _samples = std::move(samples);
    _length = static_cast<float>(static_cast<double>(_samples->size() / static_cast<size_t>(_channels)) / _rate);
    _resident = true;
    S().resident.push_back(this);
    // Marked as used before trimming, so that it counts as the newest clip. It is also passed as
    // `keep`, because its caller is about to play it.
    Used();
    TrimDecoded(this);
    return;
  }
  Log::Warning("sound unreadable: " + file);
  Log::Warning("sound not found, using a generated tone: " + _path);
  auto tone = Generated(_path);
  _samples = tone->_samples;
  _rate = tone->_rate;
  _channels = tone->_channels;
  _length = tone->_length;
  _generated = true;
  _source.clear();  // the tone is all there is: nothing to decode again
}

// AudioSource ------------------------------------------------------------------------------------

namespace {

float Effective(float v, bool mute) { return mute || !AudioListener::Heard() ? 0.f : std::clamp(v, 0.f, 1.f) * AudioListener::Volume(); }

}  // namespace

void AudioSource::Initialise() { S().sources.emplace_back(this); }

void AudioSource::OnShown() {
  if (playOnShown) Play();
}

void AudioSource::OnHidden() { Stop(); }
void AudioSource::OnDestroyed() { Stop(); }

void AudioSource::Play() {
  if (!clip) return;
  // A source has one main voice, so playing again restarts it instead of layering a second one.
  Stop();
  _playing = true;
  _paused = false;
  _time = 0;
  // Recorded before the check for output, so runs without sound still list what would have played.
  S().played.push_back(PlayedSound{clip->Name(), volume, pitch, loop, false});
  if (!Mixing()) return;
  const AudioClip& c = *clip;
  const float level = Effective(volume, mute);
  // Music and ambience loop: they stream rather than sit decoded whole.
  if (loop && !c.IsDecoded() && !c._ogg) _voice = StartVoice(nullptr, 0, 0, c._file, pitch, level, loop);
  // A stream was started. Otherwise the clip is not a looping undecoded WAV, or could not be
  // streamed, and is decoded whole.
  if (_voice) return;
  c.Decode();
  c.Used();
  _voice = StartVoice(c._samples, c._channels, c._rate, {}, pitch, level, loop);
  // Trimmed only after the voice shares the samples. Clips that were still sounding at the last
  // trim may have ended since, so there can be something to release even if nothing new was
  // decoded.
  if (c._resident) AudioClip::TrimDecoded(&c);
}

void AudioSource::Stop() {
  if (_voice) {
    Mixer& m = S().mixer;
    std::lock_guard guard(m.lock);
    // Removes the source's main voice and, for a stream, closes its file. One-shots go on to their
    // end because their ids are not kept.
    std::erase_if(m.voices, [this](const std::unique_ptr<Voice>& v) { return v->id == _voice; });
  }
  _voice = 0;
  _playing = false;
  _paused = false;
  _time = 0;
}

void AudioSource::Pause() {
  if (!_playing) return;
  // `_playing` stays true, and the voice stays in the mixer with its position, so UnPause goes on
  // from the same place.
  _paused = true;
  if (_voice) S().mixer.With(_voice, [](auto& v) { v->paused = true; });
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  if (_voice) S().mixer.With(_voice, [](auto& v) { v->paused = false; });
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  S().played.push_back(PlayedSound{oneShot->Name(), volume * volumeScale, pitch, false, true});
  if (!Mixing()) return;
  oneShot->Decode();
  oneShot->Used();
  // The returned id is dropped, so a one-shot can overlap others and is not reached by this
  // source's Stop, Pause or SetVolume.
  StartVoice(oneShot->_samples, oneShot->_channels, oneShot->_rate, {}, pitch, Effective(volume * volumeScale, mute),
             false);
  if (oneShot->_resident) AudioClip::TrimDecoded(oneShot.get());
}

void AudioSource::SetTime(float seconds) {
  if (!clip) return;
  float len = clip->Length();
  _time = len > 0 ? std::fmod(std::max(seconds, 0.f), len) : 0;
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (_voice) S().mixer.With(_voice, [level = Effective(volume, mute)](auto& voice) { voice->volume = level; });
}

// Moves the source's own clock, which decides when it stops playing whether or not a voice exists.
// On a looping 5 s clip, 4.99 plus 0.02 wraps to 0.01.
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
      // Only the id is forgotten. The voice is left to play its last samples, after which Mix
      // erases it.
      _voice = 0;
    }
  }
}

// AudioListener ----------------------------------------------------------------------------------

bool AudioListener::Heard() {
  const State& s = S();
  if (s.paused) return false;
  // With no listener at all, sounds are heard; once some exist, at least one must be shown. Two
  // listeners that are both hidden mean silence.
  return s.listeners == 0 || s.enabledListeners > 0;
}
void AudioListener::SetPaused(bool paused) {
  S().paused = paused;
  std::lock_guard guard(S().mixer.lock);
  // Kept twice: the State's flag is for the game's thread, and the mixer's copy, written under the
  // lock, is for the thread that mixes.
  S().mixer.paused = paused;
}
bool AudioListener::Paused() { return S().paused; }
void AudioListener::SetVolume(float v) {
  S().volume = std::clamp(v, 0.f, 1.f);
  std::lock_guard guard(S().mixer.lock);
  S().mixer.master = S().volume;
}
float AudioListener::Volume() { return S().volume; }
void AudioListener::Initialise() { ++S().listeners; }
void AudioListener::OnDestroyed() { --S().listeners; }
void AudioListener::OnShown() { ++S().enabledListeners; }
void AudioListener::OnHidden() { --S().enabledListeners; }

const std::vector<PlayedSound>& Audio::Played() { return S().played; }
void Audio::ClearPlayed() { S().played.clear(); }
bool Audio::HasOutput() { return S().mixerOpen; }

// Switching either way starts from nothing, so samples still wanted must be taken before capture
// is turned off.
void Audio::SetCapture(bool on) {
  State& s = S();
  s.capture = on;
  s.captureCarry = 0;
  s.captured.clear();
}

// Leaves an empty buffer behind, so the next call returns only what was mixed since this one.
std::vector<int16_t> Audio::TakeCaptured() { return std::exchange(S().captured, {}); }

int Audio::OutputRate() {
  std::lock_guard guard(S().mixer.lock);
  return S().mixer.rate;
}

int Audio::Voices() {
  std::lock_guard guard(S().mixer.lock);
  return static_cast<int>(S().mixer.voices.size());
}

void Audio::Shutdown() {
  State& s = S();
  if (s.mixerOpen) {
    // The hook is removed and the device closed before the mixer's lock is taken. Closing waits
    // for a running callback, and that callback needs the lock.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.mixerOpen = false;
  s.mixerTried = false;
  std::lock_guard guard(s.mixer.lock);
  s.mixer.voices.clear();
  // Back to the defaults, so a capture without a device mixes at a known rate and channel count.
  s.mixer.rate = kRate;
  s.mixer.channels = kChannels;
}

void InstallAudio(Application& app) {
  State& s = S();
  // Clears what belongs to one run of the application. The clip cache, the decoded files and their
  // budget stay.
  s.sources.clear();
  s.played.clear();
  s.paused = false;
  s.listeners = s.enabledListeners = 0;
  {
    std::lock_guard guard(s.mixer.lock);
    s.mixer.voices.clear();
    s.mixer.paused = false;
  }
  if (!app.IsHeadless()) OpenMixer();
  app.AddSystem(Phase::EndOfFrame, [] {
    auto& sources = S().sources;
    // Drops references whose source is gone before the count below is taken.
    std::erase_if(sources, [](const Ref<AudioSource>& r) { return !r; });
    // Sound plays in real time, whatever the game's time scale.
    float dt = Time::UnscaledDeltaTime();
    // By index: a source that starts meanwhile joins next frame.
    const size_t n = sources.size();
    for (size_t i = 0; i < n; ++i)
      if (AudioSource* src = sources[i].Get()) src->Advance(dt);
    State& st = S();
    // Only without a device: if both took samples, each would move the voices on and the sound
    // would run too fast.
    if (st.capture && !st.mixerOpen) {
      // What a device would have taken this frame.
      st.captureCarry += static_cast<double>(dt) * st.mixer.rate;
      // Whole frames are mixed and the rest is carried over. A dt of 0.0167 s at 48000 Hz is 801.6
      // frames: 801 now, then 802 from 802.2, so the capture does not fall behind.
      const auto frames = static_cast<size_t>(st.captureCarry);
      st.captureCarry -= static_cast<double>(frames);
      const size_t at = st.captured.size();
      st.captured.resize(at + frames * kChannels);
      // The pointer is taken after the resize, which may have moved the buffer. Mix writes over
      // the new part and leaves earlier frames alone.
      st.mixer.Mix(st.captured.data() + at, frames, kChannels);
    }
  });
}

}  // namespace platform
