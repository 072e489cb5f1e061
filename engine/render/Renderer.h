#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything that draws with materials. Each slot holds a shared material; asking for
// a slot's own material copies the shared one once ("<name> (Instance)") and keeps the copy in
// the slot, so later changes stay on this renderer. Null slots are allowed.
class Renderer : public Component {
 public:
  Renderer() = default;
  // A copy (of an instantiated object) takes the original's materials as its shared ones, so
  // its own copies are made afresh rather than shared with the original.
  Renderer(const Renderer& other);
  Renderer& operator=(const Renderer& other);

  int MaterialCount() const { return static_cast<int>(slots_.size()); }

  std::shared_ptr<Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  std::vector<std::shared_ptr<Material>> SharedMaterials() const;
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own copy of slot 0 (null when the slot is empty).
  std::shared_ptr<Material> GetMaterial();
  std::shared_ptr<Material> GetMaterial(int index);
  void SetMaterial(std::shared_ptr<Material> material);
  // Own copies of every slot.
  std::vector<std::shared_ptr<Material>> GetMaterials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  ShadowCastingMode ShadowCasting() const { return shadowCasting_; }
  void SetShadowCasting(ShadowCastingMode mode) { shadowCasting_ = mode; }
  bool ReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool value) { receiveShadows_ = value; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Drawn this frame: enabled on an active object.
  bool IsVisible() const { return IsActiveAndEnabled(); }

 private:
  struct Slot {
    std::shared_ptr<Material> material;
    bool owned = false;  // a copy made for this renderer
  };
  std::shared_ptr<Material> Own(Slot& slot);

  std::vector<Slot> slots_;
  ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
  int sortingOrder_ = 0;
};

}  // namespace engine
