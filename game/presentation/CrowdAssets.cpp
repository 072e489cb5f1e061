/*
 * Decodes byte spans into crowd structures, stopping at the first fault with a message and false.
 * Each reader resets its output first and fills it as it goes, so after a failure the result may
 * be partly filled and callers must discard it. Bytes left over after the counted entries are not
 * reported.
 */
#include "game/presentation/CrowdAssets.h"

#include <cmath>

#include "engine/core/BinaryReader.h"

namespace game {

namespace {

bool ReadFinite(engine::BinaryReader& in, float& value) {
  return in.ReadFloat(value) && std::isfinite(value);
}

// Reading stops at the first bad component, so Why describes the read that failed.
bool ReadPoint(engine::BinaryReader& in, engine::Vector3& p) {
  return ReadFinite(in, p.x) && ReadFinite(in, p.y) && ReadFinite(in, p.z);
}

// "too short" when the data ran out, else "a number that is not finite".
std::string Why(const engine::BinaryReader& in, const std::string& what) {
  return (in.IsShort() ? "data too short at " : "a number that is not finite at ") + what;
}

}  // namespace

bool CrowdAssets::ReadCharacterSet(std::span<const std::uint8_t> bytes, CrowdCharacterSet& set, std::string& fault) {
  engine::BinaryReader in(bytes);
  set = CrowdCharacterSet{};
  if (!ReadFinite(in, set.scale)) {
    fault = Why(in, "the scale");
    return false;
  }
  for (std::uint8_t& count : set.counts) {
    if (!in.ReadByte(count)) {
      fault = Why(in, "the counts");
      return false;
    }
  }
  std::size_t copies = 0;
  for (std::uint8_t count : set.counts) copies += count;
  // Testing before the resize avoids allocating for data that is not there. The scale and nine
  // counts take 13 bytes and each copy three 4-byte floats, so 10 copies need 133 bytes in all.
  if (in.Remaining() < copies * 12) {
    fault = "data too short for its counts: " + std::to_string(copies) + " copies need " +
            std::to_string(13 + copies * 12) + " bytes, it has " + std::to_string(bytes.size());
    return false;
  }
  set.offsets.resize(copies);
  for (std::size_t i = 0; i < copies; ++i) {
    if (!ReadPoint(in, set.offsets[i])) {
      fault = Why(in, "copy " + std::to_string(i));
      return false;
    }
  }
  return true;
}

bool CrowdAssets::ReadLayout(std::span<const std::uint8_t> bytes, CrowdLayout& layout, std::string& fault) {
  engine::BinaryReader in(bytes);
  layout = CrowdLayout{};
  std::uint8_t n = 0;
  std::uint8_t m = 0;
  if (!in.ReadByte(n) || !in.ReadByte(m)) {
    fault = Why(in, "the counts");
    return false;
  }
  layout.count = n;
  layout.leading = m;
  for (int i = 0; i < layout.count; ++i) {
    CrowdPlacement p;
    // A leading object's index is its block, so it stores no set or mirror byte: 16 bytes against
    // 18 for the others. With N = 5 and M = 2 the data takes 2 + 32 + 54 = 88 bytes.
    if (i < layout.leading) {
      p.set = i;
    } else {
      std::uint8_t set = 0;
      std::uint8_t mirror = 0;
      if (!in.ReadByte(set) || !in.ReadByte(mirror)) {
        fault = Why(in, "object " + std::to_string(i));
        return false;
      }
      p.set = set;
      p.mirrored = mirror != 0;
    }
    if (!ReadPoint(in, p.position) || !ReadFinite(in, p.yRotation)) {
      fault = Why(in, "object " + std::to_string(i));
      return false;
    }
    layout.placements.push_back(p);
  }
  return true;
}

}  // namespace game
