/*
 * Checks when the engine calls a component's lifecycle methods, and how destruction, errors,
 * logging and the fixed-step clock behave around those calls. Recording components append
 * "label.Method" to one shared list; a test builds objects, runs frames of 1/60 s and takes the
 * list to compare it, which also empties it for the next stage. The fixed-step tests count calls
 * instead and make a new engine for each case, so that clock state does not carry over. Log
 * captures are set up before the step whose messages they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Records every lifecycle call as "<label>.<Method>".
class Recorder : public Component {
 public:
  std::string label = "R";
  // Off by default: 1/60 s frames and 0.02 s steps do not line up, so some frames have a fixed
  // call and others none, which would clutter the expected lists.
  bool recordFixed = false;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    if (recordFixed) Note("FixedUpdate");
  }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void Note(const std::string& method) { Calls().push_back(label + "." + method); }
};

// Adds nothing but a distinct type, which is what an execution order set per type needs.
class Other : public Recorder {};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list is static and outlives the fixture, so calls left by an earlier test are dropped
  // here.
  void SetUp() override { Calls().clear(); }
  void Frame() { engine.Step(1.0f / 60.0f); }
  // Calls recorded since the last Take().
  std::vector<std::string> Take() {
    std::vector<std::string> out = Calls();
    Calls().clear();
    return out;
  }
  static std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& method) {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      // Matches the end of the entry: for "early.Start" and "Start" the comparison begins at 11 -
      // 5 = 6. The size check comes first so that the subtraction cannot wrap around.
      if (c.size() > method.size() && c.compare(c.size() - method.size(), method.size(), method) == 0) out.push_back(c);
    }
    return out;
  }
  Engine engine;
};

using Strings = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeEnableAtOnceStartBeforeFirstUpdate) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>()->recordFixed = true;
  EXPECT_EQ((Strings{"R.Awake", "R.OnEnable"}), Take());
  Frame();
  // 1/60 s is less than one fixed step: no fixed call in the first frame.
  EXPECT_EQ((Strings{"R.Start", "R.Update", "R.LateUpdate"}), Take());
  Frame();  // 0.033 s: the first fixed step is due
  EXPECT_EQ((Strings{"R.FixedUpdate", "R.Update", "R.LateUpdate"}), Take());
}

TEST_F(LifecycleTest, BuildScopeRunsEveryAwakeBeforeAnyStartWithFieldsInPlace) {
  std::vector<std::string> labelsAtAwake;
  {
    // Holds back Awake and OnEnable until the closing brace, so the labels set after AddComponent
    // are already in place when the calls are recorded.
    Engine::BuildScope scope;
    auto* a = GameObject::Create("A")->AddComponent<Recorder>();
    a->label = "a";
    auto* b = GameObject::Create("B")->AddComponent<Recorder>();
    b->label = "b";
    EXPECT_TRUE(Take().empty());
  }
  EXPECT_EQ((Strings{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}), Take());
  Frame();
  // A phase goes through both components before the next one begins: both Starts, then both
  // Updates, then both LateUpdates.
  EXPECT_EQ((Strings{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}), Take());
}

TEST_F(LifecycleTest, ExecutionOrderPerTypeThenCreationOrder) {
  auto* late = GameObject::Create("L")->AddComponent<Recorder>();
  late->label = "late";
  auto* early = GameObject::Create("E")->AddComponent<Other>();
  early->label = "early";
  // -10 sorts before the order of 0 the other type has, so the component created second starts
  // first.
  Engine::SetExecutionOrder<Other>(-10);
  // Throws away the Awake and OnEnable entries, which were recorded before the order was set.
  Take();
  Frame();
  EXPECT_EQ((Strings{"early.Start", "late.Start"}), Only(Take(), "Start"));
  Engine::SetExecutionOrder<Other>(0);
}

TEST_F(LifecycleTest, InactiveParentDefersEverythingUntilActivated) {
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  GameObject* child = GameObject::Create("Child");
  child->GetTransform().SetParent(&holder->GetTransform());
  // Added under an inactive parent, so even Awake waits. The child's own flag stays true; only its
  // state in the hierarchy is inactive.
  child->AddComponent<Recorder>();
  Frame();
  Frame();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());

  holder->SetActive(true);
  // Awake and OnEnable run inside SetActive itself, with no frame needed, while Start waits for
  // the next frame.
  EXPECT_EQ((Strings{"R.Awake", "R.OnEnable"}), Take());
  Frame();
  EXPECT_EQ((Strings{"R.Start", "R.Update", "R.LateUpdate"}), Take());
  holder->SetActive(false);
  EXPECT_EQ((Strings{"R.OnDisable"}), Take());
  holder->SetActive(true);
  Frame();
  // Awake and Start happen once only.
  EXPECT_EQ((Strings{"R.OnEnable", "R.Update", "R.LateUpdate"}), Take());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsAndStartWaitsForEnable) {
  GameObject* go = GameObject::Create("A");
  Recorder* r = go->AddComponent<Recorder>();
  // Disabled after Awake but before the first frame, so Start is still owed and comes once the
  // component is enabled again.
  r->SetEnabled(false);
  Take();
  Frame();
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  Frame();
  EXPECT_EQ((Strings{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}), Take());
  r->SetEnabled(false);
  EXPECT_FALSE(r->IsActiveAndEnabled());
  EXPECT_EQ((Strings{"R.OnDisable"}), Take());
}

TEST_F(LifecycleTest, AwakeRunsForDisabledComponentButNotOnEnable) {
  GameObject* go = GameObject::Create("A");
  // With the object inactive, Awake is put off until the component has been disabled. On an active
  // object AddComponent would already have run both Awake and OnEnable.
  go->SetActive(false);
  Recorder* r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ((Strings{"R.Awake"}), Take());
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameAndRefsReadNull) {
  GameObject* go = GameObject::Create("A");
  Recorder* r = go->AddComponent<Recorder>();
  Ref<GameObject> objectRef = go;
  Ref<Recorder> componentRef = r;
  Ref<Transform> transformRef = &go->GetTransform();
  Frame();
  Take();

  class Destroyer : public Component {
   public:
    Ref<GameObject> target;
    void Update() override {
      Destroy(target);
      // Still there until the end of the frame.
      EXPECT_TRUE(target != nullptr);
    }
  };
  // Created after the recorder, so the recorder's Update has already run when Destroy is called.
  // It still gets LateUpdate in that frame, and OnDisable and OnDestroy follow it.
  auto* d = GameObject::Create("D")->AddComponent<Destroyer>();
  d->target = go;
  Frame();
  Strings calls = Take();
  EXPECT_EQ((Strings{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}), calls);
  EXPECT_EQ(nullptr, objectRef.Get());
  EXPECT_EQ(nullptr, componentRef.Get());
  EXPECT_EQ(nullptr, transformRef.Get());
  EXPECT_TRUE(objectRef == nullptr);
  // Lookup by name has to forget the object too, not only the handles.
  EXPECT_EQ(nullptr, GameObject::Find("A"));
  // A new object reusing the slot does not revive the old handle.
  GameObject::Create("B");
  EXPECT_EQ(nullptr, objectRef.Get());
}

TEST_F(LifecycleTest, DestroyAfterDelayAndDestroyComponent) {
  GameObject* go = GameObject::Create("A");
  Ref<GameObject> ref = go;
  Object::Destroy(go, 0.6f);
  for (int i = 0; i < 35; ++i) Frame();  // 0.583 s
  EXPECT_NE(nullptr, ref.Get());
  Frame();  // 0.6 s
  EXPECT_EQ(nullptr, ref.Get());

  GameObject* keeper = GameObject::Create("Keeper");
  Recorder* r = keeper->AddComponent<Recorder>();
  Ref<Recorder> rRef = r;
  Object::Destroy(r);
  Frame();
  EXPECT_EQ(nullptr, rRef.Get());
  // Destroying a component removes it from its object, which itself lives on.
  EXPECT_EQ(nullptr, keeper->GetComponent<Recorder>());
  EXPECT_NE(nullptr, GameObject::Find("Keeper"));
  Take();
  // The transform cannot go on its own.
  LogCapture capture;
  Object::Destroy(&keeper->GetTransform());
  Frame();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Transform"));
  EXPECT_NE(nullptr, GameObject::Find("Keeper"));
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndDestroyImmediateIsAtOnce) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C");
  child->GetTransform().SetParent(&parent->GetTransform());
  child->AddComponent<Recorder>()->label = "child";
  Ref<GameObject> childRef = child;
  Take();
  Object::DestroyImmediate(parent);
  EXPECT_EQ((Strings{"child.OnDisable", "child.OnDestroy"}), Take());
  EXPECT_EQ(nullptr, childRef.Get());
  // The count falls to zero at once, children included, with no frame in between.
  EXPECT_EQ(0u, engine.ObjectCount());
  // Runs a frame on the emptied scene, to catch anything still queued for the objects that are
  // gone.
  Frame();
}

// Destroys at once from inside its own OnDestroy, as cleanup code may.
class SelfDestroyer : public Recorder {
 public:
  bool whole = true;
  void OnDestroy() override {
    // Recorded before the destroy below, so that a second entry into this method would show up as
    // a second line.
    Recorder::OnDestroy();
    if (whole) {
      DestroyImmediate(&GetGameObject());
    } else {
      DestroyImmediate(this);
    }
  }
};

TEST_F(LifecycleTest, DestroyImmediateInsideOnDestroyCallsEachOnDestroyOnce) {
  struct Case {
    bool whole;      // the handler destroys its object (else: itself)
    bool immediate;  // the first destroy is DestroyImmediate (else: Destroy at frame end)
    bool ofObject;   // the first destroy is of the object (else: of the component)
  };
  // Combines what the handler destroys with how and on what the first destroy is called. In {true,
  // false, true}, for example, Destroy is queued for the object, OnDestroy runs at the end of the
  // frame and asks for the same object to go at once; that must not start OnDestroy again.
  const Case cases[] = {{true, true, true},    {true, false, true}, {false, true, false},
                        {false, false, false}, {true, true, false}, {false, true, true}};
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("A");
    auto* first = go->AddComponent<SelfDestroyer>();
    first->label = "first";
    first->whole = c.whole;
    go->AddComponent<Recorder>()->label = "second";
    Ref<GameObject> ref = go;
    Frame();
    Take();
    // The cast gives both branches of the conditional a common type, since GameObject and
    // SelfDestroyer pointers do not convert to each other.
    Object* target = c.ofObject ? static_cast<Object*>(go) : first;
    if (c.immediate) {
      Object::DestroyImmediate(target);
    } else {
      Object::Destroy(target);
      Frame();
    }
    Strings destroys = Only(Take(), "OnDestroy");
    EXPECT_EQ(1, std::count(destroys.begin(), destroys.end(), "first.OnDestroy"))
        << c.whole << c.immediate << c.ofObject;
    // At most one rather than exactly one: when only the first component is destroyed, the second
    // stays alive and is not called.
    EXPECT_LE(std::count(destroys.begin(), destroys.end(), "second.OnDestroy"), 1);
    // The object goes if the handler destroys it or if the first destroy was aimed at it. In the
    // remaining cases only the component went, so nothing is claimed about the object.
    if (c.whole || c.ofObject) {
      EXPECT_EQ(nullptr, ref.Get());
    }
    // Clears away an object that outlived its case, so the next one starts without it; where it is
    // already gone, the ref reads null.
    Object::DestroyImmediate(ref);
    Frame();
  }
}

TEST_F(LifecycleTest, ObjectsBeingDestroyedCannotBeMovedInOrOutOfTheHierarchy) {
  // Moves a child out of its dying parent from the parent's calls.
  class Detacher : public Component {
   public:
    Ref<Transform> child;
    bool onDisable = false;
    void OnDisable() override {
      // The flag picks which of the two callbacks tries the move, so both points in the
      // destruction are covered.
      if (onDisable) child->SetParent(nullptr);
    }
    void OnDestroy() override {
      if (!onDisable) child->SetParent(nullptr);
    }
  };
  for (bool onDisable : {false, true}) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->GetTransform().SetParent(&parent->GetTransform());
    auto* detacher = parent->AddComponent<Detacher>();
    detacher->child = &child->GetTransform();
    detacher->onDisable = onDisable;
    child->AddComponent<Recorder>()->label = "child";
    Ref<GameObject> childRef = child;
    Frame();
    Take();
    // Made anew in each round, so the error logged in one cannot satisfy the check in the other.
    LogCapture capture;
    Object::Destroy(parent);
    Frame();
    EXPECT_EQ(nullptr, childRef.Get()) << onDisable;  // went with its parent
    // The child's OnDestroy appears once, so the refused move neither saves the child nor makes it
    // go twice.
    EXPECT_EQ(Strings{"child.OnDestroy"}, Only(Take(), "OnDestroy")) << onDisable;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "being destroyed")) << onDisable;
  }

  // A parent already destroyed (a stale pointer) is refused too.
  GameObject* gone = GameObject::Create("Gone");
  // A raw pointer does not read null after the destroy as a Ref does, so SetParent itself has to
  // recognise the dying target.
  Transform* stale = &gone->GetTransform();
  Object::DestroyImmediate(gone);
  GameObject* mover = GameObject::Create("Mover");
  LogCapture capture;
  mover->GetTransform().SetParent(stale);
  EXPECT_EQ(nullptr, mover->GetTransform().Parent());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "being destroyed"));
  // Runs a frame and then reads the position, to show that the refused call left no link to the
  // destroyed parent.
  Frame();
  EXPECT_EQ(0.0f, mover->GetTransform().Position().x);
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
  class Spawner : public Component {
   public:
    int updates = 0;
    void Update() override {
      // The post-increment lets only the first Update spawn, so the second frame's list holds
      // calls from one new component.
      if (updates++ == 0) GameObject::Create("Spawned")->AddComponent<Recorder>()->label = "new";
    }
  };
  GameObject::Create("S")->AddComponent<Spawner>();
  Frame();
  // Outside a build scope awake runs inside AddComponent, before the label is set.
  EXPECT_EQ((Strings{"R.Awake", "R.OnEnable"}), Take());
  Frame();
  EXPECT_EQ((Strings{"new.Start", "new.Update", "new.LateUpdate"}), Take());
}

TEST_F(LifecycleTest, ThrowingCallIsLoggedWithComponentAndMethodAndFrameGoesOn) {
  class Faulty : public Component {
   public:
    void Update() override { throw std::out_of_range("bad index 7"); }
  };
  LogCapture capture;
  // Created before the recorder, so its Update throws first and the recorder's calls show that the
  // pass carried on.
  GameObject::Create("Broken")->AddComponent<Faulty>();
  GameObject::Create("Fine")->AddComponent<Recorder>();
  Take();
  Frame();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Faulty.Update on \"Broken\" threw: bad index 7"));
  EXPECT_EQ((Strings{"R.Start", "R.Update", "R.LateUpdate"}), Take());
}

// Each logged line carries the calls running when it was written, innermost first: the pass's
// component (the one called, not the one before it), a nested call by name inside it, and
// nothing once the frame is over.
class Speaker : public Component {
 public:
  void Update() override { Log::Error("from update"); }
  // Reaches Shout by name through the method table, which puts a nested call inside LateUpdate.
  void LateUpdate() override { GetGameObject().SendMessage("Shout"); }
  void Shout() { Log::Error("from shout"); }
  static void RegisterMethods(MethodTable& table) { table.Add("Shout", &Speaker::Shout); }
};

class Quiet : public Component {
 public:
  // Overridden although empty, so that a component created earlier has an Update of its own that
  // could wrongly be named in the Speaker's line.
  void Update() override {}
};

TEST_F(LifecycleTest, LoggedLinesNameTheRunningCallsInnermostFirst) {
  LogCapture capture;
  GameObject::Create("First")->AddComponent<Quiet>();
  GameObject::Create("Second")->AddComponent<Speaker>();
  Frame();
  Log::Error("outside");
  ASSERT_EQ(3u, capture.Entries().size());
  // Returns the leading lines of a trace that name known component calls and stops at the first
  // other line, so whatever follows them does not affect the comparison. "Quiet.Update" is on the
  // list so that a wrong name is kept and fails the check instead of being cut off.
  auto context = [&](std::size_t i) {
    const std::string& trace = capture.Entries()[i].stackTrace;
    std::size_t end = 0;
    // The component frames come first, one "Type.method" a line.
    while (end < trace.size()) {
      std::size_t line = trace.find('\n', end);
      if (line == std::string::npos) break;
      const std::string text = trace.substr(end, line - end);
      if (text != "Speaker.Update" && text != "Speaker.LateUpdate" && text != "Speaker.Shout" && text != "Quiet.Update")
        break;
      end = line + 1;
    }
    return trace.substr(0, end);
  };
  EXPECT_EQ("Speaker.Update\n", context(0));
  // SendMessage runs Shout before LateUpdate has returned, so both are listed, with the nested
  // call first.
  EXPECT_EQ("Speaker.Shout\nSpeaker.LateUpdate\n", context(1));
  // Logged after Frame() has returned, when no component call is running any more.
  EXPECT_EQ("", context(2));
}

// A component that destroys itself, or its object, at once during its frame call and then logs:
// the line still names it (it stays in memory until the end of the frame), and the rest of the
// pass goes on without calling it again.
class GoneInUpdate : public Component {
 public:
  bool wholeObject = false;
  void Update() override {
    if (wholeObject) {
      DestroyImmediate(&GetGameObject());
    } else {
      DestroyImmediate(this);
    }
    Log::Error("after the destroy");
  }
};

TEST_F(LifecycleTest, LoggedLinesNameAComponentDestroyedDuringItsCall) {
  for (bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "its object" : "itself");
    // Each case gets an engine of its own besides the fixture's. The objects made below belong to
    // it, since stepping it is what runs them.
    Engine caseEngine;
    LogCapture capture;
    GameObject::Create("Gone")->AddComponent<GoneInUpdate>()->wholeObject = wholeObject;
    GameObject::Create("After")->AddComponent<Recorder>();
    Calls().clear();
    caseEngine.Step(1.0f / 60.0f);
    caseEngine.Step(1.0f / 60.0f);
    // One entry after two frames: the destroyed component logged in the first and was not called
    // in the second.
    ASSERT_EQ(1u, capture.Entries().size());
    // rfind with position 0 can match only at the start of the string, so this asks whether the
    // trace begins with that line.
    EXPECT_EQ(0u, capture.Entries()[0].stackTrace.rfind("GoneInUpdate.Update\n", 0)) << capture.Entries()[0].stackTrace;
    EXPECT_EQ((std::vector<std::string>{"R.Start", "R.Update", "R.LateUpdate", "R.Update", "R.LateUpdate"}), Calls());
  }
}

class FixedCounter : public Component {
 public:
  int fixed = 0;
  int frames = 0;
  float deltaInFixed = 0;
  float timeInFixed = 0;
  void FixedUpdate() override {
    ++fixed;
    // Read inside the fixed call because DeltaTime gives the step length there, 0.02, while
    // outside it gives the scaled frame time.
    deltaInFixed = Time::DeltaTime();
    timeInFixed = Time::GameTime();
  }
  void Update() override { ++frames; }
};

TEST(FixedStep, RunsAsManyStepsAsScaledTimeAllows) {
  struct Case {
    float scale;
    int frames;
    int expectedSteps;
  };
  // Steps are frames / 60 * scale / 0.02. For example, 120 frames at 0.65 make 1.3 s of game time
  // and so 65 steps, and a scale of 0 makes none.
  const Case cases[] = {{1.0f, 60, 50}, {0.5f, 60, 25}, {0.0f, 60, 0}, {2.0f, 30, 50}, {0.65f, 120, 65}};
  for (const Case& c : cases) {
    Engine engine;
    // Set after the engine is created, so that it applies to this case's clock.
    Time::SetTimeScale(c.scale);
    auto* counter = GameObject::Create("C")->AddComponent<FixedCounter>();
    for (int i = 0; i < c.frames; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(c.expectedSteps, counter->fixed) << "scale " << c.scale;
    EXPECT_EQ(c.frames, counter->frames);
    EXPECT_EQ(c.frames, Time::FrameCount());
    if (c.expectedSteps > 0) {
      EXPECT_FLOAT_EQ(0.02f, counter->deltaInFixed);
      EXPECT_NEAR(0.02 * c.expectedSteps, counter->timeInFixed, 1e-4);
    }
    // Real time ignores the scale, while the game time checked below follows it.
    EXPECT_NEAR(c.frames / 60.0, Time::RealtimeSinceStartup(), 1e-6);
    EXPECT_NEAR(c.frames / 60.0 * c.scale, Time::GameTime(), 1e-4);
    EXPECT_FLOAT_EQ(1.0f / 60.0f * c.scale, Time::DeltaTime());
    EXPECT_FLOAT_EQ(1.0f / 60.0f, Time::UnscaledDeltaTime());
  }
}

TEST(FixedStep, StalledClockIsCappedAndBacklogDropped) {
  Engine engine;
  LogCapture capture;
  auto* counter = GameObject::Create("C")->AddComponent<FixedCounter>();
  engine.Step(1.0f / 60.0f);
  engine.Step(2.0f);  // 100 steps due
  EXPECT_EQ(Time::kMaxFixedStepsPerFrame, counter->fixed);
  engine.Step(1.0f / 60.0f);
  // One ordinary frame after the stall may add at most one step. If the steps beyond the cap had
  // been kept, this frame would run many more.
  EXPECT_LE(counter->fixed, Time::kMaxFixedStepsPerFrame + 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "fixed steps"));
}

TEST(FixedStep, FrameTimesThatAreNotFiniteAdvanceNothing) {
  struct Case {
    float frameTime;
    float scale;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite frame time, a finite one made infinite by the scale, 0 times infinity, which is
  // NaN, and a plain NaN.
  const Case cases[] = {{inf, 1.0f}, {1.0f / 60.0f, inf}, {0.0f, inf}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
  for (const Case& c : cases) {
    Engine engine;
    LogCapture capture;
    auto* counter = GameObject::Create("C")->AddComponent<FixedCounter>();
    engine.Step(1.0f / 60.0f);
    Time::SetTimeScale(c.scale);
    engine.Step(c.frameTime);
    // The first frame of 1/60 s is shorter than a step and the bad frame adds nothing, so no step
    // is due yet.
    EXPECT_EQ(0, counter->fixed) << c.frameTime << " x " << c.scale;
    EXPECT_TRUE(std::isfinite(Time::GameTime()));
    EXPECT_TRUE(std::isfinite(Time::RealtimeSinceStartup()));
    Time::SetTimeScale(1.0f);
    // With the frame before the bad one these make 60 frames, or one second, and 1 / 0.02 = 50
    // steps.
    for (int i = 0; i < 59; ++i) engine.Step(1.0f / 60.0f);
    // A second of ordinary frames afterwards: the usual 50 steps.
    EXPECT_EQ(50, counter->fixed) << c.frameTime << " x " << c.scale;
  }
}

TEST(FixedStep, HugeFrameTimeRunsTheCappedStepsOnly) {
  Engine engine;
  LogCapture capture;
  auto* counter = GameObject::Create("C")->AddComponent<FixedCounter>();
  engine.Step(1.0f / 60.0f);
  // Finite, unlike the cases above, but the number of steps due is far beyond what an int can
  // hold, so the cap has to apply without such a conversion overflowing.
  engine.Step(std::numeric_limits<float>::max());
  EXPECT_EQ(Time::kMaxFixedStepsPerFrame, counter->fixed);
  EXPECT_TRUE(std::isfinite(Time::FixedTime()));
  engine.Step(1.0f / 60.0f);
  // Allows a second capped frame at most; the exact number of steps after such a jump is left
  // open.
  EXPECT_LE(counter->fixed, 2 * Time::kMaxFixedStepsPerFrame);
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachActiveComponents) {
  GameObject::Create("A")->AddComponent<Recorder>();
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  // The object is already inactive, so none of its calls, Pause and Quit included, may appear in
  // the list.
  hidden->AddComponent<Recorder>()->label = "hidden";
  int pauseHooks = 0;
  Engine::AddPhaseHook(FramePhase::ApplicationPause, [&] { ++pauseHooks; });
  Take();
  engine.SendApplicationPause(true);
  EXPECT_TRUE(engine.IsPaused());
  engine.SendApplicationPause(false);
  engine.Quit();
  // The second request must not reach the components again: the list holds a single Quit.
  engine.Quit();
  EXPECT_EQ((Strings{"R.Pause", "R.Resume", "R.Quit"}), Take());
  // The hook runs for the pause and for the resume, one call each.
  EXPECT_EQ(2, pauseHooks);
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace engine
