/*
 * Builds and drives the full-screen panels around a battle: the waiting cover, the reward count
 * and the game over notice. On the reward screen SetEndGameData stores the record, resets the
 * counters and picks title and sounds; Tick then counts gold, bonus, experience and gems one after
 * another through CountRow and finally brings up the quit button. The quit buttons of both end
 * panels report to LocalServerManager::OnBattleCompleted. The Create functions lay out named
 * children in a fixed order, and EndGameScreen::Init depends on those names and positions. The
 * waiting cover starts visible and fades out before it is destroyed.
 */
#include "arena/client/battle/hud/EndGameScreens.h"

#include <algorithm>
#include <cmath>

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/hud/HudTexts.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "foundation/Option.h"

using platform::Log;
using platform::SceneObject;
using namespace platform;

namespace {

constexpr Color kPanel{0.10f, 0.11f, 0.16f, 1};
constexpr Color kGold{1.f, 0.82f, 0.f, 1.f};
constexpr Color kText{0.95f, 0.96f, 1.f, 1.f};

Label* AddLabel(SceneObject* parent, const std::string& name, const std::string& text, float size, Vector2 box,
                Vector2 at) {
  Label* label = DefaultControls::CreateLabel(parent, name, text, size, box);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(kText);
  RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

// A reward row: icon, amount and the day's bonus mark, in that child order.
SceneObject* AddRow(SceneObject* parent, const std::string& name, const char* icon, const std::string& first,
                    float y, bool withBonusMark) {
  Image* row = DefaultControls::CreateImage(parent, name, {900, 110}, {0.16f, 0.17f, 0.24f, 1});
  RectTransform::Get(row->Object())->SetAnchoredPosition({0, y});
  // A row with a title has no picture, and its icon argument is not used. Either way one child is
  // added here, which keeps the amount at index 1 and the bonus mark at index 2, where Init looks
  // for them.
  if (first.empty()) {
    Image* picture = DefaultControls::CreateImage(row->Object(), "Icon", {90, 90});
    picture->SetSprite(Sprite::Load(icon));
    RectTransform::Get(picture->Object())->SetAnchoredPosition({-380, 0});
  } else {
    AddLabel(row->Object(), "Title", first, 40, {300, 90}, {-270, 0});
  }
  Label* amount = AddLabel(row->Object(), "Amount", "", 52, {420, 90}, {60, 0});
  amount->SetColor(kGold);
  if (withBonusMark) {
    Image* bonus = DefaultControls::CreateImage(row->Object(), "DailyBonus", {90, 90});
    bonus->SetSprite(Sprite::Load("Sprites/Arena/Hud/DailyBonus"));
    RectTransform::Get(bonus->Object())->SetAnchoredPosition({380, 0});
  }
  return row->Object();
}

// Gives null for a missing row, a missing child or a child that is not a label, so callers test
// the result before use. The index must not be negative, as just the upper end is checked.
Label* ChildLabel(SceneObject* row, int index) {
  if (!row || index >= static_cast<int>(row->ChildCount())) return nullptr;
  return row->GetChild(index)->GetComponent<Label>();
}

SceneObject* Child(SceneObject* row, int index) {
  if (!row || index >= static_cast<int>(row->ChildCount())) return nullptr;
  return row->GetChild(index);
}

// In UTF-8 text the bytes of accented and non-Latin letters lie outside A to Z, so they pass
// through whole.
std::string Lower(std::string text) {
  // Ascii only; the other languages' titles are already written as they should show.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

// --- End screen ------------------------------------------------------------------------------

EndGameScreen* EndGameScreen::Create(SceneObject* parent) {
  Image* back = DefaultControls::CreatePanel(parent, "EndGameScreen", {0.02f, 0.02f, 0.05f, 0.8f});
  SceneObject* root = back->Object();
  root->AddComponent<CanvasGroup>();
  Image* panel = DefaultControls::CreateImage(root, "Panel", {1100, 860}, kPanel);
  SceneObject* p = panel->Object();
  Label* title = AddLabel(p, "Title", "", 96, {1000, 140}, {0, 330});
  title->SetColor(kGold);
  title->SetBold(true);
  // Init finds the rows by these names, so a renamed row would lose its count and stay out of its
  // control.
  AddRow(p, "Gold", "Sprites/Arena/Hud/RewardGold", "", 170, false);
  AddRow(p, "Bonus", "Sprites/Arena/Hud/RewardBonus", "", 45, true);
  // The title given here is a placeholder; Init replaces it with the word in the player's
  // language.
  AddRow(p, "Experience", "", "exp", -80, false);
  AddRow(p, "Gems", "Sprites/Arena/Hud/RewardGem", "", -205, true);
  Button* quit = DefaultControls::CreateButton(p, "QuitButton", GameStringPool::GetString(StringValueType::CONTINUE),
                                               {420, 100});
  RectTransform::Get(quit->Object())->SetAnchoredPosition({0, -345});
  root->AddComponent<platform::Animator>()->SetController("ArenaEndGameScreen");
  // The gem row's icon pops at each counted gem.
  if (SceneObject* gems = p->FindChild("Gems"))
    if (gems->ChildCount() > 0) gems->GetChild(0)->AddComponent<platform::Animator>()->SetController("ComboPop");
  auto* screen = root->AddComponent<EndGameScreen>();
  screen->_title = Ref<Label>(title);
  screen->_btn_quit = Ref<Button>(quit);
  // The button must be stored before Init, which attaches the click handler to it. Init also
  // leaves the screen hidden until a record arrives.
  screen->Init();
  return screen;
}

// Gives the step in the shown number at which a sound may play, so that large rewards do not sound
// at each change. An amount of 45 gives 2 and 250 gives 5. From 600 on it is a tenth of the
// amount, so 599 gives 12 but 600 gives 60. Zero and negative amounts give 1.
int32_t EndGameScreen::GetSoundIncrement(int32_t amount) {
  if (amount < 20) return 1;
  if (amount < 50) return 2;
  if (amount < 100) return 3;
  if (amount < 200) return 4;
  if (amount < 300) return 5;
  if (amount < 400) return 7;
  if (amount < 500) return 9;
  if (amount < 600) return 12;
  return static_cast<int32_t>(static_cast<float>(amount) * 0.1f);
}

void EndGameScreen::Init() {
  // The flag keeps a repeated Init from adding the handler again, which would report the end of
  // the battle twice for one press. The lookups below are simply done anew.
  if (!_initialised && _btn_quit) _btn_quit->onClick.Add(this, [this] { OnQuitPressed(); });
  _initialised = true;
  Object()->SetActive(false);
  SceneObject* panel = Object()->FindChild("Panel");
  // Without a Panel child the rows are looked for directly under the screen's own object.
  SceneObject* base = panel ? panel : Object();
  _goldParent = Ref<SceneObject>(base->FindChild("Gold"));
  _bonusParent = Ref<SceneObject>(base->FindChild("Bonus"));
  _expParent = Ref<SceneObject>(base->FindChild("Experience"));
  _gemParent = Ref<SceneObject>(base->FindChild("Gems"));
  GoldAmountTxt = Ref<Label>(ChildLabel(_goldParent.Get(), 1));
  ExpTitleTxt = Ref<Label>(ChildLabel(_expParent.Get(), 0));
  ExpAmountTxt = Ref<Label>(ChildLabel(_expParent.Get(), 1));
  BonusAmountTxt = Ref<Label>(ChildLabel(_bonusParent.Get(), 1));
  GemsAmountTxt = Ref<Label>(ChildLabel(_gemParent.Get(), 1));
  DailyGoldBonus = Ref<SceneObject>(Child(_bonusParent.Get(), 2));
  DailyGemBonus = Ref<SceneObject>(Child(_gemParent.Get(), 2));
  // Child 0 of the gem row is its icon, the object that Tick enlarges and CountRow triggers.
  GemAnimator = Ref<SceneObject>(Child(_gemParent.Get(), 0));
  if (DailyGoldBonus) DailyGoldBonus->SetActive(false);
  if (DailyGemBonus) DailyGemBonus->SetActive(false);
  if (_gemParent) _gemParent->SetActive(false);
  // The abbreviation is English in some languages' tables; the whole word is each language's own.
  if (ExpTitleTxt) ExpTitleTxt->SetText(Lower(GameStringPool::GetString(StringValueType::EXPERIENCE)));
  // Tick counts nothing while this is false.
  isPlaying = false;
}

void EndGameScreen::OnShown() {
  // With isTest set, showing the screen feeds it a sample with both daily marks on and an amount
  // in each row, so the whole sequence runs without a battle.
  if (!isTest) return;
  ::EndGameData sample;
  sample.GameEndType = 2;
  sample.GoldEarned = 15;
  sample.CrowdBonusEarned = 12;
  sample.ExperienceGained = 10;
  sample.Gems = 10;
  sample.DailyBonus = true;
  sample.DailyGems = true;
  SetEndGameData(sample);
}

void EndGameScreen::OnHidden() {
  // Outside test mode nothing is put away here, because SetEndGameData hides these pieces before
  // each record.
  if (!isTest) return;
  if (DailyGoldBonus) DailyGoldBonus->SetActive(false);
  if (DailyGemBonus) DailyGemBonus->SetActive(false);
  if (_gemParent) _gemParent->SetActive(false);
}

void EndGameScreen::SetEndGameData(const ::EndGameData& data) {
  // The record is kept because Tick reads the amounts and bonus flags from it on later frames.
  EndGameData = data;
  SoundPlayer::StopMusic();
  for (Label* text : {GoldAmountTxt.Get(), ExpAmountTxt.Get(), BonusAmountTxt.Get()})
    if (text) text->SetText("");
  // A second record must not keep the first one's gem row or bonus marks. Each reward row comes
  // up as its count reaches it, so no row stands empty while an earlier one counts.
  for (const Ref<SceneObject>& piece : {DailyGoldBonus, DailyGemBonus, _gemParent, _goldParent, _bonusParent, _expParent})
    if (piece) piece->SetActive(false);
  // Running away is shown as a loss, so the title, drum and crowd below need no case of their own
  // for it.
  GameResult = data.GameEndType == static_cast<int32_t>(::GameResult::RanAway)
                   ? static_cast<int32_t>(::GameResult::Loss)
                   : data.GameEndType;
  BattleMediator* mediator = BattleMediator::Instance();
  // This title remains if the result is none of win, draw or loss.
  StringValueType title = StringValueType::ERROR;
  const char* drum = "Drumhits 1";
  switch (static_cast<::GameResult>(GameResult)) {
    case ::GameResult::Win:
      title = StringValueType::VICTORY;
      drum = "Drumhits 2";
      if (mediator) mediator->MakeCrowdScream();
      break;
    case ::GameResult::Draw:
      title = StringValueType::DRAW;
      if (mediator) {
        mediator->MakeCrowdBoo();
        mediator->MakeCrowdScream();
      }
      break;
    case ::GameResult::Loss:
      title = StringValueType::DEFEAT;
      if (mediator) mediator->MakeCrowdBoo();
      break;
    default:
      // The log gives the value as it arrived.
      Log::Warning("The end of the battle came with result " + std::to_string(data.GameEndType) +
                   "; the screen shows an error title");
      if (mediator) mediator->MakeCrowdBoo();
      break;
  }
  if (_title) _title->SetText(GameStringPool::GetString(title));
  Play(drum, 1);
  GoldPoints = GoldBonusPoints = ExperiencePoints = GemPoints = 0;
  // Tick reads these flags to tell a row's first frame, when the row and its daily mark are
  // revealed.
  goldAnimStarted = bonusGoldAnimStarted = experienceAnimStarted = gemAnimStarted = false;
  // A row of nothing still stands for a second, showing 0; the gem row of nothing stays hidden.
  const auto setRow = [](int32_t amount, float& left, float& speed, float& increment, bool standsForZero = true) {
    left = amount == 0 && standsForZero ? 1.f : static_cast<float>(amount);
    // The speed is the amount per second, so a positive row takes about one second whatever its
    // size: 250 gold counts at 250 a second. A negative amount leaves the remainder below zero,
    // which makes Tick pass the row over.
    speed = amount == 0 ? 1.f : static_cast<float>(amount);
    increment = static_cast<float>(GetSoundIncrement(amount));
  };
  setRow(data.GoldEarned, InitialGoldPoints, gold_speed, goldSoundIncrement);
  setRow(data.CrowdBonusEarned, InitialGoldBonusPoints, gold_bonus_speed, goldBonusSoundIncrement);
  setRow(data.ExperienceGained, InitialExperiencePoints, experience_speed, expSoundIncrement);
  setRow(data.Gems, InitialGemPoints, gem_speed, gemSoundIncrement, false);
  // Tick skips a negative row, so a loss of gold is written in full here, in red, and its row is
  // shown at once.
  if (data.GoldEarned < 0 && GoldAmountTxt) {
    GoldAmountTxt->SetText("<color=red>" + Option::Count(data.GoldEarned) + "</color>");
    if (_goldParent) _goldParent->SetActive(true);
  }
  // The other rows count from where they start; a negative one is not counted and stays away.
  if (_btn_quit) _btn_quit->Object()->SetActive(false);
  if (auto* group = Object()->GetComponent<CanvasGroup>()) group->SetAlpha(0);
  Object()->SetActive(true);
  // This scene has no fade-in animation to start the count: it starts at once, fully shown.
  if (auto* group = Object()->GetComponent<CanvasGroup>()) group->SetAlpha(1);
  StartAnimation();
  Activate();
  // The loading, pop-up and reconnect windows are closed so that none of them stays open along
  // with the result.
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) {
    popUps->CloseLoadingPopUp();
    popUps->ClosePopUpWindow();
    popUps->CloseReconnectWindow();
  }
}

// Advances one row by one frame and returns true while some of it remains. left runs down to zero
// while counted climbs to the target. With 250 gold and a frame of 0.1 seconds the step is 25:
// left drops to 225 and the label shows 25, which is a multiple of the sound increment 5, so a
// sound plays.
bool EndGameScreen::CountRow(bool& started, float& left, float& counted, float speed, int32_t target,
                             float increment, Label* text, const char* sound, const char* prefix) {
  // The caller has to do its first-frame work before this call, since the flag is set from here
  // on.
  started = true;
  const float step = Time::DeltaTime() * speed;
  left -= step;
  // The cap keeps a long frame from showing more than the reward.
  counted = std::min(counted + step, static_cast<float>(std::max(target, 0)));
  // Setting the exact target at the end removes the rounding error of the added steps, which could
  // leave the number one short.
  if (left <= 0) counted = static_cast<float>(target);
  const auto whole = static_cast<int32_t>(counted);
  const std::string shown = prefix + Option::Count(whole);
  // Text and sound change just when the visible number does, not on each frame. A label that
  // starts empty also changes on its first 0, so a row of nothing still sounds once.
  if (text && text->Text() != shown) {
    text->SetText(shown);
    // The lower limit of 1 keeps the remainder below from dividing by zero.
    const auto every = std::max<int32_t>(1, static_cast<int32_t>(increment));
    if (whole % every == 0) Play(sound, 0.25f);
    // The gem row is recognised by its label. The pop follows changes of the shown number, so a
    // frame that adds several gems gives one pop, and the opening 0 gives none.
    if (text == GemsAmountTxt.Get() && whole != 0) {
      ++GemPops;
      if (auto* pop = GemAnimator ? GemAnimator->GetComponent<platform::Animator>() : nullptr) pop->SetTrigger("Pop");
      GemPopLeft = GEM_POP_SECONDS;
    }
  }
  return left > 0;
}

void EndGameScreen::StartAnimation() {
  // The result is passed on just when the animator has a parameter of that name.
  if (auto* animator = Object()->GetComponent<platform::Animator>(); animator && animator->HasParameter("GameResult"))
    animator->SetInteger("GameResult", GameResult);
}

void EndGameScreen::Tick() {
  // The pop runs ahead of the isPlaying test so that the last gem's icon can shrink back after the
  // count has ended.
  if (GemPopLeft > 0 && GemAnimator) {
    GemPopLeft = std::max(0.f, GemPopLeft - Time::DeltaTime());
    // The icon starts at 1.35 times its size and shrinks evenly, with 1.175 at half time and 1 at
    // the end.
    const float grow = 1 + 0.35f * GemPopLeft / GEM_POP_SECONDS;
    GemAnimator->SetLocalScale({grow, grow});
  }
  if (!isPlaying || !EndGameData) return;
  const ::EndGameData& data = *EndGameData;
  const auto reveal = [](bool started, const Ref<SceneObject>& row) {
    if (!started && row) row->SetActive(true);
  };
  // One row counts at a time, and the return holds back those after it. A finished row is marked
  // with -1, and a row that started with a negative amount is passed over by the same test.
  if (InitialGoldPoints >= 0) {
    reveal(goldAnimStarted, _goldParent);
    if (!CountRow(goldAnimStarted, InitialGoldPoints, GoldPoints, gold_speed, data.GoldEarned, goldSoundIncrement,
                  GoldAmountTxt.Get(), "coin", ""))
      InitialGoldPoints = -1;
    return;
  }
  if (InitialGoldBonusPoints >= 0) {
    reveal(bonusGoldAnimStarted, _bonusParent);
    // The daily mark appears together with the bonus row, before its first number; the call below
    // sets the flag, so the order matters.
    if (!bonusGoldAnimStarted && data.DailyBonus && DailyGoldBonus) DailyGoldBonus->SetActive(true);
    if (!CountRow(bonusGoldAnimStarted, InitialGoldBonusPoints, GoldBonusPoints, gold_bonus_speed,
                  data.CrowdBonusEarned, goldBonusSoundIncrement, BonusAmountTxt.Get(), "coin", ""))
      InitialGoldBonusPoints = -1;
    return;
  }
  if (InitialExperiencePoints >= 0) {
    reveal(experienceAnimStarted, _expParent);
    if (!CountRow(experienceAnimStarted, InitialExperiencePoints, ExperiencePoints, experience_speed,
                  data.ExperienceGained, expSoundIncrement, ExpAmountTxt.Get(), "attribute", ""))
      InitialExperiencePoints = -1;
    return;
  }
  // Unlike the other rows, zero means finished here, so a battle without gems goes straight on to
  // the button and the gem row stays hidden.
  if (InitialGemPoints > 0) {
    if (!gemAnimStarted) {
      if (_gemParent) _gemParent->SetActive(true);
      if (data.DailyGems && DailyGemBonus) DailyGemBonus->SetActive(true);
    }
    if (!CountRow(gemAnimStarted, InitialGemPoints, GemPoints, gem_speed, data.Gems, gemSoundIncrement,
                  GemsAmountTxt.Get(), "attribute", "+ "))
      InitialGemPoints = 0;
    return;
  }
  // Clearing the flag ends the counting, so the button is brought up once per record.
  isPlaying = false;
  ShowButton();
}

void EndGameScreen::ShowButton() {
  if (_btn_quit) _btn_quit->Object()->SetActive(true);
}

void EndGameScreen::OnQuitPressed() {
  Object()->SetActive(false);
  arena::server::LocalServerManager::OnBattleCompleted();
}

void EndGameScreen::Play(const std::string& name, float volume) {
  // The request is listed even without a SoundPlayer, so the list tells what the screen asked for,
  // not what was heard.
  Sounds.push_back({name, volume});
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot(name, volume);
}

// --- Game over -------------------------------------------------------------------------------

GameOverScreen* GameOverScreen::Create(SceneObject* parent) {
  Image* back = DefaultControls::CreatePanel(parent, "GameOverScreen", {0.05f, 0.0f, 0.0f, 0.9f});
  SceneObject* root = back->Object();
  Image* mark = DefaultControls::CreateImage(root, "Mark", {260, 260});
  mark->SetSprite(Sprite::Load("Sprites/Arena/Hud/GameOver"));
  RectTransform::Get(mark->Object())->SetAnchoredPosition({0, 260});
  Label* title = AddLabel(root, "Title", HudText("HUD_GAME_OVER"), 110, {1400, 160},
                          {0, 40});
  title->SetColor({1, 0.25f, 0.2f, 1});
  title->SetBold(true);
  AddLabel(root, "Subtitle", HudText("HUD_RUN_ENDED"), 44, {1400, 120},
           {-0, -120});
  Button* quit = DefaultControls::CreateButton(root, "QuitButton", GameStringPool::GetString(StringValueType::CONTINUE),
                                               {420, 100});
  RectTransform::Get(quit->Object())->SetAnchoredPosition({0, -300});
  auto* screen = root->AddComponent<GameOverScreen>();
  screen->_btn_quit = Ref<Button>(quit);
  // The panel is built hidden and waits for Show.
  root->SetActive(false);
  return screen;
}

void GameOverScreen::OnFirstFrame() {
  // The handler is added once at most; a second one would report the end of the battle twice for a
  // single press.
  if (_bound || !_btn_quit) return;
  _bound = true;
  _btn_quit->onClick.Add(this, [this] { OnQuitPressed(); });
}

void GameOverScreen::SetEndGameData(const ::EndGameData& data) {
  EndGameData = data;
  // The panel normally appears one second after the record. Without an Updater nothing could run
  // the delay, so it is shown at once.
  if (!Updater::Instance()) {
    Show();
    return;
  }
  Updater::InvokeOnDelay([this] { Show(); }, 1.f, this);
}

void GameOverScreen::Show() { Object()->SetActive(true); }

// The panel is not hidden here, unlike the reward screen, which turns itself off before making the
// same call.
void GameOverScreen::OnQuitPressed() { arena::server::LocalServerManager::OnBattleCompleted(); }

// --- Waiting ---------------------------------------------------------------------------------

WaitingScreen* WaitingScreen::Create(SceneObject* parent) {
  Image* back = DefaultControls::CreatePanel(parent, "WaitingScreen", {0.03f, 0.03f, 0.06f, 1});
  SceneObject* root = back->Object();
  Image* inner = DefaultControls::CreateImage(root, "Screen", {700, 300}, kPanel);
  inner->SetSprite(Sprite::Load("Sprites/Arena/Hud/Waiting"));
  Label* text = AddLabel(inner->Object(), "Text", "", 48, {1000, 120}, {0, -220});
  root->AddComponent<CanvasGroup>();
  auto* screen = root->AddComponent<WaitingScreen>();
  screen->_text = Ref<Label>(text);
  screen->_screen = Ref<SceneObject>(inner->Object());
  // Init uses the stored text and inner screen, so both references are set first. This cover is
  // visible from the moment it is built.
  screen->Init();
  return screen;
}

void WaitingScreen::Init() {
  isVisible = true;
  Object()->SetActive(true);
  if (_screen) _screen->SetActive(true);
  if (_text) _text->SetText("");
  IsActive = true;
}

void WaitingScreen::MakeDisappear() {
  // A second call, or one after Hide, does nothing, so a running fade is not restarted and no
  // second destruction is scheduled.
  if (!isVisible) return;
  isVisible = false;
  if (_text) _text->SetText("");
  // The first state report comes with the first turn: the field shows through at once and the
  // bar takes its taps while the screen fades away.
  Timer = FADE_SECONDS;
  if (auto* group = Object()->GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(false);
  // The delay equals the fade time, so the object goes when its alpha has run down to about zero.
  SceneObject::Destroy(Object(), FADE_SECONDS);
}

void WaitingScreen::Tick() {
  // Nothing fades before MakeDisappear has set the timer, nor after it has run out.
  if (isVisible || Timer <= 0) return;
  Timer = std::max(0.f, Timer - Time::DeltaTime());
  // The alpha is the share of the fade time left, so halfway through it is 0.5.
  if (auto* group = Object()->GetComponent<CanvasGroup>()) group->SetAlpha(Timer / FADE_SECONDS);
}

// Removes the cover at once, without a fade and without destroying it, so Init can still bring it
// back.
void WaitingScreen::Hide() {
  isVisible = false;
  Object()->SetActive(false);
}
