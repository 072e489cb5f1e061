/*
 * AspectLines builds the lines from the size it is given, and Start feeds it the real screen and
 * logs the result.
 */
#include "game/shell/RePosition3D_Object.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace game {

std::vector<std::string> RePosition3D_Object::AspectLines(int width, int height, bool notInStore) {
  // The ratio is 1 at 16:9, below 1 on wider screens and above 1 on taller ones: 2400 by 1080
  // gives 0.8, 1024 by 768 gives about 1.33.
  const float r = 1.7777778f / (static_cast<float>(width) / static_cast<float>(height));
  auto number = [](float v) { return engine::Log::Format("{0}", v); };
  if (r < 1.0f) {
    std::vector<std::string> lines{"TO WIDE"};
    if (notInStore) {
      // For a ratio of 0.8 the last two numbers are 0.2 and 0.9.
      for (const std::string& line : {std::string("To_Wide TesT()"), number(r), std::string("TO WIDE"),
                                      number(1.0f - r), number((1.0f - r) * -0.5f + 1.0f)}) {
        lines.push_back(line);
      }
    }
    return lines;
  }
  return {"TO High", "To_High TesT()", number(r), "To_High", number(1.0f - r), number(r)};
}

void RePosition3D_Object::Start() {
  if (!engine::BuildInfo::IsDevelopmentBuild()) return;
  for (const std::string& line : AspectLines(engine::Screen::Width(), engine::Screen::Height(), notInStore)) {
    engine::Log::Info("{0}", line);
  }
}

}  // namespace game
