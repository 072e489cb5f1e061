/*
 * Formats a table of patterns with the same two arguments and compares the texts, where nullopt
 * marks a pattern that must be refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/data/CompositeFormat.h"

namespace {

using engine::CompositeFormat;

TEST(CompositeFormatTest, FillsItemsAndReportsMalformedPatterns) {
  struct Case {
    const char* pattern;
    std::optional<std::string> out;
  };
  // Two arguments make {2} the first index out of range. A width pads on the left and a negative
  // one on the right, so "3" becomes "[  3]" and "[3  ]".
  const std::vector<std::string> args = {"3", "LEGEND"};
  const Case cases[] = {
      {"COMPLETE STORY {0}", "COMPLETE STORY 3"},
      {"{1} \xC2\xB7 CH. {0}", "LEGEND \xC2\xB7 CH. 3"},
      {"{0}{0}", "33"},
      {"{{0}} {0}", "{0} 3"},
      {"[{0,3}] [{0,-3}]", "[  3] [3  ]"},
      {"{0:N0}", "3"},
      {"{ 1 }", "LEGEND"},
      {"plain", "plain"},
      {"", ""},
      {"COMPLETE {0", std::nullopt},
      {"COMPLETE 0}", std::nullopt},
      {"{}", std::nullopt},
      {"{x}", std::nullopt},
      {"{2}", std::nullopt},
      {"{0,}", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CompositeFormat::Format(c.pattern, args), c.out) << c.pattern;
}

}  // namespace
