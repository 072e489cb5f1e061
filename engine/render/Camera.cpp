/*
 * Stands in for real drawing by recording what a camera would show. Render prepares the target,
 * stores on it the record built by Draw, runs the hook and counts the render. The hook lives in a
 * service of the current engine, so it is shared by cameras rather than held by one. Aspect feeds
 * both projections of WorldToViewportPoint.
 */
#include "engine/render/Camera.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
struct CameraHook {
  Camera::RenderHook hook;
};

Camera::RenderHook& Hook() {
  return Engine::CurrentService<CameraHook>().hook;
}

// The range check comes first because shifting by a negative count or by 32 and more is undefined.
// Mask -1 becomes all 32 bits set.
bool InMask(int mask, int layer) {
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}
}  // namespace

RenderRecord Camera::Draw() const {
  RenderRecord record;
  record.camera = GetTransform().HierarchyPath();
  record.background = background_;
  record.cullingMask = cullingMask_;
  // Collects the layers that had something to draw. The light loop needs the finished set, so it
  // runs second.
  unsigned drawnLayers = 0;
  for (const Renderer* renderer : Object::FindObjectsOfType<Renderer>()) {
    const GameObject& object = renderer->GetGameObject();
    if (!renderer->IsActiveAndEnabled() || !InMask(cullingMask_, object.Layer())) continue;
    const std::string path = object.GetTransform().HierarchyPath();
    // Renderers that share a path are listed once, but their layers still count below.
    if (std::find(record.renderers.begin(), record.renderers.end(), path) == record.renderers.end()) {
      record.renderers.push_back(path);
    }
    drawnLayers |= 1u << object.Layer();
  }
  for (const Light* light : Object::FindObjectsOfType<Light>()) {
    // The light's mask is tested against the drawn layers, not the camera's mask, so a light for
    // layer 5 alone is left out when nothing on layer 5 was drawn.
    if (light->IsActiveAndEnabled() && (static_cast<unsigned>(light->CullingMask()) & drawnLayers) != 0) {
      record.lights.push_back(light->GetTransform().HierarchyPath());
    }
  }
  return record;
}

// The set value wins, then the target, then the viewport's part of the screen: half the width of
// 1920 x 1080 gives 960 / 1080, about 0.89. Without a usable height the result is 1.
float Camera::Aspect() const {
  if (aspect_ > 0.0f) {
    return aspect_;
  }
  if (target_ && target_->Height() > 0) {
    return static_cast<float>(target_->Width()) / static_cast<float>(target_->Height());
  }
  const float h = static_cast<float>(Screen::Height()) * viewport_.height;
  return h > 0.0f ? static_cast<float>(Screen::Width()) * viewport_.width / h : 1.0f;
}

bool Camera::RequiresDepthTexture() const {
  return depthTexture_ == CameraDepthTexture::On ||
         (depthTexture_ == CameraDepthTexture::AsPipeline && RenderSettings::PipelineDepthTexture());
}

bool Camera::Render() {
  if (!target_) {
    Log::Warning("Camera on '{0}' has no target texture to render into", Name());
    return false;
  }
  if (clearFlags_ == CameraClearFlags::SolidColor || clearFlags_ == CameraClearFlags::Skybox) {
    target_->Clear(background_);
  } else {
    target_->Create();
  }
  // Stored before the hook runs, so the hook can read the record from the target.
  target_->SetLastRender(Draw());
  if (Hook()) {
    Hook()(*this, *target_);
  }
  ++renderCount_;
  return true;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = GetTransform();
  // Undoes the camera's position, then its rotation. The object's scale plays no part.
  const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
  if (orthographic_) {
    const float halfH = orthographicSize_;
    const float halfW = halfH * Aspect();
    return Vector3(0.5f + local.x / (2.0f * halfW), 0.5f + local.y / (2.0f * halfH), local.z);
  }
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * 3.14159265f / 180.0f);
  // At the camera's own plane the perspective division has no usable result, so the view's centre
  // is returned.
  if (std::fabs(local.z) < 1e-6f) {
    return Vector3(0.5f, 0.5f, local.z);
  }
  // With a 90 degree field of view tanHalf is 1, so y = 5 at z = 10 gives ny = 0.5 and viewport y
  // = 0.75. Behind the camera z is negative and x and y come out mirrored, so check z first.
  const float ny = local.y / (local.z * tanHalf);
  const float nx = local.x / (local.z * tanHalf * Aspect());
  return Vector3(0.5f + nx * 0.5f, 0.5f + ny * 0.5f, local.z);
}

Camera* Camera::Main() {
  for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera")) {
    if (Camera* camera = object->GetComponent<Camera>(); camera != nullptr && camera->IsActiveAndEnabled()) {
      return camera;
    }
  }
  return nullptr;
}

// Replaces the previous hook; an empty function turns it off.
void Camera::SetRenderHook(RenderHook hook) {
  Hook() = std::move(hook);
}

}  // namespace engine
