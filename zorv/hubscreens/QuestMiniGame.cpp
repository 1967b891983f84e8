/*
 * Runs a quest event: a described situation, a dice roll against a minimum, and gains or losses
 * for the run. The screen component picks scenery from the run's chapter and row, while the
 * overlay draws a quest, writes its text and handles the two options. Option A throws the dice and
 * waits for the panel to call back with the result, whereas option B applies its cost at once.
 * Both end in WalkAway, which completes the game and schedules the return to the lobby. Outcomes
 * are optional throughout, and an absent one has no effect.
 */
#include "zorv/hubscreens/QuestMiniGame.h"

#include <cmath>

#include "foundation/GameSounds.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameMath.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/hubscreens/HubText.h"
#include "zorv/hubscreens/ZorvDice.h"

using namespace platform;

namespace {
constexpr const char* Gold = "#ffd200ff";
constexpr const char* Green = "#45bb25ff";

// The sign of the value carries the meaning: positive is a gain, negative a loss.
ZorvAttributeData Outcome(ZorvAttribute attribute, float value) {
  ZorvAttributeData data;
  data.Attribute = attribute;
  data.Val = value;
  return data;
}

void SetCaption(SceneObject* button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->GetComponentInChildren<Label>(true)) {
    label->SetRichText(true);
    label->SetText(text);
  }
}

// Sign, whole amount and attribute name of one outcome.
std::vector<std::string> Parts(const ZorvAttributeData& a) {
  return {GameStringPool::GetSign(a.Val), std::to_string(static_cast<int32_t>(std::fabs(a.Val))),
          GameStringPool::GetZorvAttribute(a.Attribute)};
}
}  // namespace

// Draws 0 to 2 have their own quest and any other draw takes the last one. The step raises the
// stakes: for draw 1, step 0 offers 1 experience against 100 HP, and step 1 offers 2 against 150.
// Draw 0 ignores the step.
ZorvQuestData ZorvQuestData::Make(int32_t draw, int32_t step) {
  using S = StringValueType;
  ZorvQuestData q;
  const float s = static_cast<float>(step);
  switch (draw) {
    case 0:
      q.QuestDescription = GameStringPool::GetString(S::ZORV_QUEST_0);
      q.DiceRollMin = 3;
      q.Option_A_Success_Effect = MiniGameEffectType::Buff_Haste;
      q.Option_A_Fail = Outcome(ZorvAttribute::HP, -50);
      q.Option_B_Cost = Outcome(ZorvAttribute::Gold, -10);
      break;
    case 1:
      q.QuestDescription = GameStringPool::GetString(S::ZORV_QUEST_1);
      q.DiceRollMin = 4;
      q.Option_A_Success = Outcome(ZorvAttribute::ExpTotal, s + 1);
      q.Option_A_Fail = Outcome(ZorvAttribute::HP, -(50 * (s + 1) + 50));
      break;
    case 2:
      q.QuestDescription = GameStringPool::GetString(S::ZORV_QUEST_2);
      q.DiceRollMin = 3;
      q.Option_A_Success = Outcome(ZorvAttribute::Gold, 100 * s + 200);
      q.Option_A_Fail = Outcome(ZorvAttribute::Gold, -(100 * s + 200));
      break;
    default:
      q.QuestDescription = GameStringPool::GetString(S::ZORV_QUEST_3);
      q.DiceRollMin = 4;
      q.Option_A_Fail = Outcome(ZorvAttribute::HP, -(30 * s + 60));
      break;
  }
  // Built after the switch because the caption shows the minimum roll chosen there.
  q.Option_A = FormatText(GameStringPool::GetString(S::ZORV_QUEST_ROLL), {Gold, std::to_string(q.DiceRollMin)});
  return q;
}

void ZorvQuestMiniGame::Initialise() {
  MiniGame::Initialise();
  const auto& run = ZorvGameManager::GameData;
  const int32_t chapter = run ? run->StoryId : 0;
  const int32_t row = run ? run->LastRow : 0;
  Log::Debug("StoryId: " + std::to_string(chapter));
  // Chapters other than 0 and 1 keep these defaults, the third picture list with lava. Without a
  // run, chapter and row count as 0.
  const std::vector<SpritePtr>* pictures = &bg_level_2;
  bool snow = false, lava = true;
  if (chapter == 1) pictures = &bg_level_1, snow = true, lava = false;
  else if (chapter == 0) pictures = &bg_level_0, lava = false;
  if (_snowParticles) _snowParticles->SetActive(snow);
  if (_lavaParticles) _lavaParticles->SetActive(lava);
  // The row picks the picture; an empty list keeps the template's picture.
  if (_background && !pictures->empty()) {
    const auto n = static_cast<int32_t>(pictures->size());
    // The double remainder keeps the index in range for negative rows as well: with 3 pictures,
    // row 7 gives 1 and row -1 gives 2.
    _background->SetSprite((*pictures)[static_cast<size_t>(((row % n) + n) % n)]);
  }
}

void ZorvQuestMiniGameUI::Initialise() {
  MiniGameUI::Initialise();
  // The panel is looked up among inactive children too, then dimmed and hidden until option A is
  // chosen. A template without a panel is allowed, and the later steps check for it.
  DicePanel = Object()->GetComponentInChildren<ZorvDicePanelQuest>(true);
  if (DicePanel) {
    DiceCG = DicePanel->Object()->GetOrAddComponent<CanvasGroup>();
    DiceCG->SetAlpha(0.2f);
    DicePanel->Object()->SetActive(false);
  }
  if (_buttonA)
    if (auto* b = _buttonA->GetComponentInChildren<Button>(true)) b->onClick.Add(this, [this] { OnOptionAPressed(); });
  if (_buttonB)
    if (auto* b = _buttonB->GetComponentInChildren<Button>(true)) b->onClick.Add(this, [this] { OnOptionBPressed(); });
  // The quest must be drawn before the description is written, since text, captions and button
  // visibility all come from it.
  InitQuest();
  LoadDescription();
}

void ZorvQuestMiniGameUI::InitQuest() {
  const int32_t draw = Random::Range(0, 4);
  // Draw 0 skips the weighted pick because its quest has fixed amounts.
  const int32_t step = draw == 0 ? 0 : GameMath::GetRandomValueBasedOnWeight(std::vector<int32_t>{10, 5});
  Quest = ZorvQuestData::Make(draw, step);
}

// Fills the text and both captions from the current quest, drawing one first if there is none, and
// returns the full text. It can be called again without changing the quest.
std::string ZorvQuestMiniGameUI::LoadDescription() {
  if (!Quest) InitQuest();
  const ZorvQuestData& q = *Quest;
  std::string text = q.QuestDescription;
  if (q.Option_A_Success) {
    auto p = Parts(*q.Option_A_Success);
    // The success text takes the colour as its first argument and the three parts after it, while
    // the failure text gets the parts alone. Translations must keep to that numbering.
    text += FormatText(GameStringPool::GetString(StringValueType::ZORV_QUEST_IF_SUCCESS), {Green, p[0], p[1], p[2]});
  }
  if (q.Option_A_Fail)
    text += FormatTextList(GameStringPool::GetString(StringValueType::ZORV_QUEST_IF_FAILURE), Parts(*q.Option_A_Fail));
  if (_text) {
    _text->SetRichText(true);
    _text->SetText(text);
  }
  if (_buttonA) {
    // A button is shown only when the quest has a caption for it.
    _buttonA->SetActive(q.Option_A.has_value());
    if (q.Option_A) SetCaption(_buttonA.Get(), *q.Option_A);
  }
  if (_buttonB) {
    _buttonB->SetActive(q.Option_B.has_value());
    if (q.Option_B) {
      std::string caption = *q.Option_B;
      if (q.Option_B_Cost) {
        auto p = Parts(*q.Option_B_Cost);
        caption += " (<color=red>" + p[0] + p[1] + " " + p[2] + "</color>)";
      }
      SetCaption(_buttonB.Get(), caption);
    }
  }
  return text;
}

void ZorvQuestMiniGameUI::HideButtons() {
  if (_buttonA) _buttonA->SetActive(false);
  if (_buttonB) _buttonB->SetActive(false);
}

void ZorvQuestMiniGameUI::OnOptionAPressed() {
  // A second press in the same frame finds the buttons gone.
  if (_buttonA && !_buttonA->ActiveSelf()) return;
  HideButtons();
  Log::Debug("Option A ");
  // Without a panel the roll is settled at once with a sum of 0, which is below the minimum of 3
  // or 4 that Make sets, so the option fails.
  if (!DicePanel) return OnDiceRolled();
  if (DiceCG) DiceCG->SetAlpha(1);
  DicePanel->Object()->SetActive(true);
  // The callback is set before the throw, so a result cannot arrive with nobody listening.
  DicePanel->SetDelegate([this] { OnDiceRolled(); });
  DicePanel->ThrowDice();
}

void ZorvQuestMiniGameUI::OnOptionBPressed() {
  HideButtons();
  Log::Debug("Option B ");
  Log::Debug("Option B  FINISHED");
  // The cost is applied before WalkAway, because that call completes the game.
  if (Quest && Quest->Option_B_Cost) AddToEndGameData(Quest->Option_B_Cost);
  WalkAway();
}

void ZorvQuestMiniGameUI::OnDiceRolled() {
  if (!Quest) return;
  const int32_t sum = DicePanel ? DicePanel->FinalSum : 0;
  Log::Debug("Final dice sum: " + std::to_string(sum));
  Log::Debug("Option A  FINISHED");
  // The minimum itself is enough: with a minimum of 3, a sum of 3 succeeds and 2 fails.
  if (sum < Quest->DiceRollMin) {
    Succeeded = false;
    ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Sigh);
    AddToEndGameData(Quest->Option_A_Fail);
    if (_fail) SoundPlayer::PlayClip(_fail);
  } else {
    Succeeded = true;
    ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Woohoo);
    AddToEndGameData(Quest->Option_A_Success);
    ZorvGameManager::AddBuffToPlayer(Quest->Option_A_Success_Effect);
    if (_win) SoundPlayer::PlayClip(_win);
  }
  // The pause leaves the result on screen for a moment. It is owned by this overlay, unlike the
  // delays started in WalkAway.
  Updater::InvokeOnDelay([this] { WalkAway(); }, WalkAwayDelay, this);
}

// Applies one outcome to the run, doing nothing without an outcome or a run. Experience, HP, SP
// and buffs go to the manager immediately, whereas gold is only recorded in EndGameData. Amounts
// are cut to whole numbers.
void ZorvQuestMiniGameUI::AddToEndGameData(const std::optional<ZorvAttributeData>& outcome) {
  if (!outcome) return;
  auto& run = ZorvGameManager::GameData;
  if (!run) return;
  // The list must exist before the gold case appends to it.
  if (!run->EndGameData) run->EndGameData.emplace();
  const auto n = static_cast<int32_t>(outcome->Val);
  switch (outcome->Attribute) {
    case ZorvAttribute::ExpTotal: ZorvGameManager::AddExp(n); break;
    case ZorvAttribute::HP:
    // A change of maximum HP is treated as a plain HP change, and a loss of either kind plays the
    // hit sound first.
    case ZorvAttribute::HP_Max:
      if (n < 0)
        if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(GameSounds::Get_Male_OnHit(), 1);
      ZorvGameManager::AddHP(n, false, false);
      break;
    // The amount is ignored here; a speed outcome of any size grants the haste buff.
    case ZorvAttribute::Speed: ZorvGameManager::AddBuffToPlayer(MiniGameEffectType::Buff_Haste); break;
    case ZorvAttribute::SP: ZorvGameManager::AddSP(static_cast<float>(n), false); break;
    case ZorvAttribute::Gold:
    // Bonus gold is stored as ordinary gold. Each outcome adds its own entry, so a cost of 10
    // appends -10 and earlier entries stay untouched.
    case ZorvAttribute::Gold_Bonus: run->EndGameData->push_back({ZorvAttribute::Gold, n}); break;
    default: break;
  }
}

// Completes the game first, then plays one step at once and three more at 0.15 second intervals.
void ZorvQuestMiniGameUI::WalkAway() {
  ZorvGameManager::OnGameCompleted();
  MakeStepSound();
  // The last steps sound over the map, so the run's scheduler owns them.
  for (float t : {0.15f, 0.30f, 0.45f}) Updater::InvokeOnDelay([] { MakeStepSound(); }, t, Updater::Instance());
  // Like the steps, this captures nothing from the overlay, so it can still run once the overlay
  // is gone.
  Updater::InvokeOnDelay([] { ZorvGameManager::GoToLobby(); }, LobbyDelay, Updater::Instance());
}

void ZorvQuestMiniGameUI::MakeStepSound() {
  static const char* steps[] = {"stepdirt_1", "stepdirt_2", "stepdirt_3"};
  // The upper bound of the random pick has to follow the number of step sounds in the array.
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(steps[Random::Range(0, 3)], 1);
}
