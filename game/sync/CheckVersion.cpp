/*
 * Asks the game server for its version text once the component starts and compares it with the
 * installed build's to decide whether multiplayer may be entered. Start launches the CheckInternet
 * coroutine, which passes the reply through ReadReply and VersionInt and leaves its verdict in
 * latestVersion. CheckBuildVersion later reads that flag, which starts false, so a press before
 * the verdict is refused just like one after a failed check.
 */
#include "game/sync/CheckVersion.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/stores/DeviceId.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/GameModeFile.h"
#include "game/sync/GameVersion.h"
#include "game/sync/ServerCall.h"

namespace game {

// Dots are skipped and the digits run together: "1.2.3" grows through 1 and 12 to 123. Empty text
// or dots alone give nothing.
std::optional<std::int32_t> CheckVersion::VersionInt(const std::string& version) {
  std::int64_t value = 0;
  int digits = 0;
  for (char c : version) {
    if (c == '.') continue;
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Leading zeros count as digits too. Nine digits reach at most 999999999, so the narrowing
    // cast below can't overflow.
    if (++digits > 9) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::vector<CheckVersion::DB_MISC>> CheckVersion::ReadReply(const std::string& body) {
  // With exceptions turned off here, malformed JSON comes back as a discarded value, which the
  // next line tests.
  const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_array()) return std::nullopt;
  std::vector<DB_MISC> rows;
  for (const nlohmann::json& row : json) {
    if (!row.is_object()) return std::nullopt;
    DB_MISC entry;
    // Each key is paired with a pointer to its field in entry. A missing key leaves that field
    // empty, while a value that isn't text rejects the whole reply.
    for (auto [key, field] : {std::pair{"type", &entry.type}, std::pair{"value", &entry.value}}) {
      auto it = row.find(key);
      if (it == row.end()) continue;
      if (!it->is_string()) return std::nullopt;
      *field = it->get<std::string>();
    }
    rows.push_back(std::move(entry));
  }
  return rows;
}

void CheckVersion::Start() {
  // Must precede the routine, which sends android_id in its form.
  if (engine::Stores::IsOpen()) android_id = engine::Stores::Device().Value();
  StartRoutine(CheckInternet());
}

engine::Routine CheckVersion::CheckInternet() {
  co_await engine::WaitForSeconds(0.3f);
  engine::HttpForm form;
  form.AddField("boxing_device_id", android_id);
  form.AddField("type", "game_version");
  std::shared_ptr<engine::HttpRequest> request = engine::Network::Http().PostForm(
      ServerCall::BaseUrl() + "mp_misc.php", form, engine::HttpRequestOptions::Timeout(ServerCall::TimeoutSeconds));
  co_await request;
  // Each fault ends the check without a verdict: multiplayer stays refused until the next menu.
  if (!request->Succeeded()) {
    // Offline (no server address) is no fault: nothing was sent.
    const engine::LogLevel level =
        request->Error() == engine::HttpClient::NoAddressError ? engine::LogLevel::Info : engine::LogLevel::Warning;
    engine::Log::Write(level, engine::Log::Format("Version check: mp_misc.php failed ({0}); multiplayer stays locked",
                                                  request->Error()));
    co_return;
  }
  std::optional<std::vector<DB_MISC>> rows = ReadReply(request->Text());
  if (!rows || rows->empty()) {
    engine::Log::Warning("Version check: the mp_misc.php reply is {0}; multiplayer stays locked",
                         rows ? "an empty list" : "not a list of rows");
    co_return;
  }
  db_misc = std::move(*rows);
  const std::string installed = appVersion.empty() ? GameVersion::Current() : appVersion;
  // The first row alone decides. If it had no "value", its text is empty and VersionInt gives
  // nothing.
  const std::optional<std::int32_t> server = VersionInt(db_misc.front().value);
  const std::optional<std::int32_t> build = VersionInt(installed);
  if (!server || !build) {
    // When both texts are unreadable, the server's is the one logged.
    engine::Log::Warning("Version check: \"{0}\" is not a version; multiplayer stays locked",
                         server ? installed : db_misc.front().value);
    co_return;
  }
  currentVersionInt = *server;
  buildVersionInt = *build;
  // An equal or newer build passes: 123 against 123 is accepted, 122 against 123 is not.
  if (buildVersionInt < currentVersionInt) {
    if (currentVersion) currentVersion->SetText(installed);
    if (updatedVersion) updatedVersion->SetText(db_misc.front().value);
    LogPanel(UpdateOutText, true);
    latestVersion = false;
  } else {
    latestVersion = true;
  }
}

void CheckVersion::CheckBuildVersion(const std::string& sceneName) {
  if (latestVersion) {
    if (mainMenu) mainMenu->SetTrigger("END");
    // What the router's SaveGameMode does: the game-mode file names the mode.
    GameModeFile::Write("Multiplayer");
    StartRoutine(EnterMultiplayer(sceneName));
  } else {
    LogPanel(UpdateNeededText, true);
    if (cancelBtn) cancelBtn->SetActive(false);
  }
}

// Takes the name by value so that the coroutine keeps its own copy through the wait; a reference
// could dangle once the button handler returns.
engine::Routine CheckVersion::EnterMultiplayer(std::string sceneName) {
  co_await engine::WaitForSeconds(1.5f);
  engine::SceneManager::LoadSceneAsync(sceneName);
}

// Each widget reference may be unset and is then skipped.
void CheckVersion::LogPanel(const std::string& logMessage, bool isCloseable) {
  if (logPanel) logPanel->SetActive(true);
  if (log) log->SetText(logMessage);
  if (logPanelButton) logPanelButton->SetEnabled(isCloseable);
}

}  // namespace game
