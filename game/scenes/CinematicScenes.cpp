/*
 * Registers one builder under two names, so both scenes start with the same objects. Build makes a
 * tagged camera and a fighter, then hands that fighter to the script as its player.
 */
#include "game/scenes/CinematicScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/common/BodyModels.h"
#include "game/presentation/CinematicScript.h"

namespace game {

void CinematicScenes::Register() {
  for (const char* name : {CinematicsName, LockerRoomName}) engine::SceneManager::RegisterScene(name, [] { Build(); });
}

void CinematicScenes::Build() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  camera->GetTransform().SetPosition(engine::Vector3(0.0f, 1.5f, 3.0f));
  // The half turn about y reverses the camera's default heading, matching its place at z = 3.
  camera->GetTransform().SetEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
  engine::GameObject* fighter = engine::GameObject::Create("Player");
  BodyModels::Build(*fighter, "Base");
  engine::GameObject::Create("Cinematic")->AddComponent<CinematicScript>()->player = fighter;
}

}  // namespace game
