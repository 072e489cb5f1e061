/*
 * Loads fight scenes and checks which place they are dressed with. The choice comes from the mode
 * together with the stored "Map" key, a mode's own preference or the career stage, so a test
 * writes those stores first and calls Load afterwards. Arena_Script then holds the chosen
 * location, while the start camera, crowd and ending cameras are read from StartScript, SkipScript
 * and Ending, and the fog from the global render settings. The table tests build a new scene
 * fixture for each row; the others share the ArenaDressingTest fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/StartScript.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/Ending.h"
#include "game/presentation/SkipScript.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

void StoreCareerStage(int stage);

// Joins the test base with the scene fixture, so test bodies can call Load and step the driver
// directly. The accessors look their component up on each call instead of keeping a pointer, and
// the helpers dereference it unchecked, so Load has to come first.
class ArenaDressingTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  game::Arena_Script* Arena() const { return OnController<game::Arena_Script>(); }
  game::StartScript* Director() const { return OnController<game::StartScript>(); }
  game::Ending* Ending() const { return OnController<game::Ending>(); }
  std::string Location() const {
    // No location gives an empty name, which a test can compare without touching a null pointer.
    const engine::GameObject* location = Arena()->currentLocation.Get();
    return location != nullptr ? location->Name() : "";
  }
  std::string Map() const { return game::Stores::Prefs().GetString("Map", ""); }
  std::string StartCam() const { return Director()->FirstStartCam ? Director()->FirstStartCam->Name() : ""; }
  void LoadWithMap(const std::string& mode, const std::string& map) {
    // The key has to be stored before Load, because the place is chosen while the scene loads.
    game::Stores::Prefs().SetString("Map", map);
    Load(mode, "DarioVelk", "IvoBrankov");
  }
  // Active attack buttons stand for the first bell. The reference is tested first, so polling is
  // also fine while no buttons are set.
  bool BellRung() const { return Director()->AttackBtnsGO && Director()->AttackBtnsGO->ActiveSelf(); }
};

void StoreCareerStage(int stage) {
  // The stage lives in a save file named after the career fighter, so the name stored here and the
  // file name below must agree. The tests also pass the same fighter to Load.
  game::Stores::Prefs().SetString("Current_Career_Fighter", "DarioVelk");
  game::Stores::Saves().Save(game::Stores::Address("DarioVelkCareer.txt", "CareerStage"), stage);
}

// The career's stage picks the place: s is the stored stage + 1.
TEST(ArenaCareerChoiceTest, TheStoredStagePicksThePlace) {
  // Neighbouring rows pin the changes of place: stored 99 gives s = 100 and BigArenaEUROPE, while
  // stored 100 gives s = 101 and ArenaSOLVANE; 127 and 128 do the same for MegaArena. The -1 row
  // covers s = 0. The places do not simply grow with the stage: 34 gives MediumArena, but 48 gives
  // MidArena again.
  const struct {
    int stored;
    const char* location;
    bool golden;
  } cases[] = {{-1, "SmallArena", false},    {0, "SmallArena", false},     {4, "MidArena", false},
               {29, "MidArena", false},      {30, "MidArena", false},      {34, "MediumArena", false},
               {48, "MidArena", false},      {49, "MediumArena", false},   {60, "MediumArena", false},
               {70, "RipperArena", false},   {74, "BigArenaEUROPE", true}, {89, "BigArenaEUROPE", true},
               {99, "BigArenaEUROPE", true}, {100, "ArenaSOLVANE", true},  {127, "ArenaSOLVANE", true},
               {128, "MegaArena", true},     {149, "MegaArena", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("stored stage " + std::to_string(c.stored));
    gametest::FightSceneFixture scene;
    StoreCareerStage(c.stored);
    scene.Load("Career", "DarioVelk", "IvoBrankov");
    auto* arena = scene.OnController<game::Arena_Script>();
    // A failed ASSERT leaves the whole test, so later rows are not run; it is needed because the
    // next line dereferences the location.
    ASSERT_NE(arena->currentLocation.Get(), nullptr);
    EXPECT_EQ(arena->currentLocation->Name(), c.location);
    EXPECT_EQ(game::Stores::Prefs().GetString("Map", ""), c.location);
    EXPECT_EQ(arena->goldenRing, c.golden);
  }
}

// s = 71 dresses the Ripper arena and then gives its ambient source the medium crowd's clip,
// without starting it again.
TEST_F(ArenaDressingTest, TheRipperStageOfTheCareerKeepsTheMediumCrowdClipUnplayed) {
  StoreCareerStage(70);
  Load("Career", "DarioVelk", "IvoBrankov");
  auto* ambient = Arena()->AmbientSoundGO->GetComponent<engine::AudioSource>();
  // Without this check, two missing clips would compare equal below.
  ASSERT_NE(ambient->Clip(), nullptr);
  EXPECT_EQ(ambient->Clip(), Arena()->Medium_Arena_Sound_Clip);
  // The same number that the RipperArena row of the quick fight expects, so the changed clip does
  // not change the place's kind.
  EXPECT_EQ(Arena()->arenaInt, 23);
}

// Every place of the quick fight and quick brawl: the location, the stored key, the start
// camera, the fog, the place's kind for the ending, and the fight reaches its first bell.
TEST(ArenaChoiceTest, EachPlaceIsDressedAndTheFightReachesItsFirstBell) {
  // The stored column differs from the chosen key in one row: "BigArena" is placed as
  // ArenaSOLVANE, and "Map" is rewritten to that name. Brawling_WorldTour is the one row that
  // expects the fog to be off.
  const struct {
    const char* mode;
    const char* map;
    const char* location;
    const char* stored;
    const char* camera;
    int arenaInt;
    bool big;
    bool fogOn;
  } cases[] = {
      {"QuickFight", "SmallArena", "SmallArena", "SmallArena", "SmalArena_Cam", 0, false, true},
      {"QuickFight", "RipperArena", "RipperArena", "RipperArena", "Big_Arena_Cam", 23, false, true},
      {"QuickFight", "MidArena", "MidArena", "MidArena", "MediumArena_Cam", 21, false, true},
      {"QuickFight", "BigArena", "ArenaSOLVANE", "ArenaSOLVANE", "Big_Arena_Cam", 19, true, true},
      {"QuickBrawl", "Mexico", "Mexico", "Mexico", "MediumArena_Cam", 10, false, true},
      {"QuickBrawl", "Brawling_WorldTour", "Brawling_WorldTour", "Brawling_WorldTour", "WorldTourCam", 16, false,
       false},
      {"QuickBrawl", "XMAS", "XMAS", "XMAS", "MediumArena_Cam", 30, false, true},
      {"QuickBrawl", "WarZone", "WarZone", "WarZone", "ZirerCam", 25, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    gametest::FightSceneFixture scene;
    // Capturing starts before Load, so the count of errors at the end of the row covers the
    // loading as well as the fight up to the bell.
    engine::LogCapture log;
    game::Stores::Prefs().SetString("Map", c.map);
    scene.Load(c.mode, "DarioVelk", "IvoBrankov");
    auto* arena = scene.OnController<game::Arena_Script>();
    auto* director = scene.OnController<game::StartScript>();
    ASSERT_NE(arena->currentLocation.Get(), nullptr);
    EXPECT_EQ(arena->currentLocation->Name(), c.location);
    EXPECT_EQ(game::Stores::Prefs().GetString("Map", ""), c.stored);
    EXPECT_EQ(arena->arenaInt, c.arenaInt);
    EXPECT_EQ(arena->bigArena, c.big);
    ASSERT_TRUE(director->FirstStartCam);
    EXPECT_EQ(director->FirstStartCam->Name(), c.camera);
    // Compares the objects themselves, not their names: the skip script must hold the very camera
    // the director starts with.
    EXPECT_EQ(scene.OnController<game::SkipScript>()->StartCam.Get(), director->FirstStartCam.Get());
    EXPECT_EQ(engine::RenderSettings::Fog(), c.fogOn);
    // The big arenas keep their fog objects; every other place destroys them.
    scene.driver.StepFrame();
    // The lookup waits for the frame stepped above, so that a destroyed fog object is gone by
    // then. Finding one must match the big column in both directions.
    EXPECT_EQ(engine::GameObject::Find("Fog") != nullptr, c.big);
    // Only the quick fight rows look at the regular ring; the brawling ring has its own tests
    // below.
    if (std::string(c.mode) == "QuickFight") {
      auto* ring = director->regularBoxingRing->GetComponent<engine::MeshRenderer>();
      ASSERT_NE(ring->GetMaterial(), nullptr);
      EXPECT_NE(ring->GetMaterial()->MainTexture(), nullptr) << "the ring floor is dressed";
    }
    // Stops as soon as the buttons are active and fails the row if the limit of 60 passes first.
    ASSERT_TRUE(
        scene.driver.StepUntil([&] { return director->AttackBtnsGO && director->AttackBtnsGO->ActiveSelf(); }, 60.0f));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
}

// The colours of the fog, as 8-bit channels, and the brawling places' end distances.
TEST(ArenaChoiceTest, ThePlacesSetTheirFogColours) {
  const struct {
    const char* mode;
    const char* map;
    engine::Color32 colour;
    float end;  // 0: left as the scene had it
  } cases[] = {
      {"QuickFight", "RipperArena", {0, 255, 255, 255}, 0.0f}, {"QuickFight", "ToroArena", {255, 0, 0, 150}, 0.0f},
      {"QuickFight", "ViperArena", {130, 210, 253, 72}, 0.0f}, {"QuickBrawl", "Mexico", {123, 147, 226, 154}, 80.0f},
      {"QuickBrawl", "Moscow", {255, 255, 255, 154}, 70.0f},   {"QuickBrawl", "Dubai", {203, 188, 144, 154}, 140.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    gametest::FightSceneFixture scene;
    // Read before Load, since loading is what may change it; rows with an end of 0 expect this
    // value afterwards.
    const float sceneEnd = engine::RenderSettings::FogEndDistance();
    game::Stores::Prefs().SetString("Map", c.map);
    scene.Load(c.mode, "DarioVelk", "IvoBrankov");
    // Converting back to 8-bit channels lets the row be compared exactly, without float rounding
    // getting in the way.
    EXPECT_EQ(engine::Color32::FromColor(engine::RenderSettings::FogColor()), c.colour);
    // For example, Mexico expects 80, while RipperArena has 0 in its row and so expects sceneEnd.
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), c.end > 0.0f ? c.end : sceneEnd);
  }
}

TEST_F(ArenaDressingTest, TheMegaArenaOfTheCareerIsGoldenWithTheBigCamerasAndCrowd) {
  // One past 127, which the career table still gives to ArenaSOLVANE.
  StoreCareerStage(128);
  Load("Career", "DarioVelk", "IvoBrankov");
  EXPECT_EQ(Location(), "MegaArena");
  EXPECT_TRUE(Arena()->goldenRing);
  EXPECT_TRUE(Arena()->bigArena);
  EXPECT_TRUE(Ending()->BigArenaBool);
  EXPECT_EQ(StartCam(), "Big_Arena_Cam");
  EXPECT_EQ(Director()->Crowd3D.Get(), Arena()->Crowd3D_BigArena.Get());
  EXPECT_EQ(Ending()->EndingCamArenaView.Get(), Arena()->Cam_End_Big.Get());
  // The floor is one of the golden rings.
  auto floor = Arena()->FlootMaterial->MainTexture();
  // No particular texture is expected, so the floor is compared with each one in hofRingTextures
  // and a single match is enough.
  bool golden = false;
  for (const auto& t : Arena()->hofRingTextures) golden = golden || t == floor;
  EXPECT_TRUE(golden);
  // The big arena's end camera for the gym is destroyed, its very last camera stays the scene's.
  driver.StepFrame();
  // The reference reads as null once its object is destroyed, which is why a frame is stepped
  // before the check.
  EXPECT_EQ(Arena()->Cam_End_Gym.Get(), nullptr);
  EXPECT_NE(Ending()->VeryLastCamAngle.Get(), nullptr);
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
}

TEST_F(ArenaDressingTest, AChristmasBrawlHidesTheBrawlingRingAndKeepsItsKey) {
  LoadWithMap("QuickBrawl", "XMAS");
  driver.StepFrame();
  EXPECT_FALSE(Director()->brawlingBoxingRing->ActiveSelf());
  EXPECT_EQ(Map(), "XMAS");
  // Here the gym's end camera survives and becomes the very last one, unlike in the mega arena
  // above, where it is destroyed.
  EXPECT_EQ(Ending()->VeryLastCamAngle.Get(), Arena()->Cam_End_Gym.Get());
  EXPECT_EQ(Director()->Crowd3D.Get(), Arena()->Crowd3D_MediumArena.Get());
}

TEST_F(ArenaDressingTest, ABrawlingRingGetsThePlacesTexture) {
  LoadWithMap("QuickBrawl", "Mexico");
  // The place's texture is read from the shared ring material rather than from the ring object,
  // and its name shows which place it belongs to.
  auto texture = Arena()->brawlingRingTexture->MainTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Name(), "Brawling Ring Varnok Mexico");
}

// A random brawling place leaves its key, so the next quick brawl without a new choice meets it.
TEST_F(ArenaDressingTest, ARandomBrawlingPlaceLeavesItsKeyInMap) {
  Load("CyberLeague", "DarioVelk", "IvoBrankov");
  const std::string place = Location();
  // An empty name must stop the test here, or it would match an equally empty "Map" in the next
  // check.
  ASSERT_FALSE(place.empty());
  EXPECT_EQ(Map(), place);
  // Which place comes up is not fixed, so the test checks that the name is one of the listed keys
  // instead of expecting a certain one.
  const std::vector<std::string> keys = game::Arena_Script::MapKeys(true);
  EXPECT_NE(std::find(keys.begin(), keys.end(), place), keys.end());
}

TEST_F(ArenaDressingTest, SurvivalAlwaysDressesZirerAndMarksTheZombies) {
  // Neither "Map" nor an opponent is given, so the mode alone has to lead to this place.
  Load("Survival", "DarioVelk", "");
  EXPECT_EQ(Location(), "Zirer");
  EXPECT_TRUE(Arena()->Zombie);
  EXPECT_EQ(StartCam(), "ZirerCam");
}

// Modes and values outside the tables dress nothing: no location, "Map" kept, and the scene's
// medium start camera and crowd sets.
TEST(ArenaChoiceTest, ValuesOutsideTheTablesDressNothing) {
  // The numbers lie one past the last value that the next test sees placed: 7 for the multiplayer
  // event and the challenge stage, 2 for the tournament stage. "MegaArena" is a real place, but
  // not one a quick brawl accepts.
  const struct {
    const char* mode;
    const char* pref;
    int value;
    const char* map;
  } cases[] = {{"Multiplayer", "MultiplayerEvent", 8, "SmallArena"},
               {"Training", "", 0, "MegaArena"},
               {"QuickFight", "", 0, "NoSuchArena"},
               {"QuickBrawl", "", 0, "MegaArena"},
               {"HW_Tournament", "My_Slected_Opponent_Stage_Tournament", 3, "Mexico"},
               {"LW_Challenge", "My_Slected_Opponent_Stage", 8, "Mexico"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    gametest::FightSceneFixture scene;
    auto& prefs = game::Stores::Prefs();
    // An empty name marks a mode without a preference of its own, so nothing is written for it.
    if (*c.pref != '\0') prefs.SetInt(c.pref, c.value);
    prefs.SetString("Map", c.map);
    scene.Load(c.mode, "DarioVelk", "IvoBrankov");
    auto* arena = scene.OnController<game::Arena_Script>();
    auto* director = scene.OnController<game::StartScript>();
    EXPECT_EQ(arena->currentLocation.Get(), nullptr);
    // Several rows store the key of a real place, so an unchanged "Map" with no location also
    // shows that the mode did not fall back on that key.
    EXPECT_EQ(prefs.GetString("Map", ""), c.map);
    EXPECT_EQ(director->FirstStartCam.Get(), arena->MediumArena_CamGO.Get());
    EXPECT_EQ(director->Crowd3D.Get(), arena->Crowd3D_MediumArena.Get());
  }
}

TEST(ArenaChoiceTest, TheModesOwnChoicesPickTheirPlaces) {
  // No "Map" is stored here, so each place must come from the preference or, in the last three
  // rows, from the mode alone.
  const struct {
    const char* mode;
    const char* pref;
    int value;
    const char* location;
  } cases[] = {{"Multiplayer", "MultiplayerEvent", 7, "MegaArena"},
               {"Multiplayer", "MultiplayerEvent", 0, "SmallArena"},
               {"Multiplayer", "MultiplayerEvent", 5, "BigArenaEUROPE"},
               {"LW_Challenge", "My_Slected_Opponent_Stage", 0, "SmallArena"},
               {"HW_Challenge", "My_Slected_Opponent_Stage", 3, "MediumArena"},
               {"LW_Challenge", "My_Slected_Opponent_Stage", 7, "ArenaSOLVANE"},
               {"HW_Tournament", "My_Slected_Opponent_Stage_Tournament", 1, "MediumArena"},
               {"Rumble_Tournament", "My_Slected_Opponent_Stage_Tournament", 2, "ArenaSOLVANE"},
               {"Rumble_Challenge", "", 0, "WarZone"},
               {"Prison_Challenge", "", 0, "Prison"},
               {"CyberLeague_PlayOffs", "", 0, "Brawling_WorldTour"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.value));
    gametest::FightSceneFixture scene;
    if (*c.pref != '\0') game::Stores::Prefs().SetInt(c.pref, c.value);
    scene.Load(c.mode, "DarioVelk", "IvoBrankov");
    auto* arena = scene.OnController<game::Arena_Script>();
    ASSERT_NE(arena->currentLocation.Get(), nullptr);
    EXPECT_EQ(arena->currentLocation->Name(), c.location);
  }
}

TEST_F(ArenaDressingTest, AMultiplayerFightHidesTheIntroSkip) {
  game::Stores::Prefs().SetInt("MultiplayerEvent", 2);
  Load("Multiplayer", "DarioVelk", "IvoBrankov");
  EXPECT_FALSE(Arena()->SkipBtnGO->ActiveSelf());
  EXPECT_EQ(Location(), "MediumArena");
}

// The crowd playback's not-in-game crowd and the "_DISABLED_DURING_FIGHT" child follow the
// breaks; without a location both leave the scene alone.
TEST_F(ArenaDressingTest, TheBreakPartsOfTheLocationAreShownAndHidden) {
  LoadWithMap("QuickFight", "MediumArena");
  engine::GameObject* location = Arena()->currentLocation.Get();
  engine::Transform* disabled =
      game::TransformDeepChildExtension::FindDeepChild(location->GetTransform(), "_DISABLED_DURING_FIGHT");
  engine::Transform* notInGame =
      game::TransformDeepChildExtension::FindDeepChild(location->GetTransform(), "Not_IngameCrowed");
  ASSERT_NE(disabled, nullptr);
  ASSERT_NE(notInGame, nullptr);
  // Both parts are shown first and hidden afterwards, so whatever state they start in, at least
  // one of the two calls has to change it.
  Arena()->DisableDuringFight(true);
  Arena()->SetNotInGameCrowd(true);
  EXPECT_TRUE(disabled->GetGameObject().ActiveSelf());
  EXPECT_TRUE(notInGame->GetGameObject().ActiveSelf());
  Arena()->DisableDuringFight(false);
  Arena()->SetNotInGameCrowd(false);
  EXPECT_FALSE(disabled->GetGameObject().ActiveSelf());
  EXPECT_FALSE(notInGame->GetGameObject().ActiveSelf());
  // A location without the child logs its error and the fight goes on.
  engine::Object::DestroyImmediate(&disabled->GetGameObject());
  // The child was destroyed at once, so no frame is needed before the next call, and a capture
  // opened here holds only what that call logs.
  engine::LogCapture log;
  Arena()->DisableDuringFight(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant find DISABLED DURING FIGHT"));
}

// A missing location template places nothing; the rest of the dressing goes on.
TEST_F(ArenaDressingTest, AMissingTemplateLeavesNoLocation) {
  LoadWithMap("QuickFight", "SmallArena");
  engine::LogCapture log;
  // SmallArena was placed by the load above, so the null checked next shows that a failed LoadMap
  // also clears the earlier location.
  EXPECT_EQ(Arena()->LoadMap("NoSuchPlace"), nullptr);
  EXPECT_EQ(Arena()->currentLocation.Get(), nullptr);
  Arena()->SetNotInGameCrowd(true);
  Arena()->DisableDuringFight(true);
  // With no location both calls stay silent; the error of the test above needs a location that
  // lacks the child.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Cant find"));
}

}  // namespace
