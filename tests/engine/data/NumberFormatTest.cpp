/*
 * Checks how numbers become text: digit grouping, rounding by pattern and the shortest general
 * form. Format and General follow the current culture's decimal separator, while the Invariant
 * forms keep the point. Culture::Override changes that shared setting for the life of the object,
 * so the scopes in these tests matter.
 */
#include "engine/data/Culture.h"
#include "engine/data/NumberFormat.h"
#include "engine/data/NumberParse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace engine {
namespace {

TEST(NumberFormatTest, GroupsWalletCountersByLength) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  // Grouping depends on the number of digits, not counting the sign: eight digits give 12.345.678,
  // nine are left plain.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.000"},
      {1234, "1.234"},
      {12345, "12.345"},
      {123456, "123.456"},
      {1234567, "1.234.567"},
      {12345678, "12.345.678"},
      {123456789, "123456789"},  // nine digits and more stay plain
      {-1234, "-1.234"},         // the digits are grouped, the sign stays in front
      {-999, "-999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::GroupThousands(c.value), c.text) << c.value;
  }
}

TEST(NumberFormatTest, PatternsRoundMidpointsAwayFromZeroOnTheExactValue) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // Rounding looks at the double's exact value, so a decimal that seems to be a midpoint may fall
  // on either side: 1.005 is stored slightly below and gives 1.00. For 0.49999999999999994, adding
  // 0.5 and cutting off would wrongly give 1. A # digit is dropped when it is a trailing zero,
  // "00" pads to two digits, and 1e20 does not fit a 64-bit integer.
  const Case cases[] = {
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},  // not to even
      {-2.5, "0", "-3"},
      {0.49999999999999994, "0", "0"},
      {224.0, "0", "224"},
      {0.125, "0.00", "0.13"},
      {2.675, "0.00", "2.67"},  // the double lies just below 2.675
      {1.005, "0.00", "1.00"},
      {0.005, "0.00", "0.01"},  // the double lies just above 0.005
      {66.666666, "0.00", "66.67"},
      {100.0, "0.00", "100.00"},
      {-0.004, "0.00", "0.00"},  // no minus sign on a zero result
      {-0.04, "0.0", "0.0"},
      {-0.05, "0.0", "-0.1"},
      {1.5, "0.##", "1.5"},
      {2.0, "0.##", "2"},
      {2.375, "0.##", "2.38"},
      {5.0, "00", "05"},
      {123.0, "00", "123"},
      {67.5, "0.", "68"},
      {static_cast<double>(2.5f), "0", "3"},
      {1e20, "0", "100000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormat::FormatInvariant(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
  }
  EXPECT_EQ(NumberFormat::FormatInvariant(std::numeric_limits<double>::quiet_NaN(), "0.00"), "NaN");
  EXPECT_EQ(NumberFormat::FormatInvariant(-std::numeric_limits<double>::infinity(), "0"), "-Infinity");
}

TEST(NumberFormatTest, CultureSwitchesTheDecimalSeparator) {
  EXPECT_EQ(NumberFormat::Format(66.666666, "0.00"), "66.67");
  {
    // The comma holds until the end of this block, and the checks after it show that the point is
    // back.
    Culture::Override comma(',');
    EXPECT_TRUE(Culture::UsesComma());
    EXPECT_EQ(NumberFormat::Format(66.666666, "0.00"), "66,67");
    EXPECT_EQ(NumberFormat::General(1.5f), "1,5");
    EXPECT_EQ(NumberFormat::FormatInvariant(66.666666, "0.00"), "66.67");
    EXPECT_EQ(NumberFormat::GeneralInvariant(1.5f), "1.5");
  }
  EXPECT_EQ(Culture::DecimalSeparator(), '.');
  EXPECT_EQ(NumberFormat::General(1.5f), "1.5");
}

TEST(NumberFormatTest, GeneralFormReadsBackBitForBitInEitherCulture) {
  // The fixed seed gives the same sequence in each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    // Taking random bits as a float covers tiny, huge and negative values far better than drawing
    // from a numeric range.
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // NaN and infinity have no decimal digits to read back.
    if (!std::isfinite(value)) {
      continue;
    }
    for (char separator : {'.', ','}) {
      std::string text;
      {
        Culture::Override writer(separator);
        text = NumberFormat::General(value);
      }
      // Written on one device, read on the other: the reader repairs the separator.
      Culture::Override reader(separator == ',' ? '.' : ',');
      // The reader's separator is the opposite of the writer's, so a text with a fraction has to
      // be repaired before it parses.
      auto back = NumberParse::FloatRepaired(text);
      ASSERT_TRUE(back.has_value()) << text;
      // Comparing bits also tells -0 from 0, which compare equal as floats.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << text;
    }
  }
}

}  // namespace
}  // namespace engine
