/*
 * Checks the runner's command line from two ends: the parser that turns arguments and environment
 * variables into options, and short runs of the game started from such options. A parse gives
 * either a set of options or one error text, so the tests look at the optional before they read a
 * field. The later tests build the options by hand, run the game headless in a temporary folder
 * and judge the exit code, the flags and the transcript. The transcript is reached through one
 * shared current object, which is why tests that count its lines clear it first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "apps/game/GameRunner.h"
#include "apps/game/RunnerOptions.h"
#include "apps/game/SelectionObserver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/Transcript.h"
#include "game/roster/SelectionScene.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/engine/core/support/TempDirectory.h"

using runner::ParseRunnerOptions;

// Where the defaults test below names a default, the value given here differs from it (MainMenu
// against IntroScene, Gym against MegaArena), so a flag that was parsed but not stored would show
// up as the default.
TEST(RunnerOptionsTest, EveryFlagTakesItsValue) {
  auto parsed = ParseRunnerOptions({"--data",
                                    "d",
                                    "--content",
                                    "c",
                                    "--scene",
                                    "MainMenu",
                                    "--seed",
                                    "4294967295",
                                    "--input",
                                    "in.txt",
                                    "--server",
                                    "http://127.0.0.1:8080",
                                    "--max-game-seconds",
                                    "90.5",
                                    "--log-level",
                                    "error",
                                    "--fighter",
                                    "DarioVelk",
                                    "--opponent",
                                    "IvoBrankov",
                                    "--arena",
                                    "Gym",
                                    "--start-utc",
                                    "1798761600",
                                    "--content-host",
                                    "https://cdn.test/",
                                    "--reward-server",
                                    "https://reward.test/r.php",
                                    "--decimal-separator",
                                    ",",
                                    "--max-save-file-bytes",
                                    "1000",
                                    "--max-record-file-bytes",
                                    "2000"});
  // ASSERT rather than EXPECT: the next line dereferences the optional, so the test has to stop
  // here with the parser's own message if nothing was parsed.
  ASSERT_TRUE(parsed.options) << parsed.error;
  const runner::RunnerOptions& o = *parsed.options;
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_EQ(o.scene, "MainMenu");
  // The largest value an unsigned 32-bit seed can hold. The error table below gives the other side
  // of this edge: 4294967296, one more, is refused instead of wrapping to 0.
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.inputFile, "in.txt");
  EXPECT_EQ(o.app.gameServerUrl, "http://127.0.0.1:8080");
  EXPECT_DOUBLE_EQ(o.maxGameSeconds, 90.5);
  EXPECT_EQ(o.logLevel, engine::LogLevel::Error);
  EXPECT_EQ(o.fighter, "DarioVelk");
  EXPECT_EQ(o.opponent, "IvoBrankov");
  EXPECT_EQ(o.arena, "Gym");
  EXPECT_EQ(o.startUtc, 1798761600);
  EXPECT_EQ(o.app.contentHostUrl, "https://cdn.test/");
  EXPECT_EQ(o.app.rewardServerUrl, "https://reward.test/r.php");
  EXPECT_EQ(o.app.decimalSeparator, ',');
  EXPECT_EQ(o.app.maxSaveFileBytes, 1000u);
  EXPECT_EQ(o.app.maxRecordFileBytes, 2000u);
  EXPECT_FALSE(o.help);
}

TEST(RunnerOptionsTest, DefaultsStartOfflineAtTheIntro) {
  auto parsed = ParseRunnerOptions({});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->scene, "IntroScene");
  EXPECT_TRUE(parsed.options->app.gameServerUrl.empty());
  EXPECT_TRUE(parsed.options->app.contentHostUrl.empty());
  // Compared with the engine's constant and not a literal, so changing the default size there
  // needs no change here.
  EXPECT_EQ(parsed.options->app.maxSaveFileBytes, engine::AppSettings::DefaultMaxSaveFileBytes);
  EXPECT_EQ(parsed.options->arena, "MegaArena");
  // The flag stands alone, without a value, and still yields options: help is a successful parse
  // with a mark set, not an error.
  EXPECT_TRUE(ParseRunnerOptions({"--help"}).options->help);
}

TEST(RunnerOptionsTest, BadFlagsAndValuesAreClearErrors) {
  struct Case {
    std::vector<std::string> args;
    // A fragment that must occur somewhere in the error, not the whole text, so the wording around
    // it may change freely.
    const char* message;
  } cases[] = {
      {{"--speed", "2"}, "unknown option '--speed'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--data", ""}, "--data needs a value"},
      {{"--seed", "-1"}, "--seed takes a whole number"},
      {{"--seed", "4294967296"}, "--seed takes a whole number"},
      {{"--seed", "12x"}, "--seed takes a whole number"},
      {{"--max-game-seconds", "0"}, "above 0"},
      {{"--max-game-seconds", "inf"}, "above 0"},
      {{"--log-level", "loud"}, "debug, info, warning or error"},
      {{"--server", "ftp://host"}, "http:// or https://"},
      {{"--server", "http://"}, "http:// or https://"},
      {{"--content-host", "content"}, "http:// or https://"},
      {{"--decimal-separator", ";"}, "--decimal-separator takes"},
      {{"--max-save-file-bytes", "0"}, "--max-save-file-bytes takes a positive number of bytes"},
      {{"--start-utc", "noon"}, "Unix seconds"},
      {{"--start-utc", "253402300800"}, "Unix seconds"},
      {{"--abort-at-write", "0:before"}, "N:before or N:after"},
      {{"--abort-at-write", "3"}, "N:before or N:after"},
      {{"--abort-at-write", "3:during"}, "N:before or N:after"},
  };
  for (const Case& c : cases) {
    auto parsed = ParseRunnerOptions(c.args);
    EXPECT_FALSE(parsed.options) << c.message;
    // rfind with position 0 can match only at the very start, so this is a prefix test: every
    // error opens with the program's name.
    EXPECT_EQ(parsed.error.rfind("game: ", 0), 0u) << parsed.error;
    EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
  }
}

// The tests' durable-write hook: off unless asked for.
TEST(RunnerOptionsTest, TheDurableWriteHookTakesAWriteAndAMoment) {
  EXPECT_FALSE(ParseRunnerOptions({}).options->abortAtWrite.has_value());
  EXPECT_TRUE(ParseRunnerOptions({}).options->snapshotWrites.empty());
  auto parsed = ParseRunnerOptions({"--abort-at-write", "12:after", "--snapshot-writes", "w"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  ASSERT_TRUE(parsed.options->abortAtWrite.has_value());
  // "12:after" splits at the colon into the number of the write and the moment around its rename;
  // "before" and "after" are the two words accepted.
  EXPECT_EQ(parsed.options->abortAtWrite->write, 12u);
  EXPECT_EQ(parsed.options->abortAtWrite->moment, engine::DurableWriteFault::Moment::AfterRename);
  // Text is the inverse of the parse: the stored pair turns back into the same argument it came
  // from.
  EXPECT_EQ(engine::DurableWriteFault::Text(*parsed.options->abortAtWrite), "12:after");
  EXPECT_EQ(parsed.options->snapshotWrites, "w");
  EXPECT_EQ(ParseRunnerOptions({"--abort-at-write", "1:before"}).options->abortAtWrite->moment,
            engine::DurableWriteFault::Moment::BeforeRename);
}

// Each flag may come from its environment variable; the command line wins, a bad variable is
// refused as a bad flag is, naming both.
TEST(RunnerOptionsTest, TheEnvironmentFillsWhatTheCommandLineLeaves) {
  // RF_SEED is also given on the command line, to show which one wins; RF_SCENE and RF_SERVER_URL
  // are given only here; RF_DATA_DIR is present but empty.
  const std::map<std::string, std::string> environment = {
      {"RF_SEED", "3"}, {"RF_SCENE", "MainMenu"}, {"RF_SERVER_URL", "http://127.0.0.1:9/"}, {"RF_DATA_DIR", ""}};
  // Stands in for the process environment, so the test neither reads nor changes the real one. As
  // with getenv, a null pointer means unset. The pointers returned point into the map's strings,
  // which outlive the parse.
  auto reader = [&environment](const char* name) -> const char* {
    const auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  };
  auto parsed = ParseRunnerOptions({"--seed", "5"}, reader);
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->seed, 5u);
  EXPECT_EQ(parsed.options->scene, "MainMenu");
  EXPECT_EQ(parsed.options->app.gameServerUrl, "http://127.0.0.1:9/");
  EXPECT_EQ(parsed.options->dataDir, "data");  // empty counts as unset

  // Only the one variable is set, and every other name reads as unset. The string_view makes the
  // comparison one of characters; == on two const char* would compare addresses.
  auto bad = ParseRunnerOptions(
      {}, [](const char* name) -> const char* { return std::string_view(name) == "RF_LOG_LEVEL" ? "loud" : nullptr; });
  EXPECT_FALSE(bad.options);
  // The whole text is compared here: the variable comes first, as the source of the bad value,
  // with the flag it stands for in brackets.
  EXPECT_EQ(bad.error, "game: RF_LOG_LEVEL (--log-level) takes debug, info, warning or error, not 'loud'");
}

TEST(RunnerTest, AnUnknownSceneOrFighterStopsTheRunWithoutPlaying) {
  engine::TempDirectory data;
  runner::RunnerOptions o;
  o.dataDir = data.Path().string();
  o.contentDir = e2e::Repository() + "/content";
  o.scene = "NoSuchScene";
  EXPECT_EQ(runner::RunGame(o).exitCode, runner::ExitRefused);
  o.inputFile = data.Path().string() + "/missing.txt";
  EXPECT_EQ(runner::RunGame(o).exitCode, runner::ExitRefused);
}

// The run ends once its script has played out, the router's scene change is done and the last
// scene has been up a second: the fight button's change (the selection's ready pause of 1.75 s)
// still runs to the fight scene after the script's last press. Without a script the start scene's
// first second ends the run.
TEST(RunnerTest, TheRunEndsWhereTheScriptsLastSceneChangeLeads) {
  engine::TempDirectory data;
  const std::string script = (data.Path() / "fight.txt").string();
  // The stream is a temporary that closes at the end of this statement, so the script is fully on
  // disk before the run opens it. The first two presses dismiss the pop-ups that a fresh data
  // folder brings up.
  std::ofstream(script) << "clock realtime\n"
                           "0 wait 10 press \"Multiplayer Question/No\"\n"
                           "0 wait 10 press \"Sync Panel/Close\"\n"
                           "0 wait 10 press \"Main Menu/Play\"\n"
                           "0 wait 5 press \"Main Menu/Quick Fight\"\n"
                           "0 wait 10 press \"Controls/Fight\"\n";
  runner::RunnerOptions o;
  o.dataDir = (data.Path() / "data").string();
  o.contentDir = e2e::Repository() + "/content";
  o.scene = "MainMenu";
  o.inputFile = script;
  o.logLevel = engine::LogLevel::Error;
  const runner::RunResult fight = runner::RunGame(o);
  ASSERT_EQ(fight.exitCode, 0);
  EXPECT_FALSE(fight.timedOut);
  // The streamed message is evaluated only when the expectation fails, and then the list has at
  // least one entry, so front() is never called on an empty list.
  EXPECT_TRUE(fight.scriptFailures.empty()) << fight.scriptFailures.front();
  ASSERT_FALSE(fight.transcript.empty());
  std::string lastScene;
  for (const std::string& line : fight.transcript) {
    // The marker "] Scene: " is 9 characters long, so at + 9 is where the name starts. In "[
    // 0.00] Scene: MainMenu" the marker is at 9 and the name at 18. Each match overwrites the one
    // before, leaving the last scene loaded.
    if (const auto at = line.find("] Scene: "); at != std::string::npos) lastScene = line.substr(at + 9);
  }
  EXPECT_EQ(lastScene, "MMA_GameScene");
  // A lower bound of 2.75 s: the ready pause after the last press plus the second the fight scene
  // must stay up. Ending at the last press would fall short of it.
  EXPECT_GE(fight.unscaledSeconds, 1.75 + 1.0);
  // False although the run started in MainMenu, since it ended in the fight; the second run, which
  // stays in the menu, expects true.
  EXPECT_FALSE(fight.menuReached);

  // Everything but the script is kept, including the data folder the first run has already used.
  o.inputFile.clear();
  const runner::RunResult plain = runner::RunGame(o);
  ASSERT_EQ(plain.exitCode, 0);
  EXPECT_TRUE(plain.menuReached);
  EXPECT_FALSE(plain.timedOut);
  EXPECT_GE(plain.unscaledSeconds, 1.0);
  // The upper bound shows that the run stops soon after its first second instead of going on
  // towards the game time limit.
  EXPECT_LT(plain.unscaledSeconds, 1.5);
}

TEST(TranscriptTest, LinesCarryTheGameTimeAndTheHashFollowsEveryByte) {
  engine::Engine engine;
  game::Transcript& t = game::Transcript::Current();
  std::vector<std::string> echoed;
  t.SetEcho([&echoed](const std::string& line) { echoed.push_back(line); });
  t.Add("Bell: round 1");
  t.Add("Verdict: WINNER");
  // The time is padded to 8 places with two decimals, and stays at 0.00 because no frame is run.
  // Text ends each line with a newline, while the echo and Lines get it without one.
  EXPECT_EQ(t.Text(), "[    0.00] Bell: round 1\n[    0.00] Verdict: WINNER\n");
  EXPECT_EQ(echoed, t.Lines());
  const std::string first = t.Hash();
  EXPECT_EQ(first.size(), 16u);
  t.Add("x");
  EXPECT_NE(t.Hash(), first);
  // Clearing must reset the running hash along with the lines; otherwise a later run's hash would
  // depend on what was written before it.
  t.Clear();
  EXPECT_EQ(t.Hash(), "cbf29ce484222325");  // the hash of no text
}

TEST(RunnerOptionsTest, HelpNamesEverySceneAndEveryExitCode) {
  // The help is built before RegisterScenes is called here, so a caller can ask for the scene
  // choices without registering the scenes first.
  const std::string help = runner::Usage(runner::SceneChoices());
  runner::RegisterScenes();
  for (const std::string& scene : engine::SceneManager::ScenesInBuild()) {
    EXPECT_NE(help.find(scene), std::string::npos) << scene;
  }
  for (const char* code : {"  0  the script played out", "  2  a bad option", "  3  a script line failed",
                           "  4  --max-game-seconds ended the run"}) {
    EXPECT_NE(help.find(code), std::string::npos) << code;
  }
  // The application settings are rows of the one table, each listed once with its variable.
  for (const char* row :
       {"--server URL", "[RF_SERVER_URL]", "--content-host URL", "[RF_CONTENT_HOST]", "--reward-server URL",
        "--decimal-separator C", "--max-save-file-bytes N", "[RF_MAX_RECORD_FILE_BYTES]"}) {
    const std::size_t at = help.find(row);
    EXPECT_NE(at, std::string::npos) << row;
    // The second search starts one past the first hit, so any find is a repeat. If the row is
    // missing, npos + 1 wraps to 0 and the search again finds nothing, leaving just the
    // expectation above to fail.
    EXPECT_EQ(help.find(row, at + 1), std::string::npos) << row << " listed twice";
  }
  EXPECT_EQ(help.find("[RF_DATA_DIR]"), help.rfind("[RF_DATA_DIR]"));
}

// The online versus screen carries fewer labels than the fighter selection: what it lacks is
// read from the records, so no side prints blank.
class SelectionObserverTest : public engine::HeadlessTest {};

TEST_F(SelectionObserverTest, AScreenWithoutNameLabelsShowsTheRecordsNamesAndTotals) {
  runner::RegisterScenes();
  // Lines left by an earlier test would break the count of two below.
  game::Transcript::Current().Clear();
  auto* selection = engine::GameObject::Create("Versus")->AddComponent<game::SelectionScene>();
  selection->Script_Prefab_Player1 = engine::Resources::Load<game::FighterStats>("Fighters/RickyValdez");
  selection->Script_Prefab_Player2 = engine::Resources::Load<game::FighterStats>("Fighters/JonahKrell");
  ASSERT_TRUE(selection->Script_Prefab_Player1 && selection->Script_Prefab_Player2);
  auto* surname = engine::GameObject::Create("Player2 Surname")->AddComponent<engine::Text>();
  surname->SetText("Krell Online");
  // Just the opponent's surname gets a label. The fighter's side has none at all, so the two lines
  // cover a name read wholly from the record and one put together from both sources.
  selection->Player2SurName = surname;
  runner::SelectionObserver observer;
  observer.Frame();
  const std::vector<std::string>& lines = game::Transcript::Current().Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The first 11 characters are the time stamp, "[    0.00] ", which is cut off so that only the
  // event is compared.
  EXPECT_EQ(lines[0].substr(11), "Selection: fighter Ricky Valdez (RickyValdez), total 2430");
  // "Jonah" comes from the record and "Krell Online" from the label: a label that is present wins
  // over the record's surname, part by part.
  EXPECT_EQ(lines[1].substr(11), "Selection: opponent Jonah Krell Online (JonahKrell), total 1480");
}
