#include "state/sandbox_object_system.h"

#include "engine/core/log.h"

void SandboxObjectSystem::OnInit() {
  RegisterEvent<DirtySceneSaveEvent>(this, &SandboxObjectSystem::OnNeedSaveDirtyScenes);
}

RootDataModel* SandboxObjectSystem::RootDataModel() {
  if (rootDataModel == nullptr) rootDataModel = GetModel<::RootDataModel>();
  if (rootDataModel == nullptr)
    throw std::logic_error("SandboxObjectSystem: RootDataModel is not registered in the container");
  return rootDataModel;
}

void SandboxObjectSystem::OnNeedSaveDirtyScenes(const DirtySceneSaveEvent& e) {
  // An event has no answer: a refused or failed write is logged by the model and the records wait
  // in the cached file data for the scene's next write.
  RootDataModel()->SaveDirtyObjects(&e.scenes);
}

std::vector<SandboxObjectSystem::RecordPtr> SandboxObjectSystem::LoadSceneObjectSerializeDatas(
    const std::string& sceneID, bool isProjectDatas) {
  ::RootDataModel* model = RootDataModel();
  const std::string& prefix = isProjectDatas ? model->designerDataPrefix : model->userDataPrefix;
  ::RootDataModel::RecordList list =
      model->GetSceneSerializeData(model->GetFileName(prefix, sceneID), sceneID);
  if (!list) return {};
  return *list;
}
