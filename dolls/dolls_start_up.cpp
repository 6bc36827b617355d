/*
 * Connects the doll code to the sandbox and the engine in one static call. It puts captureless
 * lambdas into hooks owned by the sandbox's object behaviours and scroll list, gives the doll's
 * shaders a plain program where none is registered yet, and registers the component classes under
 * the names they are looked up by. Each hook starts from the doll's main slot and reaches the
 * component that does the work through it. The hooks keep no state of their own, so a second run
 * replaces them with equal ones, while shaders and components are guarded by lookups.
 */
#include "dolls/dolls_start_up.h"

#include "assets/addressable_helper.h"
#include "dolls/animator_deployer.h"
#include "dolls/audio_manager_extension.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/fx_panel.h"
#include "dolls/npc_list_button.h"
#include "dolls/npc_manager.h"
#include "dolls/separate_hand_from_npc.h"
#include "dolls/npc_tf_mgr.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component_registry.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/skeleton/skeleton_components.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/skeleton_renderer_clipper.h"

void DollsStartUp::Run() {
  engine::RegisterSkeletonComponents();
  // The doll's animator names its controller by content path.
  OSTREL::Addressable::AddressableHelper::RegisterAssetType<engine::AnimatorController>();
  DeployersGenerator::RegisterDollKinds();
  Sandbox::SandboxObjectBehaviourHooks::setBodyInt = [](Sandbox::SandboxObject& doll, int bodyInt) {
    Sandbox::SandboxSlot* main = doll.mainSlot();
    // A doll without a main slot, or whose main slot has no animator, is passed over silently, so
    // callers need not check the kind of object first.
    if (auto* animator = main ? main->GetComponent<engine::Animator>() : nullptr)
      animator->SetInteger(engine::Animator::StringToHash("aniBodyNum"), bodyInt);
  };
  Sandbox::SandboxObjectBehaviourHooks::setLieState = [](Sandbox::SandboxObject& doll, bool lie) {
    Sandbox::SandboxSlot* main = doll.mainSlot();
    // The chain has three links, slot, generator and animator deployer, and each may be absent.
    // The call then ends without effect.
    auto* generator = main ? main->GetComponent<DeployersGenerator>() : nullptr;
    if (AnimatorDeployer* deployer = generator ? generator->animatorDeployer() : nullptr) deployer->SetLieState(lie);
  };
  Sandbox::SandboxObjectBehaviourHooks::playVO = [](Sandbox::SandboxObject& doll, engine::Transform* soundParent) {
    Sandbox::SandboxSlot* main = doll.mainSlot();
    // Unlike the other hooks this one calls on even without a generator and hands over null, so
    // PlayVO itself decides what a missing one means.
    AudioManagerExtension::PlayVO(main ? main->GetComponent<DeployersGenerator>() : nullptr, soundParent, true);
  };
  Sandbox::ScrollListHooks::setIsFromList = [](Sandbox::SandboxObject& doll, bool fromList) {
    Sandbox::SandboxSlot* main = doll.mainSlot();
    if (auto* generator = main ? main->GetComponent<DeployersGenerator>() : nullptr) generator->SetIsFromList(fromList);
  };
  // The doll's programs: the picture, the face and skin, and the hair roll's dye. Off the GPU a
  // picture is drawn tinted by the material's colour; the GLSL programs of the same names add the
  // colour shifts.
  for (const char* name : {SpineAttachmentSwitchEx::kDefaultShaderName, AnimatorDeployer::kFaceShaderName,
                           ClothManager::kHairRollShaderName}) {
    // A program already registered under the name wins, which also keeps a second run from
    // registering it twice.
    if (engine::Shader::Find(name) != nullptr) continue;
    // The product is taken per channel: a sampled red of 0.8 under a material red of 0.5 is drawn
    // as 0.4, and a white material leaves the picture as it is.
    engine::Shader::Register(name, [](const engine::FragmentInput& in) { return in.SampleMain() * in.material->GetColor(); });
  }
  // Checked on its own because the name may be taken without the doll components being there; the
  // group check below says nothing about it.
  if (!engine::ComponentRegistry::Find("Animator")) engine::ComponentRegistry::Register<engine::Animator>("Animator");
  // One name stands for the whole group: if it is found, an earlier run has registered the rest
  // too. A new doll component belongs below this line, and anything that must happen on every run
  // belongs above it.
  if (engine::ComponentRegistry::Find("DeployersGenerator")) return;
  engine::ComponentRegistry::Register<DeployersGenerator>("DeployersGenerator");
  engine::ComponentRegistry::Register<SpineAttachmentSwitchEx>("SpineAttachmentSwitchEx");
  engine::ComponentRegistry::Register<NpcTFMgr>("NpcTFMgr");
  engine::ComponentRegistry::Register<NpcManager>("NpcManager");
  engine::ComponentRegistry::Register<NpcListButton>("NpcListButton");
  engine::ComponentRegistry::Register<FxPanel>("FxPanel");
  engine::ComponentRegistry::Register<DragTrigger>("DragTrigger");
  engine::ComponentRegistry::Register<SeparateHandFromNpc>("SeparateHandFromNpc");
  engine::ComponentRegistry::Register<ClothManager>("ClothManager");
  engine::ComponentRegistry::Register<Sandbox::SkeletonRendererClipper>("SkeletonRendererClipper");
}
