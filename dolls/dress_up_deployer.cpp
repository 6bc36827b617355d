/*
 * Lays out wearable items while their deployers are being built. The item's name, taken from the
 * generator's parent, selects the picture file, the sprite in it and the sorting number.
 * DynObjInit shows the picture and yields its world box; the constructors turn that box into a
 * collider offset and a pivot shift in the generator's local space, then refresh the main slot's
 * data. Box centres have to be converted before MovePivot runs, since it moves the very object
 * whose space they are expressed in. Head wear repeats these steps for an upper and a lower
 * picture and takes its collider from the sprites' outlines.
 */
#include "dolls/dress_up_deployer.h"

#include "dolls/cloth_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/wear_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;

namespace {

// Accepts a null root, so lookups can be chained and only the final result needs a check.
engine::Transform* Below(const engine::Transform* root, std::string_view name) {
  return root ? TransformUtility::GetChildByNameRecursively(root, name) : nullptr;
}

// Edges in world units. The centre gets z 0, as only x and y matter to colliders and pivots here.
struct Box {
  float xMin, xMax, yMin, yMax;
  engine::Vector3 Centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2, 0.0f}; }
  float Height() const { return yMax - yMin; }
};

Box BoxOf(const PosInfo& p) { return {p.xMin, p.xMax, p.yMin, p.yMax}; }

}  // namespace

DressUpDeployer::DressUpDeployer(DeployersGenerator* g, int sortingOrder, std::string_view variety) : Deployer(g) {
  engine::Transform* parts = SortParts(variety);
  engine::Transform* pivot = Below(g->transform(), "PivotOffset");
  spriteTransform = Below(g->transform(), "sprite");
  auto* renderer = spriteTransform ? spriteTransform->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer != nullptr) renderer->SetSortingOrder(sortingOrder);
  // For an item named Wings3 of the variety Wings, the path is dressUpRoot followed by
  // Wings/Wings3.dyn, and the sprite looked up in that picture is Wings3 as well.
  const std::string name = ItemName();
  // The box goes out through references in the order xMax, xMin, yMax, yMin; all four are floats,
  // so a swapped pair would still compile.
  DynObjInit(std::string(ClothManager::dressUpRoot) + std::string(variety) + "/" + name + ".dyn", renderer, name, posInfo.xMax,
             posInfo.xMin, posInfo.yMax, posInfo.yMin, spriteTransform.Get());
  // Taken before MovePivot: afterwards the same world point would have other local coordinates,
  // and both the collider offset and the pivot would be off.
  const engine::Vector3 c = g->transform()->InverseTransformPoint(BoxOf(posInfo).Centre());
  if (auto* box = parts ? parts->GetComponent<engine::BoxCollider2D>() : nullptr) {
    box->SetOffset({c.x, c.y});
    box->SetSize({posInfo.xMax - posInfo.xMin, posInfo.yMax - posInfo.yMin});
  }
  MovePivot(c, posInfo.yMax - posInfo.yMin);
  if (pivot != nullptr) {
    // Zeroed before the parts are hung below it, so that no old offset of this node adds to the
    // shift MovePivot has just given the generator.
    pivot->SetLocalPosition(engine::Vector3::Zero());
    if (parts != nullptr) parts->SetParent(pivot, true);
  }
  // Kept last so that the refresh runs with the item already moved and its parts in place.
  RefreshMainSlot();
}

// The item's name sits on the object above the generator's. Without a parent the name is empty.
std::string DressUpDeployer::ItemName() const {
  engine::Transform* parent = generator->transform()->Parent();
  return parent ? parent->gameObject()->Name() : std::string();
}

engine::Transform* DressUpDeployer::SortParts(std::string_view variety) {
  engine::Transform* parts = Below(generator->transform(), "Parts");
  if (parts == nullptr) return nullptr;
  auto* group = parts->GetComponent<engine::SortingGroup>();
  if (group == nullptr) group = parts->gameObject()->AddComponent<engine::SortingGroup>();
  // An item whose name yields no number after the variety is sorted at 0.
  group->SetSortingOrder(WearLayout::NumberAfter(ItemName(), variety).value_or(0));
  return parts;
}

// Brings the middle of the box's bottom edge to where the object's origin was. With c = (0.5, 1)
// and h = 4 the shift is (-0.5, 1): the centre lands at (0, 2) from the old origin and the bottom
// edge at height 0.
void DressUpDeployer::MovePivot(engine::Vector3 c, float h) {
  pivotOffset = {-c.x, h / 2 - c.y, -0.0f};
  engine::Transform* t = generator->transform();
  t->SetLocalPosition(t->LocalPosition() + pivotOffset);
}

void DressUpDeployer::RefreshMainSlot() {
  auto* slot = generator->GetComponent<Sandbox::SandboxSlot>();
  if (Sandbox::SandboxObject* obj = slot ? slot->sandboxObject() : nullptr) obj->RefreshMainSlotInitialData();
}

// The generator's extra offset is subtracted on each call and not stored, so the result follows
// its current value.
engine::Vector3 DressUpDeployer::PivotOffset() const { return pivotOffset - generator->extraOffset(); }

DynamicTexture* DressUpDeployer::DynObjInit(const std::string& path, engine::SpriteRenderer* renderer,
                                            const std::string& name, float& xMax, float& xMin, float& yMax,
                                            float& yMin, engine::Transform* transform) {
  DynamicTexture* picture = Utilities::LoadByRelativePathIfExists<DynamicTexture>(path);
  if (picture == nullptr) return nullptr;
  engine::Sprite* sprite = WearLayout::NamedSprite(picture, name);
  if (renderer != nullptr) renderer->SetSprite(sprite);
  // Without a transform there is no position to build a box around; the sprite is set, but the
  // caller's edges keep their values.
  if (transform == nullptr) return picture;
  // Pictures count 100 pixels to a world unit, so a centre offset of 50 pixels moves the transform
  // by 0.5.
  const engine::Vector2 shift = picture->GetCenterOffset(false) / 100.0f;
  engine::Vector3 p = transform->Position();
  p = {p.x + shift.x, p.y + shift.y, p.z};
  transform->SetPosition(p);
  const engine::Rect rect = sprite ? sprite->rect() : engine::Rect();
  // Dividing by 200 gives half the extent in world units: a sprite 300 pixels wide centred at x =
  // 2 reaches from 0.5 to 3.5.
  xMax = p.x + rect.width / 200.0f;
  yMax = p.y + rect.height / 200.0f;
  xMin = p.x - rect.width / 200.0f;
  yMin = p.y - rect.height / 200.0f;
  return picture;
}

// The sorting orders are read from ClothManager's instance during construction, so the manager has
// to exist before any of these deployers is built. Later changes to its values do not reach an
// item already laid out.
WingsDeployer::WingsDeployer(DeployersGenerator* g) : DressUpDeployer(g, ClothManager::instance()->hairHSort + 1, "Wings") {}
FaceWearDeployer::FaceWearDeployer(DeployersGenerator* g)
    : DressUpDeployer(g, ClothManager::instance()->hairQSort + 2, "FaceWear") {}
FacePaintingDeployer::FacePaintingDeployer(DeployersGenerator* g)
    : DressUpDeployer(g, ClothManager::instance()->hairQSort + 2, "FacePainting") {}

// Uses the base constructor without layout, because two sprites share one pivot and one collider.
// Either picture may be missing; the branches below choose the boxes from what was loaded.
HeadWearDeployer::HeadWearDeployer(DeployersGenerator* g) : DressUpDeployer(g) {
  ClothManager* manager = ClothManager::instance();
  headWearUpperSort = manager->headWearUpperSort;
  headWearLowerSort = manager->headWearLowerSort;
  engine::Transform* parts = SortParts("HeadWear");
  headWearUpper = Below(parts, "HeadWear_upper");
  headWearLower = Below(parts, "HeadWear_lower");
  auto* upperRenderer = headWearUpper ? headWearUpper->GetComponent<engine::SpriteRenderer>() : nullptr;
  auto* lowerRenderer = headWearLower ? headWearLower->GetComponent<engine::SpriteRenderer>() : nullptr;
  const std::string upperName = ItemName();
  // The lower half has its own file and sprite, marked by a suffix: an item named Hat1 loads
  // Hat1.dyn for the upper part and Hat1_s.dyn for the lower.
  const std::string lowerName = upperName + "_s";
  if (upperRenderer != nullptr) upperRenderer->SetSortingOrder(headWearUpperSort);
  const std::string root = std::string(ClothManager::dressUpRoot) + "HeadWear/";
  const bool upper = DynObjInit(root + upperName + ".dyn", upperRenderer, upperName, posInfo1.xMax, posInfo1.xMin,
                                posInfo1.yMax, posInfo1.yMin, headWearUpper.Get()) != nullptr;
  if (lowerRenderer != nullptr) lowerRenderer->SetSortingOrder(headWearLowerSort);
  const bool lower = DynObjInit(root + lowerName + ".dyn", lowerRenderer, lowerName, posInfo2.xMax, posInfo2.xMin,
                                posInfo2.yMax, posInfo2.yMin, headWearLower.Get()) != nullptr;

  engine::Transform* colliderOwner = parts ? parts->Parent() : nullptr;
  auto* collider = colliderOwner ? colliderOwner->GetComponent<engine::PolygonCollider2D>() : nullptr;
  Box a{0, 0, 0, 0}, b{0, 0, 0, 0};
  // The collider shaped after the sprite is only a mould: its paths are copied to the item's
  // collider and it is destroyed at once, so that it does not stay on the sprite's object as a
  // second collider.
  auto takeFrom = [collider](engine::PolygonCollider2D* shaped) {
    if (collider != nullptr) WearLayout::CopyPaths(*shaped, *collider);
    engine::Object::DestroyImmediate(shaped);
  };
  // With both halves the item's collider follows the upper outline alone, while the lower one
  // keeps a collider of its own, handed out by extraCol(). Box a serves the collider, box b the
  // pivot. If the upper spans y 1 to 3 and the lower 0 to 2, b spans 0 to 3.
  if (upper && lower) {
    pc2d1 = WearLayout::AddShaped(*headWearUpper->gameObject(), upperRenderer);
    extraCol_ = WearLayout::AddShaped(*headWearLower->gameObject(), lowerRenderer);
    std::vector<std::vector<engine::Vector2>> extraPaths;
    WearLayout::Simplify(*extraCol_.Get(), 0.15f, extraPaths);
    takeFrom(pc2d1.Get());
    a = BoxOf(posInfo1);
    const Box l = BoxOf(posInfo2);
    b = {std::min(a.xMin, l.xMin), std::max(a.xMax, l.xMax), std::min(a.yMin, l.yMin), std::max(a.yMax, l.yMax)};
  } else if (upper) {
    pc2d1 = WearLayout::AddShaped(*headWearUpper->gameObject(), upperRenderer);
    takeFrom(pc2d1.Get());
    a = b = BoxOf(posInfo1);
  } else if (lower) {
    pc2d2 = WearLayout::AddShaped(*headWearLower->gameObject(), lowerRenderer);
    takeFrom(pc2d2.Get());
    a = b = BoxOf(posInfo2);
  } else {
    engine::Log::Error("HeadWear " + lowerName + " no dynamicTexture loaded, pls check HeadWear dynamicTexture load path.");
  }
  const engine::Vector3 c = g->transform()->InverseTransformPoint(a.Centre());
  if (collider != nullptr) collider->SetOffset({c.x, c.y});
  colliderInitOffset = {c.x, c.y};
  // Two halves are placed by their joint box, so the lowest point of the whole item sets the pivot
  // and not that of the upper half.
  if (upper && lower)
    MovePivot(g->transform()->InverseTransformPoint(b.Centre()), b.Height());
  else
    MovePivot(c, a.Height());
  // Has to follow takeFrom: before the copy the collider still holds its earlier paths, and
  // originalPaths would be filled from those.
  if (collider != nullptr) WearLayout::Simplify(*collider, 0.15f, originalPaths);
  RefreshMainSlot();
}

// Null unless both pictures were loaded.
engine::Collider2D* HeadWearDeployer::extraCol() const { return extraCol_.Get(); }
