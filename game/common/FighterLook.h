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
// that step. Only the challenge screen and the older rig take a "Shorts" object away.
class FighterLook {
 public:
  // How a screen's dressing differs from the fight's.
  struct Options {
    // The fight set-up's prisoner flag (a "BasePants" body then keeps its gloves, hair, beard
    // and shorts as the model has them).
    bool prisonerSetUp = false;
    // The body material's property for the specular map.
    const char* specularProperty = "_SpecGlossMap";
    bool monsterTextures = true;    // a monster wears the zombie skin and normals
    bool shorts = true;             // paints the shorts
    bool prisonGloves = true;       // the prison challenge's gloves on the player's fighter
    bool modeGloves = true;         // the prison and rumble challenges' gloves at all
    bool faceAndSlimShapes = true;  // body blend shapes 5 Afro, 6 Chinese and 9 Slim
    bool whiteExceptions = true;    // "Santa Hat" and the masks stay untinted
    bool santaHatTinted = false;    // "Santa Hat" takes the hair colour even so
    // Beards: every skinned beard takes the fight's shapes, or only "Beard Wood" its fat on shape 1.
    bool onlyBeardWoodShape = false;
    bool slimShape = true;                // body blend shape 9 Slim (with faceAndSlimShapes)
    bool bodyShapes = true;               // any body blend shape at all
    bool skinByName = false;              // the skin is "Skins/" + Name, not Skin_Name
    bool meshRendererColourOnly = false;  // hair and beard tinted only on a plain mesh renderer
    // The challenge screen's shorts: with PantsBool (off "BasePants") the "Shorts" object goes;
    // without, the shorts wear "Clothes/" + Shorts_Name.
    bool challengeShorts = false;
  };
  // The selection screens' dressing: the specular map on "_Spec"; no monster textures, shorts
  // or prison gloves.
  static Options SelectionLook();
  // The league screen's player: the selection's, with "Santa Hat" tinted like any hair and no
  // mode gloves.
  static Options LeagueLook();
  // The creation screen's preview: "_Spec", no face or slim shapes, every hair and beard tinted,
  // only "Beard Wood" reshaped, no shorts, no mode gloves.
  static Options CreationPreview();

  // The menu previews (attribute training, club, versus and celebrations): the selection's
  // without the slim shape and the mode gloves.
  static Options PreviewLook();
  // The multiplayer fighter's preview: the slim shape too.
  static Options MultiplayerPreviewLook();
  // A challenge road's fighter: skin by name, no body shapes, hair and beard tinted on plain
  // renderers with no exceptions, the challenge's shorts.
  static Options ChallengeLook();

  // The older rig's dressing ("Bip001 Head", "_DiffuseBase", the tattoo overlay, gloves on
  // slot 1 and then on slot 0).
  static void OlderRig(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model);

  static void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model,
                             bool prisonerSetUp);
  static void ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model,
                             const Options& options);
};

}  // namespace game
