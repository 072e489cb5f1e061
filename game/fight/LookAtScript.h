#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// Turns a fighter (or the walking referee) toward the other fighter, measures the distance
// between them for the animator and plays the face's pain and anger expressions.
class LookAtScript : public engine::Component {
 public:
  void FixedUpdate() override;

  // Faces OtherOpponent at once.
  void InstantRotation();
  void ResetSmooth();
  void Z_Pain();
  void Z_Angry();

  // The look rotation toward OtherOpponent reduced to its turn about the vertical axis; false
  // when there is no direction to look along (the owner then keeps its rotation).
  bool TargetRotation(engine::Quaternion& target) const;

  engine::Ref<engine::GameObject> OtherOpponent;
  float TimerFloat = 0.0f;
  engine::Quaternion newRotation;
  float Distance = 0.0f;
  engine::Ref<engine::Animator> PlayerAnimator;
  engine::Ref<engine::Animator> MeshAnimator;
  bool FacingSmmoth = false;
  float T = 0.0f;
  std::int32_t noteachFrame = 0;
  bool isRef = false;

 private:
  void MeasureDistance();
  void Expression(const char* state);
};

}  // namespace game
