/*
 * Turns the life of each sync run into short text lines and sends them to the engine log and to a
 * size-limited file. Requests gather in the caller's pending list, BeginRun drains that list into
 * a run record, and the calls that follow add phases, timings and a result until EndRun or Abandon
 * closes it. Results and timings are recorded even while logging is off, because the Enabled check
 * mostly guards the text alone. Counters, the file path and the open runs live in one LogState per
 * engine, which Init resets before it attaches the error listener.
 */
#include "game/sync/SyncLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/AppSettings.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "engine/net/Network.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/DiagnosticsConsole.h"
#include "engine/stores/DeviceId.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/EventSystem.h"

namespace game {

namespace {

// Just the denominator that EndAttempt prints, as in "try=2/3". It does not limit the attempts
// made through BeginAttempt.
constexpr int Tries = 3;

// The log's state of one engine.
struct LogState {
  bool debugBuild = false;
  bool headerWritten = false;
  bool deviceLogged = false;
  bool quitting = false;
  bool inLogHook = false;
  int lastRequestId = 0;
  int lastRunId = 0;
  std::optional<engine::UtcClock::TimePoint> pausedAtUtc;
  // A negative value means the app has not come back from the background yet. It then also loses
  // the std::max in Watch against a real phase time.
  double resumedAt = -1.0;
  std::string filePath;
  std::int64_t fileBytes = 0;
  // Holds a run from BeginRun until EndRun or Abandon, in order of creation, so the last entry is
  // the newest.
  std::vector<SyncLog::RunHandle> activeRuns;
  // Endpoints whose response headers were already printed, so that EndAttempt lists them once per
  // endpoint.
  std::set<std::string> headersLogged;
  std::string deviceId;
  int listener = 0;

  // The listener keeps a raw pointer to this state, so it has to be removed before the state goes
  // away. Zero means that none is registered.
  ~LogState() {
    if (listener != 0) engine::Log::RemoveListener(listener);
  }
};

// Needs a current engine, which is why the log listener tests HasCurrent before it calls this.
LogState& State() {
  return engine::Engine::CurrentService<LogState>();
}

std::string Fixed(double value, int decimals) {
  // snprintf cuts a number that is too long for the buffer instead of writing past its end.
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The dot stops the loop from eating zeros of the whole part: "10.00" becomes "10." and then "10",
// while "0.50" becomes "0.5".
std::string TimeScale() {
  // Pattern "0.##".
  std::string text = Fixed(engine::Time::TimeScale(), 2);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Keeps what follows the last slash, so a path ending in "/get.php" gives "get.php". A query
// string would stay attached and no longer equal the names that the attempt code compares with.
std::string Endpoint(const std::string& url) {
  const std::size_t slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

std::string SelectedControl() {
  engine::GameObject* selected = engine::EventSystem::Current().CurrentSelectedGameObject();
  return selected != nullptr ? selected->Name() : "-";
}

// True while the app is still paused and for 2 seconds after it came back, to mark requests that a
// resume may have set off.
bool JustResumed(const LogState& state) {
  return state.pausedAtUtc.has_value() || (state.resumedAt >= 0.0 && SyncLog::Now() - state.resumedAt <= 2.0);
}

std::string Redact(std::string text, const std::string& id) {
  // An empty search text matches at every position, so the loop below would insert the mask
  // without end.
  if (id.empty()) return text;
  const std::string masked = engine::DeviceId::Mask(id);
  // The search goes on behind the inserted mask, so a mask that contained the id could not be
  // replaced again and again.
  for (std::size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + masked.size())) {
    text.replace(at, id.size(), masked);
  }
  return text;
}

// The log file's path, worked out on first use; empty while the stores are closed.
const std::string& ResolvePath() {
  LogState& state = State();
  // The size is read from disk once, and AppendToFile counts on from there. A file that does not
  // exist yet gives an error and starts at 0.
  if (state.filePath.empty() && engine::Stores::IsOpen()) {
    // The stores keep their files in a folder of the persistent data folder.
    const std::filesystem::path folder = std::filesystem::path(engine::Stores::SaveFiles().Folder()).parent_path();
    state.filePath = (folder / SyncLog::FileName).string();
    std::error_code error;
    const auto size = std::filesystem::file_size(state.filePath, error);
    state.fileBytes = error ? 0 : static_cast<std::int64_t>(size);
  }
  return state.filePath;
}

// A run with Id 7 gives "S7 ", and no run gives an empty text, so lines outside a run start
// straight with their message.
std::string Tag(const SyncLog::RunHandle& run) {
  return run ? "S" + std::to_string(run->Id) + " " : "";
}

std::string RunLine(const SyncLog::RunHandle& run, const std::string& text) {
  return Tag(run) + text;
}

}  // namespace

// Starts the log afresh for the current engine. Calling it again replaces the old listener, so
// errors are not counted twice.
void SyncLog::Init() {
  LogState& state = State();
  if (state.listener != 0) engine::Log::RemoveListener(state.listener);
  // The old listener has to be removed before this line, since the assignment overwrites its id
  // with 0. For the same reason the temporary's destructor removes nothing.
  state = LogState{};
  state.debugBuild = engine::BuildInfo::IsDevelopmentBuild();
  // The address identifies this engine's state. With several engines in a process, an entry logged
  // under another engine finds a different state and is ignored.
  LogState* owner = &state;
  state.listener = engine::Log::AddListener([owner](const engine::LogEntry& entry) {
    // Only the engine whose state registered it.
    if (!engine::Engine::HasCurrent() || &State() != owner) return;
    OnEngineLog(entry);
  });
}

// Asked anew at each call, so logging can start in the middle of a run once the console is
// initialized.
bool SyncLog::Enabled() {
  return State().debugBuild || engine::DiagnosticsConsole::IsInitialized();
}

double SyncLog::Now() {
  return engine::Time::RealtimeSinceStartup();
}

void SyncLog::SetDeviceId(const std::string& id) {
  State().deviceId = id;
}

std::string SyncLog::Seconds(double seconds) {
  return Fixed(seconds, 2);
}

std::string SyncLog::Millis(double seconds) {
  // std::round moves halves away from zero, so 12.5 ms prints as 13, where formatting alone would
  // give 12.
  return Fixed(std::round(seconds * 1000.0), 0);
}

// Examples are 1023 as "1023B", 1536 as "1.5KB" and 1572864 as "1.50MB". Just under the last
// limit, 1048575 is rounded to "1024.0KB".
std::string SyncLog::Bytes(std::int64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + "B";
  if (bytes < 1048576) return Fixed(static_cast<double>(bytes) / 1024.0, 1) + "KB";
  return Fixed(static_cast<double>(bytes) / 1048576.0, 2) + "MB";
}

// Quotes are added only around text with a space, so that a value stays one field of the line. A
// missing value prints as null, and an empty one prints as nothing.
std::string SyncLog::Quote(const std::optional<std::string>& text) {
  if (!text) return "null";
  if (text->find(' ') != std::string::npos) return "\"" + *text + "\"";
  return *text;
}

// Makes any text fit on one log line. It is cut before the escaping, so the result can be somewhat
// longer than PreviewChars. Double quotes turn into single ones, which leaves the outer pair as
// the sole delimiters.
std::string SyncLog::Preview(const std::optional<std::string>& text) {
  if (!text) return "null";
  std::string cut = text->size() > PreviewChars ? text->substr(0, PreviewChars) + "..." : *text;
  std::string out;
  for (char c : cut) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '"') {
      out += '\'';
    } else {
      out += c;
    }
  }
  return "\"" + out + "\"";
}

std::string SyncLog::FirstLine(const std::string& text) {
  // Without a line break find_first_of returns npos, and substr then takes the whole text.
  std::string line = text.substr(0, text.find_first_of("\r\n"));
  if (line.size() > 200) line = line.substr(0, 200) + "...";
  return line;
}

std::string SyncLog::ModeName(int mode) {
  if (mode == 1) return "upload";
  if (mode == 0) return "download";
  return "?";
}

std::string SyncLog::Net() {
  switch (engine::Network::InternetReachability()) {
    case engine::Reachability::ReachableViaLocalAreaNetwork:
      return "wifi";
    case engine::Reachability::ReachableViaCarrierDataNetwork:
      return "mobile";
    default:
      return "none";
  }
}

// Swallows every exception, so that a full disk or a bad path cannot break the sync being logged.
// While the stores are closed there is no path and the line goes to the engine log alone.
void SyncLog::AppendToFile(const std::string& line) {
  try {
    LogState& state = State();
    if (ResolvePath().empty()) return;
    const std::filesystem::path path(state.filePath);
    // The size is tested before the write, so the file may pass the limit by its last line. One
    // older file is kept, and removing it first clears the name for the rename.
    if (state.fileBytes > MaxFileBytes) {
      std::error_code error;
      const std::filesystem::path old = path.parent_path() / OldFileName;
      std::filesystem::remove(old, error);
      std::filesystem::rename(path, old, error);
      state.fileBytes = 0;
    }
    // Opening the file per line means it is closed, and so flushed, before the next line comes.
    // Binary mode keeps the line end at one byte on each platform, which the + 1 in the count
    // relies on.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) return;
    out << line << '\n';
    if (out) state.fileBytes += static_cast<std::int64_t>(line.size()) + 1;
  } catch (...) {
  }
}

// Common exit for log lines: adds the time, masks the device id, then writes to the engine log and
// the file. The first call also puts a header in front.
void SyncLog::Write(const RunHandle& run, const std::string& text, bool devTag) {
  try {
    LogState& state = State();
    const auto now = engine::UtcClock::Now();
    if (!state.headerWritten) {
      // Set before the header is built, so a failure in there costs one line and is not repeated
      // for each later one.
      state.headerWritten = true;
      const engine::DeviceInfo device;
      // With debugBuild false, Enabled can be true only through the diagnostics console, hence the
      // second name.
      const std::string build = state.debugBuild ? "development" : "release-devmode";
      const std::string header =
          "log start " + engine::UtcClock::Date(now) + " app=" + engine::AppSettings::BuildVersion() +
          " build=" + build + " rfengine=" + engine::AppSettings::BuildVersion() + " device=\"" + device.deviceModel +
          "\" os=\"" + device.operatingSystem + "\" file=\"" + ResolvePath() + "\"";
      const std::string headerLine = Prefix + engine::UtcClock::TimeOfDay(now) + " " + header;
      // The text goes in as an argument and not as the pattern, so braces in it, such as those of
      // JSON, are not taken for placeholders.
      engine::Log::Info("{0}", headerLine);
      AppendToFile(headerLine);
    }
    const std::string body = devTag ? "dev " + text : RunLine(run, text);
    // Masking works on the finished line, so the id is caught wherever it came from, be it a
    // server answer or an error message.
    const std::string line = Redact(Prefix + engine::UtcClock::TimeOfDay(now) + " " + body, state.deviceId);
    engine::Log::Info("{0}", line);
    AppendToFile(line);
  } catch (...) {
  }
}

// Logs who asked for a sync and what it waits for, and adds the request to pending for the next
// BeginRun. A request during a download may end in "-> queued behind S2 (download, 'build' for
// 0.80s)". While logging is off nothing is added, and the run later shows reqs=none.
void SyncLog::Request(std::vector<Req>& pending, const std::string& owner, const std::string& method, int mode,
                      int currentMode, const RunHandle& running, bool runAlreadyQueued, const std::string& sceneToLoad,
                      bool clearsDownloadData) {
  if (!Enabled()) return;
  try {
    LogState& state = State();
    const int id = ++state.lastRequestId;
    pending.push_back({id, Now()});
    std::string text = "R" + std::to_string(id) + " " + method + " " + ModeName(mode) +
                       " scene=" + Quote(engine::SceneManager::ActiveSceneName()) + " owner=" + Quote(owner);
    if (!sceneToLoad.empty()) text += " load=" + Quote(sceneToLoad);
    text += " ui=" + Quote(SelectedControl());
    if (JustResumed(state)) text += " after-resume";
    if (running && !running->Ended) {
      text += runAlreadyQueued ? " -> joins the run queued behind S" : " -> queued behind S";
      text += std::to_string(running->Id) + " (" + ModeName(running->StartMode) + ", '" + running->Phase + "' for " +
              Seconds(Now() - running->PhaseAt) + "s)";
      // The mode is shared with the run in progress, so a new request can change it under that
      // run. Branch reports the same change from the run's side.
      if (currentMode != mode) {
        text += " isUpdateDB " + std::to_string(currentMode) + "->" + std::to_string(mode) + " while S" +
                std::to_string(running->Id) + " runs";
      }
      if (clearsDownloadData && running->Phase == ApplyPhase) {
        text += " CLEARS the server data S" + std::to_string(running->Id) + " is applying";
      }
    }
    Write(nullptr, text);
  } catch (...) {
  }
}

// Takes a request number but adds nothing to pending, so the number will not appear in a run's
// list of requests.
void SyncLog::Ignored(const std::string& owner, const std::string& method, const std::string& scene,
                      const std::string& sceneToLoad) {
  if (!Enabled()) return;
  const int id = ++State().lastRequestId;
  std::string text = "R" + std::to_string(id) + " " + method + " IGNORED: not allowed in scene " + Quote(scene) +
                     " owner=" + Quote(owner);
  if (!sceneToLoad.empty()) text += ", so " + sceneToLoad + " will not load";
  Write(nullptr, text);
}

// Opens a run and takes over all waiting requests, for example as "R3,R4". It works with logging
// off too, so each run needs a later EndRun or Abandon. Otherwise it stays in activeRuns and goes
// on collecting errors and background time.
SyncLog::RunHandle SyncLog::BeginRun(const std::string& owner, std::vector<Req>& pending) {
  LogState& state = State();
  auto run = std::make_shared<Run>();
  run->Id = ++state.lastRunId;
  run->Owner = owner;
  run->StartAt = run->FirstRequestAt = run->PhaseAt = Now();
  if (pending.empty()) {
    run->Requests = "none";
  } else {
    for (const Req& req : pending) {
      if (!run->Requests.empty()) run->Requests += ",";
      run->Requests += "R" + std::to_string(req.Id);
      // The earliest request sets the waiting time: one made at 10.0 for a run that starts at 10.4
      // is later shown as waited=0.40.
      run->FirstRequestAt = std::min(run->FirstRequestAt, req.At);
    }
  }
  // Emptied so that the next run does not claim these requests as well.
  pending.clear();
  state.activeRuns.push_back(run);
  return run;
}

// Stores the outcome without writing a line; the text appears when EndRun prints it.
void SyncLog::Dropped(const RunHandle& run, int queuedInARow) {
  if (!run) return;
  run->Outcome = "dropped (" + std::to_string(queuedInARow) + " queued runs in a row)";
  run->Result = SyncStatus::Result::Failed;
}

void SyncLog::Started(const RunHandle& run, int mode, const std::string& sceneToLoad, int queuedInARow,
                      const std::string& deviceId) {
  if (!run) return;
  // These three steps come before the Enabled check, because Branch, EndRun and Watch read them
  // later, when logging may have been turned on.
  run->SceneToLoad = sceneToLoad;
  run->StartMode = mode;
  SetPhase(run, "build");
  if (!Enabled()) return;
  LogState& state = State();
  // Has to happen before the first Write below, so that the id is already masked there. An empty
  // id leaves a known one in place.
  if (!deviceId.empty()) state.deviceId = deviceId;
  if (!state.deviceLogged) {
    state.deviceLogged = true;
    Write(nullptr, "device id=" + engine::DeviceId::Mask(deviceId));
  }
  std::string text =
      "start " + ModeName(mode) + " reqs=" + run->Requests + " owner=" + Quote(run->Owner) + " net=" + Net();
  const double waited = run->StartAt - run->FirstRequestAt;
  // Waits below 0.05 seconds are left out, as they would add noise to nearly immediate starts.
  if (waited >= 0.05) text += " waited=" + Seconds(waited) + "s";
  if (queuedInARow > 0) text += " queued-run=" + std::to_string(queuedInARow);
  if (run->Delay > 0.0) text += " delay=" + Seconds(run->Delay) + "s timeScale=" + TimeScale();
  if (!sceneToLoad.empty()) text += " then-load=" + Quote(sceneToLoad);
  Write(run, text);
}

// Also restarts the quiet time that Watch measures, so a change of phase counts as progress.
void SyncLog::SetPhase(const RunHandle& run, const std::string& phase) {
  if (!run) return;
  run->Phase = phase;
  run->PhaseAt = Now();
}

// The step runs even without a run. If it throws, the exception goes on to the caller and its time
// is not recorded.
void SyncLog::TimeStep(const RunHandle& run, const std::string& name, const std::function<void()>& step) {
  const double start = Now();
  step();
  if (!run) return;
  const double took = Now() - start;
  run->Build += took;
  run->Steps += " " + name + "=" + Millis(took);
}

void SyncLog::BuildDone(const RunHandle& run) {
  if (!run || !Enabled()) return;
  Write(run, "build=" + Millis(run->Build) + "ms" + run->Steps);
}

// Meant to be called repeatedly while the request runs. It keeps the first moment at which the
// upload was complete and the first sign of an answer, so both times are as exact as the calls are
// frequent.
void SyncLog::Attempt::Sample(const engine::HttpRequest& request) {
  const double now = SyncLog::Now();
  if (SentAt < 0.0 && request.UploadProgress() >= 1.0f) SentAt = now;
  if (AnswerAt < 0.0 && (request.ResponseCode() > 0 || request.DownloadedBytes() > 0)) AnswerAt = now;
}

// Without a run the attempt is still timed, and EndAttempt then gives its lines the "dev" tag. The
// gap is the pause before this try.
std::shared_ptr<SyncLog::Attempt> SyncLog::BeginAttempt(const RunHandle& run, const std::string& url, int tryNumber,
                                                        double gap) {
  auto attempt = std::make_shared<Attempt>();
  attempt->Run = run;
  attempt->Endpoint = Endpoint(url);
  attempt->Try = tryNumber;
  attempt->Gap = gap;
  attempt->StartAt = Now();
  if (run) {
    SetPhase(run, attempt->Endpoint + " try " + std::to_string(tryNumber));
    // Tries are counted for these two endpoints alone, and EndRun prints the counts behind their
    // times.
    if (attempt->Endpoint == "get.php") ++run->GetTries;
    if (attempt->Endpoint == "upload.php") ++run->UploadTries;
  }
  return attempt;
}

void SyncLog::EndAttempt(const std::shared_ptr<Attempt>& attempt, const engine::HttpRequest& request,
                         double retryDelay) {
  if (!attempt) return;
  try {
    // A last sample catches a request that finished between two polls.
    attempt->Sample(request);
    const double now = Now();
    // A missing time falls back to the next later one, and sent is held at or below answer, so no
    // part is negative. Start 10.0, sent 10.2, answer 10.9 and end 11.0 give send=0.20 wait=0.70
    // recv=0.10 total=1.00. Without any answer recv is 0.00.
    const double answer = attempt->AnswerAt >= 0.0 ? attempt->AnswerAt : now;
    const double sent = attempt->SentAt >= 0.0 ? std::min(attempt->SentAt, answer) : answer;
    const RunHandle& run = attempt->Run;
    if (run) {
      // The pause before the try belongs to the cost: a gap of 2.0 and a request of 1.0 add 3.0
      // seconds to the run.
      const double spent = attempt->Gap + (now - attempt->StartAt);
      if (attempt->Endpoint == "get.php") run->Get += spent;
      if (attempt->Endpoint == "upload.php") run->Upload += spent;
    }
    if (!Enabled()) return;
    const bool failed = !request.Succeeded();
    std::string text = attempt->Endpoint + " try=" + std::to_string(attempt->Try) + "/" + std::to_string(Tries);
    if (attempt->Gap > 0.0) text += " gap=" + Seconds(attempt->Gap) + "s";
    text += " http=" + std::to_string(request.ResponseCode()) +
            " up=" + Bytes(static_cast<std::int64_t>(request.UploadedBytes()));
    if (failed && request.UploadedBytes() < request.UploadSize()) {
      text += " of " + Bytes(static_cast<std::int64_t>(request.UploadSize()));
    }
    text += " down=" + Bytes(static_cast<std::int64_t>(request.DownloadedBytes())) +
            " send=" + Seconds(sent - attempt->StartAt) + " wait=" + Seconds(answer - sent) +
            " recv=" + Seconds(now - answer) + " total=" + Seconds(now - attempt->StartAt) + "s";
    if (auto timing = request.GetResponseHeader("Server-Timing")) text += " server-timing=" + Preview(*timing);
    if (failed) {
      text += std::string(" FAIL ") + engine::HttpResultName(request.Result()) + " " + Preview(request.Error()) +
              " net=" + Net();
      // A negative delay means that no further try follows.
      text += retryDelay >= 0.0 ? " -> retry in " + Seconds(retryDelay) + "s timeScale=" + TimeScale()
                                : std::string(" -> giving up");
    }
    // The get.php body is left out here, because GetResult reports its size and, when it cannot be
    // used, its start.
    if (State().debugBuild && attempt->Endpoint != "get.php") text += " answer=" + Preview(request.Text());
    const bool devTag = !run;
    Write(run, text, devTag);
    LogState& state = State();
    // The response code is tested first, so a failed connection does not use up the endpoint's
    // single header line.
    if (request.ResponseCode() > 0 && state.headersLogged.insert(attempt->Endpoint).second) {
      std::string headers = attempt->Endpoint + " headers:";
      for (const auto& [name, value] : request.ResponseHeaders()) {
        std::string lower = name;
        // The cast to unsigned char matters, since std::tolower is undefined for negative char
        // values.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Cookies can carry a session, so they stay out of the log.
        if (lower == "set-cookie") continue;
        headers += " " + name + "=" + Preview(value);
      }
      Write(run, headers, devTag);
    }
  } catch (...) {
  }
}

// Records how the first server step went. A usable answer writes nothing yet: its summary waits in
// GetInfo until Branch prints it beside the decision. A failure sets the outcome at once.
void SyncLog::GetResult(const RunHandle& run, bool requestOk, bool parsed, const std::string& body,
                        const std::string& parseError, double parseSeconds) {
  if (!run) return;
  if (requestOk && parsed) {
    // The comparison is exact, so a change of this server text would make a missing row look like
    // an existing one.
    run->GetInfo = body == "User does not exists" ? std::string("row=missing")
                                                  : "row=exists json=" + Bytes(static_cast<std::int64_t>(body.size())) +
                                                        " parse=" + Millis(parseSeconds) + "ms";
    return;
  }
  run->Outcome = requestOk ? "FAILED get.php answer" : "FAILED get.php";
  run->Result = SyncStatus::Result::Failed;
  if (!Enabled()) return;
  std::string text;
  if (requestOk) {
    text = "get.php answer NOT USABLE (" + (parseError.empty() ? std::string("no row in it") : parseError) +
           ") json=" + Bytes(static_cast<std::int64_t>(body.size()));
    if (State().debugBuild) text += " start=" + Preview(body);
  } else {
    text = "get.php failed after " + std::to_string(run->GetTries) + " tries";
  }
  text += " -> nothing uploaded or downloaded";
  if (!run->SceneToLoad.empty()) text += ", " + run->SceneToLoad + " not loaded";
  Write(run, text);
}

// Logs which way the run goes once the row is known. Mode 0 with a row downloads, and mode 0
// without one creates the row from local data. Mode 1 uploads in both cases.
void SyncLog::Branch(const RunHandle& run, bool rowExists, int mode) {
  if (!run) return;
  if (mode == 0 && rowExists) {
    SetPhase(run, ApplyPhase);
    // Applied measures from here, so its apply time exists only for a run that took the download
    // branch.
    run->ApplyAt = Now();
  } else {
    SetPhase(run, "upload.php");
  }
  if (!Enabled()) return;
  std::string text;
  // A negative StartMode means that Started did not set one, so there is nothing to compare.
  if (run->StartMode >= 0 && run->StartMode != mode) {
    text += "MODE CHANGED started=" + ModeName(run->StartMode) + " now=" + ModeName(mode) +
            " (isUpdateDB changed while the run was busy) ";
  }
  std::string decision = "?";
  if (mode == 0) decision = rowExists ? "download" : "create the row from local data";
  if (mode == 1) decision = rowExists ? "upload" : "upload (new row)";
  text += run->GetInfo + " mode=" + ModeName(mode) + " -> " + decision;
  Write(run, text);
}

// Logs the size of the three parts to be sent and counts the "_FIGHTER/" markers. With 3 owned
// fighters and 6 markers the line reads "(owned=3 blocks=6 REPEATED)", which points to the same
// fighters being written more than once.
void SyncLog::Payload(const RunHandle& run, const std::string& gameProgress, const std::string& fighters,
                      const std::string& others, int ownedFighters) {
  if (!run || !Enabled()) return;
  int blocks = 0;
  for (std::size_t at = fighters.find("_FIGHTER/"); at != std::string::npos; at = fighters.find("_FIGHTER/", at + 1)) {
    ++blocks;
  }
  std::string text = "sending GameProgress=" + Bytes(static_cast<std::int64_t>(gameProgress.size())) +
                     " Fighters=" + Bytes(static_cast<std::int64_t>(fighters.size())) +
                     " (owned=" + std::to_string(ownedFighters) + " blocks=" + std::to_string(blocks);
  if (ownedFighters < blocks) text += " REPEATED";
  text += ") Others=" + Bytes(static_cast<std::int64_t>(others.size()));
  Write(run, text);
}

// A failed upload is Failed even for a new row, as ok is tested first.
void SyncLog::Uploaded(const RunHandle& run, bool ok, const std::string& sceneToLoad, bool newRow) {
  if (!run) return;
  if (!ok) {
    run->Outcome = "FAILED upload.php";
    run->Result = SyncStatus::Result::Failed;
  } else if (newRow) {
    run->Outcome = "ok (row created)";
    run->Result = SyncStatus::Result::Created;
  } else {
    run->Outcome = "ok";
    run->Result = SyncStatus::Result::Ok;
  }
  // The conditional picks the field to assign to: the scene counts as loaded after a success and
  // as missed after a failure.
  if (!sceneToLoad.empty()) (ok ? run->LoadedScene : run->MissedScene) = sceneToLoad;
}

// Without a start time from Branch the apply time keeps its initial value, while the run still
// counts as successful.
void SyncLog::Applied(const RunHandle& run) {
  if (!run) return;
  if (run->ApplyAt >= 0.0) run->Apply = Now() - run->ApplyAt;
  run->Outcome = "ok";
  run->Result = SyncStatus::Result::Ok;
}

// The run itself ends as Retrying and not as Failed, since another one will take over its work.
void SyncLog::Retry(const RunHandle& run, const std::string& reason) {
  if (!run) return;
  run->Outcome = "retry queued (" + reason + ")";
  run->Result = SyncStatus::Result::Retrying;
  if (Enabled()) Write(run, reason + " -> another run is queued");
}

// Adds a free line to a run. An empty outcome or the result Unknown leaves the stored value alone,
// so a plain remark cannot wipe out an earlier verdict.
void SyncLog::Note(const RunHandle& run, const std::string& text, const std::optional<std::string>& outcome,
                   SyncStatus::Result result) {
  if (run) {
    if (outcome) run->Outcome = outcome;
    if (result != SyncStatus::Result::Unknown) run->Result = result;
  }
  if (Enabled()) Write(run, text, !run);
}

namespace {

void RemoveActive(const SyncLog::RunHandle& run) {
  auto& runs = State().activeRuns;
  // Compares the shared pointers, so exactly this run is removed, and a run that is not in the
  // list changes nothing.
  runs.erase(std::remove(runs.begin(), runs.end(), run), runs.end());
}

}  // namespace

// Closes a run and prints its summary, leaving out the parts that did not occur. A second call, or
// one after Abandon, does nothing because Ended is already set.
void SyncLog::EndRun(const RunHandle& run) {
  if (!run || run->Ended) return;
  run->Ended = true;
  RemoveActive(run);
  if (!Enabled()) return;
  const double now = Now();
  std::string text = "END " + run->Outcome.value_or("ended") + " total=" + Seconds(now - run->StartAt) + "s";
  const double waited = run->StartAt - run->FirstRequestAt;
  if (waited >= 0.05) text += " waited=" + Seconds(waited);
  if (run->Delay > 0.0) text += " delay=" + Seconds(run->Delay);
  if (run->Build > 0.0) text += " build=" + Seconds(run->Build);
  if (run->GetTries > 0) text += " get=" + Seconds(run->Get) + "(" + std::to_string(run->GetTries) + ")";
  if (run->UploadTries > 0) text += " upload=" + Seconds(run->Upload) + "(" + std::to_string(run->UploadTries) + ")";
  if (run->Apply >= 0.0) text += " apply=" + Seconds(run->Apply);
  if (run->Background > 0.0) text += " background=" + Seconds(run->Background);
  if (run->Errors > 0) text += " errors=" + std::to_string(run->Errors);
  if (run->LoadedScene) {
    text += " -> load " + Quote(run->LoadedScene);
  } else if (run->MissedScene) {
    text += " (" + *run->MissedScene + " not loaded)";
  } else if (!run->SceneToLoad.empty() && run->Outcome && run->Outcome->rfind("FAILED", 0) == 0) {
    // Covers runs that failed before the upload step, where no MissedScene was stored. It relies
    // on failure outcomes starting with "FAILED", so new ones should keep that prefix.
    text += " (" + run->SceneToLoad + " not loaded)";
  }
  Write(run, text);
}

// For runs cut off from outside. Outcome and Result stay as they were, and the Ended flag turns a
// later EndRun into a no-op.
void SyncLog::Abandon(const RunHandle& run) {
  if (!run || run->Ended) return;
  run->Ended = true;
  RemoveActive(run);
  if (!Enabled()) return;
  std::string text = std::string("ABANDONED by ") + (State().quitting ? "app quit" : "scene unload") + " in '" +
                     run->Phase + "' after " + Seconds(Now() - run->StartAt) + "s";
  if (run->Errors > 0) text += " errors=" + std::to_string(run->Errors);
  Write(run, text);
}

// Meant for repeated calls while a run is open. It warns once per run when a phase stays quiet for
// too long, and otherwise gives a sign of life at growing intervals.
void SyncLog::Watch(const RunHandle& run) {
  if (!run || run->Ended || !Enabled()) return;
  const double now = Now();
  // Time in the background does not count as quiet: with a phase from 100 and a resume at 400, the
  // count starts at 400.
  const double quietSince = std::max(run->PhaseAt, State().resumedAt);
  if (!run->StuckReported && now - quietSince >= StuckSeconds) {
    run->StuckReported = true;
    std::string text = "STUCK? nothing happened for " + Seconds(now - quietSince) + "s in '" + run->Phase +
                       "' and the sync lock is still held";
    if (run->Errors > 0) text += " errors=" + std::to_string(run->Errors);
    Write(run, text);
  } else if (now - run->StartAt >= run->NextStillRunning) {
    Write(run, "still running after " + Seconds(now - run->StartAt) + "s, '" + run->Phase + "' for " +
                   Seconds(now - run->PhaseAt) + "s");
    // Doubling keeps a long run from filling the log: after a report at 10 seconds the next ones
    // would come at 20 and 40.
    run->NextStillRunning *= 2.0;
  }
}

void SyncLog::AppPause(bool paused) {
  LogState& state = State();
  if (paused) {
    // A repeated pause is ignored, so the first moment counts for the length of the absence.
    if (state.pausedAtUtc) return;
    state.pausedAtUtc = engine::UtcClock::Now();
    if (!Enabled()) return;
    // Loops over a copy, because Write calls into the engine log, and a change to activeRuns from
    // there would invalidate the iterators.
    for (const RunHandle& run : std::vector<RunHandle>(state.activeRuns)) {
      Write(run, "app went to the background in '" + run->Phase + "'");
    }
    return;
  }
  // A resume without a pause before it leaves resumedAt untouched and so does not reset the quiet
  // time.
  if (!state.pausedAtUtc) return;
  const double seconds = std::chrono::duration<double>(engine::UtcClock::Now() - *state.pausedAtUtc).count();
  state.pausedAtUtc.reset();
  state.resumedAt = Now();
  for (const RunHandle& run : std::vector<RunHandle>(state.activeRuns)) {
    // Summed over several pauses and recorded with logging off too, so EndRun can show how much of
    // the total was spent away.
    run->Background += seconds;
    if (Enabled()) Write(run, "app came back after " + Seconds(seconds) + "s");
  }
}

void SyncLog::OnQuitting() {
  State().quitting = true;
}

// Logs one finished server call outside the runs, under the caller's own number. The request may
// be null when nothing was sent, and code and size then print as 0.
void SyncLog::Call(int id, const std::string& endpoint, SyncStatus::Kind kind, const engine::HttpRequest* request,
                   double seconds, SyncStatus::Result result, const std::string& failure, const std::string& answer,
                   bool screenGone) {
  if (!Enabled()) return;
  try {
    std::string text =
        "M" + std::to_string(id) + " " + endpoint + (kind == SyncStatus::Kind::Load ? " load" : " save") +
        " http=" + std::to_string(request != nullptr ? request->ResponseCode() : 0) +
        " down=" + Bytes(request != nullptr ? static_cast<std::int64_t>(request->DownloadedBytes()) : 0) +
        " total=" + Seconds(seconds) + "s";
    if (result == SyncStatus::Result::Failed) {
      text += " FAIL " + Preview(failure) + " net=" + Net();
    } else if (result == SyncStatus::Result::Rejected) {
      text += " refused";
    } else {
      text += " ok";
    }
    // An answer with a brace is taken for JSON data and left out, so just short plain replies are
    // shown, and these in debug builds alone.
    if (State().debugBuild && !answer.empty() && answer.find('{') == std::string::npos) {
      text += " answer=" + Preview(answer);
    }
    if (screenGone) text += " (screen closed, chip cleared)";
    Write(nullptr, text);
  } catch (...) {
  }
}

void SyncLog::Ui(const std::string& text) {
  if (Enabled()) Write(nullptr, "ui " + text);
}

// Counts engine errors that happen during a run and copies the first few into its log. An error
// qualifies if its stack trace mentions UploadDB, and it is booked on the newest open run.
void SyncLog::OnEngineLog(const engine::LogEntry& entry) {
  if (entry.level != engine::LogLevel::Error) return;
  LogState& state = State();
  if (state.inLogHook || entry.stackTrace.empty() || state.activeRuns.empty()) return;
  if (entry.stackTrace.find("UploadDB") == std::string::npos) return;
  // Write logs through the same engine log that calls this method, so the flag stops an error
  // raised on the way from coming back in here.
  state.inLogHook = true;
  try {
    RunHandle run = state.activeRuns.back();
    ++run->Errors;
    if (Enabled()) {
      // The count goes on past the limit, and the notice below appears once, at the first error
      // over it. EndRun prints the full number.
      if (run->Errors <= MaxErrorLines) {
        const bool exception = entry.message.find(" threw") != std::string::npos;
        Write(run,
              std::string(exception ? "EXCEPTION" : "ERROR") + " in '" + run->Phase + "': " + FirstLine(entry.message));
      } else if (run->Errors == MaxErrorLines + 1) {
        Write(run, "further errors in this run are only counted");
      }
    }
  } catch (...) {
  }
  // Placed after the catch, so an exception cannot leave the flag set and shut out all later
  // errors.
  state.inLogHook = false;
}

}  // namespace game
