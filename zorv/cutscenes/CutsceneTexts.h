#pragma once
// The story's words in the player's language: captions, the dialog, the poem and the credits, read
// once from "ZorvCutscenes/Texts" (each entry one text per language, English when one is missing).
#include <string>
#include <string_view>
#include <vector>

namespace CutsceneTexts {
// The entry's text; empty (and a log line) when the entry is missing.
std::string Get(std::string_view key);
// A list entry (an array of texts per language); empty when missing.
std::vector<std::string> GetList(std::string_view key);
// Forgets the read table (tests point the resources elsewhere).
void Reset();
}  // namespace CutsceneTexts
