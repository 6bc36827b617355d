#pragma once
// Builds a page's designer save file, the state its scene objects start from on a first visit,
// from its readable source "ObjectSerializeDatas/<page>.json":
//
//   {"objects": [{"Path": "Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy001.prefab", "Number": 0,
//                 "Variety": "Toy", "LocalPosition": {"X": -0.9, "Y": -0.9},
//                 "BelongSlot": {"ObjId": "<holder's id>", "SlotId": "Inside"}}]}
//
// Each record is placed in the page, made by the scene, saved and restorable; its id is
// "<Path>_<page>_<Number>". The file goes to "ObjectSerializeDatas/ProjectObjectSerializeDatas_<page>.bytes".

#include <optional>
#include <string>
#include <string_view>

class DesignerSaveBuilder {
 public:
  static constexpr const char* kSourceFolder = "ObjectSerializeDatas";
  static constexpr const char* kFilePrefix = "ProjectObjectSerializeDatas_";

  // The content path of a page's built file.
  static std::string ContentPath(std::string_view page);
  // The file's bytes; none (logged, naming `source`) when the document or a record is malformed.
  static std::optional<std::string> Build(std::string_view page, std::string_view text, std::string_view source);
};
