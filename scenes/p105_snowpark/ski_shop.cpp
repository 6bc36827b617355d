/*
 * Runs the ski shop's sticker shelf and the boards that carry dolls or stand in a rack. The shelf
 * keeps one sticker number per place in stickerindex, where 0 means that a random sticker is to be
 * laid. Deserialize reads the numbers and lays the stickers; later, placing a sticker records its
 * number, and emptying a place records 0 and schedules a refill. Each of these changes
 * stickerindex first and then calls Save. The board classes keep no such record and only react to
 * what is placed or taken.
 */
#include "scenes/p105_snowpark/ski_shop.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "CustomActionAfterPlaceSkiingShelf";
constexpr const char* kBoardSlot = "Container";
constexpr const char* kMultipleBoard = "SkiingBoard_Multiple";
constexpr const char* kAdult = "Adult";

// Can be null, so each caller checks the result before using it.
SandboxObjectSystem* System(const Sandbox::SandboxMonoBehaviour& toy) { return toy.GetSystem<SandboxObjectSystem>(); }

}  // namespace

// ---- The sticker shelf ----------------------------------------------------------------------------

std::string CustomActionAfterPlaceSkiingShelf::StickerPath(int n) { return fmt::format("{}{:03d}.prefab", kStickerPrefix, n); }

// One id per place number, so that a waiting refill can be cancelled when the place is filled,
// emptied again, or the shelf is destroyed.
std::string CustomActionAfterPlaceSkiingShelf::TweenId(int n) { return kPlacePrefix + std::to_string(n); }

// Takes a whole number from 0 to kStickers with spaces around it allowed, so " 07 " gives 7. Empty
// text, trailing characters as in "7a", a negative number or one too large for int all give
// nullopt.
std::optional<int> CustomActionAfterPlaceSkiingShelf::ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || n < 0 || n > kStickers)
    return std::nullopt;
  return n;
}

// Reads the comma list written by Entry, place by place. For "3,x" place 0 gets 3, while place 1
// is logged and stays 0, as do the places the text doesn't reach. Entries beyond kPlaces are
// ignored.
std::array<int, CustomActionAfterPlaceSkiingShelf::kPlaces> CustomActionAfterPlaceSkiingShelf::ParseEntry(
    std::string_view text) {
  std::array<int, kPlaces> numbers{};
  size_t k = 0;
  while (k < numbers.size()) {
    const size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    if (std::optional<int> n = ParseNumber(part))
      numbers[k] = *n;
    else
      engine::Log::Error(kTag, fmt::format("the saved sticker \"{}\" of place {} is no sticker; a random one is laid", part, k));
    ++k;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return numbers;
}

std::string CustomActionAfterPlaceSkiingShelf::Entry(const std::array<int, kPlaces>& numbers) {
  std::string text;
  for (size_t k = 0; k < numbers.size(); ++k) {
    if (k > 0) text += ",";
    text += std::to_string(numbers[k]);
  }
  return text;
}

// Places are recognised by the start of their name, while their number is their sibling index.
// Renaming or reordering the slots therefore changes which entry of stickerindex they use.
bool CustomActionAfterPlaceSkiingShelf::IsPlace(const Sandbox::SandboxSlot* slot) {
  return slot != nullptr && slot->gameObject()->Name().starts_with(kPlacePrefix);
}

// Serialize and Deserialize must use the same key, or saved stickers would not be found again.
std::string CustomActionAfterPlaceSkiingShelf::Key() const { return ToyKit::MainSlotKey(Sandobj.Get(), kTypeName); }

Sandbox::SandboxObject* CustomActionAfterPlaceSkiingShelf::StickerOn(int n) const {
  // Null for a number out of range, for a place with nothing laid by CreateSticker, and once that
  // sticker has been dragged off.
  return n >= 0 && n < kPlaces ? _laid[static_cast<size_t>(n)].Get() : nullptr;
}

void CustomActionAfterPlaceSkiingShelf::Save() {
  if (SandboxObjectSystem* system = System(*this); system && Sandobj) system->SerializeObjectAndBehaviour(*Sandobj, false, false, true);
}

// Lays sticker i on the place, choosing a random one for i below 1, and returns the number chosen.
// The number is returned even when nothing could be made, so callers can store the result in any
// case.
int CustomActionAfterPlaceSkiingShelf::CreateSticker(Sandbox::SandboxSlot* place, int i) {
  // The upper bound is one past the last sticker, so that number kStickers can be drawn too.
  if (i < 1) i = engine::Random::Range(1, kStickers + 1);
  SandboxObjectSystem* system = System(*this);
  if (place == nullptr || system == nullptr || !Sandobj) return i;
  engine::Ref<Sandbox::SandboxObject> sticker = system->CreateObject(StickerPath(i), Sandobj->transform());
  if (!sticker) {
    engine::Log::Error(kTag, "the sticker " + StickerPath(i) + " cannot be made");
    return i;
  }
  sticker->transform()->SetPosition(place->transform()->Position());
  engine::Ref<Sandbox::SandboxSlot> shown = place;
  // The slot is hidden while the made sticker lies over it; the sticker is a child of the shelf
  // object, not of the slot. The first drag shows the slot again.
  place->gameObject()->SetActive(false);
  const int n = place->transform()->GetSiblingIndex();
  if (n >= 0 && n < kPlaces) _laid[static_cast<size_t>(n)] = sticker;
  if (auto* item = sticker->GetComponentInChildren<Sandbox::CustomActionAfterDragItem>()) {
    engine::Ref<CustomActionAfterPlaceSkiingShelf> self = this;
    // Runs when the sticker is first dragged: it is marked as newly created, its place is shown
    // again and _laid forgets it. Shelf and place are held as Refs because either may be gone by
    // then.
    item->onFirstStartDrag.Add([self, shown](Sandbox::SandboxObject* taken) {
      if (!self || taken == nullptr) return;
      if (SandboxObjectSystem* s = System(*self)) s->MarkObjectCreatedType(*taken, Sandbox::CreatedType::New);
      if (shown) shown->gameObject()->SetActive(true);
      for (auto& laid : self->_laid)
        if (laid.Get() == taken) laid = nullptr;
    });
  }
  return i;
}

void CustomActionAfterPlaceSkiingShelf::Serialize() {
  if (Sandobj) Sandbox::Extensions::UpdateExtraData(Sandobj->objectSerializeInfo(), Key(), Entry(stickerindex));
}

void CustomActionAfterPlaceSkiingShelf::Deserialize() {
  if (!Sandobj) return;
  std::string text;
  // Without a saved entry, or with an empty one, stickerindex keeps the values it has.
  if (Sandbox::Extensions::GetExtraData(Sandobj->objectSerializeInfo(), Key(), text) && !text.empty())
    stickerindex = ParseEntry(text);
  // Here k is the position in StickerContainers, while CreateSticker and the place hooks use the
  // sibling index, so the list must be in sibling order. A null container still gets a number but
  // no sticker.
  for (size_t k = 0; k < stickerindex.size() && k < StickerContainers.size(); ++k)
    stickerindex[k] = CreateSticker(StickerContainers[k].Get(), stickerindex[k]);
  // Stores the numbers just drawn for entries of 0, so that the next load lays the same stickers.
  Save();
}

// A sticker laid on a place cancels the refill waiting there and has its number recorded.
void CustomActionAfterPlaceSkiingShelf::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour*) {
  if (!IsPlace(receiver) || giver == nullptr) return;
  const int n = receiver->transform()->GetSiblingIndex();
  engine::Tweens::Kill(TweenId(n));
  if (SandboxObjectSystem* system = System(*this)) ToyKit::ResetToDesign(*system, *giver);
  const std::string& name = giver->gameObject()->Name();
  // The number is read from the last two characters of the object's name, so a name ending in
  // "007" gives 7. A shorter or unreadable ending is logged and stored as 0, which turns into a
  // random sticker at the next load.
  std::optional<int> number = name.size() >= 2 ? ParseNumber(std::string_view(name).substr(name.size() - 2)) : std::nullopt;
  if (!number) engine::Log::Error(kTag, "the sticker " + name + " has no sticker number; a random one is laid next time");
  if (n >= 0 && n < kPlaces) stickerindex[static_cast<size_t>(n)] = number.value_or(0);
  Save();
}

void CustomActionAfterPlaceSkiingShelf::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                                  Sandbox::SandboxBehaviour*) {
  // Something still in the slot means the place isn't free, so no refill is due.
  if (!IsPlace(receiver) || !receiver->objects().empty()) return;
  const int n = receiver->transform()->GetSiblingIndex();
  if (n < 0 || n >= kPlaces) return;
  engine::Tweens::Kill(TweenId(n));
  // Saved before the wait starts, so a shelf loaded during it lays a random sticker right away
  // instead of the one taken.
  stickerindex[static_cast<size_t>(n)] = 0;
  Save();
  engine::Ref<CustomActionAfterPlaceSkiingShelf> self = this;
  const std::string slotName = receiver->gameObject()->Name();
  engine::Sequence later = engine::Tweens::Sequence();
  later.AppendInterval(GenerateTime);
  // The slot is looked up again by name after the wait, and nothing happens if the shelf, its
  // object or the slot is gone by then.
  later.AppendCallback([self, slotName, n] {
    if (!self || !self->Sandobj) return;
    Sandbox::SandboxSlot* place = self->Sandobj->FindSlot(slotName);
    if (place == nullptr) return;
    // Passing 0 draws a random sticker; the number returned is what gets saved.
    self->stickerindex[static_cast<size_t>(n)] = self->CreateSticker(place, 0);
    self->Save();
  });
  // Without this id neither a newly laid sticker nor OnDestroy could cancel the refill.
  later.SetId(TweenId(n));
}

void CustomActionAfterPlaceSkiingShelf::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int n = 0; n <= kStickers; ++n) assets.push_back(StickerPath(n));
}

// Cancels the refills still waiting, one id for each place.
void CustomActionAfterPlaceSkiingShelf::OnDestroy() {
  for (int n = 0; n < kPlaces; ++n) engine::Tweens::Kill(TweenId(n));
}

// ---- The boards -----------------------------------------------------------------------------------

void CustomActionAfterPlaceSkiingBoard::Show(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, bool placed) {
  Sandbox::SandboxObject* board = receiver ? receiver->sandboxObject() : nullptr;
  // Only an adult on the multiple board changes the picture; other boards and other objects keep
  // the look they have.
  if (board == nullptr || giver == nullptr || board->variety() != kMultipleBoard || giver->variety() != kAdult) return;
  // The two pictures are swapped as a pair, and either may be left unset.
  if (UnPlace) UnPlace->SetActive(!placed);
  if (Placed) Placed->SetActive(placed);
}

void CustomActionAfterPlaceSkiingBoard::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour*) {
  Show(receiver, giver, true);
}

void CustomActionAfterPlaceSkiingBoard::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                  Sandbox::SandboxBehaviour*) {
  Show(receiver, giver, false);
}

// Handles a ski board put into the rack: an empty board stays and has its own slot turned off,
// while a loaded one is sent back out.
void CustomActionAfterPlaceSkiingContainer::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                        Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr || giver->variety() != kBoardVariety) return;
  Sandbox::SandboxSlot* own = giver->FindSlot(kBoardSlot);
  // A board without that slot is accepted as it is.
  if (own == nullptr) return;
  if (own->objects().empty()) {
    own->gameObject()->SetActive(false);
    return;
  }
  // A loaded board is refused: it falls from the holder of the rack.
  if (behaviour && behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
  // The board leaves the rack's hierarchy before it is cast, keeping its place in the world.
  if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) giver->transform()->SetParent(world->transform(), true);
  auto* rack = GetComponentInParent<Sandbox::SandboxObject>();
  Sandbox::SandboxSlot* belong = rack ? rack->belongSlot() : nullptr;
  // If the rack itself sits in a slot, the fall starts from the object owning that slot, otherwise
  // from the rack; with neither, it starts from the board's own position.
  Sandbox::SandboxObject* holder = belong ? belong->sandboxObject() : rack;
  const engine::Vector3 from = holder ? holder->transform()->Position() : giver->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {from.x, from.y});
}

void CustomActionAfterPlaceSkiingContainer::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                      Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr || giver->variety() != kBoardVariety) return;
  // The board's slot is turned back on only if the behaviour's last status was Started; a call
  // without a behaviour also passes.
  if (behaviour && behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  if (Sandbox::SandboxSlot* own = giver->FindSlot(kBoardSlot)) own->gameObject()->SetActive(true);
}
