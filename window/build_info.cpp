/*
 * Returns the release's version and years as fixed strings, built afresh on each call.
 */
#include "build_info.hpp"

namespace build_info {

std::string Version() {
    return "1.5.0";
}

std::string Release_Years() {
    return "2018-20";
}

}  // namespace build_info
