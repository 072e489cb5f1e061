/*
 * Picks which save file the creation screen edits and moves single tags in and out of it. The
 * three Write overloads differ only in the value's type and its transcript text, and all go
 * through Put. The readers return an empty optional when a load yields nothing, which leaves the
 * fallback to the caller.
 */
#include "game/customization/CustomFighterFile.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"

namespace game {

namespace {

// The transcript line is added only after a successful save; a failure is logged and the caller is
// not told. The shown text is separate from the value, so a string appears in quotes there but is
// stored without them.
template <class T>
void Put(const std::string& file, const std::string& tag, const T& value, const std::string& shown) {
  if (!Stores::Saves().Save(FighterSaveFile::Address(file, tag), value)) {
    engine::Log::Error("Customization: {0}.txt tag \"{1}\" could not be written", file, tag);
    return;
  }
  Transcript::Current().Add("Saved " + file + ".txt " + tag + " = " + shown);
}

}  // namespace

// Callers index three-element arrays with this result, so a stored 5 or -1 has to become 0.
int CustomFighterFile::CurrentClass() {
  const std::int32_t value = Stores::Prefs().GetInt(ClassKey, 0);
  return value >= 0 && value <= 2 ? value : 0;
}

std::string CustomFighterFile::Choose(bool multiplayer) {
  return multiplayer ? Multiplayer : Files[CurrentClass()];
}

bool CustomFighterFile::Exists(const std::string& file) {
  return Stores::Saves().Exists(FighterSaveFile::FileOf(file));
}

void CustomFighterFile::Write(const std::string& file, const std::string& tag, const std::string& value) {
  Put(file, tag, value, "\"" + value + "\"");
}

void CustomFighterFile::Write(const std::string& file, const std::string& tag, std::int32_t value) {
  Put(file, tag, value, std::to_string(value));
}

void CustomFighterFile::Write(const std::string& file, const std::string& tag, float value) {
  Put(file, tag, value, engine::NumberFormat::GeneralInvariant(value));
}

// Existence is checked before loading, so a file without a template gives null.
const FighterStats* CustomFighterFile::TemplateOf(const std::string& file) {
  const std::string path = "Fighters/" + file;
  return engine::Resources::TemplateExists(path) ? engine::Resources::Load<FighterStats>(path) : nullptr;
}

// Nothing is substituted here; callers add their own default, such as value_or("").
std::optional<std::string> CustomFighterFile::ReadString(const std::string& file, const std::string& tag) {
  auto v = Stores::Saves().LoadString(FighterSaveFile::Address(file, tag));
  if (!v) return std::nullopt;
  return v.Value();
}

std::optional<std::int32_t> CustomFighterFile::ReadInt(const std::string& file, const std::string& tag) {
  auto v = Stores::Saves().LoadInt(FighterSaveFile::Address(file, tag));
  if (!v) return std::nullopt;
  return v.Value();
}

std::optional<float> CustomFighterFile::ReadFloat(const std::string& file, const std::string& tag) {
  auto v = Stores::Saves().LoadFloat(FighterSaveFile::Address(file, tag));
  if (!v) return std::nullopt;
  return v.Value();
}

}  // namespace game
