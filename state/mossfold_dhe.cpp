#include "state/mossfold_dhe.h"

#include "state/scene_model.h"

void MossfoldDHE::Init() { RegisterModel(std::make_unique<SceneModel>()); }
