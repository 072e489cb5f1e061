#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputScript.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // draw order inside its canvas; higher is on top
};

// Turns touches and the mouse into pointer events on the UI: each frame it finds the topmost
// graphic under every pointer and sends enter, exit, down, up, click and drag events to the
// handlers on that object or its nearest parent with one. A click needs press and release on
// the same handler and no drag handed to another object in between.
class EventSystem {
 public:
  static constexpr int MousePointerId = -1;
  static constexpr int ScriptedPointerId = -100;

  static EventSystem& Current();

  // Called each frame after input begins its frame.
  void Process();
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Graphics under a screen point, topmost first (screen-space canvases only).
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  GameObject* RaycastTop(Vector2 screenPoint) const;

  int PixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels > 0 ? pixels : 0; }

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);
  bool IsPointerOverGameObject(int pointerId = MousePointerId) const;

  // A press (down, up, click) or one pointer event sent straight to an object, as if the
  // pointer were at the object's centre. False (and why) when nothing takes it.
  bool Press(GameObject& target, std::string* why = nullptr);
  bool Send(GameObject& target, PointerCommand command, std::string* why = nullptr);

 private:
  PointerEventData& Pointer(int id);
  void ProcessPress(PointerEventData& data, GameObject* hit);
  void ProcessRelease(PointerEventData& data, GameObject* hit);
  void ProcessMoveAndDrag(PointerEventData& data, GameObject* hit);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void SelectFrom(GameObject* hit);
  void ProcessTouches();
  void ProcessMouse();
  PointerEventData Synthetic(GameObject& target) const;

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  int dragThreshold_ = 10;
  bool enabled_ = true;
  bool mouseSeen_ = false;
  bool processing_ = false;  // a pointer dispatch is using pointers_
};

}  // namespace engine
