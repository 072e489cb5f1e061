// Built as a release build would be: ENGINE_ASSERT must stay on without assert.
#ifndef NDEBUG
#define NDEBUG
#endif

#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

TEST(EngineAssertDeathTest, StaysOnWithNdebugAndNamesTheInvariant) {
  EXPECT_DEATH(ENGINE_ASSERT(1 + 1 == 3, "arithmetic holds"), "invariant broken: arithmetic holds \\(1 \\+ 1 == 3\\)");
}

TEST(EngineAssertDeathTest, CurrentWithNoEngineAborts) {
  ASSERT_FALSE(Engine::HasCurrent());
  EXPECT_DEATH(Engine::Current(), "Engine::Current\\(\\) with no engine");
}

TEST(EngineAssertTest, HoldingInvariantDoesNothing) {
  int evaluated = 0;
  ENGINE_ASSERT(++evaluated == 1, "evaluated once");
  EXPECT_EQ(evaluated, 1);
}

}  // namespace
}  // namespace engine
