/*
 * Builds a small fight scene in code, two fighters with controls, clock, mash bar, camera and
 * panels, and runs grapples through it from start to release. A test starts a clinch, takedown or
 * hold through the controller, the computer's AICombat or a Tackle, steps time, and reads
 * positions, animator states, flags and panels. Both Tackles point at the same bar, panels, camera
 * and controls, so a grapple started by one fighter shows on both sides. Several components are
 * disabled so that they act when called and not by themselves; a test that needs the controller's
 * frame work enables it. The between-rounds flag is static and outlives a scene, so it is lowered
 * at construction and after any test that raises it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/BodyModels.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight/PunchesReset.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/CameraScript.h"
#include "tests/engine/core/support/HeadlessTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Hears the defender's ground and clinch hit reactions (the health component's answer is the
// damage code's), with the pending damage at that moment.
class ReactionSpy : public engine::Component {
 public:
  // Binds Hit to the name the reaction is called by, so a call by name on the fighter's object
  // reaches the spy. Under another name the spy would record nothing.
  static void RegisterMethods(engine::MethodTable& table) { table.Add("Get_LifeGround", &ReactionSpy::Hit); }
  void Hit(int passiv) {
    passivs.push_back(passiv);
    // Copied at once, because the next strike overwrites the pending damage.
    pending.push_back(GetGameObject().GetComponent<game::HealthScript>()->LifeFloat2);
  }
  // The two lists grow together: entry i of both belongs to the same blow.
  std::vector<int> passivs;
  std::vector<float> pending;
};

// Plain pointers to the parts of one fighter. The struct does not free them, so it can be returned
// and copied by value.
struct Fighter {
  GameObject* root = nullptr;
  engine::Animator* animator = nullptr;
  game::Tackle* tackle = nullptr;
  game::LookAtScript* look = nullptr;
  game::HealthScript* health = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::CapsuleCollider* capsule = nullptr;
  ReactionSpy* spy = nullptr;
};

// Two fighters with the shipped animator controller standing 1.2 apart along z (the player at
// the origin facing +z), their grappling components, the controls, the mini-game bar, the
// camera and the round clock, wired as the fight scene wires them (spots included).
class TackleTest : public engine::HeadlessTest {
 protected:
  TackleTest() {
    game::PunchesReset::Register();
    logic = GameObject::Create("GameLogic");
    controls = logic->AddComponent<game::Controller>();
    // Disabled so that its frame work leaves the fighters alone; its methods still work when
    // called directly. The glide test and the button test switch it on.
    controls->SetEnabled(false);
    timer = logic->AddComponent<game::RoundTimer>();
    // Off, so that the time left stays exactly as a test sets it.
    timer->SetEnabled(false);
    touch = logic->AddComponent<game::TouchScript>();
    middle = GameObject::Create("RingMiddle")->AddComponent<game::MidPosition>();
    // The computer's plain clinch and the takedown button both require two fighters in the ring,
    // so that is the default and a test lowers it to see them refused.
    middle->PlayersInTheRing = 2;
    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->AddComponent<engine::Animator>()->LoadController("Animators/FightCamera");
    camera = cameraObject->AddComponent<game::CameraScript>();
    // The mash bar as shipped: 12 presses fill it; its start measures it and hides it.
    miniGameObject = GameObject::Create("CornerMiniGame");
    miniGame = miniGameObject->AddComponent<game::CornerMiniGame>();
    GameObject* bar = GameObject::Create("Bar");
    bar->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 200});
    miniGame->ProgressBarImg = bar->AddComponent<engine::Image>();
    miniGame->IntervallGet = 12.0f;
    miniGame->Interval = 0.25f;
    miniGame->HardTime = 0.8f;
    joystick = GameObject::Create("JoyStick");
    buttons = GameObject::Create("AttackButtons");
    groundBar = GameObject::Create("GroundBar");
    // The ground bar and both panels begin hidden, so finding a panel shown later proves that a
    // landing opened it.
    groundBar->SetActive(false);
    topPanel = GameObject::Create("GroundButtons1");
    topPanel->SetActive(false);
    bottomPanel = GameObject::Create("AllGround_Passiv");
    bottomPanel->SetActive(false);

    // 1.01 is the standing height, which a release has to restore; on the ground the tests expect
    // 0.973. The yaw of 180 turns the computer towards the player.
    player = MakeFighter("Player1", Vector3(0, 1.01f, 0), 0.0f, false);
    computer = MakeFighter("Player2", Vector3(0, 1.01f, 1.2f), 180.0f, true);
    player.look->OtherOpponent = computer.root;
    computer.look->OtherOpponent = player.root;
    // One pass for each fighter, with o as its opponent. The names do not all count the same way:
    // Player1GO and Player2GO are the player and the computer on both Tackles, while Player1AnimC
    // is the owner's animator and Player2AnimC the opponent's.
    for (Fighter* f : {&player, &computer}) {
      Fighter* o = f == &player ? &computer : &player;
      game::Tackle& t = *f->tackle;
      t.AiBool = f == &computer;
      t.Player1AnimC = f->animator;
      t.Player2AnimC = o->animator;
      t.Player1GO = player.root;
      t.Player2GO = computer.root;
      t.JoyStickGO = joystick;
      t.AllButtonsGO = buttons;
      t.GroundBarGO = groundBar;
      t.Activ_Ground_Bar = topPanel;
      t.Passiv_Ground_Bar = bottomPanel;
      t.CornerMiniGame = miniGameObject;
      t.ControllerScript = controls;
      t.CamScript = camera;
      t.touchscript = touch;
      t.DamageValue2 = -150.0f;
      t.Damage_RegularPunches = 50.0f;
      t.MultiplyDmgValue = -2.0f;
      // Both Tackles get both speeds, since either of them may run the stand-up restore for the
      // pair.
      t.Player1SpeedF = 1.2f;
      t.Player2SpeedF = 0.9f;
      // This spot and the three hold spots hang on the opponent and move with it, since the owner
      // is the one who takes them.
      t.TackleFinalPos = Spot("TackleFinalPos", o->root, Vector3(0, 0, 0.9f));
      t.GroundArmbarPos = &Spot("ArmbarPos", o->root, Vector3(0.35f, 0, 0.45f))->GetGameObject();
      t.GuitineStartPos = &Spot("GuitinePos", o->root, Vector3(0, 0, 0.55f))->GetGameObject();
      t.KneeBar_Start_Pos = &Spot("KneeBarPos", o->root, Vector3(-0.3f, 0, -0.6f))->GetGameObject();
      // The exception: it hangs on the owner, because here the owner lies underneath and the
      // opponent is put on the spot.
      t.EndGroundPosIdleGround = Spot("GroundIdlePos", f->root, Vector3(0, 0, 0.9f));
    }
    controls->PlayerAnimator = player.animator;
    controls->OtherPlayerAnimC = computer.animator;
    controls->touchscript = touch;
    controls->JoyStickGO = joystick;
    controls->roundTimerScript = timer;
    controls->camScript = camera;
    controls->CamScript = camera;
    controls->MiniGameBorderScript = miniGame;
    // 0.7 in front of the computer, the same distance at which a plain clinch start places the
    // player, so an undisturbed glide has nowhere to go.
    controls->ClinchStayPos = Spot("ClinchStayPos", computer.root, Vector3(0, 0, 0.7f));
    ai = computer.root->GetComponent<game::AICombat>();
    ai->AI_Animator = computer.animator;
    ai->Player1Animator = player.animator;
    ai->AI_LoockAtScript = computer.look;
    ai->playerLookAtScript = player.look;
    ai->TackleScript = computer.tackle;
    ai->MidPositionScript = middle;
    ai->ControllerPlayer1 = controls;
    ai->MiniGameBorderScript = miniGame;
    ai->CamScript = camera;
    ai->touchscript = touch;
    ai->JoyStickGO = joystick;
    ai->ClinchStayPos = Spot("AIClinchStayPos", player.root, Vector3(0, 0, 0.8f));
    ai->AIMovement = computer.root->GetComponent<game::AIMovement>();
    miniGame->Player_1 = player.root;
    miniGame->Player_2 = computer.root;
    miniGame->MainCamScript = camera;
    // Being static, the flag would otherwise carry over from an earlier test and suppress the
    // restores.
    game::StartScript::SetBetweenTheRoundBool(false);
    // One frame lets the components start, so the mash bar has its full height measured before a
    // test presses it.
    StepFrame();
  }

  Fighter MakeFighter(const std::string& name, Vector3 at, float yaw, bool computerSide) {
    Fighter f;
    f.root = GameObject::Create(name);
    f.root->GetTransform().SetPosition(at);
    f.root->GetTransform().SetEulerAngles(Vector3(0, yaw, 0));
    GameObject* model = GameObject::Create(name + "Model");
    game::BodyModels::Build(*model, "Base");
    // The model hangs under the root, so moving or turning the root takes the body along.
    model->GetTransform().SetParent(&f.root->GetTransform(), false);
    f.animator = f.root->AddComponent<engine::Animator>();
    // A fatal assertion returns without a value and so cannot be used in a function that returns a
    // Fighter; a failed load is therefore reported but does not stop the setup.
    EXPECT_TRUE(f.animator->LoadController("NewBoxerAC 1"));
    f.body = f.root->AddComponent<engine::Rigidbody>();
    // Without gravity, and kinematic at first, a fighter stays at the height a test gives it. The
    // release tests expect the kinematic flag to be off again.
    f.body->SetUseGravity(false);
    f.body->SetIsKinematic(true);
    f.capsule = f.root->AddComponent<engine::CapsuleCollider>();
    f.root->AddComponent<game::InputScript>()->SetEnabled(false);
    f.health = f.root->AddComponent<game::HealthScript>();
    f.health->SetEnabled(false);
    // Far above the biggest single blow worked out in these tests, which is 500.
    f.health->StartLife = f.health->life = 5000.0f;
    f.look = f.root->AddComponent<game::LookAtScript>();
    f.look->SetEnabled(false);
    f.tackle = f.root->AddComponent<game::Tackle>();
    if (computerSide) {
      f.root->AddComponent<game::AICombat>()->SetEnabled(false);
      f.root->AddComponent<game::AIMovement>()->SetEnabled(false);
    }
    // Has to share the object with the HealthScript, because the spy looks the pending damage up
    // there.
    f.spy = f.root->AddComponent<ReactionSpy>();
    return f;
  }

  // Turned by 180 against its parent, so a fighter put on a spot in front of the other one faces
  // it. The offset is in the parent's own axes, and positive z is in front of it.
  static engine::Transform* Spot(const std::string& name, GameObject* against, Vector3 local) {
    GameObject* spot = GameObject::Create(name);
    spot->GetTransform().SetParent(&against->GetTransform(), false);
    spot->GetTransform().SetLocalPosition(local);
    spot->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    return &spot->GetTransform();
  }

  static float Apart(const Fighter& a, const Fighter& b) {
    return (a.root->GetTransform().Position() - b.root->GetTransform().Position()).Magnitude();
  }
  // The tests ask for layer 2, where the grapple clips play and where "New State" means that no
  // grapple is running.
  static std::string State(const Fighter& f, int layer) { return f.animator->GetCurrentAnimatorStateInfo(layer).name; }
  // The event lock of the player's side; the computer's counterpart is the field of the same name
  // on AICombat.
  bool PlayerLocked() const { return player.root->GetComponent<game::InputScript>()->NoEventBool; }

  GameObject* logic = nullptr;
  game::Controller* controls = nullptr;
  game::RoundTimer* timer = nullptr;
  game::TouchScript* touch = nullptr;
  game::MidPosition* middle = nullptr;
  game::CameraScript* camera = nullptr;
  GameObject* miniGameObject = nullptr;
  game::CornerMiniGame* miniGame = nullptr;
  GameObject* joystick = nullptr;
  GameObject* buttons = nullptr;
  GameObject* groundBar = nullptr;
  GameObject* topPanel = nullptr;
  GameObject* bottomPanel = nullptr;
  Fighter player;
  Fighter computer;
  game::AICombat* ai = nullptr;
};

}  // namespace

// The player's starts put the player at the event's distance along the line that joined the
// fighters; the opponent does not move.
TEST_F(TackleTest, PlayerStartsPlaceThePlayerAgainstTheUnmovedOpponent) {
  struct Case {
    const char* name;
    bool knee;
    std::vector<std::int32_t> takedowns;  // empty: a clinch
    float distance;
  } cases[] = {{"clinch", false, {}, 0.7f},
               {"knee clinch", true, {}, 0.8f},
               {"slam", false, {1}, 1.35f},
               {"throw", false, {2}, 1.35f},
               {"trip", false, {3}, 1.35f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 0.6 and 0.8 make the starting distance exactly 1, so the direction from computer to player
    // is (0.6, -0.8). At 0.7 the player must stand at x = 0.42 and z = 0.8 - 0.56 = 0.24.
    player.root->GetTransform().SetPosition(Vector3(0.6f, 1.01f, 0.0f));
    computer.root->GetTransform().SetPosition(Vector3(0.0f, 1.01f, 0.8f));
    controls->TakeDownList = c.takedowns;
    // Back to the first entry, since the counter outlives a case and the lists here hold one
    // entry.
    controls->GroundTakeDown_Counter = 0;
    if (!c.takedowns.empty()) {
      controls->GroundTakeDowns();
    } else if (c.knee) {
      controls->Clinch_Knee_Kick();
    } else {
      controls->ClinchFunction();
    }
    EXPECT_NEAR(Apart(player, computer), c.distance, 1e-4f);
    const Vector3 p1 = player.root->GetTransform().Position();
    EXPECT_NEAR(p1.x, 0.6f * c.distance, 1e-4f) << "along the line 3-4-5 that joined them";
    EXPECT_NEAR(p1.z, 0.8f - 0.8f * c.distance, 1e-4f);
    const Vector3 p2 = computer.root->GetTransform().Position();
    EXPECT_NEAR(p2.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p2.z, 0.8f, 1e-4f);
    // Whichever start ran, the pair must be left in the same state: both sides locked, both
    // capsules triggers so that the bodies may overlap, both bodies kinematic and the stand-up
    // controls hidden.
    EXPECT_TRUE(PlayerLocked());
    EXPECT_TRUE(ai->NoEventBool);
    EXPECT_TRUE(player.capsule->IsTrigger() && computer.capsule->IsTrigger());
    EXPECT_TRUE(player.body->IsKinematic() && computer.body->IsKinematic());
    EXPECT_TRUE(ai->NoAttacksAIBool2);
    EXPECT_FALSE(buttons->ActiveSelf());
    EXPECT_FALSE(joystick->ActiveSelf());
    // Ends the glide a clinch start has begun, so it does not reach into the next case.
    controls->ClinchPosFixBool = false;
  }
}

TEST_F(TackleTest, FightersOnOnePointPutThePlayerOnTheOpponent) {
  // With no distance there is no line to place the player along. Dividing by that zero length
  // would give NaN, which the check below also rejects.
  computer.root->GetTransform().SetPosition(player.root->GetTransform().Position());
  controls->ClinchFunction();
  EXPECT_NEAR(Apart(player, computer), 0.0f, 1e-5f);
}

// After a clinch start the player turns to its clinch spot and glides onto it within 1.5 s.
TEST_F(TackleTest, ClinchGlidesThePlayerOntoItsSpot) {
  // The glide advances in the controller's frame update, so the controller must be on.
  controls->SetEnabled(true);
  controls->ClinchFunction();
  EXPECT_TRUE(controls->ClinchPosFixBool);
  const engine::Transform& spot = *controls->ClinchStayPos;
  EXPECT_NEAR(engine::Quaternion::Angle(player.root->GetTransform().Rotation(), spot.Rotation()), 0.0f, 0.5f);
  // The spot sits 0.7 in front of the computer, where the start put the player: move it aside
  // to see the glide.
  controls->ClinchStayPos->SetLocalPosition(Vector3(0.5f, 0.0f, 0.7f));
  StepSeconds(0.75f);
  // The spot was moved 0.5 aside. Under 0.45 the player has clearly set off, and over 0.02 it has
  // not simply jumped there.
  const float halfway = (player.root->GetTransform().Position() - spot.Position()).Magnitude();
  EXPECT_GT(halfway, 0.02f);
  EXPECT_LT(halfway, 0.45f);
  // 0.75 + 0.85 = 1.6 s, just past the end of the glide.
  StepSeconds(0.85f);
  EXPECT_FALSE(controls->ClinchPosFixBool);
  EXPECT_EQ(controls->SmoothF, 0.0f);
  const Vector3 stopped = player.root->GetTransform().Position();
  EXPECT_LT((stopped - spot.Position()).Magnitude(), 0.25f) << "most of the way";
  StepSeconds(0.5f);
  EXPECT_LT((player.root->GetTransform().Position() - stopped).Magnitude(), 1e-5f) << "the glide ends at 1.5 s";
}

TEST_F(TackleTest, PlainClinchSlowsTheClockOnlyInTheLastTenSeconds) {
  timer->TimeInt = 0;
  // 12 s lie outside the last ten and leave the speed at 1; 8 s give (8 - 0.49) * 0.125 = 0.93875.
  for (float left : {12.0f, 8.0f}) {
    timer->timer = left;
    // Reset for each start, or a speed slowed earlier would be taken for the result of this one.
    timer->slowdownspeed = 1.0f;
    controls->ClinchFunction();
    if (left > 10.0f) {
      EXPECT_EQ(timer->slowdownspeed, 1.0f);
    } else {
      EXPECT_NEAR(timer->slowdownspeed, (8.0f - 0.49f) * 0.125f, 1e-5f);
    }
  }
  timer->timer = 8.0f;
  timer->slowdownspeed = 1.0f;
  controls->Clinch_Knee_Kick();
  EXPECT_EQ(timer->slowdownspeed, 1.0f) << "the knee clinch leaves the clock";
}

TEST_F(TackleTest, TakedownsRunTheListRoundRobin) {
  // Entry 2 is the throw and entry 1 the slam, so three starts walk 2, 1 and then 2 again.
  controls->TakeDownList = {2, 1};
  std::vector<std::string> started;
  for (int i = 0; i < 3; ++i) {
    controls->GroundTakeDowns();
    // The animator needs a moment to get from the trigger into the clip, so the state is read a
    // little later.
    StepSeconds(0.12f);
    started.push_back(State(player, 2));
  }
  EXPECT_EQ(started, (std::vector<std::string>{"ThrowDownAttacker", "SlamAttacker", "ThrowDownAttacker"}));
  EXPECT_EQ(State(computer, 2), "ThrowDownDefender");
  EXPECT_TRUE(camera->Player1TopBool);
}

TEST_F(TackleTest, AnEmptyTakedownListStartsNothing) {
  // Nothing in the fixture fills TakeDownList. There is no entry to read, so the start must turn
  // back before it locks the player or moves the counter.
  controls->GroundTakeDowns();
  EXPECT_FALSE(PlayerLocked());
  EXPECT_EQ(controls->GroundTakeDown_Counter, 0);
}

// The computer's clinch: guarded by distance, ring and event lock; the player stays where it is.
TEST_F(TackleTest, ComputerClinchGuardsAndPlacement) {
  // The plain clinch needs a distance strictly between 0.35 and 1.5, two fighters in the ring and
  // no event lock. The knee clinch starts in spite of the lock, yet is still refused at 1.5.
  struct Case {
    float distance;
    int inRing;
    bool locked;
    bool knee;
    bool starts;
  } cases[] = {{1.5f, 2, false, false, false}, {0.35f, 2, false, false, false}, {1.2f, 1, false, false, false},
               {1.2f, 2, true, false, false},  {1.2f, 2, false, false, true},   {1.2f, 2, true, true, true},
               {1.5f, 2, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " " << c.inRing << " " << c.locked << " " << c.knee);
    player.root->GetTransform().SetPosition(Vector3(0, 1.01f, 0));
    computer.root->GetTransform().SetPosition(Vector3(0, 1.01f, 1.2f));
    // Written by hand because the LookAtScript is disabled. The fighters really stand 1.2 apart in
    // all cases, which shows that the guard goes by this field.
    computer.look->Distance = c.distance;
    middle->PlayersInTheRing = c.inRing;
    ai->NoEventBool = c.locked;
    // The player's lock is what tells a start from a refusal below, so it must be open before the
    // call, and the animator is put back so that the last grapple does not linger.
    player.root->GetComponent<game::InputScript>()->NoEventBool = false;
    player.animator->Rebind();
    c.knee ? ai->Clinch_Knee_Kick() : ai->ClinchFunction();
    EXPECT_EQ(PlayerLocked(), c.starts);
    if (!c.starts) continue;
    EXPECT_NEAR(player.root->GetTransform().Position().z, 0.0f, 1e-5f);
    // The computer is the one that moves, to 0.8 from the player or 0.95 for the knee clinch, the
    // reverse of the player's own starts.
    EXPECT_NEAR(Apart(player, computer), c.knee ? 0.95f : 0.8f, 1e-4f);
    // Attacker and defender get neighbouring values: 200 and 201 for the plain clinch, 202 and 203
    // for the knee clinch.
    EXPECT_EQ(computer.animator->GetInteger("SubmissionInt"), c.knee ? 202 : 200);
    EXPECT_EQ(player.animator->GetInteger("SubmissionInt"), c.knee ? 203 : 201);
    EXPECT_EQ(ai->GroundTimerF, -30.0f);
  }
}

// Clinch strikes: the player's hit harder the fuller the bar, the computer's the weaker the
// player's mashing; a ground special or plain ground blow carries DamageValue2.
TEST_F(TackleTest, ClinchStrikeDamage) {
  game::HealthScript& computerHealth = *computer.health;
  // Says whose clinch it is, and so whether the strike is scaled by the bar or by
  // RegenPowerClinch_AI.
  miniGame->Player1_Started_Clinch = true;
  player.tackle->Player1GroundAttack(700);
  EXPECT_FLOAT_EQ(computerHealth.LifeFloat2, 0.0f) << "an empty bar does no damage";
  // IntervallGet is 12, so twelve presses fill the bar. The assertion makes sure of it before the
  // next strike counts on a full factor.
  for (int press = 0; press < 12; ++press) miniGame->ButtonPushEnergy();
  ASSERT_FLOAT_EQ(miniGame->BarHeight(), miniGame->MaxSizeF);
  player.tackle->Player1GroundAttack(700);
  // Full bar: -2 * 50 * 4 = -400. For the computer the factor 1.25 makes it -500. The value
  // replaces the pending damage and is not added to it.
  EXPECT_FLOAT_EQ(computerHealth.LifeFloat2, -2.0f * 50.0f * 4.0f);
  miniGame->Player1_Started_Clinch = false;
  miniGame->RegenPowerClinch_AI = 1.25f;
  computer.tackle->Player1GroundAttack(700);
  EXPECT_FLOAT_EQ(player.health->LifeFloat2, -2.0f * 1.25f * 50.0f * 4.0f);
  // The flag turns the same 700 strike into a special that carries DamageValue2, and that one
  // strike uses it up.
  player.tackle->SpecialGroundPunches = true;
  player.tackle->Player1GroundAttack(700);
  EXPECT_FLOAT_EQ(computerHealth.LifeFloat2, -150.0f);
  EXPECT_FALSE(player.tackle->SpecialGroundPunches);
  player.tackle->Player1GroundAttack(1);
  EXPECT_FLOAT_EQ(computerHealth.LifeFloat2, -150.0f);
}

// The release: upright at once, the stand-up fight after the delay, the event lock 1.5 s after
// the release began; a round end in between leaves the restore to the round reset.
TEST_F(TackleTest, ReleaseTimelines) {
  struct Case {
    float delay;
    bool roundEnds;
    bool gameOver;
  } cases[] = {{0.35f, false, false}, {0.35f, true, false}, {1.4f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delay << " " << c.roundEnds << " " << c.gameOver);
    controls->ClinchFunction();
    controls->ClinchPosFixBool = false;
    // Pitch 10 and roll 5 have to go and the yaw of 30 has to stay, so the fighter stands upright
    // without turning away.
    player.root->GetTransform().SetEulerAngles(Vector3(10, 30, 5));
    player.root->GetTransform().SetPosition(Vector3(0, 0.973f, 0));
    player.tackle->GameOverBool = c.gameOver;
    player.tackle->EndGroundDelay(c.delay);
    EXPECT_NEAR(player.root->GetTransform().Position().y, 1.01f, 1e-5f);
    EXPECT_NEAR(computer.root->GetTransform().Position().y, 1.01f, 1e-5f);
    const Vector3 angles = player.root->GetTransform().EulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 0.01f);
    EXPECT_NEAR(angles.y, 30.0f, 0.01f);
    // Set after the release has begun and before the delay is over, because the pending restore
    // looks at the flag when it falls due.
    game::StartScript::SetBetweenTheRoundBool(c.roundEnds);
    // The two steps straddle the delay: 0.05 s before it nothing is restored, 0.05 s after it
    // everything is.
    StepSeconds(c.delay - 0.05f);
    EXPECT_FALSE(ai->Enabled());
    StepSeconds(0.1f);
    EXPECT_EQ(ai->Enabled(), !c.roundEnds) << "the stand-up restore";
    EXPECT_EQ(buttons->ActiveSelf(), !c.roundEnds && !c.gameOver);
    if (!c.roundEnds) {
      EXPECT_FALSE(player.tackle->GameOverBool) << "every restore clears it";
      EXPECT_FALSE(player.body->IsKinematic());
      EXPECT_FALSE(player.capsule->IsTrigger());
    }
    // With a delay of 0.35 the release is 0.40 s old here and 1.40 s after this step, when the
    // lock still holds; the next step takes it to 1.60 s.
    StepSeconds(1.35f - c.delay);
    EXPECT_TRUE(PlayerLocked());
    StepSeconds(0.2f);
    EXPECT_FALSE(PlayerLocked()) << "the lock clears 1.5 s after the release began";
    EXPECT_FALSE(ai->NoEventBool);
    // Undoes what this case switched on, so the next one sees its own restore and not the last.
    game::StartScript::SetBetweenTheRoundBool(false);
    ai->SetEnabled(false);
    buttons->SetActive(false);
  }
}

// The stand-up restore gives each fighter its own animation speed, whichever Tackle runs it.
TEST_F(TackleTest, RestoreGivesEachFighterItsOwnSpeed) {
  // On the computer's Tackle, Player1AnimC is the computer's own animator. A restore that paired
  // Player1SpeedF with that field would swap the two speeds. The parameter differs too: "Speed"
  // for the player, "MovementSpeed" for the computer.
  for (game::Tackle* t : {player.tackle, computer.tackle}) {
    t->EndGround();
    EXPECT_FLOAT_EQ(player.animator->GetFloat("Speed"), 1.2f);
    EXPECT_FLOAT_EQ(computer.animator->GetFloat("MovementSpeed"), 0.9f);
  }
}

TEST_F(TackleTest, SubmissionsRunTheListAndAnEmptyListNone) {
  player.tackle->SubmissionList = {1, 2, 3};
  std::vector<int> kinds;
  for (int i = 0; i < 4; ++i) {
    player.tackle->RandomSubmission();
    kinds.push_back(miniGame->SubmissionEventInt);
  }
  // The list entry is not the event number: 1, 2 and 3 select the events 1, 5 and 4, and the
  // fourth call wraps to the first entry.
  EXPECT_EQ(kinds, (std::vector<int>{1, 5, 4, 1}));
  EXPECT_TRUE(miniGame->ArmBarBool && miniGame->KneeBarBool && miniGame->GuitineBool);
  EXPECT_TRUE(camera->Armbar_Cam_Bool && camera->Knee_Bar_Cam_Bool && camera->Guitine_Cam_Bool);
  // Cleared first, so a 0 afterwards can only mean that nothing was selected.
  miniGame->SubmissionEventInt = 0;
  computer.tackle->RandomSubmission();
  EXPECT_EQ(miniGame->SubmissionEventInt, 0) << "an empty list selects nothing";
  computer.tackle->TutorialBool = true;
  computer.tackle->RandomSubmission();
  EXPECT_EQ(miniGame->SubmissionEventInt, 4) << "the tutorial's guillotine";
}

TEST_F(TackleTest, HammersAndElbowsAlternateFromTheRightOnTheirOwnCounters) {
  std::vector<std::string> states;
  auto strike = [&](bool hammer) {
    // Back to the idle before every strike, so the state read afterwards comes from that strike
    // alone.
    player.animator->Play("IdleAttacker", 2);
    StepFrame();
    hammer ? player.tackle->HammerSlamGroundF() : player.tackle->ElbowGround();
    StepSeconds(0.1f);
    states.push_back(State(player, 2));
  };
  strike(true);
  strike(false);
  strike(true);
  strike(false);
  // Both kinds begin on the right and have their left on the second turn. A counter shared by the
  // two would have given right, left, right, left.
  EXPECT_EQ(states, (std::vector<std::string>{"GRHammerRight", "GRElbowRight", "GRHammerLeft", "GRElbowLeft"}));
  EXPECT_TRUE(player.tackle->SpecialGroundPunches);
  EXPECT_TRUE(player.tackle->RegularAttacksBool);
}

TEST_F(TackleTest, PositionCorrectionsByFighter) {
  for (Fighter* f : {&player, &computer}) {
    const Vector3 before = f->root->GetTransform().Position();
    // Taken before the call, because the call also turns the fighter and the step goes along the
    // old heading.
    const Vector3 forward = f->root->GetTransform().Forward();
    const float yaw = f->root->GetTransform().EulerAngles().y;
    f->tackle->CorrectyMyPosB();
    const Vector3 moved = f->root->GetTransform().Position() - before;
    EXPECT_NEAR(engine::Vector3::Dot(moved, forward), f == &computer ? 0.4f : 0.35f, 1e-4f);
    // Adding 360 before the remainder keeps the turn positive when the yaw wraps: from 350 to 15
    // the difference is -335, which becomes 25.
    EXPECT_NEAR(std::fmod(f->root->GetTransform().EulerAngles().y - yaw + 360.0f, 360.0f), 25.0f, 0.01f);
  }
  const Vector3 before = computer.root->GetTransform().Position();
  const Vector3 forward = computer.root->GetTransform().Forward();
  computer.tackle->Correcty_MY_POSITION();
  // This correction is delayed: nothing has moved at 0.3 s, and at 0.4 s the computer stands 0.1
  // further back.
  StepSeconds(0.3f);
  EXPECT_NEAR((computer.root->GetTransform().Position() - before).Magnitude(), 0.0f, 1e-5f);
  StepSeconds(0.1f);
  EXPECT_NEAR(engine::Vector3::Dot(computer.root->GetTransform().Position() - before, forward), -0.1f, 1e-4f);
}

// A forced end after the fight has ended stands both fighters up without the stand-up buttons.
TEST_F(TackleTest, ForcedEndAfterTheFightKeepsTheButtonsHidden) {
  // Holds the buttons back for one restore, which then clears it; that is why the second forced
  // end below brings them back.
  player.tackle->GameOverBool = true;
  buttons->SetActive(false);
  player.root->GetTransform().SetPosition(Vector3(0, 0.973f, 0));
  player.tackle->DeactivateGround();
  EXPECT_FALSE(buttons->ActiveSelf());
  EXPECT_FALSE(player.tackle->GameOverBool);
  EXPECT_NEAR(player.root->GetTransform().Position().y, 1.01f, 1e-5f);
  EXPECT_TRUE(player.animator->GetBool("RejectTacle"));
  // Layer 8 is weighted 0.9 while the pair is on the ground, so standing up must take it back to
  // 0.
  EXPECT_EQ(player.animator->GetLayerWeight(8), 0.0f);
  player.tackle->DeactivateGround();
  EXPECT_TRUE(buttons->ActiveSelf()) << "without the ending the buttons come back";
}

// A clinch through its clips: the attacker's strikes set the pending damage just before the
// defender's clinch idle applies it; the release clears "SubmissionInt" and the layer rests.
TEST_F(TackleTest, AClinchRunsThroughItsClips) {
  controls->ClinchFunction();
  for (int press = 0; press < 6; ++press) miniGame->ButtonPushEnergy();
  StepSeconds(0.12f);
  EXPECT_EQ(State(player, 2), "ClinchIdleAttacker");
  EXPECT_EQ(State(computer, 2), "ClinchIdleDefnder");
  StepSeconds(2.6f);
  // Fatal, since calling front() on an empty list would be undefined.
  ASSERT_GE(computer.spy->passivs.size(), 2u);
  EXPECT_EQ(computer.spy->passivs.front(), 700);
  // Half a bar, shrinking since: less than half a full bar's blow.
  EXPECT_LT(computer.spy->pending.front(), 0.0f);
  // A full blow would be -400, so the first one has to lie between 0 and -200.
  EXPECT_GT(computer.spy->pending.front(), -2.0f * 0.5f * 50.0f * 4.0f);
  EXPECT_TRUE(player.spy->passivs.empty()) << "the attacker takes no clinch blows";
  // The struggle's time runs out and ends the clinch.
  ASSERT_TRUE(StepUntil([&] { return player.animator->GetInteger("SubmissionInt") == 500; }, 2.0f));
  StepSeconds(0.12f);
  EXPECT_EQ(State(player, 2), "GrappleRelease");
  StepSeconds(1.3f);
  EXPECT_EQ(player.animator->GetInteger("SubmissionInt"), 0);
  EXPECT_EQ(computer.animator->GetInteger("SubmissionInt"), 0);
  EXPECT_EQ(State(player, 2), "New State");
  EXPECT_EQ(State(computer, 2), "New State");
  EXPECT_FALSE(player.body->IsKinematic());
}

// A takedown through its clips: the grab nearly stops both clips, the bar filled lets them run
// to the landing, the top fighter strikes and the one underneath takes the blow.
TEST_F(TackleTest, ATakedownRunsThroughItsClips) {
  controls->TakeDownList = {1};
  controls->GroundTakeDowns();
  StepSeconds(0.12f);
  EXPECT_EQ(State(player, 2), "SlamAttacker");
  EXPECT_EQ(State(computer, 2), "SlamDefender");
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(player.animator->Speed(), 0.05f) << "the grab";
  EXPECT_FLOAT_EQ(computer.animator->Speed(), 0.05f);
  EXPECT_TRUE(miniGameObject->ActiveSelf());
  // At a speed of 0.05 a whole second moves the clip on by only 0.05 s, which gives the player
  // time to mash.
  StepSeconds(1.0f);
  EXPECT_EQ(State(player, 2), "SlamAttacker") << "still creeping while the player mashes";
  // No time is stepped between the presses and the next two checks, so the filling press itself
  // lowers the player to ground height and gives the clip its speed back.
  for (int press = 0; press < 12; ++press) miniGame->ButtonPushEnergy();
  EXPECT_NEAR(player.root->GetTransform().Position().y, 0.973f, 1e-5f) << "the bar filled: the takedown goes through";
  EXPECT_FLOAT_EQ(player.animator->Speed(), 1.0f);
  EXPECT_TRUE(StepUntil([&] { return State(player, 2) == "IdleAttacker"; }, 3.0f));
  StepSeconds(0.1f);
  EXPECT_EQ(State(computer, 2), "IdleDefender");
  // Who is on top is kept in several places, on AICombat and on the Tackle, and the panel shown
  // has to agree with them.
  EXPECT_TRUE(ai->GroundBool2);
  EXPECT_FALSE(ai->AI_IsON_TOP_Ground_Bool);
  EXPECT_FALSE(player.tackle->Player1_LAY_On_Ground_Bool);
  EXPECT_TRUE(topPanel->ActiveSelf());
  EXPECT_FALSE(bottomPanel->ActiveSelf());
  EXPECT_TRUE(camera->GroundBool);
  EXPECT_NEAR(player.animator->GetLayerWeight(8), 0.9f, 1e-5f);
  EXPECT_NEAR(computer.root->GetTransform().Position().y, 0.973f, 1e-5f);
  // Read only now, because the spot hangs on the computer and follows it. The height is left out
  // of the comparison.
  const Vector3 spot = player.tackle->TackleFinalPos->Position();
  EXPECT_NEAR(player.root->GetTransform().Position().x, spot.x, 1e-4f);
  EXPECT_NEAR(player.root->GetTransform().Position().z, spot.z, 1e-4f);
  // A ground punch: the button sets its trigger on both fighters.
  player.animator->SetTrigger("GroundJabRight");
  computer.animator->SetTrigger("GroundJabRight");
  StepSeconds(0.8f);
  // Exactly one blow, reported as 1 for a right jab and carrying DamageValue2.
  ASSERT_EQ(computer.spy->passivs, std::vector<int>{1});
  EXPECT_FLOAT_EQ(computer.spy->pending.front(), -150.0f);
  EXPECT_EQ(State(player, 2), "IdleAttacker");
  // A round end forces both up.
  player.tackle->DeactivateGround();
  StepFrames(10);
  EXPECT_EQ(State(player, 2), "New State");
  EXPECT_EQ(State(computer, 2), "New State");
}

// The computer's takedown lands with the computer on top: the player, underneath, punches up
// and the blow lands on the computer, whose reaction applies it; both go back to their idles.
TEST_F(TackleTest, ThePlayerUnderneathPunchesUpAtTheComputerOnTop) {
  // The computer's takedown is put together by hand: the struggle is opened first, then each
  // fighter gets the trigger for its half of the pair of clips.
  miniGame->AI_TackleDown();
  computer.animator->SetTrigger("SlamAttacker");
  player.animator->SetTrigger("SlamDefender");
  // Nobody mashes: the computer's takedown goes through and its clip lands the pair.
  ASSERT_TRUE(StepUntil([&] { return State(computer, 2) == "IdleAttacker"; }, 8.0f));
  StepSeconds(0.1f);
  EXPECT_EQ(State(player, 2), "IdleDefender");
  EXPECT_TRUE(ai->AI_IsON_TOP_Ground_Bool);
  EXPECT_TRUE(player.tackle->Player1_LAY_On_Ground_Bool);
  EXPECT_TRUE(computer.tackle->Player1_LAY_On_Ground_Bool);
  EXPECT_TRUE(bottomPanel->ActiveSelf());
  EXPECT_FALSE(topPanel->ActiveSelf());
  for (const char* trigger : {"GroundJabUpLeft", "GroundJabUpRight"}) {
    player.animator->SetTrigger(trigger);
    // Both animators need the trigger, because the punch and the reaction to it are separate clips
    // that run side by side.
    computer.animator->SetTrigger(trigger);
    StepSeconds(0.1f);
    EXPECT_EQ(State(player, 2), std::string(trigger) == "GroundJabUpLeft" ? "Ground_UpLeftJab" : "Ground_UpRightJab");
    StepSeconds(0.8f);
    EXPECT_EQ(State(player, 2), "IdleDefender");
    EXPECT_EQ(State(computer, 2), "IdleAttacker");
  }
  // A left jab is reported as 2 and a right jab as 1, in the order of the triggers above.
  EXPECT_EQ(computer.spy->passivs, (std::vector<int>{2, 1})) << "the blows land on the computer";
  EXPECT_FLOAT_EQ(computer.spy->pending.front(), -150.0f);
  EXPECT_TRUE(player.spy->passivs.empty());
}

// A refused takedown leaves its clips and never lands.
TEST_F(TackleTest, ARefusedTakedownStandsBothUp) {
  // Entry 3 is the trip. No button is pressed after the start, so the bar never fills.
  controls->TakeDownList = {3};
  controls->GroundTakeDowns();
  // Nobody mashes: the struggle times out after 2.5 s.
  ASSERT_TRUE(StepUntil([&] { return player.animator->GetBool("RejectTacle"); }, 3.0f));
  StepSeconds(0.12f);
  EXPECT_EQ(State(player, 2), "TakedownRefused");
  EXPECT_NEAR(player.root->GetTransform().Position().y, 1.01f, 1e-5f);
  StepSeconds(1.5f);
  EXPECT_EQ(State(player, 2), "New State");
  EXPECT_FALSE(ai->GroundBool2) << "no landing";
  // Stays set after both have stood up, so it tells that a takedown was refused or broken off, not
  // that a refusal is still playing.
  EXPECT_TRUE(player.animator->GetBool("RejectTacle"));
  EXPECT_TRUE(ai->Enabled()) << "standing again";
}

// The computer on top: the player's underneath panel and flags.
TEST_F(TackleTest, ComputerLandingOnTopShowsThePlayersUnderneathPanel) {
  computer.tackle->ActivateGroundLogic();
  EXPECT_TRUE(bottomPanel->ActiveSelf());
  EXPECT_FALSE(topPanel->ActiveSelf());
  // Both Tackles carry the same value, since the flag says that the player lies underneath and not
  // that the Tackle's owner does.
  EXPECT_TRUE(player.tackle->Player1_LAY_On_Ground_Bool);
  EXPECT_TRUE(computer.tackle->Player1_LAY_On_Ground_Bool);
  EXPECT_TRUE(ai->AI_IsON_TOP_Ground_Bool);
}

// The special buttons serving as clinch or takedown buttons: usable between 0.35 and 1.5, a
// takedown also only with both fighters in the ring, neither while the opponent grapples.
TEST_F(TackleTest, GroundButtonsAreUsableOnlyAtGrapplingDistance) {
  auto clinchPicture = engine::Sprite::Create(engine::Texture2D::WhiteTexture());
  player.health->ClinchImage = clinchPicture;
  auto makeButton = [](const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    return object;
  };
  GameObject* clinch = makeButton("ClinchSpecial");
  // The controller knows a clinch button by its picture: this one shows the player's ClinchImage,
  // while the other has no such picture and counts as a takedown.
  clinch->GetComponent<engine::Image>()->SetSprite(clinchPicture);
  GameObject* takedown = makeButton("Takedown");
  controls->GroundBtnGO2 = clinch;
  controls->GroundBtnGO3 = takedown;
  controls->MidPositionScript = middle;
  // The buttons are brought up to date in the controller's frame update, hence the frame stepped
  // in each case.
  controls->SetEnabled(true);
  // Both ends are excluded, so exactly 1.5 and exactly 0.35 switch off both buttons. A fighter
  // outside the ring blocks just the takedown.
  struct Case {
    float distance;
    int inRing;
    bool opponentGrapples;
    bool clinchUsable, takedownUsable;
  } cases[] = {{1.0f, 2, false, true, true},
               {1.0f, 1, false, true, false},
               {1.5f, 2, false, false, false},
               {0.35f, 2, false, false, false},
               {1.0f, 2, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " " << c.inRing << " " << c.opponentGrapples);
    player.look->Distance = c.distance;
    middle->PlayersInTheRing = c.inRing;
    // A ground idle on layer 2 stands for an opponent who is grappling, "New State" for one who is
    // free.
    computer.animator->Play(c.opponentGrapples ? "IdleDefender" : "New State", 2);
    StepFrame();
    EXPECT_EQ(clinch->GetComponent<engine::Button>()->Enabled(), c.clinchUsable);
    EXPECT_EQ(takedown->GetComponent<engine::Button>()->Enabled(), c.takedownUsable);
    EXPECT_EQ(takedown->GetComponent<engine::Image>()->GetColor().r, c.takedownUsable ? 1.0f : 0.5f);
  }
}

// A hold opens its damage struggle 3 s later (the hold of "SubmissionInt" 5 and 6 after 5 s),
// unless the round has ended meanwhile.
TEST_F(TackleTest, HoldsOpenTheirDamageStruggleLaterUnlessTheRoundEnded) {
  struct Case {
    const char* name;
    bool computerHolds;
    bool plainHold;     // Submission3
    float roundEndsAt;  // 0: it does not
  } cases[] = {{"armbar", false, false, 0.0f},
               {"armbar, round over at 2 s", false, false, 2.0f},
               {"computer's guillotine", true, false, 0.0f},
               {"hold 5/6", false, true, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one bar, so its flags are cleared and its object hidden before each hold.
    miniGame->ResetMiniBarAll();
    miniGameObject->SetActive(false);
    game::Tackle& holder = c.computerHolds ? *computer.tackle : *player.tackle;
    const float opensAt = c.plainHold ? 5.0f : 3.0f;
    if (c.plainHold) {
      holder.Submission3();
      StepSeconds(0.12f);
      EXPECT_EQ(State(player, 2), "HoldAttacker");
      EXPECT_EQ(State(computer, 2), "HoldDefender");
    } else if (c.computerHolds) {
      holder.Submission4();
    } else {
      holder.Submission1();
    }
    // The player's hold opens the Player1 struggle and the computer's the Player2 one. A reference
    // is needed, because the flag is read again after time has passed.
    bool& opened = c.computerHolds ? miniGame->Player2_DMG_MiniGame : miniGame->Player1_DMG_MiniGame;
    if (c.roundEndsAt > 0.0f) {
      StepSeconds(c.roundEndsAt);
      game::StartScript::SetBetweenTheRoundBool(true);
    }
    // The two steps straddle the opening. With the round over at 2 s the checks fall at 2.85 and
    // 3.05 s; the plain hold has already run 0.12 s, so its first check comes at 4.97 s, still
    // short of 5.
    StepSeconds(opensAt - 0.15f - c.roundEndsAt);
    EXPECT_FALSE(opened);
    StepSeconds(0.2f);
    EXPECT_EQ(opened, c.roundEndsAt == 0.0f);
    // Lowered again, or the static flag would keep the following holds from opening.
    game::StartScript::SetBetweenTheRoundBool(false);
  }
}

// The ground clinch from underneath opens the struggle of the one the player plays: on the
// computer's Tackle the player on top keeps the fight down, on the player's the player gets up.
TEST_F(TackleTest, GroundClinchFromUnderneathOpensTheStruggleOfThePlayersSide) {
  for (bool playerUnderneath : {false, true}) {
    SCOPED_TRACE(playerUnderneath);
    miniGame->ResetMiniBarAll();
    // The one underneath makes the call, and which Tackle that is decides whose struggle opens.
    game::Tackle& bottom = playerUnderneath ? *player.tackle : *computer.tackle;
    Fighter& top = playerUnderneath ? computer : player;
    // Shown beforehand, so that their being hidden afterwards is the work of the call.
    buttons->SetActive(true);
    groundBar->SetActive(true);
    bottom.Submission2(playerUnderneath ? 2 : 0);
    EXPECT_FALSE(buttons->ActiveSelf());
    EXPECT_FALSE(groundBar->ActiveSelf());
    EXPECT_TRUE(miniGameObject->ActiveSelf());
    EXPECT_EQ(miniGame->PlayerGetTackledContinue, !playerUnderneath);
    EXPECT_EQ(miniGame->PlayerPlayer_On_Ground, playerUnderneath);
    // The spot belongs to the fighter underneath, 0.9 in front of it, and it is the one on top who
    // is moved there.
    const Vector3 spot = bottom.EndGroundPosIdleGround->Position();
    EXPECT_NEAR((top.root->GetTransform().Position() - spot).Magnitude(), 0.0f, 1e-4f) << "the top fighter on the spot";
    StepSeconds(0.12f);
    EXPECT_EQ(State(top, 2), "GroundClinchTop");
  }
}

// The top fighter lets go: half a second later both are released and stand 2 s after that.
TEST_F(TackleTest, LettingGoFromTopReleasesAfterHalfASecond) {
  // Raised by hand in place of a landing, so that finding it false later shows the release took
  // the camera off the ground.
  camera->GroundBool = true;
  player.tackle->GetOutOfGround_FromTop();
  // The checks fall at 0.45 and 0.55 s, one on each side of the half second.
  StepSeconds(0.45f);
  EXPECT_NE(player.animator->GetInteger("SubmissionInt"), 500);
  StepSeconds(0.1f);
  EXPECT_EQ(computer.animator->GetInteger("SubmissionInt"), 500);
  EXPECT_FALSE(camera->GroundBool);
  EXPECT_FLOAT_EQ(player.tackle->DelayTimeF, 2.0f);
}
