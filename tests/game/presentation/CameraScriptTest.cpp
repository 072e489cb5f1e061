#include "game/presentation/CameraScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

class CameraScriptTest : public engine::HeadlessTest {};

// Every ground hit moves the ground view about its start values: offsets and distance by less
// than 0.3 either way, the angle by less than 15 degrees, each draw on its own.
TEST_F(CameraScriptTest, AGroundHitDrawsTheGroundViewAboutItsStartValues) {
  auto* cam = engine::GameObject::Create("MainCamera")->AddComponent<game::CameraScript>();
  cam->StartGround__Offset = engine::Vector3(0.0f, 1.5f, -2.0f);
  cam->StartDistanceCamMid = 2.0f;
  cam->StartGroundAngle = 30.0f;
  engine::Random::InitState(7);
  std::set<float> angles;
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 400; ++i) {
    cam->RandomCamMovementGround();
    const engine::Vector3 o = cam->Ground_Offset;
    EXPECT_EQ(o, cam->RandomOffset);
    EXPECT_GE(o.x, -0.3f);
    EXPECT_LT(o.x, 0.3f);
    EXPECT_GE(o.y, 1.2f);
    EXPECT_LT(o.y, 1.8f);
    EXPECT_GE(o.z, -2.3f);
    EXPECT_LT(o.z, -1.7f);
    EXPECT_GE(cam->DistanceCamMid, 1.7f);
    EXPECT_LT(cam->DistanceCamMid, 2.3f);
    EXPECT_GE(cam->GroundAngle, 15.0f);
    EXPECT_LT(cam->GroundAngle, 45.0f);
    angles.insert(cam->GroundAngle);
    lowest = std::min(lowest, o.x);
    highest = std::max(highest, o.x);
  }
  EXPECT_GT(angles.size(), 200u);  // the draws vary
  EXPECT_LT(lowest, -0.25f);
  EXPECT_GT(highest, 0.25f);
  // The start values stay: the next hit draws about them again.
  EXPECT_EQ(cam->StartGround__Offset, engine::Vector3(0.0f, 1.5f, -2.0f));
  cam->AddExtraMovment();  // does nothing
  EXPECT_EQ(cam->StartDistanceCamMid, 2.0f);
}

}  // namespace
