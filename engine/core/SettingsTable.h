#pragma once

#include <charconv>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// Reads an environment variable; nullptr when unset.
using EnvironmentReader = std::function<const char*(const char*)>;

// Takes one value of a setting: empty when taken, else what the value must be ("takes a whole
// number from 0 to 4294967295"). A switch's reader is called with an empty value.
using SettingReader = std::function<std::string(const std::string& value)>;

// One setting of a program: its flag, the environment variable that may give it, its help.
struct SettingRow {
  SettingRow(std::string flag_, std::string variable_, std::string valueName_, std::string help_, SettingReader read_,
             std::string alias_ = {})
      : flag(std::move(flag_)),
        variable(std::move(variable_)),
        valueName(std::move(valueName_)),
        help(std::move(help_)),
        read(std::move(read_)),
        alias(std::move(alias_)) {}

  std::string flag;       // "--seed"
  std::string variable;   // "RF_SEED"; empty: the command line only
  std::string valueName;  // "N" in the help; empty: a switch that takes no value
  std::string help;       // a "\n" starts another line under the first
  SettingReader read;
  std::string alias;  // "-h"; empty for none
};

struct SettingsParse {
  std::vector<std::string> problems;    // each names its flag (and variable), in the order met
  std::vector<std::string> unknown;     // options no row knows, as given
  std::vector<std::string> positional;  // words that are no option, in order
  bool Ok() const { return problems.empty(); }
};

// A program's settings as one table: the command line over the environment over the defaults
// the readers' targets start with. The table prints its own help.
class SettingsTable {
 public:
  explicit SettingsTable(std::vector<SettingRow> rows) : rows_(std::move(rows)) {}

  // Environment first (an empty variable counts as unset), then the command line, where a value
  // follows its flag ("--seed 3") or is joined by '=' ("--seed=3"). A value is never empty.
  SettingsParse Parse(const std::vector<std::string>& args, const EnvironmentReader& environment) const;

  // One line per row, "  --seed N   help [RF_SEED]", the help column aligned.
  std::string Usage() const;

  const std::vector<SettingRow>& Rows() const { return rows_; }

  static const char* ProcessEnvironment(const char* name);

 private:
  const SettingRow* Find(std::string_view flag) const;

  std::vector<SettingRow> rows_;
};

// Readers for the common kinds of value.
SettingReader TextSetting(std::string& out);
SettingReader SwitchSetting(bool& out);
// An http:// or https:// address with something after the scheme and no white space.
SettingReader WebAddressSetting(std::string& out);

// A whole number from `least` to `most`; `what` is the help's wording of the range.
template <class Number>
SettingReader WholeNumberSetting(Number& out, Number least, Number most, std::string what) {
  return [&out, least, most, what = std::move(what)](const std::string& value) -> std::string {
    Number parsed{};
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, parsed);
    if (ec != std::errc() || ptr != end || parsed < least || parsed > most) return "takes " + what;
    out = parsed;
    return "";
  };
}

}  // namespace engine
