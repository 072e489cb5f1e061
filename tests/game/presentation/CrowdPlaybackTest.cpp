#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/presentation/FansRandomAnim.h"
#include "game/presentation/MeshVerts.h"
#include "game/presentation/PlayMeshSequence.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

using engine::Vector3;

// A crowd mesh of two vertices and one frame per height in `heights` (every vertex at that y).
std::shared_ptr<engine::Mesh> Frame(float y, int vertices = 3) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::vector<Vector3>(static_cast<std::size_t>(vertices), Vector3(0.0f, y, 0.0f)));
  mesh->SetTriangles({0, 1, 2});
  return mesh;
}

class CrowdPlaybackTest : public engine::HeadlessTest {
 protected:
  // Holders 0 and 1 are the not-in-game crowd, 2 and 3 stay in the fight, 3 is the smallest.
  game::PlayMeshSequence* Playback(std::vector<float> heights) {
    engine::Engine::BuildScope scope;
    engine::GameObject* object = engine::GameObject::Create("CrowdPlayback");
    auto* playback = object->AddComponent<game::PlayMeshSequence>();
    notInGame = engine::GameObject::Create("Not_IngameCrowed");
    notInGame->SetActive(false);
    playback->Not_IngameCrowed_GO = notInGame;
    for (float y : heights) playback->CompleteMeshSequence.push_back(Frame(y));
    auto* baked = object->AddComponent<game::MeshVerts>();
    baked->playMeshSeq = playback;
    baked->Activate = true;
    baked->Update();
    playback->meshVerts = baked;
    for (int i = 0; i < 4; ++i) {
      auto* filter = engine::GameObject::Create("Holder " + std::to_string(i))->AddComponent<engine::MeshFilter>();
      filter->SetSharedMesh(Frame(0.0f));
      holders.push_back(filter);
      playback->AllMeshFilder.emplace_back(filter);
    }
    playback->Not_IngameCrowed = {holders[0], holders[1]};
    playback->Smallest_Not_IngameCrowed = {holders[3]};
    return playback;
  }
  std::string Shown(int i) const { return holders[static_cast<std::size_t>(i)]->SharedMesh()->Name(); }
  static float Height(const std::shared_ptr<engine::Mesh>& mesh) { return mesh->Vertices().front().y; }

  engine::GameObject* notInGame = nullptr;
  std::vector<engine::MeshFilter*> holders;
};

TEST_F(CrowdPlaybackTest, TheBakedFramesPlayFromFrameOneAndWrap) {
  auto* p = Playback({0.0f, 1.0f, 2.0f});
  StepFrame();  // creation and the first tick at once
  EXPECT_EQ(p->Stored_Vertices.size(), 3u);
  EXPECT_FALSE(p->meshVerts);
  EXPECT_EQ(Shown(0), "123") << "entry 0 shows the first shared mesh";
  EXPECT_FLOAT_EQ(Height(p->DummyCopy2), 1.0f) << "frame 1 first";
  StepSeconds(1.0f / 30.0f + 0.001f);
  EXPECT_FLOAT_EQ(Height(p->DummyCopy2), 2.0f);
  StepSeconds(1.0f / 30.0f);
  EXPECT_FLOAT_EQ(Height(p->DummyCopy2), 0.0f) << "then frame 0 after the wrap";
}

// Outside the fighting every holder shows the one mesh; while the fighters fight the in-game
// holders (from the not-in-game list's length - 1 on) play the second; with LessCrowed only the
// smallest crowd plays the third.
TEST_F(CrowdPlaybackTest, TheLevelOfDetailFollowsTheNotInGameCrowd) {
  auto* p = Playback({0.0f, 1.0f});
  notInGame->SetActive(true);
  StepFrame();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(i), "123") << i;
  notInGame->SetActive(false);
  StepSeconds(0.05f);
  EXPECT_FALSE(p->CalcIngameCrowed);
  EXPECT_EQ(Shown(0), "123") << "before the in-game part: keeps its last mesh";
  for (int i = 1; i < 4; ++i) EXPECT_EQ(Shown(i), "1234") << i;
  p->LessCrowed = true;
  StepSeconds(0.05f);
  EXPECT_EQ(Shown(3), "12345");
  EXPECT_EQ(Shown(2), "1234");
  p->NoCrowed = true;
  holders[3]->SetSharedMesh(Frame(0.0f));
  StepSeconds(0.05f);
  EXPECT_EQ(Shown(3), "");
}

TEST_F(CrowdPlaybackTest, OneFrameShowsFrameZeroOnEveryTick) {
  auto* p = Playback({5.0f});
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(Height(p->DummyCopy2), 5.0f);
  EXPECT_EQ(p->Counter, 0);
}

// No frames: a tick writes nothing; a frame of another vertex count is skipped, said once; an
// empty not-in-game list plays from the first holder.
TEST_F(CrowdPlaybackTest, MissingOrMismatchedFramesAreSkipped) {
  auto* none = Playback({});
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(Height(none->DummyCopy2), 0.0f);
  engine::LogCapture log;
  holders.clear();
  auto* p = Playback({1.0f, 2.0f});
  p->Not_IngameCrowed.clear();
  StepFrame();
  p->Stored_Vertices[1] = std::vector<Vector3>(7);
  StepSeconds(0.2f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(Shown(0), "1234");
}

TEST_F(CrowdPlaybackTest, WithoutACrowdHolderThereIsNoPlayback) {
  engine::LogCapture log;
  auto* p = engine::GameObject::Create("Empty")->AddComponent<game::PlayMeshSequence>();
  StepSeconds(0.1f);
  EXPECT_EQ(p->DummyCopy, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no playback"));
}

// The cut-scene crowd plays its own counter in the first shared mesh.
TEST_F(CrowdPlaybackTest, ACutSceneCrowdPlaysTheFirstMeshUntilCleared) {
  auto* p = Playback({0.0f, 1.0f, 2.0f});
  p->NoMeshSeq = true;
  StepFrame();
  auto* extra = engine::GameObject::Create("CutScene")->AddComponent<engine::MeshFilter>();
  p->Add_CutScene_Crowed({extra});
  StepSeconds(0.04f);
  EXPECT_EQ(extra->SharedMesh()->Name(), "123");
  EXPECT_EQ(p->CounterCutScenes, 1);
  p->ClearCrowedCutScenes();
  EXPECT_TRUE(p->CutSceneMeshFilter.empty());
}

class FansTest : public engine::HeadlessTest {};

TEST_F(FansTest, AFanPicksAStateAtCreationAndAfterEachInterval) {
  auto* animator = engine::GameObject::Create("Fan")->AddComponent<engine::Animator>();
  struct Case {
    float interval;
    int picksIn10Frames;
  };
  for (const Case& c : {Case{0.0f, 10}, Case{0.1f, 1}}) {
    engine::Engine::BuildScope scope;
    auto* fan = animator->GetGameObject().AddComponent<game::FansRandomAnim>();
    fan->FanAnimC = animator;
    fan->IntervallTime = c.interval;
    (void)c.picksIn10Frames;
  }
  auto fans = animator->GetGameObject().GetComponents<game::FansRandomAnim>();
  ASSERT_EQ(fans.size(), 2u);
  StepFrame();
  EXPECT_GE(fans[0]->RandomAnimtation, 1);
  EXPECT_LE(fans[0]->RandomAnimtation, 3);
  EXPECT_FLOAT_EQ(fans[0]->timer, 0.0f) << "interval 0: a new pick on every frame";
  EXPECT_GT(fans[1]->timer, 0.0f);
  StepFrames(6);  // 7 frames of 1/60 s: past 0.1 s
  EXPECT_LT(fans[1]->timer, 0.1f);
}

}  // namespace
