#pragma once
// Saving one sandbox object into its record: every self-saving component writes its entries, the
// holder data and the place follow the object's slot when asked, and the record is queued with its
// scene (SandboxHooks::setDirty). Behaviours call it once an object is in place; the scene camera
// calls it for its own object.

namespace Sandbox {

class SandboxObject;

class SandboxObjectSerialization {
 public:
  // With `updateObjectBelongData` the holder data names the object's holding slot (and gets a new
  // time stamp with `refreshTimeStamp`), the old and new holders' lists follow, and the place is
  // written: the birth place and (0, 0) with `forcePlaceToBirth`, else the local position and the
  // holder's place (the current page's when the object lies free); a changed place moves the old
  // one to LastPlace.
  static void SerializeObjectAndBehaviour(SandboxObject* obj, bool updateObjectBelongData, bool forcePlaceToBirth,
                                          bool refreshTimeStamp);
};

}  // namespace Sandbox
