#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text-to-number conversions for stored and downloaded values. Leading and trailing ASCII
// whitespace is ignored; anything else that is not part of the number fails.
class NumberParse {
 public:
  // Decimal integers with an optional sign; out of range fails.
  static std::optional<std::int32_t> Int(std::string_view text);
  static std::optional<std::int64_t> Int64(std::string_view text);
  // Int, or `fallback` when the text does not parse.
  static std::int32_t IntOr(std::string_view text, std::int32_t fallback = 0);

  // A float with "." as the decimal separator (also exponents, "inf", "nan").
  static std::optional<float> FloatInvariant(std::string_view text);
  // A float with the given decimal separator; the other separator makes it fail.
  static std::optional<float> Float(std::string_view text, char decimalSeparator);
  // A float in the device culture.
  static std::optional<float> FloatCulture(std::string_view text);

  // Replaces the separator the device does not use by the one it does ("1,5" -> "1.5" on a
  // "." device, "1.5" -> "1,5" on a "," device).
  static std::string RepairDecimalSeparator(std::string_view text);
  // Repairs the separator, then parses in the device culture: accepts "1.5" and "1,5".
  static std::optional<float> FloatRepaired(std::string_view text);
};

}  // namespace engine
