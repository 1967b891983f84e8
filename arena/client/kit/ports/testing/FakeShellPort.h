/*
 * Replaces the shell with recorders: some requests go to typed lists, others become text lines,
 * and the answers come from public fields. The constructor starts the loan and a lease member
 * holds it, so a test makes the fake before the room calls the port and reads the lists
 * afterwards. Going to a given menu is the one request that changes a later answer; going to a
 * menu by type is just recorded.
 */
#pragma once
// Test use only: the shell as one room's tests see it. It lends itself while it lives, records what
// the room asked, and answers from its fields.
#include <string>
#include <utility>
#include <vector>

#include "arena/client/kit/ports/ShellPort.h"

class FakeShellPort : public ShellPort {
 public:
  FakeShellPort() : _lease(Lend(this)) {}

  // What was asked, in order.
  std::vector<TypeOfMenu> menus;
  // Noted even when cinematicStarts is false: these are the requests, not the cinematics that ran.
  std::vector<int32_t> cinematics;
  std::vector<std::pair<int32_t, int32_t>> joinedStages;
  std::vector<int32_t> chestLevels;
  std::vector<std::string> calls;
  // The answers.
  kit::Menu* current = nullptr;
  bool cinematicStarts = true;
  bool chestOpens = true;
  std::string backendId, username;
  bool catalogLoaded = true, leaves = true;
  std::vector<std::string> ownCharacterPrefixes;

  void GoToMenuOfType(TypeOfMenu type) override { menus.push_back(type); }
  void GoToMenu(kit::Menu* menu) override { current = menu; }
  void GoToPreviousMenu() override { calls.push_back("previous menu"); }
  void GoToAboutPage() override { calls.push_back("about page"); }
  kit::Menu* CurrentMenu() override { return current; }
  void SetCurrencyVisibility(bool) override {}
  void SetTopLeftButtons(bool) override {}
  void EscPressed() override { calls.push_back("escape"); }
  void EnterLobbyMenu() override { calls.push_back("lobby menu"); }
  void QuitGame() override { calls.push_back("quit"); }
  bool TryShowCinematic(int32_t id, bool) override {
    cinematics.push_back(id);
    return cinematicStarts;
  }
  void WorkOffline() override { calls.push_back("offline"); }
  std::string BackendId() override { return backendId; }
  std::string Username() override { return username; }
  bool CatalogLoaded() override { return catalogLoaded; }
  void HandleBackendError(int32_t code, const std::string&) override {
    calls.push_back("backend error " + std::to_string(code));
  }
  // The function is dropped and not run, so a test sees that it was handed over but can't resume
  // it from here.
  void SetCachedMatchMake(std::function<void()>) override { calls.push_back("match-making put aside"); }
  bool TryDisconnectAndQuit(bool) override {
    calls.push_back("disconnect");
    return leaves;
  }
  bool IsOwnCharacter(const std::string& id) override {
    // With "hero_" listed, "hero_2" is an own character and "my_hero_2" is not. With no prefixes,
    // no id is.
    for (const std::string& prefix : ownCharacterPrefixes)
      if (id.rfind(prefix, 0) == 0) return true;
    return false;
  }
  void JoinArenaStage(int32_t arena, int32_t stage) override { joinedStages.emplace_back(arena, stage); }
  bool OpenWorldChest(int32_t level) override {
    chestLevels.push_back(level);
    return chestOpens;
  }
  void SavePlayerData() override { calls.push_back("save"); }
  void RequestSpectateGame(const std::string& id) override { calls.push_back("spectate " + id); }
  void ToggleHelmet() override { calls.push_back("helmet"); }
  void RequestReward(uint8_t type) override { calls.push_back("reward " + std::to_string(type)); }

 private:
  platform::Lease _lease;
};
