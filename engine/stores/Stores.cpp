/*
 * Keeps one set of stores per engine, in a slot fetched through Engine::CurrentService, so the
 * static accessors answer for whichever engine is current. Open builds the four stores under one
 * data folder and attaches the frame hooks; FlushAll, called by those hooks and by Close, saves
 * both preference stores. Open must come before the accessors, which assert it.
 */
#include "engine/stores/Stores.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"

#include <memory>

namespace engine {

namespace {

struct OpenStores {
  std::unique_ptr<SaveFileStore> saveFiles;
  std::unique_ptr<PreferenceStore> prefs;
  std::unique_ptr<PreferenceStore> plainPrefs;
  std::unique_ptr<DeviceId> device;
};

// The current engine's stores (two devices in one process have two data folders).
struct StoresSlot {
  std::unique_ptr<OpenStores> stores;
};

// Returned by reference so that Open and Close can replace or reset the slot itself.
std::unique_ptr<OpenStores>& Current() {
  return Engine::CurrentService<StoresSlot>().stores;
}

// Lives as a service of one engine: made on the first attach, so each engine gets its
// hooks once.
struct EngineLink {
  EngineLink() {
    // The hooks capture no store and look it up when they run, so they keep working across Close
    // and a new Open; with nothing open, FlushAll just returns true.
    Engine::AddPhaseHook(FramePhase::EndOfFrame, [] { Stores::FlushAll(); });
    Engine::AddPhaseHook(FramePhase::ApplicationPause, [] { Stores::FlushAll(); });
    Engine::AddPhaseHook(FramePhase::ApplicationQuit, [] { Stores::FlushAll(); });
  }
};

}  // namespace

void Stores::AttachToEngine() {
  Engine::Current().Service<EngineLink>();
}

void Stores::Open(const std::string& persistentDataPath, std::uint64_t maxFileBytes) {
  // An earlier set is flushed and released before new stores are built, possibly over the same
  // paths.
  Close();
  auto stores = std::make_unique<OpenStores>();
  stores->saveFiles = std::make_unique<SaveFileStore>(persistentDataPath + "/" + SaveFolderName, maxFileBytes);
  stores->prefs = std::make_unique<PreferenceStore>(persistentDataPath + "/" + PrefsFileName, maxFileBytes);
  stores->plainPrefs = std::make_unique<PreferenceStore>(persistentDataPath + "/" + PlainPrefsFileName, maxFileBytes);
  stores->device = std::make_unique<DeviceId>(persistentDataPath + "/" + DeviceIdFileName);
  Current() = std::move(stores);
  AttachToEngine();
}

void Stores::Close() {
  if (Current()) {
    FlushAll();
    Current().reset();
  }
}

bool Stores::IsOpen() {
  return Current() != nullptr;
}

SaveFileStore& Stores::SaveFiles() {
  ENGINE_ASSERT(IsOpen(), "Stores::Open first");
  return *Current()->saveFiles;
}

PreferenceStore& Stores::Prefs() {
  ENGINE_ASSERT(IsOpen(), "Stores::Open first");
  return *Current()->prefs;
}

PreferenceStore& Stores::PlainPrefs() {
  ENGINE_ASSERT(IsOpen(), "Stores::Open first");
  return *Current()->plainPrefs;
}

DeviceId& Stores::Device() {
  ENGINE_ASSERT(IsOpen(), "Stores::Open first");
  return *Current()->device;
}

bool Stores::FlushAll() {
  if (!IsOpen()) {
    return true;
  }
  // Both saves run before the results are combined; a single && expression would skip the second
  // after the first failed.
  bool prefsOk = Current()->prefs->Save();
  bool plainOk = Current()->plainPrefs->Save();
  return prefsOk && plainOk;
}

}  // namespace engine
