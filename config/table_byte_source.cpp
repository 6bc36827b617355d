/*
 * Holds the one process-wide source pointer, null until Install is called; a later call replaces
 * it.
 */
#include "config/table_byte_source.h"

namespace {

ITableByteSource*& InstalledSource() {
  static ITableByteSource* source = nullptr;
  return source;
}

}  // namespace

void ITableByteSource::Install(ITableByteSource* source) { InstalledSource() = source; }

ITableByteSource* ITableByteSource::Installed() { return InstalledSource(); }
