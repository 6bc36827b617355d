/*
 * Builds pet template paths, cuts template names out of object ids, looks up decoration placements
 * and looks after lists of tween sequences. The functions keep no state of their own; the sequence
 * lists belong to the callers.
 */
#include "pets/pet_utils.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/pet_deco_tables.h"
#include "engine/core/object.h"

namespace {

// The parts are views into text and last no longer than it does. The separator must not be empty,
// or start would not advance. Empty parts are dropped: "a//b" split at "/" gives "a" and "b".
std::vector<std::string_view> SplitNonEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    // After the last part end is the text's size, so this step passes it and ends the loop.
    start = end + separator.size();
  }
  return parts;
}

}  // namespace

std::string PetUtils::PetPrefabPath(const std::string& key, Sandbox::PetGrade grade) {
  return kPetPrefabRoot + key + (grade == Sandbox::PetGrade::Child ? "/Kid.prefab" : "/Grown.prefab");
}

std::string PetUtils::PetBasePrefabPath(const std::string& key) { return kPetPrefabRoot + key + "/" + key + ".prefab"; }

std::optional<PetUtils::PetDecoInfo> PetUtils::GetPetDecoInfo(const std::string& petKey, const std::string& decoKey,
                                                              Sandbox::PetGrade grade) {
  const std::optional<PetDecoPlacement> placement =
      PetDecoTables::GetPlacement(petKey, decoKey, grade == Sandbox::PetGrade::Child);
  if (!placement) return std::nullopt;
  PetDecoInfo info;
  info.offset = engine::Vector2(placement->offset.x, placement->offset.y);
  info.rotate = placement->rotate;
  info.scale = engine::Vector2(placement->scale.x, placement->scale.y);
  return info;
}

std::string PetUtils::TemplateNameOfId(const std::string& objectId) {
  const std::vector<std::string_view> parts = SplitNonEmpty(objectId, "/");
  if (parts.empty()) return {};
  // "Dog001.prefab_P006_1" splits into "Dog001" and "_P006_1", and the first is the name. A last
  // segment without ".prefab" comes back whole.
  const std::vector<std::string_view> names = SplitNonEmpty(parts.back(), ".prefab");
  return names.empty() ? std::string() : std::string(names.front());
}

std::string PetUtils::HashCode(const engine::Object* object) {
  return object ? std::to_string(object->GetInstanceID()) : std::string("0");
}

void PetUtils::KeepSequence(std::vector<engine::Sequence>& sequences, const engine::Sequence& sequence) {
  // Ended sequences go before the search, so the list does not grow with finished tweens; a
  // sequence already listed is not added twice.
  std::erase_if(sequences, [](const engine::Sequence& s) { return !s.IsActive(); });
  if (std::find(sequences.begin(), sequences.end(), sequence) == sequences.end()) sequences.push_back(sequence);
}

void PetUtils::KillSequences(std::vector<engine::Sequence>& sequences) {
  for (engine::Sequence& s : sequences) s.Kill(false);
  sequences.clear();
}
