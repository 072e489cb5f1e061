#pragma once

namespace game {

// "EmptyScene": the transit scene between the multiplayer event picker and the heavy scene that
// follows; a camera and the component that moves on.
class EmptyScene {
 public:
  static constexpr const char* Name = "EmptyScene";

  static void Register();
  static void Build();
};

}  // namespace game
