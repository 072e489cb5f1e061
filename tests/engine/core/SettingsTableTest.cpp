/*
 * Checks a table that binds command-line flags and environment variables to the fields of a
 * settings struct. Parse writes accepted values straight into the bound struct and returns
 * problems, unknown options and positional words separately. Each case therefore builds a fresh
 * struct and table, so nothing carries over from the case before. The last test compares the
 * generated usage text exactly.
 */
#include "engine/core/SettingsTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Settings {
  std::string name = "default";
  std::uint32_t count = 7;
  bool help = false;
};

// The settings write through references into s, so s must outlive the returned table.
SettingsTable TableFor(Settings& s) {
  return SettingsTable({
      {"--name", "T_NAME", "TEXT", "a name (default: default)", TextSetting(s.name)},
      {"--count", "T_COUNT", "N", "a count, 1 to 10\nsecond line",
       WholeNumberSetting<std::uint32_t>(s.count, 1, 10, "a whole number from 1 to 10")},
      {"--help", "", "", "this text", SwitchSetting(s.help), "-h"},
  });
}

EnvironmentReader Environment(const std::map<std::string, std::string>& values) {
  // Captures the map by copy, so the returned C strings stay valid as long as the reader does,
  // even when the map passed in was a temporary. A missing name gives null, as getenv does.
  return [values](const char* name) -> const char* {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : it->second.c_str();
  };
}

TEST(SettingsTableTest, CommandLineWinsOverEnvironmentOverDefault) {
  // Covers both spellings, "--name arg" and "--count=9". In the fourth case the flag's 9 beats the
  // variable's 3, while the name, set nowhere, keeps its default.
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;
    std::string name;
    std::uint32_t count;
  } cases[] = {
      {{}, {}, "default", 7},
      {{}, {{"T_NAME", "env"}, {"T_COUNT", "3"}}, "env", 3},
      {{"--name", "arg"}, {{"T_NAME", "env"}}, "arg", 7},
      {{"--count=9"}, {{"T_COUNT", "3"}}, "default", 9},
      {{}, {{"T_NAME", ""}}, "default", 7},  // an empty variable counts as unset
  };
  for (const Case& c : cases) {
    Settings s;
    const SettingsParse parsed = TableFor(s).Parse(c.args, Environment(c.environment));
    EXPECT_TRUE(parsed.Ok()) << parsed.problems.front();
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.count, c.count);
  }
}

TEST(SettingsTableTest, BadValuesNameTheirFlagAndKeepTheDefault) {
  // The values 11 and 0 fall just outside 1 to 10, and "2x" has trailing text. A bad variable is
  // reported by its own name with the flag in brackets.
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;
    std::string problem;
  } cases[] = {
      {{"--count", "11"}, {}, "--count takes a whole number from 1 to 10, not '11'"},
      {{"--count", "2x"}, {}, "--count takes a whole number from 1 to 10, not '2x'"},
      {{"--count"}, {}, "--count needs a value"},
      {{"--name="}, {}, "--name needs a value"},
      {{"--help=yes"}, {}, "--help takes no value"},
      {{}, {{"T_COUNT", "0"}}, "T_COUNT (--count) takes a whole number from 1 to 10, not '0'"},
  };
  for (const Case& c : cases) {
    Settings s;
    const SettingsParse parsed = TableFor(s).Parse(c.args, Environment(c.environment));
    // Asserted, not just expected, because front() on an empty list would be undefined.
    ASSERT_EQ(parsed.problems.size(), 1u) << c.problem;
    EXPECT_EQ(parsed.problems.front(), c.problem);
    EXPECT_EQ(s.count, 7u);
  }
}

TEST(SettingsTableTest, UnknownOptionsSwitchesAndWordsAreSortedOut) {
  Settings s;
  // "--count" consumes "-5" as its value, so it is reported as out of range and not listed as
  // unknown.
  const SettingsParse parsed = TableFor(s).Parse({"ban", "--bogus", "-h", "--count", "-5", "player"}, Environment({}));
  EXPECT_TRUE(s.help);
  EXPECT_EQ(parsed.unknown, std::vector<std::string>{"--bogus"});
  EXPECT_EQ(parsed.positional, (std::vector<std::string>{"ban", "player"}));
  // A value that looks like a flag is still the flag's value.
  ASSERT_EQ(parsed.problems.size(), 1u);
  EXPECT_NE(parsed.problems.front().find("not '-5'"), std::string::npos);
}

TEST(SettingsTableTest, UsageAlignsTheHelpAndNamesTheVariables) {
  Settings s;
  // The help column follows the longest left part, "--name TEXT", plus two spaces. Continuation
  // lines are indented to that column, and the variable goes after the last help line.
  EXPECT_EQ(TableFor(s).Usage(),
            "  --name TEXT  a name (default: default) [T_NAME]\n"
            "  --count N    a count, 1 to 10\n"
            "               second line [T_COUNT]\n"
            "  --help       this text\n");
}

}  // namespace
}  // namespace engine
