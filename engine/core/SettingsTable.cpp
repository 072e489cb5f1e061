/*
 * Fills a program's settings from its environment and command line and prints their help. Both
 * sources write through the row's reader, and the command line is read second, so its value
 * replaces the one from the environment. Readers keep a reference to their target, which must
 * outlive them. A bad value is noted as a problem and parsing goes on, so one run can report
 * several.
 */
#include "engine/core/SettingsTable.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

std::string Quoted(const std::string& value) {
  return "'" + value + "'";
}

std::string FlagColumn(const SettingRow& row) {
  return row.valueName.empty() ? row.flag : row.flag + " " + row.valueName;
}

}  // namespace

const char* SettingsTable::ProcessEnvironment(const char* name) {
  return std::getenv(name);
}

const SettingRow* SettingsTable::Find(std::string_view flag) const {
  for (const SettingRow& row : rows_) {
    // The first matching row wins. The test for an empty alias keeps rows without one from
    // matching an empty flag.
    if (row.flag == flag || (!row.alias.empty() && row.alias == flag)) return &row;
  }
  return nullptr;
}

SettingsParse SettingsTable::Parse(const std::vector<std::string>& args, const EnvironmentReader& environment) const {
  SettingsParse result;
  for (const SettingRow& row : rows_) {
    if (row.variable.empty() || !environment) continue;
    const char* value = environment(row.variable.c_str());
    if (value == nullptr || *value == '\0') continue;
    // A switch's reader never sees the variable's text, so with SwitchSetting any non-empty value
    // turns it on, even "0".
    const std::string text = row.valueName.empty() ? std::string() : std::string(value);
    if (std::string wrong = row.read(text); !wrong.empty()) {
      result.problems.push_back(row.variable + " (" + row.flag + ") " + wrong + ", not " + Quoted(value));
    }
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.empty() || arg[0] != '-') {
      result.positional.push_back(arg);
      continue;
    }
    // Splits at the first '=' only: "--name=a=b" gives the flag "--name" and the value "a=b".
    const std::size_t equals = arg.find('=');
    const std::string flag = equals == std::string::npos ? arg : arg.substr(0, equals);
    const SettingRow* row = Find(flag);
    if (row == nullptr) {
      // The next word is not taken as this option's value, since it is unknown whether it has one;
      // it is then parsed by itself.
      result.unknown.push_back(arg);
      continue;
    }
    if (row->valueName.empty()) {
      if (equals != std::string::npos) {
        result.problems.push_back(row->flag + " takes no value");
        continue;
      }
      if (std::string wrong = row->read(""); !wrong.empty()) result.problems.push_back(row->flag + " " + wrong);
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // Takes the next word even if it begins with '-', so "--seed -5" hands "-5" to the reader.
      value = args[++i];
    }
    // Reached by "--seed=", by a flag at the end of the line and by an empty next argument.
    if (value.empty()) {
      result.problems.push_back(row->flag + " needs a value");
      continue;
    }
    if (std::string wrong = row->read(value); !wrong.empty()) {
      result.problems.push_back(row->flag + " " + wrong + ", not " + Quoted(value));
    }
  }
  return result;
}

std::string SettingsTable::Usage() const {
  std::size_t width = 0;
  for (const SettingRow& row : rows_) width = std::max(width, FlagColumn(row).size());
  // Two spaces part the columns. If "--seed N" is the longest at 8 characters, width is 10, and
  // with the leading two spaces help text starts after 12, which is also the indent of its further
  // lines.
  width += 2;
  const std::string indent(2 + width, ' ');
  std::string text;
  for (const SettingRow& row : rows_) {
    std::string column = FlagColumn(row);
    column.resize(width, ' ');
    text += "  " + column;
    const std::string help = row.variable.empty() ? row.help : row.help + " [" + row.variable + "]";
    std::size_t start = 0;
    while (true) {
      const std::size_t end = help.find('\n', start);
      text += help.substr(start, end == std::string::npos ? std::string::npos : end - start) + "\n";
      if (end == std::string::npos) break;
      text += indent;
      start = end + 1;
    }
  }
  return text;
}

SettingReader TextSetting(std::string& out) {
  return [&out](const std::string& value) -> std::string {
    out = value;
    return "";
  };
}

// Can only turn the target on, so a switch set by the environment cannot be turned off from the
// command line.
SettingReader SwitchSetting(bool& out) {
  return [&out](const std::string&) -> std::string {
    out = true;
    return "";
  };
}

SettingReader WebAddressSetting(std::string& out) {
  return [&out](const std::string& value) -> std::string {
    const std::string_view v = value;
    // Holds the length of the matched scheme, or 0 for none. A bare scheme of 7 characters fails
    // the size test; one more character passes. The match is case-sensitive, and a rejected value
    // leaves the target unchanged.
    const std::size_t scheme = v.starts_with("http://") ? 7 : v.starts_with("https://") ? 8 : 0;
    if (scheme == 0 || v.size() <= scheme || v.find_first_of(" \t\r\n") != std::string_view::npos) {
      return "takes an http:// or https:// address";
    }
    out = value;
    return "";
  };
}

}  // namespace engine
