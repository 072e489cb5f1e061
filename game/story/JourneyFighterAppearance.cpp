/*
 * Puts a fighter record's look onto a spawned model by loading textures, setting blend shape
 * weights and switching on hair and beard objects. Apply drives the rest: it finds the body
 * renderer, swaps in material copies and textures them, then goes on to gloves, hair, beard and
 * shorts only for the base body. The caller's list runs through these steps and records which
 * materials are already copies, so none is copied twice. Parts a model lacks are skipped; only a
 * missing instance, record or body renderer makes Apply fail.
 */
#include "game/story/JourneyFighterAppearance.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"

namespace game {

namespace {

using Materials = JourneyFighterAppearance::Materials;

bool IsBaseName(const std::string& mesh) {
  return mesh == JourneyFighterAppearance::BaseMeshName || mesh == JourneyFighterAppearance::BasePantsMeshName;
}

engine::SkinnedMeshRenderer* SkinnedAt(engine::Transform* node) {
  return node != nullptr ? node->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// Gives a bare pointer that is valid only while a material list still holds the material; null
// past the end or for an empty slot.
engine::Material* At(const Materials& materials, std::size_t index) {
  return index < materials.size() ? materials[index].get() : nullptr;
}

}  // namespace

bool JourneyFighterAppearance::UsesBaseBody(const FighterStats* stats) {
  return stats != nullptr && (stats->Prefab_MeshName.empty() || IsBaseName(stats->Prefab_MeshName));
}

std::string JourneyFighterAppearance::MeshResourcesPath(const FighterStats* stats) {
  if (stats == nullptr || stats->Prefab_MeshName.empty()) return std::string("PrefabMeshes/") + BaseMeshName;
  return "PrefabMeshes/" + stats->Prefab_MeshName;
}

bool JourneyFighterAppearance::Apply(engine::GameObject* instance, const FighterStats* stats, Materials& ownedMaterials,
                                     std::optional<std::string>& warning) {
  // A warning left from an earlier call is dropped, so one that is set belongs to this call.
  warning.reset();
  if (instance == nullptr || stats == nullptr) {
    warning = "No instance or fighter data.";
    return false;
  }
  engine::SkinnedMeshRenderer* body = SkinnedAt(FindDeep(&instance->GetTransform(), "Mesh"));
  if (body == nullptr) {
    warning = "Model has no 'Mesh' SkinnedMeshRenderer; the fighter is shown with its default look.";
    return false;
  }
  // The copies are already on the renderer when this returns, so the edits below show on this
  // instance and not on others using the same materials. Slot 0 is the skin, slot 1 the eyes and
  // slot 2 the gloves.
  const Materials bodyMaterials = CopyMaterials(body, &ownedMaterials);
  if (!bodyMaterials.empty()) {
    engine::Material* skin = At(bodyMaterials, 0);
    // Monsters have their own texture folders and get neither a specular map nor eyes here.
    if (stats->monster) {
      SetTexture(skin, "_BaseMap", "ZombieSkins/" + stats->Skin_Name);
      SetTexture(skin, "_BumpMap", "ZombieNormals/" + stats->NormalMap_Name);
    } else {
      SetTexture(skin, "_BaseMap", "Skins/" + stats->Skin_Name);
      SetTexture(skin, "_BumpMap", "Normalmap/" + stats->NormalMap_Name);
      SetTexture(skin, "_SpecGlossMap", "SpecularMap/" + stats->SpecularMap_Name);
      if (bodyMaterials.size() >= 2) SetTexture(At(bodyMaterials, 1), "_BaseMap", "Eyes/" + stats->Eyes_Name);
    }
  }
  // An empty mesh name counts as a base body but not as shaped, so its weights stay as the model
  // has them.
  const bool shaped = IsBaseName(stats->Prefab_MeshName);
  if (shaped) {
    SetBlend(body, BodyFat, stats->Fat);
    SetBlend(body, BodyMuscle, stats->Muscle);
    SetBlend(body, BodyAfro, stats->Afrof);
    SetBlend(body, BodyChinese, stats->Chinesef);
    SetBlend(body, BodySlim, stats->Slim);
  }
  // Models with a mesh name of their own are finished here.
  if (!UsesBaseBody(stats)) return true;
  if (bodyMaterials.size() >= 3) SetMainTexture(At(bodyMaterials, 2), "Gloves/" + stats->Gloves_Name);
  ApplyHairAndBeard(instance, *stats, ownedMaterials);
  // With PantsBool set the shorts are left untouched. The look still counts as applied, as it does
  // for a model without a "Shorts" renderer.
  if (stats->PantsBool) return true;
  engine::SkinnedMeshRenderer* shorts = SkinnedAt(FindDeep(&instance->GetTransform(), "Shorts"));
  if (shorts == nullptr) return true;
  const Materials shortsMaterials = CopyMaterials(shorts, &ownedMaterials);
  if (!shortsMaterials.empty()) SetMainTexture(At(shortsMaterials, 0), "Shorts/" + stats->Shorts_Name);
  if (shaped) {
    // The shorts take the body's fat and muscle weights, but at their own indices: fat is 0 here
    // and 2 on the body.
    SetBlend(shorts, ShortsFat, stats->Fat);
    SetBlend(shorts, ShortsMuscle, stats->Muscle);
  }
  return true;
}

engine::Transform* JourneyFighterAppearance::FindDeep(engine::Transform* parent, const std::string& name) {
  if (parent == nullptr) return nullptr;
  if (parent->GetGameObject().Name() == name) return parent;
  for (engine::Transform* child : parent->Children()) {
    // The search goes depth first, so a match deep inside an earlier child wins over a later
    // direct child.
    if (engine::Transform* hit = FindDeep(child, name)) return hit;
  }
  return nullptr;
}

Materials JourneyFighterAppearance::CopyMaterials(engine::Renderer* renderer, Materials* ownedMaterials) {
  if (renderer == nullptr) return {};
  Materials materials = renderer->SharedMaterials();
  for (std::shared_ptr<engine::Material>& slot : materials) {
    if (!slot) continue;
    // A material already in the list is a copy and is kept, so a second pass over the same
    // renderer does not replace edited copies with fresh ones.
    if (ownedMaterials != nullptr &&
        std::find(ownedMaterials->begin(), ownedMaterials->end(), slot) != ownedMaterials->end()) {
      continue;
    }
    // The copy is made per slot: two slots that share one material end up with two copies.
    auto copy = std::make_shared<engine::Material>(*slot);
    copy->SetName(slot->Name() + " (JOURNEY copy)");
    slot = copy;
    if (ownedMaterials != nullptr) ownedMaterials->push_back(copy);
  }
  // Until this call the copies exist only in the local array and the renderer still uses the
  // originals.
  renderer->SetSharedMaterials(materials);
  return materials;
}

void JourneyFighterAppearance::SetTexture(engine::Material* material, const std::string& property,
                                          const std::string& resourcesPath) {
  if (material != nullptr && material->HasProperty(property)) {
    material->SetTexture(property, GameContent::LoadTexture(resourcesPath));
  }
}

void JourneyFighterAppearance::SetMainTexture(engine::Material* material, const std::string& resourcesPath) {
  if (material != nullptr) material->SetMainTexture(GameContent::LoadTexture(resourcesPath));
}

void JourneyFighterAppearance::SetBlend(engine::SkinnedMeshRenderer* renderer, int index, float weight) {
  if (renderer == nullptr || !renderer->SharedMesh()) return;
  // An index the mesh does not have is ignored: with 2 shapes, only 0 and 1 are set.
  if (index >= 0 && index < renderer->SharedMesh()->BlendShapeCount()) renderer->SetBlendShapeWeight(index, weight);
}

void JourneyFighterAppearance::ApplyHairAndBeard(engine::GameObject* root, const FighterStats& stats,
                                                 Materials& ownedMaterials) {
  engine::Transform* head = root != nullptr ? FindDeep(&root->GetTransform(), HeadBoneName) : nullptr;
  if (head == nullptr) return;
  // Worked out once for both hair and beard, since it clones the record's whole object.
  const engine::Color hair = ResolveHairColor(&stats);
  // Only direct children of the head bone are compared, and the ones that do not match keep their
  // active state.
  for (engine::Transform* child : head->Children()) {
    engine::GameObject& item = child->GetGameObject();
    if (!stats.Hair_Name.empty() && item.Name() == stats.Hair_Name) {
      item.SetActive(true);
      TintRenderers(item, item.Name() == "Santa Hat" ? engine::Color(1, 1, 1, 1) : hair, ownedMaterials);
    }
    if (!stats.Beard_Name.empty() && item.Name() == stats.Beard_Name) {
      item.SetActive(true);
      // A mask is switched on but keeps its own materials and weights.
      if (stats.Beard_Name.find("Mask") != std::string::npos) continue;
      TintRenderers(item, hair, ownedMaterials);
      if (auto* skinned = item.GetComponent<engine::SkinnedMeshRenderer>()) {
        // "Beard 2" takes the fat weight at index 1, where the other beards take Afrof and have
        // fat at index 2.
        if (item.Name() == "Beard 2") {
          SetBlend(skinned, 1, stats.Fat);
        } else {
          SetBlend(skinned, 1, stats.Afrof);
          SetBlend(skinned, 2, stats.Fat);
        }
      }
    }
  }
}

engine::Color JourneyFighterAppearance::ResolveHairColor(const FighterStats* stats) {
  if (stats == nullptr) return {1, 1, 1, 1};
  engine::GameObject* holder = engine::GameObject::Create("JRNY_FighterDataClone");
  holder->SetActive(false);
  // The holder goes with the copy whatever happens below.
  struct Release {
    engine::GameObject* object;
    ~Release() { engine::Object::DestroyImmediate(object); }
  } release{holder};
  // The colour methods below run on this clone, so whatever they set stays off the real record.
  // Its parent is inactive, which keeps the clone inactive as well.
  engine::GameObject* copy = engine::Object::Instantiate(&stats->GetGameObject(), &holder->GetTransform());
  FighterStats* record = copy != nullptr ? copy->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) return {1, 1, 1, 1};
  record->HairColorSwitch();
  record->ColorSwitchFunc();
  // Read only after both calls above; the value is copied out before the holder is destroyed.
  return record->HairColorSetup;
}

void JourneyFighterAppearance::TintRenderers(engine::GameObject& object, engine::Color colour,
                                             Materials& ownedMaterials) {
  // Only components on the object itself are taken, and either may be null.
  engine::Renderer* renderers[] = {object.GetComponent<engine::MeshRenderer>(),
                                   object.GetComponent<engine::SkinnedMeshRenderer>()};
  for (engine::Renderer* renderer : renderers) {
    if (renderer == nullptr || renderer->MaterialCount() == 0) continue;
    const Materials materials = CopyMaterials(renderer, &ownedMaterials);
    // Only the first slot is tinted, though the renderer's other materials were copied too.
    if (engine::Material* first = At(materials, 0)) first->SetMainColor(colour);
  }
}

void JourneyFighterAppearance::DestroySafe(engine::GameObject* object) {
  if (object != nullptr) engine::Object::Destroy(object);
}

}  // namespace game
