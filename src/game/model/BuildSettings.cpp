// The one source that sees the build's settings, so that changing one recompiles nothing else.

#include "game/model/ConfigModel.h"

namespace voidhop {

const char* const ConfigModel::API_PATH = VOIDHOP_API_PATH;
const char* const ConfigModel::API_KEY = VOIDHOP_API_KEY;
const char* const ConfigModel::DEFAULT_ASSET_PATH = VOIDHOP_DEFAULT_ASSET_PATH;
const char* const ConfigModel::ITUNES_LINK = VOIDHOP_ITUNES_LINK;
const char* const ConfigModel::PELLICOR_LINK = VOIDHOP_PELLICOR_LINK;
const char* const ConfigModel::FORCED_LANGUAGE = VOIDHOP_FORCED_LANGUAGE;

}  // namespace voidhop
