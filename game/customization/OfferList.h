#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// What the creation screen's editors do with their name lists and cursors.
class OfferList {
 public:
  // The cursor one on, back to 0 past the last index.
  static void StepOn(std::int32_t& cursor, std::size_t count) {
    ++cursor;
    if (cursor < 0 || static_cast<std::size_t>(cursor) >= count) cursor = 0;
  }
  static bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  }
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
  }
};

}  // namespace game
