#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The fighter body models under "PrefabMeshes/" ("Base", "BasePants", "ZombieBase", "Mutant"),
// built by code: the skinned "Mesh" child (material slots 0 body, 1 eyes, 2 gloves; ten body
// blend shapes), the bone chain with the bones the fight attaches to, the hair and beard
// objects under "mixamorig:Head" (hidden until a record shows one), "Shorts", a hidden "Belt" at
// the hips and "RippedShirt".
class BodyModels {
 public:
  static const std::vector<std::string>& BodyNames();
  static const std::vector<std::string>& HairNames();
  static const std::vector<std::string>& BeardNames();
  // Fills `root` with the model of the named body.
  static void Build(engine::GameObject& root, const std::string& body);
  static void Register();
};

}  // namespace game
