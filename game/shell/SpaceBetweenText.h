#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Developer aid: logs the spaces and words of its own text when enabled (in a development
// build); the text is not changed.
class SpaceBetweenText : public engine::Component {
 public:
  void OnEnable() override;
  // The lines logged for a text.
  static std::vector<std::string> CountLines(const std::string& text);

  bool doubleSpace = false;
};

}  // namespace game
