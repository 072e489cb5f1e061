#pragma once

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class FighterStats;

// The look dressing: paints a fighter model from a fighter record. The body renderer is the
// skinned renderer of the model's "Mesh" child; its material slots are 0 body, 1 eyes,
// 2 gloves. Missing textures leave their slot empty; a missing bone or "Shorts" child skips
// that step. Nothing is ever switched off.
class FighterLook {
 public:
  // prisonerSetUp: the fight set-up's prisoner flag (a "BasePants" body then keeps its
  // gloves, hair, beard and shorts as the model has them).
  static void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model,
                             bool prisonerSetUp);
};

}  // namespace game
