/*
 * Seats the arena crowd from the battle's start data and keeps it in step with the camera. Build
 * makes the two rows and the spectator template; Init must follow, to collect quotes, load the
 * looks, fill the seats and hook the crowd up to the battle dialogs. From then on LateTick works
 * out the visible x range and passes it to each spectator. The Spectators list is shared by all of
 * this: its index is how dialogs address a speaker, and its entries can be null, so every user
 * checks them.
 */
#include "arena/client/battle/units/PublicManager.h"

#include <cmath>
#include <limits>

#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/hud/BattleDialogManager.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/popups/SpeechBubble.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/GameInfo.h"
#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using platform::SceneObject;

namespace {

// Only this exact value marks an empty seat; every other number below 1 selects a special look.
constexpr int32_t kEmptySeat = std::numeric_limits<int32_t>::min();
// A camera position and size no real camera has, so the first Step with a camera sees a change and
// computes the view bounds.
constexpr float kUnset = -2147483648.f;

// Groups a sheet's cells by three, one group for each look. Leftover cells are dropped: 7 cells
// give 2 looks and the last cell is unused.
std::vector<SpectatorSprites> Looks(const std::vector<std::shared_ptr<platform::Sprite>>& cells) {
  std::vector<SpectatorSprites> looks;
  for (size_t i = 0; i + 3 <= cells.size(); i += 3) looks.push_back({{cells[i], cells[i + 1], cells[i + 2]}});
  return looks;
}

// Null when there is no player or no start data yet. The pointer leads into the player's own data,
// so fetch it anew for each use and don't store it: replacing GamePrefData ends what it points to.
const GameLobbyPreferenceData* Prefs() {
  PlayerData* player = PlayerData::Instance();
  return player && player->GamePrefData ? &*player->GamePrefData : nullptr;
}

// Adds nothing when no lines exist for the pair, so callers can test the list for emptiness
// afterwards.
void Append(std::vector<std::string>& to, int32_t unitNameType, int32_t quoteType) {
  if (std::optional<std::vector<std::string>> lines = BattleDialogManager::GetDialogStrings(unitNameType, quoteType))
    to.insert(to.end(), lines->begin(), lines->end());
}

// The spectator every seat is copied from: its picture, its bubble and its animator.
void BuildSpectator(SceneObject& root) {
  root.AddComponent<platform::Animator>()->SetController("ArenaPublicUnit");
  auto* picture = SceneObject::Create("Sprite", &root)->AddComponent<platform::SpriteRenderer>();
  // Behind the fighters, in front of the arena's backdrop.
  picture->SetSortingOrder(-6);
  platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Bubble", 40, &root);
  canvas->SetRenderMode(platform::RenderMode::WorldSpace);
  canvas->SetReferencePixelsPerUnit(400);
  canvas->Object()->SetLocalPosition({0, 0.42f, 0});
  platform::RectTransform::Get(canvas->Object())->SetSizeDelta({0, 0});
  auto* bubble = canvas->Object()->AddComponent<PublicSpeachBubble>();
  platform::Image* back = platform::DefaultControls::CreateImage(canvas->Object(), "TextBubble", {120, 44}, {1, 1, 1, 0.95f});
  // The bubble is only looked at; without this it could catch pointer input meant for what lies
  // behind it.
  back->SetRaycastTarget(false);
  platform::Label* text = platform::DefaultControls::CreateLabel(back->Object(), "Text", "", 18, {112, 40});
  platform::RectTransform::Get(text->Object())->Stretch();
  text->SetAlignment(platform::TextAnchor::MiddleCenter);
  text->SetColor({0.1f, 0.1f, 0.15f, 1});
  bubble->_text = text;
}

}  // namespace

// The order of the two rows matters, since CreatePublic finds them as child 0 and child 1. The
// template is registered once and shared by later crowds. The manager returned has no spectators
// until Init is called.
PublicManager* PublicManager::Build(SceneObject* parent) {
  SceneObject* root = SceneObject::Create("PublicManager", parent);
  SceneObject::Create("BackRow", root)->SetLocalPosition({0, 0.12f, 0.1f});
  SceneObject::Create("FrontRow", root);
  if (!platform::Templates::Exists(kTemplate))
    platform::Templates::Register(kTemplate, [](SceneObject& spectator) {
      BuildSpectator(spectator);
      spectator.AddComponent<PublicUnit>();
    });
  return root->AddComponent<PublicManager>();
}

void PublicManager::Init() {
  InitPublicGenericDialogs();
  CreatePublic();
  s_instance.Claim(this);
  // Forgets any earlier camera reading, so the next Step with a camera recomputes minX and maxX.
  CameraLastRecordedPosition = {kUnset, kUnset, 0};
  CachedCameraSize = kUnset;
  // Counts entries, not people: empty seats are included, so a seat number below this count may
  // still have nobody to speak.
  BattleDialogManager::SpectatorCount.Set(this, [this] { return static_cast<int32_t>(Spectators.size()); });
  BattleDialogManager::ShowSpectatorLine.Set(this, [this](int32_t seat, const std::string& text) {
    // The seat number comes from outside, so a number out of range, an empty seat or a destroyed
    // spectator is ignored.
    if (seat < 0 || seat >= static_cast<int32_t>(Spectators.size())) return;
    if (PublicUnit* unit = Spectators[static_cast<size_t>(seat)].Get()) unit->UpdateTextBubble(text);
  });
}

// Gathers the lines a unit may say: generic ones first, then those of the map, then boss lines if
// the stage has a boss. Without start data the generic part is all it returns.
std::vector<std::string> PublicManager::QuotePool(int32_t unitNameType, bool fallBackToPublic) {
  std::vector<std::string> pool;
  Append(pool, unitNameType, static_cast<int32_t>(BattleQuoteType::Generic));
  // Tested before the map and boss lines are added, so a unit that has only those still receives
  // the public's generic lines as well.
  if (pool.empty() && fallBackToPublic)
    if (PublicManager* crowd = Instance()) pool = crowd->PublicGenericMsg;
  const GameLobbyPreferenceData* prefs = Prefs();
  if (!prefs) {
    platform::Log::Debug("NUll Game Prefs!");
    platform::Log::Debug("NUll Map Data!");
    return pool;
  }
  const int32_t map = prefs->MapInitialData.MapId;
  // Maps 0 to 10 have quote types 4 to 14, so map 3 asks for type 7. Any other map asks for the
  // generic type again.
  Append(pool, unitNameType, map >= 0 && map <= 10 ? map + 4 : static_cast<int32_t>(BattleQuoteType::Generic));
  if (LobbyContent::HasBoss(prefs->ArenaID, prefs->StageID))
    Append(pool, unitNameType, static_cast<int32_t>(BattleQuoteType::Boss));
  return pool;
}

void PublicManager::InitPublicGenericDialogs() {
  // No fallback here, because the fallback is the very list being filled.
  PublicGenericMsg = QuotePool(static_cast<int32_t>(::UnitNameType::Public), false);
}

void PublicManager::CreatePublic() {
  BackRowTransform = Object()->GetChild(0);
  FrontRowTransform = Object()->GetChild(1);
  Spectators.clear();
  const auto cells = platform::Sprite::TryLoadSheet(kSheet);
  // An empty sheet passes this test too and gives no looks, which leaves the ordinary seats
  // without spectators.
  if (cells.size() % 3 == 0) {
    SpectatorSprites = Looks(cells);
  } else {
    platform::Log::Error("Sprites not multiple of 3");
    SpectatorSprites.clear();
  }
  const auto special = platform::Sprite::TryLoadSheet(kSpecialSheet);
  if (special.empty()) platform::Log::Error("Special not found");
  SpecialSpectatorSprites = Looks(special);
  // Comes last because each spectator is handed a pointer into the look lists, which must be
  // complete and must not be resized while such a pointer is in use.
  InstantiateSpectators();
}

// Numbers from 1 up choose an ordinary look, 0 and below a special one, both wrapping at the end
// of their list. With 12 ordinary looks 37 gives index 1; with 6 special looks -20 gives index 2.
// The result points into the list.
const SpectatorSprites* PublicManager::GetUnitSprite(int32_t randomInt) const {
  // No looks: no spectator (never a modulo by zero).
  if (randomInt >= 1) {
    if (SpectatorSprites.empty()) return nullptr;
    return &SpectatorSprites[static_cast<size_t>(randomInt) % SpectatorSprites.size()];
  }
  if (SpecialSpectatorSprites.empty()) return nullptr;
  // Widened to 64 bits before the sign is changed, since the lowest int has no positive
  // counterpart in 32 bits.
  const uint64_t k = static_cast<uint64_t>(-static_cast<int64_t>(randomInt));
  return &SpecialSpectatorSprites[k % SpecialSpectatorSprites.size()];
}

void PublicManager::InstantiateSpectators() {
  // Set ahead of the early returns, so the width is known even when no crowd is seated. With 18
  // seats of 0.25 it is 4.5.
  MaxWidth = GameSpecs::SPECTATOR_ROW_LENGTH * PublicUnit::WIDTH;
  const GameLobbyPreferenceData* prefs = Prefs();
  if (!prefs) return;
  if (ArenaInfo::GetArenaType(static_cast<ArenaName>(prefs->ArenaID)) == ArenaInfo::ArenaType::Roam) {
    platform::Log::Debug("Is Roam!");
    return;
  }
  if (!BackRowTransform || !FrontRowTransform) return;
  const std::vector<SpectatorUnitData>& seats = prefs->MapInitialData.SpectatorData.Units;
  const int32_t row = GameSpecs::SPECTATOR_ROW_LENGTH;
  // Two rows hold every seat there is; later seats would stand on earlier ones.
  if (static_cast<int32_t>(seats.size()) > 2 * row)
    platform::Log::Warning("The crowd has " + std::to_string(seats.size()) + " seats; the first " +
                           std::to_string(2 * row) + " are shown");
  int32_t column = 0;
  for (int32_t s = 0; s < static_cast<int32_t>(seats.size()) && s < 2 * row; ++s, ++column) {
    const SpectatorUnitData& seat = seats[static_cast<size_t>(s)];
    if (seat.RandomInt == kEmptySeat) {
      // The null entry keeps the index of the spectators after it equal to their seat number,
      // which ShowSpectatorLine relies on.
      Spectators.emplace_back(nullptr);
      continue;
    }
    const ::SpectatorSprites* look = GetUnitSprite(seat.RandomInt);
    if (!look) continue;
    if (column == row) column = 0;
    SceneObject* copy = platform::Templates::Instantiate(UnitPrefab, s < row ? BackRowTransform.Get() : FrontRowTransform.Get());
    auto* unit = copy ? copy->GetComponent<PublicUnit>() : nullptr;
    if (!unit) continue;
    unit->Init(look, this, s, &seat);
    // The front row is drawn over the back row.
    if (s >= row && unit->SpriteRenderer) unit->SpriteRenderer->SetSortingOrder(-5);
    // Centres the row on x 0, each spectator in the middle of its 0.25 wide place: column 0 lands
    // at -2.25 + 0.125 = -2.125 and column 17 at 2.125.
    copy->SetLocalPosition({-MaxWidth / 2 + 0.125f + static_cast<float>(column) * PublicUnit::WIDTH, 0, 0});
    Spectators.emplace_back(unit);
  }
}

// Tells whether a line could be shown now without touching a bubble already on screen. Hidden
// bubbles and the speaker's own don't count, so whoever speaks first keeps the room and neighbours
// have to ask again later.
bool PublicManager::BubbleFits(const PublicUnit& speaker, const std::string& line) const {
  if (!speaker.SpeechBubble) return true;
  // Measured for the new line, not for the text the bubble holds at the moment.
  const platform::Rect wanted = speaker.SpeechBubble->WorldRectFor(line);
  for (const auto& held : Spectators) {
    const PublicUnit* other = held.Get();
    if (!other || other == &speaker || !other->SpeechBubble || !other->SpeechBubble->IsVisible()) continue;
    const platform::Rect shown = other->SpeechBubble->WorldRect();
    // Edges that meet count as touching.
    if (wanted.x <= shown.x + shown.width && shown.x <= wanted.x + wanted.width && wanted.y <= shown.y + shown.height &&
        shown.y <= wanted.y + wanted.height)
      return false;
  }
  return true;
}

// Picks evenly among spectators active in the scene, so one hidden for a frame while it wraps
// can't be chosen. Null when there is no crowd or nobody is shown; callers must expect that.
SceneObject* PublicManager::GetRandomPublicMember() {
  PublicManager* crowd = Instance();
  if (!crowd) return nullptr;
  std::vector<SceneObject*> shown;
  for (const auto& held : crowd->Spectators)
    if (PublicUnit* unit = held.Get(); unit && unit->Object()->ActiveInHierarchy()) shown.push_back(unit->Object());
  if (shown.empty()) return nullptr;
  return shown[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(shown.size())))];
}

void PublicManager::MakeCrowdScream() {
  for (const auto& held : Spectators)
    if (PublicUnit* unit = held.Get()) unit->TryScream();
  // One clip for the whole crowd, played however many spectators take part.
  SoundPlayer::PlayClip(SoundPlayer::GetClip("crowd_victory"), 1);
}

void PublicManager::MakeCrowdBoo() {
  for (const auto& held : Spectators)
    if (PublicUnit* unit = held.Get()) unit->TryBoo();
  SoundPlayer::PlayClip(SoundPlayer::GetClip("crowd_boo"), 1);
}

// Looks up the camera on the first call, refreshes the view bounds when the camera has moved or
// zoomed, then updates each spectator with them. Without a camera the bounds stay as they were.
void PublicManager::Step(float dt) {
  if (!_cameraTaken) {
    // Set before the lookup, so it happens once. The battle camera, and the spectators whose
    // canvases receive it, must exist by the first Step.
    _cameraTaken = true;
    if (BattleCameraMediator* mediator = BattleCameraMediator::Instance())
      if (BattleCameraView* view = mediator->View()) Camera = view->_camera;
    CameraTransform = Camera ? Camera->Object() : nullptr;
    // The bubbles are drawn through the battle camera, whichever camera the scene calls main.
    if (Camera)
      for (const auto& held : Spectators)
        if (PublicUnit* unit = held.Get())
          for (platform::Canvas* canvas : unit->Object()->GetComponentsInChildren<platform::Canvas>(true))
            canvas->SetWorldCamera(Camera.Get());
  }
  if (Camera && CameraTransform) {
    const platform::Vector3 p = CameraTransform->Position();
    const float size = Camera->OrthographicSize();
    // Compared with the last recorded camera, not the previous frame's, so a slow drift adds up:
    // steps of 0.0004 trigger a refresh on the third frame.
    if (std::fabs(p.x - CameraLastRecordedPosition.x) >= 0.001f || std::fabs(p.y - CameraLastRecordedPosition.y) >= 0.001f ||
        std::fabs(size - CachedCameraSize) >= 0.001f) {
      const float height = static_cast<float>(platform::Screen::Height());
      // The orthographic size is half the view's height, so the half width is size times the
      // aspect ratio: size 1 on a 1920 x 1080 screen gives about 1.78. A screen height of 0 falls
      // back to a square view instead of dividing by it.
      const float half = height > 0 ? size * static_cast<float>(platform::Screen::Width()) / height : size;
      minX = p.x - half;
      maxX = p.x + half;
      CameraLastRecordedPosition = p;
      CachedCameraSize = size;
    }
  }
  // Runs even when the camera stood still, because spectators also need the elapsed time.
  for (const auto& held : Spectators)
    if (PublicUnit* unit = held.Get()) unit->UpdateUnit(dt, minX, maxX);
}

void PublicManager::LateTick() { Step(platform::Time::DeltaTime()); }

void PublicManager::OnDestroyed() { s_instance.Release(this); }
