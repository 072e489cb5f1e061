#include "engine/core/LogCapture.h"
#include "engine/stores/SaveFileStore.h"

#include "tests/engine/core/support/ChildProcess.h"
#include "tests/engine/stores/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace engine {
namespace {

// Starts the writer, lets it run a random while after its first report, kills it with
// SIGKILL and returns the last value it reported (-1 when it reported none, none when it
// did not report within 5 s).
std::optional<long> RunAndKill(const std::string& folder, std::mt19937& random) {
  ChildProcess writer({DURABILITY_WRITER, folder});
  EXPECT_TRUE(writer.Started());
  const bool started = writer.WaitForOutput("\n", std::chrono::seconds(5));
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15000)(random)));
  EXPECT_TRUE(writer.Kill()) << "the writer stopped by itself";
  if (!started) {
    return std::nullopt;
  }
  const std::string& output = writer.Output();
  std::size_t end = output.rfind('\n');
  if (end == std::string::npos) {
    return -1;
  }
  std::size_t start = output.rfind('\n', end - 1);
  start = start == std::string::npos ? 0 : start + 1;
  return std::stol(output.substr(start, end - start));
}

TEST(DurabilityTest, AKilledWriterLeavesEitherTheOldOrTheNewValue) {
  testing::TempFolder temp;
  std::string folder = temp / "SaveFiles";
  std::mt19937 random(12345);
  long known = 0;  // the value both files held when the round began
  constexpr int rounds = 60;
  for (int round = 0; round < rounds; ++round) {
    std::optional<long> run = RunAndKill(folder, random);
    ASSERT_TRUE(run.has_value()) << "round " << round << ": the writer did not start";
    long reported = *run;
    long acknowledged = reported < 0 ? known : reported;
    ASSERT_GE(acknowledged, known);

    LogCapture log;
    SaveFileStore store(folder);
    auto a = store.LoadInt("A.txt?tag=Value");
    auto b = store.LoadInt("B.txt?tag=Value");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "round " << round << ": a file did not parse";
    if (acknowledged == 0) {
      // Killed before its first report: nothing or the first value.
      EXPECT_LE(a.ValueOr(0), 1);
      EXPECT_LE(b.ValueOr(0), 1);
    } else {
      ASSERT_TRUE(a.Ok()) << "round " << round;
      ASSERT_TRUE(b.Ok()) << "round " << round;
      // Every returned save holds; the save in flight may or may not have landed.
      EXPECT_TRUE(a.Value() == acknowledged || a.Value() == acknowledged + 1) << a.Value() << " vs " << acknowledged;
      EXPECT_TRUE(b.Value() == acknowledged || b.Value() == acknowledged + 1) << b.Value() << " vs " << acknowledged;
      EXPECT_LE(b.Value(), a.Value());  // A is always written first
    }
    EXPECT_EQ(store.LoadString("A.txt?tag=Padding").ValueOr("").size(), 8192u);
    known = b.ValueOr(0);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
    }
  }
  EXPECT_GT(known, 0) << "the writer never got to write";
}

}  // namespace
}  // namespace engine
