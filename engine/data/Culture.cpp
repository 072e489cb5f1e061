#include "engine/data/Culture.h"

#include <cassert>

namespace engine {

namespace {
char decimalSeparator = '.';
}

char Culture::DecimalSeparator() {
  return decimalSeparator;
}

void Culture::SetDecimalSeparator(char separator) {
  assert(separator == '.' || separator == ',');
  decimalSeparator = separator == ',' ? ',' : '.';
}

Culture::Override::Override(char separator) : previous_(decimalSeparator) {
  SetDecimalSeparator(separator);
}

Culture::Override::~Override() {
  decimalSeparator = previous_;
}

}  // namespace engine
