#pragma once

#include <string>

namespace engine {

// What the game reads about the device. Headless the values come from the settings.
struct DeviceInfo {
  int systemMemorySizeMb = 4096;
  std::string graphicsDeviceName = "Headless Renderer";
  std::string deviceModel = "Headless Device";
  std::string operatingSystem = "Linux";
};

}  // namespace engine
