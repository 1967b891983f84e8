/*
 * Fixes the wire numbers as plain int16_t constants grouped in structs, plus the result code that
 * a reply carries. The structs take separate ranges: 100 to 1601, then the 2000s, 3000s, 4000s and
 * 5000s, so a bare number belongs to one struct only. For example 3110 can only be a
 * LobbyMessageType and 5200 only a BattleMessageType. Client and server must be built with the
 * same values, since a number changed on one side alone would be taken for another message or for
 * none.
 */
#pragma once
// The numbers of the arena's requests and server messages, shared by the client and its server,
// in blocks by area. Numbers that no command carries keep their place in the numbering.
#include <cstdint>

// Each value is written out instead of counted up, so adding or removing a constant does not shift
// the others. The compiler accepts two constants with the same number, so check the whole struct
// before choosing a new one. Values must stay within int16_t, at most 32767.
struct ServerMessageType {
  static constexpr int16_t Ping = 100;
  static constexpr int16_t PingConnection = 101;
  static constexpr int16_t Authenticate = 200;
  static constexpr int16_t OnAuthenticated = 201;
  static constexpr int16_t Disconnect = 210;
  static constexpr int16_t OnDisconnect = 211;
  static constexpr int16_t Quit = 212;
  static constexpr int16_t Kick = 213;
  static constexpr int16_t RegisterForEvents = 300;
  static constexpr int16_t OnBackendEventReceived = 301;
  static constexpr int16_t RequestForFriendList = 302;
  static constexpr int16_t OnSendFriendsList = 303;
  static constexpr int16_t MsgRecieverExample = 1001;
  static constexpr int16_t MsgRecieverExampleResponse = 1002;
  static constexpr int16_t OnTitleNewsUpdate = 1010;
  static constexpr int16_t ServerMessage = 1500;
  static constexpr int16_t ServerQuickMessage = 1501;
  static constexpr int16_t ServerDebugMessage = 1502;
  static constexpr int16_t SavePlayerData = 1600;
  static constexpr int16_t ClearRevokedItems = 1601;
};

// From the authoring tool to the server.
struct AssetMakerMessages {
  static constexpr int16_t CatalogItems_Main = 2000;
  static constexpr int16_t CatalogItems_Beta = 2001;
  static constexpr int16_t Effect_TitleData = 2010;
  static constexpr int16_t CustomCatalogItemData_TitleData = 2011;
  static constexpr int16_t UpdateCatalog = 2100;
  // Last number below the hub's block, and distinct from LobbyMessageType::ServerNotification,
  // which is 3004.
  static constexpr int16_t ServerNotificationMessage = 2999;
};

// The hub's requests.
struct LobbyMessageType {
  static constexpr int16_t CatalogItems = 3000;
  static constexpr int16_t UpdatedCatalogItems = 3001;
  static constexpr int16_t ServerSetting = 3002;
  static constexpr int16_t ServerData = 3003;
  static constexpr int16_t ServerNotification = 3004;
  // The three buy codes differ by means of payment, and BuyItemRequestSignal carries one of them
  // beside the item. A purchase redeemed with a store transaction uses 3052 as well.
  static constexpr int16_t Buy_Item_Gold = 3050;
  static constexpr int16_t Buy_Item_Gem = 3051;
  static constexpr int16_t Buy_Item_Real = 3052;
  static constexpr int16_t Sell_Item = 3053;
  static constexpr int16_t Inventory = 3100;
  static constexpr int16_t InventoryUpdate = 3101;
  static constexpr int16_t Item_Swap = 3102;
  static constexpr int16_t Item_Use = 3103;
  static constexpr int16_t Item_Equip = 3104;
  static constexpr int16_t Item_Unequip = 3105;
  static constexpr int16_t Item_Discard = 3106;
  static constexpr int16_t Item_Grab = 3107;
  static constexpr int16_t Item_Grab_All = 3108;
  static constexpr int16_t Item_Unlock = 3109;
  static constexpr int16_t CurrencyUpdate = 3110;
  // Numbered in the inventory run, so a range test for spells from 3150 to 3152 would miss it.
  static constexpr int16_t SpellSelected = 3111;
  static constexpr int16_t Spell_Swap = 3150;
  static constexpr int16_t Spell_Learn = 3151;
  static constexpr int16_t Spell_Unlearn = 3152;
  // The fighter codes start at 3201; 3200 has no constant here.
  static constexpr int16_t Character_Create = 3201;
  static constexpr int16_t Character_Update = 3202;
  static constexpr int16_t Character_Select = 3203;
  static constexpr int16_t Character_Delete = 3204;
  static constexpr int16_t Character_Stats_Allocated = 3205;
  static constexpr int16_t Character_2nd_Tier = 3206;
  static constexpr int16_t Player_Data = 3300;
  static constexpr int16_t Craft_Item = 3400;
  static constexpr int16_t Craft_Completed = 3401;
  static constexpr int16_t Craft_Cancel = 3402;
  static constexpr int16_t Craft_Boost = 3403;
  // Separate from Reward_Ad (3855), so a handler for one does not receive the other.
  static constexpr int16_t Craft_Reward_Ad = 3404;
  static constexpr int16_t Craft_Update = 3405;
  static constexpr int16_t ToggleHelmet = 3450;
  static constexpr int16_t Ingredient_Learned = 3500;
  static constexpr int16_t Food_Eaten = 3550;
  static constexpr int16_t Friend_Request = 3600;
  static constexpr int16_t Cutscene_Watched = 3700;
  static constexpr int16_t Trophies = 3800;
  static constexpr int16_t Interstial_Ad = 3850;
  // The numbers here are not contiguous: 3851 to 3854 and 3857 to 3859 have no constant.
  static constexpr int16_t Reward_Ad = 3855;
  static constexpr int16_t Reward_Ad_Viewed = 3856;
  static constexpr int16_t Reward_Item_Receive = 3860;
  static constexpr int16_t Tutorial_Viewed = 3900;
  static constexpr int16_t Device_Registered = 3910;
};

// Game lobbies, match-making and arena entry.
struct GameLobbyMessageType {
  static constexpr int16_t EnterCustomGameLobby = 4000;
  static constexpr int16_t ExitGameLobby = 4001;
  static constexpr int16_t InviteFriendToLobby = 4002;
  static constexpr int16_t PlayerEnteredGameLobby = 4003;
  static constexpr int16_t PlayerExitedGameLobby = 4004;
  static constexpr int16_t CreateGameLobby = 4005;
  // Three kicks have their own numbers: this one for a game lobby, 213 for the server and 5004 for
  // a battle.
  static constexpr int16_t KickPlayerFromGameLobby = 4006;
  static constexpr int16_t GameLobbyChat = 4007;
  static constexpr int16_t SwitchGameLobbyPosition = 4008;
  static constexpr int16_t GameLobbyUpdate = 4009;
  static constexpr int16_t GetCustomGames = 4010;
  static constexpr int16_t StartGame = 4011;
  static constexpr int16_t SpectateGame = 4012;
  static constexpr int16_t StartBattleSearch = 4100;
  static constexpr int16_t MatchMakeToNewGameServer = 4200;
  static constexpr int16_t MatchMakeToExistingServer = 4201;
  static constexpr int16_t JoinGameServer = 4202;
  static constexpr int16_t JoinBattle = 4250;
  static constexpr int16_t EnterArenaStage = 4300;
  static constexpr int16_t ReplayStory = 4301;
  static constexpr int16_t QuitToLobby = 4400;
};

// Messages of a running battle, from players joining to its updates and actions.
struct BattleMessageType {
  static constexpr int16_t PlayerJoined = 5000;
  static constexpr int16_t PlayerLeft = 5001;
  static constexpr int16_t PlayerReady = 5002;
  static constexpr int16_t ExitBattle = 5003;
  static constexpr int16_t KickedOutFromBattle = 5004;
  static constexpr int16_t SpectatorReady = 5005;
  static constexpr int16_t BattleInstanceUpdate = 5100;
  static constexpr int16_t BattleAction = 5200;
  static constexpr int16_t BattleSubAction = 5201;
  static constexpr int16_t BattleSpecificationUpdate = 5300;
  static constexpr int16_t BattleDialogs = 5301;
  static constexpr int16_t BattleItemUpdate = 5400;
  // Stands at the end of the 5000s, leaving 5401 to 5998 without constants.
  static constexpr int16_t BattleEventConfirmation = 5999;
};

// The result byte of a reply. The offline server passes 0 for success and 2 for failure.
enum class ServerResponseCode : uint8_t { OK = 0, Error_Unknown = 1, Error_Known = 2, Quick_Message = 3 };
