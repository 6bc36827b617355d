#pragma once
// Small skeletons built from our JSON document in code, for the runtime's tests.

#include <memory>
#include <string>

#include "engine/core/json_fields.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_json.h"

namespace skeleton_test {

// A root, a hip 50 px up, an arm of two 100 px bones from the hip along x, and an IK target; the
// slots "body" (a region on the hip), "arm" (a mesh weighted half to each arm bone) and "hat"
// (a region, additive). Skins "default" and "winter" (another hat). Animations: "wave" (arm
// rotates 0 -> 90 over 1 s, linear), "nod" (hip rotates to 30 at once), "dress" (hat off at
// 0.5 s, body tinted, draw order hat first, an event at 0.25 s), "bend" (IK mix 1 -> 0).
inline engine::Json DollDocument() {
  return engine::Json::parse(R"({
    "bones": [
      { "name": "root" },
      { "name": "hip", "parent": "root", "y": 50 },
      { "name": "armU", "parent": "hip", "length": 100 },
      { "name": "armL", "parent": "armU", "x": 100, "length": 100 },
      { "name": "target", "parent": "root", "x": 150, "y": 50 }
    ],
    "slots": [
      { "name": "body", "bone": "hip", "attachment": "body" },
      { "name": "arm", "bone": "armU", "attachment": "arm" },
      { "name": "hat", "bone": "hip", "attachment": "hat", "blend": "additive", "color": "ff000080" }
    ],
    "ik": [ { "name": "ikArm", "bones": ["armU", "armL"], "target": "target", "mix": 0 } ],
    "skins": [
      { "name": "default", "attachments": {
        "body": { "body": { "width": 40, "height": 60 } },
        "arm": { "arm": { "type": "mesh", "width": 100, "height": 100,
                          "uvs": [0,0, 1,0, 1,1, 0,1], "triangles": [0,1,2, 0,2,3], "hull": 4,
                          "vertices": [1, 2, 0, 10, 1,  1, 3, 0, 10, 1,  1, 3, 0, -10, 1,  1, 2, 0, -10, 1] } },
        "hat": { "hat": { "width": 20, "height": 20, "y": 40 } }
      } },
      { "name": "winter", "attachments": {
        "hat": { "hat": { "width": 30, "height": 30, "y": 45 } }
      } }
    ],
    "events": { "step": { "int": 7 } },
    "animations": {
      "wave": { "bones": { "armU": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
      "nod": { "bones": { "hip": { "rotate": [ { "time": 0, "angle": 30 } ] } } },
      "dress": {
        "slots": {
          "hat": { "attachment": [ { "time": 0, "name": "hat" }, { "time": 0.5, "name": null } ] },
          "body": { "color": [ { "time": 0, "color": "00ff00ff" } ] }
        },
        "drawOrder": [ { "time": 0, "offsets": [ { "slot": "hat", "offset": -2 } ] } ],
        "events": [ { "time": 0.25, "name": "step" } ]
      },
      "bend": { "ik": { "ikArm": [ { "time": 0, "mix": 1 }, { "time": 1, "mix": 0 } ] } }
    }
  })");
}

inline std::shared_ptr<engine::SkeletonData> ReadDoll() {
  engine::SkeletonJson reader;
  reader.scale = 0.01f;
  return reader.Read(DollDocument(), "doll");
}

inline engine::SkeletonDataAsset* DollAsset() {
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  asset->SetName("doll");
  asset->skeletonJson = DollDocument();
  return asset;
}

}  // namespace skeleton_test
