/*
 * Turns numbers into text along two separate paths. Patterned output parses the pattern, rounds
 * the magnitude to a plain digit string, cuts that string into integer part and fraction, then
 * puts the sign and separator back. Shortest output hands the value to std::to_chars and at most
 * swaps the point. Thousands grouping works on the decimal text of an integer alone. Nothing is
 * kept between calls; the culture's separator is asked for on each call that uses it.
 */
#include "engine/data/NumberFormat.h"

#include "engine/core/Assert.h"
#include "engine/data/Culture.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

struct Pattern {
  int minIntegerDigits = 1;
  int requiredDecimals = 0;
  int optionalDecimals = 0;
};

// Takes zeros, the point, more zeros and then '#'s strictly in that order: "0.0#" gives 1 integer
// digit, 1 required and 1 optional decimal. Anything left over, as in "0.#0", trips the final
// assertion.
Pattern ParsePattern(std::string_view text) {
  Pattern pattern;
  std::size_t i = 0;
  int zeros = 0;
  while (i < text.size() && text[i] == '0') {
    ++zeros;
    ++i;
  }
  ENGINE_ASSERT(zeros > 0, "numeric pattern needs at least one integer digit");
  pattern.minIntegerDigits = zeros > 0 ? zeros : 1;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] == '0') {
      ++pattern.requiredDecimals;
      ++i;
    }
    while (i < text.size() && text[i] == '#') {
      ++pattern.optionalDecimals;
      ++i;
    }
  }
  ENGINE_ASSERT(i == text.size(), "unsupported numeric pattern");
  return pattern;
}

// The decimal digits of |value| rounded to `decimals` places, midpoints away from zero.
// Returns the digits without a point; the last `decimals` of them are the fraction.
std::string RoundedDigits(double magnitude, int decimals) {
  // Digits printed beyond the wanted ones. printf rounds at the last of them, so a 5 followed only
  // by zeros is not yet proof of a midpoint.
  constexpr int extra = 25;
  std::vector<char> buffer(400 + decimals + extra);
  int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals + extra, magnitude);
  std::string text(buffer.data(), static_cast<std::size_t>(length));
  std::size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1);
  std::size_t keep = digits.size() - extra;

  bool roundUp = false;
  char first = digits[keep];
  if (first > '5') {
    roundUp = true;
  } else if (first == '5') {
    bool restZero = digits.find_first_not_of('0', keep + 1) == std::string::npos;
    if (!restZero) {
      roundUp = true;
    } else {
      // Looks like a midpoint: decide on the exact expansion, which printf gives in full.
      std::vector<char> exact(400 + decimals + 1100);
      // A double has at most 1074 decimals, so 1100 more show it in full. 0.125 to 2 decimals
      // really has a 5 next and becomes 0.13; a value just below a midpoint shows a 4 here and
      // stays down.
      int exactLength = std::snprintf(exact.data(), exact.size(), "%.*f", decimals + 1100, magnitude);
      std::string exactText(exact.data(), static_cast<std::size_t>(exactLength));
      std::size_t exactPoint = exactText.find('.');
      std::string exactDigits = exactText.substr(0, exactPoint) + exactText.substr(exactPoint + 1);
      std::size_t exactKeep = exactDigits.size() - static_cast<std::size_t>(1100);
      digits = exactDigits;
      keep = exactKeep;
      roundUp = digits[keep] >= '5';
    }
  }
  digits.resize(keep);
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    // Carries through trailing nines: 9.99 to 1 decimal keeps "99", which turns into "00" and
    // gains a leading 1. The caller counts the fraction from the end, so "100" reads as 10.0.
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  return digits;
}

// NaN has to be tested first: it compares false with 0 and would come out as "Infinity".
std::string NonFinite(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string WithSeparator(std::string text, char separator) {
  if (separator != '.') {
    for (char& c : text) {
      if (c == '.') {
        c = separator;
      }
    }
  }
  return text;
}

// A template so that a float is shortened as a float: 0.1f gives "0.1", but widened to double it
// would need "0.10000000149011612".
template <class T>
std::string Shortest(T value) {
  if (!std::isfinite(value)) {
    return NonFinite(static_cast<double>(value));
  }
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string NumberFormat::GroupThousands(std::int64_t value) {
  std::string digits = std::to_string(value);
  std::string sign;
  if (!digits.empty() && digits[0] == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  std::size_t n = digits.size();
  if (n < 4 || n > 8) {
    return sign + digits;
  }
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[i];
    // Digits still to come; a point goes in when they form whole groups of three. For 1234567 that
    // is after the 1 (6 left) and after the 4 (3 left).
    std::size_t remaining = n - 1 - i;
    if (remaining > 0 && remaining % 3 == 0) {
      out += '.';
    }
  }
  return sign + out;
}

std::string NumberFormat::FormatWith(double value, std::string_view patternText, char separator) {
  Pattern pattern = ParsePattern(patternText);
  if (!std::isfinite(value)) {
    return NonFinite(value);
  }
  int decimals = pattern.requiredDecimals + pattern.optionalDecimals;
  // Rounding the magnitude makes negative midpoints move away from zero too: -2.5 with "0" gives
  // "-3".
  std::string digits = RoundedDigits(std::fabs(value), decimals);
  std::string integerPart = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));

  // Optional decimals drop their trailing zeros.
  while (static_cast<int>(fraction.size()) > pattern.requiredDecimals && fraction.back() == '0') {
    fraction.pop_back();
  }
  // Drops the lone "0" of values below 1 before padding, so 0.5 with "00.0" gives "00.5".
  std::size_t firstNonZero = integerPart.find_first_not_of('0');
  integerPart = firstNonZero == std::string::npos ? std::string() : integerPart.substr(firstNonZero);
  if (static_cast<int>(integerPart.size()) < pattern.minIntegerDigits) {
    integerPart.insert(0, static_cast<std::size_t>(pattern.minIntegerDigits) - integerPart.size(), '0');
  }

  // Judged on the rounded digits, not on the value, so -0.04 with "0.0" gives "0.0" without a
  // sign.
  bool allZero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !allZero) ? "-" : "";
  out += integerPart;
  if (!fraction.empty()) {
    out += separator;
    out += fraction;
  }
  return out;
}

std::string NumberFormat::Format(double value, std::string_view pattern) {
  return FormatWith(value, pattern, Culture::DecimalSeparator());
}

std::string NumberFormat::FormatInvariant(double value, std::string_view pattern) {
  return FormatWith(value, pattern, '.');
}

std::string NumberFormat::General(float value) {
  return WithSeparator(Shortest(value), Culture::DecimalSeparator());
}
std::string NumberFormat::General(double value) {
  return WithSeparator(Shortest(value), Culture::DecimalSeparator());
}
std::string NumberFormat::GeneralInvariant(float value) {
  return Shortest(value);
}
std::string NumberFormat::GeneralInvariant(double value) {
  return Shortest(value);
}

}  // namespace engine
