#include "selvo_common.hpp"

#include "build_info.hpp"

namespace selvo_common {

namespace {

constexpr const char* Holders = "Brannock Software and Alys Penhallow";

// One paragraph, broken where the window's field should break it.
constexpr const char* Notice =
    "This program may be used, copied and shared freely for\n"
    "any lawful purpose.  It comes with no warranty of any kind.  The\n"
    "authors accept no liability for any loss or damage that\n"
    "may follow from its use or from its failure to work as\n"
    "described; anyone who uses it does so at their own risk.\n";

constexpr const char* Web_Address = "www.brannock.example";

}  // namespace

std::string Console_Sign() {
    return "\xB8";
}

std::string Release_Text(bool For_Console) {
    const std::string sign = For_Console ? Console_Sign() : std::string("\xA9");
    const std::string version = build_info::Version();
    const std::string years = build_info::Release_Years();

    std::string text = "Release " + version + ".  \n";
    text += sign + " " + years + " " + Holders + ".\n";
    text += Notice;
    // The address has no trailing newline, so the text ends on it without a line break.
    text += Web_Address;
    return text;
}

}  // namespace selvo_common
