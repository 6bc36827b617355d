// Entry point of the game's code image, called by the launcher once the image is loaded.
extern "C" __attribute__((visibility("default"))) int MossfoldGameImageVersion() { return 1; }
