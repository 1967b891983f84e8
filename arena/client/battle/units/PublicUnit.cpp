/*
 * Drives one crowd seat frame by frame. Init picks the seat's look, kind and quote pool, then
 * UpdateUnit wraps the seat round the row, switches it on or off, ages a waiting quote, advances
 * the sprite and counts down to the next chance to speak. Quotes from idle talk and from cheers or
 * boos both pass through UpdateTextBubble, which asks the crowd manager whether the bubble has
 * room and otherwise parks the line for ShowWaitingQuote. Init has to run before the first update,
 * because the row width, sprites and timers come from it.
 */
#include "arena/client/battle/units/PublicUnit.h"

#include <cmath>

#include "arena/client/battle/hud/BattleDialogManager.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/units/PublicManager.h"
#include "arena/client/kit/popups/SpeechBubble.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/SpriteRenderer.h"

// The early return keeps SetActive to real changes, though UpdateUnit calls this every frame. A
// waiting quote is not dropped here; it goes on ageing and can still show if the seat returns in
// time.
void PublicUnit::SetIsVisible(bool value) {
  if (isVisible == value) return;
  isVisible = value;
  Object()->SetActive(value);
  // Out of the picture the line goes: back in, a wrapped seat may stand beside another's bubble.
  if (!value && SpeechBubble) SpeechBubble->SetIsVisible(false);
}

int32_t PublicUnit::SpecialKind(int32_t randomInt) {
  // Negated in 64 bits: the lowest int has no positive twin.
  const int64_t k = -static_cast<int64_t>(randomInt);
  // The second modulo folds a negative remainder back into 0 to 16. For -20, k is 20 and the kind
  // is 3; for 5, k is -5, the remainder -5 becomes 12.
  return static_cast<int32_t>(((k % kSpecialKinds) + kSpecialKinds) % kSpecialKinds);
}

// The same span of seats speaks in both rows: the second test is the first one shifted by a row's
// length. Both ends are included.
bool PublicUnit::IsSpeakingSeat(int32_t seat) {
  const int32_t first = GameSpecs::FIRST_SPEAKABLE_SPECTATOR, last = GameSpecs::LAST_SPEAKABLE_SPECTATOR;
  const int32_t row = GameSpecs::SPECTATOR_ROW_LENGTH;
  return (seat >= first && seat <= last) || (seat >= first + row && seat <= last + row);
}

void PublicUnit::Init(const SpectatorSprites* unitSprites, ::PublicManager* publicManager, int32_t unitId,
                      const SpectatorUnitData* spectatorData) {
  PublicManager = publicManager;
  Id = unitId;
  if (auto* animator = GetComponent<platform::Animator>()) animator->SetFloat("Offset", platform::Random::Range(0.f, 1.f));
  if (spectatorData && spectatorData->RandomInt <= 0) {
    chanceToSpeak = 30 + platform::Random::Range(0, 31);
    // The kind must be set before InitSpecialDialogs, which chooses the pool by it. A RandomInt of
    // -20 gives 1200 + 3 = 1203.
    UnitNameType = static_cast<::UnitNameType>(1200 + SpecialKind(spectatorData->RandomInt));
    InitSpecialDialogs();
  } else {
    UnitNameType = ::UnitNameType::Public;
  }
  MaxWidth = publicManager ? publicManager->MaxWidth : GameSpecs::SPECTATOR_ROW_LENGTH * WIDTH;
  if (unitSprites) UnitSprites = *unitSprites;
  // A random start frame keeps neighbours with the same look from bobbing in step.
  ticCounter = platform::Random::Range(0, 10);
  platform::SceneObject* first = Object()->GetChild(0);
  SpriteRenderer = first ? first->GetComponent<platform::SpriteRenderer>() : nullptr;
  SpeechBubble = Object()->GetComponentInChildren<::SpeechBubble>(true);
  if (SpeechBubble) SpeechBubble->Init(nullptr);
  if (UnitSprites.Sprites.empty()) Object()->SetActive(false);
  else if (SpriteRenderer) SpriteRenderer->SetSprite(UnitSprites.Sprites[ticCounter % UnitSprites.Sprites.size()]);
  CanSpeak = IsSpeakingSeat(unitId);
  // The first try to speak comes after 13 to 21 seconds of counted time, drawn per seat so that
  // the crowd does not talk all at once.
  nextDialogTrigger = 9 + platform::Random::Range(4.f, 12.f);
  SetIsVisible(true);
}

void PublicUnit::InitSpecialDialogs() {
  SpecialDialogs = ::PublicManager::QuotePool(static_cast<int32_t>(UnitNameType), true);
}

void PublicUnit::UpdateTextBubble(const std::string& message) {
  if (!SpeechBubble) return;
  // A line without room replaces any line already waiting, and its wait starts again from 0. A
  // line that fits cancels the waiting one, so an older quote cannot pop up after a newer one.
  if (PublicManager && !PublicManager->BubbleFits(*this, message)) {
    _waitingQuote = message;
    _waitingFor = 0;
    return;
  }
  _waitingFor = -1;
  SpeechBubble->Show(message);
}

void PublicUnit::ShowWaitingQuote(float dt) {
  if (_waitingFor < 0) return;
  // A negative, infinite or NaN dt adds nothing; a NaN stored here would make the time limit below
  // never trip and the quote would never expire.
  _waitingFor += std::isfinite(dt) && dt > 0 ? dt : 0;
  if (_waitingFor > kLongestWait) {
    _waitingFor = -1;
    return;
  }
  if (isVisible && SpeechBubble && (!PublicManager || PublicManager->BubbleFits(*this, _waitingQuote))) {
    _waitingFor = -1;
    SpeechBubble->Show(_waitingQuote);
  }
}

void PublicUnit::UpdateUnit(float dt, float minX, float maxX) {
  const float half = WIDTH / 2 * std::fabs(Object()->LossyScale().x);
  // Position is read once, before any wrap, so visibility below is judged by the old place. With
  // scale 1, half is 0.125: at maxX 5 a seat at 5.2 has its left edge at 5.075, so it moves a
  // row's width left and is hidden for this frame; the next update judges it at its new place.
  const float x = Object()->Position().x;
  // A spectator that leaves one side comes back on the other, a row's width away.
  if (x - half > maxX)
    Object()->Translate({-MaxWidth, 0, 0});
  else if (x + half < minX)
    Object()->Translate({MaxWidth, 0, 0});
  SetIsVisible(x - half <= maxX && x + half >= minX);
  // Runs ahead of the visibility return so that a quote also ages while its seat is out of the
  // picture.
  ShowWaitingQuote(dt);
  if (!isVisible) return;
  timer += dt;
  // At most one frame of the look is advanced per call, however long dt was, and the remainder is
  // dropped.
  if (timer >= changeTime) {
    ++ticCounter;
    timer = 0;
    if (SpriteRenderer && !UnitSprites.Sprites.empty())
      SpriteRenderer->SetSprite(UnitSprites.Sprites[static_cast<size_t>(ticCounter) % UnitSprites.Sprites.size()]);
  }
  if (auto* animator = GetComponent<platform::Animator>(); animator && SpriteRenderer) {
    // The cheer hops, the boo shakes; the drawn sprite moves, the seat stays.
    const platform::AnimatorStateInfo state = animator->CurrentState();
    const float t = state.normalizedTime;
    platform::Vector3 offset;
    // Half a sine wave: the sprite rises to 0.06 at t = 0.5 and is back down at t = 1. The boo
    // below runs three full waves of 0.02 to either side. In any other state the offset stays
    // zero, which puts the sprite back on its seat.
    if (t >= 0 && t < 1 && state.name == "Scream") offset.y = std::sin(platform::math::Pi * t) * 0.06f;
    if (t >= 0 && t < 1 && state.name == "Boo") offset.x = std::sin(6 * platform::math::Pi * t) * 0.02f;
    SpriteRenderer->Object()->SetLocalPosition(offset);
  }
  if (SoundPlayer::PauseBackgroundSounds() || !CanSpeak) return;
  if (BattleMediator* battle = BattleMediator::Instance();
      battle && battle->BattleState() == arena::server::BattleState::Finished)
    return;
  // Time counts here only while the seat is visible, may speak, background sounds are not paused
  // and the battle is not finished; otherwise the countdown stands still and later resumes.
  dialogTimer += dt;
  if (dialogTimer >= nextDialogTrigger) {
    dialogTimer = 0;
    nextDialogTrigger = 9 + platform::Random::Range(4.f, 12.f);
    TryToSpeak();
  }
}

void PublicUnit::TryToSpeak() {
  if (!CanSpeak || !GameSpecs::IsSuccess(chanceToSpeak)) return;
  // A pointer avoids copying the pool: ordinary spectators share the manager's list, special ones
  // use their own.
  const std::vector<std::string>* pool = nullptr;
  if (UnitNameType == ::UnitNameType::Public) {
    if (PublicManager) pool = &PublicManager->PublicGenericMsg;
  } else {
    pool = &SpecialDialogs;
  }
  if (!pool || pool->empty()) {
    platform::Log::Debug("Null or empty Possible dialogs");
    return;
  }
  UpdateTextBubble((*pool)[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(pool->size())))]);
}

void PublicUnit::Shout(int32_t quoteType, const char* trigger) {
  const bool a = GameSpecs::IsSuccess(50);
  const bool b = GameSpecs::IsSuccess(35);
  if (!a && !b) return;
  // Either roll starts the animation, but a quote needs the second roll and a speaking seat.
  if (b && CanSpeak) UpdateTextBubble(GenerateBattleQuoteByType(quoteType, static_cast<int32_t>(UnitNameType)).value_or(""));
  platform::Ref<PublicUnit> self(this);
  // The random delay of up to a second spreads the crowd's reaction. The unit may be gone by then,
  // hence the check through the Ref. The trigger is kept as a bare pointer, so callers must pass
  // text that outlives the delay, as the literals below do.
  Updater::InvokeOnDelay(
      [self, trigger] {
        PublicUnit* unit = self.Get();
        if (!unit || unit->IsDestroyed) return;
        if (auto* animator = unit->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
      },
      platform::Random::Range(0.f, 1.f), this);
}

void PublicUnit::TryScream() { Shout(static_cast<int32_t>(BattleQuoteType::Happy_Or_Taunting), "Scream"); }
void PublicUnit::TryBoo() { Shout(static_cast<int32_t>(BattleQuoteType::Angry_Or_Charging), "Boo"); }

// No entry for the unit and an entry without lines both give nullopt; they differ only in what is
// logged.
std::optional<std::string> PublicUnit::GenerateBattleQuoteByType(int32_t quoteType, int32_t unitNameType) {
  std::optional<std::vector<std::string>> lines = BattleDialogManager::GetDialogStrings(unitNameType, quoteType);
  if (!lines) {
    platform::Log::Debug("Quotes not found...");
    platform::Log::Debug("<color=red>Quotes NOT FOUND!</color>");
    return std::nullopt;
  }
  if (lines->empty()) {
    platform::Log::Debug("Quote not found... " + std::to_string(quoteType));
    platform::Log::Debug("Empty Strings...");
    return std::nullopt;
  }
  return (*lines)[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(lines->size())))];
}
