#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/FighterLook.h"

namespace game {

class FighterStats;

// A fighter shown on a screen: the body model "PrefabMeshes/" + Prefab_MeshName placed at a
// holder's position and rotation, dressed from the record, given its animator controller and
// parented to the holder; the holder's previous model goes first.
class FighterModel {
 public:
  // The model, or null when the holder or the body model is missing (the previous one is gone
  // either way). `scale` is the model's local scale on all three axes.
  static engine::GameObject* Show(FighterStats& record, engine::GameObject* holder,
                                  engine::Ref<engine::GameObject>& previous, const std::string& controller,
                                  const FighterLook::Options& look, float scale = 1.0f);
};

}  // namespace game
