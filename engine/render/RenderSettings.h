#pragma once

#include "engine/core/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide render state: fog, the render pipeline's render scale and depth-texture setting.
class RenderSettings {
 public:
  static bool Fog();
  static void SetFog(bool enabled);
  static Color FogColor();
  static void SetFogColor(Color color);
  static FogMode GetFogMode();
  static void SetFogMode(FogMode mode);
  static float FogStartDistance();
  static void SetFogStartDistance(float distance);
  static float FogEndDistance();
  static void SetFogEndDistance(float distance);
  static float FogDensity();
  static void SetFogDensity(float density);

  // Scale of the 3D render target against the screen, clamped to 0.1..2 (1 by default).
  static float RenderScale();
  static void SetRenderScale(float scale);
  // The pipeline's own depth-texture setting, which cameras follow by default (off).
  static bool PipelineDepthTexture();
  static void SetPipelineDepthTexture(bool on);

  static void Reset();
};

}  // namespace engine
