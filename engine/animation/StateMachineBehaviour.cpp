/*
 * Keeps a process-wide table from type name to factory and builds configured behaviours from it. A
 * type has to be registered before an instance is requested; creation looks up the name, runs the
 * factory and hands the state's data to the new object. The typed getters let a behaviour read
 * that data with a fallback.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <utility>

namespace engine {

namespace {

// A function-local static is built on first use, so registration also works during static
// initialization of other source files. The transparent std::less<> allows lookup by string_view
// without building a string.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
  static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
  return factories;
}

template <class T>
const T* Value(const StateBehaviourData& data, const std::string& key) {
  // The result points into data, so it must not outlive it. get_if gives null when the stored
  // value has another type.
  auto it = data.values.find(key);
  if (it == data.values.end()) return nullptr;
  return std::get_if<T>(&it->second);
}

}  // namespace

// Registering a name again replaces its earlier factory.
void StateMachineBehaviour::Register(std::string typeName, Factory factory) {
  Factories()[std::move(typeName)] = std::move(factory);
}

void StateMachineBehaviour::Unregister(std::string_view typeName) {
  auto it = Factories().find(typeName);
  if (it != Factories().end()) Factories().erase(it);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const StateBehaviourData& data) {
  auto it = Factories().find(data.type);
  // An empty std::function would throw when called, so it is treated like an unregistered name.
  if (it == Factories().end() || !it->second) return nullptr;
  std::unique_ptr<StateMachineBehaviour> behaviour = it->second();
  if (behaviour) behaviour->Configure(data);
  return behaviour;
}

bool StateMachineBehaviour::GetBool(const StateBehaviourData& data, const std::string& key, bool fallback) {
  const bool* value = Value<bool>(data, key);
  return value ? *value : fallback;
}

int StateMachineBehaviour::GetInt(const StateBehaviourData& data, const std::string& key, int fallback) {
  const int* value = Value<int>(data, key);
  return value ? *value : fallback;
}

float StateMachineBehaviour::GetFloat(const StateBehaviourData& data, const std::string& key, float fallback) {
  if (const float* value = Value<float>(data, key)) return *value;
  // A whole number stored as an int is accepted too: 3 reads as 3.0f. GetInt makes no such
  // conversion, so a stored float gives its fallback.
  if (const int* whole = Value<int>(data, key)) return static_cast<float>(*whole);
  return fallback;
}

std::string StateMachineBehaviour::GetString(const StateBehaviourData& data, const std::string& key,
                                             std::string fallback) {
  const std::string* value = Value<std::string>(data, key);
  return value ? *value : fallback;
}

}  // namespace engine
