#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class CameraDepthTexture { Off, On, AsPipeline };

// A camera's settings. Headless, Render() clears its target texture with the background
// colour, records on the target what it drew (RenderTexture::LastRender) and then runs the
// render hook, which tests use to paint what the camera "sees".
class Camera : public Component {
 public:
  using RenderHook = std::function<void(Camera&, RenderTexture&)>;

  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float value) { near_ = value; }
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float value) { far_ = value; }
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  // The target's (or the screen's) width over height unless set.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float value) { orthographicSize_ = value; }
  Rect ViewportRect() const { return viewport_; }
  void SetViewportRect(const Rect& rect) { viewport_ = rect; }

  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

  bool AllowHdr() const { return allowHdr_; }
  void SetAllowHdr(bool value) { allowHdr_ = value; }
  bool AllowMsaa() const { return allowMsaa_; }
  void SetAllowMsaa(bool value) { allowMsaa_ = value; }
  bool UseOcclusionCulling() const { return occlusionCulling_; }
  void SetUseOcclusionCulling(bool value) { occlusionCulling_ = value; }
  // The render pipeline's per-camera post-processing switch.
  bool PostProcessing() const { return postProcessing_; }
  void SetPostProcessing(bool value) { postProcessing_ = value; }
  // The colour-correction image effect on this camera.
  bool ColorCorrection() const { return colorCorrection_; }
  void SetColorCorrection(bool value) { colorCorrection_ = value; }
  bool RenderShadows() const { return renderShadows_; }
  void SetRenderShadows(bool value) { renderShadows_ = value; }
  // The depth-texture option: off, on, or as the render pipeline is set (the default).
  CameraDepthTexture DepthTexture() const { return depthTexture_; }
  void SetDepthTexture(CameraDepthTexture mode) { depthTexture_ = mode; }
  // Whether this camera renders a depth texture: on, or as the pipeline when it follows it.
  bool RequiresDepthTexture() const;
  bool RequiresOpaqueTexture() const { return opaqueTexture_; }
  void SetRequiresOpaqueTexture(bool value) { opaqueTexture_ = value; }
  // The pipeline's anti-aliasing pass, NaN stop and dithering for this camera.
  bool AntiAliasingPass() const { return antiAliasingPass_; }
  void SetAntiAliasingPass(bool value) { antiAliasingPass_ = value; }
  bool StopNaN() const { return stopNaN_; }
  void SetStopNaN(bool value) { stopNaN_ = value; }
  bool Dithering() const { return dithering_; }
  void SetDithering(bool value) { dithering_ = value; }

  // Draws once into the target texture (whether the camera is enabled or not); false without one.
  bool Render();
  int RenderCount() const { return renderCount_; }

  // Viewport point (0..1 across the view, z = distance) of a world point, by the camera's
  // position, rotation and projection.
  Vector3 WorldToViewportPoint(Vector3 world) const;

  // The first enabled camera tagged "MainCamera" on an active object, or null.
  static Camera* Main();
  static void SetRenderHook(RenderHook hook);

 private:
  RenderRecord Draw() const;

  float depth_ = 0.0f;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  int cullingMask_ = -1;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float fieldOfView_ = 60.0f;
  float aspect_ = 0.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
  std::shared_ptr<RenderTexture> target_;
  bool allowHdr_ = true;
  bool allowMsaa_ = true;
  bool occlusionCulling_ = true;
  bool postProcessing_ = false;
  bool colorCorrection_ = false;
  bool renderShadows_ = true;
  CameraDepthTexture depthTexture_ = CameraDepthTexture::AsPipeline;
  bool opaqueTexture_ = false;
  bool antiAliasingPass_ = false;
  bool stopNaN_ = false;
  bool dithering_ = false;
  int renderCount_ = 0;
};

}  // namespace engine
