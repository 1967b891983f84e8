/*
 * Queues cutscenes and plays them one at a time. A request finds its record, PlayCinematic opens
 * the viewer, and the controller's opening state calls StartPlayingCinematic, which creates the
 * speakers. Two cursors then drive everything: index walks the speaker entries and dialogIndex the
 * lines of the current entry, with -1 meaning that its speaker is still coming in. Displays and
 * animators report back here, and Skip or a timeout moves the cursors on. Past the last entry
 * Close starts the closing animation, and Hide clears the viewer and starts the next waiting
 * cutscene.
 */
#include "arena/client/kit/cinematics/CinematicViewer.h"

#include <algorithm>

#include "arena/client/kit/cinematics/CinematicCharacterAnimator.h"
#include "arena/client/kit/cinematics/CinematicRollingNarrationViewer.h"
#include "arena/client/kit/cinematics/CinematicTextDisplay.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Typewriter.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"

using platform::Log;
using platform::SceneObject;

namespace {

ICinematicAnimator* AnimatorOf(const SceneObject* object) {
  // Objects and components already marked for destruction do not count, so a copy that ClearAll
  // has just destroyed is not taken for a speaker who is still present.
  if (!object || object->IsDestroying()) return nullptr;
  for (const auto& c : object->Components())
    if (auto* a = dynamic_cast<ICinematicAnimator*>(c.get()); a && !c->IsDestroying()) return a;
  return nullptr;
}

std::string SpeakerName(int32_t id) { return std::to_string(id); }

// The state of the viewer's controller that starts a cinematic.
class StartPlayingCinematicHook : public platform::StateBehaviour {
 public:
  explicit StartPlayingCinematicHook(CinematicViewer* viewer) : _viewer(viewer) {}
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override {
    if (CinematicViewer* v = _viewer.Get()) v->StartPlayingCinematic();
  }

 private:
  platform::Ref<CinematicViewer> _viewer;
};

bool PointerOrKeyBegan() {
  using platform::Input;
  if (Input::AnyKeyDown()) return true;
  for (int b = 0; b < 3; ++b)
    if (Input::GetMouseButtonDown(b)) return true;
  return false;
}

}  // namespace

void CinematicViewer::Initialise() {
  _animator = Object()->GetComponent<platform::Animator>();
  // The controller drives both ends of a cinematic: entering the Opening state starts the first
  // entry, and the Hide event registered below finishes the closing.
  if (_animator) _animator->AddBehaviour("Opening", std::make_shared<StartPlayingCinematicHook>(this));
  OnAnimationEvent("Hide", &CinematicViewer::Hide);
  Init();
}

bool CinematicViewer::Showing() {
  const CinematicViewer* viewer = Instance();
  return viewer && (!viewer->IsIdle() || viewer->Object()->ActiveSelf());
}

void CinematicViewer::OnFirstFrame() { Init(); }

void CinematicViewer::OnDestroyed() { s_instance.Release(this); }

void CinematicViewer::OnHidden() {
  if (_btn_Skip) _btn_Skip->Object()->SetActive(true);
}

void CinematicViewer::Init() {
  // Initialise, OnFirstFrame and PlayCinematic all call this, so whichever comes first does the
  // work. A second run would add the button listeners again and load another set of templates.
  if (isInitialized) return;
  isInitialized = true;
  s_instance.Claim(this);
  Object()->SetActive(false);
  if (_btn_Skip) _btn_Skip->onClick.Add(this, [this] { Skip(); });
  CinematicCharacterViewer = Object()->GetComponentInChildren<::CinematicCharacterViewer>(true);
  // The two bubbles come first among the displays.
  std::vector<CinematicTextDisplay*> displays = Object()->GetComponentsInChildren<CinematicTextDisplay>(true);
  if (displays.size() >= 1) LeftTextBubble = displays[0];
  if (displays.size() >= 2) RightTextBubble = displays[1];
  for (auto* bubble : {LeftTextBubble.Get(), RightTextBubble.Get()})
    if (bubble) bubble->Init(this);
  // Loaded once, kept inactive: their ids pick the copy a speaker gets, and give the editor portraits.
  SceneObject* holder = SceneObject::Create("CharacterPrefabs", Object());
  holder->SetActive(false);
  for (const std::string& path : platform::Templates::ListFolder(CharactersFolder)) {
    SceneObject* loaded = platform::Templates::Instantiate(path, holder);
    ICinematicAnimator* animator = AnimatorOf(loaded);
    if (!animator) {
      Log::Warning("cinematics: " + path + " carries no portrait or scene; it is left out");
      if (loaded) SceneObject::Destroy(loaded);
      continue;
    }
    CharacterPrefabs.push_back({path, loaded, animator->SpeakerId()});
  }
  CinematicNarrationViewer = Object()->GetComponentInChildren<::CinematicNarrationViewer>(true);
  CinematicRollingNarrationViewer = Object()->GetComponentInChildren<::CinematicRollingNarrationViewer>(true);
  if (CinematicNarrationViewer) CinematicNarrationViewer->Init(this);
  if (CinematicRollingNarrationViewer) CinematicRollingNarrationViewer->Init(this);
  if (_instaClose) _instaClose->onClick.Add(this, [this] { OnCinematicCompleted(); });
  SetSkipButton(false);
  if (_special_BG) _special_BG->SetActive(false);
  ClearAll();
}

void CinematicViewer::SetIndex(int32_t value) {
  if (index == value) return;
  index = value;
  OnIndexUpdated();
}

void CinematicViewer::SetDialogIndex(int32_t value) {
  if (dialogIndex == value) return;
  dialogIndex = value;
  OnDialogIndexUpdated();
}

ICinematicAnimator* CinematicViewer::CurrentAnimator() const {
  // A component being destroyed is treated as no animator, which sends callers down their path for
  // an entry without a speaker.
  platform::Component* c = _currentAnimator.Get();
  if (!c || c->IsDestroying()) return nullptr;
  return dynamic_cast<ICinematicAnimator*>(c);
}

bool CinematicViewer::SpecialBackdropShown() const { return _special_BG && _special_BG->ActiveSelf(); }

// Requests -----------------------------------------------------------------------------------------

bool CinematicViewer::TryPlayCutscene(int32_t cinematicName, bool autoSkip) {
  return TryPlayCutscenes({cinematicName}, autoSkip);
}

bool CinematicViewer::TryPlayCutscenes(const std::vector<int32_t>& cinematicNames, bool autoSkip) {
  // One flag serves the whole queue: PlayCutscene hands it to each waiting cinematic, and
  // OnLineCompleted reads it at the end of each line.
  AutoSkip = autoSkip;
  // An id that is already waiting is not added twice, so a request for 7 and 7 plays it once. The
  // one now playing has left the list and can be queued again.
  for (int32_t id : cinematicNames)
    if (std::find(CinematicList.begin(), CinematicList.end(), id) == CinematicList.end()) CinematicList.push_back(id);
  // The oldest waiting one plays first; the answer is about the requested ones only, since a
  // battle waits on a true answer for its own cinematic. While the last one closes the viewer is
  // not idle yet: what is asked for then starts when it hides.
  while (IsIdle() && !CinematicList.empty()) {
    // Noted before the call below, which removes it from the list whether or not it can play. One
    // that fails is dropped and the loop tries the next.
    const int32_t head = CinematicList.front();
    if (!TryPlayNextCutscene()) continue;
    // If 3 was waiting ahead of a requested 8, 3 plays and the answer is false; the end of 3 then
    // does not raise BattleSubEventCompleted. This has to follow the start, because PlayCinematic
    // sets the flag to true.
    _startAnswered = std::find(cinematicNames.begin(), cinematicNames.end(), head) != cinematicNames.end();
    return _startAnswered;
  }
  return false;
}

bool CinematicViewer::TryPlayNextCutscene() {
  if (!IsIdle() || CinematicList.empty()) return false;
  const int32_t head = CinematicList.front();
  CinematicList.pop_front();
  return PlayCutscene(head);
}

bool CinematicViewer::PlayCutscene(int32_t id) {
  Log::Debug("Playing cutscene: " + std::to_string(id));
  CinematicID = id;
  if (_instaClose) _instaClose->Object()->SetActive(Option::Instance() && Option::Instance()->CutsceneSkip());
  if (_bgDim) _bgDim->SetActive(!IsTutorial(id));
  if (_tutorialDim) _tutorialDim->SetActive(IsTutorial(id));
  if (!LobbyContent::BattleCinematicData) {
    Log::Debug("BATTLE CINEMATIC DATA NOT FOUND!!");
    return false;
  }
  // Records are keyed by the id in decimal text, so id 12 is looked up as "12". A miss returns
  // before any playing state changes, which lets the queue move on.
  const ::CinematicData* record = LobbyContent::BattleCinematicData->Data.Find(std::to_string(id));
  if (!record) {
    Log::Debug("SCENE NOT FOUND!!");
    return false;
  }
  return PlayCinematic(*record, AutoSkip);
}

bool CinematicViewer::PlayCinematic(const ::CinematicData& record, bool autoSkip) {
  // Has to come before the viewer is activated below, since the first Init deactivates the object.
  Init();
  if (record.Speakers.empty()) {
    Log::Debug("Speaker count is null");
    return false;
  }
  // Written directly rather than through SetIndex: OnIndexUpdated would load lines for a
  // CurrentSpeaker that is not set yet. LoadCurrentSpeaker does that work once the opening state
  // is reached.
  index = 0;
  AutoSkip = autoSkip;
  isPlaying = true;
  // The default for a cinematic started directly; both queue paths overwrite it after a successful
  // start.
  _startAnswered = true;
  // The entries are played from this copy, so the caller's record need not outlive the call.
  CinematicData = record;
  // A countdown or a disabled skip of a cinematic closed early does not carry over.
  IsAnimating = false;
  IsSkipDisabled = false;
  _closingSince = -1;
  // The button comes back when the viewer hides; a tap while the next one opens must not advance it.
  SetSkipButton(false);
  Log::Debug("Playing Cinematic: " + record.CinematicNameId);
  // A viewer that is still open, for instance while closing, is sent back by the Play trigger; a
  // hidden one is activated and its controller restarted from the default state.
  if (Object()->ActiveSelf()) {
    if (_animator) {
      _animator->SetBool("IsOff", false);
      _animator->SetTrigger("Play");
    }
  } else {
    Object()->SetActive(true);
    RestartController();
  }
  SoundPlayer::SetPauseBackgroundSounds(true);
  BattleCinematicStart.Invoke();
  return true;
}

void CinematicViewer::RestartController() {
  if (_animator) {
    _animator->SetBool("IsOff", false);
    // A Play trigger left over from an earlier start could otherwise fire after the restart and
    // open the cinematic a second time.
    _animator->ResetTrigger("Play");
    _animator->Play(_animator->Controller().defaultState);
  } else {
    StartPlayingCinematic();  // no controller: the opening is immediate
  }
}

// Speaker entries ----------------------------------------------------------------------------------

void CinematicViewer::StartPlayingCinematic() {
  // The opening state can be entered with nothing to play, and there are no entries to load then.
  if (!isPlaying) return;
  // The copies have to exist before the first entry loads, because OnCharacterChanged looks for
  // its speaker among them.
  LoadCharacters();
  LoadCurrentSpeaker();
}

void CinematicViewer::LoadCharacters() {
  if (CinematicCharacterViewer) CinematicCharacterViewer->Object()->SetActive(true);
  std::vector<int32_t> seen;
  for (const ::CinematicSpeaker& speaker : CinematicData.Speakers) {
    // A speaker may have several entries but needs one copy: entries for 4, 7 and 4 create two.
    if (std::find(seen.begin(), seen.end(), speaker.SpeakerId) != seen.end()) continue;
    seen.push_back(speaker.SpeakerId);
    InstantiateCharacter(speaker.SpeakerId);
  }
}

void CinematicViewer::InstantiateCharacter(int32_t id) {
  if (FindSpeakerById(id)) return;  // a replay on the still-open viewer keeps its copy
  for (const CharacterPrefab& prefab : CharacterPrefabs) {
    if (prefab.speakerId != id) continue;
    // Ids from 100 up are scenes and go under the movie parent; 99 and below are portraits under
    // the character viewer. FindSpeakerById splits at the same id, so both have to change
    // together.
    SceneObject* parent = id >= 100 ? _movie_parent.Get()
                                    : (CinematicCharacterViewer ? CinematicCharacterViewer->Object() : nullptr);
    if (!parent) parent = Object();
    SceneObject* copy = platform::Templates::Instantiate(prefab.path, parent);
    if (ICinematicAnimator* animator = AnimatorOf(copy)) {
      animator->Init(this);
      Log::Debug(std::string(id >= 100 ? "INSTANTIATED Cinematic: " : "INSTANTIATED Character: ") + SpeakerName(id));
    }
    return;
  }
  Log::Debug("Prefab is null for speakerID: " + SpeakerName(id));
}

void CinematicViewer::LoadCurrentSpeaker() {
  // Going back to -1 hides the last entry's displays and marks the new speaker as not yet in.
  // OnCharacterFinishedAppearing and the timeout in Tick act just in that state.
  if (dialogIndex != -1) {
    dialogIndex = -1;
    OnDialogIndexUpdated();
  }
  if (index < 0 || index >= static_cast<int32_t>(CinematicData.Speakers.size())) return;
  CurrentSpeaker = CinematicData.Speakers[static_cast<size_t>(index)];
  // The backdrop modes play as their plain mode over the special backdrop. Only the entry being
  // played is changed, never the record, so every play of it shows the backdrop.
  const auto mode = static_cast<CinematicSpeakerMode>(CurrentSpeaker.Mode);
  _specialBackdrop = mode == CinematicSpeakerMode::Idle_Blk || mode == CinematicSpeakerMode::Hurt_Blk;
  if (mode == CinematicSpeakerMode::Idle_Blk) CurrentSpeaker.Mode = static_cast<int32_t>(CinematicSpeakerMode::Idle);
  if (mode == CinematicSpeakerMode::Hurt_Blk) CurrentSpeaker.Mode = static_cast<int32_t>(CinematicSpeakerMode::Hurt);
  if (_special_BG) _special_BG->SetActive(_specialBackdrop);
  Log::Debug("Loading speaker " + SpeakerName(CurrentSpeaker.SpeakerId));
  // The lines have to be loaded before the speaker changes: without an animator OnCharacterChanged
  // shows the first line at once, and it would come from the previous entry.
  LoadCurrentDialog();
  OnCharacterChanged();
}

void CinematicViewer::LoadCurrentDialog() {
  // If neither the current language nor English is found, the list stays empty, and the entry is
  // passed over as soon as dialogIndex reaches 0.
  CurrentDialog = {};
  const std::string code = Option::CurrentLanguage();
  if (const ::Dialog* dialog = CurrentSpeaker.Dialogs.Find(code)) {
    CurrentDialog = dialog->Lines;
    Log::Debug(code == "ENG" ? " Loading dialogs - ENGLISH " : " Loading dialogs - LANGUAGE: " + code);
  } else if (const ::Dialog* english = CurrentSpeaker.Dialogs.Find("ENG")) {
    CurrentDialog = english->Lines;
    Log::Debug(" Loading dialogs - Failed to load language, reverting to english ");
  }
}

ICinematicAnimator* CinematicViewer::FindSpeakerById(int32_t id) const {
  Log::Debug("Looking for speaker: " + SpeakerName(id));
  SceneObject* parent = id < 100 ? (CinematicCharacterViewer ? CinematicCharacterViewer->Object() : nullptr)
                                 : _movie_parent.Get();
  if (!parent) return nullptr;
  for (SceneObject* child : parent->Children())
    if (ICinematicAnimator* animator = AnimatorOf(child); animator && animator->SpeakerId() == id) return animator;
  return nullptr;
}

void CinematicViewer::OnCharacterChanged() {
  ICinematicAnimator* found = FindSpeakerById(CurrentSpeaker.SpeakerId);
  if (ICinematicAnimator* current = CurrentAnimator()) {
    // The outgoing speaker is dismissed before the new one is animated. With two entries in a row
    // for one speaker both calls reach the same copy, and the other order would end with it
    // disappearing.
    current->MakeDisappear();
    Log::Debug("Animator found");
  }
  _currentAnimator = found ? found->AnimatorComponent() : nullptr;
  if (found) {
    // Starts the clock for the timeout in Tick. It is set before Animate so that a speaker who
    // reports back during that call finds the clock running and stops it.
    _waitingSince = platform::Time::GameTime();
    found->Animate(CurrentSpeaker.Position);
    found->SetSpeakerMode(CurrentSpeaker.Mode);
    return;
  }
  // With no animator there is no entrance to wait for, so -1 becomes 0 and the first line shows
  // right away.
  ++dialogIndex;
  OnDialogIndexUpdated();
}

void CinematicViewer::OnCharacterFinishedAppearing() {
  // Only the entry being brought in waits for this; a late call never skips a line.
  if (!isPlaying || dialogIndex != -1) return;
  ICinematicAnimator* current = CurrentAnimator();
  // A scene without lines stays up until OnMovieCompleted; moving on here would end it as soon as
  // it had appeared.
  if (current && current->Type() == CinematicAnimatorType::Movie && CurrentDialog.empty()) return;
  ++dialogIndex;
  OnDialogIndexUpdated();
}

void CinematicViewer::OnMovieCompleted() {
  Log::Debug("Movie completed");
  ICinematicAnimator* current = CurrentAnimator();
  // A scene with lines ends when its lines are through, so its own end is ignored here.
  if (!isPlaying || !current || current->Type() != CinematicAnimatorType::Movie || !CurrentDialog.empty()) return;
  // From -1 this gives 0, which is not below a line count of zero, so OnDialogIndexUpdated goes on
  // to the next entry.
  ++dialogIndex;
  OnDialogIndexUpdated();
}

void CinematicViewer::HideAllDisplays() {
  for (CinematicTextDisplay* d : {LeftTextBubble.Get(), RightTextBubble.Get(),
                                  static_cast<CinematicTextDisplay*>(CinematicNarrationViewer.Get()),
                                  static_cast<CinematicTextDisplay*>(CinematicRollingNarrationViewer.Get())})
    if (d) d->SetIsActive(false);
}

void CinematicViewer::OnDialogIndexUpdated() {
  // Off until the new line is complete, since Tick takes a press as a skip just while the button
  // is active. It comes before ShowText because an empty-marker line completes inside that call
  // and may turn the button on again.
  SetSkipButton(false);
  if (dialogIndex == -1) {
    Log::Debug("INDEX = -1");
    HideAllDisplays();
    return;
  }
  // The entry is in, so the appearance timeout stops.
  _waitingSince = -1;
  const int32_t lines = static_cast<int32_t>(CurrentDialog.size());
  if (dialogIndex < lines) {
    const std::string& line = CurrentDialog[static_cast<size_t>(dialogIndex)];
    CinematicTextDisplay* shown = nullptr;
    bool othersOff = true;
    if (ICinematicAnimator* current = CurrentAnimator()) {
      const int32_t id = current->SpeakerId();
      const bool right = current->Location() == CinematicSpeakerLocation::Right;
      if (id >= 1 && id <= 99) {
        // The bubble sits on the side opposite the speaker: one on the right talks through the
        // left bubble.
        shown = right ? LeftTextBubble.Get() : RightTextBubble.Get();
      } else {
        Log::Debug(right ? "Showing ROLLING" : "Showing NORMAL");
        // For ids outside 1 to 99 the location picks the panel instead of a side: right means the
        // rolling text, anything else the plain narration box.
        shown = right ? static_cast<CinematicTextDisplay*>(CinematicRollingNarrationViewer.Get())
                      : static_cast<CinematicTextDisplay*>(CinematicNarrationViewer.Get());
      }
    } else {
      // Without an animator the entry's own Position decides, 1 for rolling and 0 for plain
      // narration, and the other displays are left as they are.
      othersOff = false;
      if (CurrentSpeaker.Position == 1) shown = CinematicRollingNarrationViewer.Get();
      else if (CurrentSpeaker.Position == 0) shown = CinematicNarrationViewer.Get();
    }
    if (othersOff)
      for (CinematicTextDisplay* d : {LeftTextBubble.Get(), RightTextBubble.Get(),
                                      static_cast<CinematicTextDisplay*>(CinematicNarrationViewer.Get()),
                                      static_cast<CinematicTextDisplay*>(CinematicRollingNarrationViewer.Get())})
        if (d && d != shown) d->SetIsActive(false);
    if (shown) shown->ShowText(line);
    return;
  }
  // The lines are used up, so the next entry follows. With two entries, index going from 1 to 2
  // makes OnIndexUpdated complete the cinematic; Close clears isPlaying, and the check below then
  // loads nothing more.
  ++index;
  OnIndexUpdated();
  if (isPlaying && index < static_cast<int32_t>(CinematicData.Speakers.size())) LoadCurrentSpeaker();
}

void CinematicViewer::OnIndexUpdated() {
  if (index < static_cast<int32_t>(CinematicData.Speakers.size())) LoadCurrentDialog();
  else OnCinematicCompleted();
}

// Advancing ----------------------------------------------------------------------------------------

void CinematicViewer::Skip() {
  // An open pop-up keeps the line where it is, whether the skip came from the button, a key or the
  // countdown.
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance(); popUps && popUps->IsPopUpOn()) return;
  if (!isPlaying) return;
  // Lets the speaker move on along with the text. A skip during the entrance takes dialogIndex
  // from -1 to 0 and so brings up the first line early.
  if (ICinematicAnimator* current = CurrentAnimator()) current->GoToNext();
  ++dialogIndex;
  OnDialogIndexUpdated();
}

float CinematicViewer::ReadingTime(const std::string& rawLine) {
  // Longer lines stay longer, in steps: 25 characters get 2 seconds, 26 get 3, 60 get 3.5 and 141
  // or more get 4.5.
  const size_t n = Typewriter::CharCount(rawLine);
  if (n >= 141) return 4.5f;
  if (n >= 101) return 4;
  if (n >= 51) return 3.5f;
  if (n >= 26) return 3;
  return 2;
}

void CinematicViewer::OnLineCompleted() {
  // While skipping is disabled a finished line gets neither a button nor a countdown, so it stays
  // until something else advances it.
  if (IsSkipDisabled) return;
  if (!AutoSkip) {
    SetSkipButton(true);
    return;
  }
  StartTime = platform::Time::GameTime();
  const bool inRange = dialogIndex >= 0 && dialogIndex < static_cast<int32_t>(CurrentDialog.size());
  TimeToSkip = ReadingTime(inRange ? CurrentDialog[static_cast<size_t>(dialogIndex)] : std::string());
  // In this class the flag means that the countdown to the automatic skip is running, not that
  // text is being typed.
  IsAnimating = true;
}

void CinematicViewer::SetSkipButton(bool shown) {
  if (_btn_Skip) _btn_Skip->Object()->SetActive(shown);
}

void CinematicViewer::Tick() {
  const float now = platform::Time::GameTime();
  if (IsAnimating && now - StartTime >= TimeToSkip) {
    IsAnimating = false;  // before the skip: the next line may complete at once and count again
    Skip();
  }
  const QuickUIAnimationManager* quick = QuickUIAnimationManager::Instance();
  // The skip button's visibility is the gate for any key or mouse press, so presses during typing
  // or an entrance do nothing. A showing quick animation keeps its presses to itself.
  if ((!quick || !quick->IsShowing()) && PointerOrKeyBegan() && _btn_Skip && _btn_Skip->Object()->ActiveInHierarchy())
    Skip();
  // Watchdogs: an animation event that never comes must not hold the cinematic or the menus.
  if (isPlaying && dialogIndex == -1 && _waitingSince >= 0) {
    ICinematicAnimator* current = CurrentAnimator();
    // Scenes get their own limit. If the animator has vanished there is nothing left to wait for,
    // and the lines go on without any delay.
    const float limit = current && current->Type() == CinematicAnimatorType::Movie ? MovieWatchdogSeconds : AppearWatchdogSeconds;
    if (!current || now - _waitingSince > limit) {
      if (current) Log::Warning("cinematics: speaker " + SpeakerName(CurrentSpeaker.SpeakerId) + " never came in; its lines go on");
      _waitingSince = -1;
      ++dialogIndex;
      OnDialogIndexUpdated();
    }
  }
  // Stands in for the Hide event of the closing animation, for example when there is no animator
  // to send it.
  if (!isPlaying && _closingSince >= 0 && now - _closingSince > HideWatchdogSeconds) Hide();
}

void CinematicViewer::DisableSkip() {
  IsSkipDisabled = true;
  SetSkipButton(false);
}

void CinematicViewer::EnableSkip() {
  // The button comes back at once instead of at the next completed line, because a line that
  // finished while skipping was disabled will not report again.
  IsSkipDisabled = false;
  SetSkipButton(true);
}

void CinematicViewer::HideBackgrounds() { HubPort::Get().SetBackgroundsVisible(false); }

void CinematicViewer::RevealBackgrounds() { HubPort::Get().SetBackgroundsVisible(true); }

// The end ------------------------------------------------------------------------------------------

void CinematicViewer::OnCinematicCompleted() {
  // The close button and the last line both lead here; once Close has run, a second call does
  // nothing.
  if (!isPlaying) return;
  if (SceneLoaderMediator::CurrentScene() == SceneCode::Main && !Option::HasServerAuthority)
    arena::server::LocalServerManager::OnCutsceneWatched({CinematicID});
  // Closing comes before the callbacks below, so they find isPlaying already false.
  Close();
  if (OnFinishMethod) {
    // Moved out and cleared before the call, so the method runs once and may set a new
    // OnFinishMethod that is not wiped afterwards.
    Method method = std::move(OnFinishMethod);
    OnFinishMethod = nullptr;
    method();
  }
  // A battle goes on once for the cinematic it waited on; one that was only queued released it at
  // once when it was asked for.
  if (_startAnswered) BattleSubEventCompleted.Invoke();
}

void CinematicViewer::Close() {
  if (!isPlaying) return;
  isPlaying = false;
  Log::Debug("<color=blue>CLOSING CINEMATIC</color>");
  IsAnimating = false;
  _waitingSince = -1;
  // Set before the events below: a listener that asks for another cinematic finds this one still
  // closing, so the request waits in the list until Hide.
  _closingSince = platform::Time::GameTime();
  if (CinematicCharacterViewer) CinematicCharacterViewer->Object()->SetActive(false);
  if (CinematicRollingNarrationViewer) CinematicRollingNarrationViewer->SetIsActive(false);
  // Starts the closing animation, whose Hide event ends the job. The object stays active until
  // then, and Tick keeps watching the time.
  if (_animator) _animator->SetBool("IsOff", true);
  RevealBackgrounds();
  RevealMenus.Invoke();
  CheckForNextCinematic.Invoke();
  BattleCinematicFinish.Invoke();
}

void CinematicViewer::Hide() {
  // A Hide event from an earlier closing may arrive after a new cinematic has started on the open
  // viewer, and must not switch that one off.
  if (isPlaying) return;
  _closingSince = -1;
  Object()->SetActive(false);
  SoundPlayer::SetPauseBackgroundSounds(false);
  // Cleared before the next start, not after: with no controller the opening is immediate, and
  // clearing would then remove the new speakers and displays.
  ClearAll();
  // What was asked for while this one played starts now, oldest first.
  while (IsIdle() && !CinematicList.empty())
    if (TryPlayNextCutscene()) _startAnswered = false;
}

void CinematicViewer::ClearAll() {
  HideAllDisplays();
  for (SceneObject* layer : {CinematicCharacterViewer ? CinematicCharacterViewer->Object() : nullptr, _movie_parent.Get()}) {
    if (!layer) continue;
    // Walks a copy of the child list from the back, so destroying a child cannot disturb the loop.
    // Children without an animator are kept.
    std::vector<SceneObject*> children = layer->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (AnimatorOf(*it)) SceneObject::Destroy(*it);
  }
  _currentAnimator = nullptr;
  CurrentSpeaker = {};
}

platform::SpritePtr CinematicViewer::GetSprite(int32_t speakerId) const {
  for (const CharacterPrefab& prefab : CharacterPrefabs) {
    // Reads the template copies loaded by Init, so a portrait is available without a cutscene
    // playing. Speakers with no template or no portrait component give null.
    if (prefab.speakerId != speakerId || !prefab.object) continue;
    if (auto* portrait = prefab.object->GetComponent<CinematicCharacterAnimator>()) return portrait->GetSprite();
  }
  return nullptr;
}
