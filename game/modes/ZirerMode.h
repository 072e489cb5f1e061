#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class MethodTable;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class FighterStats;
class LoadCustomPlayers;

// The survival lobby: a carousel of the player's own fighters with a dressed model, name, flag,
// strength and the shown fighter's survival record (waves, kills, defeats, health left of the
// maximum). Opening sets the mode "Survival"; every fighter shown becomes the career fighter,
// whose record the survival fight reads; its record is made on a first visit and its health
// raised when the fighter's maximum grew. Start makes the shown fighter "Player1".
class ZirerMode : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  static constexpr const char* Mode = "Survival";

  void Start() override;

  void SwitchPlayerRight();
  void SwitchPlayerLeft();
  void CreatePlayer();
  void CheckSurvivalProgress();
  void SurvivalFirstTime();
  void UpdateWaveStats();
  void StartSurvival();
  void Load_Saved_PlayerStats_To_GO(engine::GameObject* record, const std::string& fileName);
  void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model);

  // The survival maximum health: (H x P / 100 + H + B x H / 100) x 10 for health H, permanent
  // boost P and boosts B (per cent).
  static float SurvivalMaxHealth(float health, std::int32_t permanentBoost, std::int32_t boosts);

  engine::Ref<LoadCustomPlayers> LCP;
  engine::Ref<engine::GameObject> playerPos;
  std::string playerIdle = "Animators/SelectionAnimP1";
  engine::Ref<engine::GameObject> playerGO;
  engine::Ref<FighterStats> playerPrefab;
  std::int32_t playerCounter = 0;
  std::int32_t currentWave = 0, waveHighscore = 0, wavesSurvived = 0, tokensGathered = 0, infectedKilled = 0,
               mutantsKilled = 0, timesDefeated = 0;
  float maxHealth = 0.0f, remainingHealth = 0.0f, healthDebuff = 0.0f;
  engine::Ref<engine::Text> currentWaveText, highScoreWaveText, wavesSurvivedText, infectedKilledText,
      mutantsKilledText, timesDefeatedText, healthText, playerName, playerSurname, playerTotal;
  engine::Ref<engine::Image> healthBar, playerCountry;

 private:
  std::int32_t Count() const;
  engine::GameObject* recordObject_ = nullptr;
};

}  // namespace game
