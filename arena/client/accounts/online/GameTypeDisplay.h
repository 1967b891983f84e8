#pragma once
// The world arena's sign: a two-line title for the chosen game kind and team size, a line under it
// whose dots cycle twice a second, and two rows of fighter figures (the player's own look on its
// place on the left, a monster team instead of the right row for the kinds fought against
// creatures).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Option.h"
#include "foundation/records/GameType.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class CharacterBodyManager;
struct CharacterAppearanceData;

class GameTypeTeamDisplay : public platform::Component {
 public:
  std::vector<platform::Ref<CharacterBodyManager>> Characters;
  ::NumberOfPlayersType NumberOfPlayersType = ::NumberOfPlayersType::player_1v1;
  bool isInitialized = false;

  void Init();
  void OnPlayerCountUpdated(::NumberOfPlayersType size);
  // Slot -1 is the player's own place for the stored size.
  void OnUpdateCharacter(const ::CharacterAppearanceData* appearance, int32_t slot);
};

class GameTypeDisplay : public platform::Component {
 public:
  platform::Ref<platform::Animator> _signAnimator;
  platform::Ref<platform::Label> _title_Text;
  platform::Ref<platform::Label> _tap_play_Text;
  platform::Ref<platform::SceneObject> _right_monster_team;
  platform::Ref<GameTypeTeamDisplay> _left_team, _right_team;
  float searchingTimer = 0;
  int32_t ticCounter = 0;
  float tic_time = 0.5f;
  std::string SearchingString;
  // The line's text while no search runs: the chosen kind's description.
  std::string tapToPlay;
  ::GameType GameType = ::GameType::Invitation;
  ::TypeOfGame TypeOfGame = ::TypeOfGame::World;
  ::NumberOfPlayersType NumberOfPlayersType = ::NumberOfPlayersType::player_1v1;

  void Init();
  void UpdateGameType(::TypeOfGame kind, ::NumberOfPlayersType size);
  void OnGameTypeChanged(::TypeOfGame kind, ::NumberOfPlayersType size);
  void SetSearching(bool value);

  // The title of a game type: its two text keys' texts, and whether the monster team shows.
  struct Title {
    std::string text;
    bool monsterTeam = false;
  };
  static Title TitleOf(::GameType type);
  // What the line under the title says of a kind; empty for a kind this page does not offer.
  static std::string DescriptionOf(::TypeOfGame kind);
  // The game type of a kind and size; none for a pair that has no game type here.
  static std::optional<::GameType> GameTypeOf(::TypeOfGame kind, ::NumberOfPlayersType size);

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  // The title, the description and the searching line again, in the language now chosen.
  void Relabel();
};
