/*
 * Shared static helpers for the salon's toys; nothing is kept between calls. The doll helpers
 * start from a doll's main slot and read a component on it, and a missing link ends the search
 * with null instead of failing, so a toy can hand results on and test only the last one. Taking a
 * worn object off runs in a fixed order: leave the slot, move under the world, reset the
 * transform, end the wearing, then fall.
 */
#include "scenes/p154_salon/salon_kit.h"

#include <fmt/format.h>

#include <utility>

#include "assets/dynamic_texture.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "engine/arch/i_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_analytics.h"

void SalonKit::Track(engine::arch::IController& controller, const std::string& eventName, int code,
                     std::vector<std::string> values) {
  // The page comes first and the code second, so the caller's values begin at the third place,
  // whatever their number.
  std::vector<std::string> line{Sandbox::SandboxAnalytics::CurrentPage(controller.GetArchitecture()), std::to_string(code)};
  for (std::string& value : values) line.push_back(std::move(value));
  Sandbox::SandboxAnalytics::Track(eventName, line);
}

std::string SalonKit::PathOf(const Sandbox::SandboxObject* obj) { return obj ? obj->path() : std::string(); }

bool SalonKit::ShowPicture(engine::SpriteRenderer* renderer, const std::string& path) {
  const auto* sheet = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(path);
  engine::Texture2D* texture = sheet ? sheet->texture.Get() : nullptr;
  if (renderer == nullptr || texture == nullptr) {
    engine::Log::Error("SalonKit", "no picture " + path);
    return false;
  }
  // The whole texture becomes one sprite. A sheet without a positive pixelsPerUnit counts as 100,
  // so one 200 pixels wide spans 2 units.
  const engine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  renderer->SetSprite(engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, sheet->pixelsPerUnit > 0 ? sheet->pixelsPerUnit : 100.0f));
  return true;
}

// The pattern is known only at run time, so fmt::runtime turns off the compile-time check; a
// pattern that does not fit an int throws fmt::format_error.
std::string SalonKit::Numbered(const char* pattern, int n) { return fmt::format(fmt::runtime(pattern), n); }

bool SalonKit::IsDollHair(const Sandbox::SandboxSlot* slot) {
  const Sandbox::SandboxObject* doll = slot ? slot->sandboxObject() : nullptr;
  return doll && slot->gameObject()->Name() == "ParticleHair" && doll->variety() == "Adult";
}

ClothDeployer* SalonKit::ClothOf(const Sandbox::SandboxObject* doll) {
  Sandbox::SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  auto* generator = main ? main->gameObject()->GetComponent<DeployersGenerator>() : nullptr;
  // The cast gives null when the generator's deployer is of another kind, so callers must test the
  // result.
  return generator ? dynamic_cast<ClothDeployer*>(generator->ClothDeployer()) : nullptr;
}

namespace {

// The pointer to member picks which NpcTFMgr transform to follow, so one search with its null
// checks serves both slots.
Sandbox::SandboxSlot* SlotOn(const Sandbox::SandboxObject* doll, engine::Ref<engine::Transform> NpcTFMgr::*holder) {
  Sandbox::SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  auto* parts = main ? main->gameObject()->GetComponent<NpcTFMgr>() : nullptr;
  engine::Transform* at = parts ? (parts->*holder).Get() : nullptr;
  return at ? at->gameObject()->GetComponent<Sandbox::SandboxSlot>() : nullptr;
}

}  // namespace

Sandbox::SandboxSlot* SalonKit::HairRollSlot(const Sandbox::SandboxObject* doll) { return SlotOn(doll, &NpcTFMgr::hairroll); }

Sandbox::SandboxSlot* SalonKit::HeadWearSlot(const Sandbox::SandboxObject* doll) { return SlotOn(doll, &NpcTFMgr::headWearTf); }

Sandbox::SandboxObject* SalonKit::TakeOffAndDrop(Sandbox::SandboxSlot* slot, engine::Vector2 fallAt, const float* moveToX) {
  if (slot == nullptr || slot->objects().empty()) return nullptr;
  Sandbox::SandboxObject* worn = slot->objects().front().Get();
  if (worn == nullptr) return nullptr;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  slot->RemoveObject(worn, world ? world->transform() : nullptr);
  // Reparenting comes before the scale and rotation are set, because both are local and would
  // otherwise refer to the old parent.
  if (world) worn->transform()->SetParent(world->transform(), true);
  const engine::Vector3 scale = worn->transform()->LocalScale();
  worn->transform()->SetLocalScale({1, 1, scale.z});
  worn->transform()->SetLocalEulerAngles(engine::Vector3::Zero());
  // The Wear behaviour is looked up by this slot and object and ended only if it still runs, so it
  // is not ended twice.
  if (Sandbox::SandboxBehaviour* wear = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Wear, slot, worn);
      wear && wear->status() != Sandbox::BehaviourStatus::Ended)
    wear->End();
  // A pointer rather than a number, so that x = 0 stays a usable target; null keeps the present x.
  if (moveToX) {
    const engine::Vector3 at = worn->transform()->Position();
    worn->transform()->SetPosition({*moveToX, at.y, at.z});
  }
  // Last, so the fall begins from the final parent, scale and position.
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(worn, fallAt);
  return worn;
}

void SalonKit::HairSparkle(Sandbox::SandboxObject* doll) {
  if (doll == nullptr) return;
  engine::Transform* sounds = doll->transform()->Find("Sounds");
  SoundManager::PlaySound("Particle_DressUp", engine::Ref<engine::Transform>(sounds ? sounds : doll->transform()));
  engine::GameObject* sparkle = Function::PlayParticleOnSandObject(kHairParticle, doll->transform(), 999, 1.2f, true);
  // Without a descendant "Hair" the sparkle stays where it was created.
  if (engine::Transform* hair = TransformUtility::GetChildByNameRecursively(doll->transform(), "Hair"); sparkle && hair)
    sparkle->transform()->SetPosition(hair->Position());
}

void SalonKit::KeepHairColour(ClothDeployer* cloth) {
  // Null is accepted, so the result of ClothOf can be passed on untested.
  if (cloth) cloth->ChangeMultiHairColor(cloth->HairMatIndex(), false);
}
