/*
 * Keeps the progress on this device in step with its row on the game server, pushing in mode 1 and
 * pulling in mode 0. A request checks the active scene, stores its mode in a preference and starts
 * StartDBProcess, which lets one run go at a time and queues a follow-up for requests made
 * meanwhile. A run builds the upload texts, asks get.php for the row, and then CheckSupport picks
 * Upload or Restore. PostForm carries the requests and their repeats. Outcomes travel back through
 * logRun, statusOp and failureReason_.
 */
#include "game/cloud_save/UploadDB.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/services/DiagnosticsConsole.h"
#include "engine/stores/DeviceId.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/economy/CurrencyBar.h"
#include "game/sync/GameVersion.h"
#include "game/sync/ServerCall.h"

namespace game {

namespace {

// Holds the requested mode: 1 pushes this device's progress, 0 pulls the server's row.
constexpr const char* ModeKey = "isUpdateDB";
// Becomes 1 once a pull has ended in a restore or in the upload of a new row. Until then Start
// asks for a pull, provided restoreOnFirstOnline is set.
constexpr const char* FirstOnlineKey = "FirstTimeOnline";
constexpr const char* FightScene = "MMA_GameScene";

const std::vector<std::string>& MainMenuOnly() {
  static const std::vector<std::string> scenes = {"MainMenu"};
  return scenes;
}

const std::vector<std::string>& MultiplayerOnly() {
  static const std::vector<std::string> scenes = {"Multiplayer"};
  return scenes;
}

// An absent or null field gives no value and leaves error alone; a value of another type gives no
// value and sets error. Because error is not cleared here, ReadRows can read several fields and
// test it once.
std::optional<std::string> TextField(const nlohmann::json& row, const char* key, std::string& error) {
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) {
    error = std::string(key) + " is not a text";
    return std::nullopt;
  }
  return it->get<std::string>();
}

// The row's credit sequence as decimal digits; anything else reads as none.
std::string SequenceField(const nlohmann::json& row) {
  auto it = row.find(UploadDB::CreditSequenceField);
  if (it == row.end()) return {};
  std::string text;
  if (it->is_string()) {
    text = it->get<std::string>();
  } else if (it->is_number_unsigned()) {
    text = std::to_string(it->get<std::uint64_t>());
  } else if (it->is_number_integer() && it->get<std::int64_t>() >= 0) {
    text = std::to_string(it->get<std::int64_t>());
  }
  // Up to 19 digits pass, which fits an unsigned 64-bit number. 42 and "42" both give "42", while
  // -1, 1.5 and a 20-digit value give an empty text, and Restore then leaves the stored sequence
  // as it is.
  const bool digits = !text.empty() && text.size() <= 19 && text.find_first_not_of("0123456789") == std::string::npos;
  return digits ? text : std::string();
}

// The sequence the device echoes: that of the last row it restored, "0" before any.
std::string HeldSequence() {
  const std::string held = Stores::Prefs().GetString(UploadDB::CreditSequenceKey, "");
  return held.empty() ? "0" : held;
}

}  // namespace

// Scenes in which UpdateDB is accepted. Request logs and drops the call anywhere else, so a new
// screen that saves has to be listed here under its exact scene name.
const std::vector<std::string>& UploadDB::UpdateDBScenes() {
  static const std::vector<std::string> scenes = {
      "MainMenu", "MultiplayerCustomization", "Customization", "MMA_GameScene", "GoldShop", "Multiplayer", "Store",
      "Moves",    "MovesMultiplayer",         "Career",        "Training",      "Club",     "Ch_Tree"};
  return scenes;
}

std::vector<std::string> UploadDB::DefaultPlayerPrefStrings() {
  std::vector<std::string> keys;
  const std::optional<std::string> text = engine::Resources::ReadText("Sync/PlayerPrefStrings.json");
  // Parsing without exceptions turns broken JSON into a discarded value, which is not an object. A
  // missing file, bad JSON and a wrong shape therefore end in the same error and an empty list.
  const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!json.is_object() || !json.contains("PlayerPrefStrings") || !json["PlayerPrefStrings"].is_array()) {
    engine::Log::Error("Sync/PlayerPrefStrings.json: missing or not a list of keys");
    return keys;
  }
  for (const nlohmann::json& key : json["PlayerPrefStrings"]) {
    if (key.is_string()) keys.push_back(key.get<std::string>());
  }
  return keys;
}

void UploadDB::RegisterMethods(engine::MethodTable& table) {
  table.Add("UpdateDB", &UploadDB::UpdateDB);
  table.Add("UploadToDB", &UploadDB::UploadToDB);
  table.Add("UpdateDB_MainMenu", &UploadDB::UpdateDB_MainMenu);
  table.Add("UpdateDB_Multiplayer", &UploadDB::UpdateDB_Multiplayer);
  table.Add("CheckIfDev", &UploadDB::CheckIfDev);
  table.Add("DisableSyncPanel", &UploadDB::DisableSyncPanel);
}

// Has three outcomes: true with rows, true without rows when the server answers NoRowAnswer, and
// false when the body can't be used. The caller relies on the difference, since an empty success
// in mode 0 leads to the upload of a new row, while a failure ends the run. An empty error with
// false means that the JSON was read but had no usable first row.
bool UploadDB::ReadRows(const std::string& body, std::vector<UserProgress>& rows, std::string& error) {
  rows.clear();
  error.clear();
  if (body == NoRowAnswer) return true;
  const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded()) {
    error = "parse_error: not JSON";
    return false;
  }
  if (!json.is_array()) {
    error = "type_error: not a JSON array";
    return false;
  }
  for (const nlohmann::json& element : json) {
    if (!element.is_object()) {
      error = "type_error: a row is not an object";
      rows.clear();
      return false;
    }
    UserProgress row;
    std::optional<std::string> id = TextField(element, "DeviceID", error);
    row.GameProgress = TextField(element, "GameProgress", error);
    row.Fighters = TextField(element, "Fighters", error);
    row.Others = TextField(element, "Others", error);
    row.CreditSequence = SequenceField(element);
    if (!error.empty()) {
      error = "type_error: " + error;
      rows.clear();
      return false;
    }
    row.DeviceID = id.value_or("");
    rows.push_back(std::move(row));
  }
  // Only the first row's id is required, because the run uses that row alone. An empty array ends
  // here too.
  if (rows.empty() || rows.front().DeviceID.empty()) {
    error.clear();  // "no row in it"
    rows.clear();
    return false;
  }
  return true;
}

// ---- first frame, lifecycle ----

void UploadDB::Start() {
  // The key list and deviceID have to be in place before the pull at the end: Upload sends the
  // listed preferences, and a run without deviceID fails.
  if (PlayerPrefStrings.empty()) PlayerPrefStrings = DefaultPlayerPrefStrings();
  engine::PreferenceStore& prefs = Stores::Prefs();
  updateDB = prefs.GetInt(ModeKey, 0);
  if (engine::Stores::IsOpen()) android_id = engine::Stores::Device().Value();
  deviceID = android_id;
  SyncLog::SetDeviceId(deviceID);
  prefs.SetString("CurrentGameVersion", GameVersion::Current());
  if (restoreOnFirstOnline && prefs.GetInt(FirstOnlineKey, 0) != 1) UpdateDB_MainMenu();
}

void UploadDB::OnDestroy() {
  destroyed_ = true;
  // A routine stopped together with its component would not reach EndRun and EndStatus, so the log
  // run and the status operation are given up from here.
  if (syncRunning) SyncLog::Abandon(logRun);
  if (statusOp) {
    SyncStatus::Abandon(statusOp);
    statusOp = nullptr;
  }
}

void UploadDB::OnApplicationPause(bool paused) {
  SyncLog::AppPause(paused);
}

void UploadDB::OnApplicationQuit() {
  SyncLog::OnQuitting();
}

// ---- requests ----

void UploadDB::UpdateDB() {
  Request("UpdateDB", 1, UpdateDBScenes(), false);
}

void UploadDB::UploadToDB() {
  Request("UploadToDB", 1, MainMenuOnly(), false);
}

void UploadDB::UpdateDB_MainMenu() {
  Request("UpdateDB_MainMenu", 0, MainMenuOnly(), true);
}

void UploadDB::UpdateDB_Multiplayer() {
  Request("UpdateDB_Multiplayer", 0, MultiplayerOnly(), true);
}

// Turns a call into a run. The mode is stored before StartRun because RunDBProcess reads it from
// the preference. A call from a scene outside the list leaves the stored mode alone, though a pull
// has already emptied database_json by then.
void UploadDB::Request(const char* method, int mode, const std::vector<std::string>& scenes, bool pull) {
  // Worked out before the clear below, which would otherwise hide from the log that rows were
  // discarded during a run.
  const bool clears = pull && !database_json.empty() && syncRunning;
  if (pull) database_json.clear();
  const std::string scene = engine::SceneManager::ActiveSceneName();
  const std::string load = saveLoadScene ? sceneToLoad : std::string();
  if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) {
    SyncLog::Ignored(Name(), method, scene, load);
    return;
  }
  engine::PreferenceStore& prefs = Stores::Prefs();
  SyncLog::Request(pendingRequests, Name(), method, mode, prefs.GetInt(ModeKey, 0), syncRunning ? logRun : nullptr,
                   syncQueued, load, clears);
  // Both pulls use mode 0, so this flag is what lets BeginStatus tell the main menu's restore from
  // the multiplayer load.
  if (std::string_view(method) == "UpdateDB_MainMenu") restoreRequested = true;
  prefs.SetInt(ModeKey, mode);
  StartRun();
}

void UploadDB::StartRun() {
  StartRoutine(StartDBProcess());
}

// Restore calls this while syncRunning is still set, so StartDBProcess queues the new run instead
// of letting a second one go beside it. The timer count there limits the repeats.
void UploadDB::RequestAnotherRun(const std::string& reason) {
  SyncLog::Retry(logRun, reason);
  StartRun();
}

// ---- status ----

SyncStatus::OpHandle UploadDB::BeginStatus() {
  // Takes the flag and resets it, so one restore request labels one run. updateDB must be current
  // by now: at 1 the kind is Save, even if a restore was asked for.
  const bool restore = restoreRequested;
  restoreRequested = false;
  const SyncStatus::Kind kind =
      updateDB != 0 ? SyncStatus::Kind::Save : (restore ? SyncStatus::Kind::Restore : SyncStatus::Kind::Load);
  const bool blocks = engine::SceneManager::ActiveSceneName() != FightScene;
  // The retry may be called after this component is gone, so it holds a Ref and resolves it at the
  // call. It goes through the public requests, which check the scene and store the mode again.
  engine::Ref<UploadDB> self(this);
  auto retry = [self, kind] {
    UploadDB* runner = self.Get();
    if (runner == nullptr) return;
    if (kind == SyncStatus::Kind::Save) {
      runner->UpdateDB();
    } else if (kind == SyncStatus::Kind::Restore) {
      runner->UpdateDB_MainMenu();
    } else {
      runner->UpdateDB_Multiplayer();
    }
  };
  return SyncStatus::Begin(kind, blocks, retry, nullptr);
}

void UploadDB::EndStatus(const SyncLog::RunHandle& run) {
  // Already empty when PostForm has closed the restore dialog early; the status was then reported
  // and must not end twice.
  if (!statusOp) return;
  const SyncStatus::Result result = run ? run->Result : SyncStatus::Result::Unknown;
  // BeginStatus has used up the flag, so a restore that is about to run again sets it back.
  // Without this the next run would be shown as a plain load.
  if (result == SyncStatus::Result::Retrying && statusOp->kind == SyncStatus::Kind::Restore) restoreRequested = true;
  SyncStatus::OpHandle op = std::move(statusOp);
  // Emptied before End, so that code called from End finds no operation left from this run.
  statusOp = nullptr;
  SyncStatus::End(op, result);
}

// Ends up as the run's outcome through the note below. LogFailure searches that outcome for
// "upload.php", so the phase text also picks the wording of its message.
void UploadDB::Fail(const std::string& phase, const std::string& what) {
  failureReason_ = SyncLog::FirstLine(what);
  // Logged from inside the runner, so the sync log counts it against the run.
  engine::Log::Error("UploadDB {0} threw: {1}", phase, what);
  SyncLog::Note(logRun, "FAILED " + phase + ": " + SyncLog::FirstLine(what), "FAILED " + phase,
                SyncStatus::Result::Failed);
}

// ---- runs ----

engine::Routine UploadDB::StartDBProcess() {
  // Requests made during a run collapse into one flag: three of them still lead to a single
  // follow-up run, which takes the mode written last.
  if (syncRunning) {
    syncQueued = true;
    co_return;
  }
  syncRunning = true;
  logRun = SyncLog::BeginRun(Name(), pendingRequests);
  const SyncLog::RunHandle run = logRun;
  if (SyncLog::Enabled()) StartRoutine(Watchdog(run));
  bool go = true;
  if (startFromQueue) {
    startFromQueue = false;
    // timer counts queued runs in a row, and a start from outside the queue resets it to 0. The
    // first queued run finds 0 and goes at once, the second finds 1 and waits QueueDelay, and a
    // count above MaxQueuedRuns is dropped. This ends a chain in which each restore asks for
    // another run.
    const int queued = timer;
    if (queued > MaxQueuedRuns) {
      SyncLog::Dropped(run, queued);
      failureReason_ = std::to_string(queued) + " queued runs in a row";
      // A dropped run skips RunDBProcess, so the mode is read and the status begun here. EndStatus
      // below then has an operation to close.
      updateDB = Stores::Prefs().GetInt(ModeKey, 0);
      statusOp = BeginStatus();
      go = false;
    } else {
      timer = queued + 1;
      if (queued > 0) {
        const double from = SyncLog::Now();
        co_await engine::WaitForSeconds(QueueDelay);
        run->Delay = SyncLog::Now() - from;
      }
    }
  } else {
    timer = 0;
  }
  if (go) co_await RunDBProcess();
  syncRunning = false;
  SyncLog::EndRun(run);
  if (run && run->Result == SyncStatus::Result::Failed) LogFailure(*run);
  lastResult = run ? run->Result : SyncStatus::Result::Unknown;
  EndStatus(run);
  // Comes last, after this run's log and status are closed. startFromQueue tells the next
  // StartDBProcess that it continues a chain, which keeps timer counting.
  if (syncQueued) {
    syncQueued = false;
    startFromQueue = true;
    StartRun();
  }
}

engine::Routine UploadDB::RunDBProcess() {
  const SyncLog::RunHandle run = logRun;
  engine::PreferenceStore& prefs = Stores::Prefs();
  updateDB = prefs.GetInt(ModeKey, 0);
  // Fixes the mode for the whole run: a request that rewrites the preference during the waits
  // affects the next run only.
  startMode_ = updateDB;
  failureReason_.clear();
  restoreDialogEnded_ = false;
  SyncLog::Started(run, updateDB, saveLoadScene ? sceneToLoad : std::string(), timer, deviceID);
  engine::HttpForm getForm;
  getForm.AddField("DeviceID", deviceID);
  getForm.AddField("value", "ALL");
  getForm.AddField(CreditSequenceField, HeldSequence());
  // Begun before the identifier check, so that a missing identifier is also reported through the
  // status.
  statusOp = BeginStatus();
  if (deviceID.empty()) {
    failureReason_ = "no device identifier";
    SyncLog::Note(run, "no device identifier -> nothing uploaded or downloaded", std::string("FAILED no device id"),
                  SyncStatus::Result::Failed);
    co_return;
  }

  struct Step {
    const char* name;
    void (UploadDB::*build)();
  };
  // The order matters: skins assigns PlayerProgress and the following steps append to it, fighters
  // needs styles_ and fills owned_, and moves needs owned_. The steps run in mode 0 as well,
  // because a device without a row uploads these texts.
  static const Step steps[] = {
      {"skins", &UploadDB::UploadSkins},       {"gloves", &UploadDB::UploadClothes},
      {"shorts", &UploadDB::UploadShorts},     {"hairs", &UploadDB::UploadHairs},
      {"tattoos", &UploadDB::UploadTattoos},   {"styles", &UploadDB::UploadStyles},
      {"fighters", &UploadDB::UploadFighters}, {"moves", &UploadDB::UploadMoves},
  };
  for (const Step& step : steps) {
    // Waiting before each step spreads the building over several frames instead of holding up one.
    co_await engine::NextFrame();
    std::string failure;
    // Exceptions are caught inside the lambda and carried out as text, so TimeStep returns
    // normally and the run ends through Fail.
    SyncLog::TimeStep(run, step.name, [&] {
      try {
        (this->*step.build)();
      } catch (const std::exception& e) {
        failure = e.what();
      } catch (...) {
        failure = "unknown exception";
      }
    });
    if (!failure.empty()) {
      Fail("build", std::string(step.name) + ": " + failure);
      co_return;
    }
  }
  SyncLog::BuildDone(run);

  auto reply = std::make_shared<PostResult>();
  // Only a restore lets PostForm close the status after a first failed try; a save or a plain load
  // keeps its status until the run ends.
  reply->endsRestoreDialog = statusOp && statusOp->kind == SyncStatus::Kind::Restore;
  co_await PostForm(ServerCall::BaseUrl() + "get.php", getForm, run, reply, MaxGetBytes);
  std::vector<UserProgress> rows;
  std::string parseError;
  bool usable = false;
  const double parseFrom = SyncLog::Now();
  if (reply->ok) {
    usable = ReadRows(reply->text, rows, parseError);
    // A row of another device is rejected here, before it can be restored or pass for this
    // device's own.
    if (usable && !rows.empty() && rows.front().DeviceID != deviceID) {
      usable = false;
      parseError = "row of another device";
      rows.clear();
    }
  }
  SyncLog::GetResult(run, reply->ok, usable, reply->text, parseError, SyncLog::Now() - parseFrom);
  if (!usable) {
    // Picks the reason in order: the failed request, then the parse error, then the case in which
    // ReadRows returned false with an empty error.
    failureReason_ = !reply->ok ? reply->error : parseError.empty() ? std::string("no row in it") : parseError;
    co_return;
  }
  // A late answer without rows passes this test: it holds nothing that could overwrite the
  // player's progress, and CheckSupport uploads that progress as a new row.
  if (restoreDialogEnded_ && !rows.empty() && startMode_ == 0) {
    // The dialog told the player the restore failed and the player has played on since: a row
    // that arrives now would overwrite that.
    failureReason_ = "the server answered after the restore dialog had closed";
    SyncLog::Note(run, "get.php answered after the restore dialog closed -> nothing applied",
                  std::string("FAILED get.php late"), SyncStatus::Result::Failed);
    co_return;
  }
  database_json = rows;
  // The run keeps its own copy: a pull requested meanwhile discards database_json, never the
  // row this run goes on with.
  std::optional<UserProgress> row;
  if (!rows.empty()) row = rows.front();
  co_await CheckSupport(std::move(row), startMode_);
}

// Chooses by mode and row. Mode 1 uploads with or without a row, mode 0 restores an existing row,
// and mode 0 without a row uploads to create one. The row is passed by value, so it stays alive in
// the routine across its waits.
engine::Routine UploadDB::CheckSupport(std::optional<UserProgress> row, int mode) {
  co_await engine::NextFrame();
  const SyncLog::RunHandle run = logRun;
  const bool rowExists = row.has_value();
  // Read again only for the log: a request may have changed the preference since the run began,
  // but the branches below go by mode.
  const int now = Stores::Prefs().GetInt(ModeKey, 0);
  SyncLog::Branch(run, rowExists, mode);
  if (now != mode) {
    SyncLog::Note(run, "isUpdateDB is now " + std::to_string(now) + ": this run keeps " + SyncLog::ModeName(mode) +
                           ", the queued run takes " + SyncLog::ModeName(now));
  }
  if (mode == 0 && !rowExists) {
    co_await Upload(true);
  } else if (mode == 1) {
    if (!rowExists) engine::Log::Info("CheckSupport - Loaded 4. If");
    co_await Upload(false);
  } else if (mode == 0) {
    co_await Restore(std::move(*row));
  }
}

// newRow marks the upload that a pull makes for a device without a row. Such an upload sets
// FirstTimeOnline on success and loads no scene, even when sceneToLoad is set.
engine::Routine UploadDB::Upload(bool newRow) {
  const SyncLog::RunHandle run = logRun;
  try {
    // Appended to what the builders left in PlayerProgress. Repeated runs don't pile up, since
    // UploadSkins assigns the text anew.
    PlayerProgress += CloudPayload::PreferencePairs(PlayerPrefStrings);
  } catch (const std::exception& e) {
    Fail("upload.php", e.what());
    co_return;
  }
  SyncLog::Payload(run, PlayerProgress, FightersString, MovesString, static_cast<int>(owned_.size()));
  engine::HttpForm form;
  form.AddField("DeviceID", deviceID);
  form.AddField("GameProgress", PlayerProgress);
  form.AddField("Fighters", FightersString);
  form.AddField("Others", MovesString);
  form.AddField(CreditSequenceField, HeldSequence());
  auto reply = std::make_shared<PostResult>();
  co_await PostForm(ServerCall::BaseUrl() + "upload.php", form, run, reply, 0);
  // Only the server's "ok" means the row holds this progress.
  const bool ok = reply->ok && reply->text == "ok";
  if (reply->ok && !ok) SyncLog::Note(run, "upload.php answered " + SyncLog::Preview(reply->text));
  if (!ok) failureReason_ = reply->ok ? "answered " + SyncLog::Preview(reply->text) : reply->error;
  const std::string load = saveLoadScene && !newRow ? sceneToLoad : std::string();
  SyncLog::Uploaded(run, ok, load, newRow);
  // The row now holds this device's progress: the first pull is done.
  if (ok && newRow) Stores::Prefs().SetInt(FirstOnlineKey, 1);
  // Leaving the screen waits for a confirmed upload. After a failure the player stays, and
  // saveLoadScene is still set for a later save.
  if (ok && !load.empty()) engine::SceneManager::LoadSceneAsync(load);
}

engine::Routine UploadDB::Restore(UserProgress row) {
  co_await engine::NextFrame();
  const SyncLog::RunHandle run = logRun;
  // A missing or empty GameProgress or Fighters, or a missing Others, asks for another run instead
  // of failing this one. An empty Others passes and gives a restore without move levels.
  if (!row.GameProgress || row.GameProgress->empty()) {
    RequestAnotherRun("server GameProgress is empty");
    co_return;
  }
  if (!row.Fighters || row.Fighters->empty()) {
    RequestAnotherRun("server Fighters is empty");
    co_return;
  }
  if (!row.Others) {
    RequestAnotherRun("server Others is null");
    co_return;
  }
  // The whole row decodes before anything is written.
  CloudPayload::Decoded decoded[3];
  try {
    PlayerProgress = *row.GameProgress;
    decoded[0] = CloudPayload::ReadGameProgress(*row.GameProgress);
    decoded[1] = CloudPayload::ReadFighters(*row.Fighters);
    decoded[2] = CloudPayload::ReadOthers(*row.Others);
  } catch (const std::exception& e) {
    Fail(SyncLog::ApplyPhase, e.what());
    co_return;
  }
  static const char* texts[] = {"GameProgress", "Fighters", "Others"};
  // A decoder can also report an error without throwing, so each result is checked. One unusable
  // part keeps all three from being written.
  for (int i = 0; i < 3; ++i) {
    if (!decoded[i].Ok()) {
      failureReason_ = std::string(texts[i]) + ": " + decoded[i].error;
      SyncLog::Note(run,
                    std::string("server ") + texts[i] + " not usable (" + decoded[i].error + ") -> nothing applied",
                    std::string("FAILED apply server data"), SyncStatus::Result::Failed);
      co_return;
    }
  }
  const bool movesToo = !row.Others->empty();
  // The parts are gathered into one list for a single Apply. Its order matters, as the entries
  // added at the end mark the restore as done.
  std::vector<CloudPayload::StoreWrite> writes = decoded[0].writes;
  writes.insert(writes.end(), decoded[1].writes.begin(), decoded[1].writes.end());
  if (movesToo) {
    writes.insert(writes.end(), decoded[2].writes.begin(), decoded[2].writes.end());
    // A request queued meanwhile keeps its mode for the re-run.
    if (!syncQueued) writes.push_back({true, ModeKey, std::int32_t{0}});
  }
  // A partial restore is done too: pulling again would only overwrite newer progress.
  writes.push_back({true, FirstOnlineKey, std::int32_t{1}});
  // Written last: cut off before it, the device echoes the older sequence and the server adds
  // the row's credits once more rather than losing them.
  if (!row.CreditSequence.empty()) writes.push_back({true, CreditSequenceKey, row.CreditSequence});
  bool applied = false;
  try {
    applied = CloudPayload::Apply(writes);
  } catch (const std::exception& e) {
    Fail(SyncLog::ApplyPhase, e.what());
    co_return;
  }
  if (!applied) {
    failureReason_ = "a store refused a write";
    SyncLog::Note(run, "a store refused a write of the server data", std::string("FAILED apply server data"),
                  SyncStatus::Result::Failed);
    co_return;
  }
  // Has to follow Apply, because the counters are filled from the preferences just written.
  RefreshCounters(decoded[0].writes);
  SyncLog::Applied(run);
  if (!movesToo) {
    SyncLog::Note(run, "server Others is empty, move levels not applied",
                  std::string("partial: move levels not applied"));
  }
}

// Brings the currency bar up to date after a restore. Writes that are not preferences, and keys
// for which ObjectNameOf gives no name, are skipped.
void UploadDB::RefreshCounters(const std::vector<CloudPayload::StoreWrite>& writes) {
  for (const CloudPayload::StoreWrite& write : writes) {
    if (!write.preference) continue;
    const std::string display = CurrencyBar::ObjectNameOf(write.address);
    if (!display.empty()) {
      CurrencyBar::Write(CurrencyBar::FindOnBar(display), Stores::Prefs().GetInt(write.address, 0), false);
    }
  }
}

// Posts up to MaxAttempts times and reports through result, which the caller shares; ok stays
// false until a try succeeds. url and form are copies owned by the routine, so they remain valid
// across its waits.
engine::Routine UploadDB::PostForm(std::string url, engine::HttpForm form, SyncLog::RunHandle run,
                                   std::shared_ptr<PostResult> result, std::uint64_t maxBytes) {
  // Seconds to wait before each try: none before the first, 0.5 before the second, 1.5 before the
  // third. MaxAttempts must not exceed these three entries, or the index runs past the end.
  static constexpr float gaps[] = {0.0f, 0.5f, 1.5f};
  result->ok = false;
  result->text.clear();
  for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
    const float gap = gaps[attempt - 1];
    if (gap > 0.0f) co_await engine::WaitForSeconds(gap);
    std::shared_ptr<SyncLog::Attempt> logged = SyncLog::BeginAttempt(run, url, attempt, gap);
    engine::HttpRequestOptions options = engine::HttpRequestOptions::Timeout(TimeoutSeconds);
    options.maxResponseBytes = maxBytes;
    std::shared_ptr<engine::HttpRequest> request = engine::Network::Http().PostForm(url, form, options);
    while (!request->IsDone()) {
      logged->Sample(*request);
      co_await engine::NextFrame();
    }
    // Tells the log what follows: after try 1 it is gaps[1], 0.5 seconds, and -1 means that no
    // further try comes.
    const double next = attempt < MaxAttempts ? gaps[attempt] : -1.0;
    if (request->Succeeded()) {
      SyncLog::EndAttempt(logged, *request, -1.0);
      result->ok = true;
      result->text = request->Text();
      co_return;
    }
    SyncLog::EndAttempt(logged, *request, next);
    // Keeps the latest failure. A later success doesn't clear it, so callers test ok before they
    // read error.
    result->error = request->Error();
    if (result->endsRestoreDialog && attempt < MaxAttempts && statusOp) {
      // One time-out on the dialog, not three: it shows the failure and the tries go on.
      result->endsRestoreDialog = false;
      restoreDialogEnded_ = true;
      SyncStatus::OpHandle op = std::move(statusOp);
      // With statusOp empty, EndStatus does nothing at the end of the run, whatever the remaining
      // tries bring.
      statusOp = nullptr;
      SyncStatus::End(op, SyncStatus::Result::Failed);
    }
  }
}

void UploadDB::LogFailure(const SyncLog::Run& run) const {
  if (SyncLog::Enabled()) return;  // the sync log has the whole story
  const std::string outcome = run.Outcome.value_or("FAILED");
  // The outcome text is what tells the phases apart: one that doesn't contain "upload.php" is
  // reported as nothing uploaded or applied.
  const bool upload = outcome.find("upload.php") != std::string::npos;
  // Offline (no server address) is no fault: nothing was sent.
  const engine::LogLevel level =
      failureReason_ == engine::HttpClient::NoAddressError ? engine::LogLevel::Info : engine::LogLevel::Warning;
  engine::Log::Write(level,
                     engine::Log::Format("Cloud save {0}: {1} ({2}); {3}", SyncLog::ModeName(run.StartMode), outcome,
                                         failureReason_.empty() ? std::string("no reason given") : failureReason_,
                                         upload ? "the progress stays on this device only"
                                                : "nothing was uploaded or applied, this device's progress is kept"));
}

engine::Routine UploadDB::Watchdog(SyncLog::RunHandle run) {
  // The handle is this routine's own, so it follows the same run even after logRun has moved on.
  // Ended is tested before the wait, so Watch can still be called once after the run has ended.
  while (run && !run->Ended) {
    co_await engine::WaitForSecondsRealtime(WatchSeconds);
    SyncLog::Watch(run);
  }
}

// ---- builders ----

void UploadDB::UploadSkins() {
  // Assigns instead of appending, which drops what an earlier run or a restore left behind. This
  // builder therefore has to come first.
  PlayerProgress = CloudPayload::Skins();
}
void UploadDB::UploadClothes() {
  PlayerProgress += CloudPayload::Clothes();
}
void UploadDB::UploadShorts() {
  PlayerProgress += CloudPayload::Shorts();
}
void UploadDB::UploadHairs() {
  PlayerProgress += CloudPayload::Hairs();
}
void UploadDB::UploadTattoos() {
  PlayerProgress += CloudPayload::Tattoos();
}
void UploadDB::UploadStyles() {
  // Kept aside rather than added to PlayerProgress; UploadFighters works the styles into its own
  // text.
  styles_ = CloudPayload::Styles();
}

void UploadDB::UploadFighters() {
  // The list is taken once and kept for UploadMoves, so both texts are built from the same
  // fighters.
  owned_ = CloudPayload::OwnedFighters();
  FightersString = CloudPayload::Fighters(owned_, styles_);
}

void UploadDB::UploadMoves() {
  MovesString = CloudPayload::Moves(owned_);
}

// ---- developer check, panels ----

void UploadDB::CheckIfDev() {
  StartRoutine(DevCheck());
}

engine::Routine UploadDB::DevCheck() {
  engine::HttpForm form;
  form.AddField("boxing_device_id", deviceID);
  auto reply = std::make_shared<PostResult>();
  // No run is passed, as this check doesn't belong to a sync run and changes neither syncRunning
  // nor the mode.
  co_await PostForm(ServerCall::BaseUrl() + "mp_developer.php", form, nullptr, reply, 64 * 1024);
  std::string note = "request failed";
  if (reply->ok) {
    engine::Log::Info("{0}", reply->text);
    // The reply must equal 1 and consist of digits alone: "1" turns the console on, while "1 ok"
    // doesn't.
    if (CloudPayload::ParseInt(reply->text) == 1 && reply->text.find_first_not_of("0123456789") == std::string::npos) {
      engine::Log::Info("Dev Mode Enabled!");
      LogPanel("Dev (Log) Mode Enabled!", true);
      engine::DiagnosticsConsole::Initialize();
    }
    // Reports the state of the console rather than this reply, so a console initialized earlier
    // also gives "dev mode on".
    note = engine::DiagnosticsConsole::IsInitialized() ? "dev mode on" : "not a dev device";
  }
  SyncLog::Note(nullptr, "check: " + note);
}

void UploadDB::DisableSyncPanel() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  // Only a missing or 0 value becomes 1; another stored value is kept.
  if (prefs.GetInt("!SyncPanel", 0) == 0) prefs.SetInt("!SyncPanel", 1);
}

void UploadDB::LogPanel(const std::string& text, bool closeable) {
  // Each reference is tested by itself, so a scene may leave out the panel, the text or the
  // button.
  if (logPanel) logPanel->SetActive(true);
  if (log) log->SetText(text);
  if (logPanelButton) logPanelButton->SetEnabled(closeable);
}

}  // namespace game
