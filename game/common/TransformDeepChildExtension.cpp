/*
 * Searches a transform tree by recursion and returns the first match or null; all direct children
 * are tried before any deeper level of the first branch.
 */
#include "game/common/TransformDeepChildExtension.h"

#include "engine/core/Transform.h"

namespace game {

engine::Transform* TransformDeepChildExtension::FindDeepChild(const engine::Transform& parent, std::string_view name) {
  if (engine::Transform* hit = parent.Find(name)) {
    return hit;
  }
  for (engine::Transform* child : parent.Children()) {
    if (engine::Transform* hit = FindDeepChild(*child, name)) {
      return hit;
    }
  }
  return nullptr;
}

}  // namespace game
