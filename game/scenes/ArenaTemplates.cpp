/*
 * Builds the arena locations as object trees in code instead of loading them as finished scenes.
 * Register ties a builder to each name from Places, and the builder runs when a template is
 * instantiated, not at registration. Build first adds the common children, then uses the place's
 * two flags and its name to add the crowd holders, the animated crowd, the light show, the
 * generated stands or the torches. The helpers attach what they make under the root they are
 * given, and other code finds these children by name, so renaming one breaks the lookup.
 */
#include "game/scenes/ArenaTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BinaryAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/CrowdGeneratorRuntime.h"
#include "game/presentation/MegaArenaEmissionControl.h"
#include "game/presentation/MeshVerts.h"
#include "game/presentation/PlayMeshSequence.h"
#include "game/scenes/CrowdFigures.h"

namespace game {

namespace {

// Returns the new object so that components can be added in the same expression. Inactive children
// are created too, so they exist to be switched on later.
engine::GameObject* Child(const std::string& name, engine::GameObject& parent, bool active = true) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  child->SetActive(active);
  return child;
}

// The mega arena's light show: the emissive ceiling (a base material and the four banks), four
// laser spotlights, and the crowd's roar when they start.
void LightShow(engine::GameObject& root) {
  engine::GameObject* lights = Child("MegaArenaLights", root);
  std::vector<std::shared_ptr<engine::Material>> materials;
  // The slots do not follow the bank numbers: slot 0 is the ceiling, and slots 1 to 4 hold banks
  // 1, 4, 3 and 2. Code that picks a material by index depends on this order.
  for (const char* name : {"Ceiling", "Light Bank 1", "Light Bank 4", "Light Bank 3", "Light Bank 2"}) {
    auto material = std::make_shared<engine::Material>();
    material->SetName(name);
    materials.push_back(material);
  }
  lights->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
  lights->AddComponent<engine::AudioSource>();
  auto* show = lights->AddComponent<MegaArenaEmissionControl>();
  show->startValue = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
  show->lightSwitch1 = engine::Color(0.05f, 0.2f, 0.6f, 1.0f);  // one step, then the flash
  show->lightSwitch2 = engine::Color(0.6f, 0.1f, 0.1f, 1.0f);   // flashes on its first step
  show->lightSwitch3 = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);   // black: two steps
  show->lightSwitch4 = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
  // The four banks come on 2 apart, at 3, 5, 7 and 9, and the lasers follow at 11; keep the values
  // rising to keep that sequence.
  show->firstLightTimer = 3.0f;
  show->secondLightTimer = 5.0f;
  show->thirdLightTimer = 7.0f;
  show->fourthLightTimer = 9.0f;
  show->laserLightTimer = 11.0f;
  show->lightTurnOnSound = engine::AudioClip::WithLength("Light Bank On", 1.0f);
  show->laserTurnOnSound = engine::AudioClip::WithLength("Lasers On", 1.5f);
  // The roar has an audio source of its own on a child object, apart from the one on the lights
  // object, so each can hold its own clip.
  engine::GameObject* roar = Child("LaserCrowdWild", *lights);
  auto* crowd = roar->AddComponent<engine::AudioSource>();
  crowd->SetClip(engine::AudioClip::WithLength("Crowd Goes Wild", 6.0f));
  show->laserCrowdWild = crowd;
  for (int i = 1; i <= 4; ++i) {
    auto* laser = Child("Laser " + std::to_string(i), *lights)->AddComponent<engine::Animator>();
    laser->LoadController("Animators/LaserLights");
    show->laserAnimators.emplace_back(laser);
  }
}

// A copy of the content asset at the path, or none (missing assets are logged by the load).
std::shared_ptr<engine::BinaryAsset> Bytes(const std::string& path) {
  // The loader has to be registered before the load below can produce a BinaryAsset; this runs on
  // each call.
  engine::BinaryAsset::RegisterLoader();
  const engine::BinaryAsset* asset = engine::Resources::Load<engine::BinaryAsset>(path);
  // The copy gives the caller shared ownership of its own data instead of a bare pointer to an
  // asset that belongs to the resource system.
  return asset != nullptr ? std::make_shared<engine::BinaryAsset>(*asset) : nullptr;
}

// The big arenas' stands, generated when the location is created.
void CrowdGenerator(engine::GameObject& root) {
  auto* generator = Child("CrowdGenerator", root)->AddComponent<CrowdGeneratorRuntime>();
  generator->_sourceMeshes = CrowdFigures::SourceMeshes();
  // A set that fails to load is still pushed as null, so the list has three entries and index k
  // keeps matching Crowd_k.
  for (int k = 0; k < 3; ++k) generator->_characterSets.push_back(Bytes("Crowd/Sets/Crowd_" + std::to_string(k)));
  generator->_sceneLayout = Bytes("Crowd/Layout");
  generator->_material = std::make_shared<engine::Material>();
  generator->_material->SetName("Crowd");
}

// The regular arenas' animated crowd: a row of figures whose six baked frames bob them up and
// down, shown by the in-game holders and, outside the fighting, the not-in-game ones too.
void CrowdPlayback(engine::GameObject& root) {
  engine::GameObject* object = Child("CrowdPlayback", root);
  auto* playback = object->AddComponent<PlayMeshSequence>();
  // Starts inactive, and everything parented to it is hidden with it; the rows that stay through
  // the fighting hang on the outer object instead.
  engine::GameObject* notInGame = Child("Not_IngameCrowed", *object, false);
  playback->Not_IngameCrowed_GO = notInGame;

  // Kept in a local until the meshes are combined, because each part below holds only a raw
  // pointer to its figure.
  const std::vector<std::shared_ptr<engine::Mesh>> figures = CrowdFigures::SourceMeshes();
  std::vector<engine::CombineInstance> row;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    engine::CombineInstance part;
    part.mesh = figures[i].get();
    // Figures stand 0.7 apart from x = -2.8, which puts the one with index 4 at x = 0; a row of
    // nine would be centred.
    part.position = engine::Vector3(static_cast<float>(i) * 0.7f - 2.8f, 0.0f, 0.0f);
    row.push_back(part);
  }
  auto crowd = std::make_shared<engine::Mesh>();
  crowd->SetName("CrowdRow");
  crowd->CombineMeshes(row);
  for (int f = 0; f < 6; ++f) {
    auto frame = std::make_shared<engine::Mesh>(*crowd);
    // Read from the undeformed row for each frame, so the lifts do not add up from one frame to
    // the next.
    std::vector<engine::Vector3> vertices = crowd->Vertices();
    // Rises and falls over the six frames: 0, 0.04, 0.08, 0.12, 0.08, 0.04. The frame after the
    // last is the 0 of the first, so the loop has no jump.
    const float lift = 0.04f * static_cast<float>(f < 3 ? f : 6 - f);
    for (engine::Vector3& v : vertices) v.y += lift;
    frame->SetVertices(std::move(vertices));
    playback->CompleteMeshSequence.push_back(frame);
  }
  auto* baked = object->AddComponent<MeshVerts>();
  baked->playMeshSeq = playback;
  // Called only after the six frames are in the playback and the link to it is set, since that
  // link is all the baking component is given to work from.
  baked->Bake();
  playback->meshVerts = baked;

  auto material = std::make_shared<engine::Material>();
  material->SetName("Crowd");
  // Each holder shows the same crowd mesh and material, so deforming that one mesh moves all four
  // rows together.
  auto holder = [&](const std::string& name, engine::GameObject& parent, engine::Vector3 at, float yaw) {
    engine::GameObject* h = Child(name, parent);
    h->GetTransform().SetLocalPosition(at);
    h->GetTransform().SetLocalEulerAngles(engine::Vector3(0.0f, yaw, 0.0f));
    auto* filter = h->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(crowd);
    h->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return engine::Ref<engine::MeshFilter>(filter);
  };
  // The not-in-game crowd first (the list's first entry is the mesh every frame deforms), then
  // the rows that stay through the fighting.
  const engine::Ref<engine::MeshFilter> outside[] = {holder("Outside 0", *notInGame, {0, 0, 7}, 180.0f),
                                                     holder("Outside 1", *notInGame, {0, 0, -7}, 0.0f)};
  const engine::Ref<engine::MeshFilter> inside[] = {holder("Row 0", *object, {7, 0, 0}, 270.0f),
                                                    holder("Row 1", *object, {-7, 0, 0}, 90.0f)};
  // Lists both groups, with the outside holders first; keep the order in step with the comment
  // above.
  playback->AllMeshFilder = {outside[0], outside[1], inside[0], inside[1]};
  playback->Not_IngameCrowed = {outside[0], outside[1]};
  // The reduced list holds a single row, and one from the inside group, which stays visible while
  // the not-in-game object is off.
  playback->Smallest_Not_IngameCrowed = {inside[0]};
}

// These names must match entries in Places exactly. Each of them is also marked as an arena there,
// so it gets both the generated stands and the animated row.
bool IsBigArena(const std::string& name) {
  return name == "BigArena" || name == "BigArenaHOF" || name == "MegaArena" || name == "ArenaSOLVANE" ||
         name == "BigArenaEUROPE";
}

void Build(engine::GameObject& root, const ArenaTemplates::Place& place) {
  Child("_DISABLED_DURING_FIGHT", root, false);
  Child("_PROPS", root);
  auto* light = Child("MAIN_ARENA_DIRECTIONAL_LIGHT", root)->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Directional);
  light->SetShadows(engine::LightShadows::Soft);
  // A place with a crowd that is no arena, such as "Mexico", gets these holders but no crowd
  // playback.
  if (place.crowd) {
    Child("HDCrowd", *Child("CROWD", root));
    Child("LOW_POLY_CROWD", root, false);
    Child("2D_ARENA_CROWD", root);
  }
  if (place.arena) CrowdPlayback(root);
  // Wrapped in a std::string because comparing the bare pointer with a literal would compare
  // addresses, not text.
  if (std::string(place.name) == "MegaArena") LightShow(root);
  if (IsBigArena(place.name)) CrowdGenerator(root);
  if (std::string(place.name) == "Brawling_WorldTour") {
    for (const char* name : {"Torch Stick", "Torch Stick (1)", "Torch Stick (2)", "Torch Stick (3)"}) {
      Child(name, root);
    }
    for (const char* name : {"FlamesParticleEffect (1)", "FlamesParticleEffect (2)", "FlamesParticleEffect (3)"}) {
      Child(name, root);
    }
  }
}

}  // namespace

const std::vector<ArenaTemplates::Place>& ArenaTemplates::Places() {
  // Built on the first call and shared afterwards. The flags are the crowd and then the arena;
  // each place marked as an arena also has a crowd, and "Zirer", "WarZone" and "Prison" have
  // neither. The names are string literals, so a copied Place keeps a valid pointer.
  static const std::vector<Place> places{{"SmallArena", true, true},
                                         {"ViperArena", true, true},
                                         {"RipperArena", true, true},
                                         {"ToroArena", true, true},
                                         {"MediumArena", true, true},
                                         {"MidArena", true, true},
                                         {"BigArena", true, true},
                                         {"BigArenaHOF", true, true},
                                         {"MegaArena", true, true},
                                         {"ArenaSOLVANE", true, true},
                                         {"BigArenaEUROPE", true, true},
                                         {"Mexico", true, false},
                                         {"SubwayJourney", true, false},
                                         {"Favela", true, false},
                                         {"Brooklyn", true, false},
                                         {"Moscow", true, false},
                                         {"Beijing", true, false},
                                         {"Dubai", true, false},
                                         {"Brawling_WorldTour", true, false},
                                         {"Dublin", true, false},
                                         {"Belgrade", true, false},
                                         {"Zirer", false, false},
                                         {"WarZone", false, false},
                                         {"Prison", false, false},
                                         {"XMAS", true, false}};
  return places;
}

void ArenaTemplates::Register() {
  // Makes repeated calls harmless: only the first one registers the templates.
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const Place& place : Places()) {
    engine::Resources::RegisterTemplate(std::string("Arenas/") + place.name,
                                        [place](engine::GameObject& root) { Build(root, place); });
  }
}

}  // namespace game
