/*
 * Moves a transform in a straight line over the ground toward a destination, one step per frame.
 * SetDestination only records the goal; Step moves and turns the transform and stores the velocity
 * it reached. Arrival does not clear the path, so HasPath stays true until ResetPath.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 Ground(Vector3 v) {
  return {v.x, 0.0f, v.z};
}

}  // namespace

Vector3 NavMeshAgent::GetTransformPosition() const {
  return GetTransform().Position();
}

void NavMeshAgent::Update() {
  Step(Time::DeltaTime());
}

bool NavMeshAgent::SetDestination(Vector3 destination) {
  if (!Finite(destination)) return false;
  destination_ = destination;
  hasPath_ = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  velocity_ = Vector3::Zero();
}

float NavMeshAgent::RemainingDistance() const {
  if (!hasPath_) return 0.0f;
  return Ground(destination_ - GetTransformPosition()).Magnitude();
}

void NavMeshAgent::Warp(Vector3 position) {
  if (Finite(position)) GetTransform().SetPosition(position);
}

void NavMeshAgent::Step(float deltaTime) {
  velocity_ = Vector3::Zero();
  // The negated comparison refuses a NaN time along with zero and negative ones.
  if (!hasPath_ || stopped_ || !(deltaTime > 0.0f)) return;
  Transform& transform = GetTransform();
  const Vector3 position = transform.Position();
  const Vector3 toTarget = Ground(destination_ - position);
  const float distance = toTarget.Magnitude();
  if (distance <= stoppingDistance_ || distance <= 1e-6f) return;
  const Vector3 direction = toTarget / distance;
  // At speed 3.5, 0.1 seconds allow 0.35 units, but 1.2 units away with a stopping distance of 1
  // only 0.2 are walked, a velocity of 2.
  const float travel = std::fmin(speed_ * deltaTime, distance - stoppingDistance_);
  if (travel > 0.0f) {
    transform.SetPosition(position + direction * travel);
    velocity_ = direction * (travel / deltaTime);
  }
  // Reached at speed 0 as well, so such an agent still turns on the spot.
  if (updateRotation_) {
    const Quaternion facing = Quaternion::LookRotation(direction, Vector3::Up());
    transform.SetRotation(Quaternion::RotateTowards(transform.Rotation(), facing, angularSpeed_ * deltaTime));
  }
}

}  // namespace engine
