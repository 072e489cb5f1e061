/*
 * Builds DeviceId objects on files in a temporary folder and compares what they return. A first
 * construction on a path must yield a well-formed value, and later ones on the same path must
 * return that value again. A malformed file is moved to a .corrupt name and replaced.
 */
#include "engine/core/LogCapture.h"
#include "engine/stores/DeviceId.h"

#include "tests/engine/stores/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(DeviceIdTest, MadeOnceAndKept) {
  testing::TempFolder temp;
  LogCapture log;
  std::string first;
  {
    // The scope destroys this object before the next one opens the path, so the equality below has
    // to come from the file.
    DeviceId id(temp / "device_id");
    first = id.Value();
    EXPECT_TRUE(DeviceId::IsWellFormed(first)) << first;
  }
  DeviceId again(temp / "device_id");
  EXPECT_EQ(again.Value(), first);
  DeviceId other(temp / "other_install");
  EXPECT_NE(other.Value(), first);

  // Never in clear in the log.
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find(first), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find(other.Value()), std::string::npos) << entry.message;
  }
}

// Masking keeps the length: 16 characters become 12 stars and the last four, while all five of
// "short" become stars, since showing four of them would give away nearly everything.
TEST(DeviceIdTest, MaskShowsOnlyTheLastFour) {
  EXPECT_EQ(DeviceId::Mask("0123456789abcdef"), "************cdef");
  EXPECT_EQ(DeviceId::Mask("short"), "*****");
  EXPECT_EQ(DeviceId::Mask(""), "");
  testing::TempFolder temp;
  DeviceId id(temp / "device_id");
  EXPECT_EQ(id.Masked().substr(12), id.Value().substr(12));
  EXPECT_EQ(id.Masked().substr(0, 12), std::string(12, '*'));
}

TEST(DeviceIdTest, AMalformedFileIsKeptAsideAndReplaced) {
  testing::TempFolder temp;
  LogCapture log;
  std::ofstream(temp / "device_id") << "not-an-id";
  DeviceId id(temp / "device_id");
  EXPECT_TRUE(DeviceId::IsWellFormed(id.Value()));
  EXPECT_TRUE(std::filesystem::exists(temp / "device_id.corrupt"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "malformed"));
  // A third object reads the path again, which shows that the replacement was stored and not just
  // held in memory.
  EXPECT_EQ(DeviceId(temp / "device_id").Value(), id.Value());
}

TEST(DeviceIdTest, WellFormedMeansSixteenLowerHexDigits) {
  EXPECT_TRUE(DeviceId::IsWellFormed("0123456789abcdef"));
  EXPECT_FALSE(DeviceId::IsWellFormed("0123456789ABCDEF"));
  // Lengths 15 and 17 sit on either side of the accepted 16, and the last case has the right
  // length but ends in g, the first letter past the hex digits.
  EXPECT_FALSE(DeviceId::IsWellFormed("0123456789abcde"));
  EXPECT_FALSE(DeviceId::IsWellFormed("0123456789abcdefa"));
  EXPECT_FALSE(DeviceId::IsWellFormed("0123456789abcdeg"));
}

}  // namespace
}  // namespace engine
