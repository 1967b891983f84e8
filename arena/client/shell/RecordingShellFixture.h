#pragma once
// Test use only: the shell's own mediator with its menu and cinematic calls written down instead of
// made, for scenes that have no menus to open. Added to the manager scene it is lent over the real one
// while it lives.
#include <functional>
#include <string>
#include <vector>

#include "arena/client/shell/ShellMediator.h"

class RecordingShell : public ShellMediator {
 public:
  // Each call as "menu <code>", "lobby menu" (with `lobbyNote` appended when set), "cutscene <id>", "animation <kind> <item id>".
  std::function<void(std::string)> note;
  std::function<std::string()> lobbyNote;
  // Cinematics are written down only when asked; otherwise they play as the shell plays them.
  bool recordCinematics = false;

  void GoToMenuOfType(TypeOfMenu type) override { Note("menu " + std::to_string(static_cast<int32_t>(type))); }
  void EnterLobbyMenu() override { Note(lobbyNote ? lobbyNote() : std::string("lobby menu")); }
  void ShowQuickUIAnimation(const std::string& id, const std::string&, int32_t kind, bool) override {
    Note("animation " + std::to_string(kind) + " " + id);
  }
  bool TryShowCinematic(int32_t id, bool autoSkip) override {
    if (!recordCinematics) return ShellMediator::TryShowCinematic(id, autoSkip);
    Note("cutscene " + std::to_string(id));
    return true;
  }

 private:
  void Note(std::string what) {
    if (note) note(std::move(what));
  }
};
