#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What the player's fingers, keys and mouse do, frame by frame. Sources queue events
// between frames; BeginFrame applies them. A finger or key that would begin and end in
// the same frame keeps its end for the next frame, so every press is seen down for one
// frame at least.
class InputState {
 public:
  static constexpr int MouseButtons = 3;

  void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  void QueueKey(KeyCode key, bool down);
  void QueueMouseButton(int button, bool down);
  void QueueMouseMove(Vector2 position);
  void QueueScroll(Vector2 delta);
  // Characters typed (for input fields).
  void QueueText(std::string text);

  // Starts a frame: ends last frame's finished touches, then applies the queued events.
  void BeginFrame(float deltaTime);
  // Drops every touch, key, button and queued event.
  void Reset();

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Index in [0, TouchCount()); out of range is a programmer's error.
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_; }

  bool GetKey(KeyCode key) const { return held_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
  bool AnyKey() const;
  bool AnyKeyDown() const;
  const std::string& InputString() const { return typed_; }

  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 MousePosition() const { return mousePosition_; }
  Vector2 MouseDelta() const { return mouseDelta_; }
  Vector2 MouseScrollDelta() const { return scroll_; }

  std::size_t PendingEvents() const { return queue_.size(); }

 private:
  struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
  };
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  struct MoveEvent {
    Vector2 position;
  };
  struct ScrollEvent {
    Vector2 delta;
  };
  struct TextEvent {
    std::string text;
  };
  using Event = std::variant<TouchEvent, KeyEvent, MoveEvent, ScrollEvent, TextEvent>;
  static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Count);

  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  // False when the event must wait for the next frame.
  bool ApplyTouch(const TouchEvent& e, float deltaTime);
  bool ApplyKey(const KeyEvent& e);
  Touch* FindTouch(int fingerId);

  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<int> touchedThisFrame_;
  std::array<bool, KeyCount> held_{};
  std::array<bool, KeyCount> down_{};
  std::array<bool, KeyCount> up_{};
  std::string typed_;
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  Vector2 scroll_;
};

}  // namespace engine
