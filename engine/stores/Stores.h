#pragma once

#include "engine/stores/AppSettings.h"
#include "engine/stores/DeviceId.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"

#include <string>

namespace engine {

// The stores of this run, laid out in the persistent data folder:
//
//   SaveFiles/<name>     one tagged save file each
//   prefs.txt            the key-value preference store
//   plain_prefs.txt      the plain preference store
//   device_id            the device identifier
//
// Open() before use; FlushAll() writes pending preferences (the frame loop calls it at the
// end of every frame and on pause and quit); Close() flushes and releases.
class Stores {
public:
    static void Open(const std::string& persistentDataPath);
    static void Open(const AppSettings& settings) { Open(settings.persistentDataPath); }
    static void Close();
    static bool IsOpen();

    static SaveFileStore& SaveFiles();
    static PreferenceStore& Prefs();
    static PreferenceStore& PlainPrefs();
    static DeviceId& Device();

    // Writes both preference stores when they changed. False when a write failed.
    static bool FlushAll();

    static constexpr const char* SaveFolderName = "SaveFiles";
    static constexpr const char* PrefsFileName = "prefs.txt";
    static constexpr const char* PlainPrefsFileName = "plain_prefs.txt";
    static constexpr const char* DeviceIdFileName = "device_id";
};

} // namespace engine
