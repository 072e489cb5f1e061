/*
 * Builds the fighter bodies as object trees in code and registers one template per body name, so
 * that loading a path such as "PrefabMeshes/Base" runs Build on a fresh root. Build makes the
 * skinned mesh first, then the skeleton, and then hangs the wearable parts on the bones, which
 * must exist by that point. The small helpers create the children, meshes, materials and
 * renderers. Optional parts are created inactive, so showing one is a matter of activating it by
 * name.
 */
#include "game/common/BodyModels.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

namespace {

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

// Only the name and the blend shapes are set here, no geometry. Shapes are added in list order, so
// a position is valid for one mesh only: "Fat" is third on the body but first on the shorts.
std::shared_ptr<engine::Mesh> MeshWithShapes(const std::string& name, const std::vector<std::string>& shapes) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetName(name);
  for (const std::string& shape : shapes) {
    mesh->AddBlendShape(shape);
  }
  return mesh;
}

std::shared_ptr<engine::Material> Lit(const std::string& name) {
  // Each call makes a new material, so changing one part's textures or colour does not touch
  // another part or another fighter. The list names the properties the material is created with.
  auto material = std::make_shared<engine::Material>(
      "Lit", std::vector<std::string>{"_BaseMap", "_BumpMap", "_SpecGlossMap", engine::Material::MainTextureProperty,
                                      engine::Material::MainColorProperty});
  material->SetName(name);
  return material;
}

void Skinned(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
             std::vector<std::shared_ptr<engine::Material>> materials) {
  auto* renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  // Materials fill the renderer's slots in the order given, which is why the body, eyes and gloves
  // order in Build matters.
  renderer->SetSharedMesh(std::move(mesh));
  renderer->SetSharedMaterials(std::move(materials));
}

void Plain(engine::GameObject& object, const std::string& material) {
  object.AddComponent<engine::MeshRenderer>()->SetSharedMaterials({Lit(material)});
}

}  // namespace

const std::vector<std::string>& BodyModels::BodyNames() {
  static const std::vector<std::string> names{"Base", "BasePants", "ZombieBase", "Mutant"};
  return names;
}

const std::vector<std::string>& BodyModels::HairNames() {
  static const std::vector<std::string> names{"Hair_Short", "Hair_Long", "Hair_Mohawk", "Santa Hat", "Hair_Buzz"};
  return names;
}

const std::vector<std::string>& BodyModels::BeardNames() {
  static const std::vector<std::string> names{"Beard 1",    "Beard 2",    "Beard_Goatee", "Mask_Luchador",
                                              "Beard Wood", "Mask Clown", "NoBeard"};
  return names;
}

void BodyModels::Build(engine::GameObject& root, const std::string& body) {
  // "ZombieBase" and "Mutant" get the mesh, the bones and the shirt, but no hair, beards, shorts
  // or belt.
  const bool dressable = body == "Base" || body == "BasePants";
  engine::GameObject* mesh = Child(root, "Mesh");
  Skinned(*mesh,
          MeshWithShapes(body + "_Body",
                         {"Thin", "Swell", "Fat", "Muscle", "Old", "Afro", "Chinese", "Jaw", "Nose", "Slim"}),
          {Lit("Body"), Lit("Eyes"), Lit("Gloves")});

  // The bones form one chain from the hips up to the head, and the limbs branch off it below. Code
  // that looks up a bone by name or path depends on these exact names and parents.
  engine::GameObject* hips = Child(root, "mixamorig:Hips");
  engine::GameObject* spine = Child(*hips, "mixamorig:Spine");
  engine::GameObject* spine1 = Child(*spine, "mixamorig:Spine1");
  engine::GameObject* spine2 = Child(*spine1, "mixamorig:Spine2");
  engine::GameObject* neck = Child(*spine2, "mixamorig:Neck");
  engine::GameObject* head = Child(*neck, "mixamorig:Head");
  // Each pass builds one arm from the upper spine and one leg from the hips. For "Left" the
  // forearm is named "mixamorig:LeftForeArm".
  for (const char* side : {"Left", "Right"}) {
    const std::string s = side;
    engine::GameObject* shoulder = Child(*spine2, "mixamorig:" + s + "Shoulder");
    engine::GameObject* arm = Child(*shoulder, "mixamorig:" + s + "Arm");
    engine::GameObject* foreArm = Child(*arm, "mixamorig:" + s + "ForeArm");
    engine::GameObject* hand = Child(*foreArm, "mixamorig:" + s + "Hand");
    // Only the right hand carries this extra attachment object.
    if (s == "Right") {
      Child(*hand, "Bip001 R Hand");
    }
    engine::GameObject* upLeg = Child(*hips, "mixamorig:" + s + "UpLeg");
    engine::GameObject* leg = Child(*upLeg, "mixamorig:" + s + "Leg");
    Child(*leg, "mixamorig:" + s + "Foot");
  }

  if (dressable) {
    for (const std::string& hair : HairNames()) {
      engine::GameObject* h = Child(*head, hair);
      // The hair's name serves as both the object's and the material's name.
      Plain(*h, hair);
      h->SetActive(false);
    }
    for (const std::string& beard : BeardNames()) {
      engine::GameObject* b = Child(*head, beard);
      if (beard == "NoBeard") {
        // The empty choice: an object with nothing to draw.
      } else if (beard.find("Mask") != std::string::npos) {
        // "Mask_Luchador" and "Mask Clown" both match and become rigid meshes. The other beards
        // are skinned, with blend shapes that share names with the body or its hair styles' base,
        // so they can be shaped separately.
        Plain(*b, beard);
      } else {
        Skinned(*b, MeshWithShapes(beard, {"Base", "Afro", "Fat"}), {Lit(beard)});
      }
      b->SetActive(false);
    }
    engine::GameObject* shorts = Child(root, "Shorts");
    // The shorts stay active, unlike the other wearables. Their two shapes carry the same names as
    // the body's, so a caller can set matching weights on both.
    Skinned(*shorts, MeshWithShapes(body + "_Shorts", {"Fat", "Muscle"}), {Lit("Shorts")});
    // The championship belt the celebrations show.
    engine::GameObject* belt = Child(*hips, "Belt");
    Plain(*belt, "Belt");
    belt->SetActive(false);
  }
  // This part is outside the dressable check, so all four bodies have it, hidden and with its own
  // animator.
  engine::GameObject* shirt = Child(root, "RippedShirt");
  Skinned(*shirt, MeshWithShapes(body + "_Shirt", {}), {Lit("Shirt")});
  shirt->AddComponent<engine::Animator>();
  shirt->SetActive(false);
}

void BodyModels::Register() {
  for (const std::string& body : BodyNames()) {
    engine::Resources::RegisterTemplate("PrefabMeshes/" + body,
                                        [body](engine::GameObject& root) { Build(root, body); });
  }
}

}  // namespace game
