#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

// A sudden rage of one side, at most once per fight: every Interval seconds it draws a chance of
// RandomRangePercentage percent; a raging fighter gets its stamina refilled, moves faster while
// the opponent slows and, for the computer, attacks more often, for 8.75 s.
class RandomRage : public engine::Component {
 public:
  static constexpr float RageSeconds = 8.75f;

  void Start() override;
  void Update() override;

  void MoreDamage();
  void ReduceDamage();
  void RageSoundFunc();
  // Back to waiting; neither clears RageBoolOnce.
  void Reset();
  void StartAgain();

  float RandomRangePercentage = 0.0f;
  float Interval = 0.0f;
  float AddDamageValue = 0.0f;
  engine::Ref<engine::GameObject> SoundsGO;
  float RandomTimer = 0.0f;
  bool RageBool = false;
  engine::Ref<engine::GameObject> RageImgPlayer;
  engine::Ref<engine::GameObject> RageBGImage;
  float RageTimer = 0.0f;
  bool RageBoolOnce = false;
  float StartEnergyRegen = 0.0f;
  std::shared_ptr<engine::AudioClip> RageSound;
  bool AIBool = false;
  bool TutorialBool = false;
  engine::Ref<engine::GameObject> TutorialGO;
  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  engine::Ref<engine::GameObject> MainCamGO;
  engine::Ref<engine::GameObject> SubCamGO;
  float GetSpeedFP1 = 0.0f;
  float GetSpeedFP2 = 0.0f;
  float BaseSpeedP1 = 0.0f;
  float BaseSpeedP2 = 0.0f;

 private:
  // Both fighters' "Speed" times the given factors.
  void ScaleSpeeds(float player1, float player2);
  void RestoreSpeeds();
};

}  // namespace game
