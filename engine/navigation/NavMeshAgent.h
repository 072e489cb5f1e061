#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

// A walker that heads straight for its destination over the ground plane (x and z; its height
// stays), at Speed() units a second, and stops StoppingDistance() short of it. It turns toward
// where it walks at AngularSpeed() degrees a second when UpdateRotation() is set.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent&) = default;

  void Update() override;

  // Sets the point to walk to; returns false (and keeps the old one) for a non-finite point.
  bool SetDestination(Vector3 destination);
  Vector3 Destination() const { return hasPath_ ? destination_ : GetTransformPosition(); }
  // Forgets the destination: the agent stands.
  void ResetPath();
  bool HasPath() const { return hasPath_; }
  // Ground distance to the destination, 0 without one.
  float RemainingDistance() const;
  // Moves the agent at once, keeping its destination.
  void Warp(Vector3 position);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }
  float StoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance > 0.0f ? distance : 0.0f; }
  float AngularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond > 0.0f ? degreesPerSecond : 0.0f; }
  bool IsStopped() const { return stopped_; }
  void SetIsStopped(bool stopped) { stopped_ = stopped; }
  bool UpdateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }
  // The velocity of the last step.
  Vector3 Velocity() const { return velocity_; }

  // One step of `deltaTime` seconds (the frame call uses the frame time).
  void Step(float deltaTime);

 private:
  Vector3 GetTransformPosition() const;

  Vector3 destination_;
  Vector3 velocity_;
  float speed_ = 3.5f;
  float stoppingDistance_ = 0.0f;
  float angularSpeed_ = 120.0f;
  bool hasPath_ = false;
  bool stopped_ = false;
  bool updateRotation_ = true;
};

}  // namespace engine
