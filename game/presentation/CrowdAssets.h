#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace game {

// One combined crowd block as its character-set asset stores it: the block's scale, how many
// copies of each of the nine source meshes it holds, and each copy's offset (source mesh 0's
// copies first).
struct CrowdCharacterSet {
  float scale = 1.0f;
  std::array<std::uint8_t, 9> counts{};
  std::vector<engine::Vector3> offsets;
};

// One object of the layout: the block it shows, mirrored or not, and its local pose.
struct CrowdPlacement {
  int set = 0;
  bool mirrored = false;
  engine::Vector3 position;
  float yRotation = 0.0f;
};

// The layout asset: N placed objects, the first M of which show block i at position i.
struct CrowdLayout {
  int count = 0;    // N
  int leading = 0;  // M
  std::vector<CrowdPlacement> placements;
};

// The crowd's two binary formats (little-endian, single-precision floats). Each reader checks
// its data against its own counts and the numbers for being finite; a fault names what is wrong.
class CrowdAssets {
 public:
  static constexpr int SourceMeshCount = 9;

  static bool ReadCharacterSet(std::span<const std::uint8_t> bytes, CrowdCharacterSet& set, std::string& fault);
  static bool ReadLayout(std::span<const std::uint8_t> bytes, CrowdLayout& layout, std::string& fault);
};

}  // namespace game
