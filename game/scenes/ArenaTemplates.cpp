#include "game/scenes/ArenaTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "game/presentation/PlayMeshSequence.h"

namespace game {

namespace {

engine::GameObject* Child(const std::string& name, engine::GameObject& parent, bool active = true) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  child->SetActive(active);
  return child;
}

void Build(engine::GameObject& root, const ArenaTemplates::Place& place) {
  Child("_DISABLED_DURING_FIGHT", root, false);
  Child("_PROPS", root);
  auto* light = Child("MAIN_ARENA_DIRECTIONAL_LIGHT", root)->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Directional);
  light->SetShadows(engine::LightShadows::Soft);
  if (place.crowd) {
    Child("HDCrowd", *Child("CROWD", root));
    Child("LOW_POLY_CROWD", root, false);
    Child("2D_ARENA_CROWD", root);
  }
  if (place.arena) {
    engine::GameObject* playback = Child("CrowdPlayback", root);
    playback->AddComponent<PlayMeshSequence>()->Not_IngameCrowed_GO = Child("Not_IngameCrowed", *playback, false);
  }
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
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const Place& place : Places()) {
    engine::Resources::RegisterTemplate(std::string("Arenas/") + place.name,
                                        [place](engine::GameObject& root) { Build(root, place); });
  }
}

}  // namespace game
