/*
 * Puts the music loop and the sound switch on one new object, passing on whether the scene has
 * music.
 */
#include "game/scenes/SceneSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/presentation/MusicBetweenScenes.h"
#include "game/presentation/Sound_ON_OFF.h"

namespace game {

void SceneSound::Place(bool music) {
  engine::GameObject* object = engine::GameObject::Create("MusicBetweenScenes");
  auto* loop = object->AddComponent<MusicBetweenScenes>();
  loop->MusicLoopSceneBool = music;
  // Registration comes first because the next line loads the template by its path.
  MusicBetweenScenes::RegisterTemplate();
  loop->InstantiateGO = engine::Resources::Load<engine::GameObject>(MusicBetweenScenes::TemplatePath);
  object->AddComponent<Sound_ON_OFF>();
}

}  // namespace game
