/*
 * Holds effects that a fighter's clips trigger by method name. Rotation_TO_Fix sets a fixed lying
 * pose for a knock-out clip, while RipOffShirt starts the shirt's animation and schedules
 * DestroyT_shirt, with T_Shirt carrying the found object between the two.
 */
#include "game/fight/FixRotationOnKeyFrame.h"

#include <array>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/LookAtScript.h"

namespace game {

namespace {

// Without a height the fighter's current one is kept.
struct LyingPose {
  const char* animation;
  float eulerX;
  float eulerZ;
  std::optional<float> height;
};

const std::array<LyingPose, 6> kLyingPoses = {{
    {"KOStomach 1", 0.063975f, -0.0185f, std::nullopt},
    {"KOFront", 3.61f, -0.122f, 0.993f},
    {"LeftHitKO", 4.193f, -0.2218f, 0.994f},
    {"RightHitKO", 4.376f, -1.037f, 0.994f},
    {"AnyKO", 4.376f, -1.037f, 0.994f},
    {"FrontKickKO", 4.376f, -1.037f, 0.994f},
}};

constexpr float kShirtSeconds = 0.6f;

}  // namespace

void FixRotationOnKeyFrame::RegisterMethods(engine::MethodTable& table) {
  table.Add("Rotation_TO_Fix", &FixRotationOnKeyFrame::Rotation_TO_Fix);
  table.Add("RipOffShirt", &FixRotationOnKeyFrame::RipOffShirt);
  table.Add("DestroyT_shirt", &FixRotationOnKeyFrame::DestroyT_shirt);
}

void FixRotationOnKeyFrame::Rotation_TO_Fix(std::string AnimationString) {
  for (const LyingPose& pose : kLyingPoses) {
    // An unlisted clip name changes nothing, not even the look-at script.
    if (AnimationString != pose.animation) {
      continue;
    }
    if (auto* look = GetGameObject().GetComponent<LookAtScript>()) {
      // Switched off and not turned back on here.
      look->SetEnabled(false);
    }
    engine::Transform& own = GetTransform();
    const engine::Vector3 euler = own.EulerAngles();
    // The current y angle is kept, so the fighter lies in the direction it was facing.
    own.SetEulerAngles({pose.eulerX, euler.y, pose.eulerZ});
    if (pose.height) {
      const engine::Vector3 position = own.Position();
      own.SetPosition({position.x, *pose.height, position.z});
    }
    return;
  }
}

void FixRotationOnKeyFrame::RipOffShirt() {
  T_Shirt = TransformDeepChildExtension::FindDeepChild(GetTransform(), "RippedShirt");
  if (T_Shirt) {
    if (auto* animator = T_Shirt->GetGameObject().GetComponent<engine::Animator>()) {
      animator->SetEnabled(true);
    }
    // The string must match the name registered above.
    Invoke("DestroyT_shirt", kShirtSeconds);
  }
  // The scream does not depend on a shirt being found.
  if (ScreamSoundGO) {
    if (auto* scream = ScreamSoundGO->GetComponent<PlaySingleAudio>()) {
      scream->SucessSound();
    }
  }
}

void FixRotationOnKeyFrame::DestroyT_shirt() {
  // Checked again because the shirt may have gone during the 0.6 seconds.
  if (T_Shirt) {
    engine::Object::Destroy(&T_Shirt->GetGameObject());
  }
}

}  // namespace game
