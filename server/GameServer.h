#pragma once
#include "server/GameContext.h"
#include "server/Request.h"

#include <string>

namespace gameserver {

// Routes a decoded request to its endpoint: "<any prefix>/varnok/<file>".
class GameServer {
 public:
  explicit GameServer(GameContext& context) : context_(context) {}

  // A reply for every request; a store failure becomes HTTP 500, an unknown path 404.
  Reply Handle(const Request& request);
  // Whether the path is a game endpoint (everything else may be a static file).
  static bool IsGamePath(const std::string& path);

 private:
  GameContext& context_;
};

}  // namespace gameserver
