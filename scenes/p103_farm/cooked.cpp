/*
 * All cooking goes through Cooking(), whether called from outside or by Deserialize() when the
 * saved flag is true, so a loaded food gets its look rebuilt rather than restored. Sprites are
 * simply recoloured. For the two skeleton varieties a copied material is made first and put on the
 * slots once the skeleton renderer reports itself valid. The saved state is a single flag in the
 * object's extra data.
 */
#include "scenes/p103_farm/cooked.h"

#include "engine/anim/animator.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "foundation/function.h"
#include "pets/animal_state.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_extensions.h"

namespace Runtime::P103 {

namespace {
constexpr const char* kFish = "P103Fish";
constexpr const char* kInsect = "Insect";
}  // namespace

// The other methods read this reference instead of looking the object up; while it is empty,
// Cooking() skips the smoke, the skeleton look and the feed flags, and nothing is saved or loaded.
void Cooked::Awake() { _sandboxObject = GetComponent<Sandbox::SandboxObject>(); }

std::string Cooked::SaveKey() const {
  const Sandbox::SandboxObject* obj = _sandboxObject.Get();
  return (obj ? obj->variety() : std::string()) + "_Cooked";
}

void Cooked::Cooking() {
  // Without this guard a second call would add another smoke effect and another material copy.
  if (_isCooked) return;
  Sandbox::SandboxObject* obj = _sandboxObject.Get();
  if (obj != nullptr) PlaySmoke(*obj);

  for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>()) sprite->SetColor(cookedColor);

  const std::string variety = obj ? obj->variety() : std::string();
  engine::MeshRenderer* mesh = GetComponentInChildren<engine::MeshRenderer>();
  if (mesh != nullptr && (variety == kFish || variety == kInsect)) {
    // The copy has to exist before WhenValid() is called, because ApplyToSlots() gives up when
    // there is no cooked material.
    MakeCookedMaterial(mesh->sharedMaterial());
    if (variety == kFish) {
      // The animal would put its own copy of the primary material back at its first frame.
      if (auto* animal = GetComponentInChildren<AnimalState>()) animal->isNeedInstantiatePrimaryMaterial = false;
      if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetEnabled(false);
      WhenValid(GetComponentInChildren<engine::SkeletonRenderer>());
    } else if (auto* animation = GetComponentInChildren<engine::SkeletonAnimation>()) {
      animation->SetEnabled(false);
      WhenValid(animation);
    }
  }

  // Set whatever parts were found, so a food lacking a mesh or a sandbox object still counts as
  // cooked.
  _isCooked = true;
  if (obj != nullptr) {
    Sandbox::SandboxObjectConfigs::BehaviourConfigFeed& feed = obj->configs().feed;
    feed.isGiver = true;
    feed.manEat = true;
    feed.pEat = true;
  }
}

void Cooked::PlaySmoke(Sandbox::SandboxObject& obj) {
  Sandbox::SandboxSlot* main = obj.mainSlot();
  engine::Collider2D* collider = main ? main->eventCollider() : nullptr;
  // The smoke sits half the collider's height above the object's position: a collider 2 units high
  // puts it 1 unit up, and without a collider it starts at the position itself.
  const float height = collider ? collider->bounds().Size().y : 0.0f;
  const engine::Vector3 top = transform()->Position() + engine::Vector3{0.0f, height / 2.0f, 0.0f};
  Function::PlayParticleOnSandObject(kSmokePath, transform(), transform()->InverseTransformPoint(top), kSmokeOrder,
                                     0.0f, false);
}

void Cooked::MakeCookedMaterial(const engine::Material* source) {
  engine::Material* copy = source ? engine::AssetStore::Create<engine::Material>(*source)
                                  : engine::AssetStore::Create<engine::Material>(nullptr);
  // Named after the source and its instance id, the id standing in for its hash code.
  const std::string sourceName = source ? source->Name() : std::string();
  // A source named "Body" with instance id 42 gives "Body[42-Cooked]"; with no source the name is
  // "[0-Cooked]".
  const std::string id = source ? std::to_string(source->GetInstanceID()) : "0";
  copy->SetName(sourceName + "[" + id + "-Cooked]");
  copy->SetShader(engine::Shader::Find(kCookedShaderName));
  _cookedMaterial = copy;
}

void Cooked::WhenValid(engine::SkeletonRenderer* renderer) {
  if (renderer == nullptr) return;
  // The callback may run later, so it holds a Ref and checks it again instead of keeping a raw
  // pointer to the renderer.
  engine::Ref<engine::SkeletonRenderer> ref = renderer;
  renderer->CallOnceWhenValid(this, [this, ref] {
    if (engine::SkeletonRenderer* r = ref.Get()) ApplyToSlots(*r);
  });
}

void Cooked::ApplyToSlots(engine::SkeletonRenderer& renderer) {
  engine::Material* material = _cookedMaterial.Get();
  if (material == nullptr) return;
  material->SetFloat("_Hue", hue);
  material->SetFloat("_Saturation", saturation);
  material->SetFloat("_Brightness", brightness);
  // The override is keyed by slot, so every slot draws with the one shared material, whatever
  // attachment it shows.
  if (engine::Skeleton* skeleton = renderer.skeleton())
    for (const auto& slot : skeleton->slots()) renderer.CustomSlotMaterials()[slot.get()] = material;
}

void Cooked::Serialize() {
  if (Sandbox::SandboxObject* obj = _sandboxObject.Get())
    Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), SaveKey(), _isCooked);
}

void Cooked::Deserialize() {
  Sandbox::SandboxObject* obj = _sandboxObject.Get();
  // Starts as false, so a missing record leaves the food raw; a stored false does the same.
  bool cooked = false;
  if (obj && Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), SaveKey(), cooked) && cooked) Cooking();
}

void Cooked::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(kSmokePath); }

}  // namespace Runtime::P103
