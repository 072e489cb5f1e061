/*
 * Creates the scenery, cameras and sounds around a fight and connects them to the scripts that use
 * them. BuildArena makes the places, crowds, fog, materials and cheering players and stores them
 * in the arena script. BuildSounds then reads the announcer, ambience and cheering players back
 * from that script, so it must run after BuildArena. BuildFightCameras and BuildEndingFlash stand
 * apart from this order but need their fighters, cameras or canvas to exist already. Most scenery
 * starts inactive, and the scripts hold references to switch it on.
 */
#include "game/scenes/FightStagingParts.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/common/ContentAssets.h"
#include "game/common/GameContent.h"
#include "game/common/PlaySingleAudio.h"
#include "game/fight/HealthScript.h"
#include "game/fight/StartScript.h"
#include "game/presentation/Announcer.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CamInside.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/GettingUpCam.h"
#include "game/presentation/HideObject.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/Sounds.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;

// The active state is set after the parenting, so an object made with false is off by the time the
// caller gets it.
GameObject* Make(const std::string& name, GameObject* parent, bool active = true) {
  GameObject* object = GameObject::Create(name);
  if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform(), false);
  object->SetActive(active);
  return object;
}

GameObject* Camera(const std::string& name, GameObject* parent) {
  GameObject* object = Make(name, parent);
  object->AddComponent<engine::Camera>();
  // Switched off once the camera component is on, so a new camera does not compete with the one
  // already showing.
  object->SetActive(false);
  return object;
}

// The generated textures of one content folder, in their listed order.
Arena_Script::Textures TextureList(const std::string& folder) {
  Arena_Script::Textures list;
  for (const ContentAssets::Category& category : ContentAssets::Textures()) {
    // The folder must equal the listed one exactly; an unknown folder gives an empty list and no
    // error.
    if (folder != category.folder) continue;
    for (const std::string& name : category.names) {
      // A texture that cannot be loaded is left out, so the list may be shorter than the folder's
      // names and later entries move up.
      if (auto texture = GameContent::LoadTexture(folder + "/" + name)) list.push_back(texture);
    }
  }
  return list;
}

// Each call makes a new material, even for a name used before. Sharing comes from passing the
// returned pointer on, not from the name.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
  auto material = std::make_shared<engine::Material>();
  material->SetName(name);
  return material;
}

GameObject* Board(const std::string& name, GameObject* parent) {
  GameObject* board = Make(name, parent);
  board->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(NamedMaterial(name));
  return board;
}

// Adds a player with one default clip. BuildSounds later gives the two fighters' players a list of
// reactions as well.
PlaySingleAudio* Cheering(GameObject* object) {
  auto* player = object->AddComponent<PlaySingleAudio>();
  player->SoundFile = engine::AudioClip::WithLength("Crowd Cheering", 4.0f);
  return player;
}

}  // namespace

// The arena, both rings, the ambient object, the sounds object and the two cheering objects are
// used without a check and must exist. The director, ending and skip scripts may be null: they are
// stored as they are and tested before anything is written into them.
void FightStagingParts::BuildArena(const ArenaScene& s) {
  Arena_Script& a = *s.arena;
  a.start_script = s.director;
  a.ending_Script = s.ending;
  a.skip_Script = s.skip;
  a.sound_Script = s.sounds;
  a.SkipBtnGO = s.skipButton;

  // The places the scene holds, shown in place of a template.
  GameObject* places = Make("ScenePlaces", nullptr);
  // All places start hidden, so none shows until one of them is chosen.
  a.WarZoneDesert = Make("WarZoneDesert", places, false);
  a.madDog = Make("MadDog", places, false);
  a.backyardNight = Make("BackyardNight", places, false);
  a.GYM_GO = Make("GYM", places, false);

  // Crowd sets: the director shows a 3D set for the intro and the 2D one for the fight.
  GameObject* crowds = Make("CrowdSets", nullptr);
  a.Crowd3D_BigArena = Make("Crowd3D_BigArena", crowds, false);
  a.Crowd2D_BigArena = Make("Crowd2D_BigArena", crowds, false);
  a.Crowd3D_MediumArena = Make("Crowd3D_MediumArena", crowds, false);
  a.Crowd2D_MediumArena = Make("Crowd2D_MediumArena", crowds, false);
  a.Crowd3D_SmalArena = Make("Crowd3D_SmalArena", crowds, false);
  a.Crowd2D_SmalArena = Make("Crowd2D_SmalArena", crowds, false);

  // The big arenas' fog; the scene's fog is linear, on until a dressing turns it off.
  GameObject* fog = Make("FogObjects", nullptr);
  // The fog objects start active, in step with the fog setting switched on below.
  a.FogGO = Make("Fog", fog);
  a.Fog2GO = Make("Fog2", fog);
  a.Fog3GO = Make("Fog3", fog);
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogMode(engine::FogMode::Linear);

  // Start and end cameras of the places.
  GameObject* cams = Make("ArenaCameras", s.cameras);
  // Each of these is made inactive by Camera, so the arena can hold all of them at once and one
  // can be switched on when needed.
  a.Gym_CamGO = Camera("Gym_Cam", cams);
  a.SmalArena_CamGO = Camera("SmalArena_Cam", cams);
  a.MediumArena_CamGO = Camera("MediumArena_Cam", cams);
  a.Big_Arena_CamGO = Camera("Big_Arena_Cam", cams);
  a.WorldTourCam_GO = Camera("WorldTourCam", cams);
  a.ZirerCam = Camera("ZirerCam", cams);
  a.HalloweenCam = Camera("HalloweenCam", cams);
  a.Cam_End_Big = Camera("Cam_End_Big", cams);
  a.Cam_End_Gym = Camera("Cam_End_Gym", cams);
  a.Very_Last_Cam_Medium_ArenaGO = Camera("Very_Last_Cam_Medium_Arena", cams);
  a.Last_Cam_Big_Arena = Camera("Last_Cam_Big_Arena", cams);

  // Materials: the rings' on their renderers, the walls' shared by the places.
  a.FlootMaterial = NamedMaterial("Ring Floor");
  // The renderer and the arena script get the same material object, so what the script later
  // changes on it shows on the ring. Without a renderer the material is still made and kept, but
  // nothing wears it.
  if (auto* ring = s.regularRing->GetComponent<engine::MeshRenderer>()) ring->SetSharedMaterial(a.FlootMaterial);
  a.brawlingRingTexture = NamedMaterial("Brawling Ring");
  if (auto* ring = s.brawlingRing->GetComponent<engine::MeshRenderer>()) ring->SetSharedMaterial(a.brawlingRingTexture);
  a.Small_Arena_Material = NamedMaterial("Small Arena");
  a.Medium_Arena_Material = NamedMaterial("Medium Arena");
  a.Mid_Arena_Material = NamedMaterial("Mid Arena");
  a.Big_Arena_Blue = NamedMaterial("Big Arena Blue");
  // Each list comes from its own content folder; a folder with nothing to load leaves its list
  // empty.
  a.ringTextures = TextureList("ArenaTextures/Rings");
  a.hofRingTextures = TextureList("ArenaTextures/GoldenRings");
  a.commercialTextures = TextureList("ArenaTextures/Commercial");
  a.bigArenaTextures = TextureList("ArenaTextures/BigArena");
  a.mediumArenaTextures = TextureList("ArenaTextures/MediumArena");
  a.smallArenaTextures = TextureList("ArenaTextures/SmallArena");
  a.midArenaTex = TextureList("ArenaTextures/MidArena");
  a.midArenaGITex = TextureList("ArenaTextures/MidArenaEmission");
  GameObject* boards = Make("CommercialBoards", nullptr);
  a.CommercialUPGO = Board("CommercialUP", boards);
  a.CommercialDownGO = Board("CommercialDown", boards);

  // Sounds: the ambient clips, the announcer, the three cheering players.
  a.AmbientSoundGO = s.ambient;
  // The looping is set on the source, not on a clip, so it holds for whichever ambient clip is put
  // there later.
  if (auto* ambient = s.ambient->GetComponent<engine::AudioSource>()) ambient->SetLoop(true);
  a.Gym_AmbientClip = engine::AudioClip::WithLength("Gym Ambient", 30.0f);
  a.Smal_Arena_Sound_Clip = engine::AudioClip::WithLength("Small Arena Crowd", 30.0f);
  a.Medium_Arena_Sound_Clip = engine::AudioClip::WithLength("Medium Arena Crowd", 30.0f);
  a.Big_Arena_Sound_Clip = engine::AudioClip::WithLength("Big Arena Crowd", 30.0f);
  a.Gym_Cheering = engine::AudioClip::WithLength("Gym Cheering", 4.0f);
  // It gets just an audio source here; BuildSounds finds it through AnnouncerGO and adds the
  // Announcer script with its clips.
  GameObject* announcer = Make("Announcer", s.soundsObject);
  announcer->AddComponent<engine::AudioSource>();
  a.AnnouncerGO = announcer;
  // The players sit on objects handed in by the scene, one for each fighter, while the final cheer
  // gets an object of its own below.
  a.CheeringSoundPlayer1 = Cheering(s.cheering1);
  a.CheeringSoundPlayer2 = Cheering(s.cheering2);
  GameObject* crowdEnd = Make("CrowdCheeringEnd", s.soundsObject);
  crowdEnd->AddComponent<engine::AudioSource>();
  a.CrowdCheeringEnd = Cheering(crowdEnd);
  if (s.ending != nullptr) s.ending->AnnouncerGO = announcer;

  // What an undressed fight keeps.
  if (s.director != nullptr) {
    // The medium arena's camera and crowds serve as starting values, so the director, ending and
    // skip scripts have something to show even if no arena is picked. All three must name the same
    // set, or the intro, its skipping and the ending would show different arenas.
    s.director->FirstStartCam = a.MediumArena_CamGO;
    s.director->Crowd3D = a.Crowd3D_MediumArena;
    s.director->Crowd2D = a.Crowd2D_MediumArena;
  }
  if (s.ending != nullptr) {
    s.ending->Crowd3D = a.Crowd3D_MediumArena;
    s.ending->Crowd2D = a.Crowd2D_MediumArena;
  }
  if (s.skip != nullptr) s.skip->StartCam = a.MediumArena_CamGO;
}

// Sets up the two fight cameras, then the get-up camera, then the volume that notices cameras in
// the ring. Both camera objects and both fighters must not be null.
void FightStagingParts::BuildFightCameras(const CameraScene& s) {
  struct View {
    GameObject* camera;
    float angle;
    engine::Vector3 offset;
  };
  // The side camera films the fighters across, the back camera from behind the player.
  const View views[] = {{s.sideCamera, 90.0f, {0.0f, 1.45f, 0.0f}}, {s.backCamera, 20.0f, {0.0f, 1.6f, 0.0f}}};
  for (const View& view : views) {
    auto* cam = view.camera->GetComponent<CameraScript>();
    // Tested before anything is added, so a camera without the script gets no shake child and no
    // trigger either.
    if (cam == nullptr) continue;
    cam->Player1 = s.player1;
    cam->Player2 = s.player2;
    cam->HeadPlayer1 = s.head1;
    cam->HeadPlayer2 = s.head2;
    cam->CameraAngle = view.angle;
    cam->AdjustOffset = view.offset;
    // Null when the camera has no animator, so the animator must be added before this call for the
    // shake to be found.
    cam->CamShakeAnimator = view.camera->GetComponent<engine::Animator>();
    // The shake clips move this child, never the object the camera script places.
    Make("CamShake", view.camera);
    GameObject* trigger = Make("CamCollider", view.camera);
    // The tag lets the ring's volume tell cameras from other colliders such as the fighters.
    trigger->SetTag(CamInside::CamTag);
    auto* sphere = trigger->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    sphere->SetIsTrigger(true);
    // Kinematic, so that gravity and pushes cannot carry the trigger away from the camera it hangs
    // on.
    trigger->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  }
  // The get-up camera both fighters show: it looks at the downed one.
  auto* health = s.player1->GetComponent<HealthScript>();
  // The camera is found through the first fighter's health script, so that script must already
  // hold it; when the script, the camera or its component is missing, this step is skipped
  // quietly.
  GameObject* getUp = health != nullptr ? health->GettingUpCamGO.Get() : nullptr;
  if (auto* cam = getUp != nullptr ? getUp->GetComponent<GettingUpCam>() : nullptr) {
    cam->Player1GO = s.player1;
    cam->Player2GO = s.player2;
    cam->HeadPlayer1GO = s.head1;
    cam->HeadPlayer2GO = s.head2;
  }
  GameObject* inside = Make("CamInsideVolume", nullptr);
  inside->GetTransform().SetPosition(engine::Vector3(0.0f, 1.5f, 0.0f));
  auto* box = inside->AddComponent<engine::BoxCollider>();
  // With a half size of 4 the box is 8 by 3 by 8, and its centre at 1.5 makes it reach from 0 to 3
  // in height. It covers the floor's area up to the inner faces of the ropes.
  box->SetSize(engine::Vector3(s.ringHalfSize * 2.0f, 3.0f, s.ringHalfSize * 2.0f));
  box->SetIsTrigger(true);
  inside->AddComponent<CamInside>();
}

namespace {

// Makes a clip from a name and a length in seconds; 2 is the length of an ordinary spoken line.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 2.0f) {
  return engine::AudioClip::WithLength(name, seconds);
}

// "<name> 1" .. "<name> <count>".
Sounds::Clips Lines(const std::string& name, int count, float seconds = 2.0f) {
  Sounds::Clips lines;
  // Counts from 1 to count inclusive, so "Commentator Intro" with 3 gives "Commentator Intro 1" to
  // "Commentator Intro 3". A count of 0 gives an empty list.
  for (int i = 1; i <= count; ++i) lines.push_back(Clip(name + " " + std::to_string(i), seconds));
  return lines;
}

}  // namespace

// Relies on what BuildArena stored in the arena script. Run earlier, it would find no announcer,
// ambience or cheering players and would leave those parts out without a message.
void FightStagingParts::BuildSounds(const SoundScene& s) {
  Sounds& so = *s.sounds;
  so.BoxingBellSound = Clip("Boxing Bell", 1.5f);
  so.StartingSound = Clip("Fight Start Sting", 3.0f);
  so.StartingSoundMuayThai = Clip("Muay Thai Start", 3.0f);
  so.RoundEndsTapping = Clip("Ten Seconds Tapping", 1.0f);
  so.NewRoundSound = Clip("Between Rounds Music", 10.0f);
  so.MuayThaiBetweenTheRounds = Clip("Muay Thai Between Rounds", 10.0f);
  so.BoxLogoSound = Clip("Logo Sting", 1.5f);
  so.WinSound = Clip("Win Sting", 3.0f);
  so.CriticalHitSound = Clip("Critical Hit", 1.0f);
  so.CompleteCriticalSound = Clip("Critical Complete", 1.0f);
  // The count says how many variants there are of a line, and the optional last number gives their
  // shared length: here two clips of 4 seconds each.
  so.comWelcomeSounds = Lines("Commentator Welcome", 2, 4.0f);
  so.comCornerSounds = Lines("Commentator Corner", 2);
  so.comIntroSounds = Lines("Commentator Intro", 3, 4.0f);
  so.comPunchSounds = Lines("Commentator Punch", 4);
  so.comPunchBody = Lines("Commentator Body Shot", 2);
  so.comPunchHook = Lines("Commentator Hook", 2);
  so.comPunchUppercut = Lines("Commentator Uppercut", 2);
  so.comBlockSounds = Lines("Commentator Block", 3);
  so.comSounds = Lines("Commentator Filler", 3, 3.0f);
  so.criticalComSounds = Lines("Commentator Critical", 2);
  so.comClinchSounds = Lines("Commentator Clinch", 2);
  so.KnockdownComSounds = Lines("Commentator Knock-down", 2, 3.0f);
  so.GetUpFromKOComSounds = Lines("Commentator Gets Up", 2);
  so.TryingGetUpFromKOComSounds = Lines("Commentator Trying To Rise", 2);
  so.KOComSounds = Lines("Commentator Knock-out", 2, 3.0f);
  so.comBetweenTheRoundsSounds = Lines("Commentator Between Rounds", 3, 4.0f);
  so.comNextRoundSounds = Lines("Commentator Next Round", 2, 3.0f);

  // The ring announcer, on the arena's announcer object.
  if (GameObject* announcerObject = s.arena->AnnouncerGO.Get()) {
    auto* announcer = announcerObject->AddComponent<Announcer>();
    announcer->SS = s.director;
    announcer->welcomeBrawling = Clip("Announcer Welcome Brawling", 3.0f);
    announcer->WelcomeSound_Clip = Clip("Announcer Welcome", 4.0f);
    announcer->WelcomeSound1_Clip = Clip("Announcer Welcome Again", 4.0f);
    announcer->TKO_Sound_Clip = Clip("Announcer Technical Knock-out", 3.0f);
    announcer->KO_Sound_Clip = Clip("Announcer Knock-out", 3.0f);
    announcer->Winner_By_Decission = Clip("Announcer Decision", 3.0f);
    announcer->Winner_By_Submission = Clip("Announcer Submission", 3.0f);
  }

  // The ending's stings and the crowd's ambience at the end.
  if (Ending* ending = s.ending) {
    // An existing source is kept, since a second one would make it unclear which of them a lookup
    // by type returns.
    if (s.logic->GetComponent<engine::AudioSource>() == nullptr) s.logic->AddComponent<engine::AudioSource>();
    ending->KO_Sound = Clip("Knock-out Sting", 2.0f);
    ending->KO_Sound2 = Clip("Knock-out Sting 2", 2.0f);
    ending->LogoTransitionSound = Clip("Logo Transition", 1.0f);
    ending->EndingThemeSound = Clip("Ending Theme", 20.0f);
    // The knock-out stings get a source of their own, so they need not interrupt what the logic
    // object's source is playing.
    GameObject* stings = Make("KO_Sound_Source", s.soundsObject);
    stings->AddComponent<engine::AudioSource>();
    ending->KO_Sound_Source = stings;
    GameObject* ambience = s.arena->AmbientSoundGO.Get();
    if (ambience != nullptr) {
      auto* player = ambience->GetComponent<PlaySingleAudio>();
      // Reuses a player that is already there, so the ambient object does not end up with two;
      // either way its clip becomes the end cheer. The looping ambience set up by BuildArena stays
      // on the same object.
      if (player == nullptr) player = ambience->AddComponent<PlaySingleAudio>();
      player->SoundFile = Clip("Crowd Cheering End", 8.0f);
      ending->AmbientSoundGO = ambience;
    }
  }

  // The landed blows' crowd sounds, each fighter's on his cheering player.
  const struct {
    // Pairs each fighter with the player BuildArena made for him; swapping the pairs would make
    // the crowd answer from the wrong side.
    GameObject* fighter;
    PlaySingleAudio* cheering;
  } fighters[] = {{s.player1, s.arena->CheeringSoundPlayer1.Get()}, {s.player2, s.arena->CheeringSoundPlayer2.Get()}};
  for (const auto& f : fighters) {
    // A missing player skips that fighter alone, and the other one is still connected.
    if (f.cheering == nullptr) continue;
    // Adds a list of reactions beside the single cheering clip, which stays in SoundFile.
    f.cheering->soundFiles = Lines("Crowd Reaction", 3, 1.5f);
    // The health script is given the object that carries the player, not the player itself. A
    // fighter without the script still has his reactions loaded, but nothing here points to them.
    if (auto* health = f.fighter->GetComponent<HealthScript>()) health->CherringSoundGO = &f.cheering->GetGameObject();
  }
}

// Builds the flash as one panel on the canvas and gives it to the ending script. The picture, its
// animator and the hiding script sit on the same object, so switching that object off stops them
// together.
void FightStagingParts::BuildEndingFlash(Ending& ending, engine::GameObject& canvas) {
  GameObject* flash = SceneUi::Panel("EndingFlashingUI", &canvas, {0, 0}, {1280, 720}, false);
  auto* image = flash->AddComponent<engine::Image>();
  image->SetSprite(SceneUi::Picture("EndingFlashingUI", {1.0f, 1.0f, 1.0f, 0.6f}));
  // The picture lies over a 1280 by 720 area, so it must not catch pointer input meant for the
  // buttons beneath.
  image->SetRaycastTarget(false);
  // The script is pointed at its own object, so the flash can put itself away and the ending need
  // not do it.
  flash->AddComponent<HideObject>()->ObjectToHide = flash;
  flash->AddComponent<engine::Animator>()->LoadController("Animators/EndingFlash");
  ending.EndingFlashingUI = flash;
}

}  // namespace game
