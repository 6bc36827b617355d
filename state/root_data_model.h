#pragma once
// All saved sandbox object records, by scene: one FlatBuffers file per scene in
// "<archive root>ObjectSerializeDatas/", the user file "ObjectSerializeDatas_<scene>.bytes" and the
// designer copy "ProjectObjectSerializeDatas_<scene>.bytes". Each file is read once per run into
// the file cache; records are found by object id through id maps, the records of the doll and pet
// files are grouped by variety, each scene's foreign list (objects born elsewhere that stay in
// it) is cached, and the live objects of the loaded page are listed.
//
// The id maps, the variety groups and the foreign-list cache hold the very objects inside the
// cached files, never copies, so a change through one is written with the file.
//
// Scene ids are the member names of PageNumber ("P102", "Human", "Pet"); a scene id or file name
// of any other form never becomes a file: such a write is refused with a logged error, and a read
// finds nothing.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/multiple_values_dictionary.h"
#include "state/managed_collection_data_model.h"
#include "state/page_number.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_access.h"
#include "state/sandbox_records.h"

namespace engine {
class Transform;
}

template <>
struct SerializeTypeNameOf<Sandbox::RootDataT> {
  static constexpr std::string_view value = "RootDataT";
};

class RootDataModel : public ManagedCollectionDataModel<Sandbox::RootDataT> {
 public:
  using RecordPtr = Sandbox::SandboxObjectDataPtr;
  using RecordList = Sandbox::List<RecordPtr>;
  using RecordMap = std::unordered_map<std::string, RecordPtr>;
  // Object id to the root record of its holder chain, filled by the walks that share it.
  using RootCache = std::unordered_map<std::string, RecordPtr>;

  // The ids a restore has handled, in the order it met them, with a set for the membership test.
  class RestoredIds {
   public:
    // False when the id was handled before.
    bool Add(const std::string& id) {
      if (!seen_.insert(id).second) return false;
      order_.push_back(id);
      return true;
    }
    bool Contains(const std::string& id) const { return seen_.contains(id); }
    const std::vector<std::string>& ids() const { return order_; }

   private:
    std::unordered_set<std::string> seen_;
    std::vector<std::string> order_;
  };

  const std::string humanSceneID = "Human";
  const std::string petSceneID = "Pet";

  RecordMap sandboxObjectDict_Designer;
  RecordMap sandboxObjectDataDict_User;
  MultipleValuesDictionary<std::string, RecordPtr> groupedData_User;
  std::vector<std::string> cachedGroupedDataScenes;
  std::unordered_map<std::string, Sandbox::TextList> _cachedForeignObjectListDict;
  std::vector<RecordPtr> _dirtyObjectSerializeDatas;
  std::vector<std::pair<RecordPtr, bool>> _resetObjectDataDict;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _objects;
  // The live objects made from a template by CreateObject, not placed in the page's scene.
  std::vector<engine::Ref<Sandbox::SandboxObject>> _createdObjects;
  // The live objects by id: those of _objects before _indexedObjects, but the ones still without
  // an id, which are looked at again on every lookup.
  std::unordered_map<std::string, engine::Ref<Sandbox::SandboxObject>> _objectIndex;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _objectsWithoutId;
  size_t _indexedObjects = 0;
  // Extensions::ObjectIdChanges() when the index was last begun anew.
  uint64_t _idChangesIndexed = Sandbox::Extensions::ObjectIdChanges();
  PageNumber currentScene = PageNumber::None;
  std::vector<std::string> _pendingScenes;
  // Scenes whose foreign list gained (lost) an id in the write under way: written first (last).
  std::vector<std::string> _foreignGainScenes;
  std::vector<std::string> _foreignLossScenes;

  const std::string objectSerializeDatasFolderPath = "ObjectSerializeDatas";
  const std::string userDataPrefix = "ObjectSerializeDatas_";
  const std::string designerDataPrefix = "ProjectObjectSerializeDatas_";
  const std::string objectSerializeDatasSuffix = ".bytes";

  // File names and places.
  std::string GetFileName(const std::string& prefix, const std::string& sceneId) const;
  // The text between the id's last two underscores (the birth scene); before the only one; "".
  static std::string GetSceneIdFromObjId(const std::string& objID);
  std::string GetDesignerFileNameFromObjectId(const std::string& objectId, std::string& sceneId) const;
  // True for the name of a page or "Human" or "Pet": the ids that may name a file.
  static bool IsSceneId(const std::string& sceneId);
  // True for the variety itself and its kinds ("Adult", "Adult:Mum").
  static bool IsVarietyOf(const Sandbox::Text& variety, std::string_view kind);
  // Copies the designer file of the content over a scene's user file and designer copy: the user
  // file first, as the designer copy marks the scene visited. A damaged or missing designer file is
  // not copied (logged "拷贝物品序列化数据失败：" and the scene id); false then.
  static bool CopyDesignerFile(const std::string& contentPath, const std::string& sceneID,
                               const std::string& userPath, const std::string& designerPath);
  // True for a user or designer file name of a scene id.
  bool IsSceneFileName(const std::string& fileName) const;
  std::string GetSaveFolder() override;
  std::string GetSavePath(const std::string& fileName) override;
  // The content path of a scene's designer file and its copy in the project folder.
  std::string GetDesignerContentPath(const std::string& sceneID) const;
  std::string GetProjectCopyPath(const std::string& sceneID) const;
  bool ExistObjectSerializeDatas(const std::string& sceneID, bool isDesignerData);
  // reverse: the designer file from the content over the scene's designer copy and user file;
  // else the user file to the project copy (designer edit mode).
  void CopyObjectSerializeDatas(const std::string& sceneID, bool reverse);

  // Reading.
  bool TryGetSceneRawData(const std::string& fileName, Sandbox::RootDataPtr& rootData);
  RecordList GetSceneSerializeData(const std::string& fileName);
  RecordList GetSceneSerializeData(const std::string& fileName, const std::string& sceneID);
  // The record lookups the record operations below go through; an older store of the records
  // replaces them with its own.
  virtual RecordList GetSceneObjectDataList(const std::string& sceneId, bool isDesignerData);
  virtual RecordPtr GetSandboxObjectDataById(const std::string& objID, bool isDesignerData,
                                             RecordMap** dataSet = nullptr);
  void TryGetSceneRawDataAndCacheData(const std::string& sceneID);
  std::vector<RecordPtr> LoadHumanSerializeDatas();
  std::vector<RecordPtr> LoadPetSerializeDatas();
  Sandbox::TextList GetSceneForeignObjectList(const std::string& fileName);
  Sandbox::TextList GetForeignObjectList(const std::string& sceneID);
  void UpdateForeignObjectList(const std::string& sceneID, const std::vector<std::string>& updateList);

  // Changing and writing. Every file is tried: a file that cannot be written or is refused is
  // logged and the write goes on with the next; the result is false when any failed.
  virtual void DeleteObjectSerializeData(const std::string& objID);
  bool Save() override;
  bool Save(const std::string& fileName) override;
  bool SaveDirtyObjects(const std::vector<std::string>* objs);
  // Puts decoded bytes into the file cache under a scene file name and drops the id maps, the
  // variety groups and the foreign-list cache, which are rebuilt from the cache on next use.
  bool FromBytes(const std::string& key, std::string_view bytes) override;
  using ManagedCollectionDataModel::FromBytes;
  void ResetAllData();

  // Live objects of the page.
  std::vector<engine::Ref<Sandbox::SandboxObject>>& objects() { return _objects; }
  void AddObject(engine::Ref<Sandbox::SandboxObject> obj);
  void RemoveObject(const engine::Ref<Sandbox::SandboxObject>& obj);
  // Forgets every live object (the page's objects go with its scene), their id index with them.
  void ClearObjects();
  // Through an index by id, built as objects are added and checked on every hit.
  engine::Ref<Sandbox::SandboxObject> FindObject(const std::string& objID);
  engine::Ref<Sandbox::SandboxObject> CreateObject(const std::string& path, engine::Transform* parent);
  // Whether the live object was made by CreateObject. Such an object is not one the designers placed
  // in the scene: it gets its identity when it is marked (MarkObjectCreatedType) or restored, never
  // a placed object's number, even when it was made while the page was starting.
  bool IsCreatedObject(const Sandbox::SandboxObject& obj) const;

  // Saving objects: every change is copied into the cached record of the object's birth scene and
  // waits in the dirty list until the page asks for a write.
  void SerializeObjectAndBehaviour(Sandbox::SandboxObject& obj, bool updateObjectBelongData, bool forcePlaceToBirth,
                                   bool refreshTimeStamp);
  // Records holder, timestamp, position and place in the object's own record and returns it.
  RecordPtr UpdateObjectBelongData(Sandbox::SandboxObject& obj, bool forcePlaceToBirth, bool refreshTimeStamp);
  // Moves the object's id from the old holder's SlotObjects to the new holder's.
  void CheckAndUpdateBelongObjectData(const RecordPtr& objInfo, const Sandbox::Text& oldBelongObjID,
                                      const Sandbox::Text& newBelongObjID);
  void SetObjectDirty(Sandbox::SandboxObject& obj);
  void SetDirty(const RecordPtr& objInfo);
  // The cached record the record was copied into, or none (then nothing was cached).
  RecordPtr CheckAndUpdateCachedSandboxObjectData(const RecordPtr& objInfo);
  RecordPtr UpdateCachedSandboxObjectData(const RecordPtr& objInfo);
  // Files a new record (a copy of an object's own) under its birth scene and id.
  virtual void AddCachedRecord(const std::string& sceneID, const std::string& objID, const RecordPtr& record);
  // Gives an object made during play its record identity (Preset or New only).
  void MarkObjectCreatedType(Sandbox::SandboxObject& obj, Sandbox::CreatedType createdType);
  // Writes every scene file the dirty records changed and returns their scene ids: the scenes
  // whose foreign list gained an id first, those whose list lost one last, so that an interrupted
  // write leaves a moved object on exactly one page (see the restore's rule below).
  std::vector<std::string> CheckDirtyObjectsAndWriteFile(bool copyToProject);
  void UpdateObjectForeignData(const RecordPtr& objInfo, std::vector<std::string>& changedSceneList);
  // Scenes whose file still waits for a write that succeeded; each goes with every later write.
  const std::vector<std::string>& pendingScenes() const { return _pendingScenes; }

  // Resetting objects to their designer state, or destroying their records.
  void ResetObjectData(Sandbox::SandboxObject& obj, bool resetToProjectData, bool immediate);
  void CheckResetObjectDatas();
  void ResetData(const RecordPtr& objInfo, bool resetToProjectData);

  // Restoring objects. A record whose CurrentPlace names another page than the current one is not
  // rebuilt: it is a foreign entry left behind by an interrupted write. The holders of an object
  // are rebuilt first, top down, without recursion, so a chain of any length restores in time
  // linear in its records.
  engine::Ref<Sandbox::SandboxObject> DeserializeObjectAndBehaviour(const std::string& objID,
                                                                    Sandbox::SandboxObject* belongObj);
  // The object of objID when this call rebuilt it, else none.
  engine::Ref<Sandbox::SandboxObject> DeserializeObjectAndBehaviourFromChildToParent(const std::string& objID,
                                                                                     RestoredIds& deserializedList);
  void DeserializeObjectAndBehaviourFromParentToChild(Sandbox::SandboxObject* parentObj,
                                                      RestoredIds& deserializedList);

  // Walks of the holder graph, on user records; each ends at an id met before.
  RecordPtr GetRootObjectSerializeData(const std::string& objID, std::vector<std::string>* belongObjList);
  // The same root, remembered for every id of the walk, so that walks over many records of one
  // chain take each link once.
  RecordPtr GetRootObjectSerializeData(const std::string& objID, RootCache& roots);
  bool IsInNpcHand(const std::string& objID);
  bool HasNpcInSlots(const std::string& objID);

 protected:
  // Where the older store's record operations differ from these: it leaves LastPlace alone when it
  // records an object's place, lets a failure of an object's own restore reach the caller, and
  // words two log lines its own way.
  bool recordsLastPlace = true;
  bool catchesOwnRestoreFailure = true;
  std::string rootLoopMessage = "GetSandboxObjectData循环引用:";
  bool createFailureIsError = false;

  std::optional<std::string> EncodeItem(const Sandbox::RootDataT& item) override;
  std::shared_ptr<Sandbox::RootDataT> DecodeItem(std::string_view bytes) override;

 private:
  // Whether an update gave the object another holder id (none counts as one), and the id it had.
  struct HolderChange {
    bool changed = false;
    Sandbox::Text previous;
  };
  RecordPtr UpdateBelongData(Sandbox::SandboxObject& obj, bool forcePlaceToBirth, bool refreshTimeStamp,
                             HolderChange& change);
  // What a file read from disk may hold that a restore must not take as it is: a second record of
  // one id (the first is kept), a number that is not finite (the record goes back to its design
  // place, an entry with one is dropped). Logged; a user file so mended is written again with the
  // next save.
  void MendDecodedFile(const std::string& fileName, Sandbox::RootDataT& root);
  // A user file that does not decode: a copy is kept beside it ("<file>.damaged") and the scene
  // starts again from its designer copy, written whole with the next save.
  Sandbox::RootDataPtr ReplaceDamagedUserFile(const std::string& fileName, const std::string& bytes);
  std::optional<Sandbox::Vec2T> DesignPlace(const std::string& fileName, const std::string& objID);
  std::string SceneIdOfFileName(const std::string& fileName) const;
  void IndexNewObjects();
  void ForgetObjectIndex();

  // The first-visit rule: copies the scene's designer file from the content while its designer
  // copy is missing from the save folder.
  void CheckFirstVisit(const std::string& sceneID);
  void AddToGroups(const RecordPtr& record);
  void RemoveFromGroups(const RecordPtr& record);
  std::vector<RecordPtr> GroupedRecords(const std::vector<std::string>& varieties);
  bool HasNpcInSlots(const RecordPtr& record, bool isStart, std::unordered_set<std::string>& visited);
  void ResetData(const RecordPtr& objInfo, bool resetToProjectData, std::unordered_set<std::string>& resetting);
  std::string CurrentPageName() const;
  // False (logged) for a file name that is not a scene file name.
  bool CheckWritableFileName(const std::string& fileName);
};
