/*
 * Turns a replay camera towards the chosen fighter's head each frame, then optionally moves it
 * along its new view direction. Heads are looked up on enabling, so fighters must be assigned
 * before that.
 */
#include "game/presentation/ReplayCams.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/common/TransformDeepChildExtension.h"

namespace game {

namespace {

engine::GameObject* HeadOf(const engine::Ref<engine::GameObject>& fighter) {
  if (!fighter) return nullptr;
  engine::Transform* head = TransformDeepChildExtension::FindDeepChild(fighter->GetTransform(), "mixamorig:Head");
  return head != nullptr ? &head->GetGameObject() : nullptr;
}

}  // namespace

void ReplayCams::OnEnable() {
  Player1Head = HeadOf(Player1);
  Player2Head = HeadOf(Player2);
}

void ReplayCams::Update() {
  engine::Transform& camera = GetTransform();
  if (const engine::GameObject* head = Player1WinsBool ? Player1Head.Get() : Player2Head.Get()) {
    const engine::Vector3 aim = head->GetTransform().Position() + OffsetPlayer;
    // Within about 0.0003 units of the target there is no usable direction, so the last rotation
    // stays.
    if ((aim - camera.Position()).SqrMagnitude() > 1e-7f) camera.LookAt(aim);
  }
  if (ReplayCamBool) {
    // The target is always one unit ahead of the current position, so the glide never arrives; a
    // larger SpeedOfCam makes it slower. The velocity carries over between frames.
    camera.SetPosition(engine::Vector3::SmoothDamp(camera.Position(), camera.Position() + camera.Forward(), velocity,
                                                   SpeedOfCam, engine::Time::DeltaTime()));
  }
}

}  // namespace game
