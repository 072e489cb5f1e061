/*
 * Gives the sync tests an engine whose server, clock and log they control. The constructor resets
 * the shared services, freezes UTC, installs a scripted transport and starts the sync log. A test
 * then registers answers by file name and steps simulated time; replies and time-outs fall due as
 * the engine's clock moves. The destructor resets the network and the console, which outlive a
 * single fixture.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/BuildInfo.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/services/DiagnosticsConsole.h"
#include "game/sync/ServerCall.h"
#include "game/sync/SyncIndicator.h"
#include "game/sync/SyncLog.h"
#include "tests/game/support/GameContentFixture.h"

namespace gametest {

// A reply that arrives after a while.
inline engine::ScriptedReply Delayed(std::string body, double seconds) {
  engine::ScriptedReply reply = engine::ScriptedReply::Ok(std::move(body));
  reply.afterSeconds = seconds;
  return reply;
}

// An engine with the game's content, fresh stores, a scripted game server on the transport's
// clock (the engine's real time), the sync start-up hooks run and a frozen UTC clock.
class SyncFixture : public GameContentFixture {
 public:
  static constexpr const char* Base = "http://127.0.0.1:8080/varnok/";

  explicit SyncFixture(const std::string& scene = "MainMenu", bool logging = true)
      : GameContentFixture(scene), driver(engine, 0.02f) {
    engine::DiagnosticsConsole::Reset();
    engine::BuildInfo::SetDevelopmentBuild(logging);
    // Noon UTC, which is why the log tests expect 12:00:00.000 on their lines. Stepping frames
    // doesn't move this clock.
    engine::UtcClock::Set([] { return engine::UtcClock::TimePoint(std::chrono::seconds(1798372800)); });
    transport = &engine::Network::UseTransport(std::make_unique<engine::ScriptedTransport>());
    transport->SetClock([] { return engine::Time::RealtimeSinceStartup(); });
    // Comes last, once the build flag, the clock and the transport are in place.
    game::SyncLog::Init();
  }
  ~SyncFixture() {
    engine::Network::Reset();
    engine::DiagnosticsConsole::Reset();
  }

  void Answer(const std::string& file, engine::ScriptedReply reply, int times = -1) {
    transport->AnswerPost(std::string(Base) + file, std::move(reply), times);
  }
  void Seconds(float seconds) { driver.StepSeconds(seconds); }
  void Frames(int count) { driver.StepFrames(count); }

  // Reads the bytes unchanged, so tests can match exact line ends. If no log was written, the
  // result is an empty string.
  std::string LogFile() const {
    std::ifstream in(std::filesystem::path(stores.Folder()) / game::SyncLog::FileName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  engine::HeadlessDriver driver;
  engine::ScriptedTransport* transport = nullptr;
};

}  // namespace gametest
