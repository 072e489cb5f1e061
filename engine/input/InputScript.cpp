/*
 * Reads input scripts, plain text with one timed command per line, into a list of commands ready
 * for playback. A line is split into words, the optional wait or repeat form is peeled off, and
 * the remaining command is checked and stored by its verb. The first bad line ends the parsing
 * with its number in the message. When all lines are read, the commands are sorted by time within
 * the stretches that waits divide. A caller's script is replaced only after the whole text has
 * parsed.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace engine {

namespace {

// 4 MiB, tested when a script is loaded from a file; text handed straight to Parse is not
// measured.
constexpr std::size_t maxScriptBytes = 4u * 1024u * 1024u;
// Runs of one repeat line, so that a line cannot ask for an endless stream of commands.
constexpr int maxRepeats = 100000;

// Splits a line into words; "double quotes" keep spaces; # starts a comment outside quotes.
bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') {
      break;
    }
    // A quote counts only at the start of a word. "" gives an empty word, and text right after a
    // closing quote begins a new word.
    if (c == '"') {
      const std::size_t end = line.find('"', i + 1);
      if (end == std::string_view::npos) {
        error = "unclosed quote";
        return false;
      }
      words.emplace_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    std::size_t end = i;
    // Quotes inside a word are ordinary characters, while # ends it: tap#note gives the word tap.
    // The \r of a Windows line end counts as a blank.
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != '#') {
      ++end;
    }
    words.emplace_back(line.substr(i, end - i));
    i = end;
  }
  return true;
}

// The whole word must be a number, so "1.5s" and an empty word fail. from_chars ignores the
// locale, so the decimal sign is always a point, and it accepts "inf" and "nan", which isfinite
// then refuses.
bool ParseFloat(const std::string& word, float& value) {
  const char* first = word.data();
  const char* last = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last && std::isfinite(value);
}

bool ParseDouble(const std::string& word, double& value) {
  const char* first = word.data();
  const char* last = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last && std::isfinite(value);
}

// A number too large for int fails as well, since from_chars reports it as out of range.
bool ParseInt(const std::string& word, int& value) {
  const char* first = word.data();
  const char* last = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last;
}

// A word and the value it names.
template <class T>
struct Word {
  std::string_view word;
  T value;
};

// The value a word names in a table, if any.
template <class T, std::size_t N>
std::optional<T> Lookup(const Word<T> (&table)[N], std::string_view word) {
  for (const Word<T>& row : table) {
    if (row.word == word) return row.value;
  }
  return std::nullopt;
}

constexpr Word<PointerCommand> pointerWords[] = {{"click", PointerCommand::Click},
                                                 {"down", PointerCommand::Down},
                                                 {"up", PointerCommand::Up},
                                                 {"enter", PointerCommand::Enter},
                                                 {"exit", PointerCommand::Exit}};
// Both spellings of the canceled phase are accepted.
constexpr Word<TouchPhase> phaseWords[] = {{"began", TouchPhase::Began},           {"moved", TouchPhase::Moved},
                                           {"stationary", TouchPhase::Stationary}, {"ended", TouchPhase::Ended},
                                           {"canceled", TouchPhase::Canceled},     {"cancelled", TouchPhase::Canceled}};
constexpr Word<KeyAction> keyWords[] = {{"down", KeyAction::Down}, {"up", KeyAction::Up}, {"tap", KeyAction::Tap}};
// A mouse "click" is stored as the same action as a key "tap".
constexpr Word<KeyAction> mouseWords[] = {{"down", KeyAction::Down}, {"up", KeyAction::Up}, {"click", KeyAction::Tap}};

// Checks one command and fills in its fields. Word 0 is the time and word 1 the verb, so at least
// two words must be there. It keeps references only, so the words and the command must outlive it.
// After a failure the command may be half filled and has to be dropped.
class LineParser {
 public:
  LineParser(const std::vector<std::string>& words, InputCommand& cmd) : words_(words), cmd_(cmd) {}

  bool Parse(std::string& error) {
    const std::string& verb = words_[1];
    if (verb == "press") return Count(3, error) && Target(2, error, InputCommandKind::Press);
    if (verb == "pointer") return ParsePointer(error);
    if (verb == "touch") return ParseTouch(error);
    if (verb == "tap") return ParseTap(error);
    if (verb == "swipe") return ParseSwipe(error);
    if (verb == "joystick") return ParseJoystick(error);
    if (verb == "key") return ParseKey(error);
    if (verb == "mouse") return ParseMouse(error);
    if (verb == "text") return ParseText(error);
    error = "unknown command '" + verb + "'";
    return false;
  }

 private:
  bool Count(std::size_t n, std::string& error) const { return CountRange(n, n, error); }
  // The bounds count all words, time and verb included, while the message counts arguments:
  // swipe's 7 to 8 words read as "takes 5 to 6 arguments". It must run before the helpers below,
  // which index the words without a check of their own.
  bool CountRange(std::size_t lo, std::size_t hi, std::string& error) const {
    if (words_.size() < lo || words_.size() > hi) {
      error = "'" + words_[1] + "' takes " + std::to_string(lo - 2) +
              (lo == hi ? "" : " to " + std::to_string(hi - 2)) + " arguments";
      return false;
    }
    return true;
  }
  // Sets the kind together with the name, so commands aimed at an object need no further step for
  // it.
  bool Target(std::size_t at, std::string& error, InputCommandKind kind) {
    if (words_[at].empty()) {
      error = "empty object name";
      return false;
    }
    cmd_.kind = kind;
    cmd_.target = words_[at];
    return true;
  }
  bool Float(std::size_t at, float& out, std::string& error) const {
    if (!ParseFloat(words_[at], out)) {
      error = "'" + words_[at] + "' is not a number";
      return false;
    }
    return true;
  }
  // Takes two words, at `at` and the one after; `out` changes only when both are numbers.
  bool Point(std::size_t at, Vector2& out, std::string& error) const {
    float x = 0.0f;
    float y = 0.0f;
    if (!Float(at, x, error) || !Float(at + 1, y, error)) {
      return false;
    }
    out = Vector2(x, y);
    return true;
  }
  bool Duration(std::size_t at, std::string& error) {
    if (!Float(at, cmd_.duration, error)) {
      return false;
    }
    if (cmd_.duration < 0.0f) {
      error = "a duration cannot be negative";
      return false;
    }
    return true;
  }
  // The finger is optional for tap and swipe; without it the command keeps the default id.
  bool Finger(std::size_t at, std::string& error) {
    if (!ParseInt(words_[at], cmd_.fingerId) || cmd_.fingerId < 0) {
      error = "'" + words_[at] + "' is not a finger id";
      return false;
    }
    return true;
  }

  bool ParsePointer(std::string& error) {
    if (!Count(4, error)) return false;
    const std::string& what = words_[2];
    const auto pointer = Lookup(pointerWords, what);
    if (!pointer) {
      error = "unknown pointer event '" + what + "'";
      return false;
    }
    cmd_.pointer = *pointer;
    return Target(3, error, InputCommandKind::Pointer);
  }

  // Finger, phase, x and y, as in "1.5 touch 0 began 100 200", six words in all.
  bool ParseTouch(std::string& error) {
    if (!Count(6, error) || !Finger(2, error)) return false;
    const std::string& phase = words_[3];
    const auto touchPhase = Lookup(phaseWords, phase);
    if (!touchPhase) {
      error = "unknown touch phase '" + phase + "'";
      return false;
    }
    cmd_.phase = *touchPhase;
    cmd_.kind = InputCommandKind::Touch;
    return Point(4, cmd_.from, error);
  }

  // x, y and perhaps a finger: "2 tap 100 200" has four words, "2 tap 100 200 1" five.
  bool ParseTap(std::string& error) {
    if (!CountRange(4, 5, error) || !Point(2, cmd_.from, error)) return false;
    if (words_.size() == 5 && !Finger(4, error)) return false;
    cmd_.kind = InputCommandKind::Tap;
    return true;
  }

  // Start point, end point, seconds and perhaps a finger, as in "1 swipe 10 20 300 20 0.5". The
  // count is tested first because && stops at the first failure.
  bool ParseSwipe(std::string& error) {
    if (!CountRange(7, 8, error) || !Point(2, cmd_.from, error) || !Point(4, cmd_.to, error) || !Duration(6, error)) {
      return false;
    }
    if (words_.size() == 8 && !Finger(7, error)) return false;
    cmd_.kind = InputCommandKind::Swipe;
    return true;
  }

  bool ParseJoystick(std::string& error) {
    // The short form "3 joystick Stick release" is recognised by its exact length, before the
    // count for the long form would refuse it.
    if (words_.size() == 4 && words_[3] == "release") {
      return Target(2, error, InputCommandKind::JoystickRelease);
    }
    // The long form is a name, x, y, a distance and perhaps a duration: "1 joystick Stick 1 0 0.8
    // 2" stores (1, 0) in `to`, 0.8 as the distance and 2 as the duration.
    if (!CountRange(6, 7, error) || !Target(2, error, InputCommandKind::Joystick) || !Point(3, cmd_.to, error) ||
        !Float(5, cmd_.distance, error)) {
      return false;
    }
    if (cmd_.distance < 0.0f || cmd_.distance > 1.0f) {
      error = "joystick distance must lie in 0..1";
      return false;
    }
    if (words_.size() == 7) {
      return Duration(6, error);
    }
    return true;
  }

  bool ParseKey(std::string& error) {
    if (!Count(4, error)) return false;
    const std::string& action = words_[2];
    const auto keyAction = Lookup(keyWords, action);
    if (!keyAction) {
      error = "unknown key action '" + action + "'";
      return false;
    }
    cmd_.keyAction = *keyAction;
    auto key = KeyCodes::FromName(words_[3]);
    // A name that maps to KeyCode::None is refused like an unknown one, as no key stands behind
    // it.
    if (!key || *key == KeyCode::None) {
      error = "unknown key '" + words_[3] + "'";
      return false;
    }
    cmd_.key = *key;
    cmd_.kind = InputCommandKind::Key;
    return true;
  }

  bool ParseMouse(std::string& error) {
    // "move" takes a point instead of a button, so it is handled before the button form with its
    // different word count. The length test keeps the look at word 2 in range.
    if (words_.size() >= 3 && words_[2] == "move") {
      if (!Count(5, error)) return false;
      cmd_.kind = InputCommandKind::MouseMove;
      return Point(3, cmd_.from, error);
    }
    if (!Count(4, error)) return false;
    const std::string& action = words_[2];
    const auto mouseAction = Lookup(mouseWords, action);
    if (!mouseAction) {
      error = "unknown mouse action '" + action + "'";
      return false;
    }
    cmd_.keyAction = *mouseAction;
    // The range test relies on ParseInt having succeeded; a word that is no number gets the same
    // message.
    if (!ParseInt(words_[3], cmd_.button) || cmd_.button < 0 || cmd_.button > 2) {
      error = "mouse button must be 0, 1 or 2";
      return false;
    }
    cmd_.kind = InputCommandKind::Mouse;
    return true;
  }

  // The text is a single word, so text with spaces needs quotes; an empty "" is accepted here,
  // unlike an object name.
  bool ParseText(std::string& error) {
    if (!Count(3, error)) return false;
    cmd_.kind = InputCommandKind::Text;
    cmd_.text = words_[2];
    return true;
  }

  const std::vector<std::string>& words_;
  InputCommand& cmd_;
};

// A plain command, or the wait form "T wait TIMEOUT <command>" (press, pointer or joystick), or
// the repeat form "T every INTERVAL for SECONDS <command>" (a command that ends in its frame).
bool ParseForm(const std::vector<std::string>& words, InputCommand& cmd, std::string& error) {
  const std::string& verb = words[1];
  if (verb != "wait" && verb != "every") {
    LineParser parser(words, cmd);
    return parser.Parse(error);
  }
  // Words in front of the inner command: time, "wait" and time-out make 3; time, "every",
  // interval, "for" and seconds make 5.
  const std::size_t head = verb == "wait" ? 3 : 5;
  // At least one word must follow the head. This also makes the later looks at words 3 and 4 and
  // at the inner verb valid.
  if (words.size() <= head) {
    error = verb == "wait" ? "'wait' takes a time-out and a command"
                           : "'every' takes an interval, 'for' seconds and a command";
    return false;
  }
  float first = 0.0f;
  if (!ParseFloat(words[2], first)) {
    error = "'" + words[2] + "' is not a number";
    return false;
  }
  // Rebuilds a plain line from the time and what follows the head: "2 wait 5 press Play" becomes
  // "2 press Play", with 5 kept as the time-out.
  std::vector<std::string> inner;
  inner.reserve(words.size() - head + 1);
  inner.push_back(words[0]);
  inner.insert(inner.end(), words.begin() + static_cast<std::ptrdiff_t>(head), words.end());
  // Forms do not nest; the command has only one set of wait and repeat fields to hold them.
  if (inner[1] == "wait" || inner[1] == "every") {
    error = "'" + verb + "' cannot hold another '" + inner[1] + "'";
    return false;
  }
  // Parsed before the form's own rules are tested, because these depend on the kind of command
  // found.
  LineParser parser(inner, cmd);
  if (!parser.Parse(error)) {
    return false;
  }
  if (verb == "wait") {
    if (first < 0.0f) {
      error = "a time-out cannot be negative";
      return false;
    }
    if (cmd.kind != InputCommandKind::Press && cmd.kind != InputCommandKind::Pointer &&
        cmd.kind != InputCommandKind::Joystick) {
      error = "'wait' needs a command on an object (press, pointer or joystick)";
      return false;
    }
    cmd.waitTimeout = first;
    return true;
  }
  float span = 0.0f;
  if (words[3] != "for" || !ParseFloat(words[4], span)) {
    error = "'every' takes an interval, 'for' seconds and a command";
    return false;
  }
  // An interval of 0 must be refused before the division below; a span of 0 is allowed.
  if (first <= 0.0f || span < 0.0f) {
    error = "a repeat needs an interval above 0 and seconds of 0 or more";
    return false;
  }
  // "every 0.5 for 10" gives 10 / 0.5 = 20 and passes. A quotient too large for float becomes
  // infinity and is refused too.
  if (span / first > static_cast<float>(maxRepeats)) {
    error = "a repeat runs at most " + std::to_string(maxRepeats) + " times";
    return false;
  }
  if (cmd.kind == InputCommandKind::Swipe || cmd.kind == InputCommandKind::Joystick ||
      cmd.kind == InputCommandKind::JoystickRelease) {
    error = "'every' repeats only commands that end in their frame";
    return false;
  }
  cmd.repeatEvery = first;
  cmd.repeatFor = span;
  return true;
}

}  // namespace

// Returns true with the script in `out`, or false with `error` set and `out` as it was. Empty text
// is a valid script without commands.
bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
  InputScript script;
  std::vector<std::string> words;
  int lineNumber = 0;
  bool seenCommand = false;
  std::size_t start = 0;
  // The equal case is needed for text that ends in a line break or is empty: the last line is then
  // empty and starts at text.size(), where substr is still valid.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counts blank and comment lines too, so the number in a message matches the line in an
    // editor.
    ++lineNumber;
    std::string lineError;
    if (!Tokenize(line, words, lineError)) {
      error = "line " + std::to_string(lineNumber) + ": " + lineError;
      return false;
    }
    if (words.empty()) {
      if (end == text.size()) break;
      continue;
    }
    // The clock applies to the whole script, hence the demand that it stand before any command. If
    // several clock lines come first, the last one holds.
    if (words[0] == "clock") {
      if (seenCommand || words.size() != 2 || (words[1] != "game" && words[1] != "realtime")) {
        error = "line " + std::to_string(lineNumber) +
                ": 'clock game' or 'clock realtime' must come before the first command";
        return false;
      }
      script.clock_ = words[1] == "game" ? InputScriptClock::Game : InputScriptClock::Realtime;
      continue;
    }
    InputCommand cmd;
    cmd.line = lineNumber;
    // The time is kept as a double, finer than the float used for durations and intervals.
    if (!ParseDouble(words[0], cmd.time) || cmd.time < 0.0) {
      error = "line " + std::to_string(lineNumber) + ": expected a time in seconds, found '" + words[0] + "'";
      return false;
    }
    if (words.size() < 2) {
      error = "line " + std::to_string(lineNumber) + ": missing command";
      return false;
    }
    if (!ParseForm(words, cmd, lineError)) {
      error = "line " + std::to_string(lineNumber) + ": " + lineError;
      return false;
    }
    script.commands_.push_back(std::move(cmd));
    seenCommand = true;
    if (end == text.size()) break;
  }
  // Time order between waits: a wait takes its place by its time among the lines since the
  // previous wait, and no line after it in the file moves before it (their times count from its
  // end, whatever they say).
  auto byTime = [](const InputCommand& a, const InputCommand& b) { return a.time < b.time; };
  auto segment = script.commands_.begin();
  for (auto it = script.commands_.begin(); it != script.commands_.end(); ++it) {
    if (!it->Waits()) continue;
    // The wait is sorted along with the lines before it. Times 5, 1, 3 (wait), 2, 0 become 1, 3
    // (wait), 5 and then 0, 2. Being stable, the sort keeps commands with equal times in file
    // order, so a down and an up at the same time do not swap.
    std::stable_sort(segment, it + 1, byTime);
    segment = it + 1;
  }
  // Sorts what follows the last wait, or the whole list when there is none.
  std::stable_sort(segment, script.commands_.end(), byTime);
  out = std::move(script);
  return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
  // Binary mode leaves line ends as they are; the word splitter skips the \r.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open input script '" + path + "'";
    return false;
  }
  std::ostringstream buffer;
  buffer << file.rdbuf();
  const std::string text = buffer.str();
  if (text.size() > maxScriptBytes) {
    error = "input script '" + path + "' is too large";
    return false;
  }
  if (!Parse(text, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// The latest end among the commands, taken from their times as written; 0 for an empty script.
double InputScript::Length() const {
  double end = 0.0;
  for (const InputCommand& c : commands_) {
    double last = c.time + static_cast<double>(c.duration);
    // For a repeat the span counts in place of a duration: time 2 repeated for 10 seconds ends at
    // 12. A wait likewise counts with its full time-out.
    if (c.Repeats()) last = c.time + static_cast<double>(c.repeatFor);
    if (c.Waits()) last = c.time + static_cast<double>(c.waitTimeout);
    end = std::max(end, last);
  }
  return end;
}

}  // namespace engine
