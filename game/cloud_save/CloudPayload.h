#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/stores/SaveValue.h"

namespace game {

class FighterStats;
class Fighting_Styles;

// The three texts of the cloud-save row, written from the local stores and read back into
// them. Tokens end with "/"; text slots that may hold a player's own text escape "%", "/" and
// a leading "_" as %XX. Floats go in the shortest form that reads back to the same value,
// with the device's decimal separator. Readers decode a whole text into writes first; a text
// that does not decode is refused whole.
class CloudPayload {
 public:
  // One store write of a restore, in token order.
  struct StoreWrite {
    bool preference = false;  // else the save-file store
    std::string address;      // "<file>?tag=<tag>", or the preference key
    engine::SaveValue value;
  };
  struct Decoded {
    std::vector<StoreWrite> writes;
    std::string error;  // why the text was refused; empty when it decoded
    bool Ok() const { return error.empty(); }
  };

  // An owned custom fighter of the payload.
  struct OwnedFighter {
    std::string name;
    FighterStats* record = nullptr;  // the template record "Fighters/<name>"
    bool hasFile = false;
  };

  // GameProgress sections (each starting with its marker).
  static std::string Skins();
  static std::string Clothes();
  static std::string Shorts();
  static std::string Hairs();
  static std::string Tattoos();
  // The preference pairs of the listed keys.
  static std::string PreferencePairs(const std::vector<std::string>& keys);

  static std::vector<Fighting_Styles*> Styles();
  static std::vector<OwnedFighter> OwnedFighters();
  // One "_FIGHTER" block per owned fighter with a save file.
  static std::string Fighters(const std::vector<OwnedFighter>& owned, const std::vector<Fighting_Styles*>& styles);
  static std::string FighterBlock(const std::string& name, const std::vector<Fighting_Styles*>& styles,
                                  FighterStats* record);
  static std::string CheckStyles(const std::string& name, const std::vector<Fighting_Styles*>& styles);
  static std::string Moves(const std::vector<OwnedFighter>& owned);

  static Decoded ReadGameProgress(const std::string& text);
  static Decoded ReadFighters(const std::string& text);
  static Decoded ReadOthers(const std::string& text);

  // Largest restored text value: a longer one is refused with a warning, the rest restored.
  static constexpr std::size_t MaxRestoredTextBytes = 64 * 1024;

  // Applies writes in order: the preferences at once, each save file's writes in one atomic
  // rewrite of it (files in the order they first appear); false (and the rest skipped) when a
  // store refuses a file. A text over MaxRestoredTextBytes is left out.
  static bool Apply(const std::vector<StoreWrite>& writes);

  // Token helpers.
  static std::vector<std::string> Split(const std::string& text);
  static std::string Escape(const std::string& text);
  static std::string Unescape(const std::string& text);
  static std::string FormatFloat(float value);
  static float ParseFloat(std::string text);
  static std::int32_t ParseInt(const std::string& text);
};

}  // namespace game
