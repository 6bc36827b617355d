/*
 * Answers both folder questions with the archive root, for reading and writing alike.
 */
#include "state/archive_path_provider.h"

#include "state/archive_manager.h"

std::string ArchivePathProvider::GetSavePath() { return ArchiveManager::RootPath(); }

std::string ArchivePathProvider::GetLoadPath() { return ArchiveManager::RootPath(); }
