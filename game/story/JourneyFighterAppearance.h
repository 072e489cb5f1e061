#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class FighterStats;

// Dresses a fresh model instance in the look of a fighter record: skin, normal and specular
// maps, eyes, gloves, shorts, hair and beard with their colour, and the body-shape weights. It
// reads the record and never changes it or a shared material: every material it changes is
// copied first into the caller's list, which the caller destroys with the instance.
class JourneyFighterAppearance {
 public:
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  static constexpr int BodyFat = 2;
  static constexpr int BodyMuscle = 3;
  static constexpr int BodyAfro = 5;
  static constexpr int BodyChinese = 6;
  static constexpr int BodySlim = 9;
  static constexpr int ShortsFat = 0;
  static constexpr int ShortsMuscle = 1;
  static constexpr const char* BaseMeshName = "Base";
  static constexpr const char* BasePantsMeshName = "BasePants";
  static constexpr const char* HeadBoneName = "mixamorig:Head";

  // An empty mesh name, "Base" or "BasePants"; false without a record.
  static bool UsesBaseBody(const FighterStats* stats);
  // "PrefabMeshes/" + the mesh name ("PrefabMeshes/Base" for an empty name or no record).
  static std::string MeshResourcesPath(const FighterStats* stats);
  // True when the look was applied; otherwise `warning` says why and nothing changed.
  static bool Apply(engine::GameObject* instance, const FighterStats* stats, Materials& ownedMaterials,
                    std::optional<std::string>& warning);
  // The first node of that name in the subtree, the node itself included.
  static engine::Transform* FindDeep(engine::Transform* parent, const std::string& name);
  // The renderer's new material array: copies of the materials not yet owned.
  static Materials CopyMaterials(engine::Renderer* renderer, Materials* ownedMaterials);
  static void SetTexture(engine::Material* material, const std::string& property, const std::string& resourcesPath);
  static void SetMainTexture(engine::Material* material, const std::string& resourcesPath);
  static void SetBlend(engine::SkinnedMeshRenderer* renderer, int index, float weight);
  static void ApplyHairAndBeard(engine::GameObject* root, const FighterStats& stats, Materials& ownedMaterials);
  // The colour the record's `haircolor` chooses, read from a copy of its template.
  static engine::Color ResolveHairColor(const FighterStats* stats);
  static void TintRenderers(engine::GameObject& object, engine::Color colour, Materials& ownedMaterials);
  // Destroyed at the end of the frame.
  static void DestroySafe(engine::GameObject* object);
};

}  // namespace game
