#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace game {

// How the fighter preview frames, lights and draws a character: camera, turn and offset of the
// character, three spot lights, the idle animation and the texture's size and quality. Content
// under "Journey/RenderProfiles/" (format in docs/content-format.md).
class JourneyFighterRenderProfile {
 public:
  struct LightSetup {
    bool enabled = true;
    engine::Color color{1, 1, 1, 1};
    float intensity = 2.0f;
    float yaw = 0.0f;       // degrees about the vertical axis, from the camera's side
    float pitch = 25.0f;    // degrees above the aim point
    float distance = 3.0f;  // from the aim point
    float spotAngle = 60.0f;
  };

  static constexpr const char* DefaultPath = "Journey/RenderProfiles/Default";

  float fieldOfView = 22.0f;
  float cameraDistance = 4.6f;
  float cameraHeight = 1.25f;  // times the character's height scale
  float lookAtHeight = 1.2f;   // times the height scale; the lights aim there too
  float cameraOrbit = 0.0f;
  engine::Vector2 framingShift{0, 0};
  float fighterYaw = -20.0f;
  engine::Vector3 fighterOffset{0, 0, 0};
  float modelScale = 1.0f;
  bool applyFighterHeight = true;
  LightSetup keyLight{true, {1, 0.86f, 0.68f, 1}, 9.0f, -40.0f, 25.0f, 3.2f, 55.0f};
  LightSetup fillLight{true, {0.55f, 0.62f, 0.8f, 1}, 2.2f, 55.0f, 10.0f, 3.5f, 70.0f};
  LightSetup rimLight{true, {1, 0.72f, 0.38f, 1}, 12.0f, 160.0f, 35.0f, 3.0f, 50.0f};
  std::string idleController;  // resource path of the idle animation controller, "" for none
  float animationSpeed = 1.0f;
  bool randomStartTime = true;
  float resolutionScale = 1.0f;
  int maxTextureSize = 1280;
  int msaaSamples = 2;
  int renderEveryNthFrame = 1;
  engine::Color clearColor{0, 0, 0, 0};

  // 8 or more gives 8, 4 to 7 gives 4, 2 and 3 give 2, anything else 1.
  int SafeMsaa() const {
    if (msaaSamples >= 8) return 8;
    if (msaaSamples >= 4) return 4;
    if (msaaSamples >= 2) return 2;
    return 1;
  }
};

}  // namespace game
