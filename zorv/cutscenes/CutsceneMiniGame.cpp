/*
 * Runs the story screens: a cutscene hands over to the next screen once, the credits scroll their
 * text upwards, and gallery entries replay moments already watched. The credits and the gallery
 * are split into a game part, which deals with sound, and an interface part, which handles text,
 * entries and buttons. Leaving a screen goes through ZorvGameManager and a replay through
 * CutsceneManager. HandBack keeps one static reference to the screen that has moved on, so a
 * second request from it cannot skip the screen after it.
 */
#include "zorv/cutscenes/CutsceneMiniGame.h"

#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/cutscenes/CutsceneTexts.h"
#include "zorv/run/CutsceneManager.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

// Cutscene screen ---------------------------------------------------------------------------------

void CutsceneMiniGame::Initialise() {
  Log::Debug("YO YO YO " + EnumToString(_type));
  MiniGame::Initialise();
  SoundPlayer::StopMusic();
  SoundPlayer::StopLoop();
}

namespace {
// The screen that has handed back already; empty once it is gone.
Ref<MiniGame> s_handedBack;
}  // namespace

void CutsceneMiniGame::HandBack(const Component* from) {
  MiniGame* current = MiniGameManager::MiniGame();
  // A request counts only if it comes from the current screen or from its interface, which may sit
  // outside the screen's own object tree. With no sender or no current screen this check is
  // skipped.
  if (from && current) {
    const SceneObject* o = from->Object();
    const ::MiniGameUI* ui = MiniGameManager::MiniGameUI();
    if (!o->IsChildOf(current->Object()) && !(ui && o->IsChildOf(ui->Object()))) {
      Log::Debug("A story screen that is gone asked to move on");
      return;
    }
  }
  if (current && s_handedBack.Get() == current) {
    Log::Debug("This story screen has already moved on");
    return;
  }
  // Set before the router is called, so a second request arriving during that call is already
  // turned away.
  s_handedBack = current;
  ZorvGameManager::GoToNextMiniGame();
}

void CutsceneMiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  if (_type == MiniGameType::Cutscene_Hot_Lady) ZorvGameManager::Recover();
  SoundPlayer::StopMusic();
}

// Credits -----------------------------------------------------------------------------------------

void CreditsMiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  AudioSource* own = Object()->GetOrAddComponent<AudioSource>();
  if (_zorvCreditsAudio) SoundPlayer::PlaySound(own, _zorvCreditsAudio);
  // Only the music source is turned down, and only while the credits run; the player's setting
  // stays what the player chose.
  if (AudioSource* music = SoundPlayer::GetMusicAudioSource()) {
    // The lower of the two wins: a player at 0.05 stays at 0.05, and one at 0.8 drops to 0.1.
    music->SetVolume(std::min(music->volume, DuckedMusicVolume));
    _ducked = true;
  }
}

void CreditsMiniGame::OnDestroyed() {
  if (_ducked)
    if (SoundPlayer* sp = SoundPlayer::Instance()) sp->OnMusicUpdate();
}

void CreditsUI::Initialise() {
  if (_returnButton) _returnButton->onClick.Add(this, [this] { OnReturn(); });
  RefreshText();
  // The text is placed before the first step, as Step counts on from the current height.
  if (_rect) SetHeight(_startFinish.x);
  if (_returnButton) _returnButton->Object()->SetActive(false);
  Updater::InvokeOnDelay(12.f, [this] { ShowReturnButton(); }, this);
}

void CreditsUI::RefreshText() {
  if (_creditsText) _creditsText->SetText(CutsceneTexts::Get("Credits"));
}

void CreditsUI::ShowReturnButton() {
  if (_returnButton) _returnButton->Object()->SetActive(true);
}

void CreditsUI::CreditsFinished() { ZorvGameManager::GoToTapScreen(); }

void CreditsUI::OnReturn() { ZorvGameManager::OnReturnButtonPressed(_type); }

void CreditsUI::Tick() { Step(Time::DeltaTime()); }

// Moves the text by speed times frame time and clamps at the end, so a long frame cannot
// overshoot. With the default values, 3000 units at 60 a second take 50 s. Arriving stops the
// motion but does not leave the screen.
void CreditsUI::Step(float dt) {
  if (!isMoving || !_rect) return;
  float y = Height() + _speed * dt;
  if (y >= _startFinish.y) {
    y = _startFinish.y;
    isMoving = false;
  }
  SetHeight(y);
}

float CreditsUI::Height() const {
  if (RectTransform* r = RectTransform::Get(_rect.Get())) return r->AnchoredPosition().y;
  return _rect->LocalPosition().y;
}

void CreditsUI::SetHeight(float y) {
  if (RectTransform* r = RectTransform::Get(_rect.Get())) {
    r->SetAnchoredPosition({r->AnchoredPosition().x, y});
    return;
  }
  Vector3 p = _rect->LocalPosition();
  _rect->SetLocalPosition({p.x, y, p.z});
}

// Gallery -----------------------------------------------------------------------------------------

void ZorvCutsceneSlot::InitCutsceneData(const CutsceneData* record) {
  if (record) Data = *record;
  else Data.reset();
  Log::Debug("Init cutscene: " + (record ? EnumToString(record->_cutScene) : std::string("none")));
  // Without a record the entry counts as locked, which also keeps the sprite line below from
  // touching a null record.
  isLocked = !(record && ZorvGameManager::HasWatchedCutscene(record->_cutScene));
  if (_image) {
    if (!isLocked) _image->SetSprite(record->_thumbnailSprite);
    _image->Object()->SetActive(!isLocked);
  }
  if (_lockedIcon) _lockedIcon->Object()->SetActive(isLocked);
  if (_title) _title->SetText(record ? CutsceneTexts::Get("Moment_" + EnumToString(record->_cutScene)) : "");
  if (_button) {
    // Setting an entry up again must not stack handlers, or one press would start the scene twice.
    _button->onClick.Clear();
    _button->onClick.Add(this, [this] { OnPressed(); });
  }
}

void ZorvCutsceneSlot::OnPressed() {
  if (isLocked) {
    if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("error_sound", 1);
    return;
  }
  if (!Data) return;
  Log::Debug("Trying to enter Cutscene: " + EnumToString(Data->_cutScene));
  CutsceneManager::WatchOnDemand(Data->_cutScene);
}

void ZorvCutsceneScreen::OnGameStart() {
  MiniGame::OnGameStart();
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("door", 1);
  SoundPlayer::StopLoop();
  ZorvSounds::PlayZorvClip(_onEnter, -1);
}

// The position in this list is the position in the gallery: Initialise gives entry i the moment at
// i.
std::vector<CutsceneType> ZorvCutsceenScreenUI::Order() {
  using C = CutsceneType;
  return {C::Pre_Intro, C::Intro, C::First_Battle, C::Boss_0, C::Boss_0_Death,
          C::Boss_1, C::Boss_1_Death, C::Boss_2, C::Boss_2_Death};
}

// Returns the first match as a pointer into Records, so it is valid until that vector changes; the
// slot keeps its own copy.
const CutsceneData* ZorvCutsceenScreenUI::GetCutsceneData(CutsceneType type) const {
  for (const CutsceneData& d : Records)
    if (d._cutScene == type) return &d;
  return nullptr;
}

void ZorvCutsceenScreenUI::Initialise() {
  if (_returnButton) _returnButton->onClick.Add(this, [this] { ZorvGameManager::OnReturnButtonPressed(_type); });
  std::vector<ZorvCutsceneSlot*> found = Object()->GetComponentsInChildren<ZorvCutsceneSlot>(true);
  if (found.empty()) {
    Log::Error("The gallery has no entry to copy; it shows none");
    return;
  }
  ZorvCutsceneSlot* first = found[0];
  for (size_t i = 1; i < found.size(); ++i) SceneObject::Destroy(found[i]->Object());
  _slots.clear();
  _slots.emplace_back(first);
  const std::vector<CutsceneType> order = Order();
  SceneObject* parent = first->Object()->Parent();
  for (size_t i = 1; i < order.size(); ++i) {
    // Objects are not copied in place: each entry is built from the entry template again.
    SceneObject* copy = Templates::Instantiate(SlotTemplate, parent);
    // A copy that cannot be made ends the loop, and the gallery shows the entries it has; the loop
    // at the end stops at the shorter of the two lists.
    if (!copy) break;
    copy->SetName("Slot" + std::to_string(i + 1));
    Log::Debug("Slot created: " + EnumToString(static_cast<CutsceneType>(i + 1)));
    if (auto* slot = copy->GetComponent<ZorvCutsceneSlot>()) _slots.emplace_back(slot);
  }
  for (size_t i = 0; i < _slots.size() && i < order.size(); ++i)
    if (_slots[i]) _slots[i]->InitCutsceneData(GetCutsceneData(order[i]));
}
