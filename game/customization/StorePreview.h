#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// Puts the texture at the path on a material slot of the model's mesh or skinned mesh renderer; a
// missing texture leaves the slot empty.
void SetMaterialTexture(engine::GameObject* model, int slot, const std::string& property, const std::string& path);

}  // namespace game
