/*
 * Keeps a suit number on dresses, on a dress form and on a doll figure, and turns it into
 * pictures. Every change goes through ChangeSuits, which sets the number, swaps the sprites and
 * saves; loading goes through SavedSuit, which rejects numbers out of range. The form and the
 * figure are dresses themselves, so their place hooks just exchange numbers with the dress they
 * are given. Former numbers have to be copied first, because ChangeSuits overwrites them.
 */
#include "scenes/p153_gift/barbie_dress.h"

#include <cstdio>

#include "engine/core/log.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "scenes/p153_gift/gift_kit.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

// The dress must not be null. Its running behaviour is ended before a new one is cast from the
// holder's position, or from the dress's own when the receiver or its object is missing.
void DropAtHolder(SandboxObject* dress, SandboxSlot* receiver) {
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> current = dress->currentBehaviour()) current->End();
  SandboxObject* holder = receiver ? receiver->sandboxObject() : nullptr;
  const engine::Vector3 at = (holder ? holder->transform() : dress->transform())->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(dress, {at.x, at.y});
}

}  // namespace

// Suit 2, part 7 gives "Obj_P153_BarbieDress002_007.dyn". The zeros are literal, so both numbers
// must stay below 10 to keep this form.
std::string BarbieDress::PicturePath(int suit, int part) {
  char path[100];
  std::snprintf(path, sizeof path, "Contents/P153Gift/Texture/Object/Obj_P153_BarbieDress00%d_00%d.dyn", suit, part);
  return path;
}

// ClassName is virtual, so a form and a figure store their suit under a different class name from
// a plain dress.
std::string BarbieDress::SaveKey() const { return ToyKit::MainSlotKey(obj.Get(), ClassName()); }

// Suit 0 means no suit and empties each part; 1 to kSuits load pictures. The index is not checked
// here, so callers must pass a valid one.
void BarbieDress::ChangeSuits(int index, bool playSound) {
  SuitIndex = index;
  for (size_t k = 0; k < Sprites.size(); ++k) {
    engine::SpriteRenderer* part = Sprites[k].Get();
    if (part == nullptr) continue;
    if (SuitIndex == 0) {
      part->SetSprite(nullptr);
      continue;
    }
    // PathIndex runs parallel to Sprites and holds the picture number for each part: if
    // PathIndex[0] is 3, the first sprite shows part 3 of the suit. A sprite beyond the end of the
    // list keeps its picture.
    if (k < PathIndex.size()) part->SetSprite(GiftKit::LoadDynSprite(PicturePath(SuitIndex, PathIndex[k])));
    if (playSound) SoundManager::PlaySound(changeSound, engine::Ref<engine::Transform>(transform()));
  }
  // Saved last, once the new number is in place.
  if (SandboxObject* own = obj.Get()) ToyKit::SaveNow(*this, own);
}

void BarbieDress::Tint(const engine::Color& colour) {
  for (const engine::Ref<engine::SpriteRenderer>& part : Sprites)
    if (part) part->SetColor(colour);
}

void BarbieDress::Serialize() {
  if (SandboxObject* own = obj.Get()) Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), SaveKey(), SuitIndex);
}

std::optional<int> BarbieDress::SavedSuit() const {
  const SandboxObject* own = obj.Get();
  int saved = 0;
  // No object and no stored entry both read as none. A stored 0 is different: it is a real answer
  // meaning no suit, so 0 to 5 are returned, while -1 or 6 is refused.
  if (own == nullptr || !Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), SaveKey(), saved)) return std::nullopt;
  // A suit that has no pictures is not shown: the template's suit stays.
  if (saved < 0 || saved > kSuits) {
    engine::Log::Warning("BarbieDress", "the saved suit " + std::to_string(saved) + " of " + SaveKey() + " does not exist");
    return std::nullopt;
  }
  return saved;
}

void BarbieDress::Deserialize() {
  const std::optional<int> saved = SavedSuit();
  // An unchanged suit is skipped, which spares reloading the pictures and saving again during a
  // load.
  if (saved && *saved != SuitIndex) ChangeSuits(*saved, false);
}

// Lists 5 x 7 = 35 pictures. Suit 0 has none, so the count starts at 1.
void BarbieDress::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int suit = 1; suit <= kSuits; ++suit)
    for (int part = 1; part <= kParts; ++part) assets.push_back(PicturePath(suit, part));
}

// ---- The dress form ---------------------------------------------------------------------------

void CustomActionAfterPlaceBarbieDressForm::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                                        Sandbox::SandboxBehaviour* behaviour) {
  BarbieDress* dress = giver ? giver->GetComponent<BarbieDress>() : nullptr;
  SandboxSlot* inside = Container.Get();
  if (dress == nullptr || inside == nullptr || receiver != inside) return;
  // The page replays the place of the dress inside after the form has read its own suit: the
  // dress inside may carry another suit (the form took a second dress's suit since), and the
  // form shows what it showed when it was saved. A form never saved takes its dress's suit.
  if (behaviour != nullptr && behaviour->isDeserializing() && SavedSuit().has_value() && inside->objects().size() <= 1) {
    dress->Tint(engine::Color(0, 0, 0, 0));
    return;
  }
  // Kept because the next line overwrites it. If the form shows 2 and receives a dress with 4, the
  // form ends with 4 and, when it already held a dress, the newcomer leaves with 2.
  const int formerSuit = SuitIndex;
  ChangeSuits(dress->SuitIndex, false);
  if (inside->objects().size() > 1) {
    // The form had a dress already: the new dress takes the form's former suit and drops off.
    dress->ChangeSuits(formerSuit, false);
    DropAtHolder(giver, receiver);
    return;
  }
  // The dress stays inside but transparent, since the form now shows its suit.
  dress->Tint(engine::Color(0, 0, 0, 0));
}

void CustomActionAfterPlaceBarbieDressForm::EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                                      Sandbox::SandboxBehaviour* behaviour) {
  BarbieDress* dress = giver ? giver->GetComponent<BarbieDress>() : nullptr;
  SandboxSlot* inside = Container.Get();
  if (dress == nullptr || inside == nullptr || receiver != inside) return;
  // Only the end of a behaviour that had really started counts as taking the dress off.
  if (behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  // Comes before the count below, so a dress that leaves becomes visible even when another stays
  // inside.
  dress->Tint(engine::Color(1, 1, 1, 1));
  // With another dress still inside, the form keeps its suit and the leaving one keeps the number
  // it already has. This is the case of a newcomer dropped after a swap.
  if (inside->ObjectCountExcept(giver) > 0) return;
  // The dress must take the number before the form is set to 0, or it would be handed the empty
  // suit.
  dress->ChangeSuits(SuitIndex, false);
  ChangeSuits(0, false);
}

// ---- The doll figure --------------------------------------------------------------------------

void CustomActionAfterPlaceBarbieDressNpc::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                                       Sandbox::SandboxBehaviour*) {
  BarbieDress* dress = giver ? giver->GetComponent<BarbieDress>() : nullptr;
  if (dress == nullptr) return;
  // The dress's number is copied before it is overwritten. A figure with 1 given a dress with 5
  // ends with 5, and the dress drops with 1. Any receiver is accepted, and only the figure's
  // change asks for the sound.
  const int given = dress->SuitIndex;
  dress->ChangeSuits(SuitIndex, false);
  ChangeSuits(given, true);
  DropAtHolder(giver, receiver);
}
