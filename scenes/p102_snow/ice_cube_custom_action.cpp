#include "scenes/p102_snow/ice_cube_custom_action.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/sprite_mask_interaction.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_world.h"
#include "scene/water_wave.h"
#include "scenes/p102_snow/ice_hole_custom_action.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxBehaviour;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "IceCubeCustomAction";
constexpr int kParticleOrder = 999;

}  // namespace

SandboxSlot* IceCubeCustomAction::slot() const {
  SandboxObject* o = obj.Get();
  return o ? o->mainSlot() : nullptr;
}

SandboxSlot* IceCubeCustomAction::ContainerSlot() {
  if (SandboxSlot* known = container.Get()) return known;
  SandboxSlot* main = slot();
  engine::Transform* inside = main ? main->transform()->Find("Container") : nullptr;
  return inside ? inside->GetComponent<SandboxSlot>() : nullptr;
}

std::string IceCubeCustomAction::SaveKey() const { return ToyKit::MainSlotKey(obj.Get(), kTypeName, kStatusSuffix); }

void IceCubeCustomAction::Awake() { obj = GetComponent<SandboxObject>(); }

void IceCubeCustomAction::Start() {
  container = ContainerSlot();
  if (SandboxSlot* main = slot()) {
    engine::Ref<IceCubeCustomAction> self = this;
    main->onClick().AddListener([self] {
      if (IceCubeCustomAction* cube = self.Get()) cube->Crack();
    });
  }
}

void IceCubeCustomAction::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(IceHoleCustomAction::kWaterWavePath);
  assets.emplace_back(kSmashIceParticle);
}

// ---- Saving ---------------------------------------------------------------------------------------

void IceCubeCustomAction::Serialize() {
  if (SandboxObject* o = obj.Get()) Sandbox::Extensions::UpdateExtraData(o->objectSerializeInfo(), SaveKey(), _clickable);
}

void IceCubeCustomAction::Deserialize() {
  SandboxObject* o = obj.Get();
  if (o == nullptr) return;
  bool saved = false;
  if (Sandbox::Extensions::GetExtraData(o->objectSerializeInfo(), SaveKey(), saved)) {
    _clickable = saved;
    // Taken out once, it stays where it was put.
    if (saved) return;
  }
  // Never taken out: it floats in the hole again. The entry is written at every save, so a cube
  // saved while floating has one too (false), and kept out of the water it lay at the world's
  // origin on the next visit.
  if (IceHoleCustomAction::instance.Get() != nullptr) {
    PlaceIceCube();
    return;
  }
  o->StartCoroutine(FloatOnceTheHoleIsBack());
}

engine::Routine IceCubeCustomAction::FloatOnceTheHoleIsBack() {
  constexpr int kWaitFrames = 30;
  for (int frame = 0; frame < kWaitFrames && IceHoleCustomAction::instance.Get() == nullptr; ++frame)
    co_await engine::NextFrame{};
  PlaceIceCube();
}

// ---- Floating and taking out ----------------------------------------------------------------------

void IceCubeCustomAction::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  if (!container && transform()->ChildCount() > 0) {
    if (engine::Transform* inside = transform()->GetChild(0)->Find("Container"))
      container = inside->GetComponent<SandboxSlot>();
  }
  // The frozen object is hidden inside the ice.
  if (SandboxSlot* inside = container.Get()) inside->gameObject()->SetActive(false);
}

void IceCubeCustomAction::PlaceIceCube() {
  SandboxObject* o = obj.Get();
  if (o == nullptr) return;
  Sandbox::SandboxObjectMaskable::GetMaskable(o)->SetMask(engine::SpriteMaskInteraction::VisibleOutsideMask, true, true);
  IceHoleCustomAction* hole = IceHoleCustomAction::instance.Get();
  SandboxSlot* water = hole ? hole->container.Get() : nullptr;
  ENGINE_FAIL_COND_MSG(water == nullptr, kTag, gameObject()->Name() + " has no ice hole to float in");
  // The cube floats in the middle of the water, as it rose there. Its record holds no place in the
  // hole (the hole adds it to its water directly), so it comes back at the world's origin: kept
  // where its own container is, it floated there, far from the hole.
  o->transform()->SetPosition(water->transform()->Position());
  water->AddObject(o, true);
  hole->PlaySwimmingAnimation({0, 0.2f, 0}, o, false);
  if (engine::GameObject* wave = hole->waterWaveGo()) {
    const engine::Rect& size = o->initialMainSlotExtraRect();
    if (auto* ring = wave->GetComponent<Sandbox::WaterWave>()) ring->SetSize({size.width, size.height});
    waterWaveGo = wave;
  }
  upNdown = o->StartCoroutine(IceHoleCustomAction::UpDownAnimation(o));
}

void IceCubeCustomAction::StartCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  SandboxObject* o = obj.Get();
  if (o && upNdown.IsRunning()) o->StopCoroutine(upNdown);
  upNdown = {};
  if (engine::GameObject* wave = waterWaveGo.Get()) engine::Object::Destroy(wave);
  waterWaveGo = nullptr;
  _clickable = true;
  Serialize();
}

// ---- Cracking -------------------------------------------------------------------------------------

void IceCubeCustomAction::Crack() {
  SandboxObject* cube = obj.Get();
  SandboxSlot* inside = ContainerSlot();
  if (!_clickable || cube == nullptr || inside == nullptr) return;
  SandboxObject* item = inside->objects().empty() ? nullptr : inside->objects().front().Get();
  // An empty cube stays whole.
  if (item == nullptr) return;
  inside->gameObject()->SetActive(true);

  if (const std::shared_ptr<SandboxBehaviour> current = item->currentBehaviour();
      current && current->status() != Sandbox::BehaviourStatus::Ended)
    current->End();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  inside->RemoveObject(item, world ? world->transform() : nullptr);
  item->transform()->SetRotation(engine::Quaternion::Identity());
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  // The item's record stops naming the cube before the cube's reset takes what it still holds.
  if (system) system->SerializeObjectAndBehaviour(*item, true, false, true);

  if (engine::GameObject* smash = Function::PlayParticleOnSandObject(kSmashIceParticle, item->transform(), kParticleOrder))
    if (engine::Transform* at = TransformUtility::GetChildByNameRecursively(transform(), "Main"))
      smash->transform()->SetPosition(at->Position());
  SoundManager::PlaySound(kCrackSound, item->transform());

  if (system) system->ResetObjectData(*cube, true, true);
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
  engine::Resources::UnloadUnusedAssets();

  const engine::Vector3 at = item->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(item, {at.x, at.y});
}
