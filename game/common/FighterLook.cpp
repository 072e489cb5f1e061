/*
 * Dresses a fighter model from its record: skin textures, body shapes, gloves, hair, beard and
 * shorts. The preset functions build an Options value that switches steps of ChangeTextures on or
 * off. OlderRig is a separate path with its own property and bone names and takes no Options.
 * Order matters in both, because a later write to the same material property replaces the earlier
 * one. Both also run the record's colour methods, so the record is not read-only here.
 */
#include "game/common/FighterLook.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"

namespace game {

namespace {

constexpr int kBodySlot = 0;
constexpr int kEyesSlot = 1;
constexpr int kGlovesSlot = 2;

// Null for a missing renderer or an index past its materials. Callers can therefore pass the
// result of a component lookup unchecked, and the step is skipped when nothing is there.
std::shared_ptr<engine::Material> Slot(engine::Renderer* renderer, int index) {
  if (renderer == nullptr || index < 0 || index >= renderer->MaterialCount()) {
    return nullptr;
  }
  return renderer->GetMaterial(index);
}

void SetTexture(engine::Renderer* renderer, int slot, const std::string& property, const std::string& path) {
  // The texture is loaded only once the slot is known to exist.
  if (auto material = Slot(renderer, slot)) {
    material->SetTexture(property, GameContent::LoadTexture(path));
  }
}

void SetBlendShape(engine::SkinnedMeshRenderer* renderer, int index, float weight) {
  // A mesh with too few shapes skips the write: a count of 3 accepts indices 0 to 2. Only the
  // upper end is checked, so callers must pass an index of 0 or more.
  if (renderer != nullptr && index < renderer->BlendShapeCount()) {
    renderer->SetBlendShapeWeight(index, weight);
  }
}

// The plain or skinned renderer of a hair, beard or shorts object.
engine::Renderer* RendererOf(engine::GameObject& object) {
  if (auto* plain = object.GetComponent<engine::MeshRenderer>()) {
    return plain;
  }
  return object.GetComponent<engine::SkinnedMeshRenderer>();
}

// Tints material slot 0 alone. With plainOnly, an object that has just a skinned renderer keeps
// its own colour.
void Paint(engine::GameObject& object, const engine::Color& colour, bool plainOnly = false) {
  engine::Renderer* renderer = plainOnly ? object.GetComponent<engine::MeshRenderer>() : RendererOf(object);
  if (renderer != nullptr) {
    if (auto material = Slot(renderer, 0)) {
      material->SetMainColor(colour);
    }
  }
}

// Gates the body and shorts blend shapes. Under any other mesh name, the empty one included, those
// weights stay as the model has them.
bool IsDressableBody(const std::string& mesh) {
  return mesh == "Base" || mesh == "BasePants";
}

}  // namespace

// The base for the league, preview, multiplayer and challenge looks, so a change here reaches them
// too. modeGloves stays on, which means the rumble gloves can still appear while the prison ones
// cannot.
FighterLook::Options FighterLook::SelectionLook() {
  Options o;
  o.specularProperty = "_Spec";
  o.monsterTextures = false;
  o.shorts = false;
  o.prisonGloves = false;
  return o;
}

FighterLook::Options FighterLook::LeagueLook() {
  Options o = SelectionLook();
  o.santaHatTinted = true;
  o.modeGloves = false;
  return o;
}

FighterLook::Options FighterLook::CreationPreview() {
  // Starts from the fight's defaults and not from SelectionLook, so later changes to that preset
  // do not carry over to this one.
  Options o;
  o.specularProperty = "_Spec";
  o.monsterTextures = false;
  o.shorts = false;
  o.prisonGloves = false;
  o.modeGloves = false;
  o.faceAndSlimShapes = false;
  o.whiteExceptions = false;
  o.onlyBeardWoodShape = true;
  return o;
}

FighterLook::Options FighterLook::PreviewLook() {
  Options o = SelectionLook();
  o.modeGloves = false;
  // Turns off shape 9 alone; shapes 5 and 6 are still set because faceAndSlimShapes stays on.
  o.slimShape = false;
  return o;
}

FighterLook::Options FighterLook::MultiplayerPreviewLook() {
  Options o = PreviewLook();
  o.slimShape = true;
  return o;
}

FighterLook::Options FighterLook::ChallengeLook() {
  Options o = PreviewLook();
  o.skinByName = true;
  // Overrides every other body shape option, since ChangeTextures tests it first.
  o.bodyShapes = false;
  o.whiteExceptions = false;
  o.meshRendererColourOnly = true;
  // Independent of the shorts option, which stays off here: the two guard separate blocks that
  // load from different folders.
  o.challengeShorts = true;
  return o;
}

void FighterLook::ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model,
                                 bool prisonerSetUp) {
  // The fight's own dressing: every option at its default except the prisoner flag.
  Options options;
  options.prisonerSetUp = prisonerSetUp;
  ChangeTextures(body, record, model, options);
}

void FighterLook::ChangeTextures(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model,
                                 const Options& options) {
  const bool prisonerSetUp = options.prisonerSetUp;
  // A monster's branch sets neither the specular map nor the eyes, so both stay as the model has
  // them. With monsterTextures off, a monster is dressed from the ordinary folders like anyone
  // else.
  if (record.monster && options.monsterTextures) {
    SetTexture(body, kBodySlot, "_BaseMap", "ZombieSkins/" + record.Skin_Name);
    SetTexture(body, kBodySlot, "_BumpMap", "ZombieNormals/" + record.NormalMap_Name);
  } else {
    SetTexture(body, kBodySlot, "_BaseMap", "Skins/" + (options.skinByName ? record.Name : record.Skin_Name));
    SetTexture(body, kBodySlot, "_BumpMap", "Normalmap/" + record.NormalMap_Name);
    SetTexture(body, kBodySlot, options.specularProperty, "SpecularMap/" + record.SpecularMap_Name);
    SetTexture(body, kEyesSlot, "_BaseMap", "Eyes/" + record.Eyes_Name);
  }

  const std::string& mesh = record.Prefab_MeshName;
  if (IsDressableBody(mesh) && options.bodyShapes) {
    SetBlendShape(body, 2, record.Fat);
    SetBlendShape(body, 3, record.Muscle);
    if (options.faceAndSlimShapes) {
      SetBlendShape(body, 5, record.Afrof);
      SetBlendShape(body, 6, record.Chinesef);
      if (options.slimShape) SetBlendShape(body, 9, record.Slim);
    }
  }

  // An empty mesh name passes here although it got no body shapes above. "BasePants" passes only
  // outside the prisoner set-up, and any other named mesh skips everything down to the mode
  // gloves.
  if (mesh == "Base" || mesh.empty() || (mesh == "BasePants" && !prisonerSetUp)) {
    const std::string gloves = "Gloves/" + record.Gloves_Name;
    SetTexture(body, kGlovesSlot, engine::Material::MainTextureProperty, gloves);

    engine::Transform* head = model != nullptr
                                  ? TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "mixamorig:Head")
                                  : nullptr;
    if (head != nullptr) {
      for (engine::Transform* childTransform : head->Children()) {
        engine::GameObject& child = childTransform->GetGameObject();
        const std::string& name = child.Name();
        // The empty test keeps a record without hair from matching a child with an empty name.
        // Children that do not match are left as they are, not switched off.
        if (!record.Hair_Name.empty() && name == record.Hair_Name) {
          child.SetActive(true);
          // Both colour methods run before HairColorSetup is read for the tint, so keep them ahead
          // of Paint.
          record.HairColorSwitch();
          record.ColorSwitchFunc();
          // White needs whiteExceptions on and santaHatTinted off. In the league look the second
          // is on, so the hat takes the hair colour.
          Paint(child,
                name == "Santa Hat" && options.whiteExceptions && !options.santaHatTinted ? engine::Color::White()
                                                                                          : record.HairColorSetup,
                options.meshRendererColourOnly);
        }
        if (!record.Beard_Name.empty() && name == record.Beard_Name) {
          child.SetActive(true);
          record.HairColorSwitch();
          record.ColorSwitchFunc();
          // Matches "Mask" anywhere in the name, with that capital. The continue skips the blend
          // shapes below as well as the tint, but the object has already been switched on.
          if (options.whiteExceptions && record.Beard_Name.find("Mask") != std::string::npos) {
            continue;
          }
          Paint(child, record.HairColorSetup, options.meshRendererColourOnly);
          if (auto* skinned = child.GetComponent<engine::SkinnedMeshRenderer>()) {
            // Fat sits on a different shape depending on the beard: index 1 on "Beard 2", index 2
            // on the others, where index 1 carries Afrof. With onlyBeardWoodShape, beards other
            // than "Beard Wood" keep their weights.
            if (options.onlyBeardWoodShape) {
              if (name == "Beard Wood") SetBlendShape(skinned, 1, record.Fat);
            } else if (name == "Beard 2") {
              SetBlendShape(skinned, 1, record.Fat);
            } else {
              SetBlendShape(skinned, 1, record.Afrof);
              SetBlendShape(skinned, 2, record.Fat);
            }
          }
        }
      }
    }

    engine::Transform* shorts =
        model != nullptr ? TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Shorts") : nullptr;
    if (options.shorts && !record.PantsBool && shorts != nullptr) {
      engine::GameObject& shortsObject = shorts->GetGameObject();
      if (auto material = Slot(RendererOf(shortsObject), 0)) {
        material->SetMainTexture(GameContent::LoadTexture("Shorts/" + record.Shorts_Name));
      }
      // The shorts follow the body's fat and muscle so that the cloth fits it, but on shapes 0 and
      // 1 where the body uses 2 and 3.
      if (IsDressableBody(mesh)) {
        auto* skinned = shortsObject.GetComponent<engine::SkinnedMeshRenderer>();
        SetBlendShape(skinned, 0, record.Fat);
        SetBlendShape(skinned, 1, record.Muscle);
      }
    }

    // An empty Shorts_Name skips the whole block, so even a fighter with PantsBool then keeps the
    // "Shorts" object. A "BasePants" body with PantsBool keeps it too.
    if (options.challengeShorts && shorts != nullptr && !record.Shorts_Name.empty()) {
      engine::GameObject& shortsObject = shorts->GetGameObject();
      if (record.PantsBool && mesh != "BasePants") {
        engine::Object::Destroy(&shortsObject);
      } else if (!record.PantsBool) {
        if (auto material = Slot(shortsObject.GetComponent<engine::SkinnedMeshRenderer>(), 0)) {
          material->SetMainTexture(GameContent::LoadTexture("Clothes/" + record.Shorts_Name));
        }
      }
    }

    SetTexture(body, kGlovesSlot, engine::Material::MainTextureProperty, gloves);
  }

  // Comes after the ordinary gloves so that a mode's pair replaces them, and runs for any mesh
  // name. The store is asked for "Player1" only once it is ready, and a fighter whose Name differs
  // from that preference is left alone.
  if (options.modeGloves && GameModeFile::Exists() && Stores::Ready() &&
      record.Name == Stores::Prefs().GetString("Player1", "")) {
    const std::string mode = GameModeFile::Read();
    // With prisonGloves off, the prison mode fails this test and the next one, so the gloves set
    // earlier stay.
    if (mode == "Prison_Challenge" && options.prisonGloves) {
      SetTexture(body, kGlovesSlot, engine::Material::MainTextureProperty, "Gloves/" + record.PrisonerCloth);
    } else if (mode == "Rumble_Challenge") {
      SetTexture(body, kGlovesSlot, engine::Material::MainTextureProperty, "Gloves/" + record.Shorts_Warzone);
    }
  }
}

}  // namespace game

namespace game {

// Follows the same order as ChangeTextures but decides by the record alone: no monster skin, eyes
// texture, untinted exceptions or mode gloves.
void FighterLook::OlderRig(engine::SkinnedMeshRenderer* body, FighterStats& record, engine::GameObject* model) {
  SetTexture(body, kBodySlot, "_DiffuseBase", "Skins/" + record.Skin_Name);
  SetTexture(body, kBodySlot, "_NormalMap", "Normalmap/" + record.NormalMap_Name);
  SetTexture(body, kBodySlot, "_Spec", "SpecularMap/" + record.SpecularMap_Name);
  // Without a tattoo name the overlay is not touched, so the material keeps what it had.
  if (!record.Tattoo_Name.empty()) SetTexture(body, kBodySlot, "_Overlay_copy", "Tattoos/" + record.Tattoo_Name);
  const std::string& mesh = record.Prefab_MeshName;
  if (IsDressableBody(mesh)) {
    SetBlendShape(body, 2, record.Fat);
    SetBlendShape(body, 3, record.Muscle);
  }
  // A named mesh other than the two dressable ones ends here with its skin textures only. An empty
  // name goes on to the gloves, hair and shorts, but without blend shapes.
  if (!IsDressableBody(mesh) && !mesh.empty()) return;
  const std::string gloves = "Gloves/" + record.Gloves_Name;
  // Slot 1 holds the gloves on this rig, although the constant is named for the eyes of the newer
  // body.
  SetTexture(body, kEyesSlot, engine::Material::MainTextureProperty, gloves);
  engine::Transform* head =
      model != nullptr ? TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Bip001 Head") : nullptr;
  if (head != nullptr) {
    for (engine::Transform* childTransform : head->Children()) {
      engine::GameObject& child = childTransform->GetGameObject();
      if (record.Hair_Name.empty() || child.Name() != record.Hair_Name) continue;
      child.SetActive(true);
      record.HairColorSwitch();
      record.ColorSwitchFunc();
      // Hair is tinted on a plain renderer only, whereas the beard pass below tints both kinds.
      Paint(child, record.HairColorSetup, true);
    }
    for (engine::Transform* childTransform : head->Children()) {
      engine::GameObject& child = childTransform->GetGameObject();
      if (record.Beard_Name.empty() || child.Name() != record.Beard_Name) continue;
      child.SetActive(true);
      record.HairColorSwitch();
      record.ColorSwitchFunc();
      if (auto material = Slot(child.GetComponent<engine::MeshRenderer>(), 0))
        material->SetMainColor(record.HairColorSetup);
      // May be null for a beard with a plain renderer; Slot and SetBlendShape both accept that.
      auto* skinned = child.GetComponent<engine::SkinnedMeshRenderer>();
      if (auto material = Slot(skinned, 0)) material->SetMainColor(record.HairColorSetup);
      // The older rig's two reshaped beards.
      if (child.Name() == "Beard Wood" || child.Name() == "Beard Wood Short") SetBlendShape(skinned, 1, record.Fat);
    }
  }
  engine::Transform* shorts =
      model != nullptr ? TransformDeepChildExtension::FindDeepChild(model->GetTransform(), "Shorts") : nullptr;
  if (shorts != nullptr) {
    engine::GameObject& shortsObject = shorts->GetGameObject();
    // PantsBool alone decides here. Unlike the challenge shorts, neither the mesh name nor an
    // empty Shorts_Name keeps the object.
    if (record.PantsBool) {
      engine::Object::Destroy(&shortsObject);
    } else {
      auto* skinned = shortsObject.GetComponent<engine::SkinnedMeshRenderer>();
      // The folder depends on the renderer: a skinned one takes "Shorts/", a plain one "Clothes/".
      // An object that has both gets each texture on its own material.
      if (auto material = Slot(skinned, 0))
        material->SetMainTexture(GameContent::LoadTexture("Shorts/" + record.Shorts_Name));
      if (auto material = Slot(shortsObject.GetComponent<engine::MeshRenderer>(), 0)) {
        material->SetMainTexture(GameContent::LoadTexture("Clothes/" + record.Shorts_Name));
      }
      if (IsDressableBody(mesh)) {
        SetBlendShape(skinned, 0, record.Fat);
        SetBlendShape(skinned, 1, record.Muscle);
      }
    }
  }
  // The older rig wears its gloves on the body slot last (kept as it shipped).
  SetTexture(body, kBodySlot, engine::Material::MainTextureProperty, gloves);
}

}  // namespace game
