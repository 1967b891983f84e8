// The built executable run as a child process, as a player or a script would run it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Option.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/StoreTestSupport.h"
#include "app/RunExecutable.h"

namespace fs = std::filesystem;
using platform::storetest::ScratchDir;
using platform::storetest::WriteFile;

namespace {


// Each bad value must end the child with code 2, the code for a refused command line, and with a
// message that names the problem. Later tests expect 1 for a run that started and then failed.
TEST(Executable, RefusesCommandLinesThatWouldHangOrMisleadIt) {
  ScratchDir dir;
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--frames", "0"}, "--frames: must be a whole number of frames, 1 or more (got '0')"},
      {{"--frames", "-1"}, "1 or more (got '-1')"},
      {{"--frames", "ten"}, "1 or more (got 'ten')"},
      {{"--seed", "-5"}, "--seed: must be a whole number from 0"},
      {{"--fixed-dt", "nan"}, "--fixed-dt: must be a number of seconds from 0.001 to 1 (got 'nan')"},
      {{"--fixed-dt", "1e-30"}, "(got '1e-30')"},
      {{"--fixed-dt", "0"}, "(got '0')"},
      {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
      {{"--screenshot", dir.File("shot.jpg")}, "only PNG pictures are written"},
      {{"--game", "chess"}, "--game"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--headless"};
    // The scratch folder is added for the other cases; the --data-dir case must carry its own
    // value alone, or the option would be given twice.
    if (c.args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", dir.Path()});
    args.insert(args.end(), c.args.begin(), c.args.end());
    Outcome run = RunZorv(args);
    EXPECT_EQ(run.code, 2) << c.args[0] << " " << c.args[1] << "\n" << run.output;
    EXPECT_TRUE(Has(run, c.says)) << c.says << "\n" << run.output;
    EXPECT_FALSE(Has(run, "frames run")) << "refused before it runs: " << run.output;
  }
}

TEST(Executable, AScriptWithAMistakeIsRefusedNamingTheLine) {
  ScratchDir dir;
  const struct {
    std::string script;
    std::string says;
  } cases[] = {
      {"0.5 tap 10 10\nlater tap 10 10\n", "line 2: the time 'later' is not a number"},
      {"0.5 tap 10 10 20\n", "line 1: unexpected '20' after the tap"},
      {"# keys\n1 key Back twice\n", "line 2: unexpected 'twice' after the key"},
      {"1 wave\n", "line 1: unknown action 'wave'"},
  };
  for (const auto& c : cases) {
    // The same file is overwritten for each case, which works because RunZorv returns the finished
    // child's outcome before the next case begins.
    WriteFile(dir.File("input.txt"), c.script);
    Outcome run = RunZorv({"--headless", "--frames", "2", "--data-dir", dir.Path(), "--script", dir.File("input.txt")});
    EXPECT_EQ(run.code, 2) << c.script << run.output;
    EXPECT_TRUE(Has(run, "--script " + dir.File("input.txt") + ": " + c.says)) << c.says << "\n" << run.output;
  }
}

// The upper-case extension checks that .PNG is accepted as well as .png.
TEST(Executable, TheScreenshotIsAPngOrTheRunFails) {
  ScratchDir dir;
  Outcome written = RunZorv({"--headless", "--frames", "2", "--data-dir", dir.Path(), "--screenshot", dir.File("last.PNG")});
  EXPECT_EQ(written.code, 0) << written.output;
  // The first four bytes of a PNG file are 0x89 and the letters PNG. The hex escape ends before
  // the P, which is no hex digit, so the literal is four bytes long.
  EXPECT_EQ(platform::storetest::ReadFile(dir.File("last.PNG")).substr(0, 4), "\x89PNG");

  // The name is a valid PNG name, so the command line is accepted; the missing folder shows up as
  // a failed write, with code 1 instead of 2.
  Outcome unwritable = RunZorv({"--headless", "--frames", "2", "--data-dir", dir.Path(), "--screenshot",
                            dir.File("no-such-folder/last.png")});
  EXPECT_EQ(unwritable.code, 1) << unwritable.output;
  EXPECT_TRUE(Has(unwritable, "no screenshot was written to " + dir.File("no-such-folder/last.png"))) << unwritable.output;
}

TEST(Executable, ASettingsSaveThatFailsAtExitIsReportedAndExitsNonZeroWithoutAMemoryFault) {
  ScratchDir dir;
  {
    // A settings file whose table has other columns: nothing can be written into it.
    platform::Database db(dir.File("prefs.sqlite"), "CREATE TABLE prefs (a INTEGER, b TEXT);");
    // The inner block closes the database before the child opens the same file. The child then
    // finds a table named prefs already there, with columns that do not fit its own.
    ASSERT_TRUE(db.IsOpen());
  }
  Outcome run = RunZorv({"--headless", "--frames", "3", "--data-dir", dir.Path()});
  EXPECT_EQ(run.code, 1) << run.output;
  EXPECT_TRUE(Has(run, "the settings of this run could not be saved")) << run.output;
  // The failed save must not cut the run short: all three frames are still reported.
  EXPECT_TRUE(Has(run, "frames run: 3")) << run.output;
  EXPECT_FALSE(Has(run, "Sanitizer")) << run.output;
}

// No --frames is given, so the signal is what ends the run. Code 0 shows that the child handled
// SIGTERM and left by its normal exit, as a process killed by the signal would not report success.
TEST(Executable, SigtermStopsAHeadlessRunCleanlyAndSavesTimePlayed) {
  ScratchDir dir;
  RunOptions options;
  // Well into the run: the settings object has started counting.
  options.terminateWhen = [](const std::string& output, double seconds) {
    // Both conditions are needed: the output shows that start-up got as far as the data folder,
    // and the four seconds leave a wide margin over the 0.5 seconds of play time expected below.
    return output.find("data folder") != std::string::npos && seconds > 4;
  };
  Outcome run = RunZorv({"--headless", "--data-dir", dir.Path()}, options);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(Has(run, "frames run: ")) << run.output;
  // Opened after the child has ended, so the value read is what it left on disk.
  platform::Preferences stored(dir.Path());
  EXPECT_GT(stored.GetFloat(Option::KEY_TIME_PLAYED, 0), 0.5f) << run.output;
}

// Start-up is timed from outside up to the line said on the frame the first screen takes input:
// said once a run, on a frame of its own, and not at all by a run ended before it.
TEST(Executable, SaysOnceOnWhichFrameItsFirstScreenTakesInput) {
  // Ninety frames at the fixed step are about 1.5 seconds of game time, within which both games
  // must reach their first screen. A run of one frame ends too early and must not say the line.
  const struct {
    std::string game;
    std::string frames;
    bool says;
  } cases[] = {{"arena", "90", true}, {"zorv", "90", true}, {"arena", "1", false}};
  for (const auto& c : cases) {
    ScratchDir dir;
    Outcome run = RunZorv({"--game", c.game, "--headless", "--seed", "3", "--fixed-dt", "0.0166667", "--frames", c.frames,
                           "--data-dir", dir.Path()});
    EXPECT_EQ(run.code, 0) << run.output;
    const std::string line = "first interactive frame: ";
    const size_t at = run.output.find(line);
    // Covers both directions: the line must be present where it is expected and absent where it is
    // not.
    ASSERT_EQ(at != std::string::npos, c.says) << c.game << " " << c.frames << "\n" << run.output;
    if (!c.says) continue;
    EXPECT_EQ(run.output.find(line, at + 1), std::string::npos) << c.game << ": said twice";
    // Reads the digits right after the label; atoi stops at the first character that is not one.
    // The number must lie within the 90 frames asked for.
    const int frame = std::atoi(run.output.c_str() + at + line.size());
    EXPECT_GE(frame, 1) << c.game;
    EXPECT_LE(frame, 90) << c.game;
  }
}

// Builds a small installation in the scratch folder, with bin and resources side by side, and runs
// the executable from there. Damaged tables must be named in the output while the run still ends
// with code 0.
TEST(Executable, ResourcesBesideACopyOfTheBuildAreUsedAndTheirDamageIsSaidPlainly) {
  ScratchDir dir;
  fs::create_directories(dir.File("bin"));
  std::error_code ec;
  // A hard link avoids copying the executable but cannot cross file systems, so a failure falls
  // back to a real copy.
  fs::create_hard_link(ZORV_EXECUTABLE, dir.File("bin/zorv"), ec);
  if (ec) fs::copy_file(ZORV_EXECUTABLE, dir.File("bin/zorv"));
  fs::copy(ZORV_RESOURCE_SOURCE, dir.File("resources"), fs::copy_options::recursive);
  // Four kinds of damage: JSON cut off in the middle, an array where an object belongs, a number
  // in place of the sets, and well-formed JSON whose string table is empty.
  WriteFile(dir.File("resources/Setup/ItemData.json"), "{\"Sets\": {\"Bomb\": ");
  WriteFile(dir.File("resources/Setup/SpellData.json"), "[1, 2, 3]");
  WriteFile(dir.File("resources/Setup/EffectData.json"), "{\"Sets\": 7}");
  WriteFile(dir.File("resources/Setup/StringData.json"), "{\"Strings\": {}}");
  fs::create_directories(dir.File("data"));

  RunOptions options;
  options.executable = dir.File("bin/zorv");
  options.env = {{"ZORV_RESOURCES", ""}};
  Outcome run = RunZorv({"--headless", "--frames", "3", "--data-dir", dir.File("data")}, options);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(Has(run, "game zorv, seed ")) << run.output;
  // No --seed is passed here, so the run must say that it took its seed from the clock.
  EXPECT_TRUE(Has(run, "(from the clock; --seed ")) << run.output;
  EXPECT_TRUE(Has(run, "data folder " + dir.File("data") + ", resources " + dir.File("resources"))) << run.output;
  for (const char* file : {"ItemData", "SpellData", "EffectData", "StringData"})
    EXPECT_TRUE(Has(run, std::string("resource Setup/") + file + " is damaged and not used: ")) << file << "\n" << run.output;
}

}  // namespace
