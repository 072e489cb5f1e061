/*
 * Builds the flag grid in two steps: Start loads the sprites and resets the grid's size, and
 * FillGrid adds the buttons after a short wait. allFlags carries the sprites from one to the
 * other, and startSize is the base to which the row heights are added.
 */
#include "game/multiplayer/FlagIcons.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/GameContent.h"
#include "game/multiplayer/FlagSelect.h"

namespace game {

void FlagIcons::Start() {
  allFlags.clear();
  for (const engine::Texture2D* texture : engine::Resources::LoadAll<engine::Texture2D>("Flags")) {
    // The textures serve only for their names. One without a sprite is left out, so it makes no
    // gap in the grid.
    if (auto sprite = GameContent::LoadSprite("Flags/" + texture->Name())) allFlags.push_back(sprite);
  }
  if (engine::GameObject* grid = flagGrid.Get()) {
    if (auto* rect = grid->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(startSize);
  }
  StartRoutine(FillGrid(0.1f));
}

engine::Routine FlagIcons::FillGrid(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  engine::GameObject* grid = flagGrid.Get();
  const engine::GameObject* icon = flagIcon.Get();
  if (grid == nullptr || icon == nullptr) co_return;
  auto* rect = grid->GetComponent<engine::RectTransform>();
  for (std::size_t i = 0; i < allFlags.size(); ++i) {
    engine::GameObject* copy = engine::Object::Instantiate(icon, &grid->GetTransform());
    copy->SetActive(true);
    if (auto* image = copy->GetComponent<engine::Image>()) image->SetSprite(allFlags[i]);
    // Each copy's button chooses its own flag.
    if (auto* button = copy->GetComponent<engine::Button>()) {
      // Looked up on the copy, not the template, and tested at each click: a copy without a
      // FlagSelect gets a button that does nothing.
      engine::Ref<FlagSelect> select = copy->GetComponent<FlagSelect>();
      button->OnClick().AddListener([select] {
        if (FlagSelect* s = select.Get()) s->SelectFlag();
      });
    }
    // True for the first flag of a row, 0, 8, 16: twenty flags add three rows, 600 in height.
    if (i % FlagsPerRow == 0 && rect != nullptr) {
      engine::Vector2 size = rect->SizeDelta();
      size.y += RowHeight;
      rect->SetSizeDelta(size);
    }
  }
}

}  // namespace game
