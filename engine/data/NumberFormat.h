#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Number-to-text conversions shown to the player or written into payloads.
class NumberFormat {
 public:
  // Wallet counters: the decimal digits with "." inserted by length (4 to 8 digits:
  // 1.234, 12.345, 123.456, 1.234.567, 12.345.678); other lengths stay plain. A negative
  // value groups its digits and keeps the sign in front.
  static std::string GroupThousands(std::int64_t value);

  // Custom numeric pattern: one or more '0' (minimum integer digits), then optionally
  // '.' followed by '0's (required decimals) and '#'s (optional decimals): "0", "00",
  // "0.", "0.0", "0.00", "0.##". Midpoints round away from zero (exactly, on the binary
  // value). Uses the device culture's decimal separator.
  static std::string Format(double value, std::string_view pattern);
  // The same with "." as the decimal separator (logs, files).
  static std::string FormatInvariant(double value, std::string_view pattern);

  // Shortest text that reads back to the same value, device culture ("1.5", "1e-05").
  static std::string General(float value);
  static std::string General(double value);
  static std::string GeneralInvariant(float value);
  static std::string GeneralInvariant(double value);

 private:
  static std::string FormatWith(double value, std::string_view pattern, char separator);
};

}  // namespace engine
