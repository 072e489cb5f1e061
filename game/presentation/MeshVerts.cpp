/*
 * Copies the playback's mesh vertices into stored frames once per request: Activate drops first,
 * so an unset playback leaves an empty list and no retry, and null meshes are skipped.
 */
#include "game/presentation/MeshVerts.h"

#include "engine/render/Mesh.h"
#include "game/presentation/PlayMeshSequence.h"

namespace game {

void MeshVerts::Update() {
  if (Activate) Bake();
}

void MeshVerts::Bake() {
  Stored_MeshVertices.clear();
  FrameCounter = 0;
  overTime = true;
  Activate = false;
  const PlayMeshSequence* playback = playMeshSeq.Get();
  if (playback == nullptr) return;
  for (const auto& mesh : playback->CompleteMeshSequence) {
    if (mesh != nullptr) Stored_MeshVertices.push_back(VecPos{mesh->Vertices()});
  }
}

}  // namespace game
