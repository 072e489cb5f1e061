/*
 * Registers two methods by name: log adds a line to logtxt, which only grows here, and writes it
 * to the engine log; StartNewScene loads a fixed scene.
 */
#include "game/shell/MyDownloadObbExample.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace game {

void MyDownloadObbExample::RegisterMethods(engine::MethodTable& table) {
  table.Add("log", &MyDownloadObbExample::log);
  table.Add("StartNewScene", &MyDownloadObbExample::StartNewScene);
}

void MyDownloadObbExample::log(const std::string& t) {
  logtxt += t + "\n";
  engine::Log::Info("MYLOG {0}", t);
}

void MyDownloadObbExample::StartNewScene() {
  engine::SceneManager::LoadScene("MovieScene");
}

}  // namespace game
