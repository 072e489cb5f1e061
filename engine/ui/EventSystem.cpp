/*
 * Turns input into UI events. Each frame Process handles either the touches or the mouse: a
 * raycast picks the topmost object, which goes to ProcessPress, ProcessMoveAndDrag or
 * ProcessRelease. These share one PointerEventData per pointer id in pointers_, which carries the
 * hover, press and drag targets between frames, so a press must come before its drag and release.
 * Press and Send reach the same handlers from code with a temporary record that never enters
 * pointers_. A handler may disable the system during a dispatch; pointers_ is then cleared only
 * when Process ends.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRuntime.h"
#include "engine/ui/internal/ExecuteEvents.h"

namespace engine {

namespace {

// Requires the point to lie inside every enabled mask on the object and its ancestors. A mask
// without a RectTransform clips nothing.
bool InsideMasks(const GameObject& object, Vector2 point) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const GameObject& o = t->GetGameObject();
    const RectMask2D* mask = o.GetComponent<RectMask2D>();
    if (mask != nullptr && mask->Enabled()) {
      const RectTransform* rt = o.GetComponent<RectTransform>();
      if (rt != nullptr && !rt->ContainsScreenPoint(point)) {
        return false;
      }
    }
  }
  return true;
}

// Whether a graphic of this object takes a ray at the point.
bool Hits(const GameObject& object, const Graphic& g, Vector2 point) {
  if (!g.IsActiveAndEnabled() || !g.RaycastTarget()) {
    return false;
  }
  const RectTransform* rt = g.GetRectTransform();
  if (rt == nullptr || !rt->ContainsScreenPoint(point)) {
    return false;
  }
  // Both checks walk the ancestors, so they come after the cheaper tests on the graphic itself.
  return CanvasGroup::AllowsRaycasts(object) && InsideMasks(object, point);
}

// Whether the walk goes into this child (a disabled nested canvas hides its subtree).
bool WalksInto(const GameObject& child) {
  const Canvas* nested = child.GetComponent<Canvas>();
  return nested == nullptr || nested->Enabled();
}

// Walks in draw order: an object's own graphics, then its children from first to last. The depth
// counter is shared through the whole recursion.
void Collect(const GameObject& object, Vector2 point, int sortingOrder, int& depth, std::vector<RaycastResult>& out) {
  if (!object.ActiveInHierarchy()) {
    return;
  }
  for (Graphic* g : object.GetComponents<Graphic>()) {
    // Counts graphics that miss as well, so depth is a position in draw order. If the second of
    // three graphics misses, the hits get depths 1 and 3.
    ++depth;
    if (Hits(object, *g, point)) {
      out.push_back(RaycastResult{&g->GetGameObject(), g, sortingOrder, depth});
    }
  }
  for (Transform* child : object.GetTransform().Children()) {
    const GameObject& c = child->GetGameObject();
    if (WalksInto(c)) {
      Collect(c, point, sortingOrder, depth, out);
    }
  }
}

// The hit Collect would number deepest (drawn last): the same walk backwards, stopping at the
// first hit.
GameObject* Deepest(const GameObject& object, Vector2 point) {
  if (!object.ActiveInHierarchy()) {
    return nullptr;
  }
  // Children are numbered after their parent's graphics, so the reverse walk must try them first,
  // last child to first. Any change to the order in Collect has to be mirrored here, or RaycastTop
  // and RaycastAll disagree.
  const std::vector<Transform*>& children = object.GetTransform().Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const GameObject& c = (*it)->GetGameObject();
    if (!WalksInto(c)) {
      continue;
    }
    if (GameObject* hit = Deepest(c, point)) {
      return hit;
    }
  }
  const std::vector<Graphic*> graphics = object.GetComponents<Graphic>();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if (Hits(object, **it, point)) {
      return &(*it)->GetGameObject();
    }
  }
  return nullptr;
}

// The root canvases a ray meets, topmost first: overlay canvases over camera canvases; within a
// kind, higher sorting orders on top.
std::vector<Canvas*> RaycastRoots() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Object::FindObjectsOfType<Canvas>()) {
    if (c->IsActiveAndEnabled() && c->IsRootCanvas() && c->GetRenderMode() != CanvasRenderMode::WorldSpace) {
      roots.push_back(c);
    }
  }
  // The stable sort keeps canvases of the same kind and sorting order in the order they were
  // found.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    const bool ao = a->GetRenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    const bool bo = b->GetRenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    if (ao != bo) return ao;
    return a->SortingOrder() > b->SortingOrder();
  });
  return roots;
}

}  // namespace

EventSystem& EventSystem::Current() {
  return UiRuntime::Ensure().Events();
}

void EventSystem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Turned off by a handler: the dispatch still holds a pointer's state; Process clears it.
  if (!enabled && !processing_) {
    pointers_.clear();
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<RaycastResult> out;
  for (Canvas* root : RaycastRoots()) {
    std::vector<RaycastResult> hits;
    // Depth restarts for each root, so it can only be compared within one canvas. Hits are
    // therefore sorted per root and appended in root order.
    int depth = 0;
    Collect(root->GetGameObject(), screenPoint, root->SortingOrder(), depth, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    out.insert(out.end(), hits.begin(), hits.end());
  }
  return out;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
  // RaycastAll's first hit, without collecting and sorting the others.
  for (Canvas* root : RaycastRoots()) {
    if (GameObject* hit = Deepest(root->GetGameObject(), screenPoint)) {
      return hit;
    }
  }
  return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* previous = selected_.Get();
  if (previous == object) {
    return;
  }
  // Stored before the handlers run, so they already see the new selection, and a handler that
  // selects the same object again returns early instead of recursing.
  selected_ = object;
  if (previous != nullptr) {
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
  }
  if (object != nullptr) {
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
  }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // Answers from the last dispatched state without a new raycast. A pointer with no record, such
  // as a lifted finger, is over nothing.
  return it != pointers_.end() && it->second.pointerEnter.Get() != nullptr;
}

// Returns the record for this id, creating it on first use. A map keeps references to its elements
// valid while other entries come and go, so callers can hold this one through a dispatch.
PointerEventData& EventSystem::Pointer(int id) {
  auto [it, inserted] = pointers_.try_emplace(id);
  if (inserted) {
    it->second.pointerId = id;
  }
  return it->second;
}

// Sends exits from the old object upward, then enters from the new object upward, both stopping
// below the common ancestor. Moving from A to B inside one panel exits A and enters B, and the
// panel hears nothing. Moving from a child to its parent only exits the child.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  GameObject* old = data.pointerEnter.Get();
  if (old == newEnter) {
    return;
  }
  // The nearest object that both the old and the new one lie under keeps the pointer.
  const Transform* common = nullptr;
  // With either side null there is no common ancestor, and the walks below run all the way to the
  // root.
  if (old != nullptr && newEnter != nullptr) {
    for (const Transform* a = &old->GetTransform(); a != nullptr && common == nullptr; a = a->Parent()) {
      for (const Transform* b = &newEnter->GetTransform(); b != nullptr; b = b->Parent()) {
        if (a == b) {
          common = a;
          break;
        }
      }
    }
  }
  for (Transform* t = old != nullptr ? &old->GetTransform() : nullptr; t != nullptr && t != common; t = t->Parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(&t->GetGameObject(),
                                                [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Changes between the two walks: exit handlers still see the old object in the record, enter
  // handlers the new one.
  data.pointerEnter = newEnter;
  for (Transform* t = newEnter != nullptr ? &newEnter->GetTransform() : nullptr; t != nullptr && t != common;
       t = t->Parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(&t->GetGameObject(),
                                                 [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

// Starts a press: resets the click and drag state, updates the hover, sends the down event, then
// records who owns the press and a possible drag.
void EventSystem::ProcessPress(PointerEventData& data, GameObject* hit) {
  data.eligibleForClick = true;
  data.delta = Vector2();
  data.dragging = false;
  data.pressPosition = data.position;
  // Hover comes first, so a finger that lands on an object enters it before pressing it.
  HandleEnterExit(data, hit);
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (pressed == nullptr) {
    // An object that takes clicks but no down event must still own the press, or the release could
    // not match it to a click.
    pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  }
  const double now = Time::UnscaledTime();
  if (pressed != nullptr && pressed == data.pointerPress.Get() && now - data.clickTime < 0.3) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  // The drag target is fixed here and stays the same until release, even when the pointer leaves
  // the object.
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  data.pointerDrag = drag;
  if (drag != nullptr) {
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
  SelectFrom(hit);
}

void EventSystem::SelectFrom(GameObject* hit) {
  // Pressing moves the selection to the pressed selectable (or clears it).
  GameObject* selectable = nullptr;
  // Takes the nearest active and enabled selectable from the hit upward. Pressing empty space or
  // an object without one passes null, which clears the selection.
  for (Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
    if (Selectable* s = t->GetGameObject().GetComponent<Selectable>(); s != nullptr && s->IsActiveAndEnabled()) {
      selectable = &t->GetGameObject();
      break;
    }
  }
  SetSelectedGameObject(selectable);
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* hit) {
  GameObject* pressed = data.pointerPress.Get();
  // Goes to the object that was pressed, wherever the pointer is now.
  ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  // Both sides are resolved to handlers, so pressing a button's label and releasing on its icon
  // can still click the button. If a child took the down event but its parent takes the click, the
  // two differ and no click is sent.
  if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  // The end event pairs with a begin event: a press that never passed the threshold has a drag
  // target but gets neither.
  if (GameObject* drag = data.pointerDrag.Get(); drag != nullptr && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  // Cleared after the handlers, so OnEndDrag still sees the drag as active.
  data.dragging = false;
  data.pointerDrag = nullptr;
}

// Updates the hover, then begins or continues the drag recorded at press time. Without a drag
// target, hover is all it handles.
void EventSystem::ProcessMoveAndDrag(PointerEventData& data, GameObject* hit) {
  HandleEnterExit(data, hit);
  GameObject* drag = data.pointerDrag.Get();
  if (drag == nullptr) {
    return;
  }
  if (!data.dragging) {
    const float threshold = static_cast<float>(dragThreshold_);
    // Measures from the press position, not from the last frame, so slow movement adds up. Squares
    // are compared to avoid a root: with the default threshold of 10, an offset of (6, 8) gives
    // 100 and starts the drag.
    const bool far =
        !data.useDragThreshold || (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
    if (!far) {
      return;
    }
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // Set after OnBeginDrag, so that handler still reads dragging as false. The same frame goes on
    // to send the first OnDrag if the pointer is moving.
    data.dragging = true;
  }
  if (!data.IsPointerMoving()) {
    return;
  }
  // A drag taken by another object cancels the press (no click).
  if (GameObject* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(drag, [&data](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessTouches() {
  for (const Touch& touch : Input::State().Touches()) {
    // A handler for an earlier touch may have switched the system off, so this is checked again
    // for each touch.
    if (!enabled_) {
      break;
    }
    if (touch.phase == TouchPhase::Began) {
      // Drops any record left under this finger id, so the new touch starts with default state.
      pointers_.erase(touch.fingerId);
    } else if (pointers_.find(touch.fingerId) == pointers_.end()) {
      continue;  // began while the event system was off
    }
    PointerEventData& data = Pointer(touch.fingerId);
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    GameObject* hit = RaycastTop(touch.position);
    data.currentRaycast = hit;
    switch (touch.phase) {
      case TouchPhase::Began:
        ProcessPress(data, hit);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        ProcessRelease(data, hit);
        // A lifted finger hovers over nothing, so everything it was over gets an exit event. This
        // must come before the erase, which ends the life of data.
        HandleEnterExit(data, nullptr);
        pointers_.erase(touch.fingerId);
        break;
      default:
        ProcessMoveAndDrag(data, hit);
        break;
    }
  }
}

void EventSystem::ProcessMouse() {
  const InputState& input = Input::State();
  // The mouse counts as present only after a button or movement has been seen. Until then no hover
  // events are sent for a cursor nobody has used.
  const bool used = input.GetMouseButton(0) || input.GetMouseButtonUp(0) || input.MouseDelta().SqrMagnitude() > 0.0f;
  mouseSeen_ = mouseSeen_ || used;
  if (!mouseSeen_) {
    return;
  }
  PointerEventData& data = Pointer(MousePointerId);
  const Vector2 position = input.MousePosition();
  // Must precede the next line, which overwrites the previous position.
  data.delta = position - data.position;
  data.position = position;
  GameObject* hit = RaycastTop(position);
  data.currentRaycast = hit;
  if (input.GetMouseButtonDown(0)) {
    ProcessPress(data, hit);
  } else if (input.GetMouseButtonUp(0)) {
    ProcessRelease(data, hit);
  }
  // Runs after a press or release too. After a release the drag target is already cleared, so this
  // only refreshes the hover.
  ProcessMoveAndDrag(data, hit);
}

void EventSystem::Process() {
  if (!enabled_) {
    return;
  }
  // Makes SetEnabled leave pointers_ alone while the handlers below hold references into it.
  processing_ = true;
  // Touches take precedence: in a frame with any touch the mouse is not processed.
  if (Input::State().TouchCount() > 0) {
    ProcessTouches();
  } else {
    ProcessMouse();
  }
  processing_ = false;
  // Does the clearing that SetEnabled put off. If a handler turned the system off and on again,
  // the records stay.
  if (!enabled_) {
    pointers_.clear();
  }
}

// Builds a record that looks like a single press at the target's centre. Without a RectTransform
// the position keeps its default.
PointerEventData EventSystem::Synthetic(GameObject& target) const {
  PointerEventData data;
  data.pointerId = ScriptedPointerId;
  if (const RectTransform* rt = target.GetComponent<RectTransform>()) {
    data.position = rt->ScreenRect().Center();
  }
  data.pressPosition = data.position;
  data.eligibleForClick = true;
  data.clickCount = 1;
  data.currentRaycast = &target;
  return data;
}

// Plays a whole press in one call: enter, down, select, up, click, exit. The checks come before
// any event, so false means that no handler has run.
bool EventSystem::Press(GameObject& target, std::string* why) {
  if (!target.ActiveInHierarchy()) {
    if (why != nullptr) *why = "'" + target.Name() + "' is not active";
    return false;
  }
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(&target);
  if (clickHandler == nullptr) {
    if (why != nullptr) *why = "nothing on '" + target.Name() + "' takes a click";
    return false;
  }
  // Looks only at the selectable on the object that takes the click, which may be a parent of the
  // target.
  if (const Selectable* s = clickHandler->GetComponent<Selectable>(); s != nullptr && !s->IsInteractable()) {
    if (why != nullptr) *why = "'" + clickHandler->Name() + "' is not interactable";
    return false;
  }
  PointerEventData data = Synthetic(target);
  HandleEnterExit(data, &target);
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      &target, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // Same fallback as ProcessPress, so the up event has a receiver when nothing took the down
  // event.
  data.pointerPress = pressed != nullptr ? pressed : clickHandler;
  data.rawPointerPress = &target;
  SelectFrom(&target);
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                            [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The handlers above may have hidden or destroyed it.
  if (GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(&target); handler != nullptr) {
    ExecuteEvents::Execute<IPointerClickHandler>(handler, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  HandleEnterExit(data, nullptr);
  return true;
}

// Sends a single event to the nearest handler at or above the target. Unlike Press, it changes no
// selection and does not test interactability here, and Enter or Exit reaches one object instead
// of the whole chain of parents.
bool EventSystem::Send(GameObject& target, PointerCommand command, std::string* why) {
  if (!target.ActiveInHierarchy()) {
    if (why != nullptr) *why = "'" + target.Name() + "' is not active";
    return false;
  }
  PointerEventData data = Synthetic(target);
  GameObject* handler = nullptr;
  switch (command) {
    case PointerCommand::Click:
      handler = ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(
          &target, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
      break;
    case PointerCommand::Down:
      handler = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
          &target, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
      break;
    case PointerCommand::Up:
      handler = ExecuteEvents::ExecuteHierarchy<IPointerUpHandler>(
          &target, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
      break;
    case PointerCommand::Enter:
      handler = ExecuteEvents::ExecuteHierarchy<IPointerEnterHandler>(
          &target, [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
      break;
    case PointerCommand::Exit:
      handler = ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(
          &target, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
      break;
  }
  if (handler == nullptr && why != nullptr) {
    *why = "nothing on '" + target.Name() + "' takes that pointer event";
  }
  return handler != nullptr;
}

}  // namespace engine
