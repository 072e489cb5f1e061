/*
 * Dresses the model held in PlayerMesh and PlayerGO through the shared older-rig look; ShowFighter
 * simply forwards the record to ChangeTextures.
 */
#include "game/roster/Show_PrefabFighterVisual.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/FighterLook.h"
#include "game/common/FighterStats.h"

namespace game {

void Show_PrefabFighterVisual::ShowFighter(FighterStats& Playerer_Script2) {
  ChangeTextures(Playerer_Script2);
}

void Show_PrefabFighterVisual::ChangeTextures(FighterStats& Playerer_Script) {
  FighterLook::OlderRig(PlayerMesh.Get(), Playerer_Script, PlayerGO.Get());
}

}  // namespace game
