/*
 * Reads and writes one State held by the current engine, so the static methods act on whichever
 * engine is current at the call. Most setters store their value unchanged; the render scale is the
 * one that is filtered and limited. Reset puts all the settings back at once.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// The member initialisers are the defaults, used both for a new engine's state and by Reset, so a
// new setting needs its default here only.
struct State {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode mode = FogMode::ExponentialSquared;
  float start = 0.0f;
  float end = 300.0f;
  float density = 0.01f;
  float renderScale = 1.0f;
  bool pipelineDepthTexture = false;
};

State& S() {
  return Engine::CurrentService<State>();
}  // per engine: each run starts from the defaults

}  // namespace

bool RenderSettings::Fog() {
  return S().fog;
}
void RenderSettings::SetFog(bool enabled) {
  S().fog = enabled;
}
Color RenderSettings::FogColor() {
  return S().fogColor;
}
void RenderSettings::SetFogColor(Color color) {
  S().fogColor = color;
}
FogMode RenderSettings::GetFogMode() {
  return S().mode;
}
void RenderSettings::SetFogMode(FogMode mode) {
  S().mode = mode;
}
float RenderSettings::FogStartDistance() {
  return S().start;
}
void RenderSettings::SetFogStartDistance(float distance) {
  S().start = distance;
}
float RenderSettings::FogEndDistance() {
  return S().end;
}
void RenderSettings::SetFogEndDistance(float distance) {
  S().end = distance;
}
float RenderSettings::FogDensity() {
  return S().density;
}
void RenderSettings::SetFogDensity(float density) {
  S().density = density;
}
float RenderSettings::RenderScale() {
  return S().renderScale;
}

void RenderSettings::SetRenderScale(float scale) {
  // This has to come before the clamp, which would let NaN through. A NaN or infinite scale leaves
  // the old value in place, while finite ones are limited: 3 becomes 2 and 0 becomes 0.1.
  if (!std::isfinite(scale)) {
    return;
  }
  S().renderScale = std::clamp(scale, 0.1f, 2.0f);
}

bool RenderSettings::PipelineDepthTexture() {
  return S().pipelineDepthTexture;
}
void RenderSettings::SetPipelineDepthTexture(bool on) {
  S().pipelineDepthTexture = on;
}

void RenderSettings::Reset() {
  S() = State{};
}

}  // namespace engine
