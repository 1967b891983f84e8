#include "arena/client/battle/ArenaBattleScreens.h"

#include <string>

#include "arena/client/battle/BattleFieldScreen.h"
#include "arena/client/battle/BattleHud.h"
#include "arena/client/battle/EndGameScreens.h"
#include "arena/client/kit/ArenaScreens.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/UnitNameType.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"

using platform::SceneObject;

namespace {

StageEnemies Group(UnitNameType kind) {
  StageEnemies group;
  group.Enemies = {StageEnemy{100, static_cast<int32_t>(kind)}};
  return group;
}

// The heads-up pieces as they stand in the second wave of a story stage.
void BuildHud(SceneObject& root) {
  platform::RectTransform::Get(&root)->Stretch();
  EnemyWaveCounter* waves = EnemyWaveCounter::Create(&root);
  waves->InitWithGroups({Group(UnitNameType::Rat), Group(UnitNameType::Player), Group(UnitNameType::Rat),
                         Group(UnitNameType::Boss_Lost_Knight)});
  waves->UpdateWave(2);
  BattleWaveDisplay* number = BattleWaveDisplay::Create(&root);
  number->UpdateBattleWave("2");
}

void BuildEnd(SceneObject& root, int32_t result) {
  platform::RectTransform::Get(&root)->Stretch();
  EndGameScreen* screen = EndGameScreen::Create(&root);
  EndGameData data;
  data.GameEndType = result;
  data.GoldEarned = result == 1 ? 120 : 15;
  data.CrowdBonusEarned = result == 1 ? 30 : 0;
  data.ExperienceGained = result == 1 ? 45 : 12;
  data.Gems = result == 1 ? 2 : 0;
  data.DailyBonus = result == 1;
  screen->SetEndGameData(data);
}

void BuildGameOver(SceneObject& root) {
  platform::RectTransform::Get(&root)->Stretch();
  GameOverScreen::Create(&root)->Show();
}

void BuildWaiting(SceneObject& root) {
  platform::RectTransform::Get(&root)->Stretch();
  WaitingScreen::Create(&root);
}

}  // namespace

void RegisterArenaBattleScreens() {
  RegisterBattleFieldTemplate();
  ArenaScreens::Add({"battle", "battle-field", std::string(BATTLE_FIELD_TEMPLATE)});
  platform::Templates::Register("Prefabs/Battle/Hud", BuildHud);
  platform::Templates::Register("Prefabs/Battle/EndGameWon", [](SceneObject& root) { BuildEnd(root, 1); });
  platform::Templates::Register("Prefabs/Battle/EndGameLost", [](SceneObject& root) { BuildEnd(root, 2); });
  platform::Templates::Register("Prefabs/Battle/GameOver", BuildGameOver);
  platform::Templates::Register("Prefabs/Battle/Waiting", BuildWaiting);
  ArenaScreens::Add({"battle", "battle-hud", "Prefabs/Battle/Hud"});
  ArenaScreens::Add({"battle", "battle-end-won", "Prefabs/Battle/EndGameWon"});
  ArenaScreens::Add({"battle", "battle-end-lost", "Prefabs/Battle/EndGameLost"});
  ArenaScreens::Add({"battle", "battle-game-over", "Prefabs/Battle/GameOver"});
  ArenaScreens::Add({"battle", "battle-waiting", "Prefabs/Battle/Waiting"});
}
