/*
 * Gives the UI tests a ready engine, screen and root canvas, plus a helper that builds positioned
 * rectangles. A test derives from the fixture, hangs objects under canvasObject and steps time
 * with Frame or Frames.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

namespace engine::testing {

// A UI object under a parent with anchors, pivot, position and size.
inline RectTransform* MakeRect(const char* name, GameObject* parent, Vector2 anchorMin = {0.5f, 0.5f},
                               Vector2 anchorMax = {0.5f, 0.5f}, Vector2 position = {0, 0}, Vector2 size = {100, 100},
                               Vector2 pivot = {0.5f, 0.5f}) {
  GameObject* object = GameObject::Create(name);
  // With a null parent the object is left unparented.
  if (parent != nullptr) {
    object->GetTransform().SetParent(&parent->GetTransform(), false);
  }
  RectTransform* rt = object->AddComponent<RectTransform>();
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return rt;
}

// An engine with a 1280 x 720 screen and a root canvas named "Canvas".
class UiFixture {
 public:
  UiFixture() {
    Screen::SetResolution(1280, 720);
    canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    UiRuntime::Ensure();
  }
  // One step is 1/60 s by default, so 60 frames make one second of unscaled time.
  void Frame(float dt = 1.0f / 60.0f) { engine.Step(dt); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  // As a member it is constructed before the constructor body runs, so the engine exists when the
  // canvas is created.
  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
