#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpForm.h"
#include "game/cloud_save/CloudPayload.h"
#include "game/sync/SyncLog.h"
#include "game/sync/SyncStatus.h"

namespace engine {
class Text;
class Button;
class MethodTable;
}  // namespace engine

namespace game {

class FighterStats;
class Fighting_Styles;

// The cloud-save runner of a scene: pushes the whole local progress to the player's server row
// (keyed by the device identifier) or applies that row to the device, one run at a time;
// requests during a run merge into one re-run. Every run reports to the status hub and the
// sync log.
class UploadDB : public engine::Component {
 public:
  struct UserProgress {
    std::string DeviceID;
    std::optional<std::string> GameProgress;
    std::optional<std::string> Fighters;
    std::optional<std::string> Others;
    // The highest server credit the row holds (an extra field; "0" or empty when none).
    std::string CreditSequence;
  };

  static constexpr int MaxAttempts = 3;
  static constexpr float TimeoutSeconds = 15.0f;
  static constexpr float QueueDelay = 1.5f;
  static constexpr int MaxQueuedRuns = 9;  // a queued run above this count in a row is dropped
  static constexpr float WatchSeconds = 10.0f;
  static constexpr const char* NoRowAnswer = "User does not exists";
  // The server's credit sequence: a field of get.php's row, kept in the preference below by a
  // restore and echoed with every get.php and upload.php, so the server keeps a claimed reward
  // until an upload shows the device has it.
  static constexpr const char* CreditSequenceField = "CreditSequence";
  static constexpr const char* CreditSequenceKey = "CloudCreditSequence";
  // Largest get.php body: three 2 MB texts after the server's escaping (six bytes a byte at
  // worst), with room for the keys and the identifier.
  static constexpr std::uint64_t MaxGetBytes = 3ull * 2 * 1024 * 1024 * 6 + 64 * 1024;

  // The scenes each entry point may run in.
  static const std::vector<std::string>& UpdateDBScenes();
  // The keys every scene carries (content list "Sync/PlayerPrefStrings.json").
  static std::vector<std::string> DefaultPlayerPrefStrings();

  // Reads a get.php body: the rows, or why it is not usable (a parse error, a row whose
  // fields are not texts). "User does not exists" is no row.
  static bool ReadRows(const std::string& body, std::vector<UserProgress>& rows, std::string& error);

  static void RegisterMethods(engine::MethodTable& table);

  // Entry points.
  void UpdateDB();
  void UploadToDB();
  void UpdateDB_MainMenu();
  void UpdateDB_Multiplayer();
  // Button handlers.
  void CheckIfDev();
  void DisableSyncPanel();
  void LogPanel(const std::string& text, bool closeable);

  // Builders, one a frame in a run.
  void UploadSkins();
  void UploadClothes();
  void UploadShorts();
  void UploadHairs();
  void UploadTattoos();
  void UploadStyles();
  void UploadFighters();
  void UploadMoves();

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Scene settings.
  bool saveLoadScene = false;
  std::string sceneToLoad;
  std::vector<std::string> PlayerPrefStrings;
  // The main menu's runner: a first pull before any push while "FirstTimeOnline" is unset.
  bool restoreOnFirstOnline = false;
  engine::Ref<engine::GameObject> logPanel;
  engine::Ref<engine::Text> log;
  engine::Ref<engine::Button> logPanelButton;

  // Run state.
  std::string android_id;
  std::string deviceID;
  std::int32_t updateDB = 0;
  std::int32_t timer = 0;
  bool syncRunning = false;
  bool syncQueued = false;
  bool startFromQueue = false;
  SyncLog::RunHandle logRun;
  std::vector<SyncLog::Req> pendingRequests;
  SyncStatus::OpHandle statusOp;
  bool restoreRequested = false;
  std::vector<UserProgress> database_json;
  // How the last ended run came out (Unknown before any), for callers that wait on a run.
  SyncStatus::Result lastResult = SyncStatus::Result::Unknown;

  // Payload texts of the current run.
  std::string PlayerProgress;
  std::string FightersString;
  std::string MovesString;

 private:
  struct PostResult {
    bool ok = false;
    std::string text;
    std::string error;  // the last failed attempt's
    // A restore's get.php: the dialog ends with the first failed attempt, the tries go on.
    bool endsRestoreDialog = false;
  };

  void Request(const char* method, int mode, const std::vector<std::string>& scenes, bool pull);
  void StartRun();
  engine::Routine StartDBProcess();
  engine::Routine RunDBProcess();
  engine::Routine PostForm(std::string url, engine::HttpForm form, SyncLog::RunHandle run,
                           std::shared_ptr<PostResult> result, std::uint64_t maxBytes);
  engine::Routine CheckSupport(std::optional<UserProgress> row, int mode);
  engine::Routine Upload(bool newRow);
  engine::Routine Restore(UserProgress row);
  engine::Routine DevCheck();
  engine::Routine Watchdog(SyncLog::RunHandle run);
  SyncStatus::OpHandle BeginStatus();
  void EndStatus(const SyncLog::RunHandle& run);
  void Fail(const std::string& phase, const std::string& what);
  void RefreshCounters(const std::vector<CloudPayload::StoreWrite>& writes);
  void RequestAnotherRun(const std::string& reason);
  // One warning line for a failed run while the sync log is off (release builds): the call,
  // the reason and what was kept.
  void LogFailure(const SyncLog::Run& run) const;

  std::vector<Fighting_Styles*> styles_;
  std::vector<CloudPayload::OwnedFighter> owned_;
  int startMode_ = 0;
  bool destroyed_ = false;
  std::string failureReason_;        // why the current run failed
  bool restoreDialogEnded_ = false;  // the current restore's dialog showed its failure already
};

}  // namespace game
