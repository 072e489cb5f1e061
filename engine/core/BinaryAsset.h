#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A content file's raw bytes, loaded by resource path from a ".bytes" file
// (Resources::Load<BinaryAsset>("Crowd/Layout") reads content/Crowd/Layout.bytes).
class BinaryAsset {
 public:
  BinaryAsset(std::string name, std::vector<std::uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

  const std::string& Name() const { return name_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  // Registers the ".bytes" loader with Resources (once per process; later calls do nothing).
  static void RegisterLoader();

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
