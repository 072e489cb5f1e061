/*
 * Plays the part of a platform layer: events are queued, and BeginFrame turns the queue into what
 * the getters report for that frame. The tests pin down that a press and its release are seen in
 * separate frames even when both were queued before the same BeginFrame; the later event waits for
 * the next call. Queries therefore follow a BeginFrame, and each test builds its own InputState so
 * no touch or key carries over. The key name table is checked apart from this and needs no state.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

using namespace engine;

namespace {
// No expectation depends on the length of the step; only the number of BeginFrame calls matters.
constexpr float dt = 1.0f / 60.0f;
}

TEST(InputStateTest, TouchGoesThroughBeganMovedStationaryEndedThenDisappears) {
  InputState s;
  s.QueueTouch(3, TouchPhase::Began, {10, 20});
  s.BeginFrame(dt);
  ASSERT_EQ(s.TouchCount(), 1);
  EXPECT_EQ(s.GetTouch(0).fingerId, 3);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);

  // Two moves in one frame merge into one. The delta runs from the previous frame's position to
  // the newest, (18 - 10, 24 - 20) = (8, 4), while the raw position stays where the touch began.
  s.QueueTouch(3, TouchPhase::Moved, {15, 20});
  s.QueueTouch(3, TouchPhase::Moved, {18, 24});
  s.BeginFrame(dt);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(s.GetTouch(0).deltaPosition, Vector2(8, 4));
  EXPECT_EQ(s.GetTouch(0).rawPosition, Vector2(10, 20));

  // A finger that is down but has no event this frame turns stationary with a zero delta.
  s.BeginFrame(dt);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(s.GetTouch(0).deltaPosition, Vector2(0, 0));

  s.QueueTouch(3, TouchPhase::Ended, {18, 24});
  s.BeginFrame(dt);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays listed for exactly one frame so that callers can see the end.
  s.BeginFrame(dt);
  EXPECT_EQ(s.TouchCount(), 0);
}

TEST(InputStateTest, ATapWithinOneFrameIsSeenBeganThenEnded) {
  InputState s;
  s.QueueTouch(0, TouchPhase::Began, {5, 5});
  s.QueueTouch(0, TouchPhase::Ended, {5, 5});
  // Queued behind finger 0's waiting Ended, yet reported in the first frame: a held-back event
  // delays only its own finger.
  s.QueueTouch(1, TouchPhase::Began, {50, 5});
  s.BeginFrame(dt);
  ASSERT_EQ(s.TouchCount(), 2);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(s.GetTouch(1).phase, TouchPhase::Began);
  s.BeginFrame(dt);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(s.GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_EQ(s.PendingEvents(), 0u);
}

TEST(InputStateTest, EventsForUnknownFingersAreDropped) {
  InputState s;
  s.QueueTouch(7, TouchPhase::Moved, {1, 1});
  s.QueueTouch(7, TouchPhase::Ended, {1, 1});
  // The events are consumed here, not kept in case a Began for finger 7 follows.
  s.BeginFrame(dt);
  EXPECT_EQ(s.TouchCount(), 0);
  EXPECT_EQ(s.PendingEvents(), 0u);
}

TEST(InputStateTest, CancelledTouchEndsLikeEnded) {
  InputState s;
  s.QueueTouch(0, TouchPhase::Began, {0, 0});
  s.BeginFrame(dt);
  s.QueueTouch(0, TouchPhase::Canceled, {2, 0});
  s.BeginFrame(dt);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Canceled);
  s.BeginFrame(dt);
  EXPECT_EQ(s.TouchCount(), 0);
}

TEST(InputStateTest, KeysAreDownForOneFrameHeldThenUp) {
  InputState s;
  s.QueueKey(KeyCode::Z, true);
  s.QueueKey(KeyCode::Z, false);  // a tap within one frame
  s.BeginFrame(dt);
  EXPECT_TRUE(s.GetKeyDown(KeyCode::Z));
  EXPECT_TRUE(s.GetKey(KeyCode::Z));
  EXPECT_FALSE(s.GetKeyUp(KeyCode::Z));
  EXPECT_TRUE(s.AnyKeyDown());
  // The release queued before the first frame takes effect only now.
  s.BeginFrame(dt);
  EXPECT_FALSE(s.GetKeyDown(KeyCode::Z));
  EXPECT_FALSE(s.GetKey(KeyCode::Z));
  EXPECT_TRUE(s.GetKeyUp(KeyCode::Z));
  s.BeginFrame(dt);
  EXPECT_FALSE(s.GetKeyUp(KeyCode::Z));
  EXPECT_FALSE(s.AnyKey());
}

TEST(InputStateTest, MouseButtonsPositionAndText) {
  InputState s;
  s.QueueMouseMove({100, 50});
  s.QueueMouseButton(0, true);
  s.QueueMouseButton(5, true);  // no such button
  s.QueueText("ab");
  s.BeginFrame(dt);
  EXPECT_TRUE(s.GetMouseButtonDown(0));
  EXPECT_TRUE(s.GetMouseButton(0));
  EXPECT_FALSE(s.GetMouseButton(5));
  EXPECT_EQ(s.MousePosition(), Vector2(100, 50));
  EXPECT_EQ(s.InputString(), "ab");
  // Text lasts one frame, while a button without a release stays held.
  s.BeginFrame(dt);
  EXPECT_EQ(s.InputString(), "");
  EXPECT_FALSE(s.GetMouseButtonDown(0));
  EXPECT_TRUE(s.GetMouseButton(0));
}

TEST(KeyCodesTest, NamesMapBothWays) {
  struct Case {
    const char* name;
    KeyCode key;
  } cases[] = {{"z", KeyCode::Z},           {"Z", KeyCode::Z},
               {"7", KeyCode::Alpha7},      {"[3]", KeyCode::Keypad3},
               {"escape", KeyCode::Escape}, {"enter", KeyCode::KeypadEnter},
               {"return", KeyCode::Return}, {"left", KeyCode::LeftArrow},
               {"f5", KeyCode::F5},         {"f12", KeyCode::F12},
               {"space", KeyCode::Space}};
  for (const Case& c : cases) {
    auto key = KeyCodes::FromName(c.name);
    // Stops the test before the empty optional would be dereferenced below.
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(*key, c.key) << c.name;
    // The round trip starts from the key because several names can share one: "z" and "Z" both
    // give KeyCode::Z.
    EXPECT_EQ(KeyCodes::FromName(KeyCodes::Name(c.key)), c.key);
  }
  EXPECT_FALSE(KeyCodes::FromName("hyper"));
  EXPECT_EQ(KeyCodes::Character(KeyCode::A, true), 'A');
}
