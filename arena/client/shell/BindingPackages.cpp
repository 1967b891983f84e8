#include "arena/client/shell/BindingPackages.h"

#include "arena/client/kit/ItemSignals.h"
#include "arena/client/shell/ItemCommands.h"
#include "foundation/SceneLoaderView.h"

using namespace platform;

namespace {

// The item requests, bound alike in the hub and the authoring tool.
void BindItemRequests(CommandBinder& commands) {
  commands.Bind<SwapItemSignal, SwapItemCommand>();
  commands.Bind<UseItemSignal, UseItemCommand>();
  commands.Bind<UnlockItemSignal, UnlockItemCommand>();
  commands.Bind<EquipItemSignal, EquipItemCommand>();
  commands.Bind<UnequipItemSignal, UnequipItemCommand>();
  commands.Bind<DiscardItemSignal, DiscardItemCommand>();
  commands.Bind<GrabLootItemSignal, GrabLootItemCommand>();
  commands.Bind<GrabAllLootItemSignal, GrabAllLootItemCommand>();
}

}  // namespace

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
}

void LobbyPackage::MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder&) {
  commands.Bind<StartLobbySignal, StartLobbyCommand>();
  BindItemRequests(commands);
}

void AssetMakerPackage::MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder&) {
  commands.Bind<StartAssetMakerSignal, StartAssetMakerCommand>();
  BindItemRequests(commands);
}

void LogoManager::MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder&) {
  commands.Bind<StartLogoSignal, StartLogoCommand>();
}
