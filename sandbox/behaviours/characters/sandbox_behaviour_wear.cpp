/*
 * Dresses dolls and display models in the item dropped on a wear slot. OnStart adds the item to
 * the slot and calls DoWear, which picks the steps for the item's variety, gathers movement and
 * completion steps in one sequence and hands it back for saving. A slot that is full after the add
 * still holds the old item; a coroutine then waits at least a frame, drops that item through
 * Replace and ends its behaviour. OnEnd undoes the changes made to the item and tells a
 * replacement from a plain removal by whether the slot still holds objects. Deserialize waits
 * until item and doll are initialised and then runs DoWear without movement.
 */
#include "sandbox/behaviours/characters/sandbox_behaviour_wear.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "assets/dynamic_texture.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_filter2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/number_rules.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"
#include "sandbox/behaviours/characters/i_pet_wear_parts.h"
#include "sandbox/behaviours/characters/wear_constants.h"
#include "sandbox/behaviours/characters/wear_services.h"
#include "sandbox/behaviours/characters/wear_support.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "state/sandbox_analytics.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/archive_utils.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Sorts = ClothManagerSorts;

constexpr float kMoveInDuration = 0.1f;
constexpr float kTakeOffDuration = 0.2f;
constexpr float kBehindRaise = 0.01f;
constexpr float kWingsSlotZ = 0.01f;

// The generator sits on the game object of the main slot, not on the object itself. A missing
// object, slot or component gives null, so callers test the result once.
IDeployersGenerator* GeneratorOf(const SandboxObject* obj) {
  SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  return main ? main->gameObject()->GetComponent<IDeployersGenerator>() : nullptr;
}

// Passes null on, so lookups can be chained: a missing parent simply gives a missing child.
Transform* Descendant(const Transform* root, std::string_view name) {
  return root ? TransformUtility::GetChildByNameRecursively(root, name) : nullptr;
}

void Show(Transform* node, bool shown) {
  if (node != nullptr) node->gameObject()->SetActive(shown);
}

// An object without the snack component has no status, and an empty optional is unequal to every
// status it is compared with.
std::optional<PetFoodStatus> SnackStatus(const SandboxObject* obj) {
  const IPetSnack* snack = obj->gameObject()->GetComponent<IPetSnack>();
  if (snack == nullptr) return std::nullopt;
  return snack->curStatus();
}

// A mask still in its packing, or one without a snack status, does not count as opened.
bool IsOpenedMask(const SandboxObject* obj, std::string_view kind) {
  return obj->variety() == kind && SnackStatus(obj) == PetFoodStatus::Edible;
}

// The stencil set-up of a face painting's "sprite" renderer; the reference is kept when none.
void SetPaintingStencil(const Transform* item, engine::SpriteMaskInteraction interaction, float comp,
                        std::optional<float> ref) {
  Transform* node = Descendant(item, "sprite");
  engine::SpriteRenderer* renderer = node ? node->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer == nullptr) return;
  renderer->SetMaskInteraction(interaction);
  if (engine::Material* material = renderer->material()) {
    material->SetFloat("_StencilComp", comp);
    if (ref) material->SetFloat("_StencilRef", *ref);
  }
}

void EnableSortingGroup(engine::SortingGroup* group, bool enabled) {
  if (group != nullptr) group->SetEnabled(enabled);
}

// The pieces of the text between the separators, empty ones dropped.
std::vector<std::string_view> NonEmptyPieces(std::string_view text, std::string_view separator) {
  // The pieces are views and not copies, so the text behind them must outlive the list.
  std::vector<std::string_view> pieces;
  for (std::string_view piece : Utils::Split(text, separator))
    if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

// A whole integer between optional blanks, as the content writes the numbers in names.
std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12" gives 12, while "12a", an empty text and a value too
  // large for int give nothing.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// trunc(n - decimal(y) x 1000): the drawing order of an item of number n falling beside a wearer
// standing at height y. The product's fraction is seen down to 1e-9 of an order.
int HeadWearFallOrder(int n, float y) {
  const int64_t whole = NumberRules::TruncateDecimalProduct(y, 1000);
  const int64_t fine = NumberRules::TruncateDecimalProduct(y, 1'000'000'000'000LL);
  // What is left of the product after its whole part, in units of 1e-9 of an order; it has the
  // sign of y.
  const int64_t fraction = fine - whole * 1'000'000'000LL;
  int64_t order = n - whole;
  // Taking off the truncated product alone misses by one when order and fraction have the same
  // sign. With n 5 and y 0.0015 the whole part is 1 and the order 4, but 5 - 1.5 is 3.5, which
  // truncates to 3. With n -5 and y -0.0025 the order -3 becomes -2. An order of 0 stays, since a
  // fraction cannot carry it to 1 or -1.
  if (fraction > 0 && order > 0) --order;
  if (fraction < 0 && order < 0) ++order;
  return static_cast<int>(order);
}

SandboxObject* ObjectOn(const Transform* node) {
  return node ? node->gameObject()->GetComponent<SandboxObject>() : nullptr;
}

}  // namespace

// Cuts the variety at its first digit: "HeadWear12" gives "HeadWear". A variety without digits
// comes back whole, and one that begins with a digit gives an empty text.
std::string SandboxBehaviourWear::VarietyHead(std::string_view variety) {
  size_t digit = 0;
  while (digit < variety.size() && (variety[digit] < '0' || variety[digit] > '9')) ++digit;
  return std::string(variety.substr(0, digit));
}

// ---- which pairs, when

bool SandboxBehaviourWear::Filter() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return false;
  const std::string& name = slot->gameObject()->Name();
  // Either the full variety or its head may name the slot, so numbered varieties share one slot.
  if (obj->variety() != name && VarietyHead(obj->variety()) != name) return false;
  if (slot->slotTag() != SandboxSlot::SlotTag::Wearable) return false;
  // Pet slots are left to the pet wear behaviour, which has its own placement.
  return name.find("Pet") == std::string::npos;
}

bool SandboxBehaviourWear::Overlap() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  // Measured before the new item is added, so a slot that passes here has a place free for it.
  if (slot == nullptr || obj == nullptr || slot->isFull()) return false;
  engine::Collider2D* itemCollider = obj->mainSlot() ? obj->mainSlot()->eventCollider() : nullptr;
  if (itemCollider == nullptr) return false;
  const std::string& name = slot->gameObject()->Name();
  const SandboxObject* wearer = slot->sandboxObject();
  // For these slots it is enough that the item's collider touches the slot's area. For the rest,
  // and also when the area test finds nothing, the slot's own position has to lie inside the
  // item's collider.
  const bool byArea = name == "HeadWear" || name == "Hairroll" || name == "FaciaMask" || name == "Shoes" ||
                      name == "Suit" || name == "EyesMask" ||
                      (name == "FaceWear" && wearer != nullptr && wearer->variety() == "Adult");
  if (byArea) {
    if (engine::Collider2D* area = slot->eventCollider()) {
      // The mask is set but not switched on: every layer and depth counts.
      engine::ContactFilter2D filter;
      filter.layerMask = SandboxLayer::IgnoreRaycastOrDefault();
      std::vector<engine::Collider2D*> touching;
      area->OverlapCollider(filter, touching);
      for (engine::Collider2D* c : touching)
        if (c == itemCollider) return true;
    }
  }
  const Vector3 p = slot->transform()->Position();
  return itemCollider->OverlapPoint({p.x, p.y});
}

bool SandboxBehaviourWear::IsEnabled() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return false;
  // A mask must be taken out of its packing before it can be worn.
  if ((obj->variety() == "FaciaMask" || obj->variety() == "EyesMask") && SnackStatus(obj) == PetFoodStatus::Packing)
    return false;
  if (slot->isFull()) return false;
  return slot->gameObject()->ActiveSelf();
}

// ---- start, report and save

void SandboxBehaviourWear::OnStart(const BehaviourArgs*) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  _tween.Kill();
  // The add has to come before DoWear: the dressing steps read a full slot as a sign that an old
  // item is still there and must be replaced.
  slot->AddObject(obj, true);
  _tween = DoWear(true, true, true);
  // Runs before the result is looked at, so a start that ends up dressing nothing is reported too.
  TrackDressUp();
  // DoWear answers an empty tween when the slot has no wearer or when head wear has no deployer.
  // In the second case it has already switched dragging off, which is why dragging is switched on
  // again here.
  if (!_tween.IsActive()) {
    // Nothing was dressed: the item stays where it is, draggable, and is not saved.
    obj->configs().drag.canDrag = true;
    LogWarning(obj->Name() + " is not dressed and not saved.");
    return;
  }
  // Saving is tied to the end of the sequence, when the item has reached its place in the slot.
  WearSupport::SaveGiverWhenComplete(_tween, weak_from_this());
}

// The last path piece without its ending: "a/b/Hat3.prefab" gives "Hat3". A name without ".prefab"
// is kept whole, because substr then runs to the end, and a missing or empty id gives an empty
// text.
std::string SandboxBehaviourWear::TemplateName(SandboxObject* obj) {
  const Text id = Extensions::UpdateObjectId(&obj->objectSerializeInfo());
  if (!id) return {};
  const std::vector<std::string_view> pieces = NonEmptyPieces(*id, "/");
  if (pieces.empty()) return {};
  std::string_view last = pieces.back();
  return std::string(last.substr(0, last.find(".prefab")));
}

void SandboxBehaviourWear::TrackDressUp() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  const std::string& name = slot->gameObject()->Name();
  const bool mainKind = name == "Suit" || name == "HeadWear" || name == "Shoes" || name == "Wings" ||
                        name == "FaceWear" || name == "Hairroll";
  std::string item = TemplateName(obj);
  if (name == "Suit") {
    IDeployersGenerator* generator = GeneratorOf(obj);
    if (generator != nullptr && generator->diyDress()) {
      const ISuitDeployer* suit = generator->SuitDeployer();
      std::optional<std::string> style;
      // The style lookup is an optional service. Without it, or without a suit deployer, the name
      // gets just "Diy" at its end.
      if (suit != nullptr && WearServices::doodlingStyle) style = WearServices::doodlingStyle(std::to_string(suit->SuitIndex()));
      item += "Diy" + style.value_or("");
    }
  }
  SandboxAnalytics::Track("dressup", {TemplateName(slot->sandboxObject()), mainKind ? "1" : "2", item});
}

// ---- dressing

engine::Tween SandboxBehaviourWear::DoWear(bool playParticle, bool playSound, bool playTween) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  SandboxObject* wearer = slot ? slot->sandboxObject() : nullptr;
  // Nothing has been changed up to here, so the empty answer leaves item and slot as they were.
  if (slot == nullptr || obj == nullptr || wearer == nullptr) return {};
  const std::string variety = obj->variety();
  // Head wear is recognised by the head of its variety, so numbered pieces take the same dressing
  // steps.
  const bool headWear = VarietyHead(variety) == "HeadWear";
  const bool faciaMask = IsOpenedMask(obj, "FaciaMask");
  const bool eyesMask = IsOpenedMask(obj, "EyesMask");

  engine::Sequence sequence = engine::Tweens::Sequence();
  if (playTween) {
    // Dragging stays off while the item moves, so it cannot be pulled away halfway; the last
    // completion step switches it on again.
    obj->configs().drag.canDrag = false;
    sequence.Append(SandboxObjectTween::DoLocalMove(obj, {0.0f, 0.0f}, kMoveInDuration));
  } else {
    // Without movement the item stands at once where the tween would have ended.
    obj->SetLocalPosition({0.0f, 0.0f});
  }

  // The default for kinds that choose no order of their own. DressUpItem changes it through the
  // reference; the two opened masks set it right here.
  int order = Sorts::BodySort;
  if (faciaMask) {
    order = Sorts::HairQSort;
  } else if (eyesMask) {
    order = Sorts::HairQSort + 1;
  } else if (variety == "Wings" || variety == "FaceWear" || variety == "FacePainting") {
    DressUpItem(sequence, playTween, order);
  } else if (headWear) {
    // The half-built sequence is given up, and OnStart takes the empty answer as not dressed.
    if (!DressHeadWear(sequence, playTween)) return {};
  } else if (variety == "Hairroll") {
    DressHairRoll(sequence, playParticle);
  } else if (variety == "Suit") {
    DressSuit();
  } else if (variety == "Shoes") {
    DressShoes();
  }
  // The order goes to the slot and not to the item, and it comes after the dressing steps because
  // DressUpItem may still change it.
  slot->SetOrder(order);

  if (variety == "FacePainting") {
    // A face painting on a doll is taken off by the make-up remover, not by hand.
    if (Doll() != nullptr && obj->mainSlot() != nullptr)
      if (engine::Collider2D* c = obj->mainSlot()->eventCollider()) c->SetEnabled(false);
  } else if (eyesMask) {
    if (slot->isFull()) StartReplacement(Replacement::EyesMask);
  } else if (variety == "Wings") {
    // Wings change just the slot's depth; x and y stay as placed.
    const Vector3 p = slot->transform()->LocalPosition();
    slot->transform()->SetLocalPosition({p.x, p.y, kWingsSlotZ});
  }

  Transform* sounds = ObjectBehaviourSupport::SoundParent(wearer);
  if (playSound) {
    // Stays null for kinds without a sound here. A hair roll is one of them, since it brings its
    // own with its completion step.
    const char* sound = nullptr;
    if (variety == "Suit" || variety == "Shoes" || variety == "HeadWear" || variety == "Wings" || variety == "FaceWear")
      sound = WearConstants::kDressUpSound;
    else if (variety == "FacePainting")
      sound = WearConstants::kMakeUpSound;
    else if (faciaMask || eyesMask)
      sound = WearConstants::kGlitterSound;
    if (sound != nullptr) SoundManager::PlaySound(sound, engine::Ref<Transform>(sounds));
  }

  // Holds the path and position of a particle that waits for the end of the movement. The mask and
  // face painting particles below are played at once instead.
  std::optional<std::pair<const char*, Vector3>> completionParticle;
  if (playParticle) {
    auto spawnAt = [wearer](const char* path, Transform* anchor) {
      engine::GameObject* made = Function::PlayParticleOnSandObject(path, wearer->transform(),
                                                                    WearConstants::kParticleSortGroup, 0.0f, true);
      if (made != nullptr && anchor != nullptr) made->transform()->SetPosition(anchor->Position());
    };
    if (faciaMask || variety == "FacePainting") spawnAt(WearConstants::kFaciaMaskParticle, FaceAnchor(true));
    if (eyesMask) spawnAt(WearConstants::kEyepatchParticle, FaceAnchor(false));
    if (wearer->variety() == "Adult") {
      // The doll's completion particle of each kind and its anchor (none: the doll itself).
      struct DollParticle {
        const char* kind;
        const char* anchor;
        const char* path;
      };
      static constexpr DollParticle kDollParticles[] = {
          {"Suit", nullptr, WearConstants::kSuitParticle},
          {"Shoes", "Shoes", WearConstants::kShoesParticle},
          {"HeadWear", "hatBone", WearConstants::kHeadWearParticle},
          {"Wings", "wingBone", WearConstants::kWingsParticle},
          {"FaceWear", "FaceLiquid", WearConstants::kFaceWearParticle},
      };
      const Transform* anchor = nullptr;
      const char* path = nullptr;
      for (const DollParticle& p : kDollParticles) {
        if (variety != p.kind) continue;
        // Some kinds sit on a named node of the doll; a suit has none and uses the doll itself.
        anchor = p.anchor ? Descendant(wearer->transform(), p.anchor) : wearer->transform();
        path = p.path;
      }
      // The position is read now and used at completion, so the particle appears where the anchor
      // was when dressing began. A node that was not found falls back to the doll's position.
      if (path != nullptr) completionParticle.emplace(path, anchor ? anchor->Position() : wearer->transform()->Position());
    }
  }

  // An item without mask settings of its own takes over the wearer's, so a wearer cut by a sprite
  // mask does not show an uncut item. An item that already has the component keeps its settings.
  SandboxObjectMaskable* wearerMask = wearer->gameObject()->GetComponent<SandboxObjectMaskable>();
  if (obj->gameObject()->GetComponent<SandboxObjectMaskable>() == nullptr && wearerMask != nullptr)
    SandboxObjectMaskable::GetMaskable(obj)->SetMask(wearerMask->maskInteraction(), false, true);
  // Worn items have scale 1; Replace gives the scale for lying free back from the item's
  // generator.
  obj->SetLocalScale({1.0f, 1.0f});

  // The hair roll attached its own completion step above; these follow it.
  if (completionParticle) {
    // A checked reference is held instead of the pointer, as the wearer may be destroyed before
    // the sequence completes.
    engine::Ref<SandboxObject> at(wearer);
    sequence.OnComplete([at, particle = *completionParticle] {
      if (!at) return;
      engine::GameObject* made = Function::PlayParticleOnSandObject(particle.first, at->transform(),
                                                                    WearConstants::kParticleSortGroup, 0.0f, true);
      if (made != nullptr) made->transform()->SetPosition(particle.second);
    });
  }
  engine::Ref<SandboxObject> item(obj);
  sequence.OnComplete([item] {
    if (item) item->configs().drag.canDrag = true;
  });
  return sequence;
}

// Starts the slot's parent at the offset and brings it to zero while the item's parts already
// stand at the negative offset. With an offset of (0, 0.3, 0) the two cancel out at first, and at
// the end the parent is at 0 and the parts at -0.3, so the item slides into place instead of
// jumping. The slide is joined, so it runs beside the item's own move of the same length.
void SandboxBehaviourWear::SlideSlotParent(engine::Sequence& sequence, bool playTween, Vector3 from) {
  Transform* parent = receiver()->transform()->Parent();
  if (parent == nullptr) return;
  parent->SetLocalPosition(from);
  if (playTween)
    sequence.Join(engine::DOLocalMove(parent, Vector3::Zero(), kMoveInDuration));
  else
    parent->SetLocalPosition(Vector3::Zero());
}

void SandboxBehaviourWear::DressUpItem(engine::Sequence& sequence, bool playTween, int& order) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  IDeployersGenerator* generator = GeneratorOf(obj);
  IDressUpDeployer* deployer = generator ? generator->DressUpDeployer() : nullptr;
  // Without a deployer there is no offset to place the item by. The caller goes on with its
  // default order, and no replacement is begun.
  if (deployer == nullptr) {
    LogError(obj->Name() + "'s DressUpDeployer is null.");
    return;
  }
  const std::string& variety = obj->variety();
  Transform* mainNode = obj->mainSlot()->transform();
  Transform* pivot = Descendant(mainNode, "PivotOffset");
  if (slot->isFull()) StartReplacement(Replacement::DressUp);
  if (variety == "FacePainting") {
    // Inside a scroll list the painting needs other stencil values than on a free wearer, so the
    // surroundings are looked up first.
    if (IsParentInMask())
      SetPaintingStencil(obj->transform(), engine::SpriteMaskInteraction::None, 2.0f, 1.0f);
    else
      SetPaintingStencil(obj->transform(), engine::SpriteMaskInteraction::VisibleInsideMask, 8.0f, 0.0f);
  }
  const Vector3 offset = deployer->PivotOffset();
  // "Parts" is hung under the main slot so that it moves with it, and then shifted back by the
  // pivot offset like the pivot below. TakeOffDressUpItem hangs it under the pivot again.
  if (Transform* parts = Descendant(obj->transform(), "Parts")) {
    parts->SetParent(mainNode, true);
    parts->SetLocalPosition(-offset);
  }
  if (pivot != nullptr) pivot->SetLocalPosition(-offset);
  if (variety == "Wings") {
    const Vector3 p = obj->transform()->Position();
    // Wings are moved back in depth as well as being given their own order.
    obj->transform()->SetPosition({p.x, p.y, p.z + 1.0f});
    order = Sorts::HairHSort + 1;
  } else if (variety == "FaceWear") {
    order = Sorts::HairQSort + 1;
  } else {
    const SandboxObject* wearer = slot->sandboxObject();
    // On a display model the painting goes with the body; on another wearer it is drawn one step
    // above the face.
    order = wearer->variety() == "Model" ? Sorts::BodySort : Sorts::FaceSort + 1;
  }
  SlideSlotParent(sequence, playTween, offset);
}

bool SandboxBehaviourWear::DressHeadWear(engine::Sequence& sequence, bool playTween) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  Transform* mainNode = obj->mainSlot() ? obj->mainSlot()->transform() : nullptr;
  Transform* pivot = Descendant(mainNode, "PivotOffset");
  Transform* parts = Descendant(obj->transform(), "Parts");
  if (parts != nullptr) {
    // An enabled sorting group draws its contents as one block. Switching off the groups of the
    // parts, the item and the slot lets the pieces be sorted among the wearer's own layers.
    EnableSortingGroup(parts->gameObject()->GetComponent<engine::SortingGroup>(), false);
    if (mainNode != nullptr) parts->SetParent(mainNode, true);
  }
  if (slot->isFull()) StartReplacement(Replacement::HeadWear);
  EnableSortingGroup(obj->sortingGroup(), false);
  EnableSortingGroup(slot->sortingGroup(), false);

  IDeployersGenerator* generator = GeneratorOf(obj);
  IDressUpDeployer* deployer = generator ? generator->DressUpDeployer() : nullptr;
  if (deployer == nullptr) {
    LogError(obj->Name() + "'s DressUpDeployer is null.");
    return false;
  }
  Vector3 d = deployer->PivotOffset();
  // The deployer was found through this generator, so the generator is not null here. Display
  // models need its extra offset because their head stands elsewhere than a doll's.
  if (slot->sandboxObject()->variety() == "Model") d = d + generator->extraOffset();
  if (parts != nullptr) parts->SetLocalPosition(-d);
  // The shift is relative to the pivot's present place, unlike the fixed value that DressUpItem
  // sets.
  if (pivot != nullptr) pivot->SetLocalPosition(pivot->LocalPosition() - d);
  if (engine::Collider2D* collider = mainNode->gameObject()->GetComponent<engine::Collider2D>()) {
    const Vector2 init = deployer->ColliderInitOffset();
    // The collider is shifted just when it still has its initial offset, so dressing twice does
    // not shift it twice. An initial (0, 1) with d (0, 0.4) becomes (0, 0.6), which a second run
    // leaves alone. An initial offset of zero counts as none given.
    if (collider->offset() == init && init != Vector2::Zero()) collider->SetOffset(collider->offset() - Vector2(d.x, d.y));
  }
  SlideSlotParent(sequence, playTween, d);
  // Stays off while the item is worn; TakeOffHeadWear switches it on again.
  if (engine::Collider2D* extra = deployer->extraCol()) extra->SetEnabled(false);
  return true;
}

void SandboxBehaviourWear::DressHairRoll(engine::Sequence& sequence, bool playParticle) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot->isFull()) StartReplacement(Replacement::Hairroll);
  // The hair layers are not below the slot: the way goes up to "AllItems" and from its parent down
  // to "SpineLayers". A wearer without these nodes gives null, and the steps that need them are
  // skipped.
  Transform* allItems = Function::GetTFInParentsRecursivly(slot->transform(), "AllItems");
  Transform* layers = allItems ? Descendant(allItems->Parent(), "SpineLayers") : nullptr;
  Transform* sprite = Descendant(slot->transform(), "Sprite");
  Transform* sprite1 = Descendant(sprite, "Sprite1");

  const std::vector<std::string_view> pieces = NonEmptyPieces(obj->Name(), "_");
  // The number is the third piece of the item's name between underscores; a missing or unreadable
  // piece counts as 0.
  const int n = pieces.size() > 2 ? ParseInt(pieces[2]).value_or(0) : 0;
  int k = n + 1;
  // Pictures are counted from 1 and run one ahead of the name: 07 in the name gives picture 08,
  // and no number gives 01. Past the last picture the count returns to 01.
  if (k > WearConstants::kHairPictureCount) k = 1;
  char number[16];
  std::snprintf(number, sizeof number, "%02d", k);
  const std::string picture = std::string(WearConstants::kHairPicturePrefix) + number + WearConstants::kHairPictureSuffix;
  const std::string atlasPath = std::string(Sorts::partsRoot) + WearConstants::kHairFolder + picture + ".dyn";
  using QVLibraryUnityDynamicTexture::DynamicTexture;
  DynamicTexture* atlas = Utilities::LoadByRelativePathIfExists<DynamicTexture>(atlasPath);
  engine::SpriteRenderer* renderer = sprite1 ? sprite1->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  // When the atlas or the renderer is missing, the slot keeps the picture it had and dressing goes
  // on.
  if (atlas != nullptr && renderer != nullptr) {
    if (QVLibraryUnityDynamicTexture::SpriteInfo* info = atlas->GetSpriteInfo(picture))
      renderer->SetSprite(info->CreateSprite(atlas->texture.Get(), false));
  } else {
    LogWarning("Hair picture missing: " + atlasPath);
  }
  // The roll's own picture is hidden because the slot's sprite now stands for it. Taking it off or
  // replacing it shows it again.
  Show(Descendant(obj->transform(), "Common"), false);

  // The step refers to the slot and not to this behaviour, so it still works when the behaviour is
  // gone by then.
  engine::Ref<SandboxSlot> at(slot);
  sequence.OnComplete([at, playParticle] {
    if (!at) return;
    if (playParticle) {
      engine::GameObject* made = Function::PlayParticleOnSandObject(
          WearConstants::kHairRollParticle, at->transform(), WearConstants::kParticleSortGroup, 0.0f, true);
      if (made != nullptr) made->transform()->SetPosition(at->transform()->Position());
    }
    if (SandboxObject* wearer = at->sandboxObject())
      SoundManager::PlaySound(WearConstants::kDressUpSound,
                              engine::Ref<Transform>(ObjectBehaviourSupport::SoundParent(wearer)));
  });

  // The wearer's normal hair gives way to the rolled-up picture; with both shown they would lie
  // over each other.
  if (layers != nullptr)
    for (const char* hair : {"hairH", "hair2", "hairQ"}) Show(Descendant(layers, hair), false);
  Show(sprite, true);
}

void SandboxBehaviourWear::DressSuit() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  IDeployersGenerator* generator = GeneratorOf(obj);
  // Replace makes the opposite call when the suit is dropped again.
  if (ISuitDeployer* suit = generator ? generator->SuitDeployer() : nullptr) suit->ColliderShowNHide(true);
  if (SandboxObject* doll = Doll()) {
    // Doll() found the doll through this same node, so it is not null in this branch.
    Transform* main = DollMain();
    // The slot is full just when an earlier suit is being replaced, so the voice is asked for on a
    // change and not on the first suit.
    if (slot->isFull() && SandboxObjectBehaviourHooks::playVO)
      SandboxObjectBehaviourHooks::playVO(*doll, ObjectBehaviourSupport::SoundParent(doll));
    EnableSortingGroup(obj->sortingGroup(), false);
    // The doll shows the clothes through its cloth deployer below. The item's main slot is hidden
    // so that the suit is not seen twice; Replace shows it again.
    if (obj->mainSlot() != nullptr) obj->mainSlot()->gameObject()->SetActive(false);
    const bool diy = generator != nullptr && generator->diyDress();
    // Without a generator the suit counts as index 0 and not diy.
    const int index = generator != nullptr ? generator->SuitIndex() : 0;
    if (INpcManager* npc = main->gameObject()->GetComponent<INpcManager>()) {
      npc->SetIsDiyDress(diy);
      npc->SetDiyIndex(index);
    }
    IDeployersGenerator* dollGenerator = main->gameObject()->GetComponent<IDeployersGenerator>();
    if (IClothDeployer* cloth = dollGenerator ? dollGenerator->ClothDeployer() : nullptr) cloth->ChangeCloth(index, diy);
    engine::Log::Message("[WearSuit] : NpcName : " + slot->sandboxObject()->Name() +
                         " ; SuitIndex : " + std::to_string(index));
  } else {
    // A wearer that is not a doll shows the item itself, so the spread form replaces the folded
    // one. Replace turns this round when the suit drops.
    Transform* spread = Descendant(obj->transform(), "drag");
    Transform* fold = Descendant(obj->transform(), "fold");
    if (spread != nullptr && !spread->gameObject()->ActiveSelf()) Show(spread, true);
    if (fold != nullptr && fold->gameObject()->ActiveSelf()) Show(fold, false);
    EnableSortingGroup(obj->sortingGroup(), false);
    // The group is added when missing and then switched off, so the spread suit is sorted with the
    // wearer.
    if (spread != nullptr) EnableSortingGroup(spread->gameObject()->GetOrAddComponent<engine::SortingGroup>(), false);
  }
  if (slot->isFull()) StartReplacement(Replacement::Suit);
}

void SandboxBehaviourWear::DressShoes() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (Doll() != nullptr) {
    // As with suits, the doll changes its own shoes and the item's main slot is hidden; another
    // wearer shows the item itself.
    IDeployersGenerator* dollGenerator = DollMain()->gameObject()->GetComponent<IDeployersGenerator>();
    IDeployersGenerator* generator = GeneratorOf(obj);
    const IShoesDeployer* shoes = generator ? generator->ShoesDeployer() : nullptr;
    IClothDeployer* cloth = dollGenerator ? dollGenerator->ClothDeployer() : nullptr;
    // Needs both sides: the item names the index, and the doll's cloth deployer draws it.
    if (cloth != nullptr && shoes != nullptr) cloth->ChangeShoes(shoes->ShoesIndex());
    if (obj->mainSlot() != nullptr) obj->mainSlot()->gameObject()->SetActive(false);
  } else {
    EnableSortingGroup(obj->sortingGroup(), false);
  }
  if (slot->isFull()) StartReplacement(Replacement::Shoes);
}

// ---- replacing the item worn before

void SandboxBehaviourWear::StartReplacement(Replacement kind) {
  SandboxSlot* slot = receiver();
  // The coroutine gets a weak pointer and checked references, since behaviour, slot and item may
  // each disappear while it waits.
  slot->StartCoroutine(DoFullCheck(weak_from_this(), engine::Ref<SandboxSlot>(slot), engine::Ref<SandboxObject>(giver()), kind));
}

// Finds the old item while the new one is being dressed and hands it to Replace. If the behaviour
// is gone by then, the old item stays where it is.
engine::Routine SandboxBehaviourWear::DoFullCheck(std::weak_ptr<SandboxBehaviour> self, engine::Ref<SandboxSlot> slot,
                                                  engine::Ref<SandboxObject> item, Replacement kind) {
  // The other kinds wait for the child that holds the old item now; a hair-roll slot has its own
  // children, and the old roll is its second once both rolls are in.
  engine::Ref<Transform> noted;
  if (kind != Replacement::Hairroll && slot->transform()->ChildCount() > 0) noted = slot->transform()->GetChild(0);
  SandboxObject* old = nullptr;
  while (old == nullptr) {
    // The wait comes before the first look, so the dressing that started the replacement has run
    // to its end before the old item is taken out.
    co_await engine::NextFrame{};
    // Without these the wait could never end: the new item was taken off or destroyed.
    if (!slot || !item || item->belongSlot() != slot.Get()) co_return;
    if (kind == Replacement::Hairroll) {
      Transform* t = slot->transform();
      if (t->ChildCount() == 4) old = ObjectOn(t->GetChild(1));
    } else {
      // The child noted at the start was destroyed during the wait, so there is nothing left to
      // replace.
      if (!noted) co_return;
      old = ObjectOn(noted.Get());
    }
  }
  auto me = std::static_pointer_cast<SandboxBehaviourWear>(self.lock());
  if (me) me->Replace(kind, old);
}

void SandboxBehaviourWear::Replace(Replacement kind, SandboxObject* old) {
  // Scale and offset for lying free come from the old item's own generator; without one it falls
  // at scale 1 and without an offset.
  IDeployersGenerator* generator = GeneratorOf(old);
  const Vector3 scale = generator ? generator->scale() : Vector3::One();
  const Vector2 offset = generator ? generator->offset() : Vector2::Zero();
  switch (kind) {
    case Replacement::EyesMask:
      CheckBehaviourWhenReplace(old, Vector3::One(), Vector2::Zero(), false);
      break;
    case Replacement::DressUp:
      if (giver() != nullptr && giver()->variety() == "FacePainting") {
        // Undoes what wearing did to the old painting: its stencil settings, and the collider that
        // was switched off on a doll.
        SetPaintingStencil(old->transform(), engine::SpriteMaskInteraction::None, 8.0f, std::nullopt);
        if (old->mainSlot() != nullptr)
          if (engine::Collider2D* c = old->mainSlot()->eventCollider()) c->SetEnabled(true);
      }
      CheckBehaviourWhenReplace(old, scale, offset, false);
      break;
    case Replacement::HeadWear:
      // The item's behaviour is ended inside this call, and TakeOffHeadWear runs with it. The
      // object's own sorting group is switched on afterwards.
      CheckBehaviourWhenReplace(old, scale, offset, false);
      EnableSortingGroup(old->sortingGroup(), true);
      break;
    case Replacement::Hairroll:
      CheckBehaviourWhenReplace(old, Vector3::One(), Vector2::Zero(), false);
      Show(Descendant(old->transform(), "Common"), true);
      break;
    case Replacement::Suit: {
      // The collider is changed before the drop, so the item is cast in the state it will have
      // when lying free.
      if (ISuitDeployer* suit = generator ? generator->SuitDeployer() : nullptr) suit->ColliderShowNHide(false);
      CheckBehaviourWhenReplace(old, scale, offset, false);
      if (old->mainSlot() != nullptr) old->mainSlot()->gameObject()->SetActive(true);
      EnableSortingGroup(old->sortingGroup(), true);
      Transform* fold = Descendant(old->transform(), "fold");
      // A dropped suit lies folded, and its folding animation is played from here.
      Show(fold, true);
      Show(Descendant(old->transform(), "drag"), false);
      if (fold != nullptr)
        if (IAnimatedMeshAnimator* animator = fold->gameObject()->GetComponent<IAnimatedMeshAnimator>()) animator->Play();
      break;
    }
    case Replacement::Shoes:
      // Shoes are the one kind that falls behind the wearer, hence the true.
      CheckBehaviourWhenReplace(old, scale, offset, true);
      if (old->mainSlot() != nullptr) old->mainSlot()->gameObject()->SetActive(true);
      EnableSortingGroup(old->sortingGroup(), true);
      break;
  }
}

void SandboxBehaviourWear::CheckBehaviourWhenReplace(SandboxObject* oldGiver, Vector3 scale, Vector2 offset,
                                                     bool isOldGiverBehind) {
  CheckBehaviourWhenReplace(receiver(), oldGiver, scale, offset, isOldGiverBehind);
}

void SandboxBehaviourWear::CheckBehaviourWhenReplace(SandboxSlot* slot, SandboxObject* oldGiver, Vector3 scale,
                                                     Vector2 offset, bool isOldGiverBehind) {
  if (slot == nullptr || oldGiver == nullptr) return;
  // The order counts. The old item leaves the slot before its behaviour ends, while the new one is
  // still inside; OnEnd therefore finds the slot occupied and takes the replacement branch.
  slot->RemoveObject(oldGiver, nullptr);
  SandboxWorld* world = SandboxWorld::instance();
  // The world position is kept, so the item does not jump when it leaves the slot. Without a world
  // it is left with no parent.
  oldGiver->transform()->SetParent(world ? world->transform() : nullptr, true);
  oldGiver->SetLocalScale({scale.x, scale.y});
  oldGiver->transform()->SetLocalRotation(engine::Quaternion::Identity());
  // There may be no running behaviour for this pair, in which case there is nothing to end.
  if (SandboxBehaviour* wear = SandboxBehaviourManager::GetBehaviour(BehaviourType::Wear, slot, oldGiver)) wear->End();
  SandboxObject* wearer = slot->sandboxObject();
  // Items fall from the wearer's position; a slot without a wearer uses its own.
  const Vector3 at = wearer ? wearer->transform()->Position() : slot->transform()->Position();
  const Vector3 own = oldGiver->transform()->Position();
  // Just x is moved to the wearer; height and depth stay as they were when the item left the slot.
  oldGiver->transform()->SetPosition({at.x + offset.x, own.y, own.z});
  // With the wearer at (2, 1) and an offset of (0.5, -0.2), an item falling behind is dropped at
  // (2.5, 0.81) and another one at (2, 0.8). Only the first uses the sideways offset, and the
  // small raise puts it a little higher than the wearer's side.
  const Vector2 drop = isOldGiverBehind ? Vector2(at.x + offset.x, at.y + offset.y + kBehindRaise)
                                        : Vector2(at.x, at.y + offset.y);
  SandboxObjectExtensions::CastBehaviourAndStart(oldGiver, drop);
}

// Climbs from wearer to holding slot to that slot's object until it meets a scroll list or an
// object that no slot holds.
bool SandboxBehaviourWear::IsParentInMask() const {
  SandboxSlot* slot = receiver();
  // Remembers the objects already passed, so a ring of holders ends the climb instead of running
  // forever.
  std::unordered_set<const SandboxObject*> seen;
  for (const SandboxObject* obj = slot ? slot->sandboxObject() : nullptr; obj != nullptr && seen.insert(obj).second;) {
    const SandboxSlot* holder = obj->belongSlot();
    if (holder == nullptr) return false;
    if (holder->slotTag() == SandboxSlot::SlotTag::ScrollList) return true;
    obj = holder->sandboxObject();
  }
  return false;
}

// Looks for "Main" beside the "AllItems" ancestor of the slot. A wearer without that structure
// gives null, which Doll() turns into no doll.
Transform* SandboxBehaviourWear::DollMain() const {
  SandboxSlot* slot = receiver();
  Transform* allItems = slot ? Function::GetTFInParentsRecursivly(slot->transform(), "AllItems") : nullptr;
  return allItems ? Descendant(allItems->Parent(), "Main") : nullptr;
}

// The doll is the object on the parent of "Main", and it counts only with the variety "Adult". The
// dressing steps use null as the sign for a display model.
SandboxObject* SandboxBehaviourWear::Doll() const {
  Transform* main = DollMain();
  SandboxObject* owner = main ? ObjectOn(main->Parent()) : nullptr;
  return owner != nullptr && owner->variety() == "Adult" ? owner : nullptr;
}

Transform* SandboxBehaviourWear::FaceAnchor(bool facePainting) const {
  SandboxObject* wearer = receiver()->sandboxObject();
  // The node manager on the main slot is asked first; a wearer without one is searched by node
  // name. Receiver and wearer must be set, as they are when DoWear calls this.
  if (SandboxSlot* main = wearer->mainSlot())
    if (const INpcTFMgr* nodes = main->gameObject()->GetComponent<INpcTFMgr>())
      return facePainting ? nodes->facePaintingTf() : nodes->faceLiquidTf();
  return Descendant(wearer->transform(), facePainting ? "FacePainting" : "FaceLiquid");
}

// ---- taking off

void SandboxBehaviourWear::OnEnd() {
  SandboxObject* obj = giver();
  if (obj == nullptr || receiver() == nullptr) return;
  const std::string& variety = obj->variety();
  // The branches match those of DoWear. Opened masks have none, because wearing them changes
  // nothing that has to be turned back here.
  if (VarietyHead(variety) == "HeadWear") {
    TakeOffHeadWear();
  } else if (variety == "Wings" || variety == "FaceWear" || variety == "FacePainting") {
    TakeOffDressUpItem();
  } else if (variety == "Hairroll") {
    TakeOffHairRoll();
  } else if (variety == "Suit" || variety == "Shoes") {
    EnableSortingGroup(obj->sortingGroup(), true);
  }
}

void SandboxBehaviourWear::TakeOffDressUpItem() {
  SandboxObject* obj = giver();
  if (obj->variety() == "FacePainting")
    SetPaintingStencil(obj->transform(), engine::SpriteMaskInteraction::None, 8.0f, std::nullopt);
  Transform* pivot = obj->mainSlot() ? Descendant(obj->mainSlot()->transform(), "PivotOffset") : nullptr;
  if (pivot == nullptr) return;
  // The pivot returns to zero over 0.2 seconds. "Parts" is hung below it, so both come back
  // together.
  engine::DOLocalMove(pivot, Vector3::Zero(), kTakeOffDuration);
  if (Transform* parts = Descendant(obj->transform(), "Parts")) {
    parts->SetParent(pivot, true);
    parts->SetLocalPosition(Vector3::Zero());
  }
}

void SandboxBehaviourWear::TakeOffHairRoll() {
  SandboxSlot* slot = receiver();
  // Objects left in the slot mean that another roll has taken over, so the hair stays hidden and
  // the slot's sprite stays shown. Replace then shows the old roll's own picture.
  if (!slot->objects().empty()) return;
  Transform* allItems = Function::GetTFInParentsRecursivly(slot->transform(), "AllItems");
  if (Transform* layers = allItems ? Descendant(allItems->Parent(), "SpineLayers") : nullptr)
    for (const char* hair : {"hairH", "hair2", "hairQ"}) Show(Descendant(layers, hair), true);
  Show(Descendant(slot->transform(), "Sprite"), false);
  Show(Descendant(giver()->transform(), "Common"), true);
}

void SandboxBehaviourWear::TakeOffHeadWear() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  Transform* parts = Descendant(obj->transform(), "Parts");
  if (!slot->objects().empty()) {
    // Replaced: the item falls beside the wearer, drawn as a free object standing there.
    const std::vector<std::string_view> pieces = NonEmptyPieces(obj->Name(), "HeadWear");
    // Cutting "HeadWear" out of the name leaves the number: "HeadWear12" gives 12. A rest that is
    // not a plain number counts as 0.
    const int n = pieces.empty() ? 0 : ParseInt(pieces.front()).value_or(0);
    engine::SortingGroup* group = parts ? parts->gameObject()->GetComponent<engine::SortingGroup>() : nullptr;
    if (group != nullptr) {
      group->SetEnabled(true);
      // The number separates items that fall at the same height, and a lower wearer gives a higher
      // order: n 12 at y -1.5 gives 1512, at y 1.5 it gives -1488.
      group->SetSortingOrder(HeadWearFallOrder(n, slot->sandboxObject()->transform()->LocalPosition().y));
    }
  } else {
    WearSupport::EnableOwnSortingGroups(obj, slot);
  }
  SandboxSlot* main = obj->mainSlot();
  if (main == nullptr) return;
  IDeployersGenerator* generator = GeneratorOf(obj);
  IDressUpDeployer* deployer = generator ? generator->DressUpDeployer() : nullptr;
  if (deployer == nullptr) {
    LogWarning(obj->Name() + " has no DressUpDeployer: its pivot and collider stay as they are.");
  } else {
    // The generator is not null here, since the deployer came from it. The main slot itself is
    // moved, and the parts hung below it follow.
    const Vector3 target = deployer->PivotOffset() + generator->extraOffset();
    engine::DOLocalMove(main->transform(), target, kTakeOffDuration);
    if (engine::Collider2D* collider = main->gameObject()->GetComponent<engine::Collider2D>()) {
      const Vector2 init = deployer->ColliderInitOffset();
      // Turns back the collider shift made in DressHeadWear. The tests mirror those there, so a
      // collider without an initial offset is left alone.
      if (collider->offset() != init && init != Vector2::Zero()) collider->SetOffset(init);
    }
  }
  if (parts != nullptr) {
    parts->SetParent(main->transform(), true);
    parts->SetLocalPosition(Vector3::Zero());
  }
  // Outside the branch above, so the extra collider comes back after the parts have been moved to
  // their place.
  if (deployer != nullptr)
    if (engine::Collider2D* extra = deployer->extraCol()) extra->SetEnabled(true);
}

// ---- restore

void SandboxBehaviourWear::Deserialize() {
  SandboxObject* obj = giver();
  if (obj == nullptr || receiver() == nullptr) return;
  // The coroutine runs on the item, while dressing starts it on the slot; both ends are therefore
  // tested again inside.
  obj->StartCoroutine(WearDeserialize(weak_from_this(), engine::Ref<SandboxSlot>(receiver()), engine::Ref<SandboxObject>(obj)));
}

engine::Routine SandboxBehaviourWear::WearDeserialize(std::weak_ptr<SandboxBehaviour> self, engine::Ref<SandboxSlot> slot,
                                                      engine::Ref<SandboxObject> item) {
  // The generator is looked up anew for every frame. When the item is destroyed during the wait
  // the lookup gives null and the loop ends.
  for (IDeployersGenerator* g = GeneratorOf(item.Get()); g != nullptr && !g->isInited(); g = GeneratorOf(item.Get()))
    co_await engine::NextFrame{};
  // A doll counts as ready once its animator has finished its set-up. A missing generator or
  // animator counts as not ready, since either may still appear in a later frame.
  auto dollReady = [&slot] {
    const SandboxObject* wearer = slot->sandboxObject();
    if (wearer == nullptr) return false;
    const IDeployersGenerator* g = GeneratorOf(wearer);
    const IAnimatorDeployer* animator = g ? g->AnimatorDeployer() : nullptr;
    return animator != nullptr && animator->IsAniInitCompleted();
  };
  // A slot destroyed while the doll is not ready ends the wait as well: it can never be dressed.
  while (slot && slot->sandboxObject() != nullptr && slot->sandboxObject()->variety() == "Adult" && !dollReady())
    co_await engine::NextFrame{};
  if (!slot) co_return;
  // Behaviour and item may have gone during the waits, so both are tested before anything is added
  // to the slot.
  auto me = std::static_pointer_cast<SandboxBehaviourWear>(self.lock());
  if (!me || !item) co_return;
  slot->AddObject(item.Get(), true);
  item->SetLocalEulerAngles(item->initialLocalEulerAngles());
  // All three flags are off, so the item is set in place without movement. Reporting and saving
  // belong to OnStart and do not happen on this path.
  me->_tween = me->DoWear(false, false, false);
}

}  // namespace Sandbox
