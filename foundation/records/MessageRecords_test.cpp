// Round trips of the network messages.
#include "foundation/records/NodeStandInsFixture.h"
#include "foundation/records/RecordRoundTripFixture.h"
#include "foundation/records/MessageRecords.h"

namespace {

using Records = ::testing::Types<
    AuthTicketMessage, GameCommon::Messaging::AuthTicketMessage, PingMessage, ServerMessage,
    ServerSettingsMessage, AuthentificationMessage, ServerDataMessage, ServerNotificationMessage,
    AssetMakerServerNotificationMessage, CatalogMessage, BuyItemMessage, GameLobbyMessage, GamesMessage,
    GameLobbyChatMessage, EnterArenaMessage, BattleMessage, BattleSpecificationMessage, BattleDialogMessage,
    CharacterMessage, GetCharacterDataMessage, InventoryMessage, IngredientMessage, CraftingMessage,
    SlotDataMessage, SpellSlotDataMessage, PlayerDataMessage, TrophyMessage, FriendMessage>;
// Both AuthTicketMessage types are listed, as the namespaced one has the extra field value.
// ServerDataMessage keeps Password out of its RECORD list, yet its operator== compares it, so a
// message with a password set would differ from a copy rebuilt from those fields.
INSTANTIATE_TYPED_TEST_SUITE_P(MessageRecords, EveryRecord, Records, RecordNames);

}  // namespace
