#pragma once
// The online arena's game lobby: six player slots (three a side), the lobby's fighters on its
// arena, the host's start and kick buttons, and the lobby chat. Everything shown comes from the
// lobby server's records, so names and chat lines are escaped before they reach rich text.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/LobbyRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class CharacterBodyManager;
class GameLobbyManager;

class PlayerLobbySlot : public platform::Component {
 public:
  int32_t Id = -1;
  std::optional<::GameLobbyPlayer> GameLobbyPlayer;
  platform::Ref<platform::Button> _kickBtn, _slotBtn;
  platform::Ref<platform::Label> _playerNameText;
  platform::Ref<GameLobbyManager> GameLobbyManager_;

  void Init(GameLobbyManager* manager);
  void SetPlayer(const ::GameLobbyPlayer* player);
  void SetSlotId(int32_t id) { Id = id; }
  void OnKick();
  void OnSelect();
};

class LobbyDisplayScreen : public platform::Component {
 public:
  platform::Ref<platform::Image> _bgImg;
  std::vector<platform::Ref<CharacterBodyManager>> Characters;
  std::vector<platform::Ref<CharacterBodyManager>> VisibleCharacters;
  std::vector<platform::Color> _arenaSprites;  // a backdrop colour per arena id

  void Init();
  void OnUpdateGameData(const GameLobbyPreferenceData& record);
  static int32_t GetConvertedSlotId(int32_t id);
};

class GameLobbyChatManager : public platform::Component {
 public:
  static constexpr size_t kMaxLines = 20;
  // A longer line is cut: the chat box holds a few lines, not a book.
  static constexpr size_t kMaxLineLength = 300;
  platform::Ref<platform::Label> _chatText;
  platform::Ref<platform::InputField> _chatInputText;
  std::deque<ChatMsgData> Chats;

  void Init();
  void OnChatCreated(const std::string& text);
  void OnChatMsgReceived(const ChatMsgData& line);
  void UpdateChat();
  void Refresh();

 protected:
  void OnShown() override { Refresh(); }
};

class GameLobbyManager : public platform::Component {
 public:
  platform::Ref<GameLobbyChatManager> _gameLobbyChatManager;
  platform::Ref<platform::Label> _centerText, _titleText;
  platform::Ref<platform::Button> _startBtn, _quitLobby;
  std::vector<platform::Ref<PlayerLobbySlot>> Slots;
  std::optional<::GameLobbyPreferenceData> GameLobbyPreferenceData;
  platform::Ref<::LobbyDisplayScreen> LobbyDisplayScreen;

  void Init();
  void OnUpdateGameData(const ::GameLobbyPreferenceData& record);
  void OnChatReceived(const ChatMsgData& line);
  void RequestStartCustomGame();
  void RequestQuitLobby();
  bool IsHost() const;

 protected:
  void OnShown() override;
};

// Leftovers of the lobby's layout: one without behaviour, one slot nothing uses.
class GameLobbyDisplayManager : public platform::Component {};
class GameLobbyPlayerSlot : public platform::Component {
 public:
  platform::Ref<platform::Label> _text;
  platform::Ref<platform::Image> _image;
  void SetUserSlot(const std::string& name);
  void SetEnemyCreatureSlot();
  void SetEnemyBossSlot();

 private:
  void ShowIcon(const char* icon);
};
