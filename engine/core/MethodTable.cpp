/*
 * Keeps callables by name in a flat list, one entry per name. Registering a name again overwrites
 * its entry in place, so a derived class that registers after its base replaces the base's method.
 */
#include "engine/core/MethodTable.h"

namespace engine {

std::optional<MethodArg> FitMethodArg(std::size_t argIndex, MethodArg arg) {
  if (argIndex == arg.index()) return arg;
  // Alternative 2 is float, so int 3 becomes 3.0f. A float for an int parameter is refused.
  if (argIndex == 2 && std::holds_alternative<int>(arg)) return MethodArg(static_cast<float>(std::get<int>(arg)));
  return std::nullopt;
}

// The pointer leads into entries_, so it can dangle once a later registration grows the vector.
const MethodTable::Entry* MethodTable::Find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

void MethodTable::AddCall(std::string name, std::size_t argIndex,
                          std::function<void(Component&, const MethodArg&)> call) {
  for (Entry& entry : entries_) {
    if (entry.name == name) {
      entry = Entry{std::move(name), argIndex, std::move(call), nullptr};
      return;
    }
  }
  entries_.push_back(Entry{std::move(name), argIndex, std::move(call), nullptr});
}

void MethodTable::AddRoutine(std::string name, std::size_t argIndex,
                             std::function<Routine(Component&, const MethodArg&)> routine) {
  for (Entry& entry : entries_) {
    if (entry.name == name) {
      entry = Entry{std::move(name), argIndex, nullptr, std::move(routine)};
      return;
    }
  }
  entries_.push_back(Entry{std::move(name), argIndex, nullptr, std::move(routine)});
}

}  // namespace engine
