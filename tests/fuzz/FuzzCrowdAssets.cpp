// Any bytes as a crowd character set and as a crowd layout: read whole or refused with a fault,
// never a read past the end; what is read agrees with its own counts and holds finite numbers.
#include "game/presentation/CrowdAssets.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

bool Finite(const engine::Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::string fault;
  game::CrowdCharacterSet set;
  if (game::CrowdAssets::ReadCharacterSet(bytes, set, fault)) {
    std::size_t copies = 0;
    for (std::uint8_t c : set.counts) copies += c;
    if (set.offsets.size() != copies || 13 + 12 * copies > size || !std::isfinite(set.scale)) __builtin_trap();
    for (const engine::Vector3& offset : set.offsets) {
      if (!Finite(offset)) __builtin_trap();
    }
  } else if (fault.empty()) {
    __builtin_trap();
  }
  fault.clear();
  game::CrowdLayout layout;
  if (game::CrowdAssets::ReadLayout(bytes, layout, fault)) {
    if (static_cast<int>(layout.placements.size()) != layout.count) __builtin_trap();
    for (int i = 0; i < layout.count; ++i) {
      const game::CrowdPlacement& p = layout.placements[static_cast<std::size_t>(i)];
      if ((i < layout.leading && (p.set != i || p.mirrored)) || !Finite(p.position) || !std::isfinite(p.yRotation)) {
        __builtin_trap();
      }
    }
  } else if (fault.empty()) {
    __builtin_trap();
  }
  return 0;
}
