#pragma once

#include <string>
#include <vector>

namespace engine {

// The names the stores take in the persistent data folder (laid out in engine/stores/Stores.h). Header
// only, so that code below the stores (archive extraction into the same folder) can keep
// clear of them.
struct StoreNames {
  static constexpr const char* SaveFolder = "SaveFiles";
  static constexpr const char* Prefs = "prefs.txt";
  static constexpr const char* PlainPrefs = "plain_prefs.txt";
  static constexpr const char* DeviceId = "device_id";

  // The names above with their temporary and set-aside companions.
  static std::vector<std::string> Reserved() {
    std::vector<std::string> names;
    for (const char* base : {SaveFolder, Prefs, PlainPrefs, DeviceId}) {
      names.emplace_back(base);
      names.push_back(std::string("..") + base + ".tmp");
      names.push_back(std::string(base) + ".corrupt");
    }
    return names;
  }
};

}  // namespace engine
