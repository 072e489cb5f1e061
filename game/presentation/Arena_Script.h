#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Material;
class Texture;
}  // namespace engine

namespace game {

class StartScript;
class Ending;
class SkipScript;
class Sounds;
class PlaySingleAudio;

// Arena choice and dressing: in its awake, before the director starts, it reads the game mode
// and the mode's stage or map, picks one place, creates its location from "Arenas/<name>",
// puts random textures on the ring floor, walls and boards, sets the fog and the ambient sound,
// hands the place's cameras and crowd sets to the director, the intro skip and the ending, and
// stores the place's key in the preference "Map".
class Arena_Script : public engine::Component {
 public:
  static constexpr const char* TemplateFolder = "Arenas/";
  static constexpr const char* BrawlingRingTexturePrefix = "ArenaTextures/BRAWLING/Brawling Ring Varnok ";

  void Awake() override;
  // The "Map" keys the quick fight (false) or the quick brawl (true) dresses a place for.
  static std::vector<std::string> MapKeys(bool brawling);

  // The choice, by game mode (the awake runs it).
  void ChooseByMode(const std::string& mode);
  void Career();
  void Create_Location_Arena();
  void Create_Location_Arena_Brawling();
  void Create_Location_Arena_Random_Brawling();
  void Create_Location_Arena_Random_Survival();
  void Create_Location_Arena_Survival();
  void Create_Location_Arena_Random();
  void Multiplayer();
  void Challange_Arenas();
  void Tournament_Arenas();

  // The dressings, one per place.
  void SmalArena();
  void MidArena();
  void MediumArena();
  void RipperArena();
  void ViperArena();
  void ToroArena();
  void BigArena();
  void BigArenaHOF();
  void MegaArena();
  void ArenaSOLVANE();
  void BigArenaEUROPE();
  void RandomBigArena();
  void Gym();
  void MexicoMap();
  void FavelaMap();
  void BrooklynMap();
  void MoscowMap();
  void BeijingMap();
  void DubaiMap();
  void DublinMap();
  void BelgradeMap();
  void SubwayJourneyMap();
  void WorldTour_FinalMap();
  void ZirerMap();
  void WarZoneMap();
  void WarZoneDesertMap();
  void PrisonMap();
  void MadDogMap();
  void BackyardNightMap();
  void XMASMap();

  // The location "Arenas/<name>", in place of the current one; null when no template is there.
  engine::GameObject* LoadMap(const std::string& locationName);
  // Shows the start camera of the key and destroys the others; an unknown key does nothing.
  void ArenaCams(const std::string& ArenaString);
  static void SetMapName(const std::string& mapName);
  void DestroyFog();
  // Fog on, in the colour of the four 8-bit channels.
  static void FogColor(engine::Color32 color);
  static void SetCommercialTexture(engine::GameObject* commercialGO, const std::shared_ptr<engine::Texture>& tex);
  void SetNotInGameCrowd(bool active);
  void DisableDuringFight(bool active);
  // Declared for the scene's callers; hide nothing.
  void HideArenaForCinematic() {}
  void ShowArenaAfterCinematic() {}

  // Location.
  engine::Ref<engine::GameObject> currentLocation;
  engine::Ref<engine::GameObject> WarZoneDesert;
  engine::Ref<engine::GameObject> madDog;
  engine::Ref<engine::GameObject> backyardNight;
  engine::Ref<engine::GameObject> GYM_GO;

  // The other fight components.
  engine::Ref<StartScript> start_script;
  engine::Ref<Ending> ending_Script;
  engine::Ref<SkipScript> skip_Script;
  engine::Ref<Sounds> sound_Script;
  engine::Ref<PlaySingleAudio> CrowdCheeringEnd;
  engine::Ref<PlaySingleAudio> CheeringSoundPlayer1;
  engine::Ref<PlaySingleAudio> CheeringSoundPlayer2;
  engine::Ref<engine::GameObject> AnnouncerGO;
  engine::Ref<engine::GameObject> SkipBtnGO;

  // Crowd sets.
  engine::Ref<engine::GameObject> Crowd3D_BigArena;
  engine::Ref<engine::GameObject> Crowd2D_BigArena;
  engine::Ref<engine::GameObject> Crowd3D_MediumArena;
  engine::Ref<engine::GameObject> Crowd2D_MediumArena;
  engine::Ref<engine::GameObject> Crowd3D_SmalArena;
  engine::Ref<engine::GameObject> Crowd2D_SmalArena;
  std::vector<engine::Ref<engine::GameObject>> Crowd2DBigArena;
  std::vector<engine::Ref<engine::GameObject>> Crowd3DBigArena;

  // Materials.
  std::shared_ptr<engine::Material> FlootMaterial;
  std::shared_ptr<engine::Material> brawlingRingTexture;
  std::shared_ptr<engine::Material> Small_Arena_Material;
  std::shared_ptr<engine::Material> Medium_Arena_Material;
  std::shared_ptr<engine::Material> Mid_Arena_Material;
  std::shared_ptr<engine::Material> Big_Arena_Blue;

  // Texture lists (`midArenaGITex` holds the emission maps of `midArenaTex`, entry by entry).
  using Textures = std::vector<std::shared_ptr<engine::Texture>>;
  Textures ringTextures;
  Textures hofRingTextures;
  Textures commercialTextures;
  Textures bigArenaTextures;
  Textures mediumArenaTextures;
  Textures smallArenaTextures;
  Textures midArenaTex;
  Textures midArenaGITex;

  // Advertising boards.
  engine::Ref<engine::GameObject> CommercialUPGO;
  engine::Ref<engine::GameObject> CommercialDownGO;

  // Sound.
  engine::Ref<engine::GameObject> AmbientSoundGO;
  std::shared_ptr<engine::AudioClip> Gym_AmbientClip;
  std::shared_ptr<engine::AudioClip> Smal_Arena_Sound_Clip;
  std::shared_ptr<engine::AudioClip> Medium_Arena_Sound_Clip;
  std::shared_ptr<engine::AudioClip> Big_Arena_Sound_Clip;
  std::shared_ptr<engine::AudioClip> Gym_Cheering;

  // Fog objects.
  engine::Ref<engine::GameObject> FogGO;
  engine::Ref<engine::GameObject> Fog2GO;
  engine::Ref<engine::GameObject> Fog3GO;

  // Start cameras and end cameras.
  engine::Ref<engine::GameObject> Gym_CamGO;
  engine::Ref<engine::GameObject> SmalArena_CamGO;
  engine::Ref<engine::GameObject> MediumArena_CamGO;
  engine::Ref<engine::GameObject> Big_Arena_CamGO;
  engine::Ref<engine::GameObject> WorldTourCam_GO;
  engine::Ref<engine::GameObject> ZirerCam;
  engine::Ref<engine::GameObject> HalloweenCam;
  engine::Ref<engine::GameObject> Cam_End_Big;
  engine::Ref<engine::GameObject> Cam_End_Gym;
  engine::Ref<engine::GameObject> Very_Last_Cam_Medium_ArenaGO;
  engine::Ref<engine::GameObject> Last_Cam_Big_Arena;

  // Written by the dressing.
  bool bigArena = false;
  bool goldenRing = false;
  bool Zombie = false;
  int arenaInt = 0;

 private:
  enum class Kind { Small, Medium, Big };
  struct Regular {
    const char* location;
    Kind kind;
    int arenaInt;
    const char* cameras;
    bool boards;
  };
  struct Brawling {
    const char* location;  // the template; null for a place the scene holds
    const char* map;       // the key stored in "Map"
    int arenaInt;
    const char* ringWord;  // null: no ring texture
    bool floor;            // a random floor texture
    bool fog;              // colour and end distance below
    engine::Color32 fogColor;
    float fogEnd;
    bool mediumLastCam;  // else the gym end camera
    bool crowd;
    const char* cameras;
  };
  void DressRegular(const Regular& place);
  void DressBrawling(const Brawling& place, engine::GameObject* shown = nullptr);
  void FloorTexture();
  void WallTexture(const std::shared_ptr<engine::Material>& material, const Textures& textures);
  void MidArenaTextures();
  void Boards();
  void Ambient(const std::shared_ptr<engine::AudioClip>& clip);
  void CrowdSets(engine::GameObject* crowd3D, engine::GameObject* crowd2D, bool toEnding);
};

}  // namespace game
