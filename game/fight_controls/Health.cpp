/*
 * Takes a starting health from the tagged manager once, then checks it every frame and destroys
 * its own object at 0 or below.
 */
#include "game/fight_controls/Health.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fight_controls/HealthManager.h"

namespace game {

void Health::Start() {
  engine::GameObject* manager = engine::GameObject::FindWithTag(HealthManager::Tag);
  // A missing object and one without the component both end in null, so the warning covers either
  // case.
  healthManager = manager != nullptr ? manager->GetComponent<HealthManager>() : nullptr;
  if (const HealthManager* m = healthManager.Get()) {
    health = m->healthOverride;
  } else {
    engine::Log::Warning("Health on \"{0}\": no object tagged \"{1}\" with a health manager; health stays {2}",
                         GetGameObject().Name(), HealthManager::Tag, health);
  }
}

void Health::Update() {
  Death();
}

void Health::Death() {
  if (health <= 0.0f) engine::GameObject::Destroy(&GetGameObject());
}

}  // namespace game
