#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"

namespace game {

// Developer aid: a log buffer, and a direct jump to the scene "MovieScene".
class MyDownloadObbExample : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  void log(const std::string& t);
  void StartNewScene();

  std::string logtxt;
  std::string expPath;
  bool alreadyLogged = false;
  bool downloadStarted = false;
  bool StartDownloadOnce = false;
};

}  // namespace game
