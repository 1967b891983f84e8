#include "platform/base/CurrentInstance.h"
#include "zorv/arcade/games/FlappingMiniGame.h"

#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvShopManager.h"

using namespace platform;

namespace {
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
}  // namespace

// The overlay: score, gold and gem counters and the treasure mark.
class PigflutterUI : public ArcadeUI {
 public:
  Label* _gold = nullptr;
  Label* _gems = nullptr;
  SceneObject* _treasure = nullptr;
  static inline SingleInstance<PigflutterUI> instance;

  static void UpdateScore(int32_t score) {
    if (PigflutterUI* ui = instance.Get()) ui->SetScore(std::to_string(score));
  }
  static void UpdateGold(int32_t gold) {
    if (PigflutterUI* ui = instance.Get(); ui && ui->_gold) {
      ui->_gold->Object()->SetActive(true);
      ui->_gold->SetText("+" + std::to_string(gold));
    }
  }
  static void UpdateGems(int32_t gems) {
    if (PigflutterUI* ui = instance.Get(); ui && ui->_gems) {
      ui->_gems->Object()->SetActive(true);
      ui->_gems->SetText("+" + std::to_string(gems));
    }
  }
  static void AddTreasure() {
    if (PigflutterUI* ui = instance.Get(); ui && ui->_treasure) ui->_treasure->SetActive(true);
  }
  static void UpdateLevelBonus(ArcadeLevelBonus bonus) {
    if (PigflutterUI* ui = instance.Get()) ui->SetBonus(bonus);
  }

 protected:
  void Initialise() override {
    instance.Claim(this);
    if (_gems) _gems->Object()->SetActive(false);
    if (_gold) _gold->Object()->SetActive(false);
    if (_treasure) _treasure->SetActive(false);
    UpdateScore(0);
    SetBonus({});
  }
  void OnDestroyed() override {
    instance.Release(this);
  }
};

void FlappyBat_Target::InitColumn(Flitterwing_TargetMover* mover, int32_t id, Vector2 minCorner) {
  Mover = mover;
  Id = id;
  MinX = minCorner.x;
  Log::Debug("INIT TARGET: " + Object()->Name() + "  MinX: " + std::to_string(MinX));
  const Vector3 p = Object()->LocalPosition();
  Object()->SetLocalPosition(
      {p.x + 20 + mover->distanceBetweenColumns * static_cast<float>(id),
       static_cast<float>(Flitterwing_TargetMover::GetRandomOffset()), 0});
}

void FlappyBat_Target::UpdateLocalPosition(float dist) {
  Vector3 p = Object()->LocalPosition();
  const float x = p.x - dist;
  if (x >= MinX) {
    Object()->SetLocalPosition({x, p.y, p.z});
    return;
  }
  if (_targetType == FlappyBatTarget::Coin) {
    Log::Debug("Coin at " + std::to_string(x));
    Object()->SetActive(false);
    return;
  }
  const float nx = Mover->GetPreviousTargetX(Id) + Mover->distanceBetweenColumns;
  const auto ny = static_cast<float>(Flitterwing_TargetMover::GetRandomOffset());
  Object()->SetLocalPosition({nx, ny, 0});
  Mover->TryPlaceCoinBehind(nx, ny);
}

void FlappyBat_Target::PlaceAt(Vector2 local) {
  Log::Debug("Placing target at " + std::to_string(local.x) + "," + std::to_string(local.y));
  Object()->SetLocalPosition({local.x, local.y, 0});
}

void FlappyBar_BG::LayOut() {
  const auto n = static_cast<float>(Walls.size());
  LocalPositions.clear();
  for (size_t i = 0; i < Walls.size(); ++i) {
    Vector2 at{wallWidth * (1 - n / 2 + static_cast<float>(i)), Walls[i]->LocalPosition().y};
    LocalPositions.push_back(at);
    Walls[i]->SetLocalPosition({at.x, at.y, 0});
  }
}

void FlappyBar_BG::Tick() {
  ::MiniGame* game = MiniGameManager::MiniGame();
  if (_stopped || (game && !game->IsActive())) return;
  distance -= Time::DeltaTime() * _wallScrollSpeed;
  if (distance < -wallWidth) distance += wallWidth;
  for (size_t i = 0; i < Walls.size() && i < LocalPositions.size(); ++i)
    Walls[i]->SetLocalPosition({LocalPositions[i].x + distance, LocalPositions[i].y, 0});
}

int32_t Flitterwing_TargetMover::GetRandomOffset() { return Random::Range(-1, 3); }

void Flitterwing_TargetMover::Init(FlappyBat_MiniGame* game) {
  MiniGame = game;
  for (FlappyBat_Target* t : Object()->GetComponentsInChildren<FlappyBat_Target>(true)) {
    switch (t->_targetType) {
      case FlappyBat_Target::FlappyBatTarget::Column: Targets.push_back(t); break;
      case FlappyBat_Target::FlappyBatTarget::Gem:
        Gem = t;
        t->Object()->SetActive(false);
        break;
      case FlappyBat_Target::FlappyBatTarget::Coin:
        Coin = t;
        t->Object()->SetActive(false);
        break;
      default: break;
    }
  }
}

void Flitterwing_TargetMover::OnFirstFrame() {
  Vector2 minCorner{-11, -5};
  if (_bounds) {
    const Vector3 c = _bounds->Object()->Position();
    minCorner = Vector2{c.x, c.y} + _bounds->offset - _bounds->size * 0.5f;
  }
  for (size_t i = 0; i < Targets.size(); ++i) Targets[i]->InitColumn(this, static_cast<int32_t>(i), minCorner);
  if (Coin) Coin->InitColumn(this, 0, minCorner);
  if (Gem) Gem->InitColumn(this, 0, minCorner);
}

float Flitterwing_TargetMover::GetPreviousTargetX(int32_t id) const {
  if (Targets.empty()) return 0;
  const size_t at = id <= 0 ? Targets.size() - 1 : static_cast<size_t>(id - 1);
  return Targets[std::min(at, Targets.size() - 1)]->Object()->LocalPosition().x;
}

void Flitterwing_TargetMover::TryPlaceCoinBehind(float x, float y) {
  Log::Debug("trying to place coin behind: " + std::to_string(x) + "," + std::to_string(y));
  if (!Coin || !GameSpecs::IsSuccess(50) || Coin->Object()->ActiveSelf()) return;
  Coin->PlaceAt({x + distanceBetweenColumns * 0.5f, Random::Range(0, 2) == 0 ? -1.5f : 3.f});
  Coin->Object()->SetActive(true);
}

void Flitterwing_TargetMover::Tick() {
  if (_stopped || !MiniGame || !MiniGame->IsActive() || !MiniGame->GameStarted) return;
  const float dist = (_bg ? _bg->WallSpeed() : 1) * Time::DeltaTime() * 4;
  for (FlappyBat_Target* t : Targets) t->UpdateLocalPosition(dist);
  if (Coin && Coin->Object()->ActiveSelf()) Coin->UpdateLocalPosition(dist);
  if (Gem && Gem->Object()->ActiveSelf()) Gem->UpdateLocalPosition(dist);
}

void FlappyBat_Player::Init(FlappyBat_MiniGame* game) {
  MiniGame = game;
  LatestPosition = Flat(Object()->Position());
  isAlive = true;
  if (_topBounds) topBound = _topBounds->Object()->Position().y + _topBounds->offset.y - _topBounds->size.y / 2;
}

void FlappyBat_Player::Move(float dt) {
  speedY -= _acc * dt;
  if (speedY <= _minSpeed) speedY = _minSpeed;
  float speed = speedY;
  if (speedY >= 0 && LatestPosition.y >= topBound) {
    speedY = 0;
    speed = 0;
  } else if (speedY <= 0 && isStopped) {
    speed = 0;
  }
  LatestPosition = {LatestPosition.x, LatestPosition.y + speed * dt};
  Object()->SetPosition({LatestPosition.x, LatestPosition.y, 0});
  // The body is placed, not pushed: kept awake so its contacts are still found.
  if (auto* rb = GetComponent<Rigidbody2D>()) rb->WakeUp();
}

void FlappyBat_Player::Tick() {
  if (!MiniGame) return;
  if (isAlive && (!MiniGame->IsActive() || !MiniGame->GameStarted)) return;
  Move(Time::DeltaTime());
  // The body tilts with its speed.
  Object()->SetRotation(std::clamp(speedY * 3.f, -60.f, 30.f));
}

void FlappyBat_Player::Flap() {
  if (!isAlive) return;
  arcade::OneShot("miss", 1, SoundPlayer::PitchLevel::High);
  if (!snortClips.empty())
    SoundPlayer::PlayClip(snortClips[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(snortClips.size())))]);
  speedY = 9;
  isStopped = false;
}

void FlappyBat_Player::Kill() {
  if (!isAlive) return;
  isAlive = false;
  speedY = 0;
  if (MiniGame) MiniGame->OnDeath();
}

void FlappyBat_Player::OnTriggerEnter2D(Collider2D* other) {
  if (other) OnTouch(other->Object(), Flat(Object()->Position()));
}

void FlappyBat_Player::OnCollisionEnter2D(const Collision2D& c) {
  const Vector2 point = c.contacts.empty() ? Vector2{1, 1} : c.contacts.front().point;
  OnTouch(c.gameObject, point);
}

void FlappyBat_Player::OnTouch(SceneObject* other, Vector2 point) {
  if (!other || !MiniGame) return;
  if (isAlive && other->CompareTag("OutsideWall")) {
    Kill();
    MiniGame->PlayEffect(MiniGameEffectType::Hit, point.x, point.y);
  }
  auto* target = other->GetComponent<FlappyBat_Target>();
  if (!target) return;
  switch (target->_targetType) {
    case FlappyBat_Target::FlappyBatTarget::Column:
      if (isAlive) MiniGame->AddPoint();
      break;
    case FlappyBat_Target::FlappyBatTarget::Coin:
      other->SetActive(false);
      MiniGame->PlayEffect(MiniGameEffectType::Hit, point.x, point.y);
      MiniGame->AddCoin();
      break;
    case FlappyBat_Target::FlappyBatTarget::Bottom:
      Kill();
      isStopped = true;
      MiniGame->PlayEffect(MiniGameEffectType::Hit, point.x, point.y);
      break;
    case FlappyBat_Target::FlappyBatTarget::Gem:
      other->SetActive(false);
      MiniGame->PlayEffect(MiniGameEffectType::Hit, point.x, point.y);
      MiniGame->AddGem();
      break;
    default: break;
  }
}

int32_t FlappyBat_MiniGame::BonusFor(int32_t score) { return score >= 40 ? 3 : score / 10; }

void FlappyBat_MiniGame::Initialise() {
  Player = Object()->GetComponentInChildren<FlappyBat_Player>(true);
  Mover = Object()->GetComponentInChildren<Flitterwing_TargetMover>(true);
  Background = Object()->GetComponentInChildren<FlappyBar_BG>(true);
  if (Player) Player->Init(this);
  if (Mover) Mover->Init(this);
  if (Background) Background->LayOut();
  Score = 0;
  MiniGame::Initialise();
}

void FlappyBat_MiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  ZorvSounds::PlayZorvClip(_gameInstructions, -1);
}

void FlappyBat_MiniGame::Tick() {
  if (!IsActive()) return;
  MiniGame::Tick();
  if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Up) || Input::GetKeyDown(KeyCode::E))
    OnPointerDown({0, 0});
}

void FlappyBat_MiniGame::OnPointerDown(Vector2) {
  GameStarted = true;
  if (Player) Player->Flap();
}

void FlappyBat_MiniGame::AddPoint() {
  ++Score;
  arcade::OneShot("attribute");
  if (Player) {
    const Vector3 p = Player->Object()->Position();
    PlayEffect(MiniGameEffectType::DmgText, p.x, p.y);
  }
  PigflutterUI::UpdateScore(Score);
  const int32_t value = BonusFor(Score);
  if (Score < 40 && Score != 0 && Score % 10 == 0) ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Woohoo);
  LevelBonus.Set(static_cast<float>(Score) / 30.f, value);
  PigflutterUI::UpdateLevelBonus(LevelBonus);
  if (Score == score_to_loot) {
    hasTreasure = true;
    PigflutterUI::AddTreasure();
  }
  RefreshGoldCount();
}

void FlappyBat_MiniGame::AddCoin() {
  ++Gold;
  arcade::Pulse(HapticStrength::Light);
  arcade::OneShot("coin");
  if (_money) SoundPlayer::PlayClip(_money);
  RefreshGoldCount();
}

void FlappyBat_MiniGame::AddGem() {
  ++Gem;
  arcade::Pulse(HapticStrength::Light);
  arcade::OneShot("coin");
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Woohoo);
  PigflutterUI::UpdateGems(Gem);
}

void FlappyBat_MiniGame::RefreshGoldCount() { PigflutterUI::UpdateGold(Bonus() + GetGold()); }

void FlappyBat_MiniGame::OnDeath() {
  arcade::Pulse(HapticStrength::Heavy);
  if (Mover) Mover->Stop();
  if (Background) Background->Stop();
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Ree);
  if (auto& run = ZorvGameManager::GameData) {
    if (!run->GameRecords) run->GameRecords = std::make_shared<ZorvRecords>();
    if (run->GameRecords->Flitterwing < Score) run->GameRecords->Flitterwing = Score;
  }
  OnLoss();
  arcade::OneShot("small_hit", 1, SoundPlayer::PitchLevel::Low);
}

void FlappyBat_MiniGame::RefreshEndResults() {
  std::vector<ZorvItemData> loot;
  if (hasTreasure) loot.push_back(ZorvShopManager::GetChest());
  std::vector<MiniGameEndData> data;
  if (LevelBonus.Value > 0) data.push_back({ZorvAttribute::ExpTotal, LevelBonus.Value});
  data.push_back({ZorvAttribute::Gold, GetGold()});
  if (Bonus() > 0) data.push_back({ZorvAttribute::Gold_Bonus, Bonus()});
  if (Gem > 0) data.push_back({ZorvAttribute::Gem, Gem});
  EndGameData = std::move(data);
  ZorvGameManager::AddLootItems(&loot, false);
}

namespace {
constexpr const char* ColumnTemplate = "ArcadePieces/FlappingColumn";

void AddTrigger(SceneObject* o, Vector2 size, Vector2 offset = {}) {
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->offset = offset;
  box->isTrigger = true;
}
}  // namespace

void RegisterFlappingScreen() {
  // A column: its target is the scoring gap; the two walls above and below are obstacles.
  Templates::Register(ColumnTemplate, [](SceneObject& column) {
    column.AddComponent<FlappyBat_Target>()->_targetType = FlappyBat_Target::FlappyBatTarget::Column;
    AddTrigger(&column, {0.3f, 3.4f}, {0.6f, -1});
    for (float sign : {1.f, -1.f}) {
      SceneObject* wall = SceneObject::Create(sign > 0 ? "Upper" : "Lower", &column);
      wall->SetTag("OutsideWall");
      wall->SetLocalPosition({0, -1 + sign * (1.7f + 5), 0});
      arcade::AddSprite(wall, "Picture", arcade::Picture("Flapping/Column"), {0, 0}, {1.1f, 10}, 2);
      AddTrigger(wall, {1.0f, 10});
    }
  });
  RegisterArcadeTemplate(
      MiniGameType::FlappyBat,
      [](SceneObject& root) {
        auto* game = root.AddComponent<FlappyBat_MiniGame>();
        game->_type = MiniGameType::FlappyBat;
        game->_backgroundColor = {0.47f, 0.7f, 0.9f, 1};
        game->_gameInstructions = ZorvSounds::GetZorvSoundClip(ZorvSound::ZorvSoundType::Family);
        game->_money = arcade::GetClip("coin");
        arcade::AddSprite(&root, "Sky", arcade::Picture("Flapping/Sky"), {0, 0}, {20, 11}, -20);
        auto* bg = SceneObject::Create("Background", &root)->AddComponent<FlappyBar_BG>();
        bg->wallWidth = 2.56f;
        for (int i = 0; i < 9; ++i) {
          SceneObject* tile = SceneObject::Create("Wall_" + std::to_string(i), bg->Object());
          tile->SetLocalPosition({0, -4.68f, 0});
          arcade::AddSprite(tile, "Picture", arcade::Picture("Flapping/Ground"), {0, 0}, {2.56f, 0.64f}, 4);
          bg->Walls.push_back(tile);
        }
        SceneObject* ground = SceneObject::Create("Ground", &root);
        ground->SetLocalPosition({0, -4.5f, 0});
        ground->AddComponent<FlappyBat_Target>()->_targetType = FlappyBat_Target::FlappyBatTarget::Bottom;
        AddTrigger(ground, {30, 0.4f});
        auto* mover = SceneObject::Create("Targets", &root)->AddComponent<Flitterwing_TargetMover>();
        mover->_bg = bg;
        mover->distanceBetweenColumns = 5;
        SceneObject* bounds = SceneObject::Create("Bounds", &root);
        mover->_bounds = bounds->AddComponent<BoxCollider2D>();
        mover->_bounds->size = {22, 12};
        mover->_bounds->isTrigger = true;
        for (int i = 0; i < 5; ++i) {
          SceneObject* column = Templates::Instantiate(ColumnTemplate, mover->Object());
          column->SetName("Column_" + std::to_string(i));
          column->SetLocalPosition({-10, 0, 0});
        }
        SceneObject* coin = SceneObject::Create("Coin", mover->Object());
        coin->SetLocalPosition({-10, 0, 0});
        coin->AddComponent<FlappyBat_Target>()->_targetType = FlappyBat_Target::FlappyBatTarget::Coin;
        coin->AddComponent<FlappyBat_Coin>();
        arcade::AddSprite(coin, "Picture", arcade::Picture("Coin"), {0, 0}, {0.7f, 0.7f}, 3);
        AddTrigger(coin, {0.7f, 0.7f});
        SceneObject* body = SceneObject::Create("Body", &root);
        body->SetLocalPosition({-3, 0.5f, 0});
        auto* player = body->AddComponent<FlappyBat_Player>();
        player->snortClips = {arcade::GetClip("snort_0"), arcade::GetClip("snort_1")};
        SceneObject* top = SceneObject::Create("TopBounds", &root);
        top->SetLocalPosition({0, 5.6f, 0});
        player->_topBounds = top->AddComponent<BoxCollider2D>();
        player->_topBounds->size = {30, 2};
        player->_topBounds->isTrigger = true;
        auto* rb = body->AddComponent<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->freezeRotation = true;
        auto* circle = body->AddComponent<CircleCollider2D>();
        circle->radius = 0.4f;
        circle->isTrigger = true;
        arcade::AddSprite(body, "Picture", arcade::Picture("Flapping/Body"), {0, 0}, {1.1f, 1.1f}, 6);
      },
      [](SceneObject& root) {
        auto* ui = root.AddComponent<PigflutterUI>();
        ui->_type = MiniGameType::FlappyBat;
        ui->Build(arcade::Text("ARCADE_FLAPPING_TITLE"), arcade::Text("ARCADE_FLAPPING_HINT"), true);
        ui->_gold = DefaultControls::CreateLabel(&root, "Gold", "+0", 54, {300, 80});
        ui->_gold->SetColor({1, 0.85f, 0.3f, 1});
        RectTransform::Get(ui->_gold->Object())->SetAnchoredPosition({760, 400});
        ui->_gems = DefaultControls::CreateLabel(&root, "Gems", "+0", 54, {300, 80});
        ui->_gems->SetColor({0.7f, 0.5f, 1, 1});
        RectTransform::Get(ui->_gems->Object())->SetAnchoredPosition({760, 320});
        Label* treasure = DefaultControls::CreateLabel(&root, "Treasure", arcade::Text("ARCADE_FLAPPING_CHEST"), 54, {300, 80});
        treasure->SetColor({1, 0.6f, 0.2f, 1});
        RectTransform::Get(treasure->Object())->SetAnchoredPosition({760, 240});
        ui->_treasure = treasure->Object();
      });
}
