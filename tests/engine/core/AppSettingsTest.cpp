/*
 * Checks how settings are put together from defaults, environment variables and command-line
 * arguments, where an argument beats a variable and a variable beats a default. The variables come
 * from a map passed in as the reader function, so the outcome does not hang on the shell that runs
 * the tests. A helper adds the program name and hands both sources to the parser. Values the
 * parser rejects leave the default in place and log a warning naming the option, which the tests
 * catch with a log capture.
 */
#include "engine/core/AppSettings.h"

#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

using Env = std::map<std::string, std::string>;

class FakeEnvironment {
 public:
  explicit FakeEnvironment(std::map<std::string, std::string> values) : values_(std::move(values)) {}
  AppSettings::EnvironmentReader Reader() const {
    // The reader captures this and returns pointers into values_, so it must not outlive the
    // FakeEnvironment. A temporary passed to Parse lives until the end of that statement, which is
    // long enough. A missing name gives nullptr, while a name set to "" gives a pointer to an
    // empty string; the test for empty variables depends on that difference.
    return [this](const char* name) -> const char* {
      auto it = values_.find(name);
      return it == values_.end() ? nullptr : it->second.c_str();
    };
  }

 private:
  std::map<std::string, std::string> values_;
};

AppSettings Parse(std::vector<const char*> args, const FakeEnvironment& env,
                  std::vector<std::string>* unknown = nullptr) {
  // Takes the argv[0] slot, so the caller lists options only. args is a by-value copy, and its
  // data() pointer is taken after the insert, which may reallocate.
  args.insert(args.begin(), "game");
  return AppSettings::FromCommandLine(static_cast<int>(args.size()), args.data(), env.Reader(), unknown);
}

TEST(AppSettingsTest, DefaultsFollowTheUsersDataFolder) {
  // Both variables are set here, so the result shows that XDG_DATA_HOME wins over HOME.
  AppSettings xdg = Parse({}, FakeEnvironment(Env{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}));
  EXPECT_EQ(xdg.persistentDataPath, "/xdg/RingFighters");
  AppSettings home = Parse({}, FakeEnvironment(Env{{"HOME", "/home/p"}}));
  EXPECT_EQ(home.persistentDataPath, "/home/p/.local/share/RingFighters");
  EXPECT_EQ(home.gameServerUrl, "");   // offline
  EXPECT_EQ(home.contentHostUrl, "");  // the game server's
  EXPECT_EQ(home.rewardServerUrl, "");
  EXPECT_EQ(home.decimalSeparator, '.');
  EXPECT_FALSE(home.version.empty());
  EXPECT_EQ(home.version, AppSettings::BuildVersion());
}

TEST(AppSettingsTest, CommandLineBeatsEnvironment) {
  FakeEnvironment env(Env{{"HOME", "/home/p"},
                          {"RF_DATA_DIR", "/env/data"},
                          {"RF_SERVER_URL", "https://env.example/"},
                          {"RF_CONTENT_HOST", "https://env-cdn.example/"},
                          {"RF_DECIMAL_SEPARATOR", ","}});
  AppSettings fromEnv = Parse({}, env);
  EXPECT_EQ(fromEnv.persistentDataPath, "/env/data");
  EXPECT_EQ(fromEnv.gameServerUrl, "https://env.example/");
  EXPECT_EQ(fromEnv.contentHostUrl, "https://env-cdn.example/");
  EXPECT_EQ(fromEnv.decimalSeparator, ',');

  std::vector<std::string> unknown;
  // Mixes the two accepted spellings, "--data value" as two arguments and "--server=value" as one.
  AppSettings fromArgs = Parse({"--data", "/arg/data", "--server=http://127.0.0.1:9000/", "--headless",
                                "--reward-server=http://reward.test/", "--decimal-separator=."},
                               env, &unknown);
  EXPECT_EQ(fromArgs.persistentDataPath, "/arg/data");
  EXPECT_EQ(fromArgs.gameServerUrl, "http://127.0.0.1:9000/");
  EXPECT_EQ(fromArgs.rewardServerUrl, "http://reward.test/");
  // No argument names the content host, so the variable's value stays: precedence is settled for
  // each setting separately.
  EXPECT_EQ(fromArgs.contentHostUrl, "https://env-cdn.example/");
  EXPECT_EQ(fromArgs.decimalSeparator, '.');
  // An unrecognised option is handed back to the caller and does not stop the options after it
  // from being read.
  EXPECT_EQ(unknown, std::vector<std::string>{"--headless"});
}

TEST(AppSettingsTest, AnEmptyEnvironmentVariableCountsAsUnset) {
  // "RF_DATA_DIR=$UNSET" must not put the stores at the root of the file system.
  AppSettings settings = Parse({}, FakeEnvironment(Env{{"HOME", "/home/p"},
                                                       {"RF_DATA_DIR", ""},
                                                       {"RF_SERVER_URL", ""},
                                                       {"RF_CONTENT_HOST", ""},
                                                       {"RF_DECIMAL_SEPARATOR", ""}}));
  EXPECT_EQ(settings.persistentDataPath, "/home/p/.local/share/RingFighters");
  EXPECT_EQ(settings.gameServerUrl, "");
  EXPECT_EQ(settings.contentHostUrl, "");
  EXPECT_EQ(settings.decimalSeparator, '.');
}

TEST(AppSettingsTest, BadValuesKeepTheDefaultAndApplyKeepsTheSettings) {
  // Has to exist before Parse runs, because the warnings are logged during parsing.
  LogCapture log;
  AppSettings bad = Parse({"--decimal-separator=;"}, FakeEnvironment(std::map<std::string, std::string>{}));
  EXPECT_EQ(bad.decimalSeparator, '.');
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "--decimal-separator"));
  // Well formed as an address, but its scheme is refused, so the server stays at the empty
  // default.
  AppSettings notWeb = Parse({"--server", "ftp://host/"}, FakeEnvironment(Env{}));
  EXPECT_EQ(notWeb.gameServerUrl, "");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "--server"));

  // Apply replaces what Current() returns, so the old settings are saved here and put back at the
  // end. The checks in between are EXPECT, which carry on after a failure and so still reach the
  // restore.
  AppSettings before = AppSettings::Current();
  AppSettings comma =
      Parse({"--decimal-separator", ",", "--data", "/tmp/x"}, FakeEnvironment(std::map<std::string, std::string>{}));
  AppSettings::Apply(comma);
  EXPECT_EQ(AppSettings::Current().decimalSeparator, ',');
  EXPECT_EQ(AppSettings::Current().persistentDataPath, "/tmp/x");
  AppSettings::Apply(before);
}

TEST(AppSettingsTest, FileSizeCapsComeFromTheCommandLineOrEnvironment) {
  AppSettings defaults = Parse({}, FakeEnvironment(Env{}));
  EXPECT_EQ(defaults.maxSaveFileBytes, 4u * 1024 * 1024);
  EXPECT_EQ(defaults.maxRecordFileBytes, 4u * 1024 * 1024);

  // Both caps are set in both places with different numbers, so 1000 instead of 5 and 2000 instead
  // of 6 can only come from the arguments.
  AppSettings set = Parse({"--max-save-file-bytes=1000", "--max-record-file-bytes", "2000"},
                          FakeEnvironment(Env{{"RF_MAX_SAVE_FILE_BYTES", "5"}, {"RF_MAX_RECORD_FILE_BYTES", "6"}}));
  EXPECT_EQ(set.maxSaveFileBytes, 1000u);
  EXPECT_EQ(set.maxRecordFileBytes, 2000u);
  EXPECT_EQ(Parse({}, FakeEnvironment(Env{{"RF_MAX_SAVE_FILE_BYTES", "5"}})).maxSaveFileBytes, 5u);

  // Zero, a negative number, a number with a unit after it, and one of about 1e23, which is beyond
  // 64 bits (about 1.8e19).
  for (const char* bad : {"--max-save-file-bytes=0", "--max-save-file-bytes=-1", "--max-save-file-bytes=4MiB",
                          "--max-save-file-bytes=99999999999999999999999"}) {
    // A fresh capture for each value, so a warning from an earlier one cannot satisfy the check.
    LogCapture log;
    EXPECT_EQ(Parse({bad}, FakeEnvironment(Env{})).maxSaveFileBytes, AppSettings::DefaultMaxSaveFileBytes) << bad;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "--max-save-file-bytes")) << bad;
  }
}

}  // namespace
}  // namespace engine
