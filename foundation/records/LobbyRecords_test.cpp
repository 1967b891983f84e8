// Round trips of the lobby, snapshot and server status records.
#include "foundation/records/NodeStandInsFixture.h"
#include "foundation/records/RecordRoundTripFixture.h"
#include "foundation/records/LobbyRecords.h"

namespace {

using Records = ::testing::Types<
    GameLobbyPlayer, SpectatorUnitData, SpectatorData, MapInitialData, GameLobbyPreferenceData, GamesData,
    ChatMsgData, StringValue, GameEffectData, BattleCharacterStats, BattleDamageData, BattleActionData,
    BattleCharacterDefaultData, UnitBattleDialog, BattleCharacterData, BattleSpellData, BattleInstanceData,
    BattleDialogMsgData, BattleDialogData, EndGameData, BattleSpecificationData, ServerUserData, ServerGameData,
    ServerError, ServerErrorData, ServerStatusData>;
// Runs the whole EveryRecord suite once for each type in Records, with RecordNames supplying the
// type names in the test output. A record added to LobbyRecords.h gets no round trip here until it
// is also added to that list.
INSTANTIATE_TYPED_TEST_SUITE_P(LobbyRecords, EveryRecord, Records, RecordNames);

}  // namespace
