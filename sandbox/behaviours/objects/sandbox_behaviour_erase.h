#pragma once
// The make-up and face-care tools over a doll's face or hair: a lipstick, a make-up remover, a
// tissue, a face liquid, a hair dye and a comb. The whole effect happens while the tool hovers
// over the slot (a new lipstick, a wiped face, a skin or hair colour, the comb's loop sound), with
// its sound and sparkle; letting go of the tool there only drops it onto what lies below. Nothing
// is saved here: the doll's deployers save what changed on the doll. Each pair reports its
// analytics once per drag.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

class IAnimatorDeployer;
class IClothDeployer;
class IDeployersGenerator;

class SandboxBehaviourErase : public SandboxBehaviour {
 public:
  static constexpr const char* kRemoverParticle = "Particles/Prefabs/p102/P102_MakeupRemover.prefab";
  static constexpr const char* kDyeParticle = "Particles/Prefabs/p102/P102_Change02.prefab";
  static constexpr const char* kMakeUpParticle = "Particles/Prefabs/p102/P102_FaciaMask.prefab";
  static constexpr const char* kMakeUpSound = "Particle_MakeUp";
  static constexpr const char* kCombSound = "P102Ice_Comb";
  static constexpr const char* kCombStopSound = "P102Ice_Comb_Stop";

  using SandboxBehaviour::SandboxBehaviour;

  BehaviourType type() const override { return BehaviourType::Erase; }
  // Which tools work on which face and hair slots, and a remover on a new tissue.
  bool Filter() override;
  // The tool's effect area, lipstick tip or body is over the slot.
  bool Overlap() override;
  // The slot is full, or it is a face painting slot with something in it, or a tissue under a
  // remover.
  bool IsEnabled() override;

  // The giver's drag counter when this pair last ended; -1 before.
  int dragIndex() const { return _dragIndex; }

 protected:
  void OnEnter(const BehaviourArgs* args) override;
  void OnStart(const BehaviourArgs* args) override;
  void OnEnd() override;

 private:
  // What one hover decided, shared with the routines it starts.
  struct Hover {
    bool playSound = false;
    bool playPartical = true;
  };
  // The doll whose face slot this is, found through the slot's "AllItems" ancestor, with the
  // generator on its "Main" node.
  struct FaceDoll {
    SandboxObject* doll = nullptr;
    IDeployersGenerator* generator = nullptr;
  };

  const std::string& SlotName() const;
  const std::string& Tool() const;
  SandboxObject* Owner() const { return receiver()->sandboxObject(); }
  FaceDoll FindFaceDoll() const;
  // The generator on the main slot of the slot's object.
  IDeployersGenerator* Generator() const;
  IAnimatorDeployer* Animator() const;
  IClothDeployer* Cloth() const;

  void EnterTissue(Hover& hover);
  void EnterLipstick(Hover& hover);
  void EnterRemover(Hover& hover);
  void EnterLiquid(Hover& hover);
  // The skin colour the doll's outfit names; none without an outfit, a row or a readable colour.
  std::optional<engine::Color> DefaultSkinColor(IAnimatorDeployer& animator, float& saturation) const;
  bool LipstickMayBeCleared(const IAnimatorDeployer& animator) const;
  void ClearLipstick(IAnimatorDeployer& animator);
  void RemoverEffectAtEyes(Hover& hover);
  void RemoveFirstObject();
  void TissueCheck(Hover& hover);
  void PlayRemoverParticle(engine::Transform* parent, engine::Transform* anchor) const;

  bool AnalyticsDue() const;
  void YQTrack() const;
  void DressupYQTrack() const;
  void InteractYQTrack() const;

  static engine::Routine Dye(std::weak_ptr<SandboxBehaviour> self, std::shared_ptr<Hover> hover);
  static engine::Routine SoundAndPartical(std::weak_ptr<SandboxBehaviour> self, std::shared_ptr<Hover> hover);
  static engine::Routine HairdyeParSounds(engine::Ref<engine::Transform> soundParent, float delay);

  std::optional<engine::RoutineHandle> _eraseCor;
  std::optional<engine::RoutineHandle> _soundCor;
  int _dragIndex = -1;
};

}  // namespace Sandbox
