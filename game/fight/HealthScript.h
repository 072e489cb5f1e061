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
class SkinnedMeshRenderer;
class Text;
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
  float DefenceValue = 1.0f;
  bool TutorialBool = false;
  bool CountBlocking_Tutorial = false;
  bool TutorialBool_Critical = false;
  std::int32_t CriticalInt = 0;
  engine::Ref<engine::GameObject> MainCamGO;
  bool AI_Bool = false;

  // Used by the set-up and the director.
  void GetEnergy(float) {}
  void GetUpGround() {}
  void LayDownGround() {}
  void Restart() {}
  float Defence = 0.0f;
  float MaxEnergyPool = 0.0f;
  float LifeFloat2 = 0.0f;
  std::int32_t MaxStepsCounter = 0;
  float PlayerSpeed = 1.0f;
  float StaminaBoost = 1.0f;
  float SpeedBoostF = 1.0f;
  float DamageBoostF = 1.0f;
  std::int32_t counterat = 0;
  std::vector<std::string> SpecialGenerationList;
  std::int32_t GroundPunchIntervall2 = 0;
  engine::Ref<engine::SkinnedMeshRenderer> PlayerMeshM;
  engine::Ref<engine::GameObject> criticalFX;
  std::int32_t MinusBlockToWeak = 0;
  bool gameOver = false;
  bool DontCalcITonEndBool = false;
  float critcialMultiplayerregen = 0.0f;
  bool MultiplayerBool = false;
  bool CriticalDamageBool2 = false;
  std::int32_t InCriticalCounter = 0;
  bool BetweenTheRoundsRegen = false;
  engine::Ref<engine::Text> punchesLandedText;
};

}  // namespace game
