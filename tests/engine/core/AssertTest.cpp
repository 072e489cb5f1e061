// Built as a release build would be: ENGINE_ASSERT must stay on without assert.
#ifndef NDEBUG
#define NDEBUG
#endif

#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/UtcClock.h"

namespace engine {
namespace {

// A handler that hands the breach to the test as an exception naming what broke and where.
void ThrowOnAssert(const char* expression, const char* message, const char* file, int line) {
  throw std::runtime_error(std::string(message) + " | " + expression + " | " + file + ":" + std::to_string(line));
}

// Installs a handler for one test and puts the previous one back.
class ScopedAssertHandler {
 public:
  explicit ScopedAssertHandler(AssertHandler handler) : previous_(SetAssertHandler(handler)) {}
  ~ScopedAssertHandler() { SetAssertHandler(previous_); }
  ScopedAssertHandler(const ScopedAssertHandler&) = delete;
  ScopedAssertHandler& operator=(const ScopedAssertHandler&) = delete;

 private:
  AssertHandler previous_;
};

TEST(EngineAssertDeathTest, StaysOnWithNdebugAndNamesTheInvariant) {
  EXPECT_DEATH(ENGINE_ASSERT(1 + 1 == 3, "arithmetic holds"), "invariant broken: arithmetic holds \\(1 \\+ 1 == 3\\)");
}

TEST(EngineAssertDeathTest, CurrentWithNoEngineAborts) {
  ASSERT_FALSE(Engine::HasCurrent());
  EXPECT_DEATH(Engine::Current(), "Engine::Current\\(\\) with no engine");
}

TEST(EngineAssertDeathTest, CurrentServiceWithNoEngineAborts) {
  struct Counter {
    int value = 0;
  };
  ASSERT_FALSE(Engine::HasCurrent());
  EXPECT_DEATH(Engine::CurrentService<Counter>(), "Engine::CurrentService\\(\\) with no engine");
}

// Module state lives with its engine: once the last engine is gone, the modules that keep
// state per engine refuse to run rather than share one copy across the process.
TEST(EngineAssertTest, ModuleStateNeedsACurrentEngine) {
  struct Counter {
    int value = 0;
  };
  {
    Engine engine;
    Engine::CurrentService<Counter>().value = 7;
    Random::InitState(3);
  }
  ASSERT_FALSE(Engine::HasCurrent());
  ScopedAssertHandler scoped(&ThrowOnAssert);
  struct Case {
    const char* what;
    void (*call)();
  };
  const Case cases[] = {
      {"a service", [] { Engine::CurrentService<Counter>(); }},
      {"Random", [] { Random::Value(); }},
      {"UtcClock", [] { UtcClock::Now(); }},
      {"Application", [] { Application::SetTargetFrameRate(30); }},
      {"BuildInfo", [] { BuildInfo::IsDevelopmentBuild(); }},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << " ran with no engine";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("Engine::CurrentService() with no engine"), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}

TEST(EngineAssertTest, InstalledHandlerReceivesExpressionMessageFileAndLine) {
  ScopedAssertHandler scoped(&ThrowOnAssert);
  const int line = __LINE__ + 2;
  try {
    ENGINE_ASSERT(2 < 1, "order holds");
    FAIL() << "the handler did not run";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), std::string("order holds | 2 < 1 | ") + __FILE__ + ":" + std::to_string(line));
  }
}

TEST(EngineAssertTest, SetReturnsThePreviousHandlerAndNullRestoresTheDefault) {
  EXPECT_EQ(SetAssertHandler(&ThrowOnAssert), &AbortOnAssert);
  EXPECT_EQ(SetAssertHandler(nullptr), &ThrowOnAssert);
  EXPECT_EQ(SetAssertHandler(nullptr), &AbortOnAssert);
}

TEST(EngineAssertDeathTest, HandlerThatReturnsStillEndsTheProcess) {
  EXPECT_DEATH(
      {
        SetAssertHandler([](const char*, const char*, const char*, int) { std::fputs("handled\n", stderr); });
        ENGINE_ASSERT(false, "never");
      },
      "handled");
}

TEST(EngineAssertTest, HoldingInvariantDoesNothing) {
  int evaluated = 0;
  ENGINE_ASSERT(++evaluated == 1, "evaluated once");
  EXPECT_EQ(evaluated, 1);
}

}  // namespace
}  // namespace engine
