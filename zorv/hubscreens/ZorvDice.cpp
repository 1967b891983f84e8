/*
 * Plays a dice throw from values that are settled before any die moves, so the animation only
 * reveals them. A panel resets its sum, gives each die one record with a growing delay, and waits
 * until no thrown die is still animating. Events in the toss clip call back into the die: random
 * faces on the way, the known face at the end. Completion goes to the level-up panel, which swaps
 * to its main panel after a pause, and in the quest variant also to a one-shot handler.
 */
#include "zorv/hubscreens/ZorvDice.h"

#include <algorithm>

#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

namespace {
void PlayWood() {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("hit_wood", 1);
}
}  // namespace

void ZorvDiceRoll::Initialise() {
  OnAnimationEvent("Hit", &ZorvDiceRoll::Hit);
  OnAnimationEvent("FinalHit", &ZorvDiceRoll::FinalHit);
}

void ZorvDiceRoll::Throw(ZorvDicePanel* panel, const DiceData& record, float delay) {
  Panel = panel;
  MaxSize = record.DiceSize;
  FinalValue = record.DiceValue;
  // Set before the delay runs out, so a die still waiting for its turn counts as unfinished and an
  // earlier die that lands can't complete the panel.
  IsAnimating = true;
  if (delay >= 0) Updater::InvokeOnDelay([this] { Activate(); }, delay, this);
  else Activate();
}

void ZorvDiceRoll::Activate() {
  Animator* animator = Object()->GetComponent<Animator>();
  if (Object()->ActiveSelf()) {
    if (animator) animator->SetTrigger("Toss");
    return;
  }
  Object()->SetActive(true);
  // Showing the die starts its toss from the top.
  if (animator) animator->Play("Toss");
}

// A negative face asks for a random one; any other is clamped to the die. With MaxSize 6, face 2
// stays 2 and face 8 becomes 5. A MaxSize of zero or less is first replaced by the number of face
// sprites.
void ZorvDiceRoll::SetRandomFace(int32_t face) {
  if (MaxSize <= 0) MaxSize = static_cast<int32_t>(_dice.size());
  if (face < 0) face = Random::Range(0, std::max(1, MaxSize));
  ShownFace = std::max(0, std::min(face, MaxSize - 1));
  if (_diceImg && ShownFace < static_cast<int32_t>(_dice.size())) _diceImg->SetSprite(_dice[static_cast<size_t>(ShownFace)]);
}

void ZorvDiceRoll::Hit() {
  SetRandomFace(-1);
  PlayWood();
}

void ZorvDiceRoll::FinalHit() {
  // Cleared before the panel is told, because OnFinished checks this flag on the thrown dice, this
  // one included.
  IsAnimating = false;
  SetRandomFace(FinalValue);
  PlayWood();
  if (Panel) Panel->OnFinished(this);
}

void ZorvDicePanel::Initialise() {
  Dice.clear();
  for (ZorvDiceRoll* die : Object()->GetComponentsInChildren<ZorvDiceRoll>(true)) {
    Dice.emplace_back(die);
    die->Object()->SetActive(false);
  }
  if (_sumText) _sumText->SetText("");
}

void ZorvDicePanel::ThrowRecords(const std::vector<DiceData>& records) {
  FinalSum = 0;
  if (_sumText) _sumText->SetText("");
  ThrownDice.clear();
  // A panel throws the dice it holds; records beyond them still count in the sum.
  if (records.size() > Dice.size())
    Log::Warning("The dice panel holds " + std::to_string(Dice.size()) + " dice for " + std::to_string(records.size()) + " records");
  for (size_t i = 0; i < records.size(); ++i) {
    // DiceValue is 0-based like the shown face, so one is added for the pips: values 2 and 5 add
    // up to 3 + 6 = 9.
    FinalSum += records[i].DiceValue + 1;
    if (i >= Dice.size() || !Dice[i]) continue;
    ThrownDice.push_back(Dice[i]);
    Dice[i]->Throw(this, records[i], static_cast<float>(i) * Stagger);
  }
  // With no die thrown, no FinalHit will come to finish the panel, so it completes here.
  if (ThrownDice.empty()) OnComplete();
}

void ZorvDicePanel::ThrowDice() {
  const auto& run = ZorvGameManager::GameData;
  if (!run || !run->DiceRollStatpoints) {
    FinalSum = 0;
    ThrownDice.clear();
    return OnComplete();
  }
  ThrowRecords(*run->DiceRollStatpoints);
}

void ZorvDicePanel::OnFinished(ZorvDiceRoll*) {
  for (const auto& die : ThrownDice)
    if (die && die->IsAnimating) return;
  OnComplete();
}

void ZorvDicePanel::OnComplete() {
  ++Completions;
  if (_sumText) _sumText->SetText(std::to_string(FinalSum));
  if (LevelUpPanel) LevelUpPanel->OnDiceRollCompleted();
}

void ZorvDicePanelQuest::ThrowDice() {
  ThrowRecords({DiceData{6, Random::Range(0, 6)}});
}

void ZorvDicePanelQuest::OnComplete() {
  ZorvDicePanel::OnComplete();
  // The handler is taken out before it runs, so it fires once and may itself call SetDelegate for
  // the next throw without losing the new handler.
  Method handler = std::move(OnCompletedMethod);
  OnCompletedMethod = nullptr;
  if (handler) handler();
}

void ZorvLevelUpPanel::OnFirstFrame() {
  if (_dicePanel) _dicePanel->Init(this);
  const auto& run = ZorvGameManager::GameData;
  if (run && run->DiceRollStatpoints && !run->DiceRollStatpoints->empty()) ShowDicePanel();
  else ShowMainPanel();
}

void ZorvLevelUpPanel::ShowDicePanel() {
  if (_mainPanel) _mainPanel->SetActive(false);
  // Showing the panel is what starts the throw, through its OnShown.
  if (_dicePanel) _dicePanel->Object()->SetActive(true);
}

void ZorvLevelUpPanel::ShowMainPanel() {
  if (_mainPanel) _mainPanel->SetActive(true);
  if (_dicePanel) _dicePanel->Object()->SetActive(false);
}

void ZorvLevelUpPanel::OnDiceRollCompleted() {
  Updater::InvokeOnDelay([this] { ShowMainPanel(); }, MainPanelDelay, this);
}

void ZorvLevelUpPanel::OnHidden() { ZorvGameManager::CheckLoot(); }

ZorvDiceRoll* CreateDie(SceneObject* parent, const std::string& name, Vector2 size) {
  Image* image = DefaultControls::CreateImage(parent, name, size);
  SceneObject* o = image->Object();
  o->AddComponent<Animator>()->SetController(ZorvDiceRoll::Controller);
  auto* die = o->AddComponent<ZorvDiceRoll>();
  for (auto& face : Sprite::LoadSheet(ZorvDiceRoll::FaceSheet)) die->_dice.push_back(face);
  die->_diceImg = image;
  if (!die->_dice.empty()) image->SetSprite(die->_dice.front());
  return die;
}
