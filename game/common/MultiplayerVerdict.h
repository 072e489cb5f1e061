#pragma once

namespace game {

// What the router reads of a fight's director when a multiplayer fight is quit (StartScript is
// one): whether the player had won the match by then.
class MultiplayerVerdict {
 public:
  virtual ~MultiplayerVerdict() = default;

  virtual bool MultiplayerMatchWon() const = 0;
};

}  // namespace game
