#pragma once
// The one entry through which the game creates, finds, saves and restores sandbox objects. It
// keeps no state of its own but the saved-object model, fetched from the container on first use
// (the system is registered before the model), and writes the named scene files when
// DirtySceneSaveEvent arrives. Its operations hand their arguments to the model's of the same name.

#include <string>
#include <vector>

#include "engine/arch/abstract_system.h"
#include "state/game_events.h"
#include "state/root_data_model.h"

class SandboxObjectSystem : public engine::arch::AbstractSystem {
 public:
  using RecordPtr = ::RootDataModel::RecordPtr;

  // The model, fetched from the container on first use.
  ::RootDataModel* RootDataModel();

  void OnNeedSaveDirtyScenes(const DirtySceneSaveEvent& e);
  // A new list of the records of the scene's user file (or designer copy), first-visit rule
  // included; the records are the model's own.
  std::vector<RecordPtr> LoadSceneObjectSerializeDatas(const std::string& sceneID, bool isProjectDatas);

  std::vector<engine::Ref<Sandbox::SandboxObject>>& objects() { return RootDataModel()->objects(); }
  PageNumber CurrentScene() { return RootDataModel()->currentScene; }
  void SetCurrentScene(PageNumber page) { RootDataModel()->currentScene = page; }
  engine::Ref<Sandbox::SandboxObject> CreateObject(const std::string& path, engine::Transform* parent) {
    return RootDataModel()->CreateObject(path, parent);
  }
  bool IsCreatedObject(const Sandbox::SandboxObject& obj) { return RootDataModel()->IsCreatedObject(obj); }
  engine::Ref<Sandbox::SandboxObject> FindObject(const std::string& objId) {
    return RootDataModel()->FindObject(objId);
  }
  void AddObject(engine::Ref<Sandbox::SandboxObject> obj) { RootDataModel()->AddObject(std::move(obj)); }
  void RemoveObject(const engine::Ref<Sandbox::SandboxObject>& obj) { RootDataModel()->RemoveObject(obj); }
  // The page's objects go with its scene: the next page's objects are found by their ids afresh.
  void ClearObjects() { RootDataModel()->ClearObjects(); }
  // A lookup of the user or designer record of the id; nothing is transferred.
  RecordPtr DownloadData(const std::string& objId, bool isDesignerData) {
    return RootDataModel()->GetSandboxObjectDataById(objId, isDesignerData);
  }
  RecordPtr GetRootObjectSerializeData(const std::string& objID, std::vector<std::string>* belongObjList) {
    return RootDataModel()->GetRootObjectSerializeData(objID, belongObjList);
  }
  RecordPtr GetRootObjectSerializeData(const std::string& objID, ::RootDataModel::RootCache& roots) {
    return RootDataModel()->GetRootObjectSerializeData(objID, roots);
  }
  bool IsInNpcHand(const std::string& objId) { return RootDataModel()->IsInNpcHand(objId); }
  bool HasNpcInSlots(const std::string& objID) { return RootDataModel()->HasNpcInSlots(objID); }
  Sandbox::TextList GetForeignObjectList(const std::string& sceneID) {
    return RootDataModel()->GetForeignObjectList(sceneID);
  }
  std::vector<RecordPtr> LoadHumanSerializeDatas() { return RootDataModel()->LoadHumanSerializeDatas(); }
  std::vector<RecordPtr> LoadPetSerializeDatas() { return RootDataModel()->LoadPetSerializeDatas(); }
  void ResetAllData() { RootDataModel()->ResetAllData(); }

  // Saving, resetting and restoring live objects (the model's operations of these names).
  void SerializeObjectAndBehaviour(Sandbox::SandboxObject& obj, bool updateObjectBelongData = true,
                                   bool forcePlaceToBirth = false, bool refreshTimeStamp = false) {
    RootDataModel()->SerializeObjectAndBehaviour(obj, updateObjectBelongData, forcePlaceToBirth, refreshTimeStamp);
  }
  void SetObjectDirty(Sandbox::SandboxObject& obj) { RootDataModel()->SetObjectDirty(obj); }
  void SetDirty(const RecordPtr& objInfo) { RootDataModel()->SetDirty(objInfo); }
  void MarkObjectCreatedType(Sandbox::SandboxObject& obj, Sandbox::CreatedType createdType) {
    RootDataModel()->MarkObjectCreatedType(obj, createdType);
  }
  std::vector<std::string> CheckDirtyObjectsAndWriteFile(bool copyToProject) {
    return RootDataModel()->CheckDirtyObjectsAndWriteFile(copyToProject);
  }
  void ResetObjectData(Sandbox::SandboxObject& obj, bool resetToProjectData, bool immediate) {
    RootDataModel()->ResetObjectData(obj, resetToProjectData, immediate);
  }
  void CheckResetObjectDatas() { RootDataModel()->CheckResetObjectDatas(); }
  void ResetData(const RecordPtr& objInfo, bool resetToProjectData) {
    RootDataModel()->ResetData(objInfo, resetToProjectData);
  }
  engine::Ref<Sandbox::SandboxObject> DeserializeObjectAndBehaviour(const std::string& objID,
                                                                    Sandbox::SandboxObject* belongObj) {
    return RootDataModel()->DeserializeObjectAndBehaviour(objID, belongObj);
  }
  void DeserializeObjectAndBehaviourFromChildToParent(const std::string& objID,
                                                      ::RootDataModel::RestoredIds& deserializedList) {
    RootDataModel()->DeserializeObjectAndBehaviourFromChildToParent(objID, deserializedList);
  }
  void DeserializeObjectAndBehaviourFromParentToChild(Sandbox::SandboxObject* parentObj,
                                                      ::RootDataModel::RestoredIds& deserializedList) {
    RootDataModel()->DeserializeObjectAndBehaviourFromParentToChild(parentObj, deserializedList);
  }

 protected:
  void OnInit() override;

 private:
  ::RootDataModel* rootDataModel = nullptr;
};
