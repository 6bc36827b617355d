#pragma once
// The magic mat of the pages whose wardrobe holds a list of mannequins (102, 103, 104, 152): a big
// board shows one suit design at a time and cycles through them by itself; small icons with
// swinging pins pick a design directly and two buttons step back and forth. A tap on the board or
// an icon casts a spell and opens the doodling page for that design. Back from the doodling page,
// the page's start calls CheckDiyIsComplete: the camera slides to the wardrobe, an undressed
// mannequin (or a new one) is dressed in the newly painted suit, or a repainted object sparkles.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "flow/clickable.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "state/page_number.h"

namespace Sandbox {
class SandboxObject;
}  // namespace Sandbox

class WandMatController : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kVariety = "WandMat";
  static constexpr const char* kCastMagicPath = "Particles/Prefabs/Common/MagicPen/CastMagic.prefab";
  static constexpr const char* kChangeStylePath = "Particles/Prefabs/Common/MagicPen/ChangeStyle.prefab";
  static constexpr const char* kLightSpotPath = "Particles/Prefabs/Common/MagicPen/LightSpot.prefab";
  static constexpr const char* kModelPath = "Contents/Common/Prefabs/SandboxObjects/Model.prefab";
  static constexpr const char* kSuitPath = "Contents/Common/Prefabs/Suit/Diy/Suit.prefab";
  static constexpr const char* kNoListLog = "没找到柜子列表==========";
  // The doodling page opens with this entry mode and the loading curtain.
  static constexpr int kDoodlingEntryMode = 2;
  // How long the check waits for a mannequin or a suit deployer that does not appear.
  static constexpr float kGiveUpSeconds = 3.0f;

  // The mat of the loaded scene; cleared when it is destroyed.
  static inline engine::Ref<WandMatController> instance;

  // Settings of the template.
  engine::Ref<engine::Transform> BigIcon;
  engine::Ref<engine::Transform> SmallIcon;
  engine::Ref<Sandbox::SwitchActiveChild> m_switch;
  engine::Ref<Clickable> SwitchLast;
  engine::Ref<Clickable> SwitchNext;
  float SwitchTime = 0.0f;
  float angle = 0.0f;
  float shaketime = 0.0f;
  engine::Vector3 LightSpotOffset = engine::Vector3::Zero();

  // The big design shown now.
  engine::Ref<engine::Transform> CurrentIcon;
  // Seconds since the last switch.
  float gametime = 0.0f;

  bool BeginSwitch() const { return _beginswitch; }
  // Also restarts the switching interval.
  void SetBeginSwitch(bool on);
  // CurrentIcon becomes the first active child of BigIcon; with none active it is kept.
  void SetCurrentIcon();
  // The spell and the page change to the doodling page.
  engine::Routine GotoNextScene();
  // The completion check after a visit of the doodling page; `callback` runs exactly once, when
  // the check is over.
  void CheckDiyIsComplete(std::function<void()> callback);

  // The wardrobe list's object id of the page; none on a page without a mat.
  static std::optional<std::string> WardrobeListId(PageNumber page);
  // The camera's x at the wardrobe of the page.
  static float WardrobeCameraX(PageNumber page);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("BigIcon", BigIcon);
    v("SmallIcon", SmallIcon);
    v("m_switch", m_switch);
    v("SwitchLast", SwitchLast);
    v("SwitchNext", SwitchNext);
    v("SwitchTime", SwitchTime);
    v("angle", angle);
    v("shaketime", shaketime);
    v("LightSpotOffset", LightSpotOffset);
  }

 private:
  void OnBigIconClick();
  void OnSmallIconClick(const std::string& name);
  void StepDesign(bool forward);
  void ShakePin(engine::Transform* smallIcon);
  engine::Routine CheckRoutine(engine::Ref<Sandbox::SandboxObject> list, std::function<void()> finish);
  engine::Routine DressNewSuit(engine::Ref<Sandbox::SandboxObject> list);

  bool _beginswitch = false;
  bool _setUp = false;
};
