/*
 * Dresses a suit object that has two views, a hung one under "drag" and a folded one under "fold",
 * and switches between them as the suit is picked up and put down. The constructor finds both
 * children, loads the pictures through SuitInit unless the generator asks to wait, and then builds
 * the collider and pointer handlers. SuitInit takes the pictures from a painted record or from the
 * game's content. After that, isOnModelOrStand decides which view shows, both at the start and
 * after each release. Either child may be missing, so each use checks for it.
 */
#include "dolls/suit_deployer.h"

#include "config/config_number.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/painted_suit_source.h"
#include "dolls/painted_textures.h"
#include "dolls/wear_layout.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;

namespace {

// Returns null when the root, the named child or its renderer is missing, so callers can test one
// result.
engine::SpriteRenderer* RendererOf(engine::Transform* drag, const char* name) {
  engine::Transform* t = drag ? drag->Find(name) : nullptr;
  return t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::Sprite* WholeSprite(engine::Texture2D* texture) {
  if (texture == nullptr) return nullptr;
  // The sprite spans the full texture with its pivot in the middle, at 100 pixels per unit: 200 by
  // 100 pixels become 2 by 1 units. The divisions by 100 of picture offsets in this file rely on
  // the same scale.
  return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(texture->Width()),
                                                      static_cast<float>(texture->Height())),
                                engine::Vector2(0.5f, 0.5f), 100.0f);
}

}  // namespace

SuitDeployer::SuitDeployer(DeployersGenerator* g) : Deployer(g) {
  engine::Transform* parent = g->transform()->Parent();
  if (parent != nullptr) g->SetSandboxObject(parent->GetComponent<Sandbox::SandboxObject>());
  // The order matters: SuitInit fills the children found here, and TriggerInit needs the sprite
  // and spriteOffset that SuitInit sets.
  TFinit();
  if (!g->Wait4Init) {
    int index = g->SuitIndex();
    // An index of -1 means none was given. The number after "Suit" in the parent's name is used
    // then, and the present suitIndex if there is no such number.
    if (index == -1)
      index = WearLayout::NumberAfter(parent ? parent->gameObject()->Name() : "", "Suit").value_or(suitIndex);
    suitIndex = index;
    SuitInit(index, false);
  }
  // Suits from 117 on hang 0.06 further along x: 116 stays in place, while 117 moves from 0.5 to
  // 0.56.
  if (suitIndex >= 117 && dragTF) {
    engine::Vector3 p = dragTF->LocalPosition();
    dragTF->SetLocalPosition({p.x + 0.06f, p.y, p.z});
  }
  TriggerInit();
}

SuitDeployer::~SuitDeployer() { DestroyTexture2D(); }

void SuitDeployer::TFinit() {
  dragTF = generator->transform()->Find("drag");
  foldTF = generator->transform()->Find("fold");
}

void SuitDeployer::TriggerInit() {
  auto* trigger = generator->GetComponent<Sandbox::SandboxDragTrigger>();
  if (trigger == nullptr) trigger = generator->gameObject()->AddComponent<Sandbox::SandboxDragTrigger>();
  engine::Transform* sprite = dragTF ? dragTF->Find("Sprite") : nullptr;
  engine::PolygonCollider2D* shaped = nullptr;
  if (sprite != nullptr) {
    shaped = sprite->GetComponent<engine::PolygonCollider2D>();
    // This collider on the sprite only supplies the outline. Its paths are copied to the
    // generator's own collider and it is destroyed afterwards, so the suit is not left with two.
    if (shaped == nullptr) shaped = WearLayout::AddShaped(*sprite->gameObject(), sprite->GetComponent<engine::SpriteRenderer>());
  }
  polyCld = generator->GetComponent<engine::PolygonCollider2D>();
  if (engine::PolygonCollider2D* collider = polyCld.Get()) {
    if (shaped != nullptr) WearLayout::CopyPaths(*shaped, *collider);
    // ContentSuitInit moves the body sprite by spriteOffset, and the collider has to follow it to
    // cover the picture.
    collider->SetOffset(spriteOffset);
    WearLayout::Simplify(*collider, 0.11f, originalPaths);
    // The collider stays off until the suit is pressed; the handler below turns it on.
    collider->SetEnabled(false);
  }
  if (shaped != nullptr) engine::Object::DestroyImmediate(shaped);
  trigger->onPointerDown.Add([this](engine::PointerEventData&) {
    pointerDown = true;
    // Pressing a folded suit opens it at once, so it is carried in its hung view. ChangeState
    // folds it again on release if it did not land on a model or stand.
    if (dragTF && !dragTF->gameObject()->ActiveSelf()) {
      dragTF->gameObject()->SetActive(true);
      if (foldTF) foldTF->gameObject()->SetActive(false);
    }
    if (engine::PolygonCollider2D* collider = polyCld.Get()) collider->SetEnabled(true);
  });
  trigger->onPointerUp.Add([this](engine::PointerEventData&) {
    if (pointerDown) ChangeState();
  });
}

void SuitDeployer::ColliderShowNHide(bool isPolyShow) {
  if (engine::PolygonCollider2D* collider = polyCld.Get()) collider->SetEnabled(isPolyShow);
}

void SuitDeployer::SuitInit(int index, bool) {
  generator->SuitIndex_ = index;
  suitIndex = index;
  if (generator->diyDress()) {
    // Without a painted record both views keep their present visibility. A record with missing
    // pictures still returns true, so the view is chosen for it.
    if (!PaintedSuitInit(index)) return;
  } else {
    ContentSuitInit(index);
  }
  const bool hung = isOnModelOrStand();
  if (dragTF) dragTF->gameObject()->SetActive(hung);
  if (foldTF) {
    foldTF->gameObject()->SetActive(!hung);
    if (!hung)
      if (auto* fold = foldTF->GetComponent<Sandbox::IAnimatedMeshAnimator>())
        if (auto* host = dynamic_cast<engine::Behaviour*>(fold)) host->StartCoroutine(fold->SetFoldState(2));
  }
}

bool SuitDeployer::PaintedSuitInit(int index) {
  const IPaintedSuitSource* source = PaintedSuitSource::instance;
  std::optional<DoodlingDataInfo> record = PaintedTextures::Record(index);
  if (!record) {
    LogError("no painted suit " + std::to_string(index));
    return false;
  }
  // Sleeves count only as a pair; with one path empty, neither arm is placed or loaded.
  const bool arms = !record->armLeftPath.empty() && !record->armRightPath.empty();
  struct PartPlace {
    const char* name;
    engine::Vector3 ori;
    DoodlingDataInfo::Offset off;
    int order;
    bool placed;
  };
  const PartPlace places[] = {{"SpriteS", diySkirtOriPos, record->skirtOffset, 12, true},
                              {"Sprite", diyBodyOriPos, record->bodyOffset, 13, true},
                              {"ArmL", diyArmLOriPos, record->armLOffset, 11, arms},
                              {"ArmR", diyArmROriPos, record->armROffset, 11, arms}};
  for (const PartPlace& p : places) {
    engine::Transform* t = dragTF ? dragTF->Find(p.name) : nullptr;
    if (t == nullptr) continue;
    // Offsets are in pixels and are turned into units before the common scale of 0.42 is applied.
    // An original x of 1 with an offset of 50 gives (1 + 0.5) * 0.42 = 0.63. The sorting order is
    // set even for parts that are not placed: arms 11, skirt 12, body 13, so the body draws on
    // top.
    if (p.placed) {
      t->SetLocalPosition({(p.ori.x + p.off.xx / 100.0f) * 0.42f, (p.ori.y + p.off.yy / 100.0f) * 0.42f, p.ori.z * 0.42f});
      t->SetLocalScale({0.42f, 0.42f, 0.42f});
    }
    if (auto* r = t->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(p.order);
  }
  PaintedTextures::Hold(skirtTexture, source->LoadTexture2DByIO(record->skirtPath));
  PaintedTextures::Hold(bodyTexture, source->LoadTexture2DByIO(record->bodyPath));
  // By now the parts are placed, but their sprites and the folded view keep what they showed
  // before.
  if (!skirtTexture || !bodyTexture) {
    LogError("painted suit " + std::to_string(index) + " misses its skirt or body picture");
    return true;
  }
  if (auto* r = RendererOf(dragTF.Get(), "SpriteS")) r->SetSprite(WholeSprite(skirtTexture.Get()));
  if (auto* r = RendererOf(dragTF.Get(), "Sprite")) r->SetSprite(WholeSprite(bodyTexture.Get()));
  if (arms) {
    PaintedTextures::Hold(armLeftTexture, source->LoadTexture2DByIO(record->armLeftPath));
    PaintedTextures::Hold(armRightTexture, source->LoadTexture2DByIO(record->armRightPath));
    if (auto* r = RendererOf(dragTF.Get(), "ArmL")) r->SetSprite(WholeSprite(armLeftTexture.Get()));
    if (auto* r = RendererOf(dragTF.Get(), "ArmR")) r->SetSprite(WholeSprite(armRightTexture.Get()));
  }
  if (foldTF) {
    // SetTexture comes first, so the assignments by position below have the last word on the
    // materials.
    if (auto* fold = foldTF->GetComponent<Sandbox::IAnimatedMeshAnimator>()) fold->SetTexture(skirtTexture.Get());
    if (auto* renderer = foldTF->GetComponent<engine::Renderer>()) {
      std::vector<engine::Material*> materials = renderer->SharedMaterials();
      // By position: the first material is the outline slot and shows the body, the second the skirt.
      if (materials.size() > 0 && materials[0]) materials[0]->SetMainTexture(bodyTexture.Get());
      if (materials.size() > 1 && materials[1]) materials[1]->SetMainTexture(skirtTexture.Get());
    }
  }
  return true;
}

void SuitDeployer::ContentSuitInit(int index) {
  const std::string name = "Suit" + ConfigNumber::ThreeDigits(index);
  const std::string nameS = name + "_s";
  const std::string root = std::string(ClothManager::dressUpRoot) + "Suit/";
  auto* first = Utilities::LoadByRelativePathIfExists<DynamicTexture>(root + name + ".dyn");
  auto* second = Utilities::LoadByRelativePathIfExists<DynamicTexture>(root + nameS + ".dyn");
  engine::Sprite* sprite = WearLayout::NamedSprite(first, name);
  engine::SpriteRenderer* body = RendererOf(dragTF.Get(), "Sprite");
  engine::SpriteRenderer* skirt = RendererOf(dragTF.Get(), "SpriteS");
  if (body != nullptr) body->SetSprite(sprite);
  if (skirt != nullptr) skirt->SetSprite(WearLayout::NamedSprite(second, nameS));
  // A missing body picture gives a zero offset. Otherwise pixels become units: a centre offset of
  // 25 is 0.25.
  spriteOffset = first ? first->GetCenterOffset(false) / 100.0f : engine::Vector2::Zero();
  auto shift = [](engine::SpriteRenderer* r, engine::Vector2 by) {
    if (r == nullptr) return;
    // Adds to the renderer's present position in world space, whereas PaintedSuitInit sets
    // absolute local positions.
    engine::Vector3 p = r->transform()->Position();
    r->transform()->SetPosition({p.x + by.x, p.y + by.y, p.z});
  };
  shift(body, spriteOffset);
  shift(skirt, second ? second->GetCenterOffset(false) / 100.0f : engine::Vector2::Zero());
  if (foldTF) {
    // The folded view of a content suit shows the body texture on all its materials, unlike a
    // painted one, which tells body and skirt apart.
    engine::Texture2D* texture = sprite ? sprite->texture() : nullptr;
    if (auto* fold = foldTF->GetComponent<Sandbox::IAnimatedMeshAnimator>()) fold->SetTexture(texture);
    if (auto* renderer = foldTF->GetComponent<engine::Renderer>())
      for (engine::Material* m : renderer->SharedMaterials())
        if (m != nullptr) m->SetMainTexture(texture);
  }
}

// A suit without a sandbox object or a slot holding it counts as not hung, and so is shown folded.
// A stand is recognised by "ClothHanger" anywhere in the slot object's name.
bool SuitDeployer::isOnModelOrStand() const {
  Sandbox::SandboxObject* obj = generator->sandboxObject();
  Sandbox::SandboxSlot* holder = obj ? obj->belongSlot() : nullptr;
  if (holder == nullptr) return false;
  Sandbox::SandboxObject* holderObj = holder->sandboxObject();
  if (holderObj != nullptr && holderObj->variety() == "Model") return true;
  return holder->gameObject()->Name().find("ClothHanger") != std::string::npos;
}

// Settles the view after a release. Dropped away from a model or stand, the suit opened by the
// press has "drag" active while hung is false, so the views swap, the collider goes off and the
// fold animation plays. Dropped on a model, "drag" is already active, nothing swaps and the
// collider stays on.
void SuitDeployer::ChangeState() {
  const bool hung = isOnModelOrStand();
  if (!hung) ColliderShowNHide(false);
  if (dragTF && dragTF->gameObject()->ActiveSelf() != hung) {
    dragTF->gameObject()->SetActive(hung);
    if (foldTF) foldTF->gameObject()->SetActive(!hung);
  }
  // The animation plays only if one of the views is active in the whole hierarchy, not merely by
  // its own flag.
  const bool shown = (dragTF && dragTF->gameObject()->ActiveInHierarchy()) ||
                     (foldTF && foldTF->gameObject()->ActiveInHierarchy());
  if (shown && !hung && foldTF)
    if (auto* fold = foldTF->GetComponent<Sandbox::IAnimatedMeshAnimator>()) fold->Play();
}

void SuitDeployer::DestroyTexture2D() {
  // Covers the four members that PaintedSuitInit fills; the content pictures are not held in them.
  for (engine::Ref<engine::Texture2D>* held : {&skirtTexture, &bodyTexture, &armLeftTexture, &armRightTexture})
    PaintedTextures::Hold(*held, nullptr);
}
