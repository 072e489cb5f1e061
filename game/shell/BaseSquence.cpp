/*
 * Start launches one routine that advances the texture until the sequence ends; an empty sequence
 * starts nothing, since Play reads an entry before checking the size.
 */
#include "game/shell/BaseSquence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/render/Material.h"

namespace game {

void BaseSquence::Start() {
  if (!Sequenz.empty()) StartRoutine(Play());
}

engine::Routine BaseSquence::Play() {
  while (true) {
    co_await engine::WaitForSeconds(FrameSeconds);
    if (engine::Material* material = SquenceMaterial.get()) {
      material->SetMainTexture(Sequenz[static_cast<std::size_t>(SequenzCounter)]);
    }
    ++SequenzCounter;
    // With 3 textures, the third is set and the object removed or hidden in the same step, at
    // about 0.15 s.
    if (SequenzCounter >= static_cast<int>(Sequenz.size())) {
      if (destroy) {
        engine::GameObject::Destroy(&GetGameObject());
      } else {
        GetGameObject().SetActive(false);
      }
      co_return;
    }
  }
}

}  // namespace game
