/*
 * Exercises scene loading on a headless engine by registering small scene builders, loading them
 * and checking which objects survive and in what order callbacks ran. The components and listeners
 * append to one shared call log, and the tests compare it with the expected sequence. A load
 * requested outside a frame completes before LoadScene returns, while one requested from Update or
 * from a builder waits for scene activation in a frame. Later tests cover awaiting a load from a
 * routine, and containing exceptions thrown by builders and listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace engine {
namespace {

// The log is a function static, so it outlives each test, and SetUp has to clear it before a test
// compares its contents.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class Director : public Component {
 public:
  // Awake reads this, yet the builder assigns it after AddComponent returns. The expected entry
  // "Director.Awake:Prison" therefore proves that Awake is held back until the builder has
  // finished.
  std::string map;
  void Awake() override { Calls().push_back("Director.Awake:" + map); }
  void Start() override { Calls().push_back("Director.Start"); }
  void OnDestroy() override { Calls().push_back("Director.OnDestroy"); }
};

class Arena : public Component {
 public:
  void Awake() override { Calls().push_back("Arena.Awake"); }
  void Start() override { Calls().push_back("Arena.Start"); }
};

class Loader : public Component {
 public:
  std::shared_ptr<SceneLoadOperation> operation;
  bool resumed = false;
  // Starts outside the 0 to 1 progress range, so a later 0.0 shows that the routine really read
  // the operation.
  float progressSeen = -1.0f;
  static void RegisterMethods(MethodTable& table) { table.Add("StartLoading", &Loader::StartLoading); }
  // The scene name is taken by value so that the coroutine frame owns it across the suspension.
  // The additive mode leaves the object running this routine alive to be resumed.
  Routine StartLoading(std::string scene) {
    operation = SceneManager::LoadSceneAsync(scene, LoadSceneMode::Additive);
    progressSeen = operation->Progress();
    co_await operation;
    resumed = true;
  }
};

class SceneTest : public HeadlessTest {
 protected:
  void SetUp() override {
    Calls().clear();
    SceneManager::RegisterScene("MMA_GameScene", [] {
      GameObject::Create("Controller")->AddComponent<Director>()->map = "Prison";
      GameObject::Create("Arena")->AddComponent<Arena>();
    });
    SceneManager::RegisterScene("MainMenu", [] { GameObject::Create("Canvas"); });
    SceneManager::RegisterScene("Broken", [] {
      GameObject::Create("Half");
      // Throws after creating an object, so a test can see what remains of a half-built scene.
      throw std::runtime_error("builder fault");
    });
  }
};

TEST_F(SceneTest, SingleLoadBuildsAwakesAllThenStartsAndReplacesTheOldScene) {
  std::vector<std::string> notices;
  SceneManager::AddSceneLoadedListener([&](const Scene& scene, LoadSceneMode mode) {
    notices.push_back(scene.name + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
    Calls().push_back("loaded");
  });
  SceneManager::LoadScene("MMA_GameScene");
  EXPECT_EQ("MMA_GameScene", SceneManager::ActiveSceneName());
  // Both Awakes come before the listener, and no Start has run yet: Start waits for the next
  // frame.
  EXPECT_EQ((std::vector<std::string>{"Director.Awake:Prison", "Arena.Awake", "loaded"}), Calls());
  StepFrame();
  EXPECT_EQ("Arena.Start", Calls().back());
  EXPECT_EQ("MMA_GameScene", GameObject::Find("Controller")->SceneName());

  Calls().clear();
  SceneManager::LoadScene("MainMenu");
  // The old scene's OnDestroy precedes the notice for the new one. Arena logs no destruction, so
  // Director accounts for the single teardown entry.
  EXPECT_EQ((std::vector<std::string>{"Director.OnDestroy", "loaded"}), Calls());
  EXPECT_EQ(nullptr, GameObject::Find("Controller"));
  EXPECT_NE(nullptr, GameObject::Find("Canvas"));
  EXPECT_EQ((std::vector<std::string>{"MMA_GameScene:single", "MainMenu:single"}), notices);
}

TEST_F(SceneTest, AdditiveKeepsActiveSceneAndKeptObjectsSurviveSingleLoads) {
  SceneManager::LoadScene("MainMenu");
  GameObject* music = GameObject::Create("LoopSound(Clone)");
  GameObject* child = GameObject::Create("Track");
  // Parenting comes first, so keeping the root carries the child along. The child is then no root
  // itself, which is why keeping it directly draws the warning.
  child->GetTransform().SetParent(&music->GetTransform());
  SceneManager::DontDestroyOnLoad(music);
  EXPECT_EQ("DontDestroyOnLoad", child->SceneName());
  LogCapture capture;
  SceneManager::DontDestroyOnLoad(child);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "root objects only"));

  SceneManager::LoadScene("MMA_GameScene", LoadSceneMode::Additive);
  EXPECT_EQ("MainMenu", SceneManager::ActiveSceneName());
  EXPECT_NE(nullptr, GameObject::Find("Canvas"));
  EXPECT_NE(nullptr, GameObject::Find("Controller"));

  // A single load also clears what the additive load brought in. The kept objects are compared by
  // pointer, to show they are the same instances and not rebuilt ones.
  SceneManager::LoadScene("MainMenu");
  EXPECT_EQ(nullptr, GameObject::Find("Controller"));
  EXPECT_EQ(music, GameObject::Find("LoopSound(Clone)"));
  EXPECT_EQ(child, GameObject::Find("LoopSound(Clone)/Track"));
}

TEST_F(SceneTest, LoadDuringAFrameHappensAtSceneActivation) {
  class Switcher : public Component {
   public:
    void Update() override {
      SceneManager::LoadScene("MMA_GameScene");
      seenDuringFrame = SceneManager::ActiveSceneName();
    }
    std::string seenDuringFrame;
  };
  SceneManager::LoadScene("MainMenu");
  Switcher* switcher = GameObject::Create("Switcher")->AddComponent<Switcher>();
  // Get returns null once the component is destroyed, so the test can ask about it after the frame
  // without touching the raw pointer.
  Ref<Switcher> ref = switcher;
  StepFrame();
  EXPECT_EQ(nullptr, ref.Get());  // died with its scene at the end of the frame
  EXPECT_EQ("MMA_GameScene", SceneManager::ActiveSceneName());
  EXPECT_NE(nullptr, GameObject::Find("Controller"));
}

TEST_F(SceneTest, LoadAskedForInsideABuilderWaitsForTheNextActivation) {
  SceneManager::RegisterScene("Intro", [] {
    GameObject::Create("IntroRoot");
    // Runs while Intro is still being built. Intro finishes and becomes active first, and the next
    // frame replaces it with MainMenu.
    SceneManager::LoadScene("MainMenu");
  });
  SceneManager::LoadScene("Intro");
  EXPECT_EQ("Intro", SceneManager::ActiveSceneName());
  EXPECT_NE(nullptr, GameObject::Find("IntroRoot"));
  StepFrame();
  EXPECT_EQ("MainMenu", SceneManager::ActiveSceneName());
  EXPECT_EQ(nullptr, GameObject::Find("IntroRoot"));
}

TEST_F(SceneTest, AsyncLoadIsAwaitableWithProgress) {
  SceneManager::LoadScene("MainMenu");
  GameObject* keeper = GameObject::Create("Keeper");
  Loader* loader = keeper->AddComponent<Loader>();
  // The routine runs up to its co_await inside this call, so the operation and the first progress
  // value are already set below.
  loader->StartRoutine("StartLoading", std::string("MMA_GameScene"));
  ASSERT_NE(nullptr, loader->operation);
  EXPECT_EQ(0.0f, loader->progressSeen);
  EXPECT_FALSE(loader->operation->IsDone());
  // This frame completes the load, but the waiting routine resumes one frame later, hence the
  // second step.
  StepFrame();
  EXPECT_TRUE(loader->operation->IsDone());
  EXPECT_EQ(1.0f, loader->operation->Progress());
  EXPECT_NE(nullptr, GameObject::Find("Controller"));
  EXPECT_FALSE(loader->resumed);
  StepFrame();
  EXPECT_TRUE(loader->resumed);
}

TEST_F(SceneTest, UnknownSceneAndThrowingBuilderAreContained) {
  LogCapture capture;
  SceneManager::LoadScene("Nope");
  EXPECT_EQ(nullptr, SceneManager::LoadSceneAsync("Nope"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Nope\""));
  EXPECT_TRUE(SceneManager::IsSceneInBuild("MainMenu"));
  EXPECT_FALSE(SceneManager::IsSceneInBuild("Nope"));
  SceneManager::LoadScene("Broken");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "builder fault"));
  // A builder that throws still leaves its scene active, along with the objects made before the
  // throw.
  EXPECT_EQ("Broken", SceneManager::ActiveSceneName());
  EXPECT_NE(nullptr, GameObject::Find("Half"));
}

TEST_F(SceneTest, ListenersAndHooksThatThrowAnythingAreContained) {
  class Switcher : public Component {
   public:
    void Update() override { SceneManager::LoadScene("MainMenu"); }
  };
  LogCapture capture;
  // Throws an int, which a handler for std::exception alone would miss. The second listener must
  // still be called, and the engine must leave its frame properly.
  SceneManager::AddSceneLoadedListener([](const Scene&, LoadSceneMode) { throw 42; });
  SceneManager::AddSceneLoadedListener([](const Scene&, LoadSceneMode) { Calls().push_back("second listener"); });
  GameObject::Create("Switcher")->AddComponent<Switcher>();
  EXPECT_NO_THROW(StepFrame());
  EXPECT_EQ("MainMenu", SceneManager::ActiveSceneName());
  EXPECT_EQ(std::vector<std::string>{"second listener"}, Calls());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "scene-loaded listener"));
  EXPECT_FALSE(GetEngine().InFrame());
  StepFrame();
}

TEST_F(SceneTest, AListenerRemovedByAnEarlierListenerIsNotCalled) {
  int later = 0;
  int laterId = 0;
  // Captures laterId by reference because the id is assigned after this registration. By the time
  // a scene loads it holds the second listener's id.
  SceneManager::AddSceneLoadedListener(
      [&](const Scene&, LoadSceneMode) { SceneManager::RemoveSceneLoadedListener(laterId); });
  laterId = SceneManager::AddSceneLoadedListener([&](const Scene&, LoadSceneMode) { ++later; });
  SceneManager::LoadScene("MainMenu");
  EXPECT_EQ(0, later);
}

// Lives at namespace scope because the hook outlasts the engines in the test: the second engine
// runs it without registering it again.
int hookRuns = 0;

TEST(SceneHooks, BeforeFirstSceneHooksRunOncePerEngine) {
  int& runs = hookRuns;
  runs = 0;
  SceneManager::RegisterScene("EmptyScene", [] {});
  SceneManager::AddBeforeFirstSceneHook([] { ++hookRuns; });
  {
    Engine engine;
    SceneManager::LoadScene("EmptyScene");
    // A repeated load in the same engine leaves the count at 1. The new engine below raises it to
    // 2.
    SceneManager::LoadScene("EmptyScene");
    EXPECT_EQ(1, runs);
  }
  {
    Engine engine;
    SceneManager::LoadScene("EmptyScene");
    EXPECT_EQ(2, runs);
  }
}

}  // namespace
}  // namespace engine
