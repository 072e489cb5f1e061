#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class FighterStats;

// Dresses a model of the older fighter rig ("Bip001 Head") from a record.
class Show_PrefabFighterVisual : public engine::Component {
 public:
  void ShowFighter(FighterStats& Playerer_Script2);
  void ChangeTextures(FighterStats& Playerer_Script);

  engine::Ref<engine::SkinnedMeshRenderer> PlayerMesh;
  engine::Ref<engine::GameObject> PlayerGO;
};

}  // namespace game
