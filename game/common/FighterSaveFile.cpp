#include "game/common/FighterSaveFile.h"

#include <type_traits>

#include "engine/core/Log.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"

namespace game {

namespace {

class Writer {
 public:
  explicit Writer(const std::string& fighter) : fighter_(fighter) {}

  template <class T>
  void Put(const char* tag, const T& value) {
    if (!ok_) {
      return;
    }
    if (!Stores::Saves().Save(FighterSaveFile::Address(fighter_, tag), value)) {
      ok_ = false;
    }
  }
  bool Ok() const { return ok_; }

 private:
  const std::string& fighter_;
  bool ok_ = true;
};

class Reader {
 public:
  explicit Reader(const std::string& fighter) : fighter_(fighter) {}

  void Get(const char* tag, std::string& out) {
    if (auto v = Stores::Saves().LoadString(FighterSaveFile::Address(fighter_, tag))) out = v.Value();
  }
  void Get(const char* tag, std::int32_t& out) {
    if (auto v = Stores::Saves().LoadInt(FighterSaveFile::Address(fighter_, tag))) out = v.Value();
  }
  void Get(const char* tag, float& out) {
    if (auto v = Stores::Saves().LoadFloat(FighterSaveFile::Address(fighter_, tag))) out = v.Value();
  }
  void Get(const char* tag, bool& out) {
    if (auto v = Stores::Saves().LoadBool(FighterSaveFile::Address(fighter_, tag))) out = v.Value();
  }
  template <class E>
  requires std::is_enum_v<E>
  void Get(const char* tag, E& out) {
    if (auto v = Stores::Saves().LoadInt(FighterSaveFile::Address(fighter_, tag))) out = static_cast<E>(v.Value());
  }

 private:
  const std::string& fighter_;
};

}  // namespace

std::string FighterSaveFile::FileOf(const std::string& fighterName) {
  return fighterName + ".txt";
}

std::string FighterSaveFile::Address(const std::string& fighterName, const std::string& tag) {
  return FileOf(fighterName) + "?tag=" + tag;
}

bool FighterSaveFile::Write(FighterStats& f, const std::string& fileName, bool finalValues) {
  if (fileName.empty() || !Stores::ValidSaveName(FileOf(fileName))) {
    engine::Log::Error("Fighter \"{0}\" cannot be saved: the name is not a valid save-file name", fileName);
    return false;
  }
  const float divisor = finalValues ? 1.0f : 10.0f;
  Writer w(fileName);
  w.Put("Name", f.Name);
  w.Put("ShownName", f.ShownName);
  w.Put("Skin_Name", f.Skin_Name);
  w.Put("Surname", f.Surname);
  w.Put("CountryName", f.CountryName);
  w.Put("Prefab_MeshName", f.Prefab_MeshName);
  w.Put("PantsBool", f.PantsBool);
  w.Put("Shorts_Name", f.Shorts_Name);
  w.Put("Gloves_Name", f.Gloves_Name);
  w.Put("Eyes_Name", f.Eyes_Name);
  w.Put("ColorEnum", static_cast<std::int32_t>(f.haircolor));
  w.Put("ColorEnum_Beard", static_cast<std::int32_t>(f.haircolor));
  w.Put("NormalMap_Name", f.NormalMap_Name);
  w.Put("SpecularMap_Name", f.SpecularMap_Name);
  w.Put("Tattoo_Name", f.Tattoo_Name);
  w.Put("Hair_Name", f.Hair_Name);
  w.Put("Beard_Name", f.Beard_Name);
  w.Put("Height", f.Height);
  w.Put("Fat", f.Fat);
  w.Put("Muscle", f.Muscle);
  w.Put("Afro", f.Afrof);
  w.Put("Chinese", f.Chinesef);
  w.Put("Health", f.Health / divisor);
  w.Put("Power", f.Power / divisor);
  w.Put("Speed", f.Speed / divisor);
  w.Put("Stamina", f.Stamina / divisor);
  w.Put("Defense", f.Defense / divisor);
  w.Put("IdleFloat", f.IdleFloat);
  f.Weight_Classes();
  w.Put("weightclass", f.WeightClassString);
  f.Fighting_Style();
  w.Put("fightingStyleInt", static_cast<std::int32_t>(f.fightingStyle));
  w.Put("fightingStyle", f.FightinStyle_String);
  w.Put("haircolor", static_cast<std::int32_t>(f.haircolor));
  if (!w.Ok()) {
    engine::Log::Error("Fighter \"{0}\" could not be saved completely", fileName);
  }
  return w.Ok();
}

bool FighterSaveFile::Read(FighterStats& f, const std::string& fileName) {
  const bool exists =
      !fileName.empty() && Stores::ValidSaveName(FileOf(fileName)) && Stores::Saves().Exists(FileOf(fileName));
  if (!exists) {
    engine::Log::Warning("No save file for fighter \"{0}\": the template's values stay", fileName);
    f.QuickFight = true;
    f.YourFighter = true;
    return false;
  }
  Reader r(fileName);
  r.Get("Name", f.Name);
  r.Get("ShownName", f.ShownName);
  r.Get("Skin_Name", f.Skin_Name);
  r.Get("Surname", f.Surname);
  r.Get("CountryName", f.CountryName);
  r.Get("Prefab_MeshName", f.Prefab_MeshName);
  r.Get("PantsBool", f.PantsBool);
  r.Get("Shorts_Name", f.Shorts_Name);
  f.PantsBool = f.Shorts_Name.empty();
  r.Get("Afro", f.Afrof);
  r.Get("Chinese", f.Chinesef);
  r.Get("Eyes_Name", f.Eyes_Name);
  r.Get("Gloves_Name", f.Gloves_Name);
  r.Get("ColorEnum", f.haircolor);
  r.Get("NormalMap_Name", f.NormalMap_Name);
  r.Get("SpecularMap_Name", f.SpecularMap_Name);
  r.Get("Hair_Name", f.Hair_Name);
  r.Get("Beard_Name", f.Beard_Name);
  r.Get("Height", f.Height);
  r.Get("Fat", f.Fat);
  r.Get("Muscle", f.Muscle);
  r.Get("Health", f.Health);
  r.Get("Power", f.Power);
  r.Get("Speed", f.Speed);
  r.Get("Stamina", f.Stamina);
  r.Get("Defense", f.Defense);
  r.Get("IdleFloat", f.IdleFloat);
  r.Get("weightclass", f.WeightClassString);
  r.Get("fightingStyle", f.FightinStyle_String);
  r.Get("fightingStyleInt", f.fightingStyle);
  f.QuickFight = true;
  f.YourFighter = true;
  return true;
}

}  // namespace game
