/*
 * Runs a doll's body: its breathing, its mask stencils, its saving and restoring, and its changes
 * between child and adult and between mermaid and human. Awake finds the sandbox object and lets
 * the form changer collect the parts that later changes scale, move or swap. The age change is
 * done in one call, while the mermaid change is a routine that replaces the skeleton and its
 * switcher, then waits for the deployers and the restore before it saves. For that wait the
 * manager keeps the handles of its restore routines.
 */
#include "dolls/npc_manager.h"

#include <algorithm>

#include "dolls/animator_deployer.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_render_separator.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Null in gives null out, here and in the helpers below, so lookups can be chained and a doll
// without some part simply skips it.
engine::Transform* Child(const engine::Transform* parent, std::string_view name) {
  return parent ? parent->Find(name) : nullptr;
}

IScaledBoneFollower* Follower(const engine::Transform* t) {
  return t ? t->gameObject()->GetComponent<IScaledBoneFollower>() : nullptr;
}

void SetScale(const engine::Ref<IScaledBoneFollower>& bone, Vector2 scale) {
  if (IScaledBoneFollower* b = bone.Get()) b->SetUnityLocalScale(scale);
}

void SetOffset(const engine::Ref<IScaledBoneFollower>& bone, Vector2 offset) {
  if (IScaledBoneFollower* b = bone.Get()) b->SetUnityOffset(offset);
}

void SetLocalScale(const engine::Ref<Transform>& t, Vector3 scale) {
  if (Transform* p = t.Get()) p->SetLocalScale(scale);
}

// Moves the box collider of a part; a null size leaves the collider's present size alone.
void SetBox(const engine::Ref<Transform>& t, Vector2 offset, const Vector2* size) {
  auto* box = t ? t->gameObject()->GetComponent<engine::BoxCollider2D>() : nullptr;
  if (box == nullptr) return;
  box->SetOffset(offset);
  if (size) box->SetSize(*size);
}

}  // namespace

// ---- the manager -------------------------------------------------------------------------------

NpcManager::NpcManager() = default;
NpcManager::~NpcManager() = default;

void NpcManager::Awake() {
  generator = GetComponent<DeployersGenerator>();
  slot = GetComponent<Sandbox::SandboxSlot>();
  Sandbox::SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  // Without a slot that knows its object, the object is looked for on the parent.
  if (obj == nullptr && transform()->Parent())
    obj = transform()->Parent()->gameObject()->GetComponent<Sandbox::SandboxObject>();
  sandboxObject = obj;
  sc.TakeParts();
}

void NpcManager::Start() {
  anim = GetComponent<engine::Animator>();
  if (engine::Animator* a = anim.Get()) a->SetKeepAnimatorStateOnDisable(true);
}

// The animator's parameters are stored when the doll is disabled and put back by OnEnable.
void NpcManager::OnDisable() { parms.Save(anim.Get()); }

void NpcManager::OnEnable() { parms.Restore(anim.Get()); }

void NpcManager::OnDestroy() {
  breathTween.Kill();
  StopAllCoroutines();
  // This stops the routines running on the sandbox object as well, not just the manager's own.
  if (Sandbox::SandboxObject* obj = sandboxObject.Get()) obj->StopAllCoroutines();
}

void NpcManager::Serialize() {
  mermaidSerialization.Serialize();
  clothSerialization.Serialize();
  animatorSerialization.Serialize();
}

void NpcManager::Deserialize() {
  // Finished handles go first, so repeated restores don't make the list grow; running ones stay,
  // because IsRestoring must still count them.
  std::erase_if(restoring_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  // The three restores are started one after another without waiting, so the look is not back yet
  // when this returns. Use IsRestoring to learn when it is.
  restoring_.push_back(mermaidSerialization.Deserialize());
  restoring_.push_back(clothSerialization.Deserialize());
  restoring_.push_back(animatorSerialization.Deserialize());
}

bool NpcManager::IsRestoring() const {
  return std::any_of(restoring_.begin(), restoring_.end(), [](const engine::RoutineHandle& h) { return h.IsRunning(); });
}

void NpcManager::SaveDoll() const { Deployer::SaveDollObject(sc.obj.Get()); }

void NpcManager::DOPlayBreathing() {
  breathTween.Kill();
  // The pulse is of the body's own scale as the template made it (one for a body of unit size).
  if (!restScaleTaken_) {
    // Taken just once. A second call in mid-pulse would otherwise take the swollen body for its
    // rest size, and at full swell the next peak would be 1.04 * 1.04 = 1.0816 times the real one.
    restScale_ = transform()->LocalScale();
    restScaleTaken_ = true;
  }
  transform()->SetLocalScale(restScale_);
  // Two seconds out and two seconds back make a breath of four seconds, repeated until the tween
  // is killed. The z scale keeps its value.
  breathTween = engine::DOScale(transform(), Vector3(restScale_.x * 1.04f, restScale_.y * 1.04f, restScale_.z), 2.0f)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo);
}

bool NpcManager::ReceiveMessage(std::string_view methodName, const std::any& value) {
  if (methodName != "NpcMaskSet") return false;
  using Args = std::tuple<bool, engine::SpriteMaskInteraction>;
  // The cast matches the exact tuple type. Any other value is logged and dropped, yet the message
  // still counts as handled, since the return value speaks for the name alone.
  if (const Args* args = std::any_cast<Args>(&value)) {
    NpcMaskSet(std::get<0>(*args), std::get<1>(*args));
  } else {
    engine::Log::Error("NpcManager", "NpcMaskSet wants a flag and a mask interaction");
  }
  return true;
}

void NpcManager::NpcMaskSet(bool firstSetMask, engine::SpriteMaskInteraction interaction) {
  StartCoroutine(MaskSetUp(firstSetMask, interaction));
}

void NpcManager::WriteStencil(engine::Material* material, engine::SpriteMaskInteraction interaction) {
  if (material == nullptr) return;
  material->SetFloat("_StencilComp", static_cast<float>(Sandbox::SandboxObjectMaskable::StencilComp(interaction)));
  material->SetFloat("_StencilRef", static_cast<float>(Sandbox::SandboxObjectMaskable::StencilRef(interaction)));
}

// Writes the mask's stencil values to the materials of the doll. The first set-up waits until
// skeleton, source material and animator are ready and then raises firstSetFinished; other calls
// wait for that flag, so they cannot write to materials that don't exist yet.
engine::Routine NpcManager::MaskSetUp(bool firstSetMask, engine::SpriteMaskInteraction interaction) {
  Sandbox::SandboxSlot* main = sandboxObject ? sandboxObject->mainSlot() : nullptr;
  engine::Ref<DeployersGenerator> gen = main ? main->GetComponent<DeployersGenerator>() : nullptr;
  engine::Ref<SpineAttachmentSwitchEx> spineChange;
  if (firstSetMask) {
    // The deployer and its switcher are asked for anew at each poll, because they may appear only
    // while this waits.
    co_await engine::WaitUntil{[&gen] {
      ClothDeployer* cloth = gen ? gen->clothDeployer() : nullptr;
      SpineAttachmentSwitchEx* s = cloth ? cloth->spineChange() : nullptr;
      return s != nullptr && s->skeletonRenderer() != nullptr && s->skeletonRenderer()->valid();
    }};
    spineChange = gen->clothDeployer()->spineChange();
    co_await engine::WaitUntil{[&gen, &spineChange] {
      AnimatorDeployer* a = gen ? gen->animatorDeployer() : nullptr;
      return a != nullptr && a->IsAniInitCompleted() && spineChange && spineChange->sourceMaterialInstance();
    }};
    co_await engine::NextFrame{};
    firstSetFinished = true;
  } else {
    co_await engine::WaitUntil{[this] { return firstSetFinished; }};
  }
  // The doll may have gone during the waits, so its object is checked again before use.
  if (!sandboxObject) co_return;
  // A later call has not fetched the switcher yet. It takes the current one here, after the wait,
  // since a mermaid change replaces the switcher.
  if (!spineChange) {
    ClothDeployer* cloth = gen ? gen->clothDeployer() : nullptr;
    spineChange = cloth ? cloth->spineChange() : nullptr;
  }
  SpineAttachmentSwitchEx* s = spineChange.Get();
  if (s == nullptr) co_return;
  WriteStencil(s->sourceMaterialInstance(), interaction);
  Transform* layers = main ? main->transform()->Find("SpineLayers") : nullptr;
  // The slot materials are written only if some mesh renderer under SpineLayers is not the one
  // named "effects"; a lone "effects" mesh doesn't count as a part.
  bool hasParts = false;
  if (layers != nullptr) {
    for (engine::MeshRenderer* mesh : layers->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
      if (mesh->gameObject()->Name() != "effects") hasParts = true;
  }
  if (hasParts)
    for (auto& [name, material] : s->slotDict()) WriteStencil(material.Get(), interaction);
  NpcTFMgr* tf = gen ? gen->GetComponent<NpcTFMgr>() : nullptr;
  if (Transform* roll = tf ? tf->hairroll.Get() : nullptr) {
    // The two hair roll sprites are drawn by sprite renderers, so their materials are reached
    // through those and not through the slot table.
    for (const char* name : {"Sprite1", "Sprite2"}) {
      Transform* t = TransformUtility::GetChildByNameRecursively(roll, name);
      if (auto* sprite = t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr)
        WriteStencil(sprite->material(), interaction);
    }
  }
}

// ---- the form changer --------------------------------------------------------------------------

NpcManager::SkeletonChange::SkeletonChange(NpcManager* manager) : manager(manager) {}

// Collects the parts once, from Awake. The body layers lie below the doll itself, while AllItems
// and the two hands are its siblings under the parent, which also carries the sandbox object. A
// part that isn't found leaves an empty reference, and the setters skip it.
void NpcManager::SkeletonChange::TakeParts() {
  Transform* self = manager->transform();
  Transform* parent = self->Parent();
  deployersGenerator = manager->GetComponent<DeployersGenerator>();
  tfMgr = manager->GetComponent<NpcTFMgr>();
  spineLayersTF = Child(self, "SpineLayers");
  bodyPartTF = Child(spineLayersTF.Get(), "bodyPart");
  otherPartTF = Child(spineLayersTF.Get(), "otherPart");
  allItems = Child(parent, "AllItems");
  if (NpcTFMgr* tf = tfMgr.Get()) {
    particleHair = tf->particleHair;
    particleCloth = tf->particleCloth;
    beChildParTF = tf->beChildPar;
  }
  sm = manager->GetComponent<engine::SkeletonRenderer>();
  srs = manager->GetComponent<engine::SkeletonRenderSeparator>();
  faceBone = Follower(Child(allItems.Get(), "ItemsOnFace"));
  Transform* items = Child(allItems.Get(), "ItemsOnBody/items");
  wingBone = Follower(Child(items, "wingBone"));
  hatBone = Follower(Child(items, "hatBone"));
  xiongBone = Follower(Child(items, "xiongBone"));
  handRBone = Follower(Child(parent, "HandR"));
  handLBone = Follower(Child(parent, "HandL"));
  obj = parent ? parent->gameObject()->GetComponent<Sandbox::SandboxObject>() : nullptr;
}

Transform* NpcManager::SkeletonChange::ParParent() const {
  return allItems ? TransformUtility::GetChildByNameRecursively(allItems.Get(), "BeChildPar") : nullptr;
}

void NpcManager::SkeletonChange::PlayPar(const std::string& name, Transform* parent, Vector3 worldPosition) {
  engine::GameObject* effect = Function::PlayParticleOnSandObject(kEffectPathStem + name + ".prefab", parent, 999, 0.0f, true);
  // Set after parenting and in world space, so the parent's own position does not shift the
  // effect.
  if (effect != nullptr) effect->transform()->SetPosition(worldPosition);
}

// Brings the doll to the adult form when isChild2Adult is true, else to the child form. With
// serialize it is a live change, with sound, effect and a save at the end; without it the form is
// applied silently, even if the doll already has it.
void NpcManager::SkeletonChange::ChangeAdult(bool isChild2Adult, bool serialize) {
  Transform* parParent = ParParent();
  Vector3 at = parParent ? parParent->Position() : Vector3::Zero();
  DeployersGenerator* gen = deployersGenerator.Get();
  if (gen == nullptr) return;
  if (serialize) {
    // The doll already has the requested form, so it gets a sparkle and is neither rescaled nor
    // saved.
    if (isChild2Adult == gen->IsAdult()) {
      PlayPar("MagicBuling", parParent, at);
      return;
    }
    Transform* sounds = obj ? obj->transform()->Find("Sounds") : nullptr;
    SoundManager::PlaySound(kTransformSound, sounds);
    PlayPar("BeChild", parParent, at);
  }
  // The child's face, hat and xiongBone take 0.88 of npcScale: an npcScale of 0.5 would give 0.44.
  // The hands and wings take a fixed size instead.
  const Vector2 childFace = npcScale * 0.88f;
  const Vector2 childHand(0.455f, 0.42f);
  // All values from here on are set outright, not multiplied onto the present ones, so applying
  // the same form twice changes nothing further.
  SetScale(handLBone, isChild2Adult ? npcScale : childHand);
  SetScale(handRBone, isChild2Adult ? npcScale : childHand);
  SetLocalScale(bodyPartTF, isChild2Adult ? Vector3::One() : Vector3(0.65f, 0.6f, 1.0f));
  SetLocalScale(otherPartTF, isChild2Adult ? Vector3::One() : Vector3(0.88f, 0.88f, 1.0f));
  if (Transform* other = otherPartTF.Get())
    other->SetLocalPosition(isChild2Adult ? Vector3::Zero() : Vector3(0.0f, -0.88f, 0.0f));
  SetScale(faceBone, isChild2Adult ? npcScale : childFace);
  SetOffset(faceBone, isChild2Adult ? Vector2(0, 0) : Vector2(0, -1));
  SetScale(wingBone, isChild2Adult ? npcScale : childHand);
  SetScale(hatBone, isChild2Adult ? npcScale : childFace);
  SetOffset(hatBone, isChild2Adult ? Vector2(0, 0) : Vector2(0, -1));
  SetScale(xiongBone, isChild2Adult ? npcScale : childFace);
  SetLocalScale(beChildParTF, isChild2Adult ? Vector3(1.7857143f, 1.7857143f, 1.0f) : Vector3(1.4285715f, 1.4285715f, 1.0f));
  gen->SetIsAdult(isChild2Adult);
  const Vector2 hairSizeAdult(1.908008f, 1.873085f);
  const Vector2 hairSizeChild(1.784304f, 1.873085f);
  SetBox(particleHair, isChild2Adult ? Vector2(0.8905457f, -0.01746163f) : Vector2(-0.602734f, -0.01746166f),
         isChild2Adult ? &hairSizeAdult : &hairSizeChild);
  // The cloth box only shifts between the forms; its size stays, hence the null.
  SetBox(particleCloth, isChild2Adult ? Vector2(-0.7961833f, 0.04708076f) : Vector2(-2.224755f, 0.04708076f), nullptr);
  // Saved last, when the adult flag and all scales already have the new form.
  if (serialize) manager->SaveDoll();
}

// Returns while the change is still under way; isChanging tells when it has ended.
void NpcManager::SkeletonChange::ChangeMermaid(bool isMermaid2Human, bool serialize) {
  manager->StartCoroutine(Mermaid(isMermaid2Human, serialize));
}

engine::Routine NpcManager::SkeletonChange::Mermaid(bool isMermaid2Human, bool serialize) {
  // A request during a running change is dropped, not queued.
  if (isChanging) co_return;
  DeployersGenerator* gen = deployersGenerator.Get();
  ClothDeployer* cd = gen ? gen->clothDeployer() : nullptr;
  NpcTFMgr* tf = tfMgr.Get();
  if (cd == nullptr || tf == nullptr) co_return;
  Transform* parParent = ParParent();
  Vector3 at = parParent ? parParent->Position() : Vector3::Zero();
  Transform* sounds = obj ? obj->transform()->Find("Sounds") : nullptr;
  // The requested form already: a sparkle and nothing else.
  if (serialize && cd->IsMermaid() != isMermaid2Human) {
    PlayPar("MagicBuling", parParent, at);
    co_return;
  }
  // From here on each early exit has to clear this flag, or the doll could never change form
  // again.
  isChanging = true;
  if (serialize) {
    SoundManager::PlaySound(kTransformSound, sounds);
    PlayPar("BeMermaid", parParent, at);
    // The effect gets a head start before the body is swapped. Without serialize there is no
    // effect and no wait.
    co_await engine::WaitForSeconds{isMermaid2Human ? 0.45f : 0.5f};
  }
  // The separator stays off while the skeleton and the switcher are replaced, and comes back on
  // once the new switcher has its tables.
  if (engine::SkeletonRenderSeparator* s = srs.Get()) s->SetEnabled(false);
  std::string path;
  Transform* shoes = tf->shoes.Get();
  if (isMermaid2Human) {
    cd->SetIsMermaid(false);
    if (shoes) shoes->gameObject()->SetActive(true);
    path = kHumanSkeletonPath;
  } else {
    cd->SetIsMermaid(true);
    if (shoes) shoes->gameObject()->SetActive(false);
    Sandbox::SandboxSlot* holder = shoes ? shoes->gameObject()->GetComponent<Sandbox::SandboxSlot>() : nullptr;
    Sandbox::SandboxObject* worn = nullptr;
    // The first live object in the shoe slot is taken as the worn pair.
    if (holder != nullptr)
      for (const engine::Ref<Sandbox::SandboxObject>& o : holder->objects())
        if (o) {
          worn = o.Get();
          break;
        }
    if (worn != nullptr) {
      // A mermaid wears no shoes, so the outfit's shoes are set to 0 and the worn pair is dropped
      // into the world beside the doll.
      cd->ChangeShoes(0);
      Sandbox::SandboxSlot* wornMain = worn->mainSlot();
      auto* wornGen = wornMain ? wornMain->GetComponent<DeployersGenerator>() : nullptr;
      // The pair's own generator tells its scale and offset; a pair without one gets a scale of
      // one and no offset.
      Vector3 scale = wornGen ? wornGen->scale() : Vector3::One();
      Vector2 offset = wornGen ? wornGen->offset() : Vector2::Zero();
      DropWorn(worn, scale, offset, true, holder);
      worn->gameObject()->SetActive(true);
      if (auto* group = worn->gameObject()->GetComponent<engine::SortingGroup>()) group->SetEnabled(true);
    }
    path = kMermaidSkeletonPath;
  }
  // The new skeleton, the old switcher's tables carried over to a new switcher.
  engine::SkeletonRenderer* renderer = sm.Get();
  // Both tables are copied here, because the old switcher is destroyed before the new one can take
  // them.
  SpineAttachmentSwitchEx* old = manager->GetComponent<SpineAttachmentSwitchEx>();
  auto dynTable = old ? old->slotDynDict : std::map<std::string, engine::Ref<SpineAttachmentSwitchEx::DynamicTexture>>{};
  auto materialTable = old ? old->slotDict() : std::map<std::string, engine::Ref<engine::Material>>{};
  if (renderer != nullptr) {
    auto* data = Utilities::LoadByRelativePath<engine::SkeletonDataAsset>(path, "");
    if (data == nullptr) engine::Log::Error("NpcManager", "no skeleton data at " + path);
    renderer->ClearState();
    // If the data fails to load, the renderer keeps its present asset and is initialized again
    // with that.
    if (data != nullptr) renderer->skeletonDataAsset = data;
    renderer->Initialize(true);
  }
  // Destroyed at once, so that no lookup this frame finds the old switcher.
  if (old != nullptr) engine::Object::DestroyImmediate(old);
  auto* fresh = manager->gameObject()->AddComponent<SpineAttachmentSwitchEx>();
  // Started by hand, so that it has run before the carried tables are put in and cannot replace
  // them afterwards.
  fresh->DoStart();
  fresh->slotDynDict = dynTable;
  fresh->SetSlotDict(materialTable);
  engine::Ref<SpineAttachmentSwitchEx> freshRef = fresh;
  if (engine::SkeletonRenderSeparator* s = srs.Get()) s->SetEnabled(true);
  co_await engine::NextFrame{};

  // The generator or the new switcher may have been destroyed during the frame's wait.
  if (!deployersGenerator || !freshRef) {
    isChanging = false;
    co_return;
  }
  gen = deployersGenerator.Get();
  // The clothes' start-up runs alongside and is waited for further down, while the animator's is
  // awaited at once.
  if (ClothDeployer* cloth = gen->clothDeployer()) gen->StartCoroutine(cloth->Init());
  if (AnimatorDeployer* face = gen->animatorDeployer()) {
    // The arm IK of the new skeleton, not the old one's bones.
    face->IKInit();
    co_await manager->StartCoroutine(face->Init());
  }
  if (!freshRef) {
    isChanging = false;
    co_return;
  }
  freshRef->ReloadAllSlotDyn();
  // The manager's own Deserialize returns with its routines still running, which is why the waits
  // below are needed.
  for (Sandbox::IObjectSerializable* s : manager->gameObject()->GetComponents<Sandbox::IObjectSerializable>())
    s->Deserialize();
  engine::Ref<DeployersGenerator> g = deployersGenerator;
  // A generator that has gone also ends the wait; otherwise it would poll without end.
  co_await engine::WaitUntil{[&g] { return !g || (g->clothDeployer() && g->clothDeployer()->IsClothInitCompleted()); }};
  co_await engine::WaitUntil{[&g] { return !g || (g->animatorDeployer() && g->animatorDeployer()->IsAniInitCompleted()); }};
  // The saved look is back before the doll is saved again: the new skeleton's start-up dressed it
  // from its outfit row, and a save before the restore would keep that in place of the look.
  co_await engine::WaitUntil{[this] { return !manager->IsRestoring(); }};
  Transform* parent = manager->transform()->Parent();
  auto* maskable = parent ? parent->gameObject()->GetComponent<Sandbox::SandboxObjectMaskable>() : nullptr;
  // The switcher is new, so its source material gets the stencil values of the mask the doll is
  // under now.
  if (maskable != nullptr && freshRef) WriteStencil(freshRef->sourceMaterialInstance(), maskable->maskInteraction());
  if (serialize) manager->SaveDoll();
  isChanging = false;
}

// Takes a worn item out of its slot, puts it into the world upright at the given scale and lets it
// go towards a point near the doll. The slot must not be null, as it also gives the doll's
// position.
void NpcManager::SkeletonChange::DropWorn(Sandbox::SandboxObject* worn, Vector3 scale, Vector2 offset, bool behind,
                                           Sandbox::SandboxSlot* slot) {
  slot->RemoveObject(worn, nullptr);
  if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) worn->transform()->SetParent(world->transform());
  Transform* t = worn->transform();
  t->SetLocalScale(Vector3(scale.x, scale.y, t->LocalScale().z));
  t->SetRotation(engine::Quaternion::Identity());
  // A wear behaviour still active for this slot and item is ended before the item is placed, so it
  // doesn't go on as worn.
  if (Sandbox::SandboxBehaviour* wear = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Wear, slot, worn))
    wear->End();
  Sandbox::SandboxObject* doll = slot->sandboxObject();
  Vector3 d = doll ? doll->transform()->Position() : Vector3::Zero();
  Vector3 p = t->Position();
  // Only x is moved, to the doll's x plus the offset; the item starts from the height it was worn
  // at.
  t->SetPosition(Vector3(d.x + offset.x, p.y, p.z));
  // With the doll at (2, 1) and an offset of (0.3, -0.5), the target is (2.3, 0.51) when behind is
  // set and (2, 0.5) when not. The second case leaves out the x offset, though the item itself was
  // moved by it.
  Vector2 drop = behind ? Vector2(d.x + offset.x, d.y + offset.y + 0.01f) : Vector2(d.x, d.y + offset.y);
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(worn, drop);
}
