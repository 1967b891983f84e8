// Round trips of the lobby, snapshot, server status and network message records.
#include "zorv/map/NodeData.h"
#include "foundation/records/RecordRoundTripFixture.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/MessageRecords.h"

namespace {

using LobbyRecords = ::testing::Types<
    GameLobbyPlayer, SpectatorUnitData, SpectatorData, MapInitialData, GameLobbyPreferenceData, GamesData,
    ChatMsgData, StringValue, GameEffectData, BattleCharacterStats, BattleDamageData, BattleActionData,
    BattleCharacterDefaultData, UnitBattleDialog, BattleCharacterData, BattleSpellData, BattleInstanceData,
    BattleDialogMsgData, BattleDialogData, EndGameData, BattleSpecificationData, ServerUserData, ServerGameData,
    ServerError, ServerErrorData, ServerStatusData>;
// Runs both tests of the EveryRecord fixture for each type in the list, so a new record is covered
// once it is added there. The first argument becomes the prefix of the suite name and keeps the
// two families apart in the test output.
INSTANTIATE_TYPED_TEST_SUITE_P(LobbyRecords, EveryRecord, LobbyRecords, RecordNames);

using MessageRecords = ::testing::Types<
    AuthTicketMessage, GameCommon::Messaging::AuthTicketMessage, PingMessage, ServerMessage,
    ServerSettingsMessage, AuthentificationMessage, ServerDataMessage, ServerNotificationMessage,
    AssetMakerServerNotificationMessage, CatalogMessage, BuyItemMessage, GameLobbyMessage, GamesMessage,
    GameLobbyChatMessage, EnterArenaMessage, BattleMessage, BattleSpecificationMessage, BattleDialogMessage,
    CharacterMessage, GetCharacterDataMessage, InventoryMessage, IngredientMessage, CraftingMessage,
    SlotDataMessage, SpellSlotDataMessage, PlayerDataMessage, TrophyMessage, FriendMessage>;
// RecordNames puts the list index after the record name, which keeps test names unique where two
// types have equal names: the two AuthTicketMessage types end in _0 and _1.
INSTANTIATE_TYPED_TEST_SUITE_P(MessageRecords, EveryRecord, MessageRecords, RecordNames);

}  // namespace
