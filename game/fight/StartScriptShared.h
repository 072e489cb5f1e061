/*
 * Shortcuts for finding components and for showing or placing scene objects; those that follow a
 * reference test it first, so an empty one is skipped or yields null.
 */
#pragma once

// The helpers shared by the files of StartScript.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/fight/FightObjects.h"
#include "game/presentation/Sounds.h"

namespace game::start_script {

using fight_objects::Enable;
using fight_objects::Show;

inline void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& o : objects) Show(o, active);
}

template <class T>
inline T* On(const engine::Ref<engine::GameObject>& object) {
  // The result can be null, so callers test it or hand it to Enable.
  return object ? object->GetComponent<T>() : nullptr;
}

inline void SetShininess(const engine::Ref<engine::MeshRenderer>& ring, float value) {
  if (engine::MeshRenderer* renderer = ring.Get()) {
    // Touches material slot 0 and leaves any other slot as it is.
    if (auto material = renderer->GetMaterial(0)) material->SetFloat("_Shininess", value);
  }
}

inline void PlaceAt(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::GameObject>& mark) {
  // Both references must be set, otherwise the object stays where it is.
  if (object && mark) {
    object->GetTransform().SetPositionAndRotation(mark->GetTransform().Position(), mark->GetTransform().Rotation());
  }
}

inline Sounds* SoundsOn(const engine::Ref<engine::GameObject>& object) {
  return On<Sounds>(object);
}

}  // namespace game::start_script
