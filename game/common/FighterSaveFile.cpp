/*
 * Stores a fighter record as named tags in a save file and loads it back. One tag list is walked
 * by three interchangeable visitors: Writer queues values into a batch, Reader loads them into the
 * record, and MissingLister notes which tags are absent. Write refreshes the record's derived
 * strings before the walk and commits once after it. Read settles PantsBool and the ownership
 * flags after its walk, since those results depend on what was loaded. ReadOptions and Overrides
 * alter the treatment of single tags without changing the list.
 */
#include "game/common/FighterSaveFile.h"

#include <cstring>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"

namespace game {

namespace {

// How a tag of the fighter file is used: written and read back, written only (kept for the
// readers of other versions), a skill stat (written divided by ten until the values are final,
// read as stored), or read only by some screens (the tattoo; the shorts and eyes).
enum class TagUse { Both, WriteOnly, Stat, Tattoo, Clothing, Eyes, FaceShape };

// Which of the writer's overrides replaces a tag's value.
enum class OverrideBy { None, Eyes, Colour, Tattoo, BodyShape, Stat, StyleNumber, StyleName };

// The fighter file's tags in file order: the one list the writer and the reader both walk.
template <class Io>
void FighterTags(Io& io, FighterStats& f) {
  // Io can be any type with a matching Tag template, so a line added here reaches the writer, the
  // reader and the missing-tag check together. A tag's name is its key in existing files, so
  // renaming one makes old values count as missing.
  io.Tag("Name", f.Name);
  io.Tag("ShownName", f.ShownName);
  io.Tag("Skin_Name", f.Skin_Name);
  io.Tag("Surname", f.Surname);
  io.Tag("CountryName", f.CountryName);
  io.Tag("Prefab_MeshName", f.Prefab_MeshName);
  io.Tag("PantsBool", f.PantsBool);
  io.Tag("Shorts_Name", f.Shorts_Name, TagUse::Clothing);
  io.Tag("Gloves_Name", f.Gloves_Name);
  io.Tag("Eyes_Name", f.Eyes_Name, TagUse::Eyes, OverrideBy::Eyes);
  io.Tag("ColorEnum", f.haircolor, TagUse::Both, OverrideBy::Colour);
  // The hair colour goes out under three tags but comes back from "ColorEnum" alone. If the copies
  // were read as well, a later one could replace it: with a colour override of 15, "ColorEnum"
  // holds 15 while "haircolor" holds the record's own colour.
  io.Tag("ColorEnum_Beard", f.haircolor, TagUse::WriteOnly, OverrideBy::Colour);
  io.Tag("NormalMap_Name", f.NormalMap_Name);
  io.Tag("SpecularMap_Name", f.SpecularMap_Name);
  io.Tag("Tattoo_Name", f.Tattoo_Name, TagUse::Tattoo, OverrideBy::Tattoo);
  io.Tag("Hair_Name", f.Hair_Name);
  io.Tag("Beard_Name", f.Beard_Name);
  io.Tag("Height", f.Height);
  io.Tag("Fat", f.Fat, TagUse::Both, OverrideBy::BodyShape);
  io.Tag("Muscle", f.Muscle, TagUse::Both, OverrideBy::BodyShape);
  io.Tag("Afro", f.Afrof, TagUse::FaceShape, OverrideBy::BodyShape);
  io.Tag("Chinese", f.Chinesef, TagUse::FaceShape, OverrideBy::BodyShape);
  io.Tag("Health", f.Health, TagUse::Stat, OverrideBy::Stat);
  io.Tag("Power", f.Power, TagUse::Stat, OverrideBy::Stat);
  io.Tag("Speed", f.Speed, TagUse::Stat, OverrideBy::Stat);
  io.Tag("Stamina", f.Stamina, TagUse::Stat, OverrideBy::Stat);
  io.Tag("Defense", f.Defense, TagUse::Stat, OverrideBy::Stat);
  io.Tag("IdleFloat", f.IdleFloat);
  io.Tag("weightclass", f.WeightClassString);
  io.Tag("fightingStyleInt", f.fightingStyle, TagUse::Both, OverrideBy::StyleNumber);
  io.Tag("fightingStyle", f.FightinStyle_String, TagUse::Both, OverrideBy::StyleName);
  io.Tag("haircolor", f.haircolor, TagUse::WriteOnly);
}

using Value = std::variant<std::int32_t, float, std::string>;

// The tags the creation screen's file leaves out.
bool CreationSkips(const char* tag) {
  // Compares the characters with strcmp, because == on two C strings would compare their
  // addresses.
  for (const char* skipped : {"ShownName", "ColorEnum_Beard", "Afro", "Chinese", "fightingStyleInt"}) {
    if (std::strcmp(tag, skipped) == 0) return true;
  }
  return false;
}

// The overridden value of a tag, if any.
std::optional<Value> OverrideOf(OverrideBy by, const FighterSaveFile::Overrides& o) {
  // Turns an optional of any of the three stored types into an optional Value, so an unset
  // override stays distinct from one set to 0 or to an empty string.
  auto value = [](const auto& field) -> std::optional<Value> {
    if (field) return Value(*field);
    return std::nullopt;
  };
  switch (by) {
    case OverrideBy::None:
      return std::nullopt;
    case OverrideBy::Eyes:
      return value(o.Eyes_Name);
    case OverrideBy::Colour:
      return value(o.ColorEnum);
    case OverrideBy::Tattoo:
      return value(o.Tattoo_Name);
    case OverrideBy::BodyShape:
      return value(o.BodyShapes);
    case OverrideBy::Stat:
      return value(o.Stats);
    case OverrideBy::StyleNumber:
      return value(o.fightingStyleInt);
    case OverrideBy::StyleName:
      return value(o.fightingStyle);
  }
  // Every enumerator has returned by now; this covers a value outside the enumeration.
  return std::nullopt;
}

// Puts the tags into one batch of the file, committed once: the file is rewritten whole, in one
// atomic write, or not at all.
class Writer {
 public:
  // Keeps references to the name and the overrides, so both must outlive the writer. Write
  // satisfies this by committing before it returns.
  Writer(const std::string& fighter, float statDivisor, const FighterSaveFile::Overrides& overrides)
      : fighter_(fighter),
        statDivisor_(statDivisor),
        overrides_(overrides),
        batch_(Stores::Saves().BeginBatch(FighterSaveFile::FileOf(fighter))) {}

  template <class T>
  void Tag(const char* tag, const T& value, TagUse use = TagUse::Both, OverrideBy by = OverrideBy::None) {
    if (overrides_.creationTags && CreationSkips(tag)) return;
    // Tested before the overrides, so under onlyMissing a value already in the file wins over an
    // override too.
    if (overrides_.onlyMissing && Stores::Saves().Exists(FighterSaveFile::Address(fighter_, tag))) return;
    // An override goes out exactly as given and bypasses the divisor: a Stats override of 8.5 is
    // stored as 8.5 even when the record's stats would be divided by ten.
    if (auto replaced = OverrideOf(by, overrides_)) {
      // The visit passes the value on with its held type, so an int, a float or a string is saved
      // as that type, which the reader's typed loads expect.
      std::visit([&](const auto& v) { batch_.Save(tag, v); }, *replaced);
    } else if constexpr (std::is_enum_v<T>) {
      // Enumerations are stored as their numbers, so renumbering an enumerator changes the meaning
      // of files already written.
      batch_.Save(tag, static_cast<std::int32_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      // With a divisor of 10 a stat of 85 is stored as 8.5; floats without the Stat use go out
      // unchanged.
      batch_.Save(tag, use == TagUse::Stat ? value / statDivisor_ : value);
    } else {
      batch_.Save(tag, value);
    }
  }
  engine::SaveStatus Commit() { return batch_.Commit(); }

 private:
  const std::string& fighter_;
  float statDivisor_;
  const FighterSaveFile::Overrides& overrides_;
  engine::SaveFileStore::Batch batch_;
};

// A missing tag keeps the template's value; a tag of another type too, with the store's warning.
class Reader {
 public:
  Reader(const std::string& fighter, const FighterSaveFile::ReadOptions& options)
      : fighter_(fighter), options_(options) {}

  template <class T>
  void Tag(const char* tag, T& out, TagUse use = TagUse::Both, OverrideBy = OverrideBy::None) {
    // The groups overlap: "Eyes_Name" needs three options to be true, while "Shorts_Name" needs
    // one and "Afro" and "Chinese" another. League reading, for example, loads the shorts but not
    // the eyes or face shapes, and selection reading does the reverse for shorts and face shapes.
    if (use == TagUse::WriteOnly || (use == TagUse::Tattoo && !options_.tattoo) ||
        (use == TagUse::Clothing && !options_.shortsAndEyes) ||
        (use == TagUse::Eyes && (!options_.shortsAndEyes || !options_.eyesAndFaceShapes || !options_.eyes)) ||
        (use == TagUse::FaceShape && !options_.eyesAndFaceShapes) || (options_.creationTags && CreationSkips(tag))) {
      return;
    }
    engine::SaveFileStore& saves = Stores::Saves();
    const std::string address = FighterSaveFile::Address(fighter_, tag);
    if constexpr (std::is_enum_v<T>) {
      // `out` is assigned only after a successful load, which is how the template's value survives
      // a missing tag. The other branches work the same way.
      if (auto v = saves.LoadInt(address)) out = static_cast<T>(v.Value());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (auto v = saves.LoadString(address)) out = v.Value();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      if (auto v = saves.LoadInt(address)) out = v.Value();
    } else if constexpr (std::is_same_v<T, float>) {
      if (auto v = saves.LoadFloat(address)) out = v.Value();
    } else {
      // Stops the build when a tag is added whose field type has no load branch above.
      static_assert(std::is_same_v<T, bool>, "a fighter tag holds a string, an int, a float, a bool or an enum");
      if (auto v = saves.LoadBool(address)) out = v.Value();
    }
  }

 private:
  const std::string& fighter_;
  const FighterSaveFile::ReadOptions& options_;
};

// Collects the tags a file lacks.
class MissingLister {
 public:
  explicit MissingLister(const std::string& fighter) : fighter_(fighter) {}
  template <class T>
  void Tag(const char* tag, const T&, TagUse = TagUse::Both, OverrideBy = OverrideBy::None) {
    // Ignores the tag's use, so write-only tags such as "ColorEnum_Beard" are reported too.
    if (!Stores::Saves().Exists(FighterSaveFile::Address(fighter_, tag))) missing.emplace_back(tag);
  }
  std::vector<std::string> missing;

 private:
  const std::string& fighter_;
};

// Expects the bare fighter name without ".txt", matched exactly including case.
bool IsOnlineFile(const std::string& fileName) {
  return fileName == "My_Multiplayer_Fighter" || fileName == "MultiplayerOpponent";
}

// Only ever raises the flags; it never clears one the template already has set. Under roster
// reading "MultiplayerOpponent" returns early with both flags untouched, while under league
// reading a fighter gets QuickFight but not YourFighter.
void MarkOwned(FighterStats& f, const std::string& fileName, const FighterSaveFile::ReadOptions& options) {
  if (!options.markOwned || (options.onlineUnowned && IsOnlineFile(fileName))) return;
  if (!options.keepQuickFight) f.QuickFight = true;
  if (!options.keepYourFighter) f.YourFighter = true;
}

}  // namespace

std::vector<std::string> FighterSaveFile::MissingTags(const std::string& fileName) {
  // Supplies the fields the tag list refers to; their values are never looked at.
  FighterStats scratch;
  MissingLister lister(fileName);
  FighterTags(lister, scratch);
  return lister.missing;
}

// The `fileName` arguments of Write, Read and MissingTags are bare names as well, and the
// extension is added here once.
std::string FighterSaveFile::FileOf(const std::string& fighterName) {
  return fighterName + ".txt";
}

std::string FighterSaveFile::Address(const std::string& fighterName, const std::string& tag) {
  return FileOf(fighterName) + "?tag=" + tag;
}

bool FighterSaveFile::Write(FighterStats& f, const std::string& fileName, bool finalValues) {
  return Write(f, fileName, finalValues, Overrides{});
}

bool FighterSaveFile::Write(FighterStats& f, const std::string& fileName, bool finalValues,
                            const Overrides& overrides) {
  // The empty name needs its own test, because FileOf would turn it into ".txt", which is no
  // longer empty.
  if (fileName.empty() || !Stores::ValidSaveName(FileOf(fileName))) {
    engine::Log::Error("Fighter \"{0}\" cannot be saved: the name is not a valid save-file name", fileName);
    return false;
  }
  // These calls modify the caller's record, refilling its class and style lists as well as the
  // strings, and must run before the tags are queued.
  f.Weight_Classes();
  f.Fighting_Style();
  Writer w(fileName, finalValues ? 1.0f : 10.0f, overrides);
  FighterTags(w, f);
  if (!w.Commit()) {
    engine::Log::Error("Fighter \"{0}\" could not be saved", fileName);
    return false;
  }
  return true;
}

FighterSaveFile::ReadOptions FighterSaveFile::RosterReading() {
  ReadOptions o;
  o.pants = ReadOptions::Pants::NoShorts;
  o.tattoo = true;
  o.onlineUnowned = true;
  return o;
}

FighterSaveFile::ReadOptions FighterSaveFile::LeagueReading() {
  ReadOptions o;
  o.tattoo = true;
  o.eyesAndFaceShapes = false;
  o.keepYourFighter = true;
  return o;
}

FighterSaveFile::ReadOptions FighterSaveFile::SelectionReading() {
  ReadOptions o;
  // This preset does not load Shorts_Name, so a PantsBool derived from it would reflect the
  // template's shorts rather than the file's.
  o.pants = ReadOptions::Pants::OwnTag;
  o.shortsAndEyes = false;
  return o;
}

FighterSaveFile::ReadOptions FighterSaveFile::MultiplayerScreenReading() {
  ReadOptions o;
  o.pants = ReadOptions::Pants::NoShorts;
  o.tattoo = true;
  // Drops "Eyes_Name" alone; the face shapes are still read.
  o.eyes = false;
  o.keepQuickFight = true;
  return o;
}

FighterSaveFile::ReadOptions FighterSaveFile::VersusReading() {
  ReadOptions o;
  o.tattoo = true;
  return o;
}

FighterSaveFile::ReadOptions FighterSaveFile::CreationReading() {
  ReadOptions o;
  o.pants = ReadOptions::Pants::OwnTag;
  o.tattoo = true;
  o.creationTags = true;
  o.markOwned = false;
  return o;
}

FighterSaveFile::Overrides FighterSaveFile::CreationWriting() {
  Overrides o;
  // Since creationTags leaves out "ColorEnum_Beard", the 15 reaches just the "ColorEnum" tag.
  o.ColorEnum = 15;
  o.creationTags = true;
  return o;
}

bool FighterSaveFile::Read(FighterStats& f, const std::string& fileName, const ReadOptions& options) {
  const bool exists =
      !fileName.empty() && Stores::ValidSaveName(FileOf(fileName)) && Stores::Saves().Exists(FileOf(fileName));
  if (!exists) {
    engine::Log::Warning("No save file for fighter \"{0}\": the template's values stay", fileName);
    // The flags are set even without a file, so a false return does not mean the record is
    // unchanged.
    MarkOwned(f, fileName, options);
    return false;
  }
  Reader r(fileName, options);
  FighterTags(r, f);
  // Must follow the tag walk, which has already loaded "PantsBool" from the file; the first two
  // cases replace it. With Shorts_Name "NoShorts", NoShortsName gives false and NoShorts gives
  // true.
  switch (options.pants) {
    case ReadOptions::Pants::NoShortsName:
      f.PantsBool = f.Shorts_Name.empty();
      break;
    case ReadOptions::Pants::NoShorts:
      f.PantsBool = f.Shorts_Name.empty() || f.Shorts_Name == "NoShorts";
      break;
    case ReadOptions::Pants::OwnTag:
      break;
  }
  MarkOwned(f, fileName, options);
  return true;
}

}  // namespace game
