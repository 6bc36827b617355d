/*
 * Looks up a store channel's row, logging a miss before it turns to the fallback channel.
 */
#include "config/common_template.h"

const CommonTemplate& CommonTemplateByte::GetChannelInfo(std::string_view channel) {
  if (const CommonTemplate* row = Instance().Tem(channel)) return *row;
  engine::Log::Error("Null [" + std::string(channel) + "] channelInfo");
  return TemOrDefault(kFallbackChannel);
}
