#pragma once
// The content paths of pet templates and the placement of worn decorations per pet kind and grade.

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/sequence.h"
#include "sandbox/behaviours/characters/i_pet_base.h"
#include "sandbox/behaviours/characters/i_pet_wear_parts.h"

namespace engine {
class Object;
}

class PetUtils {
 public:
  using PetDecoInfo = Sandbox::PetDecoInfo;

  static constexpr const char* kPetPrefabRoot = "Contents/P006PetRoom/Prefabs/Pet/";

  // The child's template for Child, the adult's for any other grade.
  static std::string PetPrefabPath(const std::string& key, Sandbox::PetGrade grade);
  static std::string PetBasePrefabPath(const std::string& key);
  // From the child table for Child, the grown table otherwise; none for an empty cell, a kind that
  // is not a column, or a decoration without a row.
  static std::optional<PetDecoInfo> GetPetDecoInfo(const std::string& petKey, const std::string& decoKey,
                                                   Sandbox::PetGrade grade);
  // The template name of an object id: "Pets/Dog001.prefab_Scene_3" gives "Dog001".
  static std::string TemplateNameOfId(const std::string& objectId);
  // The instance id of an engine object in decimal, as tween ids carry it.
  static std::string HashCode(const engine::Object* object);
  // The sequences a pet's or an animal's custom actions run: a new one joins the list (the ended
  // ones leave it), and a destroyed action kills them all.
  static void KeepSequence(std::vector<engine::Sequence>& sequences, const engine::Sequence& sequence);
  static void KillSequences(std::vector<engine::Sequence>& sequences);
};
