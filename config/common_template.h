#pragma once
// The common table: the links and identifiers of each store channel of the build.

#include "config/template_byte.h"

#define COMMON_TEMPLATE_COLUMNS(X)        \
  X(std::string, key)                     \
  X(std::string, URL_LIKE_US)             \
  X(std::string, URL_FOR_PARENTS)         \
  X(std::string, FACEBOOK_APPID)          \
  X(std::string, SAVETO_ALBUM_FOLDER)     \
  X(std::string, PACKAGE_NAME)            \
  X(std::string, DESCRIPTION_NAME)        \
  X(std::string, THIS_APP_ID)             \
  X(std::string, THIS_APP_STORE_URL)      \
  X(std::string, THIS_APP_STORE_URL_LONG) \
  X(std::string, EMAIL_FEEDBACK)          \
  X(std::string, EMAIL_SHARE)             \
  X(std::string, RATE_TITLE)              \
  X(std::string, RATE_MESSAGE)            \
  X(std::string, RATE_URL)                \
  X(bool, RATE_NEW_VERSION_RATE_AGAIN)    \
  X(std::string, URL_MOREGAME_DEF)

class CommonTemplate : public TemplateRow<CommonTemplate> {
 public:
  CONFIG_COLUMNS(COMMON_TEMPLATE_COLUMNS)
};
#undef COMMON_TEMPLATE_COLUMNS

class CommonTemplateByte final : public TemplateByte<CommonTemplateByte, CommonTemplate> {
 public:
  static constexpr std::string_view kClassName = "CommonTemplateByte";
  // The channel whose row stands in for a channel the table lacks.
  static constexpr std::string_view kFallbackChannel = "OPPO";

  // The row of the store channel. A channel without a row logs "Null [<channel>] channelInfo" and
  // answers the row "OPPO"; without that row too, a row of empty columns (logged).
  static const CommonTemplate& GetChannelInfo(std::string_view channel);
};
