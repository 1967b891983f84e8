/*
 * Plays a tug of war over one shared number, value, which starts at 0.5: the player wins when it
 * sinks to 0 and loses when the pose derived from it reaches 0.99. ArmWrestlerArms steps both
 * wrestlers and picks the opponent's actions, ArmWrestlerOpponent shows them, and
 * MiniGame_ArmWrestling handles input, start and result. The start is a chain of delays:
 * OnGameStart waits 1 s for Appear, which waits 0.8 s before OnOpponentReady makes the game
 * active, and the first decision follows 0.4 s later. Until it is active, taps and stepping are
 * ignored.
 */
#include "zorv/arcade/games/ArmWrestlingMiniGame.h"

#include <cmath>

#include "foundation/GameSounds.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/WorldText.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvShopManager.h"

using namespace platform;
using WrestlerState = ArmWrestlerArms::WrestlerState;

namespace {
const char* StateName(WrestlerState s) {
  switch (s) {
    case WrestlerState::Idle: return "Idle";
    case WrestlerState::Pushing: return "Pushing";
    case WrestlerState::Blocking: return "Blocking";
    default: return "Null";
  }
}
void Low(const std::string& sound) { arcade::OneShot(sound, 1, SoundPlayer::PitchLevel::Low); }
}  // namespace

// Sounds play only for the opponent and only on a real change, so Step can set the player to
// Blocking every frame of a hold without noise. The camera shake is worked out on every call.
void ArmWrestlerArms::Wrestler::SetState(WrestlerState next) {
  if (next != state && !IsPlayer) {
    switch (next) {
      case WrestlerState::Idle: Low(GameSounds::Get_Male_OnEffect()); break;
      case WrestlerState::Pushing:
        Low("male_charge_0");
        arcade::Pulse(HapticStrength::Heavy);
        break;
      case WrestlerState::Blocking: Low(GameSounds::Get_Male_OnAttack()); break;
      default: break;
    }
  }
  state = next;
  if (!Arms || !OtherWrestler) return;
  const WrestlerState other = OtherWrestler->state;
  // The camera shakes while one side pushes against the other's block. Whichever side changes last
  // compares itself with the other, so the flag fits both.
  if (next == WrestlerState::Pushing) Arms->CameraShaking = other == WrestlerState::Blocking;
  else if (next == WrestlerState::Blocking) Arms->CameraShaking = other == WrestlerState::Pushing;
  else Arms->CameraShaking = false;
}

// UpdateStamina keeps the value at 0 or above, so this asks whether it is practically zero, with
// room for float rounding.
bool ArmWrestlerArms::Wrestler::IsOutOfStamina() const { return std::fabs(Stamina) < 1e-5f; }

// Losses and recovery both grow with valueAdjust: at 1.2 a change of -5 takes 6. Arms must be set,
// which Init does.
void ArmWrestlerArms::Wrestler::UpdateStamina(float change) {
  Stamina = std::clamp(Stamina + Arms->valueAdjust * change, 0.f, max_stamina);
}

// Moves the balance if this side is pushing, then pays or regains stamina. Before valueAdjust is
// applied, idling regains 10 a second, pushing costs 10 and blocking costs 5. An open push moves
// value by 0.1 a second, so one second takes it from 0.5 to 0.6 for the opponent; against a block
// it is 4% of that, or 0.004.
void ArmWrestlerArms::Wrestler::UpdateWrestler(float dt) {
  float rate = 1;
  switch (state) {
    case WrestlerState::Idle: rate = 10; break;
    case WrestlerState::Pushing: rate = -10; break;
    case WrestlerState::Blocking: rate = -5; break;
    default: break;
  }
  if (state == WrestlerState::Pushing) {
    // A blocker without stamina no longer holds anything back, even though its state still says
    // Blocking.
    const bool blocked = OtherWrestler->state == WrestlerState::Blocking && !OtherWrestler->IsOutOfStamina();
    const float push = 0.1f * dt * Arms->valueAdjust;
    // The player pushes the balance down, towards the player's own win.
    Arms->value += (IsPlayer ? -1.f : 1.f) * (blocked ? push * 0.04f : push);
  }
  UpdateStamina(rate * dt);
  if (IsPlayer && StaminaBar) {
    // Stamina is read as a percentage of the saved full width: 40 draws the bar at 0.4 of it. The
    // height stays the same.
    const float s = StaminaBarScale.x * Stamina * 0.01f;
    StaminaBar->Object()->SetLocalScale({s, StaminaBarScale.y});
    StaminaBar->SetColor(Arms->SPGradient(Stamina * 0.01f));
  }
}

// Takes a tap of strength 0 to 1 from the player. With valueAdjust at 1, a full tap lowers value
// by 0.02 against an idle opponent and by 0.01 against a pushing one. Against a block that still
// has stamina the sign flips and value rises by 0.0014, so tapping into a block slightly helps the
// opponent.
void ArmWrestlerArms::Wrestler::ReceiveHit(float strength) {
  const float p = strength * -0.02f;
  if (state == WrestlerState::Blocking && !IsOutOfStamina()) {
    Arms->value += p * -0.07f * Arms->valueAdjust;
    Arms->OnBlock();
    arcade::Pulse(HapticStrength::Medium);
    return;
  }
  Low(GameSounds::Get_Male_OnEffect());
  Arms->value += Arms->valueAdjust * p * (state == WrestlerState::Pushing ? 0.5f : 1.f);
}

// Resets both wrestlers and then links them, because assigning a fresh Wrestler wipes its
// pointers. Those pointers lead into this component, so it must stay at its address. The bar's
// current scale is taken as full width, so this has to run before stamina rescales it.
void ArmWrestlerArms::Init(MiniGame_ArmWrestling* game) {
  if (_barOpponent) _barOpponent->SetActive(false);
  MiniGame = game;
  Player = Wrestler{};
  Player.IsPlayer = true;
  Player.StaminaBar = Player.BarSprite = _barPlayer;
  if (_barPlayer) Player.StaminaBarScale = _barPlayer->Object()->LocalScale();
  Opponent = Wrestler{};
  Player.OtherWrestler = &Opponent;
  Opponent.OtherWrestler = &Player;
  Player.Arms = Opponent.Arms = this;
  value = 0.5f;
  // A value of 0.5 gives the upright pose, so this first update cannot end the game.
  UpdateArmPosition();
}

void ArmWrestlerArms::OnGameStart() { DecideOnNextAction(); }

// A tap costs 5 stamina, or whatever is left, and hits with a fifth of that cost: 3 left gives a
// strength of 0.6, and an empty bar gives a tap that moves nothing. Keeping the finger down turns
// the tap into a block in Step.
void ArmWrestlerArms::OnPointerDown() {
  pointerDownTimer = 0;
  isPointerDown = true;
  const float cost = Player.Stamina < 5 ? Player.Stamina : 5.f;
  Player.UpdateStamina(-cost);
  Opponent.ReceiveHit(cost / 5);
}

void ArmWrestlerArms::OnPointerUp() {
  pointerDownTimer = 0;
  isPointerDown = false;
  Player.SetState(WrestlerState::Idle);
}

void ArmWrestlerArms::OnBlock() {
  if (MiniGame) {
    const Vector3 p = Object()->Position();
    MiniGame->PlayEffect(MiniGameEffectType::DmgText, p.x + Random::Range(-0.5f, 0.5f), p.y + Random::Range(-0.5f, 0.5f));
  }
  LastDecision = "Block";
  Low("little_laugh");
}

// Hides the bar's parent, which takes the frame and the stamina label away with it.
void ArmWrestlerArms::OnGameFinished() {
  if (_barPlayer && _barPlayer->Object()->Parent()) _barPlayer->Object()->Parent()->SetActive(false);
}

void ArmWrestlerArms::SetState(WrestlerState next) {
  if (next == state) return;
  state = next;
  OnStateChanged();
}

void ArmWrestlerArms::DecideOnNextAction() {
  // Clearing the state first lets SetState see a change even when the same action is drawn twice,
  // so its sound check and figure update still run.
  state = WrestlerState::Null;
  // The integer range leaves out its upper bound, so this draws 0, 1 or 2.
  auto r = static_cast<WrestlerState>(Random::Range(0, 3));
  if (r == WrestlerState::Pushing) {
    // Two pushes in a row are allowed. A third is swapped for a block or a rest and the count
    // starts over, so the player gets an opening.
    if (++PushingCount == 3) {
      r = GameSpecs::IsSuccess(50) ? WrestlerState::Blocking : WrestlerState::Idle;
      PushingCount = 0;
    }
  } else {
    PushingCount = 0;
  }
  SetState(r);
  // Step counts this down and then decides again, so each action lasts one to two seconds.
  actionTimer = Random::Range(1.f, 2.f);
}

void ArmWrestlerArms::OnStateChanged() {
  Opponent.SetState(state);
  if (Figure) Figure->UpdateState(state);
  LastDecision = std::string(StateName(state)) + "\np: " + std::to_string(static_cast<int>(Player.Stamina));
  UpdateDebugText();
}

void ArmWrestlerArms::UpdateDebugText() {
  if (debugText) debugText->SetText(LastDecision);
}

// Two straight lines that meet at the upright pose when v is 0.5. With upright at 0.337, a v of
// 0.25 gives 0.1685, 0.75 gives 0.6685 and 1 gives 1. The losing pose of 0.99 is therefore reached
// at a v of about 0.992.
float ArmWrestlerArms::PoseFor(float v) {
  return v > 0.5f ? (v - 0.5f) * 2 * 0.663f + _halfwayPoint : v * 2 * _halfwayPoint;
}

// Turns value into a pose, reports a win or loss at either end and leans the arms. The pose is
// clamped before it is stored, so the arms do not swing past their last position.
void ArmWrestlerArms::UpdateArmPosition() {
  float pose = PoseFor(value);
  if (pose <= 0) {
    pose = 0;
    if (MiniGame) MiniGame->OnWin();
  } else if (pose >= 0.99f) {
    pose = 0.99f;
    if (MiniGame) MiniGame->OnLoss();
  }
  Pose = pose;
  // The arms lean from the opponent's side (pose 0.99) through upright (0.337) to the player's (0).
  if (ArmPivot) {
    // Upright is not midway between the ends, so each side has its own divisor: pose 0 gives -80,
    // 0.337 gives 0 and 0.99 gives 80 degrees.
    const float angle = pose < _halfwayPoint ? (pose - _halfwayPoint) / _halfwayPoint * 80.f
                                             : (pose - _halfwayPoint) / (0.99f - _halfwayPoint) * 80.f;
    ArmPivot->SetRotation(-angle);
  }
}

// The order matters: holds and new decisions set the states first, then both wrestlers act on
// them, and the pose is checked last so that it sees both moves. valueAdjust climbs by 0.2 a
// second up to its limit, which makes a long match faster.
void ArmWrestlerArms::Step(float dt) {
  if (valueAdjust <= value_adjust_max) valueAdjust = std::min(value_adjust_max, valueAdjust + 0.2f * dt);
  if (isPointerDown) {
    pointerDownTimer += dt;
    // A touch shorter than 0.1 s stays a plain tap; a longer one blocks until OnPointerUp returns
    // the player to Idle.
    if (pointerDownTimer > 0.1f) Player.SetState(WrestlerState::Blocking);
  }
  // The timer is first set by the opening decision, so nothing is decided here before OnGameStart
  // has run.
  if (actionTimer > 0) {
    actionTimer -= dt;
    if (actionTimer <= 0) DecideOnNextAction();
  }
  Player.UpdateWrestler(dt);
  Opponent.UpdateWrestler(dt);
  UpdateArmPosition();
}

void ArmWrestlerArms::Tick() {
  if (MiniGame && MiniGame->IsActive()) Step(Time::DeltaTime());
}

void ArmWrestlerOpponent::Init(MiniGame_ArmWrestling* game) {
  MiniGame = game;
  gameStarted = false;
}

void ArmWrestlerOpponent::Show(const std::string& look, Color tint, float scale) {
  Look = look;
  if (!Figure) return;
  Figure->Object()->SetActive(true);
  Figure->SetColor(tint);
  arcade::SetSpriteSize(Figure, {3.6f * scale, 3.6f * scale});
}

void ArmWrestlerOpponent::UpdateState(WrestlerState state) {
  switch (state) {
    case WrestlerState::Idle: return Idle();
    case WrestlerState::Pushing: return Force();
    case WrestlerState::Blocking: return Defend();
    default: return;
  }
}

// Blows the whistle with the opponent's first action after Init and not again. Appear does not go
// through here, so the entrance itself is silent in that respect.
void ArmWrestlerOpponent::CheckWhistle() {
  if (gameStarted) return;
  gameStarted = true;
  if (MiniGame) MiniGame->PlayWhistle();
}

void ArmWrestlerOpponent::Idle() {
  CheckWhistle();
  Show("Idle", Color::White(), 1);
}
void ArmWrestlerOpponent::Force() {
  CheckWhistle();
  Show("Force", {1, 0.6f, 0.6f, 1}, 1.08f);
}
void ArmWrestlerOpponent::Defend() {
  CheckWhistle();
  Show("Defend", {0.65f, 0.75f, 1, 1}, 0.95f);
}

void ArmWrestlerOpponent::Appear() {
  Show("Appear", Color::White(), 1);
  Low(GameSounds::Get_Male_OnSpeak());
  // The appearing figure settles after a moment, then reports ready.
  Updater::InvokeOnDelay([this] { OnIdle(); }, 0.8f, this);
}

void ArmWrestlerOpponent::OnIdle() {
  Updater::InvokeAtEndOfFrame([this] {
    if (MiniGame) MiniGame->OnOpponentReady();
  }, this);
}

void ArmWrestlerOpponent::Win() { Show("Force", {1, 0.6f, 0.6f, 1}, 1.08f); }

void ArmWrestlerOpponent::Loose() {
  Show("Die", {0.6f, 0.6f, 0.6f, 1}, 0.9f);
  Low(GameSounds::Get_Male_OnDeath());
}

void MiniGame_ArmWrestling::Initialise() {
  MiniGame::Initialise();
  Arms = Object()->GetComponentInChildren<::ArmWrestlerArms>(true);
  Opponent = Object()->GetComponentInChildren<ArmWrestlerOpponent>(true);
  if (Opponent) Opponent->Init(this);
  if (Arms) {
    Arms->Figure = Opponent;
    Arms->Init(this);
  }
  // Input and stepping stay off until OnOpponentReady sets this.
  _isActive = false;
  for (SceneObject* o : _toDeactivate) o->SetActive(false);
  // Remembered as the centre of the sideways sway in Tick.
  if (_bg) backgroundOffset = {_bg->LocalPosition().x, _bg->LocalPosition().y};
}

void MiniGame_ArmWrestling::OnGameStart() {
  MiniGame::OnGameStart();
  if (!armWrestlingClip.empty())
    ZorvSounds::PlayZorvClip(
        armWrestlingClip[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(armWrestlingClip.size())))], -1);
  Updater::InvokeOnDelay([this] {
    if (Opponent) Opponent->Appear();
  }, 1.f, this);
}

void MiniGame_ArmWrestling::OnOpponentReady() {
  _isActive = true;
  for (SceneObject* o : _toDeactivate) o->SetActive(false);
  for (SceneObject* o : _toActivate) o->SetActive(true);
  Low("hit_fist");
  Updater::InvokeOnDelay([this] {
    // Play is already open during this delay, so it is checked again in case the match has ended
    // before the opponent's first decision.
    if (Arms && IsActive()) Arms->OnGameStart();
  }, 0.4f, this);
}

void MiniGame_ArmWrestling::Tick() {
  if (!IsActive()) return;
  // Sways up to one unit to either side, with a full swing taking 2π / 0.2, or about 31 s.
  if (_bg) _bg->SetLocalPosition({backgroundOffset.x + std::cos(0.2f * Time::GameTime()), backgroundOffset.y, 0});
  MiniGame::Tick();
  if (Log::IsDebugBuild() && Input::GetKeyDown(KeyCode::Alpha1)) OnWin();
}

void MiniGame_ArmWrestling::OnDrag(Vector2 p) {
  if (IsActive()) MiniGame::OnDrag(p);
}

void MiniGame_ArmWrestling::OnPointerDown(Vector2 p) {
  if (!IsActive()) return;
  MiniGame::OnPointerDown(p);
  if (Arms) Arms->OnPointerDown();
}

void MiniGame_ArmWrestling::OnPointerUp(Vector2 p) {
  if (!IsActive()) return;
  MiniGame::OnPointerUp(p);
  if (Arms) Arms->OnPointerUp();
}

void MiniGame_ArmWrestling::OnWin() {
  // The arms call this from every update that finds the pose at 0, so a win that is already
  // recorded must not count or sound again.
  if (IsWin) return;
  PlayWhistle();
  if (Opponent) Opponent->Loose();
  MiniGame::OnWin();
  ZorvSounds::PlayAnnouncerSound(AnnouncerSoundType::Victory);
  Updater::InvokeOnDelay([this] { PlayWinSound(); }, 1.f, this);
  if (auto& run = ZorvGameManager::GameData) {
    // Older or partial game data may lack records, so they are created before the win is counted.
    // Without any game data the win is not recorded.
    if (!run->GameRecords) run->GameRecords = std::make_shared<ZorvRecords>();
    run->GameRecords->ArmWrestler += 1;
  }
  for (SceneObject* o : _closeOnWin)
    if (o) o->SetActive(false);
  if (Arms) Arms->OnGameFinished();
}

void MiniGame_ArmWrestling::OnLoss() {
  PlayWhistle();
  if (Opponent) Opponent->Win();
  MiniGame::OnLoss();
  ZorvSounds::PlayAnnouncerSound(AnnouncerSoundType::Defeat);
  if (Arms) Arms->OnGameFinished();
}

void MiniGame_ArmWrestling::PlayWinSound() { ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Testosterone); }

// A loss leaves no results. A win adds a chest to the loot and draws 1 to 3 experience, as the
// upper bound is left out; each call on a win adds another chest.
void MiniGame_ArmWrestling::RefreshEndResults() {
  if (!IsWin) {
    EndGameData.reset();
    return;
  }
  std::vector<ZorvItemData> loot{ZorvShopManager::GetChest()};
  ZorvGameManager::AddLootItems(&loot, false);
  EndGameData = std::vector<MiniGameEndData>{{ZorvAttribute::ExpTotal, Random::Range(1, 4)}};
}

namespace {
class ArmWrestling_UI : public ArcadeUI {};
}  // namespace

void RegisterArmWrestlingScreen() {
  RegisterArcadeTemplate(
      MiniGameType::ArmWrestling,
      [](SceneObject& root) {
        auto* game = root.AddComponent<MiniGame_ArmWrestling>();
        game->_type = MiniGameType::ArmWrestling;
        game->_backgroundColor = {0.22f, 0.16f, 0.14f, 1};
        game->_whistleSound = arcade::GetClip("whistle");
        game->armWrestlingClip.push_back(ZorvSounds::GetZorvSoundClip(ZorvSound::ZorvSoundType::Robust));
        game->_bg = arcade::AddSprite(&root, "Background", arcade::Picture("White"), {0, 0}, {22, 12}, -20,
                                      {0.3f, 0.22f, 0.2f, 1})->Object();
        SceneObject* foe = SceneObject::Create("Opponent", &root);
        foe->SetLocalPosition({0, 1.6f, 0});
        auto* opponent = foe->AddComponent<ArmWrestlerOpponent>();
        opponent->Figure = arcade::AddSprite(foe, "Figure", arcade::Picture("ArmWrestling/Opponent"), {0, 0}, {3.6f, 3.6f}, 1);
        // Hidden until Appear, whose Show call switches the figure on.
        opponent->Figure->Object()->SetActive(false);
        // The sorting orders layer the scene: opponent 1, table 2, the opponent's arm 3, the
        // player's arm 4 and the fists 5.
        arcade::AddSprite(&root, "Table", arcade::Picture("ArmWrestling/Table"), {0, -2.4f}, {10, 1.4f}, 2);
        SceneObject* armsObject = SceneObject::Create("Arms", &root);
        armsObject->SetLocalPosition({0, -1.8f, 0});
        auto* arms = armsObject->AddComponent<ArmWrestlerArms>();
        arms->ArmPivot = SceneObject::Create("Pivot", armsObject);
        // Two forearms locked upright; the pivot leans them towards the side that is winning.
        arcade::AddSprite(arms->ArmPivot, "ArmPlayer", arcade::Picture("ArmWrestling/Arm"), {-0.25f, 1.4f}, {3, 0.55f}, 4,
                          {1, 0.9f, 0.85f, 1})->Object()->SetRotation(90);
        // Each forearm is 3 long and centred at 1.4, so once upright it ends at 1.4 + 1.5 = 2.9,
        // where the fists sit.
        arcade::AddSprite(arms->ArmPivot, "ArmOpponent", arcade::Picture("ArmWrestling/Arm"), {0.25f, 1.4f}, {3, 0.55f},
                          3, {0.85f, 0.65f, 0.55f, 1})->Object()->SetRotation(90);
        arcade::AddSprite(arms->ArmPivot, "Fists", arcade::Picture("White"), {0, 2.9f}, {1.1f, 0.8f}, 5,
                          {0.95f, 0.75f, 0.6f, 1});
        SceneObject* bars = SceneObject::Create("Bars", &root);
        bars->SetLocalPosition({-7.5f, -3.8f, 0});
        arcade::AddSprite(bars, "Frame", arcade::Picture("White"), {1.5f, 0}, {3.2f, 0.5f}, 6, {0.1f, 0.1f, 0.12f, 1});
        arms->_barPlayer = arcade::AddSprite(bars, "PlayerBar", arcade::Picture("White"), {1.5f, 0}, {3, 0.3f}, 7,
                                             {0.3f, 0.85f, 0.35f, 1});
        // Init switches this bar off, so the opponent's stamina is not shown during play.
        arms->_barOpponent = arcade::AddSprite(bars, "OpponentBar", arcade::Picture("White"), {15, 0}, {3, 0.3f}, 7)->Object();
        // In other builds debugText stays null, which UpdateDebugText allows for.
        if (Log::IsDebugBuild()) {
          SceneObject* debug = SceneObject::Create("DebugText", &root);
          debug->SetLocalPosition({7, -3.8f, 0});
          arms->debugText = debug->AddComponent<WorldText>("");
          arms->debugText->SetFontSize(3.5f);
          arms->debugText->SetSortingOrder(8);
        }
        SceneObject* label = SceneObject::Create("StaminaLabel", bars);
        label->SetLocalPosition({1.5f, 0.55f, 0});
        auto* text = label->AddComponent<WorldText>(arcade::Text("ARCADE_ARM_STAMINA"));
        text->SetFontSize(4.5f);
        text->SetSortingOrder(8);
      },
      [](SceneObject& root) {
        auto* ui = root.AddComponent<ArmWrestling_UI>();
        ui->_type = MiniGameType::ArmWrestling;
        // Built without a bonus bar, so SetBonus has nothing to change on this overlay.
        ui->Build(arcade::Text("ARCADE_ARM_TITLE"), arcade::Text("ARCADE_ARM_HINT"), false);
      });
}
