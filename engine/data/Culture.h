#pragma once

namespace engine {

// The device culture's number conventions. Only the decimal separator matters to the game:
// payload floats and some display texts follow it. Main thread only.
class Culture {
 public:
  // '.' or ','.
  static char DecimalSeparator();
  static void SetDecimalSeparator(char separator);
  static bool UsesComma() { return DecimalSeparator() == ','; }

  // Switches the separator for a scope (tests) and restores the previous one.
  class Override {
   public:
    explicit Override(char separator);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

   private:
    char previous_;
  };
};

}  // namespace engine
