#pragma once

#include "engine/core/Component.h"

namespace game {

// The ropes or cage: a fighter's body collider ("BodyP1", "BodyP2") meeting them plays the
// single-sound player on this object. The fighters' body colliders are triggers, so the ropes
// answer a trigger entry as well as a collision.
class CageHitSound : public engine::Component {
 public:
  void OnCollisionEnter(engine::Collider& other) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Hit(engine::Collider& other);
};

}  // namespace game
