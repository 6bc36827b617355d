// A scene save file (a FlatBuffers RootData) and a single packed record, as read from the device,
// the designers' saves in the content or the cloud archive.
#include "fuzz/fuzz_target.h"
#include "state/sandbox_save_format.h"

MOSSFOLD_FUZZ_TARGET(scene_save) {
  if (Sandbox::VerifyRootDataBytes(input)) {
    const Sandbox::RootData* root = Sandbox::RootDataView(input);
    if (root) (void)Sandbox::UnPack(*root);
  }
  if (const Sandbox::SandboxObjectData* record = Sandbox::SandboxObjectDataView(input)) {
    std::shared_ptr<Sandbox::SandboxObjectDataT> unpacked = Sandbox::UnPack(*record);
    if (unpacked) (void)Sandbox::ToPackedBytes(*unpacked);
  }
}
