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
}  // namespace engine

namespace game {

class FighterStats;

// The fight set-up: builds both fighters from their records and save files.
class SpawnScript : public engine::Component {
 public:
  // Applies "<saveFileName>.txt" onto the fighter record of the given fighter object (a fresh
  // copy of its template); missing tags keep the template's values.
  void Load_Saved_PlayerStats_To_GO(engine::GameObject* fighter, const std::string& saveFileName);
  // Paints the fighter model from the record (the look dressing), with this set-up's
  // prisoner flag.
  void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model);

  bool MultiplayerBool = false;
  bool isPrisoner = false;
  bool TutorialBool = false;
  float TotalStrengthP1 = 0.0f;
  float TotalStrengthP2 = 0.0f;
  void CreateNextZombie() {}
  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<FighterStats> Script_Prefab_Player2;
  std::int32_t Load_All_Boosts = 0;
};

}  // namespace game
