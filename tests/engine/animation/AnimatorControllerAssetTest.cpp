/*
 * Loads controller files by resource path from a temporary content root, both directly and through
 * an Animator component. The fixture writes one good and one broken file and swaps the root in,
 * and the tests then check that a loaded controller is shared and that a failed load leaves the
 * animator's controller in place.
 */
#include "engine/animation/AnimatorControllerAsset.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace engine {
namespace {

class AnimatorControllerAssetTest : public ::testing::Test {
 protected:
  // The old root is saved before the swap so TearDown can put it back. The Animators folder has to
  // exist before Write, because std::ofstream creates files but no folders.
  void SetUp() override {
    previousRoot = Resources::ContentRoot();
    root = folder.Path();
    std::filesystem::create_directories(root / "Animators");
    Write("Animators/Referee.controller", R"({"parameters": [{"name": "Count", "type": "bool"}],
      "layers": [{"name": "Base", "states": [{"name": "Standing"}]}]})");
    // Valid JSON with an empty state list, so the load fails on the controller's content and not
    // on its syntax.
    Write("Animators/Broken.controller", R"({"layers": [{"name": "Base", "states": []}]})");
    Resources::SetContentRoot(root);
  }
  // The content root is static, so without this later tests in the process would still look in
  // this fixture's folder.
  void TearDown() override { Resources::SetContentRoot(previousRoot); }
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

  TempDirectory folder;  // one per test process: suites run in parallel
  std::filesystem::path previousRoot;
  std::filesystem::path root;
};

TEST_F(AnimatorControllerAssetTest, LoadsByResourcePathOncePerEngine) {
  Engine engine;
  AnimatorControllerPtr first = AnimatorControllerAsset::Load("Animators/Referee");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, "Animators/Referee") << "named after its path when the file gives no name";
  EXPECT_EQ(AnimatorControllerAsset::Load("Animators/Referee"), first) << "shared, not read again";

  GameObject* referee = GameObject::Create("Ref");
  auto* animator = referee->AddComponent<Animator>();
  ASSERT_TRUE(animator->LoadController("Animators/Referee"));
  // Compares pointers: the component holds the very controller that the direct load returned.
  EXPECT_EQ(animator->Controller(), first);
  animator->SetBool("Count", true);
  EXPECT_TRUE(animator->GetBool("Count"));
}

TEST_F(AnimatorControllerAssetTest, MissingOrBrokenFilesKeepTheCurrentController) {
  Engine engine;
  GameObject* referee = GameObject::Create("Ref");
  auto* animator = referee->AddComponent<Animator>();
  ASSERT_TRUE(animator->LoadController("Animators/Referee"));
  LogCapture log;
  EXPECT_FALSE(animator->LoadController("Animators/Broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Animators/Broken"));
  EXPECT_TRUE(log.Contains("has no states"));
  EXPECT_FALSE(animator->LoadController("Animators/Missing"));
  // A path that climbs out of the content root is refused like a missing file.
  EXPECT_FALSE(animator->LoadController("../outside"));
  // After three failed loads the first controller is still the one in use.
  EXPECT_EQ(animator->Controller()->name, "Animators/Referee");
}

}  // namespace
}  // namespace engine
