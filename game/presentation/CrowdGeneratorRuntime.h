#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class BinaryAsset;
class Material;
class Mesh;
}  // namespace engine

namespace game {

// Builds a location's crowd at run time: each character-set asset becomes one combined mesh
// ("Crowd_<k>") of copies of the nine source meshes at their offsets, and the layout asset
// places objects showing those meshes ("MESH(CSET)_<i>" for the leading ones, "MESH(INST)_<i>"
// for the others, mirrored on request), all sharing one material. Every asset is checked
// before anything is built: a fault is logged with the asset and nothing is built.
class CrowdGeneratorRuntime : public engine::Component {
 public:
  static constexpr int NUM_CHARACTERS = 9;
  // A combined block keeps within 16-bit indices.
  static constexpr int MaxBlockVertices = 65536;

  void Awake() override;
  void Generate();

  bool _generateOnAwake = true;
  std::vector<std::shared_ptr<engine::Mesh>> _sourceMeshes;
  std::vector<std::shared_ptr<engine::BinaryAsset>> _characterSets;
  std::shared_ptr<engine::BinaryAsset> _sceneLayout;
  std::shared_ptr<engine::Material> _material;
  bool _generated = false;

 private:
  void Fault(const std::string& asset, const std::string& fault) const;
};

}  // namespace game
