/*
 * Checks how text becomes numbers, with nullopt for text that is not wholly a number in range.
 * Float takes its separator as an argument, FloatCulture uses the current culture's, and
 * FloatRepaired first changes the separator to the one the culture expects.
 */
#include "engine/data/Culture.h"
#include "engine/data/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace engine {
namespace {

TEST(NumberParseTest, IntegersAcceptSignAndWhitespaceOnly) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int. Blanks are allowed around the number but not inside it, and a lone sign or two signs are
  // refused.
  const Case cases[] = {
      {"42", 42},
      {" 42 \n", 42},
      {"+7", 7},
      {"-0", 0},
      {"-2147483648", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"4 2", std::nullopt},
      {"12abc", std::nullopt},
      {"0x10", std::nullopt},
      {"1.0", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"+", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberParse::Int(c.text), c.value) << '"' << c.text << '"';
  }
  // IntOr hides the failure behind a fallback, which is 0 unless the caller gives another.
  EXPECT_EQ(NumberParse::IntOr("nope"), 0);
  EXPECT_EQ(NumberParse::IntOr("nope", -1), -1);
  EXPECT_EQ(NumberParse::Int64("637000000000000000"), 637000000000000000LL);
  // This is 2^63, one past the largest 64-bit value; it is refused, not clamped.
  EXPECT_EQ(NumberParse::Int64("9223372036854775808"), std::nullopt);
}

TEST(NumberParseTest, FloatsFollowTheGivenSeparator) {
  struct Case {
    const char* text;
    char separator;
    std::optional<float> value;
  };
  // The other separator is not skipped as a grouping mark, so "1.000,5" fails even with the comma.
  // Exponents are accepted, as in "1e-05".
  const Case cases[] = {
      {"1.5", '.', 1.5f},         {" -0.25 ", '.', -0.25f}, {"+3", '.', 3.0f},          {"1e-05", '.', 1e-05f},
      {"1,5", '.', std::nullopt}, {"1,5", ',', 1.5f},       {"1.5", ',', std::nullopt}, {"1.000,5", ',', std::nullopt},
      {"", '.', std::nullopt},    {"-", '.', std::nullopt}, {"--1", '.', std::nullopt}, {"1.5x", '.', std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberParse::Float(c.text, c.separator), c.value) << '"' << c.text << "\" with " << c.separator;
  }
}

TEST(NumberParseTest, RepairTakesEitherSeparatorOnEitherDevice) {
  EXPECT_EQ(NumberParse::RepairDecimalSeparator("1,5"), "1.5");
  EXPECT_EQ(NumberParse::FloatRepaired("1,5"), 1.5f);
  EXPECT_EQ(NumberParse::FloatRepaired("1.5"), 1.5f);
  // Without the repair, the comma is refused while the culture uses the point.
  EXPECT_EQ(NumberParse::FloatCulture("1,5"), std::nullopt);

  // From here to the end of the test the culture uses the comma, and the same checks run the other
  // way round.
  Culture::Override comma(',');
  EXPECT_EQ(NumberParse::RepairDecimalSeparator("1.5"), "1,5");
  EXPECT_EQ(NumberParse::FloatRepaired("1.5"), 1.5f);
  EXPECT_EQ(NumberParse::FloatRepaired("100,25"), 100.25f);
  EXPECT_EQ(NumberParse::FloatCulture("1.5"), std::nullopt);
}

}  // namespace
}  // namespace engine
