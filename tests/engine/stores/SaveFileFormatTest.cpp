/*
 * Pins down the text in which SaveFileFormat keeps a SaveFileData: a header line, one line per
 * entry in order, and an end line with the number of entries. Write produces the text and Parse
 * reads it back, or refuses it with an error that names a line. AllKinds supplies the wide sample
 * for the round trip and for the truncations. The last test looks at the order of entries in
 * SaveFileData alone, without any text.
 */
#include "engine/stores/internal/SaveFileFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

// One entry for each kind and its awkward values. The types are spelled out because they decide
// the kind stored: a std::int32_t is written as int, a std::int64_t as long. The order of the
// calls matters too, since the round trip compares it.
SaveFileData AllKinds() {
  SaveFileData data;
  data.Set(std::string("Name"), std::string("Boxer"));
  data.Set(std::string("Unicode"), std::string("\xc3\x9cml\xc3\xa4ut \xe2\x9c\x93 \xf0\x9f\xa5\x8a"));
  data.Set(std::string("Symbols"), std::string("a/b]c[d\"e\\f'g?tag=h"));
  // The zero byte is appended on its own because a string built from a literal would stop at it.
  // The space after \x7f keeps the e of "end" out of the hex escape.
  data.Set(std::string("Controls"), std::string("line1\nline2\r\t\x01\x7f end") + std::string(1, '\0') + "nul");
  data.Set(std::string("Empty"), std::string());
  // These bytes are not valid UTF-8, in the tag as well as the value, and must come back unchanged
  // rather than be replaced.
  data.Set(std::string("Invalid UTF-8 \xff"), std::string("\xfe\xff"));
  data.Set(std::string("tag with \"quotes\" and\nnewline"), std::int32_t{1});
  data.Set(std::string(""), std::string("empty tag"));
  data.Set(std::string("IntMin"), std::numeric_limits<std::int32_t>::min());
  data.Set(std::string("IntMax"), std::numeric_limits<std::int32_t>::max());
  data.Set(std::string("LongMin"), std::numeric_limits<std::int64_t>::min());
  data.Set(std::string("Ticks"), std::int64_t{638400000000000000});
  data.Set(std::string("Tenth"), 0.1f);
  // Compares equal to 0.0 as a float, so a lost sign shows only when bits or text are compared.
  data.Set(std::string("NegZero"), -0.0f);
  data.Set(std::string("Denormal"), std::numeric_limits<float>::denorm_min());
  data.Set(std::string("Max"), std::numeric_limits<float>::max());
  data.Set(std::string("Inf"), std::numeric_limits<float>::infinity());
  data.Set(std::string("NegInf"), -std::numeric_limits<float>::infinity());
  // Made from its bits because no literal spells this NaN. A NaN does not even equal itself, so
  // the equality check in the round trip can hold only if floats are compared by bits.
  data.Set(std::string("NaNPayload"), std::bit_cast<float>(std::uint32_t{0x7fa12345}));
  data.Set(std::string("True"), true);
  data.Set(std::string("False"), false);
  data.Set(std::string("HairColor"), SaveColor{0.1f, 0.2f, 1.0f, -0.0f});
  // No tag at all, which differs from the empty tag above: this entry is written with a dash, the
  // other with a pair of quotes.
  data.Set(std::nullopt, std::int32_t{12});
  return data;
}

TEST(SaveFileFormatTest, EveryKindReadsBackBitForBitInOrder) {
  SaveFileData data = AllKinds();
  std::string text = SaveFileFormat::Write(data);
  SaveFileData back;
  std::string error;
  ASSERT_TRUE(SaveFileFormat::Parse(text, back, error)) << error << "\n" << text;
  EXPECT_TRUE(back == data) << text;
  EXPECT_EQ(back.Tags(), data.Tags());
  // Writing the parsed data again must give the same text, so loading and saving without a change
  // leaves a file identical.
  EXPECT_EQ(SaveFileFormat::Write(back), text);
}

TEST(SaveFileFormatTest, TheFormIsReadableText) {
  SaveFileData data;
  data.Set(std::string("Name"), std::string("Big \"Joe\""));
  data.Set(std::string("Height"), std::int32_t{170});
  data.Set(std::string("Health"), 100.5f);
  data.Set(std::string("PantsBool"), true);
  data.Set(std::string("Hair"), SaveColor{1.0f, 0.5f, 0.25f, 1.0f});
  data.Set(std::nullopt, std::int64_t{5});
  // Quotes inside a string are escaped, whole floats lose their decimal point (1.0 becomes 1), and
  // the six entries give "end 6".
  EXPECT_EQ(SaveFileFormat::Write(data),
            "ringfighters-store 1\n"
            "\"Name\" string \"Big \\\"Joe\\\"\"\n"
            "\"Height\" int 170\n"
            "\"Health\" float 100.5\n"
            "\"PantsBool\" bool true\n"
            "\"Hair\" color 1 0.5 0.25 1\n"
            "- long 5\n"
            "end 6\n");
}

TEST(SaveFileFormatTest, EveryTruncationIsRefused) {
  std::string text = SaveFileFormat::Write(AllKinds());
  // Starts with no text and stops one byte short of the whole, where only the final newline is
  // missing. Even that must be refused, or a file cut off there would pass as complete.
  for (std::size_t length = 0; length < text.size(); ++length) {
    SaveFileData back;
    std::string error;
    EXPECT_FALSE(SaveFileFormat::Parse(text.substr(0, length), back, error)) << "length " << length;
  }
}

TEST(SaveFileFormatTest, MalformedTextIsRefusedWithALineNumber) {
  const std::string header = "ringfighters-store 1\n";
  // Among the cases without a note, 2147483648 is one above the largest int, "1,5" has a decimal
  // comma, and \x4 has one hex digit too few. The last three have an unknown kind, a tag without
  // quotes and a doubled space.
  const std::string cases[] = {
      "",
      "not a store\nend 0\n",
      header,                                        // no end line
      header + "end 1\n",                            // count mismatch
      header + "end 0\nextra\n",                     // text after the end
      header + "end 0",                              // last line not terminated
      header + "\"a\" int 1\n\"a\" int 2\nend 2\n",  // duplicate tag
      header + "- int 1\n- int 2\nend 2\n",          // two untagged values
      header + "\"a\" int 1.5\nend 1\n",
      header + "\"a\" int 2147483648\nend 1\n",
      header + "\"a\" int 1 \nend 1\n",  // trailing blank
      header + "\"a\" float 1,5\nend 1\n",
      header + "\"a\" float nan\nend 1\n",
      header + "\"a\" float nan:3f800000\nend 1\n",  // bits that are not NaN
      header + "\"a\" float 1e99\nend 1\n",          // out of float range
      header + "\"a\" bool yes\nend 1\n",
      header + "\"a\" color 1 2 3\nend 1\n",
      header + "\"a\" string unquoted\nend 1\n",
      header + "\"a\" string \"bad \\q escape\"\nend 1\n",
      header + "\"a\" string \"unterminated\nend 1\n",
      header + "\"a\" string \"raw\ttab\"\nend 1\n",  // control characters must be escaped
      header + "\"a\" string \"\\x4\"\nend 1\n",
      header + "\"a\" double 1\nend 1\n",
      header + "a int 1\nend 1\n",
      header + "\"a\"  int 1\nend 1\n",
  };
  for (const auto& text : cases) {
    SaveFileData back;
    // An entry already in the output shows whether a failed Parse touched it. Earlier lines may be
    // valid, so nothing may reach the output until the whole text is accepted.
    back.Set(std::string("kept"), std::int32_t{1});
    std::string error;
    EXPECT_FALSE(SaveFileFormat::Parse(text, back, error)) << text;
    EXPECT_NE(error.find("line "), std::string::npos) << text;
    EXPECT_TRUE(back.Find(std::string("kept")) != nullptr) << "output untouched on failure";
  }
}

// Setting an existing tag keeps its place even when the kind changes, so b, a, c stays in order.
// Once b is removed, setting it again appends it, which gives a, c, b.
TEST(SaveFileDataTest, ResavingKeepsThePositionAndRemovalCloses) {
  SaveFileData data;
  data.Set(std::string("b"), std::int32_t{1});
  data.Set(std::string("a"), std::int32_t{2});
  data.Set(std::string("c"), std::int32_t{3});
  data.Set(std::string("a"), std::string("now text"));
  EXPECT_EQ(data.Tags(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_TRUE(data.Remove(std::string("b")));
  EXPECT_FALSE(data.Remove(std::string("b")));
  data.Set(std::string("b"), std::int32_t{4});
  EXPECT_EQ(data.Tags(), (std::vector<std::string>{"a", "c", "b"}));
  // Removing b moved c forward, so this lookup shows that tags still lead to their own values
  // after the shift.
  EXPECT_EQ(std::get<std::int32_t>(*data.Find(std::string("c"))), 3);
}

}  // namespace
}  // namespace engine
