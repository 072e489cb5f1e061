#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

enum class SaveValueKind { String, Int, Float, Bool, Color, Long };

// One typed value of a save file or preference file. Colours are kept as RGBA floats.
using SaveColor = std::array<float, 4>;
using SaveValue = std::variant<std::string, std::int32_t, float, bool, SaveColor, std::int64_t>;

inline SaveValueKind KindOf(const SaveValue& value) {
  return static_cast<SaveValueKind>(value.index());
}

const char* KindName(SaveValueKind kind);

}  // namespace engine
