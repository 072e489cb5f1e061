#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// Health, stamina, critical events and meters of one fighter.
class HealthScript : public engine::Component {
 public:
  void GetLife2(float, float) {}
  void UpdateLife(float) {}

  std::vector<std::shared_ptr<engine::Sprite>> PunchImage;
  std::vector<std::shared_ptr<engine::Sprite>> KickImage;
  std::vector<std::shared_ptr<engine::Sprite>> GroundImage;
  std::vector<std::shared_ptr<engine::Sprite>> SubmissionImage;
  float life = 0.0f;
  float energy = 0.0f;
  float StartLife = 0.0f;
  float StartEnergy = 0.0f;
  std::int32_t BlockCounter2 = 0;
  float DefenceValue = 1.0f;
  bool TutorialBool = false;
  bool CountBlocking_Tutorial = false;
  bool TutorialBool_Critical = false;
  std::int32_t CriticalInt = 0;
  engine::Ref<engine::GameObject> MainCamGO;
  bool AI_Bool = false;
};

}  // namespace game
