#include <gtest/gtest.h>

#include <string>

#include "engine/data/TextLength.h"

namespace {

TEST(TextLength, CountsUtf16Units) {
  const struct {
    std::string text;
    std::size_t units;
  } cases[] = {
      {"", 0},
      {"a/b\\..", 6},
      {"J\xC3\xBCrgen", 6},             // one two-byte letter
      {"\xE6\x9D\xB1\xE4\xBA\xAC", 2},  // two three-byte letters
      {"\xF0\x9F\xA5\x8A", 2},          // one emoji: a surrogate pair
      {"abcdefgh\xF0\x9F\xA5\x8A", 10},
      {"\xFF", 1},          // a stray byte
      {"\xC3", 1},          // a cut-off sequence
      {"\xE0\x80\xAF", 3},  // an overlong form: three stray bytes
      {"\xED\xA0\x80", 3},  // an encoded surrogate
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::TextLength::Utf16(c.text), c.units) << c.text;
  }
}

}  // namespace
