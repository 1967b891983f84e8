#pragma once
// The battle field as the player sees it before the first blow: fighters dressed from the sprite
// pool facing the creatures, the acting fighter's blue ring, a red ring and arc on its target, a
// green ring on a friend, and the question mark where a picture is missing.
#include <string_view>

inline constexpr std::string_view BATTLE_FIELD_TEMPLATE = "Prefabs/Battle/BattleField";

void RegisterBattleFieldTemplate();
