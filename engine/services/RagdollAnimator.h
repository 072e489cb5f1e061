#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ragdoll animator of a fighter model: the physics pose follows the animation with a
// rotate-to-pose force, can fall freely, and can switch to a free ragdoll and blend back.
// Headless it keeps that state (and blends the ragdoll amount over time) for the game and
// tests to read; the physics of the limbs is not simulated.
class RagdollAnimator : public Component {
 public:
  void SetFreeFall(bool freeFall) { freeFall_ = freeFall; }
  bool FreeFall() const { return freeFall_; }

  // How strongly the limbs are turned toward the animated pose (0..1).
  void SetRotateToPoseForce(float force);
  float RotateToPoseForce() const { return rotateToPoseForce_; }

  // Switches to a free ragdoll of `amount` (0 = animated, 1 = fully free), reached over
  // `blendSeconds` (0 = at once); an amount of 0 blends back to the animation.
  void SwitchToFreeRagdoll(float amount, float blendSeconds);
  float TargetAmount() const { return targetAmount_; }
  float BlendSeconds() const { return blendSeconds_; }
  // The ragdoll amount now.
  float Amount() const { return amount_; }
  bool IsFreeRagdoll() const { return Enabled() && amount_ > 0.0f; }

  // Advances the blend by `deltaTime` seconds (called by Update with the frame time).
  void Advance(float deltaTime);

  void Update() override;

 private:
  bool freeFall_ = false;
  float rotateToPoseForce_ = 1.0f;
  float amount_ = 0.0f;
  float targetAmount_ = 0.0f;
  float blendSeconds_ = 0.0f;
  float blendRate_ = 0.0f;  // amount per second while blending
};

}  // namespace engine
