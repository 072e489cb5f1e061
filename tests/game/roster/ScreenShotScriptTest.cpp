/*
 * Drives the icon capture tool through simulated time and checks which fighters it captures, in
 * what order and under which paths. The fixture registers small fighter templates, Tool builds a
 * configured component with a progress text, and stepping the clock lets it work through its list.
 * Results are read back from the capture service's list of paths, which is shared static state and
 * is therefore reset before and after each test.
 */
#include "game/roster/ScreenShotScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/services/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/scenes/IconCaptureScene.h"
#include "tests/engine/core/support/HeadlessTest.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using engine::GameObject;

// Three roster templates of their own folder: two quick-fight fighters and one generic, plus
// one whose name would leave the icon folder.
class ScreenShotScriptTest : public engine::HeadlessTest {
 protected:
  ScreenShotScriptTest() {
    engine::ScreenCapture::Reset();
    for (const auto& [name, quick] : {std::pair{"Alpha", true}, std::pair{"Bravo", false}, std::pair{"Charlie", true},
                                      std::pair{"../Escape", true}}) {
      const std::string n = name;
      // The template callback captures the locals n and q by value, so it does not depend on the
      // loop variables when it is run later.
      const bool q = quick;
      engine::Resources::RegisterTemplate("Fighters/" + n, [n, q](GameObject& templ) {
        auto* record = templ.AddComponent<game::FighterStats>();
        record->Name = n;
        record->QuickFight = q;
      });
    }
  }
  ~ScreenShotScriptTest() override { engine::ScreenCapture::Reset(); }

  // Sets the options before the first frame is stepped, so the tool starts with its final
  // configuration.
  game::ScreenShotScript* Tool(bool manual, std::vector<std::string> names, bool withoutGenerics) {
    auto* tool = GameObject::Create("ScreenShot")->AddComponent<game::ScreenShotScript>();
    tool->directoryName = folder.Path().string() + "/Icons/";
    tool->manuelno = manual;
    tool->ImePrefabova = std::move(names);
    tool->withoutGenerics = withoutGenerics;
    tool->progressText = GameObject::Create("Progress")->AddComponent<engine::Text>();
    return tool;
  }
  std::vector<std::string> Captured() const {
    std::vector<std::string> names;
    for (const std::string& path : engine::ScreenCapture::CapturedPaths()) {
      // Keeps the part after the last slash. A path without a slash is kept whole, since npos + 1
      // wraps to 0.
      names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
  }

  engine::TempDirectory folder;
};

TEST_F(ScreenShotScriptTest, OneIconPerChosenFighterInOrderThenFinished) {
  game::ScreenShotScript* tool = Tool(true, {"Charlie", "Alpha"}, false);
  StepFrame();
  EXPECT_EQ(tool->progressText->GetText(), "Starting...");
  StepSeconds(3.2f);
  EXPECT_EQ(tool->progressText->GetText(), "0 of 2");
  StepSeconds(0.5f);
  EXPECT_EQ(Captured(), (std::vector<std::string>{"Charlie.png"}));
  EXPECT_EQ(engine::ScreenCapture::CapturedPaths()[0], tool->directoryName + "Charlie.png");
  StepSeconds(3.0f);
  EXPECT_EQ(Captured(), (std::vector<std::string>{"Charlie.png", "Alpha.png"}));
  EXPECT_EQ(tool->progressText->GetText(), "Finished");
  EXPECT_EQ(tool->progressText->GetColor(), engine::Color(0, 1, 0, 1));
}

// "../Escape" is marked as a quick-fight fighter, so the generics filter does not drop it and the
// path check at the end is what covers it. Names are counted instead of comparing the whole list,
// so the capture order does not matter here.
TEST_F(ScreenShotScriptTest, WithoutGenericsOnlyQuickFightFightersAndNoNameLeavesTheFolder) {
  Tool(false, {}, true);
  StepSeconds(12.0f);
  const std::vector<std::string> captured = Captured();
  EXPECT_EQ(std::count(captured.begin(), captured.end(), "Alpha.png"), 1);
  EXPECT_EQ(std::count(captured.begin(), captured.end(), "Charlie.png"), 1);
  EXPECT_EQ(std::count(captured.begin(), captured.end(), "Bravo.png"), 0) << "a generic fighter";
  for (const std::string& path : engine::ScreenCapture::CapturedPaths()) {
    EXPECT_EQ(path.find(".."), std::string::npos) << path;
  }
}

// Even with nothing to capture the text is read after the opening wait of about three seconds, not
// on the first frame.
TEST_F(ScreenShotScriptTest, AnEmptyManualChoiceFinishesAtOnce) {
  game::ScreenShotScript* tool = Tool(true, {}, false);
  StepSeconds(3.1f);
  EXPECT_EQ(tool->progressText->GetText(), "Finished");
  EXPECT_TRUE(Captured().empty());
}

TEST(IconCaptureSceneTest, OnlyADevelopmentBuildHasTheScene) {
  game::IconCaptureScene::Register(false);
  // Read between the two registrations, because the second one makes the same query true.
  const bool inRelease = engine::SceneManager::IsSceneInBuild(game::IconCaptureScene::Name);
  game::IconCaptureScene::Register(true);
  EXPECT_FALSE(inRelease);
  EXPECT_TRUE(engine::SceneManager::IsSceneInBuild(game::IconCaptureScene::Name));
}

}  // namespace
