/*
 * Fills the binding tables of four scene contexts, pairing each signal type with the command it
 * runs and each view type with its mediator. Every package does this in its MapBindings override,
 * which only registers pairs and runs no command itself. Pairs that belong together sit in two
 * local helpers, and further groups come from Bind functions declared in other headers, which
 * receive the same binders. The tables belong to a context, so a signal used in two scenes is
 * bound in both packages. None of the four overrides uses the injection binder, so that parameter
 * is left unnamed.
 */
#include "arena/client/shell/BindingPackages.h"

#include "arena/client/accounts/login/LoginView.h"
#include "arena/client/accounts/online/OnlineLobbyRequests.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/battle/BattleScene.h"
#include "arena/client/hub/menu/HubSceneryParts.h"
#include "arena/client/kit/items/CurrencyView.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/kit/ports/ItemSignals.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/shell/CharacterCommands.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/client/shell/ShopCommands.h"
#include "arena/client/shell/SpellCraftCommands.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "foundation/SceneLoaderView.h"

using namespace platform;

namespace {

// The item requests, bound alike in the hub and the authoring tool.
void BindItemRequests(CommandBinder& commands) {
  // A pair added to this list reaches both LobbyPackage and AssetMakerPackage; one meant for a
  // single scene belongs in that package's own MapBindings.
  commands.Bind<SwapItemSignal, SwapItemCommand>();
  commands.Bind<UseItemSignal, UseItemCommand>();
  commands.Bind<UnlockItemSignal, UnlockItemCommand>();
  commands.Bind<EquipItemSignal, EquipItemCommand>();
  commands.Bind<UnequipItemSignal, UnequipItemCommand>();
  commands.Bind<DiscardItemSignal, DiscardItemCommand>();
  commands.Bind<GrabLootItemSignal, GrabLootItemCommand>();
  commands.Bind<GrabAllLootItemSignal, GrabAllLootItemCommand>();
}

// The spell, forge, shop, fighter, arena and story requests of the hub's screens.
void BindShellRequests(CommandBinder& commands) {
  // Unlike the item requests, this list is called from LobbyPackage alone, so the authoring tool's
  // context gets none of these pairs from it.
  commands.Bind<SelectSpellSignal, SelectSpellCommand>();
  commands.Bind<SwapSpellSignal, SwapSpellCommand>();
  commands.Bind<LearnSpellSignal, LearnSpellCommand>();
  commands.Bind<UnlearnSpellSignal, UnlearnSpellCommand>();
  commands.Bind<CraftItemSignal, CraftItemCommand>();
  commands.Bind<CraftCompletedSignal, CraftCompletedCommand>();
  commands.Bind<CraftCancelSignal, CraftCancelCommand>();
  commands.Bind<CreateCharacterSignal, CreateCharacterCommand>();
  commands.Bind<SelectCharacterSignal, SelectCharacterCommand>();
  commands.Bind<CharacterDeleteSignal, CharacterDeleteCommand>();
  commands.Bind<CharacterStatsAllocationSignal, CharacterStatsAllocationCommand>();
  commands.Bind<CharacterSelectSecondTierSignal, CharacterSelectSecondTierCommand>();
  commands.Bind<EnterArenaStageSignal, EnterArenaStageCommand>();
  commands.Bind<ReplayStorySignal, ReplayStoryCommand>();
  commands.Bind<ReceiveCharacterUpdateSignal, ReceiveCharacterUpdateCommand>();
  commands.Bind<SendCharacterUpdateSignal, SendCharacterUpdateCommand>();
  commands.Bind<PlayerDataRequestSignal, PlayerDataRequestCommand>();
  // Asking for the catalog is bound here for the hub, while ReceiveCatalogUpdateSignal is bound in
  // MainPackage; a change to the catalog flow has to look at both.
  commands.Bind<GetCatalogSignal, GetCatalogCommand>();
}

}  // namespace

// Buying, selling and quitting to the lobby are bound here and again in LobbyPackage, so replacing
// one of those commands means editing both places.
void MainPackage::MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder& mediations) {
  mediations.Bind<SceneLoaderView, SceneLoaderMediator>();
  commands.Bind<StartGameSignal, StartGameCommand>();
  commands.Bind<SavePlayerDataSignal, SavePlayerCommand>();
  commands.Bind<IngredientLearnedSignal, IngredientLearnedCommand>();
  commands.Bind<FoodEatenSignal, FoodEatenCommand>();
  commands.Bind<BattleItemUpdateSignal, BattleItemUpdateCommand>();
  commands.Bind<ToggleHelmetSignal, ToggleHelmetCommand>();
  commands.Bind<RewardItemReceivedSignal, RewardItemReceivedCommand>();
  commands.Bind<CurrencyUpdateSignal, CurrencyUpdateCommand>();
  // GlobalListener takes the mediator's place for GlobalView, although its name doesn't say so.
  mediations.Bind<GlobalView, GlobalListener>();
  // Gets the command binder alone, so this group can add signals but no views; its lobby
  // counterpart is handed both binders.
  BindOnlineMainRequests(commands);
  commands.Bind<EnterLobbySignal, EnterLobbyCommand>();
  commands.Bind<QuitGameToLobbySignal, QuitGameToLobbyCommand>();
  commands.Bind<BuyItemRequestSignal, BuyItemRequestCommand>();
  // Two signals lead to the same command: a redeemed purchase runs BuyItemRequestCommand just as a
  // buy request does, so a change to that command affects both.
  commands.Bind<RedeemPurchaseSignal, BuyItemRequestCommand>();
  commands.Bind<SellItemRequestSignal, SellItemRequestCommand>();
  commands.Bind<ReceiveCatalogUpdateSignal, ReceiveCatalogUpdateCommand>();
  commands.Bind<RequestAd_Interstitial_Signal, RequestAd_Interstitial_Command>();
  commands.Bind<RequestAd_Reward_Signal, RequestAd_Reward_Command>();
  commands.Bind<NotifyViewed_Reward_Signal, NotifyViewed_Reward_Command>();
  commands.Bind<CraftingUpdateSignal, CraftingUpdateCommand>();
  commands.Bind<TutorialRequestSignal, TutorialRequestCommand>();
  commands.Bind<ReceiveTrophiesSignal, ReceiveTrophiesCommand>();
  commands.Bind<OnServerStatusDataSignal, OnServerStatusDataCommand>();
  commands.Bind<OnServerNotificationSignal, OnServerNotificationCommand>();
}

// The hub and the battle share this one context, so a pair bound for either is present for both.
void LobbyPackage::MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder& mediations) {
  commands.Bind<StartLobbySignal, StartLobbyCommand>();
  BindItemRequests(commands);
  mediations.Bind<LobbyView, LobbyMediator>();
  mediations.Bind<CurrencyView, CurrencyMediator>();
  mediations.Bind<PlayerStatsView, PlayerStatsMediator>();
  mediations.Bind<DescriptionManagerView, DescriptionManagerMediator>();
  // The item window's buy button dispatches in the hub's context.
  commands.Bind<BuyItemRequestSignal, BuyItemRequestCommand>();
  mediations.Bind<CameraView, CameraMediator>();
  BindShellRequests(commands);
  // The hub's item windows sell from here (the inventory's stacks, loot and chests).
  commands.Bind<SellItemRequestSignal, SellItemRequestCommand>();
  commands.Bind<QuitGameSignal, QuitGameCommand>();
  commands.Bind<PromptExitToLoginSignal, PromptExitToLoginCommand>();
  commands.Bind<EnterCharacterSelectionSignal, EnterCharacterSelectionCommand>();
  // Repeats MainPackage's pair so that the signal also has its command in this context.
  commands.Bind<QuitGameToLobbySignal, QuitGameToLobbyCommand>();
  BindOnlineLobbyRequests(commands, mediations);
  // The battle scene shares this package: its view's mediator and the battle requests.
  BindBattleScene(commands, mediations);
}

// The class also overrides PostBindings with an empty body, so whatever ContextPackage does at
// that step is skipped for the authoring tool, while the other three packages keep it.
void AssetMakerPackage::MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder& mediations) {
  // The same CameraView gets CameraMediator in LobbyPackage; which mediator drives the camera view
  // depends on the package that bound it.
  mediations.Bind<CameraView, EmptyCameraMediator>();
  commands.Bind<StartAssetMakerSignal, StartAssetMakerCommand>();
  mediations.Bind<LoginView, LoginMediator>();
  commands.Bind<LoginSignal, LoginCommand>();
  commands.Bind<EnterAssetMakerLobbySignal, EnterAssetMakerLobbyCommand>();
  commands.Bind<ReturnToMainSignal, ReturnToMainCommand>();
  mediations.Bind<AssetMakerView, AssetMakerMediator>();
  // Receives the mediation binder alone, so a signal needed by an authoring editor has to be bound
  // separately on the command binder.
  BindAuthoringEditors(mediations);
  BindItemRequests(commands);
  // This pair and the next are also in LobbyPackage but not among the shared helpers, so the two
  // copies have to be kept in step by hand.
  commands.Bind<QuitGameSignal, QuitGameCommand>();
  commands.Bind<PromptExitToLoginSignal, PromptExitToLoginCommand>();
}

// Despite its name this is a binding package like the others, with one start signal and one view.
void LogoManager::MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder& mediations) {
  commands.Bind<StartLogoSignal, StartLogoCommand>();
  mediations.Bind<LogoView, LogoMediator>();
}
