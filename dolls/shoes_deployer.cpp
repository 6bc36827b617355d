/*
 * Sets up a pair of shoes entirely in the constructor: it finds the six part nodes under "drag",
 * lifts them, fills in missing pictures, then fits the item's main node and collider to a left
 * part. The steps depend on each other, as the fit reads the sprites that the loading step
 * assigns. The shoe number comes from the name of the parent object and selects the pictures.
 */
#include "dolls/shoes_deployer.h"

#include <cmath>

#include "config/config_number.h"
#include "dolls/deployers_generator.h"
#include "dolls/wear_layout.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;

ShoesDeployer::ShoesDeployer(DeployersGenerator* g) : Deployer(g) {
  scale = 0.7f;
  TFinit(g->transform()->Find("drag"));
  engine::Transform* parent = g->transform()->Parent();
  const std::string parentName = parent ? parent->gameObject()->Name() : std::string();
  shoesIndex = WearLayout::NumberAfter(parentName, "Shoes").value_or(0);
  // The order matters: indexes 0 to 2 are the left parts and 3 to 5 the right, which both the lift
  // and the search for a reference rely on.
  const char* const kinds[] = {"L", "LH", "LC", "R", "RH", "RC"};
  const std::string number = ConfigNumber::ThreeDigits(shoesIndex);
  engine::Transform* parts[6] = {};
  for (size_t i = 0; i < 6; ++i) {
    parts[i] = dragTF ? TransformUtility::GetChildByNameRecursively(dragTF.Get(), kinds[i]) : nullptr;
    const float lift = i < 3 ? g->offsetL : g->offsetR;
    if (parts[i] != nullptr && lift != 0.0f) {
      engine::Vector3 p = parts[i]->LocalPosition();
      parts[i]->SetLocalPosition({p.x, p.y + lift, p.z});
    }
  }
  for (size_t i = 0; i < 6; ++i) {
    auto* renderer = parts[i] ? parts[i]->GetComponent<engine::SpriteRenderer>() : nullptr;
    // A part that already has a sprite keeps it; only empty renderers get a picture, from the
    // folder named after their kind.
    if (renderer == nullptr || renderer->sprite() != nullptr) continue;
    const std::string name = "cloth" + number + "_shoe" + kinds[i];
    auto* picture = Utilities::LoadByRelativePathIfExists<DynamicTexture>(std::string("Spines/Npc/images/shoes/shoe") +
                                                                          kinds[i] + "/" + name + ".dyn");
    renderer->SetSprite(WearLayout::NamedSprite(picture, name));
  }
  // The first left part with a sprite is the reference; if none has one, it stays null and FitTo
  // uses its default box.
  const engine::Transform* reference = nullptr;
  for (size_t i = 0; i < 3 && reference == nullptr; ++i) {
    auto* renderer = parts[i] ? parts[i]->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer != nullptr && renderer->sprite() != nullptr) reference = parts[i];
  }
  FitTo(g->transform(), reference);
  if (parent != nullptr)
    if (auto* obj = parent->GetComponent<Sandbox::SandboxObject>()) obj->RefreshMainSlotInitialData();
  if (parentName == "Shoes") isInited = true;
}

namespace {
constexpr float kScale = 0.7f;
}  // namespace

// For x = 0.2 and a 100 x 50 picture, the width is (0.2 + 0.35) * 2 + 0.07 = 1.17 and the height
// 0.35 + 0.07 = 0.42. A side under 0.1 gets 0.15 more: a picture 2 pixels high gives 0.084, raised
// to 0.234.
engine::Vector2 ShoesDeployer::ColliderSize(float x, float w, float h) {
  float height = kScale * h / 100.0f + 0.07f;
  if (height < 0.1f) height += 0.15f;
  float width = (x + kScale * w / 200.0f) * 2.0f + 0.07f;
  if (width < 0.1f) width += 0.15f;
  return {width, height};
}

void ShoesDeployer::FitTo(engine::Transform* main, const engine::Transform* reference) {
  engine::Vector2 size{0.15f, 0.15f};
  auto* renderer = reference ? reference->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer != nullptr && renderer->sprite() != nullptr) {
    const engine::Rect rect = renderer->sprite()->rect();
    // This replaces the whole local position, so x and z become 0; a picture 100 pixels high puts
    // y at 0.35.
    main->SetLocalPosition({0.0f, kScale * rect.height / 200.0f, 0.0f});
    // The distance is taken without its sign, because ColliderSize doubles it to span both sides
    // of the middle.
    size = ColliderSize(std::abs(reference->LocalPosition().x), rect.width, rect.height);
  }
  if (auto* box = main->GetComponent<engine::BoxCollider2D>()) {
    box->SetOffset(engine::Vector2::Zero());
    box->SetSize(size);
  }
}

void ShoesDeployer::TFinit(engine::Transform* drag) { dragTF = drag; }

void ShoesDeployer::TriggerInit() {
  auto* trigger = generator->GetComponent<Sandbox::SandboxDragTrigger>();
  if (trigger == nullptr) return;
  // The handler captures this, so the deployer has to live as long as the trigger can call it.
  trigger->onPointerDown.Add([this](engine::PointerEventData&) { pointerDown = true; });
  trigger->onPointerUp.Add([](engine::PointerEventData&) {});
}
