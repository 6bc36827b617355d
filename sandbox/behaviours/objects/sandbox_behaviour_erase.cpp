/*
 * Applies and removes make-up, skin colour and hair dye while a tool object (the giver) is held
 * over a slot (the receiver). Filter, Overlap and IsEnabled decide whether the pair may act, and
 * OnEnter then makes the change at once, except for hair dye, which a delayed routine applies.
 * OnEnter and its routines share one Hover record, through which the changing code tells the later
 * sound routine what to play. OnEnd stops the routines and stores the tool's drag index, so that
 * analytics are not sent again for the same drag.
 */
#include "sandbox/behaviours/objects/sandbox_behaviour_erase.h"

#include <string_view>
#include <vector>

#include "config/body_config_template.h"
#include "config/config_number.h"
#include "config/config_text.h"
#include "config/dress_outfit_template.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/function.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/behaviours/objects/erase_mark.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "state/sandbox_analytics.h"
#include "sandbox/first_use_hook.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

using engine::Color;
using engine::Transform;
using engine::Vector2;
using ObjectBehaviourSupport::ContainsPosition;

// Tool kinds, compared with the giver's variety. TissueNotUse also serves as an owner's variety,
// when a remover is brought to a tissue.
constexpr std::string_view kLipstick = "Lipstick";
constexpr std::string_view kRemover = "MakeupRemover";
constexpr std::string_view kTissue = "TissueNotUse";
constexpr std::string_view kUsedTissue = "TissueUsed";
constexpr std::string_view kLiquid = "Liquid";
constexpr std::string_view kHairdye = "Hairdye";
constexpr std::string_view kComb = "HairTool3";

// Slot names, compared with the name of the receiver's game object. Lips and FaceLiquid are also
// searched for as node names under the owner, to place particles.
constexpr std::string_view kLips = "Lips";
constexpr std::string_view kHair = "Hair";
constexpr std::string_view kFacePainting = "FacePainting";
constexpr std::string_view kFaciaMask = "FaciaMask";
constexpr std::string_view kFaceLiquid = "FaceLiquid";

constexpr int kParticleSortGroup = 999;
// The hover must last this long before the dye is applied, because OnEnd stops the routine that
// waits for it. The dye sound waits for the change and then for its own delay, so it comes about
// 0.5 + 0.6 = 1.1 seconds after entry.
constexpr float kDyeDelay = 0.5f;
constexpr float kDyeParticleSeconds = 1.2f;
constexpr float kDyeSoundDelay = 0.6f;
constexpr float kLiquidSoundDelay = 0.4f;

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (value == name) return true;
  return false;
}

// Decides which analytics events a slot sends. Hair is not among these slots.
bool IsFaceSlot(std::string_view slot) {
  return IsOneOf(slot, {kLips, kFaceLiquid, kFacePainting, kFaciaMask});
}

// Depth first under `root`, inactive objects included; `root` itself is not compared.
Transform* FindDeep(const Transform* root, std::string_view name) {
  // A null root gives null, so lookups can be chained. A child is compared before its descendants,
  // and those before the next sibling; the first match in that order wins.
  if (root == nullptr) return nullptr;
  for (int i = 0; i < root->ChildCount(); ++i) {
    Transform* child = root->GetChild(i);
    if (child->gameObject()->Name() == name) return child;
    if (Transform* found = FindDeep(child, name)) return found;
  }
  return nullptr;
}

// Looks one level down only, unlike FindDeep, so a node of the same name deeper in the tree is not
// taken. A null parent gives null.
Transform* DirectChild(const Transform* parent, std::string_view name) {
  for (int i = 0; parent != nullptr && i < parent->ChildCount(); ++i)
    if (parent->GetChild(i)->gameObject()->Name() == name) return parent->GetChild(i);
  return nullptr;
}

engine::Collider2D* ColliderOf(const Transform* node) {
  return node ? node->gameObject()->GetComponent<engine::Collider2D>() : nullptr;
}

Vector2 Xy(const Transform* node) {
  const engine::Vector3 p = node->Position();
  return {p.x, p.y};
}

void SetShown(Transform* node, bool shown) {
  if (node) node->gameObject()->SetActive(shown);
}

// A whole number; 0 when the text is not one.
int IntegerOr0(std::string_view text) { return ConfigNumber::ParseInt(text).value_or(0); }

// Two colours are the same when their squared channel differences add up to less than 1e-10.
bool SameColor(const Color& a, const Color& b) {
  // Alpha counts like the other channels. One channel off by 0.001 gives 1e-6, which is a
  // different colour; off by 0.000001 gives 1e-12, which is the same.
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color ToColor(const ConfigColor& c) { return {c.r, c.g, c.b, c.a}; }
ConfigColor ToConfigColor(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The template name in the object's id: after its last "/", up to ".prefab".
std::string TemplateName(SandboxObject* obj) {
  // An object without an id gives an empty name. "Dolls/Hat_1.prefab" gives "Hat_1", and an id
  // without a slash is read from its start.
  const std::string id = Extensions::UpdateObjectId(&obj->objectSerializeInfo()).value_or("");
  const size_t slash = id.rfind('/');
  std::string name = slash == std::string::npos ? id : id.substr(slash + 1);
  const size_t prefab = name.find(".prefab");
  if (prefab != std::string::npos) name.resize(prefab);
  return name;
}

void PlayAtSounds(const char* eventName, SandboxObject* obj) {
  SoundManager::PlaySound(eventName, engine::Ref<Transform>(ObjectBehaviourSupport::SoundParent(obj)));
}

// The particle under `parent`, moved to the anchor.
void PlayParticleAt(const char* path, Transform* parent, const Transform* anchor, float destroyTime) {
  engine::GameObject* particle =
      Function::PlayParticleOnSandObject(path, parent, kParticleSortGroup, destroyTime, true);
  // Without an anchor the particle stays where it was created.
  if (particle != nullptr && anchor != nullptr) particle->transform()->SetPosition(anchor->Position());
}

}  // namespace

// Needs a receiver, so callers check it for null first.
const std::string& SandboxBehaviourErase::SlotName() const { return receiver()->gameObject()->Name(); }

// Read afresh at each call, and it can change during a hover: TissueCheck turns TissueNotUse into
// TissueUsed, a kind that Filter accepts for no slot.
const std::string& SandboxBehaviourErase::Tool() const { return giver()->variety(); }

bool SandboxBehaviourErase::Filter() {
  if (receiver() == nullptr || giver() == nullptr) return false;
  const std::string& slot = SlotName();
  const std::string& tool = Tool();
  if (slot == kLips && IsOneOf(tool, {kLipstick, kRemover, kTissue})) return true;
  if (IsOneOf(slot, {kFacePainting, kFaciaMask, kFaceLiquid}) && IsOneOf(tool, {kRemover, kTissue}))
    return true;
  if (slot == kHair && IsOneOf(tool, {kHairdye, kComb})) return true;
  // A remover may wet an unused tissue, so here the owner's variety decides and the slot's name
  // does not matter.
  const SandboxObject* owner = Owner();
  if (owner != nullptr && owner->variety() == kTissue && tool == kRemover) return true;
  return slot == kFaceLiquid && tool == kLiquid;
}

bool SandboxBehaviourErase::Overlap() {
  SandboxSlot* slot = receiver();
  SandboxObject* tool = giver();
  if (slot == nullptr || tool == nullptr) return false;
  const Transform* slotNode = slot->transform();
  const std::string& kind = Tool();
  Transform* toolMain = tool->mainSlot() ? tool->mainSlot()->transform() : nullptr;
  if (IsOneOf(kind, {kRemover, kHairdye, kTissue, kLiquid})) {
    engine::Collider2D* effectArea = ColliderOf(DirectChild(tool->transform(), "EffectArea"));
    // A tissue touches with the collider of its main slot, the other three kinds with their
    // EffectArea child. A tool that lacks its collider never overlaps.
    engine::Collider2D* area = kind == kTissue ? ColliderOf(toolMain) : effectArea;
    if (area == nullptr) return false;
    if (ObjectBehaviourSupport::Touches(*area, slot->eventCollider())) return true;
    // Second chance when the colliders do not touch: the slot's own position may still lie inside
    // the area. Only a tissue can get past this line, since for the other kinds a missing
    // EffectArea has already returned false.
    if (effectArea != nullptr) return ContainsPosition(effectArea, slotNode);
    return kind == kTissue && tool->mainSlot() != nullptr &&
           ContainsPosition(tool->mainSlot()->eventCollider(), slotNode);
  }
  if (kind == kLipstick && SlotName() == kLips)
    return ContainsPosition(ColliderOf(DirectChild(toolMain, "tip")), slotNode);
  return tool->mainSlot() != nullptr && ContainsPosition(tool->mainSlot()->eventCollider(), slotNode);
}

bool SandboxBehaviourErase::IsEnabled() {
  SandboxSlot* slot = receiver();
  if (slot == nullptr || giver() == nullptr) return false;
  // As a rule the slot must be full. FacePainting needs just one object in it, and a remover over
  // an unused tissue needs nothing in the slot.
  if (slot->isFull()) return true;
  if (SlotName() == kFacePainting && !slot->objects().empty()) return true;
  const SandboxObject* owner = Owner();
  return owner != nullptr && owner->variety() == kTissue && Tool() == kRemover;
}

SandboxBehaviourErase::FaceDoll SandboxBehaviourErase::FindFaceDoll() const {
  // Climbs from the receiver to AllItems, then searches the whole tree under that node's parent
  // for Main. The doll is the object on Main's parent. The generator and the doll can each be null
  // on their own, so callers test the one they use.
  const Transform* allItems = Function::GetTFInParentsRecursivly(receiver()->transform(), "AllItems");
  const Transform* main = allItems ? FindDeep(allItems->Parent(), "Main") : nullptr;
  if (main == nullptr) return {};
  FaceDoll found;
  found.generator = main->gameObject()->GetComponent<IDeployersGenerator>();
  if (main->Parent() != nullptr) found.doll = main->Parent()->gameObject()->GetComponent<SandboxObject>();
  return found;
}

IDeployersGenerator* SandboxBehaviourErase::Generator() const {
  // Takes the deployers from the receiver's own main slot, where FindFaceDoll searches the
  // surrounding tree. Animator and Cloth pass on null when the slot or its generator is absent.
  SandboxSlot* main = receiver()->main();
  return main ? main->gameObject()->GetComponent<IDeployersGenerator>() : nullptr;
}

IAnimatorDeployer* SandboxBehaviourErase::Animator() const {
  IDeployersGenerator* generator = Generator();
  return generator ? generator->AnimatorDeployer() : nullptr;
}

IClothDeployer* SandboxBehaviourErase::Cloth() const {
  IDeployersGenerator* generator = Generator();
  return generator ? generator->ClothDeployer() : nullptr;
}

void SandboxBehaviourErase::OnEnter(const BehaviourArgs*) {
  if (receiver() == nullptr || giver() == nullptr || Owner() == nullptr) return;
  // Shared ownership keeps the record valid for the routines after this method returns. They get
  // the behaviour itself as a weak pointer, so a waiting routine does not keep it alive.
  auto hover = std::make_shared<Hover>();
  const std::string& tool = Tool();
  if (tool == kTissue) {
    EnterTissue(*hover);
  } else if (tool == kLipstick) {
    EnterLipstick(*hover);
  } else if (tool == kHairdye) {
    _eraseCor = Owner()->StartCoroutine(Dye(weak_from_this(), hover));
  } else if (tool == kRemover) {
    EnterRemover(*hover);
  } else if (tool == kLiquid) {
    EnterLiquid(*hover);
  } else if (tool == kComb) {
    // The comb changes nothing on the doll; it only makes sound.
    hover->playSound = true;
  }
  // Must start after the dye routine, because it looks at _eraseCor to know whether it has to wait
  // for the dye.
  _soundCor = Owner()->StartCoroutine(SoundAndPartical(weak_from_this(), hover));
}

void SandboxBehaviourErase::EnterTissue(Hover& hover) {
  const std::string& slot = SlotName();
  IAnimatorDeployer* animator = Animator();
  if (slot == kFaceLiquid) {
    // Filled by DefaultSkinColor, and meaningful only when that returns a colour.
    float saturation = 0.0f;
    const std::optional<Color> d = animator ? DefaultSkinColor(*animator, saturation) : std::nullopt;
    const Color current = animator ? animator->skinColor() : Color();
    // A skin that already has its default colour, or has none set, leaves the tissue unused.
    if (d && !SameColor(current, *d) && !SameColor(current, IAnimatorDeployer::kUnsetSkinColor)) {
      // Tracking comes before TissueCheck, which ends this behaviour: OnEnd stores the drag index,
      // and after that AnalyticsDue is false. The branches below keep the same order.
      YQTrack();
      animator->ChangeSkinColor(*d, saturation, true);
      TissueCheck(hover);
    }
  } else if (slot == kLips && animator != nullptr && LipstickMayBeCleared(*animator)) {
    ClearLipstick(*animator);
    TissueCheck(hover);
    RemoverEffectAtEyes(hover);
  } else if (!receiver()->objects().empty()) {
    // Other contents are wiped off one object per tissue, since TissueCheck uses the tissue up.
    RemoveFirstObject();
    YQTrack();
    TissueCheck(hover);
  }
}

void SandboxBehaviourErase::EnterLipstick(Hover& hover) {
  // The colour number is the last field of the name: "Lipstick_5" gives 5, and a last field that
  // is no number gives 0.
  const std::vector<std::string_view> fields = ConfigText::Split(giver()->Name(), "_", false);
  const int n = IntegerOr0(fields.back());
  IAnimatorDeployer* animator = Animator();
  // The interaction is reported even when the lips stay as they are; the dress-up event further
  // down is sent only for a real change.
  InteractYQTrack();
  if (animator == nullptr || animator->LipstickIndex() == n || animator->isSleeping()) {
    hover.playSound = false;
    hover.playPartical = false;
    return;
  }
  DressupYQTrack();
  animator->ChangeLipsColor(n, true);
  FirstUseHook::Raise(giver(), receiver());
  hover.playSound = true;
  hover.playPartical = true;
}

void SandboxBehaviourErase::EnterRemover(Hover& hover) {
  const std::string& slot = SlotName();
  SandboxObject* owner = Owner();
  IAnimatorDeployer* animator = Animator();
  // The order of the branches decides what one pass removes: first an object on an adult's face,
  // then lipstick, then the drying state of a tissue, and last the skin colour. The lipstick
  // branch does not look at the slot, so removable lipstick goes before the skin colour is
  // touched.
  if (IsOneOf(slot, {kFacePainting, kFaciaMask}) && owner->variety() == "Adult" &&
      !receiver()->objects().empty()) {
    YQTrack();
    RemoveFirstObject();
    if (Transform* eyes = FindDeep(owner->transform(), "EyesMask"))
      PlayRemoverParticle(owner->transform(), eyes);
  } else if (animator != nullptr && LipstickMayBeCleared(*animator)) {
    ClearLipstick(*animator);
    RemoverEffectAtEyes(hover);
  } else if (owner->variety() == kTissue) {
    Transform* dry = FindDeep(receiver()->transform(), "Wry");
    auto* look = dry ? dry->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    // A tissue without a Wry node, or whose Wry sprite is fully transparent, is left alone and
    // nothing is reported.
    if (dry == nullptr || (look != nullptr && look->color().a == 0.0f)) return;
    SetShown(dry, false);
    // FindDeep also finds inactive nodes, which is what allows a hidden one to be switched on
    // here.
    SetShown(FindDeep(receiver()->transform(), "Wet"), true);
    YQTrack();
    if (Transform* eyes = FindDeep(owner->transform(), "EyesMask"))
      PlayRemoverParticle(owner->transform(), eyes);
  } else if (slot == kFaceLiquid && animator != nullptr) {
    float saturation = 0.0f;
    const std::optional<Color> d = DefaultSkinColor(*animator, saturation);
    const Color current = animator->skinColor();
    // Returns before playSound is set, so a pass that changes nothing does not ask for a sound.
    if (!d || SameColor(current, *d) || SameColor(current, IAnimatorDeployer::kUnsetSkinColor)) return;
    YQTrack();
    animator->ChangeSkinColor(*d, saturation, true);
    PlayRemoverParticle(owner->transform(), FindDeep(owner->transform(), "EyesMask"));
    hover.playSound = true;
  }
}

void SandboxBehaviourErase::EnterLiquid(Hover& hover) {
  // The third field of the name picks the colour. "Liquid_P003_2" gives k = 2, which the table
  // maps to 6, so the row is "BodyColor_6". A missing field or a number outside 1 to 4 falls back
  // to "BodyColor_0".
  const std::vector<std::string_view> fields = ConfigText::Split(giver()->gameObject()->Name(), "_", true);
  const int k = fields.size() > 2 ? IntegerOr0(fields[2]) : 0;
  static constexpr int kColorOfLiquid[] = {0, 1, 6, 7, 8};
  const int colorNumber = k >= 1 && k <= 4 ? kColorOfLiquid[k] : 0;
  const BodyConfigTemplate* row =
      BodyConfigTemplateByte::Instance().Tem("BodyColor_" + std::to_string(colorNumber));
  IDeployersGenerator* generator = FindFaceDoll().generator;
  IAnimatorDeployer* animator = generator ? generator->AnimatorDeployer() : nullptr;
  InteractYQTrack();
  // The condition below depends on its order: the null tests come first, then ReadColor fills c,
  // and only then can c be compared with the colour worn.
  ConfigColor c = animator ? ToConfigColor(animator->skinColor()) : ConfigColor{};
  // An unreadable colour leaves the skin as it is, as a colour already worn does.
  if (animator == nullptr || row == nullptr || !ConfigText::ReadColor(row->skinColor, c) ||
      SameColor(animator->skinColor(), ToColor(c))) {
    hover.playSound = false;
    hover.playPartical = false;
    return;
  }
  DressupYQTrack();
  hover.playPartical = true;
  animator->ChangeSkinColor(ToColor(c), row->SaturationParm, true);
  hover.playSound = true;
}

std::optional<Color> SandboxBehaviourErase::DefaultSkinColor(IAnimatorDeployer& animator,
                                                             float& saturation) const {
  // The default is the body colour of the outfit configured for this doll. A missing cloth
  // deployer, outfit or row, or an unreadable colour, gives no value, and saturation is then left
  // untouched.
  IClothDeployer* cloth = Cloth();
  const DressOutfitTemplate* outfit = cloth ? cloth->NpcConfig() : nullptr;
  const BodyConfigTemplate* row =
      outfit ? BodyConfigTemplateByte::Instance().Tem(outfit->BodyColor) : nullptr;
  if (row == nullptr) return std::nullopt;
  ConfigColor color = ToConfigColor(animator.skinColor());
  if (!ConfigText::ReadColor(row->skinColor, color)) return std::nullopt;
  saturation = row->SaturationParm;
  return ToColor(ConfigText::ThousandthsOf(color));
}

bool SandboxBehaviourErase::LipstickMayBeCleared(const IAnimatorDeployer& animator) const {
  // An index of -1 means no lipstick. The lipstick of the doll's own outfit is not removed: with
  // outfit lipstick 4, index 4 stays and index 7 may go. Without an outfit, whatever is worn may
  // go.
  if (animator.LipstickIndex() == -1 || animator.isSleeping()) return false;
  IClothDeployer* cloth = Cloth();
  const DressOutfitTemplate* outfit = cloth ? cloth->NpcConfig() : nullptr;
  return outfit == nullptr || animator.LipstickIndex() != outfit->Lipstick;
}

void SandboxBehaviourErase::ClearLipstick(IAnimatorDeployer& animator) {
  animator.ResetMouthTint();
  // Set before the doll is serialized, so that the saved state has no lipstick. It also makes
  // LipstickMayBeCleared false, so another pass does not clear and report again.
  animator.SetLipstickIndex(-1);
  if (SandboxObject* doll = FindFaceDoll().doll)
    if (auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>())
      system->SerializeObjectAndBehaviour(*doll, false, false, true);
  YQTrack();
}

void SandboxBehaviourErase::RemoverEffectAtEyes(Hover& hover) {
  SandboxObject* owner = Owner();
  if (Transform* eyes = FindDeep(owner->transform(), "EyesMask"))
    PlayRemoverParticle(owner->transform(), eyes);
  hover.playSound = true;
}

void SandboxBehaviourErase::RemoveFirstObject() {
  SandboxSlot* slot = receiver();
  if (slot->objects().empty()) return;
  // A reference of its own, because RemoveObject takes the entry out of the list it was read from.
  // The object is destroyed last, since the reset before it still works on the object.
  engine::Ref<SandboxObject> item = slot->objects().front();
  if (!item) return;
  slot->RemoveObject(item.Get(), nullptr);
  if (auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>())
    system->ResetObjectData(*item, true, true);
  engine::Object::Destroy(item->gameObject());
}

void SandboxBehaviourErase::TissueCheck(Hover& hover) {
  SandboxObject* tissue = giver();
  // From here the tissue is spent. Its look changes to match: the dry and wet nodes are hidden and
  // the creased one is shown.
  tissue->SetVariety(kUsedTissue);
  SetShown(FindDeep(tissue->transform(), "Wry"), false);
  SetShown(FindDeep(tissue->transform(), "Wet"), false);
  SetShown(FindDeep(tissue->transform(), "Crease"), true);
  // Brings the tissue back to full size and no rotation, whatever the drag had set.
  tissue->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  tissue->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  if (SandboxBehaviour* self =
          SandboxBehaviourManager::GetBehaviour(BehaviourType::Erase, receiver(), tissue))
    if (self->status() != BehaviourStatus::Ended) self->End();
  const FaceDoll face = FindFaceDoll();
  // Without a face doll the particle is parented to the slot and placed at it.
  Transform* parent = face.doll ? face.doll->transform() : receiver()->transform();
  Transform* eyes = face.doll ? FindDeep(face.doll->transform(), "EyesMask") : nullptr;
  PlayRemoverParticle(parent, eyes ? eyes : receiver()->transform());
  hover.playSound = true;
}

void SandboxBehaviourErase::PlayRemoverParticle(Transform* parent, Transform* anchor) const {
  PlayParticleAt(kRemoverParticle, parent, anchor, 0.0f);
}

// _dragIndex holds the tool's index from the last OnEnd. If a hover ends at index 5, coming back
// while the index is still 5 reports nothing; at index 6 events are sent again.
bool SandboxBehaviourErase::AnalyticsDue() const { return _dragIndex != giver()->dragIndex(); }

void SandboxBehaviourErase::InteractYQTrack() const {
  if (!AnalyticsDue()) return;
  SandboxAnalytics::Track(
      "interact", {SandboxAnalytics::CurrentPage(GetArchitecture()), "2", giver()->path(), Owner()->path()});
}

void SandboxBehaviourErase::DressupYQTrack() const {
  // For a slot outside the face group, Hair included, this sends nothing.
  if (!AnalyticsDue() || !IsFaceSlot(SlotName())) return;
  SandboxAnalytics::Track("dressup", {TemplateName(Owner()), "2", TemplateName(giver())});
}

void SandboxBehaviourErase::YQTrack() const {
  if (!AnalyticsDue()) return;
  const std::string& slot = SlotName();
  // Slots outside the face send only the interaction, FaciaMask and FacePainting only the dress-up
  // event, Lips and FaceLiquid both.
  if (!IsFaceSlot(slot)) {
    InteractYQTrack();
    return;
  }
  DressupYQTrack();
  if (slot != kFaciaMask && slot != kFacePainting) InteractYQTrack();
}

engine::Routine SandboxBehaviourErase::Dye(std::weak_ptr<SandboxBehaviour> self,
                                           std::shared_ptr<Hover> hover) {
  co_await engine::WaitForSeconds{kDyeDelay};
  // The behaviour is locked only after the wait, since it, its slot or its tool may be gone by
  // then.
  auto me = std::static_pointer_cast<SandboxBehaviourErase>(self.lock());
  if (!me || me->receiver() == nullptr || me->giver() == nullptr) co_return;
  const std::vector<std::string_view> fields = ConfigText::Split(me->giver()->Name(), "Hairdye_P003_", true);
  // A name with no readable number after the prefix counts as colour 0.
  const int n = fields.empty() ? 0 : IntegerOr0(fields.front());
  IClothDeployer* cloth = me->Cloth();
  me->InteractYQTrack();
  if (cloth == nullptr || n == cloth->HairMatIndex()) {
    // The hair already has this colour or cannot be dyed. The sound routine waits for playSound to
    // turn true, so it goes on waiting silently until it is stopped.
    hover->playSound = false;
    co_return;
  }
  me->DressupYQTrack();
  cloth->ChangeMultiHairColor(n, true);
  FirstUseHook::Raise(me->giver(), me->receiver());
  PlayParticleAt(kDyeParticle, me->Owner()->transform(), me->receiver()->transform(), kDyeParticleSeconds);
  // Set last, as this releases the waiting sound routine; by then the colour has changed.
  hover->playSound = true;
}

engine::Routine SandboxBehaviourErase::SoundAndPartical(std::weak_ptr<SandboxBehaviour> self,
                                                        std::shared_ptr<Hover> hover) {
  bool waitForDye = false;
  // The lock lasts only for this test, so the behaviour is not held during the wait and has to be
  // locked again after it.
  if (auto me = std::static_pointer_cast<SandboxBehaviourErase>(self.lock()))
    waitForDye = me->_eraseCor.has_value();
  if (waitForDye) {
    // The frame keeps the record alive for as long as the routine waits.
    const Hover* record = hover.get();
    engine::WaitUntil dyed{[record] { return record->playSound; }};
    co_await std::move(dyed);
  }
  auto me = std::static_pointer_cast<SandboxBehaviourErase>(self.lock());
  if (!me || me->receiver() == nullptr || me->giver() == nullptr) co_return;
  SandboxObject* owner = me->Owner();
  const std::string& tool = me->Tool();
  if (hover->playSound) {
    if (tool == kComb) {
      SandboxSlot* main = me->giver()->mainSlot();
      if (EraseMark* mark = main ? main->gameObject()->GetComponent<EraseMark>() : nullptr) {
        // The counter sits on the comb and is shared by the hovers over all slots it touches. Over
        // two hair slots it goes 0, 1, 2 and the sound starts once; leaving one gives 1 and is
        // silent, leaving the other gives 0 and OnEnd plays the stop sound.
        if (mark->EraseEnterCount == 0) PlayAtSounds(kCombSound, owner);
        ++mark->EraseEnterCount;
      }
    } else if (tool != kHairdye && tool != kLiquid) {
      // A tissue arrives here as TissueUsed, so this branch excludes the two delayed tools and
      // does not list the immediate ones.
      PlayAtSounds(kMakeUpSound, owner);
    } else {
      // The handle is not kept, so OnEnd does not stop this routine, and the sound can still come
      // after the tool has left the slot.
      owner->StartCoroutine(HairdyeParSounds(ObjectBehaviourSupport::SoundParent(owner),
                                             tool == kLiquid ? kLiquidSoundDelay : kDyeSoundDelay));
    }
  }
  // Only lipstick and liquid get their particle here; the remover, tissue and dye play theirs at
  // the moment of the change.
  if (hover->playPartical) {
    if (tool == kLipstick) {
      PlayParticleAt(kMakeUpParticle, owner->transform(), FindDeep(owner->transform(), kLips), 0.0f);
    } else if (tool == kLiquid) {
      PlayParticleAt(kMakeUpParticle, owner->transform(), FindDeep(owner->transform(), kFaceLiquid), 0.0f);
    }
  }
}

engine::Routine SandboxBehaviourErase::HairdyeParSounds(engine::Ref<Transform> soundParent, float delay) {
  co_await engine::WaitForSeconds{delay};
  // The parent may have been destroyed during the delay, so it is tested only now.
  if (soundParent) SoundManager::PlaySound(kMakeUpSound, soundParent);
}

void SandboxBehaviourErase::OnStart(const BehaviourArgs*) {
  SandboxObject* tool = giver();
  SandboxObject* owner = Owner();
  if (tool == nullptr || owner == nullptr) return;
  // The cast ends the giver's current behaviour first; ending this one here as well would end it twice.
  if (tool->currentBehaviour().get() != this) End();
  // The effect already happened while hovering, so a release only casts the tool again, from the
  // owner's position, to find what it should do next.
  SandboxObjectExtensions::CastBehaviourAndStart(tool, Xy(owner->transform()));
}

void SandboxBehaviourErase::OnEnd() {
  SandboxObject* owner = receiver() ? Owner() : nullptr;
  if (owner != nullptr) {
    // Routines are stopped on the owner because they were started on it. Stopping the dye routine
    // before its delay is over leaves the hair as it was.
    if (_eraseCor) owner->StopCoroutine(*_eraseCor);
    if (_soundCor) owner->StopCoroutine(*_soundCor);
  }
  if (giver() == nullptr) return;
  if (Tool() == kComb) {
    SandboxSlot* main = giver()->mainSlot();
    if (EraseMark* mark = main ? main->gameObject()->GetComponent<EraseMark>() : nullptr) {
      // Counterpart of the increment in SoundAndPartical: the stop sound plays only when the comb
      // has left the last slot it was counted for.
      --mark->EraseEnterCount;
      if (mark->EraseEnterCount == 0 && owner != nullptr) PlayAtSounds(kCombStopSound, owner);
    }
  }
  // Marks this drag as reported, which AnalyticsDue reads at the next hover.
  _dragIndex = giver()->dragIndex();
}

}  // namespace Sandbox
