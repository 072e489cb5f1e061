/*
 * Colours an object's first material from a hair colour index, using a FighterStats object as the
 * converter from index to colour.
 */
#include "game/customization/HairTint.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/FighterStats.h"

namespace game {

// Overwrites the dummy's hair colour. The index must be stored before the two switch calls, as the
// result is read from the dummy after them; it is cast without a range check.
engine::Color HairTint::ColourOf(FighterStats& dummy, std::int32_t index) {
  dummy.haircolor = static_cast<FighterStats::HairColor>(index);
  dummy.HairColorSwitch();
  dummy.ColorSwitchFunc();
  return dummy.HairColorSetup;
}

bool HairTint::StaysWhite(const std::string& objectName) {
  return objectName == "Santa Hat" || objectName.find("Mask") != std::string::npos;
}

void HairTint::SetColour(engine::GameObject& object, const engine::Color& colour) {
  // A plain mesh is tried first, then a skinned one; an object with neither is left alone.
  engine::Renderer* renderer = object.GetComponent<engine::MeshRenderer>();
  if (renderer == nullptr) renderer = object.GetComponent<engine::SkinnedMeshRenderer>();
  if (renderer == nullptr || renderer->MaterialCount() == 0) return;
  if (auto material = renderer->GetMaterial(0)) material->SetMainColor(colour);
}

engine::Color HairTint::Paint(engine::GameObject& object, FighterStats& dummy, std::int32_t index) {
  // Objects that stay white skip ColourOf, so the dummy keeps its previous colour.
  const engine::Color colour = StaysWhite(object.Name()) ? engine::Color::White() : ColourOf(dummy, index);
  SetColour(object, colour);
  return colour;
}

}  // namespace game
