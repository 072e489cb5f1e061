#pragma once

#include "engine/core/AppSettings.h"
#include "engine/data/StoreNames.h"
#include "engine/stores/DeviceId.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The stores of this run, laid out in the persistent data folder:
//
//   SaveFiles/<name>     one tagged save file each
//   prefs.txt            the key-value preference store
//   plain_prefs.txt      the plain preference store
//   device_id            the device identifier
//
// The stores are the current engine's: Open() before use; FlushAll() writes pending
// preferences; Close() flushes and releases. AttachToEngine() makes the current engine call
// FlushAll() at the end of every frame and on pause and quit; Open() does it itself.
class Stores {
 public:
  // Files over `maxFileBytes` are refused and kept (AppSettings::maxSaveFileBytes).
  static void Open(const std::string& persistentDataPath,
                   std::uint64_t maxFileBytes = AppSettings::DefaultMaxSaveFileBytes);
  static void Open(const AppSettings& settings) { Open(settings.persistentDataPath, settings.maxSaveFileBytes); }
  static void Close();
  static bool IsOpen();

  static SaveFileStore& SaveFiles();
  static PreferenceStore& Prefs();
  static PreferenceStore& PlainPrefs();
  static DeviceId& Device();

  // Writes both preference stores when they changed. False when a write failed.
  static bool FlushAll();
  // Once per engine; later calls for the same engine do nothing.
  static void AttachToEngine();

  static constexpr const char* SaveFolderName = StoreNames::SaveFolder;
  static constexpr const char* PrefsFileName = StoreNames::Prefs;
  static constexpr const char* PlainPrefsFileName = StoreNames::PlainPrefs;
  static constexpr const char* DeviceIdFileName = StoreNames::DeviceId;
  // The names above, which archives unpacked into the same folder leave alone (the default
  // of ZipLimits::reservedNames).
  static std::vector<std::string> ReservedNames() { return StoreNames::Reserved(); }
};

}  // namespace engine
