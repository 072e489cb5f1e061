/*
 * Performs real AtomicFile writes in a temporary folder and checks how DurableWriteFault counts
 * them and copies the folder around their renames. The tests that write create an Engine first,
 * because Current() answers for the engine in place, and that engine's write count supplies the
 * number in a snapshot's name. The plan test needs neither engine nor files: it turns text into a
 * plan and back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/stores/DurableWriteFault.h"
#include "engine/stores/internal/AtomicFile.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using engine::DurableWriteFault;

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each durable write counts once, on the engine it ran on; a refused write does not count.
TEST(DurableWriteFaultTest, CountsTheWritesThatReachTheirRename) {
  engine::TempDirectory temp;
  engine::Engine engine;
  const std::string path = (temp.Path() / "file").string();
  std::string error;
  ASSERT_TRUE(engine::AtomicFile::Write(path, "one", error)) << error;
  ASSERT_TRUE(engine::AtomicFile::Write(path, "two", error)) << error;
  // The last argument caps the file at 2 bytes and "three" has 5, so the write is refused before
  // any rename and the count below stays at 2.
  EXPECT_FALSE(engine::AtomicFile::Write(path, "three", error, 2)) << "over its cap";
  EXPECT_EQ(DurableWriteFault::Current().Writes(), 2u);
  {
    // While this second engine lives, Current() answers for it and starts at 0, so the two writes
    // above belong to the first engine and not to the process.
    engine::Engine other;
    EXPECT_EQ(DurableWriteFault::Current().Writes(), 0u);
  }
}

// The snapshot of a write: before its rename the old file and the written temporary file, after
// it the new file alone, as a kill at either moment would leave them.
TEST(DurableWriteFaultTest, SnapshotsTheFolderBeforeAndAfterEachRename) {
  engine::TempDirectory temp;
  engine::Engine engine;
  const std::filesystem::path data = temp.Path() / "data";
  const std::filesystem::path snapshots = temp.Path() / "writes";
  std::filesystem::create_directories(data);
  std::string error;
  // This write comes before SnapshotInto, yet it still takes number 1. The next write is therefore
  // number 2, which is why the plans below ask for 2.
  ASSERT_TRUE(engine::AtomicFile::Write((data / "prefs.txt").string(), "old", error)) << error;
  DurableWriteFault::Current().SnapshotInto(data.string(), snapshots.string());
  ASSERT_TRUE(engine::AtomicFile::Write((data / "prefs.txt").string(), "new", error)) << error;

  const std::filesystem::path before =
      snapshots / DurableWriteFault::SnapshotName({2, DurableWriteFault::Moment::BeforeRename});
  const std::filesystem::path after =
      snapshots / DurableWriteFault::SnapshotName({2, DurableWriteFault::Moment::AfterRename});
  EXPECT_EQ(before.filename(), "2-before");
  EXPECT_EQ(Read(before / "prefs.txt"), "old");
  // The temporary file sits beside its target under the target's name with ".." in front and
  // ".tmp" behind. It already holds the full new text before the rename.
  EXPECT_EQ(Read(before / "..prefs.txt.tmp"), "new");
  EXPECT_EQ(Read(after / "prefs.txt"), "new");
  EXPECT_FALSE(std::filesystem::exists(after / "..prefs.txt.tmp"));
  EXPECT_FALSE(std::filesystem::exists(snapshots / "1-before")) << "taken only once asked for";
}

TEST(DurableWriteFaultTest, PlansReadAndWriteAsText) {
  struct Case {
    const char* text;
    bool valid;
  };
  // A plan is a write number counted from 1, a colon and a moment. 18446744073709551615 is the
  // largest unsigned 64-bit value, so the number must be parsed at full width. Zero, a sign,
  // trailing characters and a missing or unknown part are refused.
  const Case cases[] = {{"1:before", true},  {"18446744073709551615:after", true},
                        {"0:before", false}, {"3", false},
                        {"3:", false},       {":after", false},
                        {"3:later", false},  {"-3:after", false},
                        {"3x:after", false}};
  for (const Case& c : cases) {
    const auto plan = DurableWriteFault::Parse(c.text);
    EXPECT_EQ(plan.has_value(), c.valid) << c.text;
    if (plan) {
      EXPECT_EQ(DurableWriteFault::Text(*plan), c.text);
    }
  }
}

}  // namespace
