#pragma once

// The helpers shared by the files of StartScript.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/FighterStats.h"
#include "game/fight/FightValues.h"
#include "game/presentation/Sounds.h"

namespace game::start_script {

inline void Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

inline void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& o : objects) Show(o, active);
}

template <class T>
inline T* On(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
inline void Enable(T* component, bool enabled) {
  if (component != nullptr) component->SetEnabled(enabled);
}

inline void SetLayer5(engine::Animator* animator) {
  if (animator != nullptr && animator->LayerCount() > 5) animator->SetLayerWeight(5, 0.0f);
}

inline void SetShininess(const engine::Ref<engine::MeshRenderer>& ring, float value) {
  if (engine::MeshRenderer* renderer = ring.Get()) {
    if (auto material = renderer->GetMaterial(0)) material->SetFloat("_Shininess", value);
  }
}

inline void PlaceAt(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::GameObject>& mark) {
  if (object && mark) {
    object->GetTransform().SetPositionAndRotation(mark->GetTransform().Position(), mark->GetTransform().Rotation());
  }
}

inline Sounds* SoundsOn(const engine::Ref<engine::GameObject>& object) {
  return On<Sounds>(object);
}

inline float WeightClassSpeed(const FighterStats* record) {
  return record != nullptr ? FightValues::WeightClassSpeed(record->WeightClassString) : 1.0f;
}

}  // namespace game::start_script
