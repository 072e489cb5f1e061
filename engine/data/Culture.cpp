/*
 * Keeps one separator for the whole process, '.' until changed; Override saves it before setting
 * its own and restores it on destruction, so overlapping overrides have to end in reverse order.
 */
#include "engine/data/Culture.h"

#include "engine/core/Assert.h"

namespace engine {

namespace {
char decimalSeparator = '.';
}

char Culture::DecimalSeparator() {
  return decimalSeparator;
}

void Culture::SetDecimalSeparator(char separator) {
  ENGINE_ASSERT(separator == '.' || separator == ',', "decimal separator must be '.' or ','");
  decimalSeparator = separator == ',' ? ',' : '.';
}

Culture::Override::Override(char separator) : previous_(decimalSeparator) {
  SetDecimalSeparator(separator);
}

Culture::Override::~Override() {
  decimalSeparator = previous_;
}

}  // namespace engine
