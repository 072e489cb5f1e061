/*
 * Pins down how coroutine routines on components start, wait, nest, fail and stop, and how Invoke
 * and SendMessage call methods by name. Small components record their steps in logs and counters;
 * the tests start a routine, step the engine in frames of 1/60 s and compare the record.
 * StartRoutine runs the first step at once, so whatever precedes the first wait is recorded before
 * a frame has passed. An Engine has to exist before objects are created, and string look-ups
 * depend on what RegisterMethods put in the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/internal/RoutineScheduler.h"

namespace engine {
namespace {

// Picks the wait that WaitOnce performs, so one table of cases can pair the waits with time
// scales.
enum class Kind { NextFrame, Seconds, SecondsZero, SecondsNegative, Realtime, FixedStep, EndOfFrame, Until };

// Something with IsDone(), like a request or a load.
struct FakeRequest {
  bool done = false;
  bool IsDone() const { return done; }
};

class Runner : public Component {
 public:
  std::vector<std::string> log;
  // Stays -1 until a wait is over, which the tests read as "still waiting".
  int resumedFrame = -1;
  bool flag = false;
  int ticks = 0;
  int counted = 0;

  // Routines and plain methods share one table under the names used in string calls. Routines not
  // listed here, such as Outer, are started by passing the Routine object itself.
  static void RegisterMethods(MethodTable& table) {
    table.Add("Count", &Runner::Count);
    table.Add("Greet", &Runner::Greet);
    table.Add("Forever", &Runner::Forever);
    table.Add("Tick", &Runner::Tick);
    table.Add("Hit", &Runner::Hit);
    table.Add("Fade", &Runner::Fade);
    table.Add("Say", &Runner::Say);
  }

  void Tick() { ++ticks; }
  void Hit(int amount) { counted += amount; }

  Routine WaitOnce(Kind kind) {
    log.push_back("first");
    switch (kind) {
      case Kind::NextFrame:
        co_await NextFrame();
        break;
      case Kind::Seconds:
        co_await WaitForSeconds(0.5f);
        break;
      case Kind::SecondsZero:
        co_await WaitForSeconds(0.0f);
        break;
      case Kind::SecondsNegative:
        co_await WaitForSeconds(-1.0f);
        break;
      case Kind::Realtime:
        co_await WaitForSecondsRealtime(0.5f);
        break;
      case Kind::FixedStep:
        co_await WaitForFixedUpdate();
        break;
      case Kind::EndOfFrame:
        co_await WaitForEndOfFrame();
        break;
      case Kind::Until: {
        // The predicate reads the flag through this, so the component must outlive the wait.
        WaitUntil until([this] { return flag; });
        co_await until;
        break;
      }
    }
    resumedFrame = Time::FrameCount();
  }

  // Ends within its first step. The co_return is what makes this function a coroutine, as it has
  // no co_await.
  Routine Fade(float seconds) {
    log.push_back("fade " + std::to_string(seconds));
    co_return;
  }
  Routine Say(std::string text) {
    log.push_back("say " + text);
    co_return;
  }

  // Logs once at the start and once per frame after that. It also waits after its last entry, so
  // Count(3) ends in the third frame.
  Routine Count(int times) {
    for (int i = 0; i < times; ++i) {
      log.push_back("count" + std::to_string(i));
      co_await NextFrame();
    }
  }

  Routine Greet() {
    log.push_back("greet");
    co_await WaitForSeconds(1.0f);
    log.push_back("greeted");
  }

  Routine Forever() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }

  Routine Inner(std::string tag) {
    log.push_back(tag + ":in");
    co_await NextFrame();
    log.push_back(tag + ":out");
  }

  // Covers three ways of waiting for another routine: a direct await of one that takes a frame, a
  // direct await of one that ends at once, and a wait on the handle of one started separately.
  Routine Outer() {
    log.push_back("outer:start");
    co_await Inner("a");
    log.push_back("outer:after-a");
    co_await Instant();
    log.push_back("outer:after-instant");
    RoutineHandle other = StartRoutine(Inner("b"));
    co_await other;
    log.push_back("outer:end");
  }

  Routine Instant() {
    log.push_back("instant");
    co_return;
  }

  // The shared pointer is held by value in the coroutine frame, which keeps the request alive for
  // as long as the wait lasts.
  Routine WaitFor(std::shared_ptr<FakeRequest> request) {
    co_await request;
    log.push_back("request done");
    resumedFrame = Time::FrameCount();
  }

  // Waiting first moves the throw out of the StartRoutine call and into a later frame step.
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine fault");
  }

  // Stops all routines while it is itself running. The step cannot be cut off in the middle, so it
  // carries on to its next wait.
  Routine StopsItself() {
    log.push_back("before");
    StopAllRoutines();
    co_await NextFrame();
    log.push_back("after");
  }

  Routine WaitsOnHandle(RoutineHandle handle) {
    co_await handle;
    log.push_back("handle done");
    resumedFrame = Time::FrameCount();
  }
};

class Ticker : public Component {
 public:
  // Being static, the count can still be read after the component is destroyed.
  static inline int total = 0;
  static void RegisterMethods(MethodTable& table) { table.Add("Tick", &Ticker::Tick); }
  void Tick() { ++total; }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { runner = GameObject::Create("Runner")->AddComponent<Runner>(); }
  // Sixty frames make one second of unscaled time, the basis for the frame counts in the tests.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60.0f);
  }
  Engine engine;
  Runner* runner = nullptr;
};

// Sets the runner's flag during the frame calls of frame 10.
class FlagSetter : public Component {
 public:
  Runner* runner = nullptr;
  void Update() override {
    if (Time::FrameCount() == 10) runner->flag = true;
  }
};

TEST(RoutineWaits, WaitKindsAgainstFramesAndTimeScale) {
  struct Case {
    Kind kind;
    float scale;
    int expectedFrame;  // -1: still waiting after 120 frames
  };
  // At 60 frames a second, 0.5 s takes 30 frames, or 60 at half scale, and never ends at scale 0,
  // while the realtime wait takes 30 at any scale. Zero and negative waits last one frame. The
  // fixed step rows fit a step above 1/60 s and at most 0.025 s: full scale reaches it in frame 2
  // with 0.033 s, half scale in frame 3 with 0.025 s.
  const Case cases[] = {
      {Kind::NextFrame, 1.0f, 1},       {Kind::NextFrame, 0.5f, 1},       {Kind::NextFrame, 0.0f, 1},
      {Kind::Seconds, 1.0f, 30},        {Kind::SecondsNegative, 1.0f, 1}, {Kind::SecondsZero, 0.5f, 1},
      {Kind::Seconds, 0.5f, 60},        {Kind::Seconds, 0.0f, -1},        {Kind::SecondsZero, 1.0f, 1},
      {Kind::SecondsNegative, 0.0f, 1}, {Kind::Realtime, 1.0f, 30},       {Kind::Realtime, 0.5f, 30},
      {Kind::Realtime, 0.0f, 30},       {Kind::FixedStep, 1.0f, 2},       {Kind::FixedStep, 0.5f, 3},
      {Kind::FixedStep, 0.0f, -1},      {Kind::EndOfFrame, 1.0f, 1},      {Kind::EndOfFrame, 0.0f, 1},
      {Kind::EndOfFrame, 0.5f, 1},      {Kind::Until, 1.0f, 10},          {Kind::Until, 0.5f, 10},
      {Kind::Until, 0.0f, 10},
  };
  for (const Case& c : cases) {
    // A new engine for each case starts the frame count at 0, so the expected frames can be
    // absolute numbers.
    Engine engine;
    Time::SetTimeScale(c.scale);
    GameObject* go = GameObject::Create("Runner");
    Runner* runner = go->AddComponent<Runner>();
    go->AddComponent<FlagSetter>()->runner = runner;
    runner->StartRoutine(runner->WaitOnce(c.kind));
    // The first step ran at once.
    ASSERT_EQ(std::vector<std::string>{"first"}, runner->log);
    // Stops at the first resume or after 120 frames, twice the longest finite wait in the table.
    for (int i = 0; i < 120 && runner->resumedFrame < 0; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(c.expectedFrame, runner->resumedFrame)
        << "kind " << static_cast<int>(c.kind) << " at time scale " << c.scale;
  }
}

// A by-name start fits its argument to the routine: an int converts for a float parameter (as
// in StartRoutine("RedCornerIntro", 0)); other kind mismatches are refused with one warning.
TEST_F(RoutineTest, StartByNameConvertsAnIntForAFloatAndRefusesOtherMismatches) {
  struct Case {
    const char* routine;
    MethodArg arg;
    const char* logged;  // nullptr: refused
  };
  // The conversion goes one way: an int fits a float parameter, but 2.0f is refused for the int of
  // Count. A missing argument is refused too.
  const Case cases[] = {
      {"Fade", 2, "fade 2.000000"},
      {"Fade", 0, "fade 0.000000"},
      {"Fade", 1.5f, "fade 1.500000"},
      {"Fade", std::string("2"), nullptr},
      {"Fade", MethodArg{}, nullptr},
      {"Count", 2.0f, nullptr},
      {"Say", 3, nullptr},
      {"Say", std::string("go"), "say go"},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    runner->log.clear();
    runner->StopAllRoutines();
    // Fade and Say end within their first step, so a written log counts as a start as well as a
    // handle that tests true.
    const bool started = static_cast<bool>(runner->StartRoutine(c.routine, c.arg)) || !runner->log.empty();
    if (c.logged != nullptr) {
      EXPECT_EQ(runner->log, std::vector<std::string>{c.logged}) << c.routine << " arg " << c.arg.index();
      EXPECT_EQ(capture.Count(LogLevel::Warning), 0u) << c.routine;
    } else {
      EXPECT_FALSE(started) << c.routine << " arg " << c.arg.index();
      EXPECT_TRUE(runner->log.empty());
    }
  }
}

TEST_F(RoutineTest, StartByNameWithArgumentAndUnknownNameIsHarmless) {
  LogCapture capture;
  EXPECT_TRUE(runner->StartRoutine("Count", 3));
  EXPECT_EQ(std::vector<std::string>{"count0"}, runner->log);
  // "count0" came with the start, frames 1 and 2 add the other two, and frame 3 lets the last wait
  // end.
  Frames(3);
  EXPECT_EQ((std::vector<std::string>{"count0", "count1", "count2"}), runner->log);

  EXPECT_FALSE(runner->StartRoutine("Najava"));
  // Repeating the same unknown name adds no second warning.
  EXPECT_FALSE(runner->StartRoutine("Najava"));
  EXPECT_EQ(1u, capture.Count(LogLevel::Warning));
  EXPECT_FALSE(runner->StartRoutine("Count", std::string("three")));  // wrong argument kind
  EXPECT_FALSE(runner->StartRoutine("Tick"));                         // a plain method, not a routine
  Frames(1);
}

TEST_F(RoutineTest, SeveralInstancesAndStopByNameStopsThemAll) {
  runner->StartRoutine("Greet");
  runner->StartRoutine("Greet");
  RoutineHandle counter = runner->StartRoutine("Count", 100);
  EXPECT_EQ(3u, engine.Routines().RunningCount());
  runner->StopRoutine("Greet");
  EXPECT_EQ(1u, engine.Routines().RunningCount());
  // 70 frames are about 1.17 s, longer than the one second wait in Greet, so a Greet that was
  // still running would have logged "greeted". Count has 100 waits and is still going.
  Frames(70);
  EXPECT_EQ(0, std::count(runner->log.begin(), runner->log.end(), "greeted"));
  EXPECT_FALSE(counter.IsDone());
  runner->StopRoutine(counter);
  EXPECT_TRUE(counter.IsDone());
  runner->StopRoutine("NoSuchRoutine");
  runner->StartRoutine("Greet");
  runner->StartRoutine("Forever");
  runner->StopAllRoutines();
  EXPECT_EQ(0u, engine.Routines().RunningCount());
}

TEST_F(RoutineTest, DisabledKeepsRoutinesDeactivatedAndDestroyedStopThem) {
  runner->StartRoutine("Forever");
  Frames(2);
  // One tick at the start and one in each of two frames. Disabling the component does not stop the
  // count, which reaches 5; deactivating the object does.
  EXPECT_EQ(3, runner->ticks);
  runner->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(5, runner->ticks);

  runner->GetGameObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(5, runner->ticks);
  runner->GetGameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(5, runner->ticks);  // not restarted by activation

  LogCapture capture;
  runner->GetGameObject().SetActive(false);
  // Starting on an inactive object gives an empty handle and a warning, and does not queue the
  // routine for later.
  EXPECT_FALSE(runner->StartRoutine("Forever"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inactive"));
  runner->GetGameObject().SetActive(true);

  runner->StartRoutine("Forever");
  Object::Destroy(&runner->GetGameObject());
  Frames(1);
  EXPECT_EQ(0u, engine.Routines().RunningCount());
}

TEST_F(RoutineTest, NestedRoutinesAndHandlesResumeTheCallerWhenTheyEnd) {
  runner->StartRoutine(runner->Outer());
  EXPECT_EQ((std::vector<std::string>{"outer:start", "a:in"}), runner->log);
  // In this one frame Inner("a") ends, Outer resumes, Instant runs through, and Inner("b") takes
  // its first step inside StartRoutine. No frame is lost when a nested routine ends.
  Frames(1);
  EXPECT_EQ((std::vector<std::string>{"outer:start", "a:in", "a:out", "outer:after-a", "instant", "outer:after-instant",
                                      "b:in"}),
            runner->log);
  Frames(1);
  EXPECT_EQ("outer:end", runner->log.back());
  EXPECT_EQ(0u, engine.Routines().RunningCount());
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsItsNestedOne) {
  runner->StartRoutine(runner->Outer());
  runner->StopAllRoutines();
  Frames(3);
  // "a:out" is absent, so the nested routine did not outlive the one that awaited it.
  EXPECT_EQ((std::vector<std::string>{"outer:start", "a:in"}), runner->log);
}

TEST_F(RoutineTest, AwaitingAStoppedRoutineGoesOnNextFrame) {
  RoutineHandle forever = runner->StartRoutine("Forever");
  runner->StartRoutine(runner->WaitsOnHandle(forever));
  Frames(2);
  EXPECT_EQ(-1, runner->resumedFrame);
  // The stop comes between frames 2 and 3, and the waiting routine resumes in frame 3. A stopped
  // routine therefore counts as done for those that await it.
  runner->StopRoutine(forever);
  Frames(1);
  EXPECT_EQ(3, runner->resumedFrame);
}

TEST_F(RoutineTest, AwaitableObjectIsPolledEachFrame) {
  auto request = std::make_shared<FakeRequest>();
  runner->StartRoutine(runner->WaitFor(request));
  Frames(5);
  EXPECT_EQ(-1, runner->resumedFrame);
  // Five frames found the request not done; set between frames, it is noticed at the next poll, in
  // frame 6.
  request->done = true;
  Frames(1);
  EXPECT_EQ(6, runner->resumedFrame);
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedWithClassAndNameAndEnds) {
  LogCapture capture;
  class Thrower : public Runner {
   public:
    static void RegisterMethods(MethodTable& table) {
      // This function hides the base one, so the base registration has to be called for "Count" to
      // be known on a Thrower.
      Runner::RegisterMethods(table);
      table.Add("Throws", &Thrower::Throws);
    }
  };
  auto* thrower = GameObject::Create("T")->AddComponent<Thrower>();
  thrower->StartRoutine("Throws");
  thrower->StartRoutine("Count", 5);  // inherited registration
  Frames(1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Thrower.Throws (routine) threw: routine fault"));
  // The one left is Count, which still has waits to go: a throw ends its own routine and not the
  // others on the component.
  EXPECT_EQ(1u, engine.Routines().RunningCount());
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
  runner->StartRoutine(runner->StopsItself());
  Frames(2);
  EXPECT_EQ(std::vector<std::string>{"before"}, runner->log);
  EXPECT_EQ(0u, engine.Routines().RunningCount());
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingOnScaledTime) {
  runner->Invoke("Tick", 0.5f);
  // 0.5 s is 30 frames, so the call is still pending after 29 and happens in the next.
  Frames(29);
  EXPECT_EQ(0, runner->ticks);
  EXPECT_TRUE(runner->IsInvoking("Tick"));
  Frames(1);
  EXPECT_EQ(1, runner->ticks);
  EXPECT_FALSE(runner->IsInvoking());

  // Every 1/30 s with the first call at once: 31 calls in the first second.
  runner->ticks = 0;
  runner->InvokeRepeating("Tick", 0.0f, 1.0f / 30.0f);
  Frames(60);
  EXPECT_EQ(31, runner->ticks);
  runner->CancelInvoke("Tick");
  Frames(10);
  EXPECT_EQ(31, runner->ticks);

  runner->ticks = 0;
  // At half scale one second of scaled time takes 120 frames, so nothing is called in the first
  // 119.
  Time::SetTimeScale(0.5f);
  runner->InvokeRepeating("Tick", 1.0f, 1.0f);
  Frames(119);
  EXPECT_EQ(0, runner->ticks);
  Frames(1);
  EXPECT_EQ(1, runner->ticks);
  runner->CancelInvoke();
  EXPECT_FALSE(runner->IsInvoking());

  LogCapture capture;
  runner->Invoke("Hit", 0.0f);  // takes an argument: not invokable
  runner->Invoke("Missing", 0.0f);
  EXPECT_EQ(2u, capture.Count(LogLevel::Warning));
  Time::SetTimeScale(1.0f);
}

TEST_F(RoutineTest, InvokeStopsWithDestroyAndSendMessageChecksArguments) {
  auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
  ticker->InvokeRepeating("Tick", 0.1f, 0.1f);
  // Twelve frames are 0.2 s, which covers the calls due at 0.1 s and 0.2 s.
  Frames(12);
  EXPECT_EQ(2, Ticker::total);
  Object::Destroy(ticker);
  Frames(30);
  EXPECT_EQ(2, Ticker::total);

  auto* other = GameObject::Create("O")->AddComponent<Runner>();
  EXPECT_TRUE(other->SendMessage("Hit", 7));
  // Hit needs an int: a missing argument and a float are both refused and leave the counter alone,
  // so it holds just the 7 from the first call.
  EXPECT_FALSE(other->SendMessage("Hit"));
  EXPECT_FALSE(other->SendMessage("Hit", 1.5f));
  // Sent through the object, the message returns the number of components that received it.
  EXPECT_EQ(1, other->GetGameObject().SendMessage("Tick"));
  EXPECT_EQ(7, other->counted);
  EXPECT_EQ(1, other->ticks);
}

// Breaker is added first and so gets the message first, and it destroys the Runner that would come
// next. The result of 1 counts Breaker alone, so the send must check that each receiver still
// exists before calling it.
TEST_F(RoutineTest, SendMessageSkipsComponentsDestroyedByAnEarlierReceiver) {
  class Breaker : public Component {
   public:
    static void RegisterMethods(MethodTable& table) { table.Add("Tick", &Breaker::Tick); }
    void Tick() { DestroyImmediate(GetComponent<Runner>()); }
  };
  GameObject* go = GameObject::Create("Target");
  go->AddComponent<Breaker>();
  Runner* victim = go->AddComponent<Runner>();
  EXPECT_EQ(1, go->SendMessage("Tick"));
  EXPECT_EQ(0, victim->ticks);  // destroyed before its turn: not called
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Member routines: the ones run to their end at once in the test below.
class Stepper : public Component {
 public:
  Routine Counting(std::vector<std::string>* log, int waits) {
    for (int i = 0; i < waits; ++i) {
      log->push_back("step " + std::to_string(i));
      // Five real seconds per wait would be impossible to miss if the run to the end did not skip
      // them.
      co_await WaitForSecondsRealtime(5.0f);
    }
    log->push_back("end");
  }
  Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer");
    co_await Counting(log, 2);
    co_await NextFrame();
    log->push_back("outer end");
  }
  Routine Throwing() {
    co_await NextFrame();
    throw std::runtime_error("broken step");
  }
};

// Running a routine to its end at once: waits count as met, nested routines run inline, the
// step budget bounds it (the first step included), a throw reaches the caller, and an inactive
// object is no obstacle.
TEST_F(RoutineTest, RunToEndStepsAtOnceWithinItsBudget) {
  std::vector<std::string> log;
  auto* stepper = runner->GetGameObject().AddComponent<Stepper>();
  runner->GetGameObject().SetActive(false);
  // Three waits make four steps, well within the budget of 65. The frame count stays 0, since no
  // engine frame is stepped.
  EXPECT_TRUE(stepper->RunRoutineToEnd(stepper->Counting(&log, 3), 65));
  EXPECT_EQ(log, (std::vector<std::string>{"step 0", "step 1", "step 2", "end"}));
  EXPECT_EQ(engine::Time::FrameCount(), 0);

  log.clear();
  EXPECT_TRUE(stepper->RunRoutineToEnd(stepper->Outer(&log), 65));
  // The steps of the nested routine appear in place, between the lines of the outer one.
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "step 0", "step 1", "end", "outer end"}));

  log.clear();
  EXPECT_FALSE(stepper->RunRoutineToEnd(stepper->Counting(&log, 100), 65));
  // Each step logs one line, so the budget of 65 is used up exactly, with "end" not reached and
  // false returned.
  EXPECT_EQ(log.size(), 65u);

  // Here the exception leaves the call, whereas a routine run by the frame step has it logged.
  EXPECT_THROW(stepper->RunRoutineToEnd(stepper->Throwing(), 65), std::runtime_error);
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
