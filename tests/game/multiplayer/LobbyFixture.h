/*
 * Gives the lobby tests a multiplayer scene, scripted server replies and a UTC clock that stands
 * still. A test stores preferences and replies first, since opening the scene may already send a
 * login. It then calls OpenLobby, steps time, and reads the outcome from the components, the
 * stores and the requests the transport recorded.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/UtcClock.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/common/Stores.h"
#include "game/multiplayer/MultiplayerOnlineStats.h"
#include "game/multiplayer/MultiplayerStats.h"
#include "game/scenes/MultiplayerScene.h"
#include "tests/game/sync/SyncFixture.h"

namespace gametest {

// The lobby scene against a scripted game server, on a UTC clock the test sets.
class LobbyFixture : public SyncFixture {
 public:
  using Ticks = engine::UtcClock::Ticks;

  LobbyFixture() : SyncFixture("EmptyScene", false) {
    SetUtc(2027, 1, 4, 12);
    // The lambda reads now at call time, so a later SetUtc takes effect without setting the clock
    // again.
    engine::UtcClock::Set([this] { return engine::UtcClock::FromTicks(now); });
    engine::UtcClock::SetLocalOffset(std::chrono::seconds(0));
    game::MultiplayerScene::Register();
  }

  void SetUtc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    now = engine::UtcClock::Compose({y, mo, d, h, mi, s, 0}).value_or(0);
  }
  static engine::PreferenceStore& Prefs() { return game::Stores::Prefs(); }

  // A registered player already logged in during this run: the lobby only greets.
  void LoggedIn(const std::string& name = "Ana") {
    Prefs().SetString("!MP_USERNAME", name);
    Prefs().SetInt("!MP_Connected", 1);
    // With this at 1 the log panel stays hidden on opening. Left unset, the lobby shows its
    // greeting and sets it to 1 itself.
    Prefs().SetInt("!MP_WelcomeBack", 1);
  }

  void OpenLobby() {
    engine::SceneManager::LoadScene(game::MultiplayerScene::Name);
    Frames(3);
  }
  game::MultiplayerOnlineStats* Lobby() {
    // Looked up afresh on each call, because another OpenLobby loads the scene again and an older
    // pointer may no longer belong to it.
    engine::GameObject* object = engine::GameObject::Find("Multiplayer");
    return object != nullptr ? object->GetComponent<game::MultiplayerOnlineStats>() : nullptr;
  }
  game::MultiplayerStats* Panel() {
    engine::GameObject* object = engine::GameObject::Find("Multiplayer");
    return object != nullptr ? object->GetComponent<game::MultiplayerStats>() : nullptr;
  }

  // Every file of the data folder and its bytes, after the stores have flushed.
  std::map<std::string, std::string> DataFolder() {
    engine::Stores::FlushAll();
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stores.Folder())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      files[std::filesystem::relative(entry.path(), stores.Folder()).string()] = bytes.str();
    }
    return files;
  }

  // The files of the requests sent so far, from `from` on.
  std::vector<std::string> SentFiles(std::size_t from = 0) const {
    std::vector<std::string> files;
    const auto& sent = transport->SentRequests();
    // Keeps what follows the last slash, so ".../varnok/mp_fight.php" gives "mp_fight.php". A URL
    // without a slash is kept whole, since npos + 1 wraps to 0.
    for (std::size_t i = from; i < sent.size(); ++i) files.push_back(sent[i].url.substr(sent[i].url.rfind('/') + 1));
    return files;
  }
  std::string Field(std::size_t request, const std::string& name) const {
    for (const auto& [key, value] : transport->SentRequests().at(request).fields) {
      if (key == name) return value;
    }
    // Tells a field that was not sent from one sent with an empty value.
    return "<none>";
  }

  Ticks now = 0;
};

}  // namespace gametest
