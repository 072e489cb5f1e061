#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/fight/MoveMeter.h"
#include "game/fight/StaminaRules.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class RectTransform;
class SkinnedMeshRenderer;
class Sprite;
class Text;
class Texture;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

class AICombat;
class AIMovement;
class CameraScript;
class Controller;
class CornerMiniGame;
class CountDown;
class Ending;
class HitScript;
class InputScript;
class LookAtScript;
class PlaySingleAudio;
class RoundPoints;
class RoundTimer;
class StartScript;
class TouchScript;
class TutorialScript;

// Health, stamina and the critical counter of one fighter: takes in every standing hit, draws
// the fighter's bars, and runs critical events, knock-downs and knock-outs.
class HealthScript : public engine::Component {
 public:
  // StartEnergy never sinks below this within a round (it divides stamina fractions).
  static constexpr float MinStartEnergy = StaminaRules::MinStartEnergy;

  HealthScript();

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void FixedUpdate() override;

  // The standing hit, from the hitbox that landed (null: no impact particles).
  void GetLife2(HitScript* attackHit);
  // A ground blow, clinch strike or submission tick whose damage the attacker wrote into
  // LifeFloat2. PassivInt: 1, 2 ground blows; 3, 4 holds; 500 a mash tick; 700 a clinch strike.
  void Get_LifeGround(std::int32_t PassivInt);
  // The ground special meter's count and its six buttons.
  void ResetGroundBtns();
  void UpdateLife();
  void RecoveryDamageF(float RecoveryHealth);
  void PauseRegen();
  void WaitWithRegenCounter();
  void GetExtraDamageFunc(float Duration);
  engine::Routine GetExtraDamage(float Time);
  void Restart();
  void SetLifeBarWidth(engine::Image* bar, engine::RectTransform* rect, float width);

  void PlayPunchSound();
  void PlayPunchSoundGround();
  void PlayBlockSound();
  void KO_SoundF();
  void PlayParticleSound();

  // Stamina.
  // Also every stamina gain (combo, streak, critical event): bounded, pauses regeneration.
  void GetEnergy(float EnergyLoose);
  void StromatchHit(float EnergyLoose);
  void StopRegenSomeTime2();
  void RegenEnergySmooth(float RegenEnergy);
  void SetStaminaBarWidth(engine::Image* bar, engine::RectTransform* rect, float width);

  // Critical events, knock-downs and knock-outs.
  void CriticalRegen();
  void ShowNewCriticalRegen();
  engine::Routine BodyHurtedAlot();
  engine::Routine TiredFunc(float TiredTime, bool CriticalBool);
  engine::Routine DisableCriticalImage(float waitTime);
  void KnockDown();
  engine::Routine GettingUpDelay();
  engine::Routine CommentatorGetUpKD(float waitTime);
  engine::Routine SetRefEndKO(float waitTime);
  engine::Routine HandsUpVoiceDelay(float waitTime);
  engine::Routine StartFightAgain();
  engine::Routine delayCelebration();
  void GetUpGround();
  void LayDownGround();
  void HandsUpVoice();
  void OutVoice();
  void CheckAttackKoInt(std::int32_t AttackInt);
  void ResetKO();
  // The animator's "KO" value of an attack id (the fall of the last blow).
  static std::int32_t KnockOutAnimation(std::int32_t AttackInt);

  // The opponent's components, found on the object of OtherPlayerAnimC.
  HealthScript* OtherHealth() const;
  game::InputScript* OtherInput() const;
  bool IsTutorial() const;
  // The tutorial controller on Tutorial_GO, if any.
  game::TutorialScript* Tutorial() const;

  std::vector<std::shared_ptr<engine::Texture>> CutsTexture;
  float DamageBoostF = 0.0f;
  bool Multiplayerbool = false;
  std::int32_t MultiHitCounter = 0;
  float RecorveryDamage = 0.0f;
  engine::Ref<engine::GameObject> MainCamGO;
  engine::Ref<engine::Image> LifeBar;
  engine::Ref<engine::Text> LifeText;
  float LifeBarStartSize = 0.0f;
  float LifePointMultiplicator = 0.0f;
  float life = 0.0f;
  float lifePercentage = 0.0f;
  float StartLife = 0.0f;
  engine::Ref<engine::SkinnedMeshRenderer> PlayerMeshM;
  std::shared_ptr<engine::Texture2D> StartCutTexture;
  std::vector<std::shared_ptr<engine::Texture2D>> CutLeftEye;
  std::int32_t CutLeftEyeCounter = 0;
  std::int32_t CutRightEyeCounter = 0;
  std::int32_t CutNoseCounter = 0;
  bool AllreadyCutOnFace = false;
  bool LeftEyeBool = false;
  bool RightEyeBool = false;
  bool NoseBool = false;
  bool LeftBodyBool = false;
  bool RightBodyBool = false;
  bool AIBool = false;
  float DefenceValue = 1.0f;
  bool TutorialBool = false;
  bool CountBlocking_Tutorial = false;
  engine::Ref<engine::GameObject> Tutorial_GO;
  engine::Ref<engine::RectTransform> My_LifeBar_Rect;
  engine::Ref<game::InputScript> Other_Inputscript;
  engine::Ref<Controller> Controller_Script;
  engine::Ref<game::InputScript> this_InpustScript;
  engine::Ref<PlaySingleAudio> cheeringAudio;
  engine::Ref<engine::RectTransform> HealthBGBorder;
  engine::Ref<engine::Image> HealthBGBorderImage;
  engine::Ref<CameraScript> camScript;
  float ExtraDamageForSomeTime = 1.0f;
  engine::Ref<engine::Text> punchesLandedText;
  engine::Ref<engine::Text> punchesThrownText;
  engine::Ref<engine::Animator> PlayerAnimator;
  std::int32_t KOInteger = 0;
  engine::Ref<engine::Animator> OtherPlayerAnimC;
  engine::Ref<engine::AudioSource> ThisAudioSource;
  std::shared_ptr<engine::AudioClip> BlockSound;
  std::vector<std::shared_ptr<engine::AudioClip>> PunchSound;
  engine::Ref<engine::AudioSource> ParticleSoundGO;
  std::shared_ptr<engine::AudioClip> ParticleSound;
  std::shared_ptr<engine::AudioClip> KO_SOund;
  engine::Ref<engine::Animator> WaterDropsAnimC;
  engine::Ref<engine::Animator> BloodDropsAnimC;
  bool DontCalcITonEndBool = false;
  std::int32_t KOInt = 0;
  std::int32_t BlockCounter2 = 0;
  float LifeFloat2 = 0.0f;
  engine::Ref<engine::GameObject> CherringSoundGO;
  std::array<bool, 5> OnceCutBool = {};
  engine::Ref<engine::GameObject> MiniGameBarBorderGO;
  std::int32_t ComboInt = 0;
  bool DamageInterruptBool = false;
  std::int32_t HardKickCounter = 0;
  float AddSomeSmalExtraStartDMG = 0.0f;
  std::int32_t punchComCounter = 0;
  std::int32_t specialComCounter = 0;
  std::int32_t noteveryFrame = 0;
  bool LifeRegenBool = false;
  float RegenTimer = 0.0f;
  float RecovyryRegenHealth = 0.0f;
  float TutorialRegenTimer = 0.0f;
  // Written by the set-up for the counter-attacks and the multiplayer regeneration.
  std::int32_t counterat = 0;
  // The computer's counter-attacks: the window in which taken hits count, and in a multiplayer
  // fight the time in the current phase and whether it is the rage phase.
  float HitTimerF = 0.0f;
  float mp_counter = 0.0f;
  bool isRage = false;
  static constexpr float CounterWindow = 4.0f;
  float critcialMultiplayerregen = 0.0f;

  // Stamina.
  float StaminaBoost = 0.0f;
  float SpeedBoostF = 0.0f;
  float PlayerSpeed = 0.0f;
  engine::AnimationCurve StaminaRegenerationCruve;
  engine::Ref<engine::Image> EnergyBar;
  engine::Ref<engine::Text> EnergyText;
  float EnergyBarStartSize = 0.0f;
  float EnergyPointMultiplicator = 0.0f;
  float energy = 0.0f;
  float StartEnergy = 0.0f;
  float MaxEnergyPool = 0.0f;
  float energyRegen2 = 0.0f;
  engine::Ref<engine::RectTransform> EnergyBar_Transform;
  float GetCurrentTime = 0.0f;
  float getEnergyBoost = 0.0f;
  float ExtraEnergyDamage = 0.0f;
  float currentEnergyBoost = 0.0f;
  float SpeedReducedMultiplierF = 1.0f;
  bool StaminaRegenSTOP = false;
  float StaminaRegenTimerF = 0.0f;

  // Critical events, knock-downs and knock-outs.
  engine::Ref<engine::GameObject> criticalImage;
  engine::Ref<engine::AudioSource> painSoundSource;
  std::vector<std::shared_ptr<engine::AudioClip>> knockdownGrunts;
  std::int32_t InCriticalCounter = 0;
  float NextPunchKO_Value = 0.0f;
  std::int32_t MaxStepsCounter = 0;
  float CriticalCounter = 0.0f;
  bool BetweenTheRoundsRegen = false;
  engine::Ref<engine::Image> BodyImage;
  bool CriticalDamageBool2 = false;
  std::int32_t CriticalInt = 0;
  std::int32_t criticalCounts = 0;
  engine::Ref<engine::GameObject> criticalFX;
  engine::Ref<engine::Text> criticalText;
  bool NoEndingOfCritNow = false;
  float ColorValue = 0.0f;
  engine::Ref<StartScript> StartScriptS;
  engine::Ref<engine::GameObject> TimerGO;
  engine::Ref<Ending> EndingS;
  engine::Ref<engine::GameObject> CriticalSoundGO;
  float InjuredKOF = 0.0f;
  engine::Ref<TouchScript> touchS;
  engine::Ref<CornerMiniGame> cornerMinigameS;
  engine::Ref<RoundPoints> roundpointScript;
  bool StopKnockDownAgain = false;
  engine::Ref<engine::GameObject> GettingUp_Parent_CameraGO;
  engine::Ref<engine::GameObject> GettingUpCamGO;
  engine::Ref<RoundTimer> roundtimerS;
  engine::Ref<CountDown> countDownS;
  engine::Ref<engine::GameObject> LogoTransition;
  std::vector<engine::Ref<engine::GameObject>> UI_Elements;
  std::int32_t GettingUPCounter = 0;
  float Defence = 0.0f;
  std::int32_t GettingUPMAx = 0;
  engine::Ref<engine::Transform> KO_POS;
  engine::Ref<engine::Transform> ref_KO_POS;
  std::int32_t nottwiceHandsUp = 0;
  std::int32_t nottwiceOut = 0;
  engine::Vector3 ColldierKOCenter;
  engine::Vector3 ColldierCenterIngame;
  bool gameOver = false;
  bool OnCritStartWithBlock = false;
  bool TiredOnce = false;
  bool TutorialBool_Critical = false;
  float RegenerationTimerF = 0.0f;

  // Ability flags.
  std::int32_t ExtraBlockInt = 0;
  std::int32_t MinusBlockToWeak = 0;
  bool ChanceOnClinch = false;
  bool GetStaminaBoostOnCriticalEvent = false;
  bool RageWhenYouAreInCritical = false;
  bool Rage_When_You_Cause_Critcial_Bool = false;
  bool ComboBoost_Gives_More_Damage = false;
  bool ExtraTimeCriticalEventBool = false;
  bool GetStaminaBoostOnCombo = false;
  // The player's hit streaks, on the computer's component: every 25th landed blow gives the
  // player stamina, every 26th lights a special button. The counters never reset in a fight.
  bool Hits_25_InRow_GivesStaminaBoost = false;
  std::int32_t Hits_25_InRow_GivesStaminaBoost_Counter = 0;
  bool Hits_30_InRow_Gives_SpecialPunch = false;
  std::int32_t Hits_30_InRow_Gives_SpecialPunch_Counter = 0;
  bool Hits_30_Gives_extra_Combo = false;
  std::int32_t Hits_30_Gives_extra_Combo_Counter = 0;
  static constexpr std::int32_t StaminaStreak = MoveMeter::StaminaStreak;
  static constexpr std::int32_t SpecialStreak = MoveMeter::SpecialStreak;

  // Ground damage: the next knock-out blow on the ground leaves 10 health instead.
  bool DoNot_KO_HIM_Now = false;

  // Special-move meters: the super-punch, combo and ground meters fill on the computer's
  // component with the player's blows, the clinch meter on the player's with the blows taken.
  std::int32_t SuperPunchIntervall = 0;
  std::int32_t ComboInterval = 0;
  std::int32_t ClinchInterval = 0;
  float ComboBarMultiplicator = 0.0f;
  float ClinchBarMultiplicator = 0.0f;
  float SuperBarMultiplicator = 0.0f;
  std::int32_t GroundPunchIntervall2 = 0;
  float GroundBarMultiplicator = 0.0f;
  engine::Ref<engine::Image> GroundBarImage;
  engine::Ref<engine::Image> KickBarOtherPlayer;
  engine::Ref<engine::Image> ComboBarOtherPlayer;
  engine::Ref<engine::Image> ClinchBarOtherPlayer;
  std::int32_t SuperPunchHits = 0;
  std::int32_t ComboPunchHits = 0;
  std::int32_t ClinchHits = 0;
  engine::Ref<engine::GameObject> SuperPunchBtn1;
  engine::Ref<engine::GameObject> SuperPunchBtn2;
  std::int32_t SuperGroundAttacks = 0;
  std::int32_t SuperGroundBtnCounter = 0;
  engine::Ref<engine::GameObject> SuperGroundBtn1;
  engine::Ref<engine::GameObject> SuperGroundBtn2;
  engine::Ref<engine::GameObject> SuperGroundBtn3;
  engine::Ref<engine::GameObject> SuperGroundBtn1_Passiv;
  engine::Ref<engine::GameObject> SuperGroundBtn2_Passiv;
  engine::Ref<engine::GameObject> SuperGroundBtn3_Passiv;
  std::int32_t SubmissionImage_Counter = 0;
  std::int32_t Hammer_Images_Counter = 0;
  std::int32_t Elbow_Images_Counter = 0;
  std::int32_t PunchImage_Counter = 0;
  std::int32_t KickImage_Counter = 0;
  // Special-move pictures, filled by the move-set loading and used in turn.
  std::vector<std::shared_ptr<engine::Sprite>> PunchImage;
  std::vector<std::shared_ptr<engine::Sprite>> KickImage;
  std::vector<std::shared_ptr<engine::Sprite>> GroundImage;
  std::vector<std::shared_ptr<engine::Sprite>> SubmissionImage;
  std::vector<std::shared_ptr<engine::Sprite>> Hammer_Images;
  std::vector<std::shared_ptr<engine::Sprite>> Elbow_Images;
  std::shared_ptr<engine::Sprite> ClinchImage;
  std::shared_ptr<engine::Sprite> Clinch_Knee_Image;
  std::vector<std::string> SpecialGenerationList;
  std::int32_t SpecialGenerationCounter = 0;
  std::int32_t SuperPunchBtnCounter = 0;

 private:
  void LandedHit(game::InputScript* attacker, game::InputScript* own, HealthScript* opponent);
  void MeasureMeters();
  void SuperPunchAndComboMeters(game::InputScript* attacker);
  void HitStreaks(game::InputScript* attacker);
  // Step 3 of the computer's physics step: a counter-attack once enough hits were taken, or in
  // a multiplayer fight the focus and rage phases.
  void CounterAttacks(float step);
  void MultiplayerPhases(float step, AICombat& combat);
  // The player's first special button as a super punch, the second as a combo, with the next
  // picture of their lists; false (nothing lit) without the button or pictures.
  bool LightSuperPunchButton(game::InputScript* attacker);
  bool LightComboButton(game::InputScript* attacker);
  void ClinchMeter();
  void ClinchButtonReach();
  void GroundMeter(game::InputScript* attacker);
  void LightGroundButton(engine::GameObject* button, engine::GameObject* twin, bool underneath, std::int32_t* extraUses,
                         const std::vector<std::shared_ptr<engine::Sprite>>& pictures, std::int32_t& pictureCounter,
                         bool advancePicture, const char* name);
  void GroundGuardCount();
  void GroundFinish(std::int32_t PassivInt, game::InputScript* attacker);
  void Damage(game::InputScript* attacker, float& comboFactor);
  void ComboProgression(game::InputScript* attacker);
  void Bruises();
  void SweatDrops(game::InputScript* attacker);
  void GuardCount();
  void KnockDownCheck();
  void KnockOutCheck();
  void CriticalBuildUp(float comboFactor);
  void CriticalEventCheck();
  void EndCriticalEvent();
  void LandedMoveDrain();
  void CutAtKnockOut();
  void DrawLife();
  void DrawEnergy();
  void SetBlockUp(bool value);
  void KeepStartEnergyPositive();
  void DecideFight(std::int32_t endingAttack);
  engine::GameObject* ComputerObject() const;
  void SetComputerFighting(bool fighting, bool switchComponents);
  void SetFightingEnabled(bool enabled);
  bool ComputerFighter() const { return AIBool; }
  static bool ModeAllowsFaces();

  float savedMoreAgressiv_ = 0.0f;
};

}  // namespace game
