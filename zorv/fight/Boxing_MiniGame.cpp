/*
 * Runs one boxing bout, from building the background and opponent out of the run's current node to
 * handing back experience, gold and loot. Initialise loads the data and links both boxers to this
 * object, OnGameStart sets them going, and Tick then handles combos, buffs, background sway and
 * the blocking keys. Punches collect in Record; at the end Lose and RefreshEndResults tally that
 * list into the player's totals, which are guarded so that one fight counts once. IsBoss, set
 * while the background loads, later picks the music and the experience. IsPaused and IsActive()
 * gate most of the work done per tick.
 */
#include "zorv/fight/Boxing_MiniGame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/ResetList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/base/Time.h"
#include "platform/core/Callbacks.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/boxing/ZorvArmor.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/fight/Boxer_Player.h"
#include "zorv/fight/SpectatorObjectManager.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/fight/QuickTargetManager.h"
#include "zorv/fight/WeakSpotManager.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/play/SmallScreens.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

// LoadGameData comes first because it creates Opponent, which the Init call further down needs.
// Both boxers get their pointer to this object before the base class initialises.
void Boxing_MiniGame::Initialise() {
  LoadGameData();
  Fighter = Object()->GetComponentInChildren<Boxer_Player>(true);
  Player = Fighter;
  // The screen's own animator sits on the screen; the opponent's and the fighter's are further down.
  Animator = Object()->GetComponent<platform::Animator>();
  // The resting position is read once, so the sway in Tick is always measured from the same point
  // and does not drift.
  if (_bg) backgroundOffset = _bg->LocalPosition();
  if (Fighter) Fighter->Init(this);
  if (Opponent) Opponent->Init(this);
  if (_playerArmor) _playerArmor->Object()->SetActive(false);
  WeakSpots = Object()->GetComponentInChildren<WeakSpotManager>(true);
  // WeakSpots is held under a more general type, so the link back is set only when the component
  // really is a WeakSpotManager; a null pointer fails the cast as well and is skipped.
  if (auto* spots = dynamic_cast<WeakSpotManager*>(WeakSpots)) spots->_miniGame = this;
  MiniGame::Initialise();
  LiveWeakSpots.clear();
  Spectators = Object()->GetComponentsInChildren<ZorvSpectator>(true);
  Has_Combos = Has_Weakspots = Has_Crowd_Throws = true;
  // The game-over screen's voice follows the last fight; the run manager outlives the screen.
  if (ZorvGameManager* gm = ZorvGameManager::Instance())
    GameOverMiniGame::LastFightWasBoss.Set(gm, [] { return Boxing_MiniGame::IsBoss; });
}

void Boxing_MiniGame::LoadGameData() {
  int32_t story = 0, seed = 0;
  BoxerUnitType kind = BoxerUnitType::Default;
  auto& run = ZorvGameManager::GameData;
  std::shared_ptr<::NodeData> node = run ? run->CurrentNode : nullptr;
  if (node) {
    // Every load makes a fresh opponent at full health; the stored ratio is not resumed.
    node->BoxerData = nullptr;
    // The result is read back through node, which points at the same object as the run's
    // CurrentNode. If no data appears there, story and seed stay 0 and the kind stays Default.
    ZorvGameManager::GenerateBoxerData();
    if (node->BoxerData) {
      story = node->BoxerData->BG_Story;
      seed = node->BoxerData->BG_Seed;
      kind = node->BoxerData->Type;
    }
  } else {
    Log::Error("Node NULL");
    // Without a node the fight still gets a random background, while the opponent keeps the
    // Default kind.
    story = FightDice::Get().Range(0, 3);
    seed = FightDice::Get().Range(0, 1000);
  }
  LoadBackground(story, seed, kind);
  // This has to be set before LoadOpponent, which takes the boxer's level from NodeData.
  NodeData = node;
  LoadOpponent(kind);
  // With no opponent there is nothing to fight, so the player is sent to the lobby after a short
  // delay instead of being left on this screen.
  if (!Opponent) {
    Log::Error("Error on Load Game Data... no opponent of kind " + EnumToString(kind));
    Callbacks::After(this, 2, [] { ZorvGameManager::GoToLobby(); });
  }
}

// Sets IsBoss as well as the pictures, so anything that depends on IsBoss must run after this. The
// small helper gives null for an index past the end of a list, which lets short or empty sprite
// lists through without a crash.
void Boxing_MiniGame::LoadBackground(int32_t story, int32_t seed, BoxerUnitType kind) {
  IsBoss = kind == BoxerUnitType::Zorv_0 || kind == BoxerUnitType::Zorv_1 || kind == BoxerUnitType::Zorv_2;
  SpritePtr bg, overlay;
  auto at = [](const std::vector<SpritePtr>& list, size_t i) { return i < list.size() ? list[i] : nullptr; };
  if (IsBoss) {
    const size_t boss = kind == BoxerUnitType::Zorv_0 ? 0 : kind == BoxerUnitType::Zorv_1 ? 1 : 2;
    bg = at(_bossRoom, boss);
    // A boss without a room of its own borrows the first room.
    if (!bg) bg = at(_bossRoom, 0);
    overlay = at(_overlap_BG_Sprites, 3);
  } else {
    // Overlays 0 to 2 belong to the ordinary stories and 3 to the bosses. The clamp keeps an
    // ordinary fight off the boss overlay: story 5 uses overlay 2.
    overlay = at(_overlap_BG_Sprites, static_cast<size_t>(std::clamp(story, 0, 2)));
    const auto& list = story == 0 ? _boxingBG_0 : story == 1 ? _boxingBG_1 : _boxingBG_2;
    // The same seed gives the same picture as long as the list keeps its length. With 5 pictures,
    // seed 13 picks index 3, and so does -13. The check for an empty list also prevents a
    // remainder by zero.
    if (!list.empty()) bg = list[static_cast<size_t>(std::abs(seed)) % list.size()];
  }
  // If no picture was found, the renderer keeps the sprite it already has; the overlay below is
  // hidden instead.
  if (SpriteRenderer* r = _bg ? _bg->GetComponent<SpriteRenderer>() : nullptr; r && bg) r->SetSprite(bg);
  if (_overlapBG) {
    _overlapBG->SetSprite(overlay);
    _overlapBG->Object()->SetActive(overlay != nullptr);
  }
}

// Replaces whatever stands under _boxerParent with a new boxer of the given kind. A missing
// parent, or a kind that is not listed in _opponentTemplates, ends it before anything is built.
void Boxing_MiniGame::LoadOpponent(BoxerUnitType kind) {
  if (!_boxerParent) return;
  for (SceneObject* old : _boxerParent->Children()) {
    // Destruction is delayed by 0.1, so the old boxer is switched off at once to keep it from
    // standing beside the new one.
    old->SetActive(false);
    SceneObject::Destroy(old, 0.1f);
  }
  if (std::find(_opponentTemplates.begin(), _opponentTemplates.end(), kind) == _opponentTemplates.end()) return;
  SceneObject* o = SceneObject::Create("Opponent", _boxerParent);
  Opponent = BuildBoxerTemplate(*o, kind);
  if (!Opponent) return;
  if (NodeData) {
    Opponent->SetBoxerLevel(NodeData);
  } else {
    // SetBoxerLevel is still given a node with boxer data when the run has none: a temporary
    // Varrin node at full health. The NodeData member itself stays null.
    auto stand = std::make_shared<::NodeData>();
    stand->NodeType = static_cast<int32_t>(NodeType::Varrin);
    stand->BoxerData = std::make_shared<::BoxerData>();
    stand->BoxerData->HP_Ratio = 1;
    Opponent->SetBoxerLevel(stand);
  }
}

void Boxing_MiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  ZorvSounds::PlayAnnouncerSound(AnnouncerSoundType::Fight);
  if (Opponent) Opponent->OnGameStart();
  if (Fighter) Fighter->OnGameStart();
  if (UI_Boxing* hud = UI_Boxing::Current()) hud->OnMiniGameStarted();
  // Waits until the end of the frame so the sway is refreshed after the start calls above have
  // run. Fighter is tested again because the callback runs later.
  Callbacks::AtEndOfFrame(this, [this] {
    if (Fighter) Fighter->RefreshSway();
  });
}

void Boxing_MiniGame::Tick() {
  MiniGame::Tick();
  // Catches a value written straight to ComboCount. SetCombo stores the number in both fields, so
  // a change is handled once and not on every tick.
  if (ComboCount != _seenCombo) SetCombo(ComboCount);
  // The player's buffs run out only while the fight runs, in real time despite slow motion.
  if (IsActive() && !IsPaused) ZorvGameManager::UpdatePlayerBuffs(Time::UnscaledDeltaTime());
  // The cosine moves the background up to one unit either side of its resting x. At a factor of
  // 0.1 a full swing takes about 63 units of game time, and at time 0 the shift is +1.
  if (IsActive() && !IsPaused && _bg)
    _bg->SetLocalPosition({backgroundOffset.x + std::cos(Time::GameTime() * 0.1f), backgroundOffset.y, 0});
  if (IsActive() && !IsPaused && !IsMobilePlatform()) {
    bool any = false;
    if (Input::GetKeyDown(KeyCode::S)) any = true, TryBlock(Direction::Down);
    if (Input::GetKeyDown(KeyCode::A)) any = true, TryBlock(Direction::Left);
    if (Input::GetKeyDown(KeyCode::D)) any = true, TryBlock(Direction::Right);
    if (Input::GetKeyDown(KeyCode::W)) any = true, TryBlock(Direction::Up);
    // A release counts only if no blocking key went down in the same tick. Letting go of A while
    // pressing D therefore keeps the new block instead of dropping it at once.
    if (!any && (Input::GetKeyUp(KeyCode::S) || Input::GetKeyUp(KeyCode::A) || Input::GetKeyUp(KeyCode::D) ||
                 Input::GetKeyUp(KeyCode::W)))
      OnPointerUp({0, 0});
  }
  // Cheat keys of debug runs only.
  if (Opponent && Log::IsDebugBuild()) {
    if (Input::GetKeyDown(KeyCode::Alpha1)) Opponent->Kill();
    if (Input::GetKeyDown(KeyCode::Alpha0) && Fighter) Fighter->UpdateHp(-10000, true);
    if (Input::GetKeyDown(KeyCode::Alpha2)) Opponent->SetSleep();
    if (Input::GetKeyDown(KeyCode::Alpha3)) Opponent->SetBurn();
    if (Input::GetKeyDown(KeyCode::Alpha4)) Opponent->SetPoision();
    if (Input::GetKeyDown(KeyCode::Alpha9)) Opponent->RemoveAllBuffs();
    if (Input::GetKeyDown(KeyCode::Alpha5)) return Opponent->RunAway();
    if (Input::GetKeyDown(KeyCode::Alpha6)) return Opponent->Interrupt(0.25f);
  }
}

// While a block is up, a press shows the click effect but does not reach the fighter. The two
// touch flags are set in either case.
void Boxing_MiniGame::OnPointerDown(Vector2 p) {
  if (!IsActive()) return;
  PointerDown = true;
  WeakSpotManager::TouchActive = true;
  if (_isBlocking) {
    PlayEffect(MiniGameEffectType::Click_Effect, p.x, p.y);
    Log::Debug("OnPointerDown " + std::to_string(_isBlocking));
    return;
  }
  if (Fighter) Fighter->OnPointerDown(p);
}

void Boxing_MiniGame::OnPointerUp(Vector2 p) {
  if (!IsActive()) return;
  // The fighter hears of the release first; ending the block afterwards sends it back to idle, so
  // idle is the last thing it is told.
  if (Fighter) Fighter->OnPointerUp(p);
  TryToBlock(p, false, false);
  PointerDown = false;
  WeakSpotManager::TouchActive = false;
}

// Gives the point handed to the fighter for a block in direction d. Center, or a direction whose
// zone is not set, gives the origin.
Vector2 Boxing_MiniGame::BlockCentre(Direction d) const {
  const BoxCollider2D* zone = d == Direction::Up     ? _block_top
                              : d == Direction::Down ? _block_front
                              : d == Direction::Left ? _block_left
                              : d == Direction::Right ? _block_right
                                                      : nullptr;
  if (!zone) return {0, 0};
  const Bounds2D b = zone->Bounds();
  // Bounds whose corners coincide have no size and say nothing useful about the place. The point
  // is then worked out from the object: position (2, 1) with offset (0, 0.5) gives (2, 1.5).
  if (b.min.x != b.max.x || b.min.y != b.max.y) return b.Center();
  const Vector3 at = zone->Object()->Position();
  return {at.x + zone->offset.x, at.y + zone->offset.y};
}

// _isBlocking takes the fighter's own answer, so a refused block leaves it false and a later
// release has nothing to undo. Center returns early and leaves the flag as it was.
void Boxing_MiniGame::TryBlock(Direction d) {
  if (!Fighter || d == Direction::Center) return;
  const Vector2 c = BlockCentre(d);
  switch (d) {
    case Direction::Up: _isBlocking = Fighter->TryBlockTop(c, false); break;
    case Direction::Down: _isBlocking = Fighter->TryBlockFront(c, false); break;
    case Direction::Left: _isBlocking = Fighter->TryBlockLeft(c, false); break;
    case Direction::Right: _isBlocking = Fighter->TryBlockRight(c, false); break;
    default: break;
  }
}

// Acts only on a release while a block is up, and then ends that block. The point and the last
// flag have no influence.
void Boxing_MiniGame::TryToBlock(Vector2, bool isDown, bool) {
  if (!isDown && _isBlocking) {
    UnBlock();
    Log::Debug(" UNBLOCK...");
  }
}

void Boxing_MiniGame::UnBlock() {
  _isBlocking = false;
  if (Fighter) Fighter->OnReturnToIdle();
}

// Stops or resumes both boxers along with the game flag. The cursor in use is saved on pausing and
// put back on resuming, so calls should alternate: a second pause in a row would overwrite the
// saved cursor.
void Boxing_MiniGame::SetPaused(bool paused) {
  Log::Debug("Pausing... " + std::to_string(paused));
  SetGamePaused(paused);
  if (Opponent) Opponent->SetPaused(paused);
  if (Fighter) Fighter->Working = !paused;
  if (paused) {
    cachedCursor = GetCursor();
    SetCursor(FightCursor::Default);
  } else {
    SetCursor(cachedCursor);
  }
}

// Changes just the flag that Tick reads; boxers and cursor are left to SetPaused.
void Boxing_MiniGame::SetGamePaused(bool paused) {
  IsPaused = paused;
  Log::Debug("<color=lime> Setting game paused: </color>" + std::to_string(paused));
}

void Boxing_MiniGame::SetCombo(int32_t value) {
  // Stored before the check on Has_Combos. Otherwise, with combos switched off, Tick would see a
  // difference on every tick and keep calling this.
  _seenCombo = ComboCount = value;
  if (!Has_Combos) return;
  // _combo still holds the previous value here. Falling from 5 to 0 plays the miss sound, falling
  // from 3 to 0 does not, as combos below 4 are not announced either.
  if (value < _combo && _combo >= 4) ZorvSounds::PlayComboMiss();
  _combo = value;
  UI_Boxing* hud = UI_Boxing::Current();
  if (value <= 0) {
    if (hud) hud->OnComboUpdated(0, "");
    return;
  }
  // The best combo is kept from the first hit on, and RefreshEndResults later compares it with the
  // run's record.
  comboMax = std::max(comboMax, value);
  if (value < 4) return;
  // At 4, 8, 12 and so on both calls are made; at 5, 6 or 7 only the one below.
  if (value % 4 == 0) OnSpectatorThrow(20);
  OnSpectatorThrowUsable(5);
  // A combo text still on screen is removed first, so that two do not overlap.
  if (_comboText && _comboText->Object()->ActiveSelf() && !_comboText->IsDying()) _comboText->Kill();
  MiniGameEffect* text = PlayEffect(MiniGameEffectType::DmgText, 0, 0);
  _comboText = text;
  const std::string word = ComboWord(value);
  // These steps match the cases in ComboWord, so change both together or the voice and the written
  // word will disagree. The match is exact: a combo that jumps from 5 to 7 gets no call.
  static const std::pair<int32_t, AnnouncerSoundType> calls[] = {
      {6, AnnouncerSoundType::Crazy},  {8, AnnouncerSoundType::Rampage},        {10, AnnouncerSoundType::Frenzy},
      {15, AnnouncerSoundType::Fury},  {20, AnnouncerSoundType::Humiliation},   {25, AnnouncerSoundType::Maniac},
      {30, AnnouncerSoundType::Dominating}};
  for (const auto& [at, call] : calls)
    if (at == value) ZorvSounds::PlayAnnouncerSound(call);
  if (hud) hud->OnComboUpdated(value, word);
  Log::Debug("COMBO: " + std::to_string(value));
  if (text) {
    // The table's text is not a format string: a stray brace in it must not throw.
    std::string shown = word;
    // Steps without a word of their own show the number, so with the text given here a combo of 5
    // reads "COMBO X5!".
    if (shown.empty())
      shown = FormatText(GameStringPool::GetString(StringValueType::ZORV_FIGHT_COMBO_BIG, "COMBO X{0}!"),
                         {std::to_string(value)});
    text->SetString(shown, value + 1000);
    text->SetTextColor(GetComboColor(value));
    text->SetAnimationId();
    // Longer combos are drawn bigger, up to twice the size at 30.
    text->ChangeScale(std::min(static_cast<float>(value) / 30 + 1, 2.f));
  }
  if (!word.empty()) ZorvSounds::PlayCombo();
}

// An empty result means that this step has no word. SetCombo relies on that to show the numbered
// text and to leave out the combo sound.
std::string Boxing_MiniGame::ComboWord(int32_t combo) {
  switch (combo) {
    case 6: return GameStringPool::GetString(StringValueType::ZORV_COMBO_CRAZY, "CRAZY");
    case 8: return GameStringPool::GetString(StringValueType::ZORV_COMBO_RAMPAGE, "RAMPAGE");
    case 10: return GameStringPool::GetString(StringValueType::ZORV_COMBO_FRENZY, "FRENZY");
    case 15: return GameStringPool::GetString(StringValueType::ZORV_COMBO_FURY, "FURY");
    case 20: return GameStringPool::GetString(StringValueType::ZORV_COMBO_HUMILIATION, "HUMILIATION");
    case 25: return GameStringPool::GetString(StringValueType::ZORV_COMBO_MANIAC, "MANIAC");
    case 30: return GameStringPool::GetString(StringValueType::ZORV_COMBO_DOMINATING, "DOMINATING");
    default: return "";
  }
}

// Maps the combo to a place on the gradient from 0 to 1, moving 0.05 per hit after the third: 4
// gives 0.05, 13 gives 0.5, and from 23 on it stays at the end colour.
Color Boxing_MiniGame::GetComboColor(int32_t combo) const {
  return _comboColor.Evaluate(std::clamp(static_cast<float>(combo - 3) * 0.05f, 0.f, 1.f));
}

void Boxing_MiniGame::Lose() {
  // The game over scores the hit rate and the hits received: this fight's punches count too.
  int32_t thrown = 0, landed = 0, received = 0;
  // Low and blocked punches count as thrown but not landed. Three misses, two blocked punches and
  // five to the head give 10 thrown and 5 landed.
  for (const BoxingRecordData& a : Record.Record()) switch (a.Action) {
      case PlayerAction::Miss:
      case PlayerAction::BelowBelt:
      case PlayerAction::Blocked_By_Opponent: ++thrown; break;
      case PlayerAction::Head_Punch:
      case PlayerAction::Stomach_Punch: ++thrown, ++landed; break;
      case PlayerAction::Hit_Received: ++received; break;
      default: break;
    }
  // Must come before OnGameOver, or the totals would lack this fight when the score is worked out.
  CountHitTotals(received, thrown, landed);
  ZorvGameManager::OnGameOver();
  OnLoss();
  MiniGameCamera::SetSwaying(false);
  if (Animator && Animator->HasParameter("OnDie")) Animator->SetTrigger("OnDie");
  if (Opponent) Opponent->OnPlayerDie();
  if (Fighter) Fighter->Kill();
}

void Boxing_MiniGame::OnWin() {
  MiniGame::OnWin();
  if (Fighter) Fighter->OnWin();
  for (ZorvSpectator* s : Spectators) s->OnWin();
  // The win is counted only if a run with records exists. A boss adds to its own counter on top of
  // the general one.
  if (auto& run = ZorvGameManager::GameData; run && run->GameRecords) {
    ZorvRecords& r = *run->GameRecords;
    ++r.Boxers;
    const BoxerUnitType kind = Opponent ? Opponent->TypeOfUnit() : BoxerUnitType::Default;
    if (kind == BoxerUnitType::Zorv_0) ++r.Zorv_0;
    if (kind == BoxerUnitType::Zorv_1) ++r.Zorv_1;
    if (kind == BoxerUnitType::Zorv_2) ++r.Zorv_2;
    Log::Debug(" Defeated: " + EnumToString(kind));
  }
}

void Boxing_MiniGame::FinishGame() {
  BoxingFight::FinishGame();
  // Stops the fighter, then clears the weak spots and tells the spectators' objects, so that
  // nothing from the fight goes on behind the end screen.
  if (Fighter) Fighter->Working = false;
  if (auto* spots = dynamic_cast<WeakSpotManager*>(WeakSpots)) spots->KillAll();
  SpectatorObjectManager::OnGameFinished();
}

bool Boxing_MiniGame::CatchThrownObjects(Vector2 p) { return SpectatorObjectManager::CheckCollision(p); }

// Only shows the item's picture; what the item does is not applied here.
void Boxing_MiniGame::OnItemUsed(const ZorvItemData& item) {
  if (MiniGameEffect* e = PlayEffect(MiniGameEffectType::Item_Effect, 0, 0))
    e->SetMainSprite(Sprite::TryLoad(item.GetSprite()));
}

void Boxing_MiniGame::OnPlayerArmorBroke() {
  if (_playerArmor) _playerArmor->Break(nullptr);
}

// Lose and RefreshEndResults both call this with counts from the same record, so the first call
// wins and later ones are ignored. The flag is set even when there is no player data to add to.
void Boxing_MiniGame::CountHitTotals(int32_t received, int32_t thrown, int32_t landed) {
  if (_hitTotalsCounted) return;
  _hitTotalsCounted = true;
  if (ZorvPlayerData* p = ZorvGameManager::GetPlayerData()) {
    p->TotalHits_Received += received;
    p->TotalHits += thrown;
    p->TotalHits_Landed += landed;
  }
}

// Tallies the finished fight. Hit totals and run records are updated whatever the outcome, while
// loot and the list of rewards are made only for a win.
void Boxing_MiniGame::RefreshEndResults() {
  auto& run = ZorvGameManager::GameData;
  // The run's current node goes first; the node remembered at load time is used when the run has
  // none.
  const ::NodeData* node = run && run->CurrentNode ? run->CurrentNode.get() : NodeData.get();
  int32_t exp = ZorvGameManager::GetExperienceGain();
  // The elite test comes before the boss test, so a boss met on an elite node gives 2 and not 3.
  if (node && node->GetNodeType() == NodeType::Varrin_Elite) exp = 2;
  else if (IsBoss) exp = 3;
  int32_t goldCaught = 0, goldStolen = 0, gems = 0;
  if (node && node->BoxerData) {
    goldCaught = node->BoxerData->GoldBonusCaught;
    goldStolen = node->BoxerData->GoldStolen;
    gems = node->BoxerData->GemsCaught;
  }
  int32_t misses = 0, head = 0, body = 0, oppBlocked = 0, blocks = 0, received = 0;
  for (const BoxingRecordData& a : Record.Record()) switch (a.Action) {
      case PlayerAction::Miss:
      case PlayerAction::BelowBelt: ++misses; break;
      case PlayerAction::Head_Punch: ++head; break;
      case PlayerAction::Stomach_Punch: ++body; break;
      case PlayerAction::Blocked_By_Opponent: ++oppBlocked; break;
      case PlayerAction::Blocked_By_Player: ++blocks; break;
      case PlayerAction::Hit_Received: ++received; break;
    }
  // Must stay the same sum as in Lose, because whichever of the two runs first supplies the
  // player's totals.
  const int32_t thrown = misses + head + body + oppBlocked, landed = head + body;
  CountHitTotals(received, thrown, landed);
  if (run && run->GameRecords) {
    ZorvRecords& r = *run->GameRecords;
    // Counted ahead of the win check further down, unlike the counters in OnWin, which go up only
    // on a win.
    ++r.Boxers_InGame;
    const BoxerUnitType kind = Opponent ? Opponent->TypeOfUnit() : BoxerUnitType::Default;
    if (kind == BoxerUnitType::Zorv_0) ++r.Zorv_0_InGame;
    if (kind == BoxerUnitType::Zorv_1) ++r.Zorv_1_InGame;
    if (kind == BoxerUnitType::Zorv_2) ++r.Zorv_2_InGame;
    r.ComboMax = std::max(r.ComboMax, comboMax);
  }
  if (Log::IsDebugBuild()) {
    Log::Debug(fmt::format("<color=aqua>Battle RECORD misses {0} headHit {1} bodyHit {2} OpponnentBlocked {3} hitReceived {4} Blocks {5}</color>",
                           misses, head, body, oppBlocked, received, blocks));
    // With the usual rounding mode, halves go to the even number: 1 of 8 landed is 12.5 and shows
    // 12, 3 of 8 is 37.5 and shows 38. No punches thrown gives 0 instead of a division by zero.
    const double accuracy = thrown > 0 ? std::nearbyint(landed * 100.0 / thrown) : 0;
    Log::Debug(FormatText("<color=aqua>Total hits thrown {0} hits Landed {1} Accurracy {2}%</color>",
                          {std::to_string(thrown), std::to_string(landed), std::to_string(static_cast<int64_t>(accuracy))}));
  }
  if (!IsWin) return;
  int32_t gold = 0;
  std::vector<ZorvItemData> loot;
  if (node && node->Loot && node->Loot->Items)
    for (const ZorvItemData& item : *node->Loot->Items) {
      // Gold and gems become plain amounts for the end screen, and everything else goes on as
      // items. Gems add to those caught in the fight: 2 caught and 3 in the loot make 5.
      if (item.Name == ZorvItemName::Gold) gold += item.Value;
      else if (item.Name == ZorvItemName::Gems) gems += item.Value;
      else loot.push_back(item);
    }
  if (!loot.empty()) ZorvGameManager::AddLootItems(&loot, false);
  // Experience and gold are listed even at 0. Gems and the bonus appear only above 0, and the
  // bonus joins both sources: 5 stolen and 3 caught show as 8.
  std::vector<MiniGameEndData> data{{ZorvAttribute::ExpTotal, exp}, {ZorvAttribute::Gold, gold}};
  if (gems > 0) data.push_back({ZorvAttribute::Gem, gems});
  if (goldStolen + goldCaught > 0) data.push_back({ZorvAttribute::Gold_Bonus, goldStolen + goldCaught});
  EndGameData = data;
  Log::Debug("EXP WON !  " + std::to_string(exp));
}

void Boxing_MiniGame::SaveBoxingData() {
  auto& run = ZorvGameManager::GameData;
  // The ratio is written to the run's own node, so without a run, a node, its boxer data or an
  // opponent there is nowhere to put it or nothing to save.
  if (!run || !run->CurrentNode || !run->CurrentNode->BoxerData || !Opponent) return;
  run->CurrentNode->BoxerData->HP_Ratio = Opponent->HP_Ratio();
  Log::Debug("Saving Boxer Ratio: " + std::to_string(Opponent->HP_Ratio()));
}

void Boxing_MiniGame::MakeSpectatorsCheer(float time) {
  for (ZorvSpectator* s : Spectators) s->Cheer(time);
}

void Boxing_MiniGame::MakeGrabSound(float volume) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(_grabSound, volume);
}

void Boxing_MiniGame::OnOutOfStamina() {
  // An empty list has no valid index, so it must be ruled out before one is drawn.
  if (_outOfStamina.empty()) return;
  const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(_outOfStamina.size())));
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(_outOfStamina[pick], 1);
}

void Boxing_MiniGame::OnGrabInterrupted() {
  if (Opponent) Opponent->Interrupt(0.7f);
  MakeGrabSound(1);
  OnSpectatorThrowUsable(100);
}

void Boxing_MiniGame::OnGrabFinished() {
  MakeGrabSound(1);
  if (Opponent) Opponent->OnReturnToIdle();
  // Only a fighter still pushing is sent to idle; one that has moved on to another state is not
  // cut short.
  if (Fighter && Fighter->State() == Boxer_Player::PlayerBoxerState::Pushing) Fighter->OnReturnToIdle();
}

// The opponent's state is looked at when the frame ends, not when this is called. A punch no
// longer being charged by then is left alone.
void Boxing_MiniGame::TryDestroyCharge() {
  Callbacks::AtEndOfFrame(this, [this] {
    if (Opponent && Opponent->State() == Boxer_Opponent::BoxerState::ChargingPunch) {
      Opponent->Interrupt(0.5f);
      OnSpectatorThrowUsable(100);
    }
  });
}

// Erasing first keeps a spot in the list at most once, and adding it again moves it to the end.
// Forcing spots keep their marker even when the opponent takes them in. The spot is dereferenced,
// so it must not be null.
void Boxing_MiniGame::AddWeakSpot(WeakSpot* spot) {
  std::erase(LiveWeakSpots, spot);
  LiveWeakSpots.push_back(spot);
  // A spot behind armour shows no marker: a punch there is soaked first.
  if (Opponent && Opponent->AddWeakSpot(spot->Object()) && spot->Type != WeakSpotType::Forcing)
    QuickTargetManager::RemoveFromTarget(spot);
}

// Removing a spot that is not in the list does nothing.
void Boxing_MiniGame::RemoveWeakSpot(WeakSpot* spot) { std::erase(LiveWeakSpots, spot); }

void Boxing_MiniGame::IsDimmed(bool dimmed) {
  BoxingFight::IsDimmed(dimmed);
  // The base class hears every call, but the animator and the colour are touched only when the
  // state really changes.
  if (dimmed == _isBgDimmed) return;
  _isBgDimmed = dimmed;
  Log::Debug("BG DImmed " + std::to_string(dimmed));
  if (Animator && Animator->HasParameter(IS_DIMMED)) Animator->SetBool(IS_DIMMED, dimmed);
  // The screen's dim look: the ring behind the fighters darkens.
  if (SpriteRenderer* r = _bg ? _bg->GetComponent<SpriteRenderer>() : nullptr)
    r->SetColor(dimmed ? Color{0.55f, 0.55f, 0.6f, 1} : Color{1, 1, 1, 1});
}

void Boxing_MiniGame::ShakeDown() { MiniGameCamera::ShakeDown(); }
void Boxing_MiniGame::Flicker() {
  if (Animator && Animator->HasParameter("OnStateChanged")) Animator->SetTrigger("OnStateChanged");
}
void Boxing_MiniGame::PlayDropSound() {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(_dropSound, 1);
}

// Places a floating number one unit above y, raised as far as needed to clear the others. With
// three quick hits at y 0, the first stands at 1, the second one DamageTextStep higher and the
// third two steps higher.
void Boxing_MiniGame::ShowDamageText(const std::string& text, float x, float y, float scale) {
  // Above any number still showing at this spot, so consecutive hits stay readable.
  std::erase_if(_damageTexts, [](const Ref<SceneObject>& t) { return !t; });
  // The margin keeps a number just placed from counting as in the way again through rounding;
  // the passes are few, as only a second of numbers is kept.
  constexpr float margin = 1e-3f;
  float at = y + 1;
  // Moving clear of one number can bring the new one into reach of another already checked, so the
  // list is gone through again until nothing moves. Each move goes upward, and the number of
  // passes is capped by the list's length.
  for (size_t pass = 0; pass <= _damageTexts.size(); ++pass) {
    bool moved = false;
    for (const Ref<SceneObject>& t : _damageTexts) {
      const platform::Vector3 p = t->Position();
      if (std::abs(p.x - x) < DamageTextWidth && std::abs(p.y - at) < DamageTextStep - margin) {
        at = p.y + DamageTextStep;
        moved = true;
      }
    }
    if (!moved) break;
  }
  SceneObject* o = SceneObject::Create("DmgText", Object());
  o->SetPosition({x, at, -3});
  // Remembered so that later numbers can avoid this one; the entry is dropped on a later call once
  // the object is gone.
  _damageTexts.emplace_back(o);
  auto* t = o->AddComponent<WorldText>(text);
  t->SetFontSize(7.f * scale);
  t->SetSortingOrder(50);
  SceneObject::Destroy(o, 1.2f);
}

// Looks up the effect's asset and passes its damage per interval on to the overload that changes
// health. A Null effect or a missing asset does nothing.
void Boxing_MiniGame::ApplyDamage(const ZorvEffectInformation& buff) {
  if (buff._effect == MiniGameEffectType::Null) return;
  Log::Debug("Apply Buff Interval..." + EnumToString(buff._effect));
  auto asset = ZorvGameManager::GetScriptableEffect(buff._effect);
  if (!asset) return;
  ApplyDamage(static_cast<float>(ZorvBoxingManager::GetPerIntervalDMG(*asset)), asset->_dmgType, asset->_target);
}

void Boxing_MiniGame::RemoveBuff(const ZorvEffectInformation& buff) {
  if (buff._effect == MiniGameEffectType::Null) return;
  Log::Debug("Remove Buff..." + EnumToString(buff._effect));
  BoxingFight::RemoveBuff(buff);
}

// Adding a buff is only logged here, while RemoveBuff also calls the base class.
void Boxing_MiniGame::AddBuff(const ZorvEffectInformation& buff) { Log::Debug("Add Buff..." + EnumToString(buff._effect)); }

// The sign decides who is affected: a negative amount heals the player by its absolute value, a
// positive one hurts the opponent, and 0 does nothing. The target is used for the log alone.
void Boxing_MiniGame::ApplyDamage(float damage, ZorvDamageType type, ZorvBuffTarget target) {
  if (Log::IsDebugBuild())
    Log::Debug(fmt::format("<color=lime> Applying DMG: {0} Type: {1} Target: {2} </color> ", damage, EnumToString(type),
                           EnumToString(target)));
  if (damage == 0) return;
  if (damage < 0) {
    ZorvGameManager::AddHP(ZorvBoxingManager::Truncate(std::fabs(damage)), true, true);
    return;
  }
  if (!Opponent) return;
  const int32_t n = ZorvBoxingManager::Truncate(damage);
  Log::Debug("Updating HP: " + std::to_string(n));
  const Vector2 c = Opponent->GetBodyCenter();
  // The arguments are out of order on purpose of the markup: colour, minus sign, number. Magic
  // damage of 12 becomes "<color=#00ffffff>-12</color>".
  Opponent->ApplyDamageText(
      fmt::format("<color={1}>{2}{0}</color>", n, type == ZorvDamageType::Magic ? "#00ffffff" : "#ffd200ff", "-"), c.x, c.y);
  Opponent->UpdateHp(n);
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("spell_collision_0", 1, SoundPitchLevels::PitchLevel::High);
}

void Boxing_MiniGame::OnSpellCast(const ZorvSpellData& spell) {
  if (MiniGameEffect* e = PlayEffect(MiniGameEffectType::Item_Effect, 0, 0)) {
    const std::string picture = spell.GetSprite();
    // A spell without a picture clears the sprite instead of trying to load an empty name.
    e->SetMainSprite(picture.empty() ? nullptr : Sprite::TryLoad(picture));
  }
  // The cast is counted even if no effect could be shown.
  if (auto& run = ZorvGameManager::GameData) ++run->SpellsUsed_Count;
}

MiniGame::ClipPtr Boxing_MiniGame::MusicClip() const {
  // Relies on IsBoss, so the opponent's kind must be loaded before the music is asked for. A boss
  // with an empty music list gets the ordinary clip.
  if (IsBoss && !_bossMusic.empty()) {
    Log::Debug("Boss Music...");
    return AudioClip::Load(_bossMusic[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(_bossMusic.size())))]);
  }
  return MiniGame::MusicClip();
}

void Boxing_MiniGame::OnDestroyed() {
  BoxingFight::OnDestroyed();
  // A fight closed while paused must not leave the pause flag set.
  IsPaused = false;
}

namespace {
// The fight's switches start at their shipped values again.
const bool kReset = platform::ResetList::Add("fight switches", [] {
  // The lambda captures nothing because these switches belong to the class and not to one fight,
  // so they outlive it and need resetting by hand.
  Boxing_MiniGame::Has_Combos = Boxing_MiniGame::Has_Weakspots = Boxing_MiniGame::Has_Crowd_Throws = true;
  Boxing_MiniGame::IsBoss = false;
});
}  // namespace
