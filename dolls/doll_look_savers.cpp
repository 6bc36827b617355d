/*
 * Copies a doll's look between its live deployers and keyed entries in its saved record. Serialize
 * reads the deployers and writes at once, or does nothing while the deployer it needs is missing.
 * Deserialize starts a coroutine on the manager that polls until start-up has completed, then
 * reads each entry and hands it to a setter. Keys are put together at each call from the slot
 * object's name, so that name and the suffixes must be the same at saving and restoring.
 */
#include "dolls/doll_look_savers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "config/config_number.h"
#include "config/dress_outfit_template.h"
#include "dolls/animator_deployer.h"
#include "dolls/animator_manager.h"
#include "dolls/cloth_deployer.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_extensions.h"

namespace {

// Saving and restoring both ask this, so a variant is read back only for the styles it is written
// for.
bool IsSpecialHair(int hair) {
  const auto& special = ClothManager::faSpHairIndexes;
  return std::find(special.begin(), special.end(), hair) != special.end();
}

}  // namespace

// ---- shared ------------------------------------------------------------------------------------

DeployersGenerator* DollLookSaver::generator() const { return manager ? manager->generator.Get() : nullptr; }
// These accessors look the part up at each call and give null without a manager, so callers test
// the result instead of keeping it across waits.
Sandbox::SandboxSlot* DollLookSaver::slot() const { return manager ? manager->slot.Get() : nullptr; }
Sandbox::SandboxObject* DollLookSaver::sandboxObject() const {
  return manager ? manager->sandboxObject.Get() : nullptr;
}

// The suffix brings its own underscore. Without a slot the name part is empty, and "_Hairr" gives
// "_ClothSerialization_Hairr".
std::string DollLookSaver::Key(std::string_view suffix) const {
  Sandbox::SandboxSlot* s = slot();
  std::string key = s ? s->gameObject()->Name() : std::string();
  key += "_";
  key += className_;
  key += suffix;
  return key;
}

// Defined in this source file, so Write and Read can be instantiated only here; a saver placed in
// another source file would not link for new types.
template <class T>
void DollLookSaver::Write(std::string_view suffix, const T& value) const {
  if (Sandbox::SandboxObject* obj = sandboxObject())
    Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), Key(suffix), value);
}

template <class T>
bool DollLookSaver::Read(std::string_view suffix, T& value) const {
  Sandbox::SandboxObject* obj = sandboxObject();
  return obj != nullptr && Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), Key(suffix), value);
}

// Fetches the deployer afresh at each poll, because DeployersGenerator::OnEnable may replace an
// unfinished pair during the wait; the new pair then has to finish first.
bool DollLookSaver::ClothReady() const {
  DeployersGenerator* g = generator();
  return g != nullptr && g->clothDeployer() != nullptr && g->clothDeployer()->IsClothInitCompleted();
}

bool DollLookSaver::AnimatorReady() const {
  DeployersGenerator* g = generator();
  return g != nullptr && g->animatorDeployer() != nullptr && g->animatorDeployer()->IsAniInitCompleted();
}

// ---- mermaid -----------------------------------------------------------------------------------

void MermaidSerialization::Serialize() {
  DeployersGenerator* g = generator();
  ClothDeployer* cloth = g ? g->clothDeployer() : nullptr;
  if (cloth == nullptr) return;
  Write("_IsMermaid", cloth->IsMermaid());
}

// Needs a manager, unlike the accessors. The routine keeps using this saver through its captured
// pointer, so the saver must outlive it.
engine::RoutineHandle MermaidSerialization::Deserialize() { return manager->StartCoroutine(Restore()); }

engine::Routine MermaidSerialization::Restore() {
  co_await engine::WaitUntil{[this] { return ClothReady(); }};
  co_await engine::WaitUntil{[this] { return AnimatorReady(); }};
  bool mermaid = false;
  // Without an entry the doll keeps its form. When the saved value is true and the doll's is
  // false, the swap is called with false, the form it has now.
  if (!Read("_IsMermaid", mermaid)) co_return;
  // Against the doll's form now, not its template's: a restored mermaid swaps once, and the
  // restore the swap starts again finds nothing left to do.
  if (mermaid != generator()->clothDeployer()->IsMermaid()) manager->sc.ChangeMermaid(!mermaid, false);
}

// ---- cloth -------------------------------------------------------------------------------------

void ClothSerialization::Serialize() {
  DeployersGenerator* g = generator();
  ClothDeployer* cloth = g ? g->clothDeployer() : nullptr;
  if (cloth == nullptr) return;
  const int hair = cloth->HairIndex();
  if (hair != 0) {
    // Written as int32_t because Restore reads into an int32_t; the two sides should change
    // together.
    Write("_Hairr", static_cast<int32_t>(hair));
    if (IsSpecialHair(hair)) Write("_HairSp", static_cast<int32_t>(cloth->HairSpIndex()));
  }
  Write("_HairMatt", static_cast<int32_t>(cloth->HairMatIndex()));
}

engine::RoutineHandle ClothSerialization::Deserialize() { return manager->StartCoroutine(Restore()); }

engine::Routine ClothSerialization::Restore() {
  co_await engine::WaitUntil{[this] { return AnimatorReady(); }};
  ClothDeployer* cloth = generator()->clothDeployer();
  // This routine waits only for the animator deployer, so the cloth deployer still has to be
  // tested.
  if (cloth == nullptr) co_return;
  int32_t hair = 0;
  // When nothing is read, hair is set back to 0, because the special-hair test below uses it.
  if (Read("_Hairr", hair)) cloth->ChangeHair(hair, false);
  else hair = 0;
  int32_t variant = 0;
  if (IsSpecialHair(hair) && Read("_HairSp", variant)) cloth->ChangeSpHair(hair, variant, false);
  // The dye comes last, after the style and its variant have been chosen.
  int32_t dye = 0;
  if (Read("_HairMatt", dye)) cloth->ChangeMultiHairColor(dye, false);
}

// ---- face, skin and form -----------------------------------------------------------------------

std::string AnimatorSerialization::SkinColorText(const engine::Color& color) {
  std::string text = "RGBA(";
  const float parts[] = {color.r, color.g, color.b, color.a};
  for (size_t i = 0; i < 4; ++i) {
    // The longest float in this format takes 44 characters: a sign, 39 digits, the point and three
    // decimals. Rounding to three decimals means 0.12345 comes back as 0.123.
    std::array<char, 48> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), parts[i], std::chars_format::fixed, 3);
    if (error != std::errc()) end = buffer.data();
    if (i > 0) text += ", ";
    text.append(buffer.data(), end);
  }
  text += ")";
  return text;
}

std::optional<engine::Color> AnimatorSerialization::ParseSkinColor(std::string_view text) {
  auto fail = [&]() -> std::optional<engine::Color> {
    engine::Log::Warning("AnimatorSerialization", "a skin colour that reads as no colour: " + std::string(text));
    return std::nullopt;
  };
  // The first part between the "RGBA(" marks, without the closing brackets.
  std::string_view body = text;
  constexpr std::string_view kOpen = "RGBA(";
  while (body.substr(0, kOpen.size()) == kOpen) body.remove_prefix(kOpen.size());
  // With no second mark find gives npos and the whole rest is kept, so "RGBA(1.000, 0.800, 0.600,
  // 1.000)" is left as "1.000, 0.800, 0.600, 1.000)".
  body = body.substr(0, body.find(kOpen));
  while (!body.empty() && body.front() == ')') body.remove_prefix(1);
  while (!body.empty() && body.back() == ')') body.remove_suffix(1);
  // The first four parts; more are ignored.
  std::vector<float> values;
  size_t start = 0;
  while (values.size() < 4) {
    size_t comma = body.find(',', start);
    // Parts after the first still begin with the space SkinColorText writes, so ParseFloat has to
    // accept it.
    std::string_view part = body.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    std::optional<float> value = ConfigNumber::ParseFloat(part);
    // A part that parses as infinity or NaN is refused too, so neither reaches the deployer.
    if (!value || !std::isfinite(*value)) return fail();
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Reached with too few commas: "1, 2, 3" stops after three values and fails.
  if (values.size() < 4) return fail();
  return engine::Color{values[0], values[1], values[2], values[3]};
}

bool AnimatorSerialization::IsUnsetSkinColor(const engine::Color& c) {
  const engine::Color& u = Sandbox::IAnimatorDeployer::kUnsetSkinColor;
  const float dr = c.r - u.r, dg = c.g - u.g, db = c.b - u.b, da = c.a - u.a;
  // Compares the squared distance, so the limit is a distance of 0.00001; a red that is off by
  // 0.001 gives 0.000001 and counts as coloured.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void AnimatorSerialization::Serialize() {
  DeployersGenerator* g = generator();
  AnimatorDeployer* face = g ? g->animatorDeployer() : nullptr;
  if (face == nullptr) return;
  Write("_Lipstickk", static_cast<int32_t>(face->LipstickIndex()));
  Write("_SkinParmm", face->saturationParm());
  if (!IsUnsetSkinColor(face->skinColor())) Write("_SkinColorr", SkinColorText(face->skinColor()));
  if (!face->SerializedFxKey().empty()) Write("_FxKeyy", face->SerializedFxKey());
  // The form comes from the generator, not from the animator deployer like the other values.
  Write("_IsAultt", g->IsAdult());
}

engine::RoutineHandle AnimatorSerialization::Deserialize() { return manager->StartCoroutine(Restore()); }

engine::Routine AnimatorSerialization::Restore() {
  co_await engine::WaitUntil{[this] { return ClothReady(); }};
  co_await engine::WaitUntil{[this] { return AnimatorReady(); }};
  DeployersGenerator* g = generator();
  AnimatorDeployer* face = g->animatorDeployer();
  int32_t lipstick = 0;
  if (Read("_Lipstickk", lipstick)) face->ChangeLipsColor(lipstick, false);
  std::string fx;
  if (Read("_FxKeyy", fx))
    face->DoFacialExpression(fx.empty() ? std::string(AnimatorManager::Default) : fx, false, false, false, false, false,
                             false);
  float parm = 0.0f;
  std::string colour;
  // The setter takes colour and saturation together, so both entries are needed. An uncoloured
  // doll saves only the saturation, and its skin is then left alone.
  if (Read("_SkinParmm", parm) && Read("_SkinColorr", colour)) {
    if (std::optional<engine::Color> c = ParseSkinColor(colour)) face->ChangeSkinColor(*c, parm, false);
  }
  bool adult = false;
  const ClothDeployer* cloth = g->clothDeployer();
  const DressOutfitTemplate* row = cloth ? cloth->NpcConfig() : nullptr;
  // A missing outfit row counts as a child, as it does in NpcInit, so a saved adult form then
  // calls for a change.
  const bool templateAdult = row != nullptr && row->Body == "adult";
  if (Read("_IsAultt", adult) && adult != templateAdult) manager->sc.ChangeAdult(adult, false);
}
