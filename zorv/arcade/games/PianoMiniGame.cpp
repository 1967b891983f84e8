/*
 * Runs a listen-and-repeat round as a state machine and synthesises the tones of its keys.
 * Initialise binds keys and coins, OnGameStart draws the first notes, and PlayNextNode with Tick
 * walks NotesList until SetState(Idle) hands the turn to the player. Pointer events then reach
 * TryPlayNode, which extends the tune and schedules the next playback or ends the game. Both sides
 * press keys through PianoNote::OnPointerDown, and each key runs its own release and fade timers
 * in its Tick. The pointer handlers act on keys in the Idle state only.
 */
#include "zorv/arcade/games/PianoMiniGame.h"

#include <cmath>
#include <numbers>

#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvShopManager.h"
#include "platform/scene/Templates.h"

using namespace platform;

// Uses the first segment whose end is at or past t, so Keys must be sorted by time. Beyond either
// end the nearest value holds, and an empty curve gives 1. With the default points, t = 0.13 lies
// halfway between 0.01 and 0.25 and gives 1 - 0.45 * 0.5 = 0.775.
float VolumeCurve::Evaluate(float t) const {
  if (Keys.empty()) return 1;
  if (t <= Keys.front().first) return Keys.front().second;
  for (size_t i = 1; i < Keys.size(); ++i)
    if (t <= Keys[i].first) {
      const auto [t0, v0] = Keys[i - 1];
      const auto [t1, v1] = Keys[i];
      return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
    }
  return Keys.back().second;
}

// Init doubles the pitch of the audio source, so the 174.61 Hz returned for F sounds at about 349
// Hz. An id outside 0 to 2 counts as B.
float PianoNote::FrequencyFor(int32_t id) {
  switch (id) {
    case 0: return F[1];
    case 1: return G[1];
    case 2: return A[1];
    default: return B[1];
  }
}

const char* PianoNote::LetterFor(int32_t id) {
  switch (id) {
    case 0: return "F";
    case 1: return "G";
    case 2: return "A";
    default: return "B";
  }
}

std::vector<float> PianoNote::Synthesise(float frequency, float volume, const VolumeCurve& curve) {
  // 44100 samples a second over 3 seconds make 132300 samples.
  const auto count = static_cast<size_t>(std::nearbyint(SampleRate * Duration));
  std::vector<float> samples(count);
  const double step = 2 * std::numbers::pi * frequency / SampleRate;
  // The phase is summed in double, because rounding errors would pile up over that many float
  // additions.
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const float share = static_cast<float>(i) / SampleRate / Duration;
    // At volume 1 the loudest sample is 0.65, which leaves headroom. The default curve is 0 at
    // both ends, so the tone neither starts nor stops with a click.
    samples[i] = static_cast<float>(std::sin(phase)) * (volume * 0.65f * curve.Evaluate(share));
    phase += step;
  }
  return samples;
}

// The cache key is the volume alone, so Frequency and volumeCurve must be settled before the first
// call; a later change does not reach clips already made.
std::shared_ptr<AudioClip> PianoNote::ToneFor(float volume) {
  auto& tone = _tones[volume];
  if (!tone)
    tone = AudioClip::Create("F_Note", Synthesise(Frequency, volume, volumeCurve), 1, static_cast<int>(SampleRate));
  return tone;
}

void PianoNote::Init(int32_t id, PianoMiniGame* game, PianoNodeData data, bool speaking) {
  NoteData = std::move(data);
  MiniGame = game;
  Id = id;
  // The source is looked up here because RegisterPianoScreen adds it to the object after the
  // PianoNote.
  if (!AudioSource) AudioSource = GetComponent<platform::AudioSource>();
  Frequency = FrequencyFor(id);
  // A key without a voice clip keeps its tone and letter.
  IsSpeaking = speaking && NoteData.Clip;
  if (Label) Label->SetText(IsSpeaking ? NoteData.NodeName : LetterFor(id));
  if (AudioSource) AudioSource->pitch = 2;
  Ok = true;
  RefreshLook();
}

void PianoNote::RefreshLook() {
  if (!Key) return;
  // Ok is tested first, so a wrong key keeps its error picture whether pressed or released.
  Key->SetSprite(arcade::Picture(!Ok ? "Piano/KeyWrong" : (IsPressed ? "Piano/KeyPressed" : "Piano/Key")));
  arcade::SetSpriteSize(Key, Size);
}

// The edges count as inside. A key 1.6 wide reaches 0.8 to each side of its centre, so keys placed
// 1.8 apart leave a 0.2 gap that hits none.
bool PianoNote::Contains(Vector2 world) const {
  const Vector3 p = Object()->Position();
  return std::fabs(world.x - p.x) <= Size.x / 2 && std::fabs(world.y - p.y) <= Size.y / 2;
}

void PianoNote::PlayNote(float seconds) {
  OnPointerDown();
  Log::Debug("Playing not: " + std::to_string(Id) + " time: " + std::to_string(seconds));
  // Letting go at three quarters of the note leaves a visible pause before the next one, so a
  // repeated key reads as two presses. A 0.7 s note is released after 0.525 s.
  ReleaseNote(0.75f * seconds);
}

void PianoNote::OnPointerDown() {
  IsPressed = true;
  RefreshLook();
  // A fade left over from the previous press is cancelled, or it would silence the new note.
  _fading = false;
  _fadeDelay = -1;
  if (IsSpeaking) {
    ZorvSounds::PlayZorvClip(NoteData.Clip, 1.08f);
    arcade::OneShot("click", 0.5f, SoundPlayer::PitchLevel::High);
    return;
  }
  if (!SoundPlayer::SoundOn() || !AudioSource) return;
  // ToneFor already bakes the sound setting into the samples, so the source starts at 1 and its
  // volume serves the fade only.
  AudioSource->volume = 1;
  AudioSource->clip = ToneFor(SoundPlayer::SoundVolumeSetting());
  AudioSource->Play();
  // 2.6 s of waiting plus the 0.4 s fade ends at the 3 s clip length. A release before then
  // replaces this with an immediate fade.
  FadeOutAfterDuration(2.6f, FadeOutDuration);
}

// Does nothing to a key that is not pressed, which lets ClearNotes call it on every key.
void PianoNote::OnPointerUp() {
  if (IsPressed) {
    Log::Debug("NOTE RELEASED!");
    IsPressed = false;
    RefreshLook();
    OnNoteReleased();
  }
  IsPressed = false;
}

void PianoNote::OnNoteReleased() {
  StopRoutines();
  if (Object()->ActiveInHierarchy()) FadeOutAfterDuration(0, FadeOutDuration);
}

void PianoNote::SetError() {
  Ok = false;
  if (AudioSource) AudioSource->pitch = 0.75f;
  RefreshLook();
}

void PianoNote::StopRoutines() {
  _releaseIn = -1;
  _fading = false;
  _fadeDelay = -1;
}

// Only arms the timers; Tick does the fading. A delay of -1 means that none is pending, while 0
// starts the fade on the next Tick that sees time pass.
void PianoNote::FadeOutAfterDuration(float delay, float fade) {
  _fadeDelay = delay;
  _fadeTime = fade;
  _fadeElapsed = 0;
  _fading = false;
}

void PianoNote::Tick() {
  const float dt = Time::DeltaTime();
  if (_releaseIn >= 0) {
    _releaseIn -= dt;
    if (_releaseIn < 0) OnPointerUp();
  }
  if (_fadeDelay >= 0) {
    _fadeDelay -= dt;
    if (_fadeDelay < 0) {
      _fading = true;
      _fadeElapsed = 0;
      // The fade starts from the current volume, so a release during a running fade does not jump
      // back to full loudness.
      _fadeStart = AudioSource ? AudioSource->volume : 1;
    }
  } else if (_fading && AudioSource) {
    _fadeElapsed += dt;
    // After 0.1 s of a 0.4 s fade the share is 0.25 and the volume three quarters of its start. A
    // fade time of 0 counts as complete and avoids the division.
    const float share = _fadeTime > 0 ? std::clamp(_fadeElapsed / _fadeTime, 0.f, 1.f) : 1.f;
    AudioSource->volume = _fadeStart * (1 - share);
    if (_fadeElapsed >= _fadeTime) {
      AudioSource->Stop();
      _fading = false;
    }
  }
}

// Sums the value of each point: a score of 3 pays 5 + 15 + 25 = 45 and a score of 10 pays 500.
// Zero or a negative score pays nothing.
int32_t PianoMiniGame::GoldFor(int32_t score) {
  int32_t gold = 0;
  for (int32_t k = 1; k <= score; ++k) gold += GetGoldPerScore(k);
  return gold;
}

// Three to five notes get 5 s and six to ten get 9 s. From eleven on the time grows by half a
// second a note, starting at 15.5 s.
float PianoMiniGame::CountdownFor(size_t n) {
  if (n < 6) return 5;
  if (n <= 10) return 9;
  return 10 + 0.5f * static_cast<float>(n);
}

void PianoMiniGame::Initialise() {
  MiniGame::Initialise();
  IsZorv = IsMobilePlatform() && Random::Range(0, 2) == 0;
  _notes = Object()->GetComponentsInChildren<PianoNote>(true);
  // Drawing from a copy and erasing each pick gives no entry to two keys, and leaves Notes itself
  // intact. Keys beyond the end of the deck get empty data.
  std::vector<PianoNote::PianoNodeData> deck = Notes;
  if (IsZorv && deck.size() < _notes.size())
    Log::Warning("Fewer piano voice clips than keys: the keys left over play tones");
  for (size_t i = 0; i < _notes.size(); ++i) {
    PianoNote::PianoNodeData data;
    if (!deck.empty()) {
      const auto at = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(deck.size())));
      data = deck[at];
      deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(at));
    }
    _notes[i]->Init(static_cast<int32_t>(i), this, data, IsZorv);
  }
  CreateCoins();
  // Comes after CreateCoins because it also refreshes the coins, hiding them all at score 0.
  SetScore(0);
}

void PianoMiniGame::CreateCoins() {
  Coins.clear();
  if (!CoinTemplate) return;
  // The template object itself serves as the first coin. It takes x = -3.5 below, with up to seven
  // copies following from -2.5 to 3.5, so list order matches order on screen.
  Coins.push_back(CoinTemplate);
  SceneObject* parent = CoinTemplate->Parent();
  const float y = CoinTemplate->LocalPosition().y;
  for (int i = 0; i < 7; ++i) {
    SceneObject* coin = Templates::Instantiate(CoinTemplateName, parent);
    if (!coin) break;
    coin->SetLocalPosition({-2.5f + static_cast<float>(i), y, 0});
    Coins.push_back(coin);
  }
  CoinTemplate->SetLocalPosition({-3.5f, y, 0});
  RefreshCoins();
}

void PianoMiniGame::RefreshCoins() {
  for (size_t i = 0; i < Coins.size(); ++i) {
    SceneObject* coin = Coins[i];
    // Coin i carries the gold of point i + 1, matching GetGoldPerScore: the third coin reads +25
    // and shows from score 3.
    if (auto* text = coin->GetComponentInChildren<WorldText>(true)) text->SetText("+" + std::to_string(10 * i + 5));
    coin->SetActive(static_cast<int32_t>(i) < _score);
  }
}

// A score of 0 or less only clears the display; a positive one also raises the run's record and
// plays a sound. Reaching 10 wins, after which the Finished state refuses further changes.
void PianoMiniGame::SetScore(int32_t score) {
  _score = score;
  auto* ui = dynamic_cast<ArcadeUI*>(MiniGameManager::MiniGameUI());
  if (score <= 0) {
    if (ui) ui->SetScore("");
  } else {
    if (ui) ui->SetScore(std::to_string(score) + " / 10");
    if (auto& run = ZorvGameManager::GameData) {
      if (!run->GameRecords) run->GameRecords = std::make_shared<ZorvRecords>();
      run->GameRecords->Piano = std::max(run->GameRecords->Piano, score);
    }
    arcade::OneShot("attribute");
    if (score == 10) {
      OnWin();
      SetState(PianoState::Finished);
    }
  }
  RefreshCoins();
}

void PianoMiniGame::SetState(PianoState state) {
  // Finished is final, so callbacks still waiting after a win cannot reopen the player's turn.
  // Setting the current state again does not restart the countdown.
  if (state == _state || _state == PianoState::Finished) return;
  _state = state;
  Log::Debug("Piano State: " + std::to_string(static_cast<int>(state)));
  // Entering Idle starts a fresh turn, with the countdown sized to the tune and earlier answers
  // dropped. Every other state stops the ticking and hides the timer.
  if (state == PianoState::Idle) {
    InitTimer(CountdownFor(NotesList.size()));
    PlayerNotes.clear();
    if (_ticSound) SoundPlayer::PlayClip(_ticSound);
    PlayTimerLoop(true);
  } else {
    PlayTimerLoop(false);
    HideTimer();
  }
}

void PianoMiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  AddNotes(initial_note_count, true);
  StartPiano(1);
}

PianoMiniGame::NoteData PianoMiniGame::GenerateNewNode(int32_t id) const {
  NoteData note;
  note.Id = id;
  // The bound is at least 1, so without keys the note gets 0, and PlayNextNode skips it by its
  // range check.
  note.NoteId = Random::Range(0, std::max<int32_t>(1, static_cast<int32_t>(_notes.size())));
  return note;
}

void PianoMiniGame::AddNotes(int32_t count, bool clearPrevious) {
  if (clearPrevious) NotesList.clear();
  for (int32_t i = 0; i < count; ++i) NotesList.push_back(GenerateNewNode(static_cast<int32_t>(NotesList.size())));
}

void PianoMiniGame::StartPiano(float delay) {
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Puzzle);
  PlayWhistle();
  Updater::InvokeOnDelay([this] { PlayNextNode(); }, delay, this);
}

// Starts the note after CurrentNote, or ends playback by giving the player the turn. CurrentNote
// is -1 between playbacks, so the first call picks index 0.
void PianoMiniGame::PlayNextNode() {
  if (!IsActive()) return;
  const int32_t next = CurrentNote + 1;
  if (next >= static_cast<int32_t>(NotesList.size())) {
    SetState(PianoState::Idle);
    CurrentNote = -1;
    return;
  }
  CurrentNote = next;
  NoteData& note = NotesList[static_cast<size_t>(next)];
  // A note heard for the first time lasts 0.7 s and later 0.28 s. A tune of four with one new note
  // therefore takes 3 * 0.28 + 0.7 = 1.54 s.
  const float life = note.IsNew ? note.LifeTime : 0.4f * note.LifeTime;
  note.CurrentLife = life;
  note.Timer = 0;
  note.IsNew = false;
  if (note.NoteId >= 0 && note.NoteId < static_cast<int32_t>(_notes.size()))
    _notes[static_cast<size_t>(note.NoteId)]->PlayNote(life);
  SetState(PianoState::Playing);
}

void PianoMiniGame::Tick() {
  CheckEscapeButton();
  if (!IsActive()) return;
  if (_state == PianoState::Idle) {
    UpdateTimer();
  } else if (_state == PianoState::Playing) {
    // Keeps -1 from being used as an index below.
    if (CurrentNote < 0) {
      SetState(PianoState::Idle);
      return;
    }
    NoteData& note = NotesList[static_cast<size_t>(CurrentNote)];
    note.CurrentLife -= Time::DeltaTime();
    if (note.CurrentLife <= 0) {
      SetState(PianoState::Paused);
      PlayNextNode();
    }
  }
}

void PianoMiniGame::OnPointerDown(Vector2 p) {
  MiniGame::OnPointerDown(p);
  if (_state != PianoState::Idle || !IsActive()) return;
  for (PianoNote* key : _notes)
    if (key->Contains(p)) return TryPlayNode(key);
}

// Sliding works like pressing: a key the pointer leaves is lifted, and a key it enters counts as
// an answer.
void PianoMiniGame::OnDrag(Vector2 p) {
  if (_state != PianoState::Idle || !IsActive()) return;
  for (PianoNote* key : _notes) {
    if (key->IsPressed && !key->Contains(p)) key->OnPointerUp();
    if (!key->IsPressed && key->Contains(p)) return TryPlayNode(key);
  }
}

void PianoMiniGame::OnPointerUp(Vector2 p) {
  MiniGame::OnPointerUp(p);
  // The press that completes a tune has already left Idle, so its key is lifted by the delayed
  // ClearNotes instead.
  if (_state != PianoState::Idle) return;
  for (PianoNote* key : _notes)
    if (key->Contains(p)) return key->OnPointerUp();
}

// Tests whether the answers so far are a prefix of the tune. For a tune 2, 0, 3 the answers 2, 0
// pass and 2, 1 fail.
bool PianoMiniGame::CompareNotes() const {
  if (PlayerNotes.size() > NotesList.size()) return false;
  for (size_t i = 0; i < PlayerNotes.size(); ++i)
    if (PlayerNotes[i] != NotesList[i].NoteId) return false;
  return true;
}

void PianoMiniGame::TryPlayNode(PianoNote* key) {
  PlayerNotes.push_back(key->Id);
  if (CompareNotes()) {
    if (PlayerNotes.size() == NotesList.size()) {
      // Leaving Idle first blocks further presses until the longer tune has been played.
      SetState(PianoState::Paused);
      SetScore(_score + 1);
      AddNotes(1, false);
      Updater::InvokeOnDelay([this] { ClearNotes(); }, 0.5f, this);
      Updater::InvokeOnDelay([this] { PlayNextNode(); }, 1.f, this);
    }
    ZorvSounds::PlayConfirm();
  } else {
    SetState(PianoState::Paused);
    key->SetError();
    OnLoss();
    arcade::Pulse(HapticStrength::Heavy);
    ZorvSounds::PlayError();
  }
  // Comes last so that a wrong key sounds at the low pitch set by SetError, and stays down after
  // OnLoss has lifted all keys.
  key->OnPointerDown();
}

void PianoMiniGame::ClearNotes() {
  for (PianoNote* key : _notes) key->OnPointerUp();
}

void PianoMiniGame::OnLoss() {
  MiniGame::OnLoss();
  ClearNotes();
}

// Each call draws loot and adds it to the run, so it should happen once per game. A score of 5
// gives 125 gold and a chance of a scroll; 10 gives 500, the same chance and a chest.
void PianoMiniGame::RefreshEndResults() {
  const int32_t score = std::max(0, _score);
  const int32_t gold = GoldFor(score);
  std::vector<ZorvItemData> items;
  if (score >= 5 && GameSpecs::IsSuccess(50)) items.push_back(ZorvShopManager::GetRandomScroll());
  if (score >= 10) items.push_back(ZorvShopManager::GetChest());
  std::vector<MiniGameEndData> data;
  if (gold > 0) data.push_back({ZorvAttribute::Gold, gold});
  EndGameData = std::move(data);
  if (!items.empty()) ZorvGameManager::AddLootItems(&items, false);
}

namespace {
class Piano_UI : public ArcadeUI {};
}  // namespace

void RegisterPianoScreen() {
  Templates::Register(PianoMiniGame::CoinTemplateName, [](SceneObject& coin) {
    arcade::AddSprite(&coin, "Picture", arcade::Picture("Coin"), {0, 0}, {0.8f, 0.8f}, 3);
    SceneObject* label = SceneObject::Create("Label", &coin);
    label->SetLocalPosition({0, -0.7f, 0});
    auto* text = label->AddComponent<WorldText>("+5");
    text->SetFontSize(4.5f);
    text->SetColor({1, 0.95f, 0.6f, 1});
    text->SetSortingOrder(4);
  });
  RegisterArcadeTemplate(
      MiniGameType::Piano,
      [](SceneObject& root) {
        auto* game = root.AddComponent<PianoMiniGame>();
        game->_type = MiniGameType::Piano;
        game->_backgroundColor = {0.12f, 0.1f, 0.16f, 1};
        game->_timerAnimator = arcade::AddTimerDisplay(&root);
        game->_whistleSound = arcade::GetClip("whistle");
        using T = ZorvSound::ZorvSoundType;
        for (T voice : {T::Laugh, T::Woohoo, T::Robust, T::Epic})
          game->Notes.push_back({EnumToString(voice), ZorvSounds::GetZorvSoundClip(voice)});
        arcade::AddSprite(&root, "Body", arcade::Picture("White"), {0, -1.2f}, {8.4f, 6.6f}, -10,
                          {0.36f, 0.2f, 0.14f, 1});
        SceneObject* keys = SceneObject::Create("Keys", &root);
        // The creation order F, G, A, B is meant to agree with the ids Initialise hands out, since
        // pitch and letter both follow from the id.
        for (int i = 0; i < 4; ++i) {
          SceneObject* o = SceneObject::Create(std::string("Key_") + PianoNote::LetterFor(i), keys);
          o->SetLocalPosition({-2.7f + 1.8f * static_cast<float>(i), -1.4f, 0});
          auto* key = o->AddComponent<PianoNote>();
          o->AddComponent<AudioSource>();
          key->Key = arcade::AddSprite(o, "Key", arcade::Picture("Piano/Key"), {0, 0}, key->Size, 1);
          SceneObject* letter = SceneObject::Create("Letter", o);
          letter->SetLocalPosition({0, -2.1f, 0});
          key->Label = letter->AddComponent<WorldText>(PianoNote::LetterFor(i));
          key->Label->SetFontSize(8);
          key->Label->SetColor({0.1f, 0.1f, 0.15f, 1});
          key->Label->SetSortingOrder(3);
        }
        SceneObject* row = SceneObject::Create("Coins", &root);
        row->SetLocalPosition({0, 3.1f, 0});
        game->CoinTemplate = Templates::Instantiate(PianoMiniGame::CoinTemplateName, row);
      },
      [](SceneObject& root) {
        auto* ui = root.AddComponent<Piano_UI>();
        ui->_type = MiniGameType::Piano;
        ui->Build(arcade::Text("ARCADE_PIANO_TITLE"), arcade::Text("ARCADE_PIANO_HINT"), false);
      });
}
