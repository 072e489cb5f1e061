#include <gtest/gtest.h>

#include <string>

#include "engine/data/Utf8Text.h"

namespace {

using engine::Utf8Text;

TEST(Utf8TextTest, LengthCountsUtf16UnitsAndInvalidBytesOnce) {
  EXPECT_EQ(Utf8Text::Utf16Length(""), 0u);
  EXPECT_EQ(Utf8Text::Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf8Text::Utf16Length("\xC2\xB7"), 1u);          // the middle dot
  EXPECT_EQ(Utf8Text::Utf16Length("\xE2\x80\x94"), 1u);      // the dash
  EXPECT_EQ(Utf8Text::Utf16Length("\xF0\x9F\xA5\x8A"), 2u);  // a glove, outside the basic plane
  EXPECT_EQ(Utf8Text::Utf16Length("\xE2\x80"), 2u);          // cut short: two bad bytes
}

TEST(Utf8TextTest, TrimAndBlankKnowUnicodeSpaces) {
  EXPECT_EQ(Utf8Text::Trim("  gold \t\n"), "gold");
  EXPECT_EQ(Utf8Text::Trim("\xC2\xA0\xE3\x80\x80"
                           "a b\xE2\x80\x83"),
            "a b");  // no-break, ideographic, em space
  EXPECT_EQ(Utf8Text::Trim(" \xE2\x80\x83 "), "");
  EXPECT_TRUE(Utf8Text::IsBlank(""));
  EXPECT_TRUE(Utf8Text::IsBlank("\xC2\xA0 \r\n"));
  EXPECT_FALSE(Utf8Text::IsBlank(" x "));
}

TEST(Utf8TextTest, UpperCaseFollowsTheInvariantRules) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"story 1", "STORY 1"},
      {"caf\xC3\xA9", "CAF\xC3\x89"},  // é
      {"stra\xC3\x9F"
       "e",
       "STRA\xC3\x9F"
       "E"},  // ß stays
      {"\xC5\x82\xC3\xB3"
       "d\xC5\xBA",
       "\xC5\x81\xC3\x93"
       "D\xC5\xB9"},                                             // łódź
      {"\xD0\xBC\xD0\xB8\xD1\x80", "\xD0\x9C\xD0\x98\xD0\xA0"},  // мир
      {"\xCE\xB1\xCF\x82", "\xCE\x91\xCE\xA3"},                  // α, final sigma
      {"a\xFF"
       "b",
       "A\xFF"
       "B"},  // a bad byte stays
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8Text::ToUpperInvariant(c.in), c.out) << c.in;
}

}  // namespace
