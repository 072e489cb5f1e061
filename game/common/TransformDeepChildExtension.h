#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace game {

// Finds a descendant by name: a direct child first ("A/B" walks a path of direct children),
// then the same search on each child in child order, depth first. Inactive objects count.
class TransformDeepChildExtension {
 public:
  static engine::Transform* FindDeepChild(const engine::Transform& parent, std::string_view name);
};

}  // namespace game
