/*
 * Keeps a single music object alive through scene changes by looking for it by name before making
 * one. Awake decides in order: remove the loop, create it or leave it alone, then mute it.
 */
#include "game/presentation/MusicBetweenScenes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/presentation/AI_Options.h"

namespace game {

namespace {

constexpr float kLoopSeconds = 150.0f;

}  // namespace

void MusicBetweenScenes::RegisterTemplate() {
  // A repeated registration does nothing, so callers need not track whether the template exists.
  if (engine::Resources::TemplateExists(TemplatePath)) return;
  engine::Resources::RegisterTemplate(TemplatePath, [](engine::GameObject& loop) {
    auto* source = loop.AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::WithLength("MenuMusicLoop", kLoopSeconds));
    source->SetLoop(true);
    source->SetPlayOnAwake(true);
  });
}

void MusicBetweenScenes::Awake() {
  engine::GameObject* loop = engine::GameObject::Find(AI_Options::MusicLoopName);
  if (!MusicLoopSceneBool) {
    if (loop != nullptr) engine::Object::Destroy(loop);
    return;
  }
  if (loop == nullptr && InstantiateGO) {
    const engine::Transform& at = GetGameObject().GetTransform();
    loop = engine::Object::Instantiate(InstantiateGO.Get(), at.Position(), at.Rotation());
    // Without this the next scene load would destroy the loop and the music would start over.
    engine::SceneManager::DontDestroyOnLoad(loop);
  }
  // When the stores are not ready the setting is not read, and the loop keeps its current mute
  // state.
  if (loop != nullptr && Stores::Ready() && Stores::Prefs().GetInt("Options_MusicSetting") == 1) {
    if (auto* source = loop->GetComponent<engine::AudioSource>()) source->SetMute(true);
  }
}

}  // namespace game
