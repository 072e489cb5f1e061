#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/common/FighterLook.h"

namespace game {

class FighterStats;

// A fighter shown on a screen: the body model "PrefabMeshes/" + Prefab_MeshName placed at a
// holder's position and rotation, dressed from the record and given its animator controller;
// the holder's previous model goes first. The screens differ only in the options below.
class FighterModel {
 public:
  struct Options {
    std::string controller;  // loaded by name onto the model's animator
    FighterLook::Options look = FighterLook::SelectionLook();
    std::optional<engine::Vector3> holderScale;  // set on the holder before the model is built
    float modelScale = 1.0f;
    // The model's scale is its world scale, set before dressing and kept through parenting;
    // otherwise its local scale under the holder, set after parenting.
    bool worldScale = false;
    bool parent = true;             // the model becomes the holder's child
    bool modelRootMotion = false;   // root motion on the model's animator
    bool holderRootMotion = false;  // and on the holder's
    bool rebindHolder = true;       // rebinds the holder's animator
    bool holderOffOn = false;       // switches the holder off and on (restarts its animations)
  };

  // The fighter selection: parented at scale 1, root motion, rebind, holder off and on.
  static Options Selection(const std::string& controller);
  // The mode screens' previews (challenge roads and trees, the career hub and picker, the
  // survival lobby): as the selection, dressed by `look`, at local scale `scale`.
  static Options Selection(const std::string& controller, const FighterLook::Options& look, float scale = 1.0f);
  // The fighter store: parented at local scale `scale`, rebind.
  static Options Store(const std::string& controller, float scale);
  // The attribute-training and club previews: parented at scale 1, rebind.
  static Options Preview(const std::string& controller);
  // The multiplayer fighter's screen: holder (17, Height x 0.12054794, 17), the model at world
  // scale `aspect` x 9.5625, root motion on holder and model, rebind.
  static Options Multiplayer(const std::string& controller, std::int32_t height, float aspect);
  // A challenge road's fighter: holder (30, Height x 0.16438356, 30), the model at world scale
  // `aspect` x 16.875, rebind, holder off and on.
  static Options YourFighter(const std::string& controller, std::int32_t height, float aspect);
  // The versus and press screens: parented at scale 1, rebind, holder off and on.
  static Options Versus(const std::string& controller);
  // A celebration: the model stays where it was made, unparented; the holder is left alone.
  static Options Celebration(const std::string& controller);

  // Screen width over height (1 when the screen has no height).
  static float ScreenAspect();

  // The model, or null when the holder or the body model is missing (the previous one is gone
  // either way).
  static engine::GameObject* Show(FighterStats& record, engine::GameObject* holder,
                                  engine::Ref<engine::GameObject>& previous, const Options& options);
};

}  // namespace game
