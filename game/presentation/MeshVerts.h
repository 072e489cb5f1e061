#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/CrowdRecords.h"

namespace game {

class PlayMeshSequence;

// Bakes a crowd's frames: when `Activate` is set it stores the vertex positions of each mesh of
// the playback's `CompleteMeshSequence`, in order, as the frames the playback reads.
class MeshVerts : public engine::Component {
 public:
  void Update() override;
  void Bake();

  std::vector<VecPos> Stored_MeshVertices;
  bool Activate = false;
  engine::Ref<PlayMeshSequence> playMeshSeq;
  bool overTime = false;
  int FrameCounter = 0;
  std::map<std::uint16_t, std::vector<engine::Vector3>> Stored_Vertices;
  std::vector<std::vector<engine::Vector3>> TestL2;
};

}  // namespace game
