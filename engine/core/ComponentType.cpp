/*
 * Helpers behind ComponentType::Of: they make readable class names from mangled ones, hand out
 * type ids and test a component against the required types.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

std::string DemangleTypeName(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // A name that cannot be demangled is kept as it is.
  std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
  std::free(demangled);  // NOLINT: allocated by the demangler
  // Drop namespaces of the class itself (template arguments keep theirs).
  std::size_t angle = name.find('<');
  // Searching backwards from the first '<' passes over the arguments: game::Box<engine::Color>
  // becomes Box<engine::Color>.
  std::size_t colons = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  if (colons != std::string::npos) name = name.substr(colons + 2);
  return name;
}

bool InEngineNamespace(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Searching at position 0 only accepts a prefix, so game::engine::X is not inside.
  const bool inside = status == 0 && demangled != nullptr && std::string(demangled).rfind("engine::", 0) == 0;
  std::free(demangled);  // NOLINT: allocated by the demangler
  return inside;
}

std::uint32_t NextComponentTypeId() {
  // Counting starts at 1, which leaves 0 for a ComponentType that Of has not filled in.
  static std::uint32_t last = 0;
  return ++last;
}

void WarnNotCopyable(const std::string& typeName) {
  Log::WarningOnce("copy:" + typeName,
                   Log::Format("{0} cannot be copied; its copy starts from default values", typeName));
}

}  // namespace engine

namespace engine {

bool ComponentType::Requires(const Component& component) const {
  for (bool (*test)(const Component&) : requiredTypes) {
    if (test(component)) return true;
  }
  return false;
}

}  // namespace engine
