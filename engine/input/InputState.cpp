/*
 * Collects input events in a queue and applies them at the start of each frame, giving the
 * touches, keys, text and mouse movement that the getters report until the next one. A finger or
 * key that would both start and end within one frame has its later event put off, so that readers
 * see each step. Events put off stay at the front of the queue in their old order. Mouse buttons
 * are handled as keys and share their tables.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace engine {

namespace {
// Relies on the mouse button codes following one another from Mouse0. Callers check the range
// first, as another number would land on an unrelated key.
KeyCode MouseKey(int button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
}  // namespace

void InputState::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  queue_.emplace_back(TouchEvent{fingerId, phase, position});
}

void InputState::QueueKey(KeyCode key, bool down) {
  // Neither value is a key that can be held, so they are dropped before ApplyKey could use them as
  // a table index.
  if (key == KeyCode::None || key == KeyCode::Count) {
    return;
  }
  queue_.emplace_back(KeyEvent{key, down});
}

void InputState::QueueMouseButton(int button, bool down) {
  if (button < 0 || button >= MouseButtons) {
    return;
  }
  queue_.emplace_back(KeyEvent{MouseKey(button), down});
}

void InputState::QueueMouseMove(Vector2 position) {
  queue_.emplace_back(MoveEvent{position});
}

void InputState::QueueScroll(Vector2 delta) {
  queue_.emplace_back(ScrollEvent{delta});
}

void InputState::QueueText(std::string text) {
  queue_.emplace_back(TextEvent{std::move(text)});
}

// Also finds a touch that ended this frame, since it stays listed until the next one. The pointer
// is good only until the list grows or shrinks.
Touch* InputState::FindTouch(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) {
      return &t;
    }
  }
  return nullptr;
}

// Returns false when the event must wait for the next frame, and true when it is used up, even if
// it had no effect.
bool InputState::ApplyTouch(const TouchEvent& e, float deltaTime) {
  const bool touched =
      std::find(touchedThisFrame_.begin(), touchedThisFrame_.end(), e.fingerId) != touchedThisFrame_.end();
  Touch* t = FindTouch(e.fingerId);
  if (e.phase == TouchPhase::Began) {
    if (t != nullptr) {
      if (touched) {
        return false;  // the old touch ends first
      }
      // A new touch with a live id: the old one is replaced.
      *t = Touch{};
    } else {
      touches_.push_back(Touch{});
      t = &touches_.back();
    }
    t->fingerId = e.fingerId;
    t->phase = TouchPhase::Began;
    t->position = e.position;
    t->rawPosition = e.position;
    t->deltaPosition = Vector2();
    t->deltaTime = 0.0f;
    touchedThisFrame_.push_back(e.fingerId);
    return true;
  }
  if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
    return true;  // no live touch with that id: nothing to move or end
  }
  const bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
  // Ending now would overwrite Began before anyone could read it, so a quick tap shows Began in
  // one frame and Ended in the next.
  if (ending && touched && t->phase == TouchPhase::Began) {
    return false;
  }
  // Adds up over the frame and must come before the position changes: moves from 10 to 14 and then
  // to 20 give a delta of 10.
  t->deltaPosition += e.position - t->position;
  t->position = e.position;
  t->deltaTime = deltaTime;
  if (e.phase == TouchPhase::Moved) {
    // A finger that lands and moves in one frame still reports Began; only its position and delta
    // show the move.
    if (t->phase != TouchPhase::Began) {
      t->phase = TouchPhase::Moved;
    }
  } else if (e.phase == TouchPhase::Stationary) {
    if (t->phase != TouchPhase::Began && t->phase != TouchPhase::Moved) {
      t->phase = TouchPhase::Stationary;
    }
  } else {
    t->phase = e.phase;
  }
  if (!touched) {
    touchedThisFrame_.push_back(e.fingerId);
  }
  return true;
}

// Follows the same return rule as ApplyTouch. A key changes at most once in a frame, so it is
// never reported as both pressed and released.
bool InputState::ApplyKey(const KeyEvent& e) {
  const std::size_t i = Index(e.key);
  if (e.down) {
    if (held_[i]) {
      return true;  // key repeat: already held
    }
    if (up_[i]) {
      return false;  // released this frame: press again next frame
    }
    held_[i] = true;
    down_[i] = true;
    // Events are applied in order, so a shift press queued before this key already counts.
    const bool shifted = held_[Index(KeyCode::LeftShift)] || held_[Index(KeyCode::RightShift)];
    if (const char c = KeyCodes::Character(e.key, shifted); c != 0) {
      typed_.push_back(c);
    }
    return true;
  }
  if (!held_[i]) {
    return true;
  }
  if (down_[i]) {
    return false;  // pressed this frame: release next frame
  }
  held_[i] = false;
  up_[i] = true;
  return true;
}

void InputState::BeginFrame(float deltaTime) {
  // Ended touches were readable for one whole frame and go now, which can change the index of
  // those that remain.
  touches_.erase(
      std::remove_if(touches_.begin(), touches_.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
      touches_.end());
  for (Touch& t : touches_) {
    // Touches without an event this frame keep this phase. It also clears Began, which would
    // otherwise hide later moves.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2();
  }
  touchedThisFrame_.clear();
  // The held table is left alone, as keys stay down across frames until their release is applied.
  down_.fill(false);
  up_.fill(false);
  typed_.clear();
  mouseDelta_ = Vector2();
  scroll_ = Vector2();

  std::deque<Event> deferred;
  std::vector<int> blockedFingers;
  std::vector<KeyCode> blockedKeys;
  while (!queue_.empty()) {
    Event event = std::move(queue_.front());
    queue_.pop_front();
    if (auto* touch = std::get_if<TouchEvent>(&event)) {
      // Once one event of a finger is put off, its later ones must wait too, or they would
      // overtake it. Two taps queued together therefore take four frames: Began, Ended, Began,
      // Ended. Other fingers are not delayed.
      const bool blocked =
          std::find(blockedFingers.begin(), blockedFingers.end(), touch->fingerId) != blockedFingers.end();
      if (blocked || !ApplyTouch(*touch, deltaTime)) {
        blockedFingers.push_back(touch->fingerId);
        deferred.push_back(std::move(event));
      }
    } else if (auto* key = std::get_if<KeyEvent>(&event)) {
      const bool blocked = std::find(blockedKeys.begin(), blockedKeys.end(), key->key) != blockedKeys.end();
      if (blocked || !ApplyKey(*key)) {
        blockedKeys.push_back(key->key);
        deferred.push_back(std::move(event));
      }
    } else if (auto* move = std::get_if<MoveEvent>(&event)) {
      mouseDelta_ += move->position - mousePosition_;
      mousePosition_ = move->position;
    } else if (auto* scroll = std::get_if<ScrollEvent>(&event)) {
      scroll_ += scroll->delta;
    } else if (auto* text = std::get_if<TextEvent>(&event)) {
      // Joins the characters produced by key presses, in queue order.
      typed_ += text->text;
    }
  }
  // The queue is empty by now, so nothing is lost, and events put off run before those queued
  // later.
  queue_ = std::move(deferred);
}

// Drops held keys and live touches without reporting a release or an end. The mouse position is
// kept, so the next move is measured from it.
void InputState::Reset() {
  queue_.clear();
  touches_.clear();
  touchedThisFrame_.clear();
  held_.fill(false);
  down_.fill(false);
  up_.fill(false);
  typed_.clear();
  mouseDelta_ = Vector2();
  scroll_ = Vector2();
}

const Touch& InputState::GetTouch(int index) const {
  ENGINE_ASSERT(index >= 0 && index < TouchCount(), "Input.GetTouch index out of range");
  return touches_[static_cast<std::size_t>(index)];
}

// Mouse buttons count too, since they live in the same table.
bool InputState::AnyKey() const {
  return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
}

bool InputState::AnyKeyDown() const {
  return std::any_of(down_.begin(), down_.end(), [](bool b) { return b; });
}

bool InputState::GetMouseButton(int button) const {
  // The range is tested before the table is read, so an unknown button simply gives false.
  return button >= 0 && button < MouseButtons && held_[Index(MouseKey(button))];
}

bool InputState::GetMouseButtonDown(int button) const {
  return button >= 0 && button < MouseButtons && down_[Index(MouseKey(button))];
}

bool InputState::GetMouseButtonUp(int button) const {
  return button >= 0 && button < MouseButtons && up_[Index(MouseKey(button))];
}

}  // namespace engine
