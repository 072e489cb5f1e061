#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/sync/SyncStatus.h"

namespace engine {
class HttpRequest;
}

namespace game {

// The diagnostics log of server traffic: cloud-save requests and runs, their HTTP attempts,
// server calls, indicator changes, engine errors inside the runner and background time. Lines
// go to the engine log and to "sync_log.txt" in the persistent data folder, only while
// logging is active (a development build, or the diagnostics console started). The run
// record is kept whether logging is on or not: its Result is what the runner reports. The
// device identifier never appears in clear: every line carries its masked form. State is per
// engine.
class SyncLog {
 public:
  static constexpr const char* Prefix = "[SYNC] ";
  static constexpr const char* FileName = "sync_log.txt";
  static constexpr const char* OldFileName = "sync_log.old.txt";
  static constexpr std::int64_t MaxFileBytes = 1048576;
  static constexpr double StuckSeconds = 60.0;
  static constexpr int MaxErrorLines = 3;
  static constexpr std::size_t PreviewChars = 120;
  static constexpr const char* ApplyPhase = "apply server data";

  struct Req {
    int Id = 0;
    double At = 0.0;
  };

  struct Run {
    int Id = 0;
    std::string Owner;
    std::string Requests;
    double FirstRequestAt = 0.0;
    double StartAt = 0.0;
    double Delay = 0.0;
    int StartMode = -1;
    std::string SceneToLoad;
    std::string Phase = "queue";
    double PhaseAt = 0.0;
    double Build = 0.0;
    std::string Steps;
    std::string GetInfo = "row=?";
    double Get = 0.0;
    int GetTries = 0;
    double Upload = 0.0;
    int UploadTries = 0;
    double ApplyAt = -1.0;
    double Apply = -1.0;
    double Background = 0.0;
    std::optional<std::string> Outcome;
    SyncStatus::Result Result = SyncStatus::Result::Unknown;
    std::optional<std::string> LoadedScene;
    std::optional<std::string> MissedScene;
    int Errors = 0;
    bool Ended = false;
    double NextStillRunning = 30.0;
    bool StuckReported = false;
  };
  using RunHandle = std::shared_ptr<Run>;

  struct Attempt {
    RunHandle Run;
    std::string Endpoint;
    int Try = 1;
    double Gap = 0.0;
    double StartAt = 0.0;
    double SentAt = -1.0;
    double AnswerAt = -1.0;

    void Sample(const engine::HttpRequest& request);
  };

  // Start-up hook: resets the state and (re)registers the engine-log hook.
  static void Init();
  static bool Enabled();
  static double Now();
  // The identifier every line masks (the runner sets it when it reads it).
  static void SetDeviceId(const std::string& id);

  static void Request(std::vector<Req>& pending, const std::string& owner, const std::string& method, int mode,
                      int currentMode, const RunHandle& running, bool runAlreadyQueued, const std::string& sceneToLoad,
                      bool clearsDownloadData);
  static void Ignored(const std::string& owner, const std::string& method, const std::string& scene,
                      const std::string& sceneToLoad);
  static RunHandle BeginRun(const std::string& owner, std::vector<Req>& pending);
  static void Dropped(const RunHandle& run, int queuedInARow);
  static void Started(const RunHandle& run, int mode, const std::string& sceneToLoad, int queuedInARow,
                      const std::string& deviceId);
  static void SetPhase(const RunHandle& run, const std::string& phase);
  static void TimeStep(const RunHandle& run, const std::string& name, const std::function<void()>& step);
  static void BuildDone(const RunHandle& run);
  static std::shared_ptr<Attempt> BeginAttempt(const RunHandle& run, const std::string& url, int tryNumber, double gap);
  static void EndAttempt(const std::shared_ptr<Attempt>& attempt, const engine::HttpRequest& request,
                         double retryDelay);
  static void GetResult(const RunHandle& run, bool requestOk, bool parsed, const std::string& body,
                        const std::string& parseError, double parseSeconds);
  static void Branch(const RunHandle& run, bool rowExists, int mode);
  static void Payload(const RunHandle& run, const std::string& gameProgress, const std::string& fighters,
                      const std::string& others, int ownedFighters);
  static void Uploaded(const RunHandle& run, bool ok, const std::string& sceneToLoad, bool newRow);
  static void Applied(const RunHandle& run);
  static void Retry(const RunHandle& run, const std::string& reason);
  static void Note(const RunHandle& run, const std::string& text, const std::optional<std::string>& outcome = {},
                   SyncStatus::Result result = SyncStatus::Result::Unknown);
  static void EndRun(const RunHandle& run);
  static void Abandon(const RunHandle& run);
  static void Watch(const RunHandle& run);
  static void AppPause(bool paused);
  static void OnQuitting();
  static void Call(int id, const std::string& endpoint, SyncStatus::Kind kind, const engine::HttpRequest* request,
                   double seconds, SyncStatus::Result result, const std::string& failure, const std::string& answer,
                   bool screenGone);
  static void Ui(const std::string& text);
  static void OnEngineLog(const engine::LogEntry& entry);

  // Formatting rules, shared with tests.
  static std::string Seconds(double seconds);
  static std::string Millis(double seconds);
  static std::string Bytes(std::int64_t bytes);
  static std::string Quote(const std::optional<std::string>& text);
  static std::string Preview(const std::optional<std::string>& text);
  static std::string FirstLine(const std::string& text);
  static std::string ModeName(int mode);
  static std::string Net();

 private:
  static void Write(const RunHandle& run, const std::string& text, bool devTag = false);
  static void AppendToFile(const std::string& line);
};

}  // namespace game
