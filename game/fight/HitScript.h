#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class HealthScript;
class InputScript;

// One hitbox of a fighter (a hand or a low leg with a capsule trigger). Armed by the attack,
// it lands one hit on the first contact with the opponent's body collider.
class HitScript : public engine::Component {
 public:
  static constexpr const char* PlayerBodyTag = "BodyP1";
  static constexpr const char* ComputerBodyTag = "BodyP2";

  void OnTriggerEnter(engine::Collider& other) override;

  // The impact particles of a landed hit.
  void PlayImpact(bool blocked, bool special);

  engine::Ref<game::InputScript> InputScript;
  bool HitCheckBool = false;
  engine::Ref<HealthScript> otherHealthScript;
  bool AI_Bool = false;
  engine::Ref<engine::ParticleSystem> basicImpact;
  engine::Ref<engine::ParticleSystem> specialImpact;
  engine::Ref<engine::ParticleSystem> blockedImpact;
};

}  // namespace game
