#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "game/presentation/CrowdRecords.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class Mesh;
class MethodTable;
class Transform;
}  // namespace engine

namespace game {

class MeshVerts;

// The crowd playback of a location: 30 times a second it writes the next baked frame into one
// of three shared meshes and hands it to the crowd's mesh holders. While the not-in-game crowd
// is shown (outside the fighting) the whole crowd plays one mesh; while the fighters fight,
// only the in-game part plays its own mesh (or, with `LessCrowed`, only the smallest crowd).
class PlayMeshSequence : public engine::Component {
 public:
  static constexpr float TickSeconds = 0.033333335f;

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void runMeshSequence();
  void Add_CutScene_Crowed(const std::vector<engine::Ref<engine::MeshFilter>>& Temp);
  void ClearCrowedCutScenes();
  bool checkIfinCamView(const engine::Transform& t) const;

  engine::Ref<MeshVerts> meshVerts;
  std::map<std::uint16_t, std::vector<engine::Vector3>> Stored_Vertices;
  std::vector<engine::Ref<engine::MeshFilter>> AllMeshFilder;
  std::vector<engine::Ref<engine::MeshFilter>> Not_IngameCrowed;
  std::vector<engine::Ref<engine::MeshFilter>> Smallest_Not_IngameCrowed;
  engine::Ref<engine::GameObject> Not_IngameCrowed_GO;
  std::shared_ptr<engine::Mesh> DummyCopy;
  std::shared_ptr<engine::Mesh> DummyCopy2;
  std::shared_ptr<engine::Mesh> DummyCopy3;
  std::uint16_t Counter = 0;
  std::uint16_t CounterCutScenes = 0;
  std::vector<engine::Ref<engine::MeshFilter>> CutSceneMeshFilter;
  bool StartOnce = false;
  bool NoMeshSeq = false;
  bool SingleMeshSeq = false;
  bool LessCrowed = false;
  bool NoCrowed = false;
  bool CalcIngameCrowed = false;
  engine::Ref<engine::Camera> mainCam;
  float minF = 0.0f;
  float MaxF = 1.0f;
  float Zf = 0.0f;
  // The meshes MeshVerts bakes from, and the baking side's own lists.
  std::vector<std::shared_ptr<engine::Mesh>> CompleteMeshSequence;
  float PrecisionMultiplierF = 100.0f;
  std::vector<std::shared_ptr<engine::Mesh>> CompleteMeshSequence2;
  std::vector<MeshSorting> newGeneratedMeshSeq;
  std::vector<engine::Ref<engine::MeshRenderer>> AllMeshRenderer;
  std::vector<engine::Ref<engine::GameObject>> InstantiatedMeshes;
  std::vector<Vec> VerticePos;
  std::vector<std::shared_ptr<engine::Material>> MateriaL;

 private:
  // Writes frame `frame` into `mesh` when it fits (a frame of another vertex count is skipped,
  // logged once).
  void WriteFrame(engine::Mesh& mesh, std::uint16_t frame);
  bool warnedFrame_ = false;
};

}  // namespace game
