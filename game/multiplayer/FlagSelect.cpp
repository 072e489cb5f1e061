/*
 * Stores the name of the button's own sprite as the country and shows that sprite in the panel. A
 * button without a sprite changes nothing.
 */
#include "game/multiplayer/FlagSelect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "game/common/Stores.h"

namespace game {

void FlagSelect::SelectFlag() {
  const engine::Image* own = GetGameObject().GetComponent<engine::Image>();
  if (own == nullptr || own->GetSprite() == nullptr) return;
  flagName = own->GetSprite()->Name();
  engine::SaveFileStore& saves = Stores::Saves();
  // Saved only into an existing file, so choosing a flag does not create a fighter file; the
  // preference is set either way.
  if (saves.Exists("My_Multiplayer_Fighter.txt")) saves.Save("My_Multiplayer_Fighter.txt?tag=CountryName", flagName);
  Stores::Prefs().SetString(CountryKey, flagName);
  if (engine::Image* shown = mainIcon.Get()) shown->SetSprite(own->GetSprite());
}

}  // namespace game
