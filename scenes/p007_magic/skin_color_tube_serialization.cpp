/*
 * Saves and restores what makes one skin-colour tube differ from its template: its colour and
 * whether it is an original tube. Both directions first resolve the tube's sandbox object, then
 * work on that object's record with keys built from its main slot, this type's name and a suffix.
 * The colour travels as text, which ColorText writes and ParseColorText reads back. Entries are
 * written only for differences, so a missing entry on loading means that the tube keeps what it
 * has.
 */
#include "scenes/p007_magic/skin_color_tube_serialization.h"

#include <string_view>
#include <vector>

#include "config/config_text.h"
#include "engine/core/log.h"
#include "foundation/invariant.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p007_magic/custum_action_skin_color_tube.h"
#include "scenes/p007_magic/magic_skin.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace {

// Both suffixes are part of the saved keys. Changing one would leave values in existing records
// unread.
constexpr const char* kColorSuffix = "_tubeColor";
constexpr const char* kOriginSuffix = "_tubeOrigin";

}  // namespace

SkinColorTubeSerialization::SkinColorTubeSerialization(CustumActionSkinColorTube* tube) : action(tube) {}

// Finds the sandbox object on first use and keeps it, preferring the tube's own reference over a
// component lookup. The result is null when there is no tube or the lookup finds nothing, so
// callers check it.
Sandbox::SandboxObject* SkinColorTubeSerialization::Object() {
  if (!sandboxObject && action != nullptr) {
    sandboxObject = action->sandboxObject ? action->sandboxObject : engine::Ref<Sandbox::SandboxObject>(
                                                                        action->GetComponent<Sandbox::SandboxObject>());
    // The slot is filled in only here, together with a newly resolved object.
    if (Sandbox::SandboxObject* obj = sandboxObject.Get()) slot = obj->mainSlot();
  }
  return sandboxObject.Get();
}

std::string SkinColorTubeSerialization::Key(const char* suffix) { return ToyKit::MainSlotKey(Object(), kTypeName, suffix); }

// Half-transparent orange, for example, becomes "RGBA(1.000, 0.500, 0.000, 0.500)". Anything finer
// than a thousandth is lost in the saved text.
std::string SkinColorTubeSerialization::ColorText(const engine::Color& c) {
  return "RGBA(" + Invariant::FormatFixed(c.r, 3) + ", " + Invariant::FormatFixed(c.g, 3) + ", " +
         Invariant::FormatFixed(c.b, 3) + ", " + Invariant::FormatFixed(c.a, 3) + ")";
}

// From "RGBA(0.500, 0.250, 1.000, 1.000)" the prefix and the closing bracket are cut, the rest is
// split at the commas, and " 0.250" is trimmed before it is read as a number.
std::optional<engine::Color> SkinColorTubeSerialization::ParseColorText(const std::string& text) {
  std::string_view inner = text;
  const size_t open = inner.find("RGBA(");
  // The 5 is the length of "RGBA(". Text without the prefix is parsed as it stands, so four bare
  // numbers are accepted too.
  if (open != std::string_view::npos) inner = inner.substr(open + 5);
  while (!inner.empty() && inner.back() == ')') inner.remove_suffix(1);
  const std::vector<std::string_view> parts = ConfigText::Split(inner, ",", false);
  // Left unset on purpose of the loop below: the values are used only once all four parts have
  // been read.
  float channels[4];
  bool read = parts.size() == 4;
  // The first part that is not a number clears the flag and ends the loop, and a wrong number of
  // parts never enters it.
  for (size_t i = 0; read && i < 4; ++i) {
    std::string_view part = parts[i];
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    const std::optional<float> value = Invariant::TryParseSingle(part);
    read = value.has_value();
    if (read) channels[i] = *value;
  }
  if (!read) {
    engine::Log::Warning("SkinColorTubeSerialization", "the saved colour \"" + text + "\" is not four numbers; the colour stays");
    return std::nullopt;
  }
  return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

// Needs initColor to hold the template's colour already, since that comparison decides whether the
// colour is written at all.
void SkinColorTubeSerialization::Serialize() {
  Sandbox::SandboxObject* obj = Object();
  if (obj == nullptr || action == nullptr) return;
  Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
  if (!MagicSkin::SameColor(action->tubeSkinColor, initColor))
    Sandbox::Extensions::UpdateExtraData(record, Key(kColorSuffix), ColorText(action->tubeSkinColor));
  // Only false is ever written, because Deserialize takes a missing entry to mean no change.
  if (!action->isOriginalTube) Sandbox::Extensions::UpdateExtraData(record, Key(kOriginSuffix), false);
}

// Each entry is applied on its own, so an unreadable colour does not stop the origin flag from
// being restored.
void SkinColorTubeSerialization::Deserialize() {
  Sandbox::SandboxObject* obj = Object();
  if (obj == nullptr || action == nullptr) return;
  const Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
  std::string text;
  if (Sandbox::Extensions::GetExtraData(record, Key(kColorSuffix), text)) {
    if (std::optional<engine::Color> color = ParseColorText(text)) {
      // The tube's field is set before the liquid is changed, so both carry the same colour.
      action->tubeSkinColor = *color;
      CustumActionSkinColorTube::ChangeLiquidColor(*color, *action, false, true);
    }
  }
  bool origin = true;
  if (Sandbox::Extensions::GetExtraData(record, Key(kOriginSuffix), origin)) action->isOriginalTube = origin;
}
