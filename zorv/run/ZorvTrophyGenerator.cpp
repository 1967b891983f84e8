/*
 * Builds the fixed table of trophy definitions and can turn it into text. One function assembles
 * the table by passing each trophy's title and description to a helper, which files the record
 * under the trophy's number. The table is built anew on each call, and no state is kept between
 * calls.
 */
#include "zorv/run/ZorvTrophyGenerator.h"


#include "foundation/records/TextFormat.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Log.h"

using T = ZorvTrophyName;

// Sets only the id, title and description; the other fields keep their defaults, such as time 0
// and not hidden. Both texts are copied into the record, so a description built just for the call
// may vanish afterwards.
void ZorvTrophyGenerator::AddTrophy(ZorvTrophyName trophy, std::string_view title, std::string_view description,
                                    ZorvTrophiesData& table) {
  platform::Log::Debug("Adding trophy: " + EnumToString(trophy) + " Desc: " + std::string(description));
  ZorvTrophyData definition;
  definition.TrophyName = trophy;
  definition.Name = std::string(title);
  definition.Desc = std::string(description);
  // The key is the enum value in decimal, so renumbering the enum changes the keys of the table.
  table.Data.Set(std::to_string(static_cast<int32_t>(trophy)), definition);
}

ZorvTrophiesData ZorvTrophyGenerator::GenerateTrophies() {
  ZorvTrophiesData t;
  // Puts the number in place of {0}: the defeat text with 10 becomes "Defeat 10 opponents."
  auto n = [](std::string_view format, int value) { return FormatText(format, {std::to_string(value)}); };
  const std::string_view defeat = "Defeat {0} opponents.";
  AddTrophy(T::First_Battle, "Rooky", "Defeat your first opponent.", t);
  AddTrophy(T::First_10, "Novice Fighter", n(defeat, 10), t);
  AddTrophy(T::First_25, "Competent Combatant", n(defeat, 25), t);
  AddTrophy(T::First_50, "Seasoned Scornel", n(defeat, 50), t);
  // The number shown comes from this argument, not from the trophy's name: First_100 reads 75, and
  // the next two read 100 and 150.
  AddTrophy(T::First_100, "Expert Scornel", n(defeat, 75), t);
  AddTrophy(T::First_250, "Master Scornel", n(defeat, 100), t);
  AddTrophy(T::First_500, "The Scornel", n(defeat, 150), t);
  AddTrophy(T::Defeat_Zorv_0, "Chapter I", "Complete chapter I.", t);
  AddTrophy(T::Defeat_Zorv_1, "Chapter II", "Complete chapter II.", t);
  AddTrophy(T::Defeat_Zorv_2, "Chapter III", "Complete chapter III.", t);
  const std::string_view arm = "Win an arm wrestling match {0} times.";
  // Has its own sentence because the shared one is worded for several times.
  AddTrophy(T::ArmWrestler_0, "Novice Armrestler", "Win an arm wrestling match.", t);
  AddTrophy(T::ArmWrestler_1, "Advanced Armrestler", n(arm, 5), t);
  AddTrophy(T::ArmWrestler_2, "Master Armrestler", n(arm, 10), t);
  const std::string_view punch = "Reach a punch score of {0}.";
  AddTrophy(T::TapTap_0, "Puncher", n(punch, 40), t);
  AddTrophy(T::TapTap_1, "Avid Hitter", n(punch, 50), t);
  AddTrophy(T::TapTap_2, "Master Brawler", n(punch, 60), t);
  const std::string_view piano = "Reach a score of {0} at the piano.";
  AddTrophy(T::Piano_0, "Pianist", n(piano, 6), t);
  AddTrophy(T::Piano_1, "Virtuoso", n(piano, 8), t);
  AddTrophy(T::Piano_2, "Maestro", n(piano, 10), t);
  // Here and in the puzzle group a lower number is the harder goal, so the values fall from one
  // trophy to the next, while the score groups rise.
  const std::string_view memory = "Complete the memory puzzle under {0} seconds.";
  AddTrophy(T::MemoryPuzzle_0, "Memory Marvel", n(memory, 25), t);
  AddTrophy(T::MemoryPuzzle_1, "Memory Perfectionist", n(memory, 18), t);
  AddTrophy(T::MemoryPuzzle_2, "Memory Master", n(memory, 11), t);
  const std::string_view puzzle = "Complete the puzzle game under {0} seconds.";
  AddTrophy(T::Puzzle_0, "Puzzle Prodigy", n(puzzle, 20), t);
  AddTrophy(T::Puzzle_1, "Mind Bender", n(puzzle, 15), t);
  AddTrophy(T::Puzzle_2, "Puzzle Grandmaster", n(puzzle, 10), t);
  const std::string_view flap = "Score {0} points at Pigflutter.";
  AddTrophy(T::Flitterwing_0, "Obstacle Dodger", n(flap, 10), t);
  AddTrophy(T::Flitterwing_1, "Flying Oink", n(flap, 20), t);
  AddTrophy(T::Flitterwing_2, "Pig Roach", n(flap, 40), t);
  const std::string_view combo = "Reach a combo score of {0}.";
  AddTrophy(T::Combo_0, "Combo Novice", n(combo, 10), t);
  AddTrophy(T::Combo_1, "Combo Adept", n(combo, 20), t);
  AddTrophy(T::Combo_2, "Combo Master", n(combo, 30), t);
  AddTrophy(T::Finish_Game, "Conqueror", "Complete the game.", t);
  AddTrophy(T::Finish_Game_No_Damage, "Untouchable", "Complete the game without taking a hit.", t);
  AddTrophy(T::Finish_Game_No_Items, "Purist", "Complete the game without using items.", t);
  AddTrophy(T::Finish_Game_No_Spells, "Anti-Mage", "Complete the game without casting any spell.", t);
  return t;
}

// The result is optional, so a caller has to check that there is text before reading it.
std::optional<std::string> ZorvTrophyGenerator::GenerateTrophiesText() { return RecordSerializer::Serialize(GenerateTrophies()); }
