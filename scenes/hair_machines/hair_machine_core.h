#pragma once
// What the snow village's and the bedroom's hair machine and the salon's machines share: the
// layout they find below the generator, the preview of the chosen hair on its head model over a
// coloured card, the arrows and the run that lowers the machine over the seat, takes off the
// seated doll's hair roller and head wear and gives her the chosen hair. The machines differ in
// their list of styles, how the arrows step through it, their cards and what a run changes; each
// kind says so through the hooks below.

#include <map>
#include <string>
#include <vector>

#include "dolls/deployer.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

namespace engine {
class Collider2D;
class PointerEventData;
}  // namespace engine

class AnimatorDeployer;
class ClothDeployer;
class NpcTFMgr;

class HairMachineCore : public Deployer {
 public:
  static constexpr const char* kTag = "HairMachine";
  static constexpr const char* kFaceSheet = "Contents/P003BedRoom/Textures/Build/Bu_P003_HairModel.dyn";
  static constexpr const char* kFaceSprite = "Bu_P003_HairModel";
  static constexpr const char* kAlpha0Picture = "Spines/Npc/images/common/alpha0.png";
  static constexpr const char* kWorkParticle = "Particles/Prefabs/p102/P102_UseHairdresser.prefab";
  static constexpr const char* kHairParticle = "Particles/Prefabs/Common/Dress/NpcHair.prefab";
  static constexpr const char* kButtonSound = "Common_Button";
  static constexpr const char* kRunSound = "P102Ice_Hair";
  static constexpr const char* kEmptyRunSound = "P102Ice_Hair_02";
  static constexpr const char* kDressUpSound = "Particle_DressUp";
  // A child doll sits lower: the machine comes down this much further over her.
  static constexpr float kChildDrop = 0.35f;
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr int kCards = 6;

  // The ordinary hair styles: 1 to 118 but 38, 46, 47, 61, 73, 76, 78, 80-82, 96, 98 and the
  // special ones; and the special styles 83 to 90.
  static const std::vector<int>& faIndexSlots();
  static const std::vector<int>& spFaIndexSlots();

  ~HairMachineCore() override;

  // Redraws the preview of the chosen hair and the card.
  void LoadHairIcon();
  // A run: from the execute button, or a downward drag on the pull-down handle.
  void Execute();

  int HairSlotsArrayIndex() const { return hairSlotsArrayIndex; }
  void SetHairSlotsArrayIndex(int value) { hairSlotsArrayIndex = value; }
  int IconBgIndex() const { return iconBgIndex; }
  void SetIconBgIndex(int value) { iconBgIndex = value; }
  int hairSlotsArrayIndexMaxValue() const { return hairSlotsArrayIndexMax; }
  bool canExecute() const { return !isExecuting; }
  // The hair number shown and given.
  int hairIndex() const;
  Sandbox::SandboxObject* machine() const { return sandboxObject.Get(); }
  Sandbox::SandboxSlot* seat() const { return humanContainer.Get(); }
  engine::Transform* hair() const { return hairTF.Get(); }

  void OnGeneratorDestroyed() override;

 protected:
  explicit HairMachineCore(DeployersGenerator* generator);
  // The set-up every kind runs at the end of its constructor, once its own fields are set.
  void Init();

  // The kind's list of styles.
  virtual const std::vector<int>& Styles() const = 0;
  virtual int StartPosition() const = 0;
  // The steps of the two arrows.
  virtual void StepLeft() = 0;
  virtual void StepRight() = 0;
  // The card sheet of the current card, its sprite and the skeleton attachment that shows it.
  virtual std::string CardSheet() const = 0;
  virtual std::string CardSprite() const = 0;
  virtual std::string CardAttachment() const = 0;
  // After the ordinary preview slots.
  virtual void LoadExtraPreview() {}
  virtual bool TracksArrows() const = 0;
  virtual bool TracksDollRuns() const = 0;
  virtual std::string WorkingState() const = 0;
  // Whether a run changes the doll's hair, and the change itself.
  virtual bool NeedsNewHair(const ClothDeployer& cloth) const = 0;
  virtual void GiveHair(ClothDeployer& cloth) = 0;

  // Position and card one step forward or backward, wrapping.
  void StepPosition(int by);
  void StepCard(int by);
  // One preview child: the picture of `sheetPath`'s sprite `spriteName`, moved by the sheet's
  // centre offset; the transparent picture, unmoved, when the sheet is missing.
  void LoadTex(const std::string& slotName, const std::string& sheetPath, const std::string& spriteName);

  int hairSlotsArrayIndex = 0;
  int hairSlotsArrayIndexMax = 0;
  int iconBgIndex = 0;
  bool isExecuting = false;

 private:
  void TransformInit();
  void IconInit();
  void BtnInit();
  engine::Routine WaitFrameThenLoadIcon();
  engine::Routine DoBtnInit();
  void OnArrow(bool left);
  void OnPullDown(engine::PointerEventData& eventData);
  std::string MachineContentPath() const;

  // The run with a doll, step by step; each step finds the doll again and skips what it cannot
  // do once she is gone.
  void RunWithDoll(Sandbox::SandboxObject* doll);
  void RunEmpty();
  void LowerOver(float height, std::function<void()> arrived);
  void OnLowered();
  void OnWorked();
  engine::Routine ReleaseParticle(engine::Ref<engine::GameObject> particle);
  engine::Routine AfterNewHair();
  engine::Routine EndRunAfter(float seconds);
  engine::Routine EmptyRunPause();
  void EndRun();
  void TakeOff(engine::Transform* slotObject);
  // The seated doll's parts while she is still there.
  Sandbox::SandboxSlot* DollMainSlot() const;
  DeployersGenerator* DollGenerator() const;
  ClothDeployer* DollCloth() const;
  bool DollStillThere(const char* step) const;
  void LockDoll(bool locked);

  engine::Ref<engine::Transform> partsTF;
  engine::Ref<engine::Transform> hairTF;
  engine::Ref<engine::Transform> faceTF;
  engine::Ref<engine::Transform> particleTF;
  engine::Ref<engine::Transform> dragColTF;
  engine::Ref<Sandbox::SandboxSlot> humanContainer;
  engine::Ref<Sandbox::SandboxSlot> leftBtnSlot;
  engine::Ref<Sandbox::SandboxSlot> rightBtnSlot;
  engine::Ref<Sandbox::SandboxSlot> executeBtnSlot;
  engine::Ref<engine::SpriteRenderer> faceQSR;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  float startPosY = 0.0f;
  float endPosY = 0.0f;
  std::map<std::string, engine::Vector3> partOffsetDic;

  // The run's doll and its working particle.
  engine::Ref<Sandbox::SandboxObject> doll;
  engine::Ref<engine::GameObject> workParticle;
  engine::Tween move;
  struct Listener {
    engine::Ref<Sandbox::SandboxSlot> slot;
    int id;
  };
  std::vector<Listener> listeners;
};
