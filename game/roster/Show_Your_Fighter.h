#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace engine {
class Image;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

// A challenge screen's fighter: in a challenge road's mode it shows the road's fighter (the
// entry file's "Name") as a dressed model from its roster template, with its flag and weight
// class; the boost display on RecalcBoosts shows its stats.
class Show_Your_Fighter : public engine::Component {
 public:
  void Start() override;
  void CheckGameMode(const std::string& GameModeString);
  // Shows the template of that name (a scene instance made at the holder, gone at the end).
  void CreatePlayer1(const std::string& Player_To_Load, engine::GameObject* Player_GO);
  void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh, FighterStats& Playerer_Script,
                      engine::GameObject* PlayerGO);

  engine::Ref<engine::GameObject> Player1GO;
  engine::Ref<FighterStats> Script_Prefab_Player1;
  engine::Ref<engine::GameObject> PreviousPlayer1GO;
  engine::Ref<engine::Image> Player1FlagImage, Player1WeightClassImage, Player1_WeightClassImage;
  engine::Ref<engine::GameObject> RecalcBoosts;
};

}  // namespace game
