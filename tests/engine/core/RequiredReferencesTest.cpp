/*
 * Checks that required reference fields left unset are reported, both by a direct call to Check
 * and as warnings after a scene load. The fixture registers two members of Rigged by name and
 * member pointer; the tests then create Rigged components, change what the fields hold and compare
 * the reports.
 */
#include "engine/core/RequiredReferences.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/BuildInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

// A component with one required reference, one required list and one free field.
class Rigged : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  std::vector<engine::Ref<engine::GameObject>> parts;
  engine::Ref<engine::GameObject> optional;
};

// Registration happens in the constructor, before a test body creates its first Rigged. The third
// field, optional, is not registered, so it stays null throughout without being reported.
class RequiredReferencesTest : public engine::HeadlessTest {
 protected:
  RequiredReferencesTest() {
    engine::RequiredReferences::Require("target", &Rigged::target);
    engine::RequiredReferences::Require("parts", &Rigged::parts);
  }
};

TEST_F(RequiredReferencesTest, UnsetEmptyAndDestroyedReferencesAreNamedWithTheObjectsPath) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* child = engine::GameObject::Create("Child");
  child->GetTransform().SetParent(&root->GetTransform(), false);
  child->SetActive(false);  // inactive objects are checked too
  Rigged* rigged = child->AddComponent<Rigged>();

  std::vector<engine::RequiredReferences::Missing> missing = engine::RequiredReferences::Check();
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[0].objectPath, "Root/Child");
  EXPECT_EQ(missing[0].field, "target");
  EXPECT_NE(missing[0].component.find("Rigged"), std::string::npos);
  EXPECT_EQ(missing[1].field, "parts");

  engine::GameObject* part = engine::GameObject::Create("Part");
  rigged->target = root;
  // One null entry makes the whole list count as unset, and it is reported once under the list's
  // name.
  rigged->parts = {part, nullptr};
  missing = engine::RequiredReferences::Check();
  ASSERT_EQ(missing.size(), 1u) << "a list with an empty entry is not set";
  rigged->parts = {part};
  EXPECT_TRUE(engine::RequiredReferences::Check().empty());

  // The list still has one entry after this, so a test of its length alone would miss that the
  // object is gone.
  engine::Object::DestroyImmediate(part);
  missing = engine::RequiredReferences::Check();
  ASSERT_EQ(missing.size(), 1u) << "a reference to a destroyed object is not set";
  EXPECT_EQ(missing[0].field, "parts");
}

TEST_F(RequiredReferencesTest, ADevelopmentBuildLogsEachUnsetReferenceAfterASceneLoad) {
  engine::SceneManager::RegisterScene("Rigged", [] { engine::GameObject::Create("Holder")->AddComponent<Rigged>(); });
  engine::RequiredReferences::LogAfterEachLoad();
  engine::RequiredReferences::LogAfterEachLoad();  // once per engine
  // The previous flag is kept and put back right after the load, so the change does not outlast
  // it.
  const bool development = engine::BuildInfo::IsDevelopmentBuild();
  engine::BuildInfo::SetDevelopmentBuild(true);
  engine::LogCapture log;
  engine::SceneManager::LoadScene("Rigged");
  engine::BuildInfo::SetDevelopmentBuild(development);
  int lines = 0;
  for (const engine::LogEntry& entry : log.Entries()) {
    if (entry.level == engine::LogLevel::Warning && entry.message.find("Holder") != std::string::npos) ++lines;
  }
  // Holder has two unset fields, hence two warnings. If the second LogAfterEachLoad call had added
  // another hook, there would be four.
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "required reference target unset"));
}

}  // namespace
