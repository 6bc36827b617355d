#pragma once
// The archive data of a service reply: the packed progress and what the service keeps with it.

#include <string>

#include "state/archive_data_setting.h"

// The packing of a reply whose "type" names no DataType this version knows; such a progress is
// never unpacked.
inline constexpr DataType kUnknownDataType = static_cast<DataType>(-1);

struct ArchiveData {
  std::string progress;
  std::string update_time;
  DataType dataType = DataType::json;
  std::string device_id;
};
