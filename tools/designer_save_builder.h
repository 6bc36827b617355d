#pragma once
// Builds a page's designer save file, the state its scene objects start from on a first visit,
// from its readable source "ObjectSerializeDatas/<page>.json":
//
//   {"objects": [{"Path": "Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy001.prefab", "Number": -1,
//                 "Variety": "Toy", "CreatedType": "Preset", "LocalPosition": {"X": -0.9, "Y": -0.9},
//                 "ListPriority": 0.5, "Deserializable": false,
//                 "BelongSlot": {"ObjId": "<holder's id>", "SlotId": "Inside",
//                                "BehaviourType": "Sandbox.SandboxBehaviourPlace"}}]}
//
// Each record is placed in the page and saved; its id is "<Path>_<page>_<Number>". It is an object
// of the scene unless "CreatedType" says "Preset" (the page makes it from its template, as
// designers place toys) or "New"; it is restorable unless "Deserializable" is false (an object in
// a list, which the list brings back). A holder that is in the file lists the objects naming it in
// its slot objects; a "Subvariety" text is kept in the record (an elevator finds its twin on the
// next floor by variety and subvariety). The file goes to "ObjectSerializeDatas/ProjectObjectSerializeDatas_<page>.bytes".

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
