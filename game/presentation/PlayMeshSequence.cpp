/*
 * Animates a crowd by overwriting the vertices of a few shared meshes, so holders that share a
 * mesh move together at the cost of one write. Start must run first: it turns the baked frames
 * into a numbered table, makes three working meshes and begins the repeating tick. Each tick moves
 * a cut-scene counter and a crowd counter separately, writes the chosen frame and hands the mesh
 * to its holders. The flags and the not-in-game object decide which mesh and which holders take
 * part.
 */
#include "game/presentation/PlayMeshSequence.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/presentation/MeshVerts.h"

namespace game {

namespace {

// Builds a separate mesh object so that WriteFrame never writes into the source. Only vertices,
// the first UV set and triangles are carried over.
std::shared_ptr<engine::Mesh> Shared(const char* name, const engine::Mesh& source) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetName(name);
  mesh->SetVertices(source.Vertices());
  mesh->SetUv(0, source.Uv(0));
  mesh->SetTriangles(source.Triangles());
  return mesh;
}

void Show(const engine::Ref<engine::MeshFilter>& holder, const std::shared_ptr<engine::Mesh>& mesh) {
  if (engine::MeshFilter* filter = holder.Get()) filter->SetSharedMesh(mesh);
}

}  // namespace

void PlayMeshSequence::RegisterMethods(engine::MethodTable& table) {
  table.Add("runMeshSequence", &PlayMeshSequence::runMeshSequence);
  table.Add("ClearCrowedCutScenes", &PlayMeshSequence::ClearCrowedCutScenes);
}

void PlayMeshSequence::Start() {
  // A second call would start another repeating tick. The flag is set before the checks below, so
  // a start that found no mesh is not tried again.
  if (StartOnce) return;
  StartOnce = true;
  if (MeshVerts* baked = meshVerts.Get()) {
    std::uint16_t frame = 0;
    // Frames are numbered from 0 in list order, which lets the tick use the table's size as its
    // frame count.
    for (const VecPos& pos : baked->Stored_MeshVertices) Stored_Vertices[frame++] = pos.vectorPos;
  }
  meshVerts = nullptr;
  const engine::MeshFilter* first = AllMeshFilder.empty() ? nullptr : AllMeshFilder.front().Get();
  if (first == nullptr || first->SharedMesh() == nullptr) {
    engine::Log::Warning("PlayMeshSequence on \"{0}\": no crowd mesh holder, no playback", GetGameObject().Name());
    return;
  }
  const engine::Mesh& crowd = *first->SharedMesh();
  // All three copies come before the first holder gets DummyCopy, because crowd refers to the mesh
  // that holder has shown until then.
  DummyCopy = Shared("123", crowd);
  DummyCopy2 = Shared("1234", crowd);
  DummyCopy3 = Shared("12345", crowd);
  Show(AllMeshFilder.front(), DummyCopy);
  InvokeRepeating("runMeshSequence", 0.0f, TickSeconds);
}

void PlayMeshSequence::WriteFrame(engine::Mesh& mesh, std::uint16_t frame) {
  auto it = Stored_Vertices.find(frame);
  if (it == Stored_Vertices.end()) return;
  // The triangles index the vertices, so a frame must have exactly the mesh's vertex count. After
  // a mismatch the mesh keeps its previous frame.
  if (static_cast<int>(it->second.size()) != mesh.VertexCount()) {
    if (!warnedFrame_) {
      engine::Log::Warning("PlayMeshSequence on \"{0}\": frame {1} has {2} vertices, the crowd mesh {3}; skipped",
                           GetGameObject().Name(), frame, it->second.size(), mesh.VertexCount());
      warnedFrame_ = true;
    }
    return;
  }
  mesh.SetVertices(it->second);
}

void PlayMeshSequence::runMeshSequence() {
  const auto frames = static_cast<std::uint16_t>(Stored_Vertices.size());
  if (frames == 0 || DummyCopy == nullptr) return;
  if (!CutSceneMeshFilter.empty()) {
    // Raised before use: with 3 frames the counter goes 0, 1, 2, 0, and the first tick shows frame
    // 1.
    if (++CounterCutScenes >= frames) CounterCutScenes = 0;
    WriteFrame(*DummyCopy, CounterCutScenes);
    for (const auto& holder : CutSceneMeshFilter) Show(holder, DummyCopy);
  }
  if (NoMeshSeq) return;
  ++Counter;
  const engine::GameObject* notInGame = Not_IngameCrowed_GO.Get();
  CalcIngameCrowed = notInGame != nullptr && notInGame->ActiveSelf();
  // Counter has already risen here but is not wrapped, so after a long single-mesh spell it may
  // exceed the table; the next line then restarts it at 0.
  if (SingleMeshSeq) return;
  if (Counter >= frames) Counter = 0;
  const std::shared_ptr<engine::Mesh>& target = CalcIngameCrowed ? DummyCopy : (LessCrowed ? DummyCopy3 : DummyCopy2);
  WriteFrame(*target, Counter);
  if (CalcIngameCrowed) {
    for (const auto& holder : AllMeshFilder) Show(holder, DummyCopy);
    return;
  }
  if (!LessCrowed) {
    // An empty not-in-game list starts at the first holder.
    const std::size_t from = Not_IngameCrowed.empty() ? 0 : Not_IngameCrowed.size() - 1;
    for (std::size_t i = from; i < AllMeshFilder.size(); ++i) Show(AllMeshFilder[i], DummyCopy2);
    return;
  }
  // NoCrowed only stops the handing out. DummyCopy3 was already written above, so a holder that
  // has it keeps moving.
  if (!NoCrowed) {
    for (const auto& holder : Smallest_Not_IngameCrowed) Show(holder, DummyCopy3);
  }
}

void PlayMeshSequence::Add_CutScene_Crowed(const std::vector<engine::Ref<engine::MeshFilter>>& Temp) {
  engine::Log::Info("Add_CutScene_Crowed");
  CutSceneMeshFilter = Temp;
}

// Holders keep the mesh they were given; only the cut-scene counter stops, and it resumes from the
// same frame.
void PlayMeshSequence::ClearCrowedCutScenes() {
  CutSceneMeshFilter.clear();
}

bool PlayMeshSequence::checkIfinCamView(const engine::Transform& t) const {
  const engine::Camera* cam = mainCam.Get();
  if (cam == nullptr) return false;
  const engine::Vector3 p = cam->WorldToViewportPoint(t.Position());
  // Tests a single point, not the mesh's extent, and the limits are exclusive: by default (0.5,
  // 0.5, 10) passes and (1, 0.5, 10) fails. The z test rejects points behind the camera.
  return p.x > minF && p.x < MaxF && p.y > minF && p.y < MaxF && p.z > Zf;
}

}  // namespace game
