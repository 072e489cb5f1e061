/*
 * Formats and parses date-time text by first cutting the pattern into tokens, which both
 * directions then walk in order. Format() splits the ticks into calendar fields and appends one
 * piece per token. ParseExact() moves a position through the text, fills the same calendar fields
 * and composes ticks from them at the end. Facts that depend on several fields, such as the AM/PM
 * hour and the day of week, are settled only after the last token, because the pattern may name
 * them in any order.
 */
#include "engine/data/DateTimeText.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace engine {

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Bad marks a run of letters that has no meaning here; Tokenize() rejects the whole pattern when
// it meets one.
enum class Field { Literal, Day, DayName, Month, MonthName, Year, Hour12, Hour24, Minute, Second, AmPm, Bad };

struct Token {
  Field field = Field::Literal;
  int width = 0;        // digits of a number (1: one or two)
  std::string literal;  // for Literal
};

// Holds more letters than Specifier() accepts, such as 'f', 'z' and 'K'. These make the pattern
// fail instead of passing silently as literal text; they have to be quoted to be literal.
bool IsSpecifier(char c) {
  return c == 'd' || c == 'M' || c == 'y' || c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 't' || c == 'f' ||
         c == 'F' || c == 'g' || c == 'z' || c == 'K';
}

// The length of the run picks the field: "dd" is a two-digit day, "ddd" a day name, and "dddd"
// leaves the switch through break and becomes Bad.
Token Specifier(char c, int run) {
  switch (c) {
    case 'd':
      if (run <= 2) return {Field::Day, run, {}};
      if (run == 3) return {Field::DayName, 0, {}};
      break;
    case 'M':
      if (run <= 2) return {Field::Month, run, {}};
      if (run == 3) return {Field::MonthName, 0, {}};
      break;
    case 'y':
      if (run == 4) return {Field::Year, 4, {}};
      break;
    case 'h':
      if (run <= 2) return {Field::Hour12, run, {}};
      break;
    case 'H':
      if (run <= 2) return {Field::Hour24, run, {}};
      break;
    case 'm':
      if (run <= 2) return {Field::Minute, run, {}};
      break;
    case 's':
      if (run <= 2) return {Field::Second, run, {}};
      break;
    case 't':
      if (run == 2) return {Field::AmPm, 0, {}};
      break;
    default:
      break;
  }
  return {Field::Bad, 0, {}};
}

// The pattern's tokens, or empty with ok false when it uses an unsupported specifier or an
// unclosed quote.
std::vector<Token> Tokenize(std::string_view pattern, bool& ok) {
  std::vector<Token> tokens;
  ok = true;
  // Appends to the last token when that is a literal too, so neighbouring quoted and plain
  // characters form one token.
  auto literal = [&tokens](char c) {
    if (tokens.empty() || tokens.back().field != Field::Literal) tokens.push_back({Field::Literal, 0, {}});
    tokens.back().literal.push_back(c);
  };
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      // Only the same kind of quote closes the text, so a double quote can stand inside single
      // quotes and the other way round. An empty pair adds nothing.
      const std::size_t close = pattern.find(c, i + 1);
      if (close == std::string_view::npos) {
        ok = false;
        return {};
      }
      for (std::size_t k = i + 1; k < close; ++k) literal(pattern[k]);
      i = close + 1;
      continue;
    }
    if (IsSpecifier(c)) {
      // Takes the longest run of the same letter, so "HHmm" splits into two fields without a
      // separator between them.
      std::size_t j = i;
      while (j < pattern.size() && pattern[j] == c) ++j;
      const Token token = Specifier(c, static_cast<int>(j - i));
      if (token.field == Field::Bad) {
        ok = false;
        return {};
      }
      tokens.push_back(token);
      i = j;
      continue;
    }
    literal(c);
    ++i;
  }
  return tokens;
}

// Pads but never cuts: 7 at width 2 gives "07", and 12 at width 1 stays "12".
std::string Padded(int value, int width) {
  std::string digits = std::to_string(value);
  while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
  return digits;
}

// Needs at <= text.size(), as the unsigned subtraction would wrap otherwise. The casts to unsigned
// char are needed because std::tolower is undefined for negative values other than EOF.
bool SameLetters(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(text[at + k])) != std::tolower(static_cast<unsigned char>(word[k]))) {
      return false;
    }
  }
  return true;
}

// A number of `width` digits (1: one or two) at `at`.
bool ReadNumber(std::string_view text, std::size_t& at, int width, int& out) {
  // Reading is greedy: at width 1, "123" gives 12 and leaves the "3" for the next token. The
  // position moves even when too few digits are found, which does no harm as the caller gives up
  // then.
  const int most = width == 1 ? 2 : width;
  const int least = width == 1 ? 1 : width;
  int count = 0;
  int value = 0;
  while (count < most && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++count;
  }
  out = value;
  return count >= least;
}

// Index of the name among `names` at `at`.
template <std::size_t N>
bool ReadName(std::string_view text, std::size_t& at, const std::array<const char*, N>& names, int& out) {
  // The first match wins, which is unambiguous because no name in either table begins another.
  // Without a match, the position stays where it was.
  for (std::size_t k = 0; k < N; ++k) {
    if (SameLetters(text, at, names[k])) {
      out = static_cast<int>(k);
      at += std::string_view(names[k]).size();
      return true;
    }
  }
  return false;
}

}  // namespace

std::string DateTimeText::Format(UtcClock::Ticks ticks, std::string_view pattern) {
  bool ok = false;
  const std::vector<Token> tokens = Tokenize(pattern, ok);
  // The ticks are checked before Split() and DayOfWeek() see them; a bad pattern and bad ticks
  // both give an empty text.
  if (!ok || !UtcClock::IsValid(ticks)) return {};
  const UtcClock::Civil c = UtcClock::Split(ticks);
  std::string out;
  for (const Token& t : tokens) {
    switch (t.field) {
      case Field::Literal:
        out += t.literal;
        break;
      case Field::Day:
        out += Padded(c.day, t.width);
        break;
      case Field::DayName:
        out += kDays[static_cast<std::size_t>(UtcClock::DayOfWeek(ticks))];
        break;
      case Field::Month:
        out += Padded(c.month, t.width);
        break;
      case Field::MonthName:
        out += kMonths[static_cast<std::size_t>(c.month - 1)];
        break;
      case Field::Year:
        out += Padded(c.year, 4);
        break;
      case Field::Hour12:
        // The twelve-hour clock has no hour 0: hours 0 and 12 both show as 12, and 13 shows as 1.
        out += Padded(c.hour % 12 == 0 ? 12 : c.hour % 12, t.width);
        break;
      case Field::Hour24:
        out += Padded(c.hour, t.width);
        break;
      case Field::Minute:
        out += Padded(c.minute, t.width);
        break;
      case Field::Second:
        out += Padded(c.second, t.width);
        break;
      case Field::AmPm:
        out += c.hour < 12 ? "AM" : "PM";
        break;
      case Field::Bad:
        return {};
    }
  }
  return out;
}

std::optional<UtcClock::Ticks> DateTimeText::ParseExact(std::string_view text, std::string_view pattern) {
  bool ok = false;
  const std::vector<Token> tokens = Tokenize(pattern, ok);
  if (!ok) return std::nullopt;
  UtcClock::Civil c;
  int dayName = -1;
  int hour12 = -1;
  int amPm = -1;  // 0 AM, 1 PM
  std::size_t at = 0;
  for (const Token& t : tokens) {
    int value = 0;
    // This first switch deals with the tokens that are not numbers, and its continue moves on to
    // the next token. Numeric fields leave by break and share the ReadNumber() call below.
    switch (t.field) {
      case Field::Literal:
        // The position never passes the end of the text, so substr() does not throw; a text that
        // is too short just compares unequal. Unlike names, literals must match in case.
        if (text.substr(at, t.literal.size()) != t.literal) return std::nullopt;
        at += t.literal.size();
        continue;
      case Field::DayName:
        if (!ReadName(text, at, kDays, value)) return std::nullopt;
        dayName = value;
        continue;
      case Field::MonthName:
        if (!ReadName(text, at, kMonths, value)) return std::nullopt;
        // The table counts from 0, calendar months from 1.
        c.month = value + 1;
        continue;
      case Field::AmPm:
        if (SameLetters(text, at, "AM")) {
          amPm = 0;
        } else if (SameLetters(text, at, "PM")) {
          amPm = 1;
        } else {
          return std::nullopt;
        }
        at += 2;
        continue;
      case Field::Bad:
        return std::nullopt;
      default:
        break;
    }
    if (!ReadNumber(text, at, t.width, value)) return std::nullopt;
    switch (t.field) {
      case Field::Day:
        c.day = value;
        break;
      case Field::Month:
        c.month = value;
        break;
      case Field::Year:
        c.year = value;
        break;
      case Field::Hour12:
        if (value > 12) return std::nullopt;
        // Kept apart from c.hour because the AM/PM mark may come later in the pattern.
        hour12 = value;
        break;
      case Field::Hour24:
        c.hour = value;
        break;
      case Field::Minute:
        c.minute = value;
        break;
      case Field::Second:
        c.second = value;
        break;
      default:
        break;
    }
  }
  // Text left over after the last token is a mismatch.
  if (at != text.size()) return std::nullopt;
  // The remainder turns 12 into 0 before the afternoon's 12 is added: 12 AM gives 0, 12 PM gives
  // 12 and 3 PM gives 15. Without a mark the hour is taken as read.
  if (hour12 >= 0) c.hour = amPm < 0 ? hour12 : hour12 % 12 + (amPm == 1 ? 12 : 0);
  // Upper bounds are enough, since ReadNumber() accepts no sign. The date itself is left to
  // Compose(), which can still return nothing.
  if (c.hour > 23 || c.minute > 59 || c.second > 59) return std::nullopt;
  const std::optional<UtcClock::Ticks> ticks = UtcClock::Compose(c);
  if (!ticks) return std::nullopt;
  // The day of week adds nothing to the result; it can only contradict the composed date.
  if (dayName >= 0 && UtcClock::DayOfWeek(*ticks) != dayName) return std::nullopt;
  return ticks;
}

std::optional<UtcClock::Ticks> DateTimeText::ParseExact(std::string_view text,
                                                        const std::vector<std::string>& patterns) {
  // Order matters when a text fits several patterns: "03/04/2024" is 4 March if "MM/dd/yyyy" comes
  // first and 3 April if "dd/MM/yyyy" does.
  for (const std::string& pattern : patterns) {
    if (auto ticks = ParseExact(text, pattern)) return ticks;
  }
  return std::nullopt;
}

}  // namespace engine
