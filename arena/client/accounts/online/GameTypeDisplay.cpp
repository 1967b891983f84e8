/*
 * Drives the arena sign: its title, the line beneath it and the fighter rows. UpdateGameType maps
 * kind and size to a game type, derives title and monster team from that number, then sets the
 * rows and puts the player's look on the left. SearchingString doubles as the search flag: while
 * it is not empty, it owns the line and Tick adds the dots, and the description waits in
 * tapToPlay. Relabel rebuilds the texts from the stored choice when the language changes.
 */
#include "arena/client/accounts/online/GameTypeDisplay.h"

#include "arena/client/accounts/online/OnlineTexts.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterImageAnimator.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"

using namespace platform;
using Size = ::NumberOfPlayersType;

namespace {

CharacterImageAnimator* AnimatorOf(CharacterBodyManager* body) { return body ? body->CharacterImageAnimator() : nullptr; }

}  // namespace

// Runs once, however often it is called. The order in which the bodies are found becomes their
// slot number, which the two methods below rely on; each starts with an empty look, unlocked and
// without spotlight.
void GameTypeTeamDisplay::Init() {
  if (isInitialized) return;
  isInitialized = true;
  Characters.clear();
  for (CharacterBodyManager* body : Object()->GetComponentsInChildren<CharacterBodyManager>(true)) {
    Characters.emplace_back(body);
    body->Init(0, nullptr);
    const CharacterAppearanceData empty;
    body->UpdateAppearance(&empty, true);
    body->SetLocked(false);
    if (CharacterImageAnimator* animator = AnimatorOf(body)) {
      animator->SetSpotLight(false);
      animator->RefreshColors();
    }
  }
}

// Slots 0, 1 and 2 are treated as left, middle and right: three fighters use all, two use the
// outer slots 0 and 2, and one stands in the middle slot 1. With Characters still empty only the
// size is stored, so Init has to come first for the figures to change.
void GameTypeTeamDisplay::OnPlayerCountUpdated(Size size) {
  NumberOfPlayersType = size;
  bool shown[3];
  switch (size) {
    case Size::player_3v3: shown[0] = shown[1] = shown[2] = true; break;
    case Size::player_2v2: shown[0] = shown[2] = true, shown[1] = false; break;
    case Size::player_1v1: shown[1] = true, shown[0] = shown[2] = false; break;
    default: return;
  }
  for (size_t i = 0; i < Characters.size() && i < 3; ++i)
    if (CharacterBodyManager* body = Characters[i].Get()) body->Object()->SetActive(shown[i]);
}

// Lights one slot and shows the others as locked figures without the lock icon. A null appearance
// leaves the chosen body's look as it was but still lights it.
void GameTypeTeamDisplay::OnUpdateCharacter(const CharacterAppearanceData* appearance, int32_t slot) {
  Init();
  // The player's place must be a slot that OnPlayerCountUpdated leaves visible: 1 for one fighter,
  // 2 for two, since slot 1 is then hidden, and the middle slot 1 for three. It reads the stored
  // size, so the size has to be updated first.
  if (slot == -1) {
    switch (NumberOfPlayersType) {
      case Size::player_1v1: slot = 1; break;
      case Size::player_2v2: slot = 2; break;
      case Size::player_3v3: slot = 1; break;
      default: return;
    }
  }
  for (size_t i = 0; i < Characters.size(); ++i) {
    CharacterBodyManager* body = Characters[i].Get();
    if (!body) continue;
    CharacterImageAnimator* animator = AnimatorOf(body);
    if (static_cast<int32_t>(i) == slot) {
      body->SetLocked(false);
      if (appearance) body->UpdateAppearance(appearance, true);
      if (animator) {
        animator->SetSpotLight(true);
        animator->Jump();
      }
    } else {
      if (animator) {
        animator->Jump();
        animator->SetSpotLight(false);
      }
      body->SetLocked(true);
      body->SetLockIcon(false);
    }
  }
}

void GameTypeDisplay::Initialise() {
  // The sign follows a language chosen while the page shows.
  Option::LanguageChanged.Add(this, [this] { Relabel(); });
}

// Works from the stored GameType and TypeOfGame, so the choice and the search survive a change of
// language.
void GameTypeDisplay::Relabel() {
  if (Label* t = _title_Text.Get()) t->SetText(TitleOf(GameType).text);
  // Nothing to say before a kind was shown.
  if (!tapToPlay.empty()) tapToPlay = DescriptionOf(TypeOfGame);
  if (!SearchingString.empty()) {
    // The dots come back on the next step.
    SearchingString = GameStringPool::GetString(StringValueType::SEARCHING);
    if (Label* line = _tap_play_Text.Get()) line->SetText(SearchingString);
  } else if (Label* line = _tap_play_Text.Get()) {
    line->SetText(tapToPlay);
  }
}

void GameTypeDisplay::Init() {
  if (GameTypeTeamDisplay* left = _left_team.Get()) left->Init();
  if (GameTypeTeamDisplay* right = _right_team.Get()) right->Init();
  if (SceneObject* monsters = _right_monster_team.Get()) monsters->SetActive(false);
}

// Adds the size, 1 to 3, to a base for each kind. Coop with size 2 gives 6 + 2 = 8, World with
// size 3 gives 19 and Infinity with size 1 gives 20. TitleOf tests the same number bands, so a
// change to a base here needs one there. Ranked has no entry and gives none.
std::optional<::GameType> GameTypeDisplay::GameTypeOf(::TypeOfGame kind, Size size) {
  const int32_t n = static_cast<int32_t>(size);
  if (n < 1 || n > 3) return std::nullopt;
  switch (kind) {
    case ::TypeOfGame::Normal: return static_cast<::GameType>(n);
    case ::TypeOfGame::Coop: return static_cast<::GameType>(6 + n);
    case ::TypeOfGame::World: return static_cast<::GameType>(16 + n);
    case ::TypeOfGame::Infinity: return static_cast<::GameType>(19 + n);
    default: return std::nullopt;
  }
}

// Works on the bare number of the type. For 5 it builds a coloured Ranked line and a plain 2v2
// line, each ending in a line break; 18 gives the single World line. An empty text adds no line,
// and a number outside the bands gives an empty title without monsters.
GameTypeDisplay::Title GameTypeDisplay::TitleOf(::GameType type) {
  using S = StringValueType;
  std::optional<S> first, second;
  bool monsters = false;
  const int32_t n = static_cast<int32_t>(type);
  if (n == 1) first = S::GAME_MODE_SOLO;
  else if (n == 2 || n == 3) first = S::GAME_TYPE_NORMAL, second = n == 2 ? S::PLAYERS_2V2 : S::PLAYERS_3V3;
  else if (n == 4) first = S::GAME_MODE_SOLO_RANKED;
  else if (n == 5 || n == 6) first = S::GAME_TYPE_RANKED, second = n == 5 ? S::PLAYERS_2V2 : S::PLAYERS_3V3;
  else if (n >= 7 && n <= 9) first = S::GAME_TYPE_COOP, monsters = true;
  else if (n >= 17 && n <= 19) first = S::WORLD_ARENA;
  else if (n >= 20 && n <= 22) first = S::ENDLESS_ARENA, monsters = true;
  Title title;
  title.monsterTeam = monsters;
  if (first) {
    const std::string text = GameStringPool::GetString(*first);
    if (!text.empty()) title.text += FormatText("<color={1}>{0}</color>", {text, "#ffd200ff"}) + "\n";
  }
  if (second) {
    const std::string text = GameStringPool::GetString(*second);
    if (!text.empty()) title.text += FormatText("{0}", {text}) + "\n";
  }
  return title;
}

std::string GameTypeDisplay::DescriptionOf(::TypeOfGame kind) {
  switch (kind) {
    case ::TypeOfGame::World: return OnlineText("ONLINE_WORLD_DESCRIPTION");
    case ::TypeOfGame::Infinity: return OnlineText("ONLINE_ENDLESS_DESCRIPTION");
    default: return {};
  }
}

void GameTypeDisplay::UpdateGameType(::TypeOfGame kind, Size size) {
  TypeOfGame = kind;
  NumberOfPlayersType = size;
  // A pair without a game type leaves GameType unchanged, so the title and monster team below
  // follow the last pair that had one.
  if (std::optional<::GameType> type = GameTypeOf(kind, size))
    GameType = *type;
  else if (kind != ::TypeOfGame::Ranked && kind != ::TypeOfGame::Normal && kind != ::TypeOfGame::Coop &&
           kind != ::TypeOfGame::World && kind != ::TypeOfGame::Infinity)
    Log::Debug("Error - TypeOfGame: " + std::to_string(static_cast<int32_t>(kind)));
  else if (kind == ::TypeOfGame::Ranked)
    Log::Debug("Error - TypeOfGame: Ranked");
  if (Animator* sign = _signAnimator.Get()) sign->SetTrigger("OnTrigger");
  const Title title = TitleOf(GameType);
  if (SceneObject* monsters = _right_monster_team.Get()) monsters->SetActive(title.monsterTeam);
  if (GameTypeTeamDisplay* right = _right_team.Get()) right->Object()->SetActive(!title.monsterTeam);
  // The rows take the new size before the look is placed, because slot -1 below is resolved from
  // the size stored in the left row.
  for (GameTypeTeamDisplay* row : {_left_team.Get(), _right_team.Get()})
    if (row) row->OnPlayerCountUpdated(size);
  const CharacterAppearanceData* look = nullptr;
  if (PlayerData* store = PlayerData::Instance())
    if (const CharacterDataExpanded* fighter = store->Character()) look = &fighter->AppearanceData;
  if (GameTypeTeamDisplay* left = _left_team.Get()) left->OnUpdateCharacter(look, -1);
  if (Label* t = _title_Text.Get()) t->SetText(title.text);
  tapToPlay = DescriptionOf(kind);
  // During a search the new description is only kept in tapToPlay; SetSearching(false) puts it on
  // the line.
  if (SearchingString.empty())
    if (Label* line = _tap_play_Text.Get()) line->SetText(tapToPlay);
}

// Changes only the figures: the title, the description and the stored choice stay until
// UpdateGameType.
void GameTypeDisplay::OnGameTypeChanged(::TypeOfGame kind, Size size) {
  const bool coop = kind == ::TypeOfGame::Coop;
  if (SceneObject* monsters = _right_monster_team.Get()) monsters->SetActive(coop);
  if (GameTypeTeamDisplay* right = _right_team.Get()) right->Object()->SetActive(!coop);
  for (GameTypeTeamDisplay* row : {_left_team.Get(), _right_team.Get()})
    if (row) row->OnPlayerCountUpdated(size);
}

void GameTypeDisplay::SetSearching(bool value) {
  if (Animator* sign = _signAnimator.Get()) sign->SetBool("IsSearching", value);
  if (!value) {
    SearchingString.clear();
    if (Label* line = _tap_play_Text.Get()) line->SetText(tapToPlay);
  } else {
    // The text has to be non-empty for the dots to run, since Tick takes an empty SearchingString
    // as no search.
    SearchingString = GameStringPool::GetString(StringValueType::SEARCHING);
    if (Label* line = _tap_play_Text.Get()) line->SetText(SearchingString);
  }
}

void GameTypeDisplay::Tick() {
  // The dots follow the searching text; without a search the line keeps the description.
  if (SearchingString.empty()) return;
  searchingTimer += Time::DeltaTime();
  if (searchingTimer < tic_time) return;
  // Starts again from 0 and drops the excess, so steps are never closer than tic_time. With frames
  // of 0.2 s the sum reaches 0.6 before a step, and the extra 0.1 is not carried over.
  searchingTimer = 0;
  ticCounter = ticCounter + 1 >= 1000001 ? 0 : ticCounter + 1;
  static constexpr const char* kDots[] = {"", ".", "..", "..."};
  // The remainder picks the dots: counter 5 gives 5 % 4 = 1, one dot, and counter 8 gives none.
  // They are appended for display only, so SearchingString itself stays bare.
  if (Label* line = _tap_play_Text.Get()) line->SetText(SearchingString + kDots[ticCounter % 4]);
}
