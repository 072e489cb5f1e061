/*
 * Follows timed input scripts from text to playback. InputScript::Parse turns lines into ordered
 * commands, and InputScriptPlayer runs those that are due each time Tick is given the current
 * time. Touches and keys go into an InputState and become readable after its BeginFrame, so tests
 * call Tick first and BeginFrame second. Commands on named objects go to an InputScriptTarget,
 * played here by a recorder whose list of strings shows both the content and the order of the
 * calls.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"

using namespace engine;

namespace {

struct RecordingTarget : InputScriptTarget {
  std::vector<std::string> calls;
  // The call is recorded before the result is decided, so a refused press to "Missing" still
  // appears in the list.
  bool Press(const std::string& path) override {
    calls.push_back("press " + path);
    return path != "Missing";
  }
  bool Pointer(const std::string& path, PointerCommand command) override {
    calls.push_back("pointer " + std::to_string(static_cast<int>(command)) + " " + path);
    return true;
  }
  // Only the x direction is recorded, cut to a whole number, and std::to_string writes six
  // decimals: a hold at 0.5 to the right becomes "hold Movement 1 0.500000".
  bool HoldJoystick(const std::string& path, Vector2 direction, float distance) override {
    calls.push_back("hold " + path + " " + std::to_string(static_cast<int>(direction.x)) + " " +
                    std::to_string(distance));
    return true;
  }
  bool ReleaseJoystick(const std::string& path) override {
    calls.push_back("release " + path);
    return true;
  }
  // Objects shown and taking input; every object when `ready` is empty and allReady is set.
  std::set<std::string> ready;
  bool allReady = true;
  // allReady overrides the set, so a test must clear it before `ready` has an effect. Questions
  // asked here are not recorded, which keeps polling by a wait out of `calls`.
  bool CanTake(const std::string& path, InputCommandKind) override { return allReady || ready.count(path) > 0; }
};

// A parse error is recorded as a failure without ending the test, and the script is returned as
// Parse left it.
InputScript ParseOk(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(InputScript::Parse(text, script, error)) << error;
  return script;
}

}  // namespace

TEST(InputScriptTest, ParsesEveryCommandInTimeOrder) {
  const InputScript s = ParseOk(
      "# a comment\n"
      "clock realtime\n"
      "2.0 press \"Canvas/Start Button\"\n"
      "0.5 touch 1 began 10 20   # trailing comment\n"
      "1 tap 30 40\n"
      "1 swipe 0 0 100 0 0.25 2\n"
      "3 joystick Movement 1 0 0.8 1.5\n"
      "4 joystick Movement release\n"
      "5 key tap escape\n"
      "6 mouse down 0\n"
      "6 mouse move 5 6\n"
      "7 pointer exit Canvas/Card\n"
      "8 text hello\n");
  EXPECT_EQ(s.Clock(), InputScriptClock::Realtime);
  const auto& c = s.Commands();
  ASSERT_EQ(c.size(), 11u);
  EXPECT_EQ(c[0].kind, InputCommandKind::Touch);
  EXPECT_EQ(c[0].from, Vector2(10, 20));
  EXPECT_EQ(c[1].kind, InputCommandKind::Tap);  // equal times keep the file order
  EXPECT_EQ(c[2].kind, InputCommandKind::Swipe);
  EXPECT_EQ(c[2].fingerId, 2);
  EXPECT_EQ(c[3].target, "Canvas/Start Button");
  EXPECT_EQ(c[3].line, 3);
  EXPECT_EQ(c[4].kind, InputCommandKind::Joystick);
  EXPECT_FLOAT_EQ(c[4].distance, 0.8f);
  EXPECT_EQ(c[5].kind, InputCommandKind::JoystickRelease);
  EXPECT_EQ(c[6].key, KeyCode::Escape);
  EXPECT_EQ(c[9].pointer, PointerCommand::Exit);
  EXPECT_EQ(c[10].text, "hello");
  // The last command starts at 8; the joystick hold from 3 lasts only to 4.5 and does not extend
  // the script.
  EXPECT_DOUBLE_EQ(s.Length(), 8.0);
}

// One bad line rejects the whole script, even when the lines before it are valid, as in the first
// case.
TEST(InputScriptTest, BadLinesRejectTheScriptWithTheLineNumber) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"1 press A\nsoon press B\n", "line 2: expected a time"},
      {"-1 press A\n", "line 1: expected a time"},
      {"1 jump A\n", "line 1: unknown command 'jump'"},
      {"1 touch 0 wiggle 1 2\n", "unknown touch phase"},
      {"1 touch 0 began 1\n", "takes 4 arguments"},
      {"1 joystick M 1 0 1.5\n", "0..1"},
      {"1 swipe 0 0 1 1 -2\n", "negative"},
      {"1 key tap hyper\n", "unknown key"},
      {"1 press \"Canvas/Open\n", "unclosed quote"},
      {"1 press A\nclock game\n", "before the first command"},
      {"1 tap 1 nan\n", "not a number"},
      {"1 mouse down 4\n", "mouse button"},
      {"1 wait press A\n", "not a number"},
      {"1 wait 5\n", "takes a time-out and a command"},
      {"1 wait -1 press A\n", "negative"},
      {"1 wait 5 key tap a\n", "command on an object"},
      {"1 wait 5 wait 5 press A\n", "cannot hold another"},
      {"1 every 0.1 press A\n", "'for' seconds"},
      {"1 every 0.1 during 2 press A\n", "'for' seconds"},
      {"1 every 0 for 2 press A\n", "interval above 0"},
      {"1 every 0.0001 for 100 press A\n", "at most"},
      {"1 every 0.1 for 2 swipe 0 0 1 1 1\n", "end in their frame"},
      {"1 every 0.1 for 2 jump\n", "unknown command 'jump'"},
  };
  for (const Case& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, script, error)) << c.text;
    // The expected messages are fragments searched for anywhere in the error, so the wording
    // around them is free to change.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(InputScriptTest, MissingFileIsAClearError) {
  InputScript script;
  std::string error;
  EXPECT_FALSE(InputScript::Load("/nonexistent/dir/script.txt", script, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(InputScriptPlayerTest, TouchPhasesFollowTheScriptFrameByFrame) {
  InputState state;
  InputScriptPlayer player(ParseOk("0.1 touch 0 began 10 10\n"
                                   "0.2 touch 0 moved 20 10\n"
                                   "0.4 touch 0 ended 20 10\n"),
                           state, nullptr);
  std::vector<TouchPhase> phases;
  double now = 0.0;
  player.Start(now);
  for (int frame = 0; frame < 8; ++frame) {
    now += 0.1;
    // Adding 0.1 repeatedly can fall just short of a scripted time. The tiny extra amount makes
    // sure a command is due in the frame meant for it.
    player.Tick(now + 1e-9);
    state.BeginFrame(0.1f);
    if (state.TouchCount() > 0) {
      phases.push_back(state.GetTouch(0).phase);
    }
  }
  // The frame at 0.3 has no command, so the finger held there reads as Stationary. After the end
  // at 0.4 no touch is left, and the remaining frames add nothing.
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended}));
  EXPECT_TRUE(player.Finished());
}

TEST(InputScriptPlayerTest, SwipeMovesAlongTheLineAndEndsAtItsEnd) {
  InputState state;
  InputScriptPlayer player(ParseOk("0 swipe 0 100 300 100 0.3\n"), state, nullptr);
  player.Start(0.0);
  std::vector<float> xs;
  std::vector<TouchPhase> phases;
  for (int frame = 0; frame <= 5; ++frame) {
    // The swipe covers 300 pixels in 0.3 s, so each frame of 0.1 s moves it by 100: 0, 100, 200,
    // then 300.
    player.Tick(frame * 0.1 + 1e-9);
    state.BeginFrame(0.1f);
    if (state.TouchCount() > 0) {
      xs.push_back(state.GetTouch(0).position.x);
      phases.push_back(state.GetTouch(0).phase);
    }
  }
  ASSERT_GE(xs.size(), 5u);
  EXPECT_NEAR(xs[0], 0.0f, 0.01f);
  EXPECT_NEAR(xs[1], 100.0f, 0.01f);
  EXPECT_NEAR(xs[2], 200.0f, 0.01f);
  EXPECT_FLOAT_EQ(xs[3], 300.0f);
  EXPECT_EQ(phases[0], TouchPhase::Began);
  EXPECT_EQ(phases[1], TouchPhase::Moved);
  // The lift is expected at index 4, one frame after the finger reaches its end point at index 3.
  EXPECT_EQ(phases[4], TouchPhase::Ended);
  EXPECT_TRUE(player.Finished());
}

TEST(InputScriptPlayerTest, PressesAndJoystickHoldsGoToTheTargetAndFailuresAreKept) {
  LogCapture log;
  InputState state;
  RecordingTarget target;
  InputScriptPlayer player(ParseOk("0 press Canvas/Go\n"
                                   "0.5 joystick Movement 1 0 0.5 1\n"
                                   "1 press Missing\n"
                                   "2 key tap z\n"),
                           state, &target);
  // Script times count from the value given to Start, so time 0.5 in the script is 10.5 on this
  // clock.
  player.Start(10.0);
  player.Tick(10.0);
  EXPECT_EQ(target.calls, (std::vector<std::string>{"press Canvas/Go"}));
  // This jump to script time 1 makes two commands due at once, and both must run in order within
  // one Tick.
  player.Tick(11.0);
  EXPECT_EQ(target.calls.size(), 3u);
  EXPECT_EQ(target.calls[1], "hold Movement 1 0.500000");
  EXPECT_EQ(target.calls[2], "press Missing");
  ASSERT_EQ(player.Failures().size(), 1u);
  EXPECT_EQ(player.Failures()[0], "line 3: cannot press 'Missing'");
  // The failed press does not stop playback; the stick is still held and the key is yet to come.
  EXPECT_FALSE(player.Finished());
  // The hold was due at 0.5 and lasts 1 s, so it ends at 1.5, or 11.5 here. It counts from its
  // scripted time, not from the later Tick that ran it.
  player.Tick(11.5);
  EXPECT_EQ(target.calls.back(), "release Movement");
  player.Tick(12.0);
  state.BeginFrame(0.5f);
  EXPECT_TRUE(state.GetKeyDown(KeyCode::Z));
  EXPECT_TRUE(player.Finished());
}

TEST(InputScriptTest, GarbageIsRejectedOrParsedButNeverCrashes) {
  const std::string alphabet = "0123456789. \t\n\"#-abcdefghijklmnopqrstuvwxyz/";
  std::uint32_t seed = 99;
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int k = 0; k < 60; ++k) {
      // The fixed seed makes every run produce the same texts, so a failure can be repeated.
      // Unsigned arithmetic wraps by definition, and the shift skips the low bits, which repeat
      // quickly in this kind of generator.
      seed = seed * 1103515245u + 12345u;
      text.push_back(alphabet[(seed >> 8) % alphabet.size()]);
    }
    InputScript script;
    std::string error;
    if (!InputScript::Parse(text, script, error)) {
      // rfind with position 0 tests for a prefix: each rejection must start with the line it
      // refers to.
      EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    }
  }
}

// A later hold of the same stick replaces the earlier one: the earlier hold's end must not
// let go of the stick while the later one still holds it.
TEST(InputScriptPlayerTest, ALaterJoystickHoldOutlastsAnEarlierHoldsEnd) {
  struct Case {
    const char* second;
    double released;  // -1: never
  } cases[] = {{"1 joystick Movement -1 0 1 5\n", 6.0}, {"1 joystick Movement -1 0 1\n", -1.0}};
  // The first hold would end at 2. In the first case the second hold runs from 1 to 6, so 6 is the
  // only release; in the second it has no duration, and 80 ticks, or 8 s, must pass without one.
  for (const Case& c : cases) {
    InputState state;
    RecordingTarget target;
    InputScriptPlayer player(ParseOk(std::string("0 joystick Movement 1 0 1 2\n") + c.second), state, &target);
    player.Start(0.0);
    double released = -1.0;
    for (int tick = 0; tick <= 80 && released < 0.0; ++tick) {
      const double now = tick * 0.1;
      player.Tick(now);
      if (!target.calls.empty() && target.calls.back() == "release Movement") {
        released = now;
      }
    }
    EXPECT_NEAR(released, c.released, 1e-9) << c.second;
    EXPECT_EQ(target.calls[1], "hold Movement -1 1.000000") << c.second;
  }
}

TEST(InputScriptTest, WaitAndRepeatFormsWrapOneCommand) {
  const InputScript s = ParseOk(
      "1 wait 30 press \"Canvas/Replay/End\"\n"
      "2 every 0.12 for 5 press Mash\n"
      "3 every 0.5 for 1 key tap q\n");
  const auto& c = s.Commands();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].kind, InputCommandKind::Press);
  EXPECT_EQ(c[0].target, "Canvas/Replay/End");
  EXPECT_TRUE(c[0].Waits());
  EXPECT_FLOAT_EQ(c[0].waitTimeout, 30.0f);
  EXPECT_FALSE(c[0].Repeats());
  EXPECT_TRUE(c[1].Repeats());
  EXPECT_FLOAT_EQ(c[1].repeatEvery, 0.12f);
  EXPECT_FLOAT_EQ(c[1].repeatFor, 5.0f);
  EXPECT_EQ(c[2].kind, InputCommandKind::Key);
  // A wait counts with its full time-out, so the first line reaches 1 + 30 = 31, beyond the
  // repeats, which end at 7 and 4.
  EXPECT_DOUBLE_EQ(s.Length(), 31.0);
}

// A wait holds the script until its object is ready; later times count on from the press.
TEST(InputScriptPlayerTest, AWaitHoldsTheScriptUntilItsObjectIsReadyOrItTimesOut) {
  LogCapture log;
  InputState state;
  RecordingTarget target;
  target.allReady = false;
  InputScriptPlayer player(ParseOk("1 wait 10 press End\n"
                                   "1.5 press After\n"
                                   "2 wait 1 press Never\n"
                                   "2 press Last\n"),
                           state, &target);
  target.ready = {"After", "Last"};
  player.Start(0.0);
  for (int tick = 0; tick <= 40; ++tick) player.Tick(tick * 0.1);  // to 4 s: End never shown
  // "After" is ready and its time 1.5 has long passed, so only the wait in front of it holds it
  // back.
  EXPECT_TRUE(target.calls.empty());
  EXPECT_TRUE(player.Waiting());
  target.ready.insert("End");
  player.Tick(4.1);
  EXPECT_EQ(target.calls, (std::vector<std::string>{"press End"}));
  player.Tick(4.5);
  EXPECT_EQ(target.calls.size(), 1u);  // "After" is due 0.5 s after the press
  player.Tick(4.6);
  EXPECT_EQ(target.calls.back(), "press After");
  player.Tick(5.1);  // "Never" starts waiting at 5.1 and gives up at 6.1
  player.Tick(6.0);
  EXPECT_TRUE(player.Failures().empty());
  player.Tick(6.1);
  // "Last" has the same time as the wait that gave up, so it runs in the very Tick that records
  // the time-out.
  EXPECT_EQ(target.calls.back(), "press Last");
  ASSERT_EQ(player.Failures().size(), 1u);
  EXPECT_EQ(player.Failures()[0], "line 3: 'Never' was not ready within 1 s");
  EXPECT_TRUE(player.Finished());
}

TEST(InputScriptPlayerTest, RepeatsCountRefusedRunsAndGoOnWhileAWaitHolds) {
  LogCapture log;
  InputState state;
  RecordingTarget target;
  target.allReady = false;
  InputScriptPlayer player(ParseOk("0 every 0.12 for 5 press Mash\n"
                                   "0 every 1 for 2 press Hidden\n"
                                   "0.1 wait 100 press Door\n"),
                           state, &target);
  player.Start(0.0);
  for (int tick = 0; tick <= 30; ++tick) {  // Mash is shown for the first 3 s only
    target.ready = {"Mash"};
    player.Tick(tick * 0.1);
  }
  // From here on Mash is refused too. Its runs up to 3.0 succeeded, 25 steps of 0.12 plus the one
  // at 0, which leaves 16 of the 42 refused.
  target.ready.clear();
  for (int tick = 31; tick <= 60; ++tick) player.Tick(tick * 0.1);
  ASSERT_EQ(player.Repeats().size(), 2u);
  const auto& mash = player.Repeats()[0];
  EXPECT_EQ(mash.line, 1);
  EXPECT_EQ(mash.done + mash.refused, 42);  // 0, 0.12, ... 4.92
  EXPECT_EQ(mash.done, 26);                 // up to 3.0 s
  // Hidden was tried at 0, 1 and 2: a run that falls exactly on the end of the repeat still
  // counts.
  EXPECT_EQ(player.Repeats()[1].refused, 3);
  // Refused runs are not logged one by one; a repeat that never ran is one failure.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // Mash is no failure although some of its runs were refused, because others succeeded.
  ASSERT_EQ(player.Failures().size(), 1u);
  EXPECT_EQ(player.Failures()[0], "line 2: 'Hidden' refused all 3 runs");
  EXPECT_TRUE(player.Waiting());
  EXPECT_FALSE(player.Finished());
}

// A wait holds every line after it in the file, even one whose time is earlier than the wait's:
// the menu's pop-ups, then the ladder's stage, then the versus screen's fight button, then the
// fight's first pop-up; the later lines' times count from the wait before them.
TEST(InputScriptPlayerTest, ALineAfterAWaitNeverRunsBeforeItWhateverItsTime) {
  LogCapture log;
  const InputScript s = ParseOk(
      "0   wait 10 press Menu\n"
      "0.5 every 1 for 2 press Mash\n"
      "0.2 press Stage\n"
      "1   wait 20 press Fight\n"
      "0   wait 60 press Close\n"
      "0.3 press Jab\n");
  std::vector<int> lines;
  for (const InputCommand& c : s.Commands()) lines.push_back(c.line);
  EXPECT_EQ(lines, (std::vector<int>{1, 3, 2, 4, 5, 6}));

  InputState state;
  RecordingTarget target;
  target.allReady = false;
  target.ready = {"Menu", "Stage", "Mash"};
  InputScriptPlayer player(s, state, &target);
  player.Start(0.0);
  for (int tick = 0; tick <= 50; ++tick) player.Tick(tick * 0.1);  // to 5 s: no fight button yet
  // Mash runs at 0.5, 1.5 and 2.5 after the menu press. The last two come while the wait for Fight
  // is already holding the script, so a repeat that has started goes on.
  EXPECT_EQ(target.calls,
            (std::vector<std::string>{"press Menu", "press Stage", "press Mash", "press Mash", "press Mash"}));
  target.ready.insert("Fight");
  player.Tick(5.1);
  EXPECT_EQ(target.calls.back(), "press Fight");
  player.Tick(5.2);
  EXPECT_EQ(target.calls.back(), "press Fight");  // the close button waits on the fight's pop-up
  target.ready.insert("Close");
  // Jab is made ready together with Close, so in the next steps only its time can hold it back:
  // 8.0 plus 0.3 lies between the ticks at 8.2 and 8.4.
  target.ready.insert("Jab");
  player.Tick(8.0);
  EXPECT_EQ(target.calls.back(), "press Close");
  player.Tick(8.2);
  EXPECT_EQ(target.calls.back(), "press Close");  // the jab is due 0.3 s after the close
  player.Tick(8.4);
  EXPECT_EQ(target.calls.back(), "press Jab");
  EXPECT_TRUE(player.Failures().empty());
  EXPECT_TRUE(player.Finished());
}
