/*
 * Keeps a box as centre and full size and derives the corners on each call, so writing either
 * field moves them.
 */
#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box by centre and size.
struct Bounds {
  Vector3 center;
  Vector3 size;

  Bounds() = default;
  Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}

  // Size 4 gives 2, the reach either side of the centre.
  Vector3 Extents() const { return Vector3(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f); }
  Vector3 Min() const { return center - Extents(); }
  Vector3 Max() const { return center + Extents(); }
  void SetMinMax(Vector3 min, Vector3 max);
  void Encapsulate(Vector3 point);
  bool Contains(Vector3 point) const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
