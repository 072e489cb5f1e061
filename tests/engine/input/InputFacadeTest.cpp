/*
 * Drives a whole Engine to check the static Input calls: a test queues raw events on
 * Input::State(), steps one frame of 1/60 s, and then reads the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {
class InputFacadeTest : public ::testing::Test {
 protected:
  void Frame() { engine.Step(1.0f / 60.0f); }
  Engine engine;
};
}  // namespace

TEST_F(InputFacadeTest, TheFirstFingerActsAsTheMouseUnlessTurnedOff) {
  Input::State().QueueTouch(4, TouchPhase::Began, {30, 40});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));
  Input::State().QueueTouch(4, TouchPhase::Moved, {50, 40});
  Frame();
  // The finger went from x 30 to 50, and 20 pixels read as 2.0, so the axis reports a tenth of the
  // movement.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
  Input::State().QueueTouch(4, TouchPhase::Ended, {50, 40});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Input::SetSimulateMouseWithTouches(false);
  Input::State().QueueTouch(5, TouchPhase::Began, {1, 1});
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputFacadeTest, KeysByNameAndAxes) {
  LogCapture log;
  Input::State().QueueKey(KeyCode::Escape, true);
  Input::State().QueueKey(KeyCode::A, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_TRUE(Input::AnyInputBegan());
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
  // Both lookups use the same unknown name, yet the log below may hold just one error.
  EXPECT_FALSE(Input::GetKeyDown("hyperspace"));
  EXPECT_FALSE(Input::GetKey("hyperspace"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);  // an unknown name is reported once
  EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0.0f);
  Frame();
  // A is still held in this second frame, but nothing new began, so holding alone must not count.
  EXPECT_FALSE(Input::AnyInputBegan());
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
}
