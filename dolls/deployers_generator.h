#pragma once
// The component on the main-slot object of a doll, a wearable item or a hair machine that builds
// the object's deployers by its variety (at creation, else on the first frame), owns them, ticks
// the doll's animator deployer and the hair cart each frame and hands the deployers out.
//
// Which class serves a kind is a table: the dolls' folder fills the doll's cloth and animator
// deployers; the wearable items and the hair machines add theirs with RegisterKind.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_object.h"

class Deployer;
class ClothDeployer;
class AnimatorDeployer;

class DeployersGenerator : public engine::Behaviour, public Sandbox::IDeployersGenerator {
 public:
  enum class Kind {
    HairMachine,
    HairMachineP154,
    HairCart,
    Suit,
    Shoes,
    Wings,
    FaceWear,
    FacePainting,
    HeadWear,
    Cloth,
    Animator,
  };
  using Factory = std::function<std::unique_ptr<Deployer>(DeployersGenerator&)>;
  // The class that serves a kind from now on; an empty factory removes it. A kind without a class
  // builds nothing, though the generator still counts the variety as recognised.
  static void RegisterKind(Kind kind, Factory factory);
  // The doll's own kinds (cloth and animator), as this folder builds them.
  static void RegisterDollKinds();

  // Settings of the template.
  bool isAdult = false;
  engine::Ref<engine::Transform> soundsTF;
  int npcIndex = -1;
  bool isFromList = false;
  int SuitIndex_ = -1;
  int ShoesIndex = -1;
  bool Wait4Init = false;
  bool diyDress_ = false;
  engine::Vector2 offset_ = engine::Vector2::Zero();
  engine::Vector3 scale_ = engine::Vector3::One();
  engine::Vector3 extraOffset_ = engine::Vector3::Zero();
  float offsetL = 0.0f;
  float offsetR = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("isAdult", isAdult);
    v("soundsTF", soundsTF);
    v("npcIndex", npcIndex);
    v("SuitIndex", SuitIndex_);
    v("ShoesIndex", ShoesIndex);
    v("Wait4Init", Wait4Init);
    v("diyDress", diyDress_);
    v("offset", offset_);
    v("scale", scale_);
    v("extraOffset", extraOffset_);
    v("offsetL", offsetL);
    v("offsetR", offsetR);
  }

  bool IsAdult() const override { return isAdult; }
  void SetIsAdult(bool value) { isAdult = value; }
  int NpcIndex() const { return npcIndex; }
  void SetNpcIndex(int value) { npcIndex = value; }
  bool IsFromList() const { return isFromList; }
  void SetIsFromList(bool value) { isFromList = value; }
  Sandbox::SandboxObject* sandboxObject() const { return _sandboxObject.Get(); }
  void SetSandboxObject(Sandbox::SandboxObject* obj) { _sandboxObject = obj; }

  // The ticked deployers in the order they were built.
  const std::vector<Deployer*>& Deployers() const { return deployers; }
  ::AnimatorDeployer* animatorDeployer() const { return animatorDeployer_; }
  ::ClothDeployer* clothDeployer() const { return clothDeployer_; }
  Deployer* dressUpDeployer() const { return dressUpDeployer_; }
  Deployer* hairMachineDeployer() const { return hairMachineDeployer_; }
  Deployer* hairMachineP154Deployer() const { return hairMachineP154Deployer_; }
  Deployer* hairCartDeployer() const { return hairCartDeployer_; }
  Deployer* suitDeployer() const { return suitDeployer_; }
  Deployer* shoesDeployer() const { return shoesDeployer_; }

  // The doll lies directly in an in-scene scroll list.
  bool InList() const;
  // Builds a doll's cloth and animator deployers from its outfit row.
  void NpcInit();
  // Hides the doll's drawn parts while it lies in the list and pushes what its hands hold back.
  void HideInList();

  // IDeployersGenerator.
  bool isInited() const override { return isInited_; }
  bool diyDress() const override { return diyDress_; }
  int SuitIndex() const override { return SuitIndex_; }
  engine::Vector2 offset() const override { return offset_; }
  engine::Vector3 scale() const override { return scale_; }
  engine::Vector3 extraOffset() const override { return extraOffset_; }
  Sandbox::IDressUpDeployer* DressUpDeployer() const override;
  Sandbox::ISuitDeployer* SuitDeployer() const override;
  Sandbox::IShoesDeployer* ShoesDeployer() const override;
  Sandbox::IClothDeployer* ClothDeployer() const override;
  Sandbox::IAnimatorDeployer* AnimatorDeployer() const override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The editor's drawing of a selected object.
  void OnDrawGizmosSelected();

  ~DeployersGenerator() override;

 private:
  static bool IsDressUpVariety(const std::string& variety);
  std::string ParentName() const;
  void FixParentName() const;
  void TakeSandboxObject();
  // Builds the kind and keeps it; with `listed` it joins Deployers. None without a class.
  Deployer* Build(Kind kind, bool listed);
  Deployer* BuildDressUp(const std::string& variety);
  void DropDollDeployers();

  std::vector<Deployer*> deployers;
  // Every deployer built, owned for the generator's life.
  std::vector<std::unique_ptr<Deployer>> owned_;
  ::AnimatorDeployer* animatorDeployer_ = nullptr;
  ::ClothDeployer* clothDeployer_ = nullptr;
  Deployer* dressUpDeployer_ = nullptr;
  Deployer* hairMachineDeployer_ = nullptr;
  Deployer* hairMachineP154Deployer_ = nullptr;
  Deployer* hairCartDeployer_ = nullptr;
  Deployer* suitDeployer_ = nullptr;
  Deployer* shoesDeployer_ = nullptr;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  bool isInited_ = false;
};
