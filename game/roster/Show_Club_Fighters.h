#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/common/FighterStats.h"
#include "game/roster/FighterPreview.h"

namespace engine {
class Image;
class MethodTable;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

// The club screen: the player swipes through the own fighters (the owned roster on the same
// object), each shown as a dressed model with its boosted stats; the fighter shown becomes the
// career fighter and the player's fighter. Its button spends a permanent boost point on it.
class Show_Club_Fighters : public FighterPreview {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
  void SwipeLeft();
  void SwipeRight();
  engine::Routine PermBoostFX(float waitTime);
  void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                      engine::GameObject* PlayerGO);

  engine::Ref<engine::GameObject> PermBoostSEQ;  // the permanent boost's effect
  std::vector<engine::Ref<engine::GameObject>> AllAvaibleFighters;
  std::int32_t Player1Counter = 0;

 protected:
  void StatsShown(const FighterStats& record, const std::string& total) override;
  void BoostEffect() override;

 private:
  void Step(int step);
};

}  // namespace game
