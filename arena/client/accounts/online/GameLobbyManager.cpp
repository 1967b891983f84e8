/*
 * Turns each lobby record into the visible lobby: numbered player slots, fighters on the arena
 * backdrop and the host's buttons. GameLobbyManager stores the record, reseats the players from
 * scratch and passes it on to LobbyDisplayScreen. Slots and fighters are both picked by fixed
 * index tables, so their order among the child objects matters. Presses and typed chat go out as
 * requests through GameSelectMediator, while received chat lines are kept in a short history that
 * is redrawn as a whole.
 */
#include "arena/client/accounts/online/GameLobbyManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterImageAnimator.h"
#include "arena/client/kit/ports/OnlineSeams.h"
#include "arena/rules/GameInfo.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/menu/MenuTexts.h"

using namespace platform;

namespace {

GameSelectMediator* SelectMediator() { return GameSelectMediator::Instance(); }

// Only the low 8 bits of the record's type are used, so 267 would be read as 11.
int32_t PlayersPerSide(const GameLobbyPreferenceData& record) {
  return GameInfo::GetPlayerCount(static_cast<GameType>(static_cast<uint8_t>(record.GameType)));
}

void ShowButton(const Ref<Button>& button, bool shown) {
  if (Button* b = button.Get()) b->Object()->SetActive(shown);
}

}  // namespace

void PlayerLobbySlot::Init(GameLobbyManager* manager) {
  GameLobbyManager_ = manager;
  Id = -1;
  if (Button* kick = _kickBtn.Get()) kick->onClick.Add(this, [this] { OnKick(); });
  if (Button* slot = _slotBtn.Get()) slot->onClick.Add(this, [this] { OnSelect(); });
}

// Id returns to -1 for a player as well as for null. OnUpdateGameData therefore has to number the
// slots after its clearing pass, and a seated slot sends -1 from OnSelect.
void PlayerLobbySlot::SetPlayer(const ::GameLobbyPlayer* player) {
  if (player)
    GameLobbyPlayer = *player;
  else
    GameLobbyPlayer.reset();
  Id = -1;
  Label* name = _playerNameText.Get();
  if (!player) {
    ShowButton(_kickBtn, false);
    if (name) name->SetText("");
    return;
  }
  const std::string me = ShellPort::Get().Username();
  const bool host = GameLobbyManager_ && GameLobbyManager_->IsHost();
  // Kick is offered to the host only, and not on the host's own slot.
  ShowButton(_kickBtn, player->Name != me && host);
  // The name is escaped before the colour tag is put round it, so the tag added here still works.
  // The comparison with the own name uses the raw text.
  const std::string shown = RichText::Escape(player->Name);
  const std::string level = kit::LevelText(player->Lvl);
  if (name)
    name->SetText(player->Name == me ? FormatText("<color=green>{0} {1}</color>", {shown, level})
                                     : FormatText("{0} {1}", {shown, level}));
}

void PlayerLobbySlot::OnKick() {
  if (GameSelectMediator* m = SelectMediator()) m->RequestKickPlayer(GameLobbyPlayer ? &*GameLobbyPlayer : nullptr);
}

void PlayerLobbySlot::OnSelect() {
  if (GameSelectMediator* m = SelectMediator()) m->RequestSelectLobbySlot(Id);
}

void LobbyDisplayScreen::Init() {
  Characters.clear();
  for (CharacterBodyManager* body : Object()->GetComponentsInChildren<CharacterBodyManager>(true)) {
    Characters.emplace_back(body);
    if (!body->IsInitialised()) body->Init(0, nullptr);
    body->UpdateAppearance(nullptr, false);
  }
}

// Picks the fighters for the team size, then dresses them by seat. SlotId indexes
// VisibleCharacters, not Characters: with two a side the table is 0, 2, 3, 5, so SlotId 2 lands on
// Characters[3].
void LobbyDisplayScreen::OnUpdateGameData(const GameLobbyPreferenceData& record) {
  for (const Ref<CharacterBodyManager>& body : Characters)
    if (body) body->Object()->SetActive(false);
  std::vector<size_t> used;
  switch (PlayersPerSide(record)) {
    case 1: used = {1, 4}; break;
    case 2: used = {0, 2, 3, 5}; break;
    case 3: used = {0, 1, 2, 3, 4, 5}; break;
    default: break;
  }
  // For an unknown team size the previous choice of fighters is kept and shown again.
  if (!used.empty()) {
    VisibleCharacters.clear();
    for (size_t i : used)
      if (i < Characters.size()) VisibleCharacters.push_back(Characters[i]);
  }
  for (const Ref<CharacterBodyManager>& body : VisibleCharacters) {
    if (!body) continue;
    body->Object()->SetActive(true);
    body->SetLocked(false);
    if (CharacterImageAnimator* animator = body->CharacterImageAnimator()) animator->SetSpotLight(false);
  }
  const std::string own = ShellPort::Get().BackendId();
  if (record.Players)
    for (const GameLobbyPlayer& player : *record.Players) {
      // SlotId comes from the record, so it is checked for both ends before it is used as an
      // index.
      if (player.SlotId < 0 || static_cast<size_t>(player.SlotId) >= VisibleCharacters.size()) continue;
      CharacterBodyManager* body = VisibleCharacters[static_cast<size_t>(player.SlotId)].Get();
      if (!body) continue;
      body->UpdateAppearance(&player.AppearanceData, true);
      if (player.Id == own)
        if (CharacterImageAnimator* animator = body->CharacterImageAnimator()) animator->SetSpotLight(true);
    }
  if (Image* bg = _bgImg.Get()) {
    // An arena id without a colour in the list turns the backdrop off.
    const bool known = record.ArenaID >= 0 && static_cast<size_t>(record.ArenaID) < _arenaSprites.size();
    bg->SetEnabled(known);
    if (known) bg->SetColor(_arenaSprites[static_cast<size_t>(record.ArenaID)]);
  }
}

// Splits alternating ids into two groups of three: 0, 2, 4 become 0, 1, 2 and 1, 3, 5 become 3, 4,
// 5. Anything else gives 0.
int32_t LobbyDisplayScreen::GetConvertedSlotId(int32_t id) {
  switch (id) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 4;
    case 4: return 2;
    case 5: return 5;
    default: return 0;
  }
}

void GameLobbyChatManager::Init() {
  Chats.clear();
  if (InputField* input = _chatInputText.Get())
    input->onEndEdit.Add(this, [this](const std::string& text) { OnChatCreated(text); });
}

// Blanks only the label. Chats keeps its lines, so the next one received brings the earlier ones
// back.
void GameLobbyChatManager::Refresh() {
  if (Label* text = _chatText.Get()) text->SetText("");
}

// The typed line is not put into Chats here; it appears only when it arrives through
// OnChatMsgReceived.
void GameLobbyChatManager::OnChatCreated(const std::string& text) {
  if (InputField* input = _chatInputText.Get()) input->SetTextWithoutNotify("");
  ChatMsgData line{ShellPort::Get().Username(), text};
  if (GameSelectMediator* m = SelectMediator()) m->RequestSendChat(&line);
}

// Works on a copy so that it can be cut. Name and message are each limited to 300 before escaping,
// and a 21st line pushes out the oldest.
void GameLobbyChatManager::OnChatMsgReceived(const ChatMsgData& line) {
  ChatMsgData kept = line;
  if (kept.PlayerMsg.size() > kMaxLineLength) {
    Log::Warning("A chat line of " + std::to_string(kept.PlayerMsg.size()) + " characters is cut");
    kept.PlayerMsg.resize(kMaxLineLength);
  }
  if (kept.PlayerName.size() > kMaxLineLength) kept.PlayerName.resize(kMaxLineLength);
  Chats.push_back(std::move(kept));
  if (Chats.size() > kMaxLines) Chats.pop_front();
  UpdateChat();
}

void GameLobbyChatManager::UpdateChat() {
  const std::string me = ShellPort::Get().Username();
  std::string all;
  for (const ChatMsgData& line : Chats) {
    // Chat is the players' own words: escaped, and never used as a format.
    const std::string name = RichText::Escape(line.PlayerName), message = RichText::Escape(line.PlayerMsg);
    // A line without a sender is shown in yellow with no name before it; the player's own lines
    // are green.
    if (line.PlayerName.empty())
      all += FormatText("<color=#ffd200>{0}</color>", {message});
    else if (line.PlayerName == me)
      all += FormatText("<color=green>{0}: {1}</color>", {name, message});
    else
      all += FormatText("{0}: {1}", {name, message});
    all += "\n";
  }
  if (Label* text = _chatText.Get()) text->SetText(all);
}

void GameLobbyManager::Init() {
  if (GameLobbyChatManager* chat = _gameLobbyChatManager.Get()) chat->Init();
  Slots.clear();
  for (PlayerLobbySlot* slot : Object()->GetComponentsInChildren<PlayerLobbySlot>(true)) {
    Slots.emplace_back(slot);
    slot->Init(this);
  }
  LobbyDisplayScreen = Object()->GetComponentInChildren<::LobbyDisplayScreen>(true);
  if (::LobbyDisplayScreen* display = LobbyDisplayScreen.Get()) display->Init();
  if (Button* start = _startBtn.Get()) start->onClick.Add(this, [this] { RequestStartCustomGame(); });
  if (Button* quit = _quitLobby.Get()) quit->onClick.Add(this, [this] { RequestQuitLobby(); });
  if (Label* center = _centerText.Get()) center->SetText("");
}

void GameLobbyManager::OnShown() {
  if (GameLobbyChatManager* chat = _gameLobbyChatManager.Get()) chat->Refresh();
}

// The empty check stops a lobby without a host id from matching a player whose own id is empty.
bool GameLobbyManager::IsHost() const {
  return GameLobbyPreferenceData && !GameLobbyPreferenceData->HostBackendId.empty() &&
         GameLobbyPreferenceData->HostBackendId == ShellPort::Get().BackendId();
}

void GameLobbyManager::OnUpdateGameData(const ::GameLobbyPreferenceData& record) {
  if (Label* title = _titleText.Get()) title->SetText(RichText::Escape(record.Name));
  // Must be stored before any player is seated: SetPlayer asks IsHost, which reads this copy, to
  // decide on the kick button.
  GameLobbyPreferenceData = record;
  for (const Ref<PlayerLobbySlot>& slot : Slots)
    if (slot) slot->SetPlayer(nullptr);
  std::vector<std::pair<size_t, int32_t>> used;
  std::vector<size_t> hidden;
  // Each pair is a slot index and the seat number it gets. Indexes 0 to 2 are one side and 3 to 5
  // the other, so with two a side seat 2 goes to Slots[3], and slots 2 and 5 are hidden. An
  // unknown size numbers no slot and leaves their visibility alone.
  switch (PlayersPerSide(record)) {
    case 1: used = {{0, 0}, {3, 1}}, hidden = {1, 2, 4, 5}; break;
    case 2: used = {{0, 0}, {1, 1}, {3, 2}, {4, 3}}, hidden = {2, 5}; break;
    case 3: used = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}; break;
    default: break;
  }
  for (auto [index, number] : used)
    if (index < Slots.size() && Slots[index]) {
      Slots[index]->SetSlotId(number);
      Slots[index]->Object()->SetActive(true);
    }
  for (size_t index : hidden)
    if (index < Slots.size() && Slots[index]) Slots[index]->Object()->SetActive(false);
  bool teamZero = false, otherTeam = false;
  if (record.Players)
    for (const GameLobbyPlayer& player : *record.Players) {
      (player.TeamId == 0 ? teamZero : otherTeam) = true;
      // Seats the player in the first free slot with that number. SetPlayer then resets the slot's
      // Id, so the number cannot be matched twice.
      for (const Ref<PlayerLobbySlot>& slot : Slots)
        if (slot && slot->Id == player.SlotId && !slot->GameLobbyPlayer) {
          slot->SetPlayer(&player);
          break;
        }
    }
  if (::LobbyDisplayScreen* display = LobbyDisplayScreen.Get()) display->OnUpdateGameData(record);
  // Start needs the host and at least one player on team 0 and one on another team; two players
  // both on team 0 leave it hidden.
  ShowButton(_startBtn, IsHost() && teamZero && otherTeam);
}

void GameLobbyManager::OnChatReceived(const ChatMsgData& line) {
  if (GameLobbyChatManager* chat = _gameLobbyChatManager.Get()) chat->OnChatMsgReceived(line);
}

// Hides the button at once so that a second press cannot repeat the request; the next
// OnUpdateGameData decides whether it returns.
void GameLobbyManager::RequestStartCustomGame() {
  ShowButton(_startBtn, false);
  if (GameSelectMediator* m = SelectMediator(); m && GameLobbyPreferenceData) m->RequestStartCustomGame(*GameLobbyPreferenceData);
}

void GameLobbyManager::RequestQuitLobby() {
  if (GameSelectMediator* m = SelectMediator())
    m->RequestExitGameLobby(GameLobbyPreferenceData ? &*GameLobbyPreferenceData : nullptr);
}

// Icon and text exclude each other: this hides the text, and SetUserSlot hides the image when it
// shows a name.
void GameLobbyPlayerSlot::ShowIcon(const char* icon) {
  if (Label* text = _text.Get()) text->Object()->SetActive(false);
  if (Image* image = _image.Get()) {
    image->Object()->SetActive(true);
    if (SpritePool* pool = SpritePool::Instance()) image->SetSprite(pool->GetIconSprite(icon));
  }
}

void GameLobbyPlayerSlot::SetUserSlot(const std::string& name) {
  if (name.empty()) return ShowIcon("UI_Icon_Varrin");
  if (Label* text = _text.Get()) {
    text->Object()->SetActive(true);
    text->SetText(RichText::Escape(name));
  }
  if (Image* image = _image.Get()) image->Object()->SetActive(false);
}

void GameLobbyPlayerSlot::SetEnemyCreatureSlot() { ShowIcon("UI_Icon_Enemy"); }
void GameLobbyPlayerSlot::SetEnemyBossSlot() { ShowIcon("UI_Icon_Enemy_Boss"); }
