#include "engine/core/RequiredReferences.h"

#include <map>
#include <utility>

#include "engine/core/BuildInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

struct RequiredField {
  std::string name;
  std::function<bool(const Component&)> isSet;
};

// Process-wide declarations, like the scene and resource registrations: a component type's
// required fields are a property of the type.
std::map<std::type_index, std::vector<RequiredField>>& Declarations() {
  static std::map<std::type_index, std::vector<RequiredField>> declarations;
  return declarations;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    path = t->GetGameObject().Name() + "/" + path;
  }
  return path;
}

// Whether this engine already logs after each load.
struct SceneCheckInstalled {
  bool installed = false;
};

}  // namespace

void RequiredReferences::Add(std::type_index type, const char* field, std::function<bool(const Component&)> isSet) {
  std::vector<RequiredField>& fields = Declarations()[type];
  for (RequiredField& known : fields) {
    if (known.name == field) {
      known.isSet = std::move(isSet);
      return;
    }
  }
  fields.push_back({field, std::move(isSet)});
}

std::vector<RequiredReferences::Missing> RequiredReferences::Check() {
  std::vector<Missing> missing;
  const auto& declarations = Declarations();
  if (declarations.empty()) return missing;
  for (Component* component : Object::FindObjectsOfType<Component>(true)) {
    if (component == nullptr || component->GetGameObject().IsTemplate()) continue;
    const auto found = declarations.find(std::type_index(typeid(*component)));
    if (found == declarations.end()) continue;
    for (const RequiredField& field : found->second) {
      if (!field.isSet(*component)) {
        missing.push_back({PathOf(component->GetGameObject()), component->TypeName(), field.name});
      }
    }
  }
  return missing;
}

void RequiredReferences::LogAfterEachLoad() {
  // Registration may run before any engine (the runner's --help lists the scenes): the check
  // is installed by the registration that runs in the engine whose loads it watches.
  if (!Engine::HasCurrent()) return;
  SceneCheckInstalled& check = Engine::Current().Service<SceneCheckInstalled>();
  if (check.installed) return;
  check.installed = true;
  SceneManager::AddSceneLoadedListener([](const Scene& scene, LoadSceneMode) {
    if (!BuildInfo::IsDevelopmentBuild()) return;
    for (const Missing& m : Check()) {
      Log::Warning("Scene \"{0}\": {1} ({2}) leaves the required reference {3} unset", scene.name, m.objectPath,
                   m.component, m.field);
    }
  });
}

}  // namespace engine
