#pragma once
// The older store of the saved sandbox-object records, kept beside RootDataModel: the same record
// operations over static state, with each scene's records in one keyed list
// ("ObjectSerializeDatasDict") of the scene's file and one foreign list for the whole store in the
// global file. Its files lie directly under the persistent data path, in "ObjectSerializeDatas/",
// and are read and written through FlatBufferHelper (every write whole and atomic). Nothing in the
// game calls it; the game saves through RootDataModel.
//
// The record operations (marking, saving, resetting, restoring and the walks of the holder graph)
// are RootDataModel's own, run on a model whose record lookups and filing are this store's; they
// differ only where the older store did: LastPlace is left alone, a failure of an object's own
// restore reaches the caller, and a failed template load is logged as an error.
//
// Scene ids that name files are page names, "Human", "Pet" and the store's "Global"; any other id
// (one taken from a damaged object id, say) names no file: it is refused with a logged error.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "state/flat_buffer_helper.h"
#include "state/page_number.h"
#include "state/root_data_model.h"
#include "state/sandbox_records.h"

namespace engine {
class Transform;
}

class SandboxObjectManagerObsolete {
 public:
  using RecordPtr = Sandbox::SandboxObjectDataPtr;
  using RecordMap = FlatBufferHelper::RecordMap;
  using RestoredIds = RootDataModel::RestoredIds;

  static inline const std::string globalDataID = "Global";
  static inline const std::string _objectSerializeDatasDictKey = "ObjectSerializeDatasDict";
  static inline const std::string _foreignObjectListKey = "ForeignObjectList";
  static inline const std::string objectSerializeDatasFolderPath = "ObjectSerializeDatas/";
  static inline const std::string objectSerializeDatasPrefix = "ObjectSerializeDatas_";
  static inline const std::string projectObjectSerializeDatasPrefix = "ProjectObjectSerializeDatas_";
  static inline const std::string objectSerializeDatasSuffix = ".bytes";

  // The page the record operations take as the current one; None until set.
  static PageNumber& currentScene();
  // Relative file path to the cached records of that file, by id in file order.
  static std::unordered_map<std::string, RecordMap>& _cachedSerializeDatasDict();
  static std::unordered_map<std::string, std::vector<std::string>>& _cachedForeignObjectListDict();
  static std::vector<RecordPtr>& _dirtyObjectSerializeDatas();
  // The relative path of a scene's user file or designer copy.
  static std::string RelativePath(const std::string& sceneID, bool isProjectDatas);

  // ---- Record files ----
  // The cached records of a file; on the first use loaded, else the designer copy of the scene
  // brought from the content once, else a new empty map.
  static RecordMap& CheckOrCacheSerializeDatas(const std::string& filePath, const std::string& sceneID);
  static bool ExistObjectSerializeDatas(const std::string& sceneID, bool isProjectDatas);
  // reverse: the content's designer file over the scene's designer copy and user file; else the
  // user file over the project copy.
  static void CopyObjectSerializeDatas(const std::string& sceneID, bool reverse);
  static RecordPtr DownloadData(const std::string& objID, bool isLoadFromProject);
  static RecordPtr LoadObjectSerializeData(const std::string& objID, bool isProjectDatas);
  // Files a record in the user records of its birth scene (a destroyed one is deleted); none when
  // the record cannot be filed.
  static RecordPtr UploadData(const RecordPtr& objInfo);
  static RecordPtr SaveObjectSerializeData(const RecordPtr& objInfo);
  static void DeleteObjectSerializeData(const std::string& objID);
  static std::optional<std::vector<RecordPtr>> LoadSceneObjectSerializeDatas(const std::string& sceneID,
                                                                              bool isProjectDatas);
  static std::vector<RecordPtr> LoadHumanSerializeDatas();
  static std::vector<RecordPtr> LoadPetSerializeDatas();
  // Writes the user file of every birth scene of the dirty records, then the foreign list when it
  // changed. False when a file could not be written (logged); the dirty list is emptied all the same.
  static bool CheckDirtyObjectsAndWriteFile(bool copyToProject);
  // The scene's whole cached user map; the grouped records only say which scene is due.
  static bool WriteObjectSerializeDatasFile(const std::string& sceneID, const std::vector<RecordPtr>& tempList);
  static std::vector<std::string>& GetForeignObjectList();
  static bool WriteForeignObjectListFile();
  static void DeleteForeignObjectList();
  // Empties both folders of the store and every cache; the live objects and the page stay.
  static void ResetAllData();

  // ---- Live objects of the page ----
  static std::vector<engine::Ref<Sandbox::SandboxObject>>& objects();
  static void AddObject(engine::Ref<Sandbox::SandboxObject> obj);
  static void RemoveObject(const engine::Ref<Sandbox::SandboxObject>& obj);
  static engine::Ref<Sandbox::SandboxObject> FindObject(const std::string& objID);
  static engine::Ref<Sandbox::SandboxObject> CreateObject(const std::string& path, engine::Transform* parent);

  // ---- Record operations ----
  static void MarkObjectCreatedType(Sandbox::SandboxObject& obj, Sandbox::CreatedType createdType);
  static void SetObjectDirty(Sandbox::SandboxObject& obj);
  static void SetDirty(const RecordPtr& objInfo);
  static RecordPtr UpdateObjectBelongData(Sandbox::SandboxObject& obj, bool forcePlaceToBirth, bool refreshTimeStamp);
  static void SerializeObjectAndBehaviour(Sandbox::SandboxObject& obj, bool updateObjectBelongData,
                                          bool forcePlaceToBirth, bool refreshTimeStamp);
  static void CheckAndUpdateBelongObjectData(const RecordPtr& objInfo, const Sandbox::Text& oldBelongObjID,
                                             const Sandbox::Text& newBelongObjID);
  static void ResetObjectData(Sandbox::SandboxObject& obj, bool resetToProjectData, bool immediate);
  static void CheckResetObjectDatas();
  static void ResetData(const RecordPtr& objInfo, bool resetToProjectData);
  static engine::Ref<Sandbox::SandboxObject> DeserializeObjectAndBehaviour(const std::string& objID,
                                                                           Sandbox::SandboxObject* belongObj);
  static engine::Ref<Sandbox::SandboxObject> DeserializeObjectAndBehaviourFromChildToParent(
      const std::string& objID, RestoredIds& deserializedList);
  static void DeserializeObjectAndBehaviourFromParentToChild(Sandbox::SandboxObject* parentObj,
                                                             RestoredIds& deserializedList);
  static bool IsInNpcHand(const std::string& objID);
  static RecordPtr GetRootObjectSerializeData(const std::string& objID, std::vector<std::string>* belongObjList);

  // Forgets the whole static state, live objects and page included; for tests.
  static void ResetForTesting();
};
