#include "engine/stores/Stores.h"

#include "engine/core/Engine.h"

#include <cassert>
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

std::unique_ptr<OpenStores>& Current() {
  return Engine::CurrentService<StoresSlot>().stores;
}

// Lives as a service of one engine: made on the first attach, so each engine gets its
// hooks once.
struct EngineLink {
  EngineLink() {
    Engine::AddPhaseHook(FramePhase::EndOfFrame, [] { Stores::FlushAll(); });
    Engine::AddPhaseHook(FramePhase::ApplicationPause, [] { Stores::FlushAll(); });
    Engine::AddPhaseHook(FramePhase::ApplicationQuit, [] { Stores::FlushAll(); });
  }
};

}  // namespace

void Stores::AttachToEngine() {
  Engine::Current().Service<EngineLink>();
}

void Stores::Open(const std::string& persistentDataPath) {
  Close();
  auto stores = std::make_unique<OpenStores>();
  stores->saveFiles = std::make_unique<SaveFileStore>(persistentDataPath + "/" + SaveFolderName);
  stores->prefs = std::make_unique<PreferenceStore>(persistentDataPath + "/" + PrefsFileName);
  stores->plainPrefs = std::make_unique<PreferenceStore>(persistentDataPath + "/" + PlainPrefsFileName);
  stores->device = std::make_unique<DeviceId>(persistentDataPath + "/" + DeviceIdFileName);
  Current() = std::move(stores);
  if (Engine::HasCurrent()) {
    AttachToEngine();
  }
}

void Stores::Close() {
  if (Current()) {
    FlushAll();
    Current().reset();
  }
}

std::vector<std::string> Stores::ReservedNames() {
  std::vector<std::string> names;
  for (const char* base : {SaveFolderName, PrefsFileName, PlainPrefsFileName, DeviceIdFileName}) {
    names.emplace_back(base);
    // Their temporary and set-aside companions.
    names.push_back(std::string("..") + base + ".tmp");
    names.push_back(std::string(base) + ".corrupt");
  }
  return names;
}

bool Stores::IsOpen() {
  return Current() != nullptr;
}

SaveFileStore& Stores::SaveFiles() {
  assert(IsOpen() && "Stores::Open first");
  return *Current()->saveFiles;
}

PreferenceStore& Stores::Prefs() {
  assert(IsOpen() && "Stores::Open first");
  return *Current()->prefs;
}

PreferenceStore& Stores::PlainPrefs() {
  assert(IsOpen() && "Stores::Open first");
  return *Current()->plainPrefs;
}

DeviceId& Stores::Device() {
  assert(IsOpen() && "Stores::Open first");
  return *Current()->device;
}

bool Stores::FlushAll() {
  if (!IsOpen()) {
    return true;
  }
  bool prefsOk = Current()->prefs->Save();
  bool plainOk = Current()->plainPrefs->Save();
  return prefsOk && plainOk;
}

}  // namespace engine
