/*
 * Holds a light's settings as plain values: setters store what they are given without range
 * checks, and getters return it unchanged. A new light is a white point light without shadows.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot, Area };
enum class LightShadows { None, Hard, Soft };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };

class Light : public Component {
 public:
  LightType Type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  LightShadows Shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  // Bit n stands for layer n. A camera records the light only if one of these bits is a layer it
  // drew something on.
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float value) { intensity_ = value; }
  float Range() const { return range_; }
  void SetRange(float value) { range_ = value; }
  float SpotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
  LightRenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(LightRenderMode mode) { renderMode_ = mode; }

 private:
  LightType type_ = LightType::Point;
  LightShadows shadows_ = LightShadows::None;
  // -1 sets all 32 bits, so a new light matches every layer; 1 << 5 would match layer 5 alone.
  int cullingMask_ = -1;
  Color color_ = Color::White();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
  LightRenderMode renderMode_ = LightRenderMode::Auto;
};

}  // namespace engine
