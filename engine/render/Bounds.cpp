/*
 * Works on corners derived afresh from the stored centre and size, then writes any change back
 * through SetMinMax.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  center = Vector3((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f);
  size = Vector3(max.x - min.x, max.y - min.y, max.z - min.z);
}

// Growing keeps the far side in place: 0 to 2 on x, given x = 5, becomes centre 2.5 and size 5.
void Bounds::Encapsulate(Vector3 point) {
  const Vector3 lo = Min();
  const Vector3 hi = Max();
  SetMinMax(Vector3(std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)),
            Vector3(std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)));
}

// Points on a face count as inside.
bool Bounds::Contains(Vector3 point) const {
  const Vector3 lo = Min();
  const Vector3 hi = Max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z && point.z <= hi.z;
}

}  // namespace engine
