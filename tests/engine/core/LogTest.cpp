/*
 * Checks the static Log from three sides: how a message template is filled, what a LogCapture and
 * added listeners receive, and which levels carry a stack trace. Log's listeners and settings are
 * reached through static calls and so outlive a single test. Each test that adds a listener
 * therefore keeps the returned id and removes it before it ends, and the stack trace test turns
 * its two levels back on. The listeners capture locals by reference, so one left registered would
 * write to a dead stack frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Vector3.h"

namespace engine {
namespace {

// Format writes an enum value as its number, so Blue must come out as 2.
enum class Corner { Red = 1, Blue = 2 };

TEST(LogFormat, FillsPlaceholdersByIndex) {
  struct Case {
    std::string expected;
    std::string actual;
  };
  // Indices may repeat or run backwards, F2 and F0 set the decimals, and doubled braces give
  // literal ones. An index with no argument, or a brace left open, stays in the text as written.
  const Case cases[] = {
      {"currentLocation is 3", Log::Format("currentLocation is {0}", 3)},
      {"b a b", Log::Format("{1} {0} {1}", "a", "b")},
      {"Rolled EndingInt -7", Log::Format("Rolled EndingInt {0}", -7)},
      {"0.1 2.5 True", Log::Format("{0} {1} {2}", 0.1f, 2.5, true)},
      {"x=1.50", Log::Format("x={0:F2}", 1.5f)},
      {"x=2", Log::Format("x={0:F0}", 2.4)},
      {"{0} literal", Log::Format("{{0}} literal")},
      {"missing {3}", Log::Format("missing {3}", 1)},
      {"corner 2", Log::Format("corner {0}", Corner::Blue)},
      {"at (1.00, 2.00, 3.00)", Log::Format("at {0}", Vector3(1, 2, 3))},
      {"unclosed {0", Log::Format("unclosed {0", 5)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.actual);
}

TEST(Log, CaptureAndListenersSeeEntriesInOrder) {
  LogCapture capture;
  std::vector<std::string> heard;
  int id = Log::AddListener([&](const LogEntry& e) { heard.push_back(LogLevelName(e.level) + (":" + e.message)); });
  Log::Info("Ping!");
  Log::Warning("NOOO MORE BLOCKS");
  Log::Error("bad {0}", 42);
  Log::RemoveListener(id);
  Log::Debug("after removal");

  // Four entries against three heard: the capture lasts to the end, while the listener is gone
  // before the Debug line.
  ASSERT_EQ(4u, capture.Entries().size());
  EXPECT_EQ((std::vector<std::string>{"Info:Ping!", "Warning:NOOO MORE BLOCKS", "Error:bad 42"}), heard);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad 42"));
  EXPECT_FALSE(capture.Contains(LogLevel::Info, "bad 42"));
  EXPECT_EQ(1u, capture.Count(LogLevel::Warning));
}

TEST(Log, ListenerThatLogsOrThrowsDoesNotLoop) {
  LogCapture capture;
  int calls = 0;
  int a = Log::AddListener([&](const LogEntry&) {
    ++calls;
    Log::Info("from listener");
  });
  int b = Log::AddListener([](const LogEntry&) { throw std::runtime_error("listener fault"); });
  Log::Info("one");
  Log::RemoveListener(a);
  Log::RemoveListener(b);
  // The listener's own message is captured but not delivered back to it, which would recurse
  // without end.
  EXPECT_EQ(1, calls);
  EXPECT_EQ(2u, capture.Entries().size());
}

TEST(Log, StackTraceFollowsPerLevelSetting) {
  LogCapture capture;
  Log::SetStackTrace(LogLevel::Info, false);
  Log::SetStackTrace(LogLevel::Warning, false);
  Log::Info("plain");
  Log::Warning("plain too");
  Log::Error("with trace");
  Log::SetStackTrace(LogLevel::Info, true);
  Log::SetStackTrace(LogLevel::Warning, true);
  ASSERT_EQ(3u, capture.Entries().size());
  EXPECT_TRUE(capture.Entries()[0].stackTrace.empty());
  EXPECT_TRUE(capture.Entries()[1].stackTrace.empty());
  EXPECT_FALSE(capture.Entries()[2].stackTrace.empty());
  EXPECT_TRUE(Log::StackTrace(LogLevel::Error));
}

TEST(Log, WarningOnceWarnsOnlyOncePerKey) {
  LogCapture capture;
  for (int i = 0; i < 3; ++i) Log::WarningOnce("LogTest.once", "only once");
  EXPECT_EQ(1u, capture.Count(LogLevel::Warning));
}

TEST(Log, AListenerRemovedByAnEarlierListenerIsNotCalled) {
  int later = 0;
  int laterId = 0;
  // laterId is read when a message arrives, not here, so this listener can remove one that is
  // added after it.
  int first = Log::AddListener([&](const LogEntry&) { Log::RemoveListener(laterId); });
  laterId = Log::AddListener([&](const LogEntry&) { ++later; });
  LogCapture capture;
  Log::Info("one line");
  EXPECT_EQ(0, later);
  Log::RemoveListener(first);
  Log::RemoveListener(laterId);
}

}  // namespace
}  // namespace engine
