// The values that identify this release.
#pragma once

#include <string>

namespace build_info {

std::string Version();        // "1.5.0"
std::string Release_Years();  // "2018-20"

}  // namespace build_info
