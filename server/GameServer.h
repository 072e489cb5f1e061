#pragma once
#include "server/GameContext.h"
#include "server/Request.h"

#include <functional>
#include <string>

namespace gameserver {

// Routes a decoded request to its endpoint: "<any prefix>/varnok/<file>".
class GameServer {
 public:
  explicit GameServer(GameContext& context) : context_(context) {}

  // A reply for every request; a store failure becomes HTTP 500, an unknown path 404.
  Reply Handle(const Request& request);
  // The same for a front that does not wait: `done` gets the reply, at once or, for a write
  // that waits for its commit (upload.php), on the store's thread. The request must live until then.
  void HandleAsync(const Request& request, std::function<void(Reply)> done);
  // Whether the path is a game endpoint (everything else may be a static file).
  static bool IsGamePath(const std::string& path);

 private:
  GameContext& context_;
};

}  // namespace gameserver
