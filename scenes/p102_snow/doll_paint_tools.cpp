/*
 * Each tool does its work at once when the contact begins, after IsContactSlot has turned away
 * touches on other slots. The disc goes from the touched slot to its doll and on to the face slot,
 * has the object system create a painting, and hands both to a Wear behaviour. The liquid goes
 * through the doll's main slot to the animator deployer and sets the colour there. A missing doll,
 * slot, system or deployer ends the work without a message.
 */
#include "scenes/p102_snow/doll_paint_tools.h"

#include "engine/core/random.h"
#include "sandbox/behaviour_type.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "state/sandbox_object_system.h"

namespace {

bool IsContactSlot(const Sandbox::SandboxSlot* receiver) {
  return receiver != nullptr && receiver->gameObject()->Name() == EyeShadowDiscCustomAction::kContactSlot;
}

}  // namespace

void EyeShadowDiscCustomAction::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                         Sandbox::SandboxBehaviour*) {
  if (!IsContactSlot(receiver) || facePaintingPaths.empty()) return;
  Sandbox::SandboxObject* doll = receiver->sandboxObject();
  Sandbox::SandboxSlot* face = doll ? doll->FindSlot(kFaceSlot) : nullptr;
  // Checked before anything is created, so a doll without a face slot leaves no stray painting in
  // the scene.
  if (face == nullptr) return;
  const std::string& path = facePaintingPaths[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(facePaintingPaths.size())))];
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<Sandbox::SandboxObject> painting = system ? system->CreateObject(path, world ? world->transform() : nullptr) : nullptr;
  if (!painting) return;
  system->MarkObjectCreatedType(*painting, Sandbox::CreatedType::New);
  if (Sandbox::SandboxBehaviour* wear = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Wear, face, painting.Get()))
    wear->Start();
}

void EyeShadowDiscCustomAction::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.insert(assets.end(), facePaintingPaths.begin(), facePaintingPaths.end());
}

void LiquidToolCustomAction::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                      Sandbox::SandboxBehaviour*) {
  if (!IsContactSlot(receiver)) return;
  // Worked out again at each touch, so changed channels count at once: 255, 128, 0, 255 becomes
  // about (1, 0.502, 0, 1).
  realColor = engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  Sandbox::SandboxObject* doll = receiver->sandboxObject();
  Sandbox::SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  auto* generator = main ? main->gameObject()->GetComponent<Sandbox::IDeployersGenerator>() : nullptr;
  Sandbox::IAnimatorDeployer* deployer = generator ? generator->AnimatorDeployer() : nullptr;
  if (deployer) deployer->ChangeSkinColor(realColor, 0.0f, false);
}
