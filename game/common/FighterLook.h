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
  // How a screen's dressing differs from the fight's.
  struct Options {
    // The fight set-up's prisoner flag (a "BasePants" body then keeps its gloves, hair, beard
    // and shorts as the model has them).
    bool prisonerSetUp = false;
    // The body material's property for the specular map.
    const char* specularProperty = "_SpecGlossMap";
    bool monsterTextures = true;  // a monster wears the zombie skin and normals
    bool shorts = true;           // paints the shorts
    bool prisonGloves = true;     // the prison challenge's gloves on the player's fighter
  };
  // The selection screens' dressing: the specular map on "_Spec"; no monster textures, shorts
  // or prison gloves.
  static Options SelectionLook();

  static void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model,
                             bool prisonerSetUp);
  static void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model,
                             const Options& options);
};

}  // namespace game
