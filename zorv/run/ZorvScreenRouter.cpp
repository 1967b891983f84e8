// The run manager's screen router: the order in which screens follow each other, the back
// button, the cutscene queue, a fight node's opponent and the node lookups on the chapter map.
#include <algorithm>

#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "zorv/run/CutsceneManager.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"

using platform::Log;

namespace {
// A queued story screen is showing.
bool s_storyScreenOpen = false;

void Click() {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("click", 1);
}

// The same three types lead to the Boxing screen in GoToNextMiniGame, so a new fight type has to
// be added in both places, or its node would open without an opponent.
bool IsFightNode(NodeType type) {
  return type == NodeType::Varrin || type == NodeType::Boss || type == NodeType::Varrin_Elite;
}

void Open(MiniGameType type, bool fade, NodeType nodeType = NodeType::Null) {
  MiniGameManager::GoToMiniGame(type, fade, nodeType);
}

// Seed and index are drawn afresh on each call, so two calls with the same arguments generally
// give different boxers. Callers therefore store the result on the node.
std::shared_ptr<BoxerData> NewOpponent(BoxerUnitType type, int32_t storyId) {
  auto boxer = std::make_shared<BoxerData>();
  boxer->Type = type;
  boxer->BG_Story = storyId;
  boxer->BG_Seed = platform::Random::Range(0, 1000);
  boxer->HP_Ratio = 1;
  boxer->Helmet_Armor = -1;
  boxer->Chest_Armor = -1;
  boxer->BoxerIndex = platform::Random::Range(0, 10000);
  return boxer;
}
}  // namespace

// Opens at most one screen per call, and the order of the checks is their priority: game over,
// debug screen, queued cutscene, gallery return, first tap screen, lobby, then the current node.
void ZorvGameManager::GoToNextMiniGame() {
  if (!GameData) {
    Log::Warning("No run is loaded; the router has nowhere to go");
    return;
  }
  // Has to stay ahead of TryCheckCutscenes, which takes an entry off the queue before opening its
  // screen.
  if (!MiniGameManager::Instance()) {
    // The screens are not wired yet: routing waits for them rather than dropping a queued screen.
    Log::Info("Routing waits for the mini-game manager");
    MiniGameManager::RouteWhenReady = true;
    return;
  }
  ZorvGameData& run = *GameData;
  // Placed before the cutscene check, so a finished run goes to game over and leaves queued
  // cutscenes unplayed.
  if (run.EndGameScore > 0) return GoToGameOver();
  if (Log::IsDebugBuild() && Instance() && Instance()->IsDebugMode()) return Open(Instance()->_testMinigame, false);
  if (TryCheckCutscenes()) return;
  if (CutsceneManager::IsWatchingOnDemand()) {
    // A gallery replay ran dry: back to the gallery.
    CutsceneManager::StopOnDemand();
    return GoToCutsceneScreen();
  }
  if (!GameStarted) {
    Log::Debug("GO TO TAP...");
    Open(MiniGameType::TapScreen, false);
    // With the flag set, the next call passes this block and goes on to the lobby or the current
    // node.
    GameStarted = true;
    return;
  }
  Log::Debug("Going to next... ");
  if (!run.CurrentNode) return GoToLobby();
  NodeData& node = *run.CurrentNode;
  Log::Debug("Node Type: " + EnumToString(node.GetNodeType()));
  // The node's cutscene is handed over and cleared before the router runs again, so the second
  // pass can't enter this block and the recursion ends. When the cutscene is over, the next call
  // finds Null here and opens the node's own screen.
  if (node.NodeCutscene != CutsceneType::Null) {
    AddCutsceneType(node.NodeCutscene);
    node.NodeCutscene = CutsceneType::Null;
    return GoToNextMiniGame();
  }
  switch (node.GetNodeType()) {
    case NodeType::Varrin:
    case NodeType::Boss:
    case NodeType::Varrin_Elite: return Open(MiniGameType::Boxing, true, node.GetNodeType());
    case NodeType::Chest: return Open(MiniGameType::GuessTheHand, true);
    case NodeType::Fire: return Open(MiniGameType::Sleep, true);
    case NodeType::ArmWrestling: return Open(MiniGameType::ArmWrestling, true);
    case NodeType::Hogwhirl: return Open(MiniGameType::FlappyBat, true);
    case NodeType::Dummy: return Open(MiniGameType::TapTap, true);
    case NodeType::Piano: return Open(MiniGameType::Piano, true);
    case NodeType::Shop: return GoToShop();
    case NodeType::Quest: return Open(MiniGameType::Quest, true);
    // Node types without a case, Null included, land here. The draw is repeated on each call, so
    // routing twice on one node can give different games.
    default: return Open(platform::Random::Range(0, 2) == 0 ? MiniGameType::Puzzle : MiniGameType::MemoryGame, true);
  }
}

// Enters a chapter map node or the generated one from GoToMap. A null or locked node changes
// nothing in the run, though the click is still heard.
void ZorvGameManager::GoToNode(const std::shared_ptr<NodeData>& node) {
  Click();
  if (!node) return;
  if (!Option::ALL_ARENAS_UNLOCKED && node->GetLockType() != StageLockType::Unlocked) {
    Log::Error("Stage not unlocked!");
    return;
  }
  if (!GameData) return;
  const bool fight = IsFightNode(node->GetNodeType());
  node->Status = fight ? NodeState::InProgress : NodeState::Finishing;
  GameData->LastRow = node->Row;
  GameData->LastCol = node->Col;
  // GenerateBoxerData and the router both read the node from CurrentNode, so it is set before
  // either runs.
  GameData->CurrentNode = node;
  Log::Debug("entering node: " + node->ToString());
  // Runs before routing because it may also give the node a cutscene, which the router plays ahead
  // of the fight.
  if (fight) GenerateBoxerData();
  GoToNextMiniGame();
}

// Stories 0 to 2 open the chapter map. From story 3 on there is no map to choose from: each call
// raises the end-game level by one, up to the maximum, and goes straight into a generated fight,
// so level 4 becomes 5 if the cap allows it.
void ZorvGameManager::GoToMap() {
  LastMiniGame = MiniGameType::NodeMap;
  Click();
  if (!GameData) return;
  if (GameData->StoryId < 3) return Open(MiniGameType::NodeMap, true);
  GameData->EndGameLevel = std::min(GameData->EndGameLevel + 1, ZorvGameData::MAX_END_GAME_LEVEL);
  Log::Debug("END Game gO TO MAP " + std::to_string(GameData->StoryId) + " level: " +
             std::to_string(GameData->EndGameLevel));
  auto node = std::make_shared<NodeData>();
  node->NodeType = static_cast<int32_t>(NodeType::Varrin);
  // GoToNode turns away anything not marked Unlocked unless the option opens all arenas.
  node->NodeLockType = static_cast<int32_t>(StageLockType::Unlocked);
  node->EndGameLevel = GameData->EndGameLevel;
  // With the opponent already filled in, GenerateBoxerData returns early, so these fights get no
  // First_Battle cutscene.
  node->BoxerData = NewOpponent(BoxerUnitType::Default, GameData->StoryId);
  GoToNode(node);
}

void ZorvGameManager::GoToLobby() {
  if (TryCheckCutscenes()) return;
  ZorvPlayerData* player = GetPlayerData();
  const int32_t points = player ? player->Stats() : 0;
  Log::Debug("GoToLobby: Go To Lobby " + std::to_string(points));
  // Without this, the next GoToNextMiniGame would open the old node's screen again instead of
  // returning to the lobby.
  if (GameData) GameData->CurrentNode = nullptr;
  if (points > 0) {
    Log::Debug("GoToLobby: Will level up!");
    LastMiniGame = MiniGameType::Avatar;
  }
  if (LastMiniGame == MiniGameType::Null) LastMiniGame = MiniGameType::Avatar;
  // Matches the limit in GoToMap: from story 3 on the lobby is the Avatar screen, even if the map
  // was the last one remembered.
  if (GameData && GameData->StoryId > 2) LastMiniGame = MiniGameType::Avatar;
  Open(LastMiniGame, true);
}

void ZorvGameManager::GoToShop() {
  Click();
  Open(MiniGameType::Shop, true);
  if (GameData) GameData->HasNewShopItems = false;
}

void ZorvGameManager::GoToAvatar() {
  Log::Debug("Go To Avatar!");
  LastMiniGame = MiniGameType::Avatar;
  Open(MiniGameType::Avatar, true);
}

void ZorvGameManager::GoToTapScreen() {
  Log::Debug("GoToTapScreen...");
  // Fades only when a mini-game already exists to fade from.
  Open(MiniGameType::TapScreen, MiniGameManager::MiniGame() != nullptr);
}

void ZorvGameManager::GoToTapScreenInstant() { Open(MiniGameType::TapScreen, false); }

void ZorvGameManager::GoToTrophyRoom() {
  Click();
  Open(MiniGameType::TrophyRoom, true);
}

void ZorvGameManager::GoToCutsceneScreen() {
  Click();
  Open(MiniGameType::CutsceneScreen, true);
}

void ZorvGameManager::GoToGameOver() { Open(MiniGameType::GameOver, true); }
void ZorvGameManager::GoToSleep() { Open(MiniGameType::Sleep, true); }
void ZorvGameManager::GoToCutscene_0() { Open(MiniGameType::Cutscene_0_Intro, true); }

// Back steps from the map to Avatar and from there to the tap screen. Boxing ignores the button,
// and types not listed go through GoToLobby, which may play a queued cutscene first.
void ZorvGameManager::OnReturnButtonPressed(MiniGameType type) {
  Log::Debug("OnReturnButtonPressed " + EnumToString(type));
  switch (type) {
    case MiniGameType::Boxing: return;
    case MiniGameType::NodeMap: return GoToAvatar();
    case MiniGameType::Avatar:
    case MiniGameType::CutsceneScreen:
    case MiniGameType::TrophyRoom: return GoToTapScreen();
    default: return GoToLobby();
  }
}

void ZorvGameManager::OnMiniGameEntered(const MiniGame* mini) {
  // Covers tap screens opened by other routes, so the router doesn't show a second one.
  if (mini && mini->Type() == MiniGameType::TapScreen) GameStarted = true;
}

// True means a cutscene screen has been opened and the caller must not open another. While
// cutscenes are blocked, nothing is saved or removed and the queue waits.
bool ZorvGameManager::TryCheckCutscenes() {
  if (Instance() && Instance()->CutscenesBlocked()) return false;
  auto* queue = GameData && GameData->Cutscenes ? &*GameData->Cutscenes : nullptr;
  Log::Debug("Checking For Cutscenes....... " + (queue ? std::to_string(queue->size()) : std::string()));
  // A story screen just ended: it is saved as watched before anything else plays, so a cut now
  // never shows it again. A gallery replay is no part of the run.
  if (s_storyScreenOpen && !CutsceneManager::IsWatchingOnDemand()) {
    // Cleared first so that one ended screen causes one save. The next entry is still in the queue
    // when SaveGame runs.
    s_storyScreenOpen = false;
    SaveGame();
  }
  if (!queue || queue->empty()) return false;
  const MiniGameType entry = queue->front();
  Log::Debug("Checking For Cutscenes found:  " + EnumToString(entry));
  // The entry is gone whether or not it opens. One outside the cutscene range is dropped and gives
  // false, so the caller carries on with normal routing.
  queue->erase(queue->begin());
  return TryGoToCutscene(entry);
}

bool ZorvGameManager::TryGoToCutscene(MiniGameType type) {
  if (!MiniGame::IsCutsceneRange(type)) return false;
  Log::Debug("Go to cutscene " + EnumToString(type));
  s_storyScreenOpen = true;
  Open(type, true);
  return true;
}

// Skips types already waiting, including repeats within the list: a queue of A given B, A, B
// becomes A, B. One that has left the queue can be added again. A null list still creates an empty
// queue.
void ZorvGameManager::AddCutscenes(const std::vector<MiniGameType>* list) {
  if (!GameData) return;
  if (!GameData->Cutscenes) GameData->Cutscenes.emplace();
  if (!list) return;
  for (MiniGameType t : *list)
    if (std::find(GameData->Cutscenes->begin(), GameData->Cutscenes->end(), t) == GameData->Cutscenes->end())
      GameData->Cutscenes->push_back(t);
}

// Having no run or no watched list counts as not watched.
bool ZorvGameManager::HasWatchedCutscene(CutsceneType cutsceneType) {
  if (!GameData || !GameData->WatchedCutscenes) return false;
  const auto& w = *GameData->WatchedCutscenes;
  return std::find(w.begin(), w.end(), cutsceneType) != w.end();
}

void ZorvGameManager::GenerateBoxerData() {
  if (!GameData || !GameData->CurrentNode) {
    Log::Debug("<color=red>Node Data Null</color>");
    return;
  }
  NodeData& node = *GameData->CurrentNode;
  // A node keeps its first opponent, so entering it again meets the same boxer and doesn't bring
  // its cutscene back.
  if (node.BoxerData) return;
  BoxerUnitType type = BoxerUnitType::Default;
  const int32_t story = GameData->StoryId;
  // Stories 0 to 2 map to unit values 1 to 3, so story 1 gives 2; this depends on the enum's
  // numbering. A boss in any other story stays Default and gets no cutscene below.
  if (node.GetNodeType() == NodeType::Boss && story >= 0 && story <= 2) type = static_cast<BoxerUnitType>(story + 1);
  node.BoxerData = NewOpponent(type, story);
  switch (node.GetNodeType()) {
    case NodeType::Varrin:
    case NodeType::Varrin_Elite:
      if (!HasWatchedCutscene(CutsceneType::First_Battle)) node.NodeCutscene = CutsceneType::First_Battle;
      break;
    case NodeType::Boss:
      if (type == BoxerUnitType::Zorv_0) node.NodeCutscene = CutsceneType::Boss_0;
      if (type == BoxerUnitType::Zorv_1) node.NodeCutscene = CutsceneType::Boss_1;
      if (type == BoxerUnitType::Zorv_2) node.NodeCutscene = CutsceneType::Boss_2;
      break;
    default: break;
  }
}

// The node argument is unused: the result is every non-null link on the maps of the current story,
// and picking the relevant ones is left to the caller.
std::vector<std::shared_ptr<NodeLink_Serializable>> ZorvGameManager::FindLinks(const NodeData&) {
  std::vector<std::shared_ptr<NodeLink_Serializable>> out;
  if (!GameData || !GameData->Story) return out;
  for (const NodeMapData& map : GameData->Story->Maps)
    if (map.ArenaID == GameData->StoryId)
      for (const auto& link : map.Links)
        if (link) out.push_back(link);
  return out;
}

// Returns the story's own shared node, not a copy, so changes to it show on the map. Null when
// nothing matches.
std::shared_ptr<NodeData> ZorvGameManager::FindNode(int32_t row, int32_t col, int32_t stageId) {
  if (!GameData || !GameData->Story) return nullptr;
  for (const NodeMapData& map : GameData->Story->Maps) {
    if (map.ArenaID != stageId) continue;
    for (const auto& n : map.Nodes)
      if (n && n->Row == row && n->Col == col) return n;
  }
  return nullptr;
}

std::vector<std::shared_ptr<NodeData>> ZorvGameManager::FindNextNodes(const NodeData& node) {
  std::vector<std::shared_ptr<NodeData>> out;
  // The 0 is never used for a lookup, since FindLinks returns nothing without a run.
  const int32_t story = GameData ? GameData->StoryId : 0;
  for (const auto& link : FindLinks(node)) {
    // A link holds row and column of one end, then row and column of the other, so fewer than four
    // numbers can't be read.
    if (link->Nodes.size() < 4) continue;
    const auto& e = link->Nodes;
    const bool atA = e[0] == node.Row && e[1] == node.Col;
    const bool atB = e[2] == node.Row && e[3] == node.Col;
    if (!atA && !atB) continue;
    std::shared_ptr<NodeData> found;
    // Next means a lower row number. For a node at row 3, column 1, the link 3, 1, 2, 0 leads to
    // row 2, column 0, whichever end is stored first, while a link to row 3 or 4 adds nothing.
    if (e[0] < node.Row) found = FindNode(e[0], e[1], story);
    else if (e[2] < node.Row) found = FindNode(e[2], e[3], story);
    if (found) out.push_back(found);
  }
  return out;
}

std::vector<std::shared_ptr<NodeData>> ZorvGameManager::FindPreviousNodes(const NodeData& node) {
  Log::Debug("Looking for previous node storyId: " + std::to_string(node.StoryId));
  std::vector<std::shared_ptr<NodeData>> out;
  for (const auto& link : FindLinks(node)) {
    if (link->Nodes.size() < 4) continue;
    const auto& e = link->Nodes;
    std::shared_ptr<NodeData> found;
    if (e[0] >= node.Row) found = FindNode(e[0], e[1], node.StoryId);
    else if (e[2] >= node.Row) found = FindNode(e[2], e[3], node.StoryId);
    // An end with no node on the map comes back null and is left out, so the list holds no null
    // entries.
    if (found) out.push_back(found);
  }
  return out;
}
