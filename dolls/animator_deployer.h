#pragma once
// A doll's face and body deployer. The face: the expression on its ten face slots (pictures named
// by the NpcEmoji row of the expression), the expression animation and emoji particle, blinking,
// the nose lift, the lipstick tint and the skin colour the face shader applies to face and body.
// The body: eating, bad food, drinking, sleeping, the quilt and the surprise box; dances and idle
// shows; the arm IK; and the start-up once the doll is dressed.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "dolls/deployer.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material_property_block.h"
#include "sandbox/behaviours/objects/doll_deployers.h"

class NpcTFMgr;
class NpcEmojiTemplate;

namespace engine {
class Bone;
class IkConstraint;
class MeshRenderer;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
}  // namespace Sandbox

class AnimatorDeployer : public Deployer, public Sandbox::IAnimatorDeployer {
 public:
  using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;
  static constexpr const char* kFaceShaderName = "OSTREL/URP/Lit/2D/Sprite-Lit-HSLpure2";
  static constexpr int kLipstickCount = 11;

  // The number that completes a picture name.
  enum class NpcEmojiDataStruct { Face = 0, Beard = 1, Eyes = 2, Eyebrow = 3, Nose = 4, Mouth = 5 };

  explicit AnimatorDeployer(DeployersGenerator* generator);
  ~AnimatorDeployer() override;

  std::string logTag() const override { return "AnimatorDeployer"; }
  engine::Routine InitAfterSpineChangeInit() override;
  void OnUpdate() override;
  void OnGeneratorDestroyed() override;

  // ---- face --------------------------------------------------------------------------------
  void DoFacialExpression(const std::string& fxString, bool isWakeUp, bool playPartical, bool canSerialize,
                          bool isSurpriseBoxCaused, bool isBadFoodCaused, bool playFxAni);
  void ChangeFacialExpression(const std::string& fxKey, bool isBlinking, bool isWakeUp);
  void ChangeFxAni(int fxIndex, bool playPartical);
  void PlayFxAni(int fxListKeysIndex);
  void LoadFxTexture(const std::vector<std::string>& fxConfigTemp);
  void MoveNose(bool moveUp);
  void FaceColor(engine::Color color, engine::Color mixColor, float offsetY, float rangeMax, float rangeMin,
                 bool isOffsetChanged, bool isMixed);
  std::string CompletePath(const std::string& element, NpcEmojiDataStruct part) const;
  // Starts a blink when the doll may blink now.
  void DoBlink();
  void FxRevert();
  void LastFxRevert();
  // Closes the mouth animation: the mouth-animation switch calls it.
  void CloseMouthAni();
  // Leaves the mouth-animation switch; later calls do nothing.
  void UnRegisterEmojiAniOffAction();

  const std::string& SerializedFxKey() const { return serializedFxKey; }
  void SetSerializedFxKey(const std::string& key) { serializedFxKey = key; }
  const std::string& FxKey() const { return fxKey; }
  const std::string& CurFx() const { return curFx; }
  const std::string& RevertFxkey() const { return RevertFxkey_; }
  const std::array<engine::Ref<DynamicTexture>, 10>& FaceTexures() const { return faceTexures; }
  engine::Transform* FaceTransform();
  float saturationParm() const { return _saturationParm; }
  bool isBlinking() const { return _isBlinking; }
  engine::Color MixColor() const { return mixColor; }
  float Offset() const { return offset; }

  // ---- body --------------------------------------------------------------------------------
  void Eat();
  void AfterEatBadFood();
  void EnterDrink();
  void EndDrink();
  void StartSleeping();
  void OpenQuilt() override;
  void CloseQuilt() override;
  // Run by the surprise box on the doll's sandbox object.
  static engine::Routine DoSurpriseBoxThing(AnimatorDeployer* aniDeployer);
  void DoRandomDance() override;
  void DoRandomShow();
  void DoIdle() override;
  void SetSleepState(bool value) { _isSleeping = value; }
  void SetLieState(bool value) { _isLying = value; }
  void IKInit();
  void IKFall(float delay);
  void IKRevert(float delay);
  engine::Routine Init();

  float StandbyTime() const { return standbyTime; }
  void SetStandbyTime(float value) { standbyTime = value; }
  bool OnStandby() const { return onStandby; }
  void SetOnStandby(bool value) { onStandby = value; }
  bool isLying() const { return _isLying; }
  bool isDancing() const;
  bool isEating() const { return _isEating; }
  bool isDrinking() const { return _isDrinking; }
  engine::IkConstraint* IkL() const { return ikL.Get(); }
  engine::IkConstraint* IkR() const { return ikR.Get(); }
  // The routine handle the surprise box keeps.
  engine::RoutineHandle& surpriseCor() { return surpriseCor_; }

  // IAnimatorDeployer.
  bool IsAniInitCompleted() const override { return isAniInitCompleted; }
  int LipstickIndex() const override { return lipstickIndex; }
  void SetLipstickIndex(int index) override { lipstickIndex = index; }
  bool isSleeping() const override { return _isSleeping; }
  engine::Color skinColor() const override { return _skinColor; }
  void ChangeLipsColor(int lipstickIndex, bool canSerialize) override;
  void ChangeSkinColor(engine::Color skinColor, float saturationParm, bool canSerialize) override;
  void ResetMouthTint() override;

 private:
  engine::Routine Blink(std::string key);
  engine::Routine EatingWait();
  engine::Routine BadFood();
  engine::Routine Drink();
  engine::Routine Quilt();
  engine::Routine IKFallRoutine(engine::IkConstraint* ik, float delay);
  engine::Routine IKRevertRoutine(engine::IkConstraint* ik, float delay);
  // Stops a routine started on `host` when it still runs.
  static void Stop(engine::Behaviour* host, engine::RoutineHandle& handle);
  // Sets the shown picture of a face slot; the switcher decides what none shows.
  void PutFace(std::string_view slot, DynamicTexture* picture);
  const NpcEmojiTemplate* EmojiRow(const std::string& key) const;
  engine::MeshRenderer* faceMesh();
  // The material the face's colours go to: the face renderer's, else the face slot's own.
  engine::Material* FaceMaterial();
  void PutFaceColours(const engine::MaterialPropertyBlock& block);
  engine::MeshRenderer* bodyMesh() const;
  void Save();
  void ApplyFaceBlock(bool withRangeMin);
  // Runs the installed state callbacks when the body layer has entered another state since the
  // last update.
  void RunStateCallbacks(engine::Animator* animator);

  // Face.
  engine::Ref<engine::Transform> noseTrans;
  std::array<engine::Ref<DynamicTexture>, 10> faceTexures;
  engine::Ref<DynamicTexture> m_mouthXSleep;
  int lipstickIndex = -1;
  float offset = 0.0f;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<engine::Transform> faceTransform;
  engine::Ref<engine::Transform> mouthXTransform;
  engine::Ref<engine::MeshRenderer> mouthXMesh;
  engine::Ref<NpcTFMgr> npcTFMgr;
  std::string mouthIndex;
  std::string eyesIndex;
  std::string eyebrowIndex;
  std::string lastFxkey = "Default";
  std::string RevertFxkey_ = "Default";
  std::string fxKey = "Default";
  engine::RoutineHandle blinkCoroutine;
  std::string serializedFxKey;
  bool isRevertFx = false;
  bool canRvert = false;
  std::vector<std::string> curFxConfig;
  std::string curFx;
  bool _isSleeping = false;
  bool _isBlinking = false;
  engine::Vector3 noseStartPos = engine::Vector3::Zero();
  engine::Color _skinColor = kUnsetSkinColor;
  float _saturationParm = 0.0f;
  engine::Color mixColor{0.0f, 0.0f, 0.0f, 0.0f};

  // Body.
  float standbyTime = 0.0f;
  bool onStandby = true;
  bool _isLying = false;
  bool _isEating = false;
  engine::Ref<engine::Transform> bodyTransform;
  bool isAniInitCompleted = false;
  bool onStandbyCheck = true;
  engine::RoutineHandle eatingCoroutine;
  bool _isDrinking = false;
  bool _isSurprisedWhenDrink = false;
  bool isEnteringDrink = false;
  engine::RoutineHandle drinkCor;
  engine::RoutineHandle afterEatBadFoodCor;
  engine::RoutineHandle surpriseCor_;
  engine::RoutineHandle quiltCor;
  engine::Ref<engine::Bone> lIKBone;
  engine::Ref<engine::Bone> rIKBone;
  engine::Ref<engine::IkConstraint> ikL;
  engine::Ref<engine::IkConstraint> ikR;
  float _fallTime = 0.6f;
  float _revertTime = 0.3f;
  std::vector<engine::RoutineHandle> _ikCoroutines;
  // The installed state callbacks of this doll's body layer, made at its first state, and the
  // body state they last saw entered.
  std::unique_ptr<engine::StateMachineBehaviour> stateBaseBehaviour;
  std::unique_ptr<engine::StateMachineBehaviour> stateAniPlayOnceBehaviour;
  std::optional<engine::AnimatorStateInfo> bodyState;
  // The show this doll counted in the manager and has not given back.
  bool countsShow = false;
  bool showSeen = false;

  int closeMouthHandler_ = -1;
};
