/*
 * Dresses the scene for a fight: one place is chosen, and its look, sound, crowds and cameras are
 * set up around it. On waking, the game mode selects a rule, which finds a place from the career
 * stage, the "Map" preference, an event or opponent stage, or a random draw. The arena and
 * brawling methods each pass one row of settings to DressRegular or DressBrawling, which do the
 * shared work, hand cameras and crowds to the director and the ending, and store the place's name
 * in "Map". Cameras of other places are destroyed on the way, so a scene is meant to be dressed
 * once.
 */
#include "game/presentation/Arena_Script.h"

#include <initializer_list>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/StartScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/PlayMeshSequence.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/Sounds.h"

namespace game {

namespace {

using engine::Color32;

// A random entry, or null for an empty list.
std::shared_ptr<engine::Texture> RandomEntry(const Arena_Script::Textures& list) {
  if (list.empty()) return nullptr;
  return engine::Random::Pick(list);
}

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void DestroyAll(std::initializer_list<engine::Ref<engine::GameObject>*> objects) {
  for (engine::Ref<engine::GameObject>* object : objects) {
    if (engine::GameObject* o = object->Get()) engine::Object::Destroy(o);
  }
}

}  // namespace

// AI_Options::Start searches currentLocation for crowd, props and light, so the place has to be
// loaded by then.
void Arena_Script::Awake() {
  ChooseByMode(GameModeFile::Read());
}

// A mode that is not listed dresses nothing and leaves the scene as it is. Survival and the random
// branch ignore the stored "Map" and overwrite it through the place they choose.
void Arena_Script::ChooseByMode(const std::string& mode) {
  if (mode == "Career") {
    Career();
  } else if (mode == "QuickFight") {
    Create_Location_Arena();
  } else if (mode == "QuickBrawl" || mode == "MW_Challenge") {
    Create_Location_Arena_Brawling();
  } else if (mode == "Survival") {
    Zombie = true;
    Create_Location_Arena_Random_Survival();
  } else if (mode == "CyberLeague" || mode == "MW_Tournament") {
    Create_Location_Arena_Random_Brawling();
  } else if (mode == "CyberLeague_PlayOffs") {
    // Written first because Create_Location_Arena_Brawling picks its place from "Map"; this sends
    // it to WorldTour_FinalMap.
    SetMapName("Brawling_WorldTour");
    Create_Location_Arena_Brawling();
  } else if (mode == "Multiplayer") {
    Multiplayer();
  } else if (mode == "LW_Challenge" || mode == "HW_Challenge") {
    Challange_Arenas();
  } else if (mode == "Rumble_Challenge") {
    WarZoneMap();
  } else if (mode == "Prison_Challenge") {
    PrisonMap();
  } else if (mode == "LW_Tournament" || mode == "HW_Tournament" || mode == "Rumble_Tournament") {
    Tournament_Arenas();
  }
}

// The stage comes from the current fighter's own save; an invalid name or a failed load counts as
// stage 0. The rules use s, the stage plus one, and each fifth s up to 50 and from 71 to 90 gets a
// different place from its neighbours. Stage 4 gives s = 5 and MidArena, stage 5 gives s = 6 and
// SmalArena, stage 74 gives s = 75 and BigArenaEUROPE.
void Arena_Script::Career() {
  const std::string fighter = Stores::Prefs().GetString("Current_Career_Fighter", "");
  const std::string file = fighter + "Career.txt";
  int stage = 0;
  if (Stores::ValidSaveName(file)) {
    auto stored = Stores::Saves().LoadInt(Stores::Address(file, "CareerStage"));
    stage = stored ? stored.Value() : 0;
  }
  const int s = stage + 1;
  const bool fifth = s % 5 == 0;
  // A negative s leaves the scene undressed, while stage -1 gives 0 and the small arena. The test
  // must precede the ranges, since s <= 30 would take in negatives.
  if (s < 0) return;
  if (s == 0) {
    SmalArena();
  } else if (s <= 30) {
    fifth ? MidArena() : SmalArena();
  } else if (s <= 50) {
    fifth ? MediumArena() : MidArena();
  } else if (s <= 70) {
    MediumArena();
  } else if (s <= 90) {
    if (fifth) {
      BigArenaEUROPE();
    } else {
      RipperArena();
      // The medium crowd's sound, without starting it again.
      if (auto* ambient = AmbientSoundGO ? AmbientSoundGO->GetComponent<engine::AudioSource>() : nullptr) {
        ambient->SetClip(Medium_Arena_Sound_Clip);
      }
    }
  } else if (s <= 100) {
    BigArenaEUROPE();
  } else if (s <= 128) {
    ArenaSOLVANE();
  } else {
    goldenRing = true;
    MegaArena();
  }
}

namespace {

// Pairs a "Map" value with the method that dresses it. MapKeys reads the same tables, so a new row
// becomes both selectable and listed.
struct MapRow {
  const char* key;
  void (Arena_Script::*dress)();
};

// Regular arenas by "Map" ("BigArena" dresses the SOLVANE arena).
constexpr MapRow kRegularArenas[] = {
    {"SmallArena", &Arena_Script::SmalArena},         {"MidArena", &Arena_Script::MidArena},
    {"MediumArena", &Arena_Script::MediumArena},      {"RipperArena", &Arena_Script::RipperArena},
    {"ViperArena", &Arena_Script::ViperArena},        {"ToroArena", &Arena_Script::ToroArena},
    {"BigArenaHOF", &Arena_Script::BigArenaHOF},      {"MegaArena", &Arena_Script::MegaArena},
    {"ArenaSOLVANE", &Arena_Script::ArenaSOLVANE},    {"BigArena", &Arena_Script::ArenaSOLVANE},
    {"BigArenaEUROPE", &Arena_Script::BigArenaEUROPE}};

// Brawling places by "Map".
constexpr MapRow kBrawlingPlaces[] = {{"Mexico", &Arena_Script::MexicoMap},
                                      {"Favela", &Arena_Script::FavelaMap},
                                      {"Brooklyn", &Arena_Script::BrooklynMap},
                                      {"Moscow", &Arena_Script::MoscowMap},
                                      {"Beijing", &Arena_Script::BeijingMap},
                                      {"Dubai", &Arena_Script::DubaiMap},
                                      {"Dublin", &Arena_Script::DublinMap},
                                      {"Belgrade", &Arena_Script::BelgradeMap},
                                      {"SubwayJourney", &Arena_Script::SubwayJourneyMap},
                                      {"Zirer", &Arena_Script::ZirerMap},
                                      {"WarZone", &Arena_Script::WarZoneMap},
                                      {"Prison", &Arena_Script::PrisonMap},
                                      {"MadDog", &Arena_Script::MadDogMap},
                                      {"BackyardNight", &Arena_Script::BackyardNightMap},
                                      {"XMAS", &Arena_Script::XMASMap},
                                      {"Brawling_WorldTour", &Arena_Script::WorldTour_FinalMap}};

// N is deduced from the table, so rows can be added without keeping a count. The first matching
// key wins, and an unknown or empty "Map" dresses nothing. The place then stores its own name:
// "BigArena" runs ArenaSOLVANE, which leaves "ArenaSOLVANE" in "Map".
template <std::size_t N>
void DressByMap(Arena_Script& arena, const MapRow (&table)[N]) {
  const std::string map = Stores::Prefs().GetString("Map", "");
  for (const MapRow& row : table) {
    if (map == row.key) {
      (arena.*row.dress)();
      return;
    }
  }
}

}  // namespace

std::vector<std::string> Arena_Script::MapKeys(bool brawling) {
  std::vector<std::string> keys;
  if (brawling) {
    for (const MapRow& row : kBrawlingPlaces) keys.emplace_back(row.key);
  } else {
    for (const MapRow& row : kRegularArenas) keys.emplace_back(row.key);
  }
  return keys;
}

void Arena_Script::Create_Location_Arena() {
  DressByMap(*this, kRegularArenas);
}

void Arena_Script::Create_Location_Arena_Brawling() {
  DressByMap(*this, kBrawlingPlaces);
}

void Arena_Script::Create_Location_Arena_Random_Brawling() {
  // The upper bound is exclusive, so r runs from 0 to 7 and matches the eight entries of places;
  // change both together. arenaInt holds the draw only until DressBrawling writes the place's own
  // number: a draw of 3 runs MoscowMap and ends with 13.
  const int r = engine::Random::Range(0, 8);
  arenaInt = r;
  void (Arena_Script::*const places[])() = {
      &Arena_Script::MexicoMap,  &Arena_Script::FavelaMap, &Arena_Script::BrooklynMap, &Arena_Script::MoscowMap,
      &Arena_Script::BeijingMap, &Arena_Script::DubaiMap,  &Arena_Script::DublinMap,   &Arena_Script::BelgradeMap};
  (this->*places[r])();
}

void Arena_Script::Create_Location_Arena_Random_Survival() {
  // With an exclusive upper bound of 1 the draw can only be 0, so ZirerMap runs each time and
  // arenaInt ends as 20.
  arenaInt = engine::Random::Range(0, 1);
  if (arenaInt == 0) ZirerMap();
}

void Arena_Script::Create_Location_Arena_Survival() {
  if (Stores::Prefs().GetString("Map", "") == "Zirer") ZirerMap();
}

void Arena_Script::Create_Location_Arena_Random() {
  // Draws 0, 1 or 2; the last falls into the else branch. DressRegular then overwrites arenaInt,
  // so a draw of 1 ends as 1 and a draw of 2 as 19.
  arenaInt = engine::Random::Range(0, 3);
  if (arenaInt == 0) {
    SmalArena();
  } else if (arenaInt == 1) {
    MediumArena();
  } else {
    ArenaSOLVANE();
  }
}

void Arena_Script::Multiplayer() {
  Show(SkipBtnGO, false);
  void (Arena_Script::*const events[])() = {
      &Arena_Script::SmalArena,  &Arena_Script::MidArena,       &Arena_Script::MediumArena,  &Arena_Script::RipperArena,
      &Arena_Script::ViperArena, &Arena_Script::BigArenaEUROPE, &Arena_Script::ArenaSOLVANE, &Arena_Script::MegaArena};
  const int event = Stores::Prefs().GetInt("MultiplayerEvent", 0);
  // The index comes from a preference, so it is checked against the eight entries first: event 5
  // runs BigArenaEUROPE, while 8 or a negative number dresses nothing.
  if (event >= 0 && event < 8) (this->*events[event])();
}

// Stage 7 is the one case that depends on the kind of fight: the world tour final for a brawl,
// ArenaSOLVANE otherwise or without a director. Stages above 7 or below 0 dress nothing.
void Arena_Script::Challange_Arenas() {
  const int stage = Stores::Prefs().GetInt("My_Slected_Opponent_Stage", 0);
  if (stage == 0) {
    SmalArena();
  } else if (stage >= 1 && stage <= 3) {
    MediumArena();
  } else if (stage >= 4 && stage <= 6) {
    ArenaSOLVANE();
  } else if (stage == 7) {
    // The director's flag as the scene holds it: its own start-up sets it later.
    const StartScript* director = start_script.Get();
    if (director != nullptr && director->isBrawling) {
      WorldTour_FinalMap();
    } else {
      ArenaSOLVANE();
    }
  }
}

void Arena_Script::Tournament_Arenas() {
  const int stage = Stores::Prefs().GetInt("My_Slected_Opponent_Stage_Tournament", 0);
  if (stage == 0) {
    SmalArena();
  } else if (stage == 1) {
    MediumArena();
  } else if (stage == 2) {
    ArenaSOLVANE();
  }
}

// Regular arenas.

void Arena_Script::SmalArena() {
  // The row holds the template and map name, the kind, the arenaInt, the camera key and whether
  // the boards are dressed. Kind and cameras are independent: ViperArena has the ending, sound and
  // crowd of a small arena but the "Medium" cameras.
  DressRegular({"SmallArena", Kind::Small, 0, "Smal", false});
}
void Arena_Script::ViperArena() {
  DressRegular({"ViperArena", Kind::Small, 22, "Medium", true});
}
void Arena_Script::RipperArena() {
  DressRegular({"RipperArena", Kind::Small, 23, "Big", true});
}
void Arena_Script::ToroArena() {
  DressRegular({"ToroArena", Kind::Small, 24, "Big", true});
}
void Arena_Script::MediumArena() {
  DressRegular({"MediumArena", Kind::Medium, 1, "Medium", false});
}
void Arena_Script::MidArena() {
  DressRegular({"MidArena", Kind::Medium, 21, "Medium", true});
}
void Arena_Script::BigArena() {
  DressRegular({"BigArena", Kind::Big, 2, "Big", false});
}
void Arena_Script::BigArenaHOF() {
  // goldenRing must be set before DressRegular, whose first step picks the floor from
  // hofRingTextures when it is on. The golden arenas share arenaInt 19, so the map name is what
  // tells them apart.
  goldenRing = true;
  DressRegular({"BigArenaHOF", Kind::Big, 19, "Big", false});
}
void Arena_Script::MegaArena() {
  goldenRing = true;
  DressRegular({"MegaArena", Kind::Big, 19, "Big", false});
}
void Arena_Script::ArenaSOLVANE() {
  goldenRing = true;
  DressRegular({"ArenaSOLVANE", Kind::Big, 19, "Big", false});
}
void Arena_Script::BigArenaEUROPE() {
  goldenRing = true;
  DressRegular({"BigArenaEUROPE", Kind::Big, 19, "Big", false});
}

// Runs in a fixed order: floor, ending and fog objects by kind, walls and fog colour by name, then
// template, sound, crowds, cameras and boards, with the map name last. A failed LoadMap does not
// stop it; the remaining steps work on objects held by the scene.
void Arena_Script::DressRegular(const Regular& place) {
  const std::string location = place.location;
  FloorTexture();
  Ending* ending = ending_Script.Get();
  switch (place.kind) {
    case Kind::Small:
      if (ending != nullptr) {
        ending->SmalArenaBool = true;
        ending->EndingCamArenaView = Cam_End_Gym;
        ending->VeryLastCamAngle = Cam_End_Gym;
      }
      DestroyFog();
      break;
    case Kind::Medium:
      if (ending != nullptr) {
        ending->MediumArenaBool = true;
        ending->EndingCamArenaView = Cam_End_Gym;
        ending->VeryLastCamAngle = Very_Last_Cam_Medium_ArenaGO;
      }
      DestroyFog();
      break;
    case Kind::Big:
      // A big arena keeps its fog objects, destroys the gym's end camera and leaves
      // VeryLastCamAngle as it was.
      if (ending != nullptr) {
        ending->EndingCamArenaView = Cam_End_Big;
        ending->BigArenaBool = true;
      }
      DestroyAll({&Cam_End_Gym});
      bigArena = true;
      break;
  }
  arenaInt = place.arenaInt;
  // The walls of the place.
  if (location == "SmallArena") {
    WallTexture(Small_Arena_Material, smallArenaTextures);
  } else if (location == "MediumArena") {
    // The same texture also goes to the emission map, so wall and glow match; with an empty list
    // or no material both stay as they were.
    if (std::shared_ptr<engine::Texture> wall = RandomEntry(mediumArenaTextures); wall && Medium_Arena_Material) {
      Medium_Arena_Material->SetMainTexture(wall);
      Medium_Arena_Material->SetTexture("_EmissionMap", wall);
    }
  } else if (location == "MidArena") {
    MidArenaTextures();
  } else if (location == "ViperArena" || location == "RipperArena" || location == "ToroArena") {
    WallTexture(Mid_Arena_Material, midArenaTex);
  }
  // Places not named here keep the fog settings they find, as FogColor is what turns fog on.
  if (location == "ViperArena" || location == "MidArena") FogColor({130, 210, 253, 72});
  if (location == "RipperArena") FogColor({0, 255, 255, 255});
  if (location == "ToroArena") FogColor({255, 0, 0, 150});
  LoadMap(location);
  switch (place.kind) {
    case Kind::Small:
      Ambient(Smal_Arena_Sound_Clip);
      CrowdSets(Crowd3D_SmalArena.Get(), Crowd2D_SmalArena.Get(), true);
      break;
    case Kind::Medium:
      Ambient(Medium_Arena_Sound_Clip);
      CrowdSets(Crowd3D_MediumArena.Get(), Crowd2D_MediumArena.Get(), true);
      break;
    case Kind::Big:
      Ambient(Big_Arena_Sound_Clip);
      // The false leaves the ending's crowd references untouched for a big arena; only the
      // director gets the two sets.
      CrowdSets(Crowd3D_BigArena.Get(), Crowd2D_BigArena.Get(), false);
      break;
  }
  ArenaCams(place.cameras);
  if (place.boards) Boards();
  SetMapName(location);
}

void Arena_Script::RandomBigArena() {
  // A board index is drawn and left unused: each board draws its own texture below.
  if (!commercialTextures.empty()) engine::Random::Range(0, static_cast<int>(commercialTextures.size()));
  // -1 stands for an empty list. The index picks the wall and the fog that goes with it: 2 gives
  // {168, 145, 106, 181}, while -1 and anything from 6 up get the default colour.
  const int j = bigArenaTextures.empty() ? -1 : engine::Random::Range(0, static_cast<int>(bigArenaTextures.size()));
  FloorTexture();
  if (j >= 0 && Big_Arena_Blue) {
    Big_Arena_Blue->SetMainTexture(bigArenaTextures[static_cast<std::size_t>(j)]);
    Big_Arena_Blue->SetTexture("_EmissionMap", bigArenaTextures[static_cast<std::size_t>(j)]);
  }
  static constexpr Color32 fog[] = {{56, 95, 178, 181},   {168, 106, 115, 181}, {168, 145, 106, 181},
                                    {154, 106, 168, 181}, {120, 168, 110, 181}, {207, 206, 190, 181}};
  const Color32 colour = j >= 0 && j < 6 ? fog[j] : Color32{106, 146, 168, 181};
  engine::RenderSettings::SetFogColor(colour.ToColor());
  Boards();
  // BigArena touches neither Big_Arena_Blue, the fog colour nor the boards, so the choices above
  // last. It does pick a floor again, which replaces the first one.
  BigArena();
}

// The gym is an object already in the scene, so no template is loaded, currentLocation is not
// touched and no map name is stored. The announcer is destroyed and the three cheering players get
// the gym's sound.
void Arena_Script::Gym() {
  if (Ending* ending = ending_Script.Get()) {
    ending->GymBool = true;
    ending->EndingCamArenaView = Cam_End_Gym;
    ending->VeryLastCamAngle = Cam_End_Gym;
  }
  DestroyFog();
  Ambient(Gym_AmbientClip);
  Show(GYM_GO, true);
  DestroyAll({&AnnouncerGO});
  for (PlaySingleAudio* player : {CrowdCheeringEnd.Get(), CheeringSoundPlayer1.Get(), CheeringSoundPlayer2.Get()}) {
    if (player != nullptr) player->SoundFile = Gym_Cheering;
  }
  ArenaCams("Gym");
}

// Brawling places.

void Arena_Script::MexicoMap() {
  // A row gives the template, the map name, the arenaInt, the word that completes the ring
  // texture's name, the floor and fog switches with the fog's colour and end distance, the crowd
  // and last-camera switches, and the camera key. A null template goes with a scene object passed
  // as the second argument.
  DressBrawling({"Mexico", "Mexico", 10, "Mexico", false, true, {123, 147, 226, 154}, 80.0f, true, true, "Medium"});
}
void Arena_Script::SubwayJourneyMap() {
  // Shares Mexico's arenaInt and fog but has no ring word, so the ring texture stays as it is.
  DressBrawling(
      {"SubwayJourney", "SubwayJourney", 10, nullptr, false, true, {123, 147, 226, 154}, 80.0f, true, true, "Medium"});
}
void Arena_Script::FavelaMap() {
  DressBrawling({"Favela", "Favela", 11, "Favela", false, true, {144, 163, 202, 154}, 140.0f, true, true, "Medium"});
}
void Arena_Script::BrooklynMap() {
  DressBrawling({"Brooklyn", "Brooklyn", 12, "Brooklyn", false, false, {}, 0.0f, true, true, "Medium"});
}
void Arena_Script::MoscowMap() {
  DressBrawling({"Moscow", "Moscow", 13, "Moscow", false, true, {255, 255, 255, 154}, 70.0f, true, true, "Medium"});
}
void Arena_Script::BeijingMap() {
  DressBrawling({"Beijing", "Beijing", 14, "Beijing", false, false, {}, 0.0f, true, true, "Medium"});
}
void Arena_Script::DubaiMap() {
  DressBrawling({"Dubai", "Dubai", 15, "Dubai", false, true, {203, 188, 144, 154}, 140.0f, true, true, "Medium"});
}
void Arena_Script::WorldTour_FinalMap() {
  // Rows without fog leave the fog switch alone, so it is turned off explicitly here.
  engine::RenderSettings::SetFog(false);
  DressBrawling(
      {"Brawling_WorldTour", "Brawling_WorldTour", 16, "WT", false, false, {}, 0.0f, true, true, "WorldTourFinal"});
}
void Arena_Script::DublinMap() {
  DressBrawling({"Dublin", "Dublin", 17, "Dublin", false, true, {203, 188, 144, 154}, 140.0f, true, true, "Medium"});
}
void Arena_Script::BelgradeMap() {
  DressBrawling(
      {"Belgrade", "Belgrade", 18, "Belgrade", false, true, {203, 188, 144, 154}, 140.0f, true, true, "Medium"});
}
void Arena_Script::ZirerMap() {
  DressBrawling({"Zirer", "Zirer", 20, nullptr, false, true, {162, 226, 123, 154}, 140.0f, true, false, "Zirer"});
}
void Arena_Script::WarZoneMap() {
  DressBrawling({"WarZone", "WarZone", 25, nullptr, false, true, {185, 134, 59, 154}, 140.0f, true, false, "Zirer"});
}
void Arena_Script::WarZoneDesertMap() {
  // The desert is shown from the scene and not loaded, so it does not become currentLocation, and
  // methods that search the location do not reach it.
  DressBrawling(
      {nullptr, "WarZone_Desert", 26, nullptr, false, true, {185, 134, 59, 154}, 140.0f, true, false, "Zirer"},
      WarZoneDesert.Get());
}
void Arena_Script::PrisonMap() {
  DressBrawling({"Prison", "Prison", 27, nullptr, false, false, {}, 0.0f, false, false, "Medium"});
}
void Arena_Script::MadDogMap() {
  DressBrawling({nullptr, "MadDog", 28, nullptr, true, false, {}, 0.0f, false, true, "Medium"}, madDog.Get());
}
void Arena_Script::BackyardNightMap() {
  DressBrawling({nullptr, "BackyardNight", 29, nullptr, true, false, {}, 0.0f, false, true, "Halloween"},
                backyardNight.Get());
  // This place and XMASMap hide the director's boxing ring; without a director it is left alone.
  if (StartScript* director = start_script.Get()) Show(director->brawlingBoxingRing, false);
}
void Arena_Script::XMASMap() {
  DressBrawling({"XMAS", "XMAS", 30, nullptr, true, false, {}, 0.0f, false, true, "Medium"});
  if (StartScript* director = start_script.Get()) Show(director->brawlingBoxingRing, false);
}

// `shown`: the place the scene holds for a row without a template.
void Arena_Script::DressBrawling(const Brawling& place, engine::GameObject* shown) {
  // Every brawling place counts as a medium arena for the ending; only the last camera angle
  // differs by row.
  if (Ending* ending = ending_Script.Get()) {
    ending->MediumArenaBool = true;
    ending->EndingCamArenaView = Cam_End_Gym;
    ending->VeryLastCamAngle = place.mediumLastCam ? Very_Last_Cam_Medium_ArenaGO : Cam_End_Gym;
  }
  arenaInt = place.arenaInt;
  DestroyFog();
  // For Dubai the texture name is BrawlingRingTexturePrefix followed by "Dubai". A null word skips
  // the load and keeps the material's texture.
  if (place.ringWord != nullptr && brawlingRingTexture) {
    brawlingRingTexture->SetMainTexture(
        GameContent::LoadTexture(std::string(BrawlingRingTexturePrefix) + place.ringWord));
  }
  if (place.floor) FloorTexture();
  if (place.fog) {
    // Only colour and end distance are set; whether fog is on stays as it was, unlike in FogColor,
    // which also turns it on.
    engine::RenderSettings::SetFogColor(place.fogColor.ToColor());
    engine::RenderSettings::SetFogEndDistance(place.fogEnd);
  }
  if (place.location != nullptr) {
    LoadMap(place.location);
  } else if (shown != nullptr) {
    shown->SetActive(true);
  }
  if (place.crowd) CrowdSets(Crowd3D_MediumArena.Get(), Crowd2D_MediumArena.Get(), true);
  ArenaCams(place.cameras);
  SetMapName(place.map);
}

// Shared steps.

void Arena_Script::FloorTexture() {
  if (!FlootMaterial) return;
  std::shared_ptr<engine::Texture> floor = RandomEntry(goldenRing ? hofRingTextures : ringTextures);
  if (floor) FlootMaterial->SetMainTexture(floor);
}

void Arena_Script::WallTexture(const std::shared_ptr<engine::Material>& material, const Textures& textures) {
  std::shared_ptr<engine::Texture> wall = RandomEntry(textures);
  if (material && wall) material->SetMainTexture(wall);
}

void Arena_Script::MidArenaTextures() {
  if (midArenaTex.empty()) return;
  // One index serves both lists, so that the emission map belongs to the chosen wall. With four
  // walls and three emission maps, index 3 changes the wall only.
  const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(midArenaTex.size())));
  if (!Mid_Arena_Material) return;
  Mid_Arena_Material->SetMainTexture(midArenaTex[i]);
  // The emission list may be shorter: the entry's emission map is then left as it was.
  if (i < midArenaGITex.size()) Mid_Arena_Material->SetTexture("_EmissionMap", midArenaGITex[i]);
}

void Arena_Script::Boards() {
  SetCommercialTexture(CommercialUPGO.Get(), RandomEntry(commercialTextures));
  SetCommercialTexture(CommercialDownGO.Get(), RandomEntry(commercialTextures));
}

// The clip is set even when it is null, which replaces the earlier one, but only a real clip is
// played.
void Arena_Script::Ambient(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = AmbientSoundGO ? AmbientSoundGO->GetComponent<engine::AudioSource>() : nullptr;
  if (source == nullptr) return;
  source->SetClip(clip);
  if (clip) source->Play();
}

void Arena_Script::CrowdSets(engine::GameObject* crowd3D, engine::GameObject* crowd2D, bool toEnding) {
  if (StartScript* director = start_script.Get()) {
    director->Crowd3D = crowd3D;
    director->Crowd2D = crowd2D;
  }
  if (Ending* ending = ending_Script.Get(); ending != nullptr && toEnding) {
    ending->Crowd3D = crowd3D;
    ending->Crowd2D = crowd2D;
  }
}

// Location, cameras, fog, boards.

engine::GameObject* Arena_Script::LoadMap(const std::string& locationName) {
  // The reference is cleared before the checks, so a missing template leaves it null and not
  // pointing at the place just destroyed; later users test for null.
  if (engine::GameObject* old = currentLocation.Get()) engine::Object::Destroy(old);
  currentLocation = nullptr;
  const std::string path = TemplateFolder + locationName;
  if (!engine::Resources::TemplateExists(path)) {
    engine::Log::Warning("Arena_Script: no location template '{0}'", path);
    return nullptr;
  }
  engine::GameObject* original = engine::Resources::Load<engine::GameObject>(path);
  if (original == nullptr) return nullptr;
  engine::GameObject* location = GameContent::CopyTemplate(original);
  currentLocation = location;
  return location;
}

// Shows the one camera for the key, hands it to the director and the skip script as the starting
// camera, and destroys the listed others. No row destroys its own camera. As the others are gone
// for good, a later call with a different key may find its camera missing; an unknown key changes
// nothing.
void Arena_Script::ArenaCams(const std::string& ArenaString) {
  using R = engine::Ref<engine::GameObject>;
  struct Row {
    const char* key;
    R Arena_Script::*shown;
    std::initializer_list<R Arena_Script::*> destroyed;
  };
  const Row rows[] = {
      {"Halloween",
       &Arena_Script::HalloweenCam,
       {&Arena_Script::Gym_CamGO, &Arena_Script::SmalArena_CamGO, &Arena_Script::MediumArena_CamGO,
        &Arena_Script::WorldTourCam_GO, &Arena_Script::ZirerCam, &Arena_Script::Big_Arena_CamGO}},
      {"Big",
       &Arena_Script::Big_Arena_CamGO,
       {&Arena_Script::Gym_CamGO, &Arena_Script::SmalArena_CamGO, &Arena_Script::MediumArena_CamGO,
        &Arena_Script::WorldTourCam_GO, &Arena_Script::ZirerCam}},
      {"Medium",
       &Arena_Script::MediumArena_CamGO,
       {&Arena_Script::Gym_CamGO, &Arena_Script::SmalArena_CamGO, &Arena_Script::Big_Arena_CamGO,
        &Arena_Script::WorldTourCam_GO, &Arena_Script::ZirerCam}},
      {"WorldTourFinal",
       &Arena_Script::WorldTourCam_GO,
       {&Arena_Script::Gym_CamGO, &Arena_Script::SmalArena_CamGO, &Arena_Script::Big_Arena_CamGO,
        &Arena_Script::MediumArena_CamGO, &Arena_Script::ZirerCam}},
      {"Zirer",
       &Arena_Script::ZirerCam,
       {&Arena_Script::Gym_CamGO, &Arena_Script::WorldTourCam_GO, &Arena_Script::SmalArena_CamGO,
        &Arena_Script::Big_Arena_CamGO, &Arena_Script::MediumArena_CamGO}},
      {"Smal",
       &Arena_Script::SmalArena_CamGO,
       {&Arena_Script::Gym_CamGO, &Arena_Script::Big_Arena_CamGO, &Arena_Script::MediumArena_CamGO,
        &Arena_Script::Last_Cam_Big_Arena, &Arena_Script::WorldTourCam_GO, &Arena_Script::ZirerCam}},
      {"Gym",
       &Arena_Script::Gym_CamGO,
       {&Arena_Script::SmalArena_CamGO, &Arena_Script::MediumArena_CamGO, &Arena_Script::Big_Arena_CamGO,
        &Arena_Script::Last_Cam_Big_Arena}},
  };
  for (const Row& row : rows) {
    if (ArenaString != row.key) continue;
    const R& camera = this->*row.shown;
    Show(camera, true);
    if (StartScript* director = start_script.Get()) director->FirstStartCam = camera;
    if (SkipScript* skip = skip_Script.Get()) skip->StartCam = camera;
    for (R Arena_Script::*other : row.destroyed) {
      if (engine::GameObject* o = (this->*other).Get()) engine::Object::Destroy(o);
    }
    if (ArenaString == "Gym") {
      if (Sounds* sounds = sound_Script.Get()) {
        sounds->StartingSound = nullptr;
        sounds->NewRoundSound = nullptr;
      }
    }
    return;
  }
}

// Without the stores the name is dropped. DressByMap reads this same key, so a later "Map" lookup
// gets the place dressed last.
void Arena_Script::SetMapName(const std::string& mapName) {
  if (Stores::Ready()) Stores::Prefs().SetString("Map", mapName);
}

void Arena_Script::DestroyFog() {
  DestroyAll({&FogGO, &Fog2GO, &Fog3GO});
}

void Arena_Script::FogColor(engine::Color32 color) {
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogColor(color.ToColor());
}

// Main and emission texture get the same picture, so the board glows with what it shows. A board
// without a renderer or material is passed over.
void Arena_Script::SetCommercialTexture(engine::GameObject* commercialGO, const std::shared_ptr<engine::Texture>& tex) {
  auto* renderer = commercialGO != nullptr ? commercialGO->GetComponent<engine::MeshRenderer>() : nullptr;
  if (renderer == nullptr) return;
  std::shared_ptr<engine::Material> material = renderer->GetMaterial();
  if (material == nullptr) return;
  material->SetMainTexture(tex);
  material->SetTexture("_EmissionMap", tex);
}

void Arena_Script::SetNotInGameCrowd(bool active) {
  engine::GameObject* location = currentLocation.Get();
  if (location == nullptr) return;
  // The root is tried before its children, so a PlayMeshSequence on the location itself wins.
  PlayMeshSequence* playback = location->GetComponent<PlayMeshSequence>();
  if (playback == nullptr) playback = location->GetComponentInChildren<PlayMeshSequence>(true);
  if (playback != nullptr && playback->Not_IngameCrowed_GO) playback->Not_IngameCrowed_GO->SetActive(active);
}

// The argument goes straight to the object: false hides it and true shows it, whatever the
// method's name suggests. A loaded location without the named child is logged as an error, while
// no location at all only logs "null" and returns.
void Arena_Script::DisableDuringFight(bool active) {
  engine::GameObject* location = currentLocation.Get();
  engine::Log::Info("currentLocation is {0}", location != nullptr ? location->Name() : std::string("null"));
  if (location == nullptr) return;
  if (engine::Transform* child =
          TransformDeepChildExtension::FindDeepChild(location->GetTransform(), "_DISABLED_DURING_FIGHT")) {
    child->GetGameObject().SetActive(active);
  } else {
    engine::Log::Error("Cant find DISABLED DURING FIGHT");
  }
}

}  // namespace game
