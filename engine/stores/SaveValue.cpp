/*
 * Turns a SaveValueKind into a lower-case word for log text, such as SaveFileStore's type-mismatch
 * warning, with "unknown" for a value outside the enum.
 */
#include "engine/stores/SaveValue.h"

namespace engine {

const char* KindName(SaveValueKind kind) {
  switch (kind) {
    case SaveValueKind::String:
      return "string";
    case SaveValueKind::Int:
      return "int";
    case SaveValueKind::Float:
      return "float";
    case SaveValueKind::Bool:
      return "bool";
    case SaveValueKind::Color:
      return "color";
    case SaveValueKind::Long:
      return "long";
  }
  return "unknown";
}

}  // namespace engine
