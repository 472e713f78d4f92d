// The release text: release number, copyright line, usage notice with a
// disclaimer of warranty, and the maker's web address, eight lines in Latin-1.
#pragma once

#include <string>

namespace selvo_common {

// The copyright sign in code page 850, the console's encoding: the byte 0xB8.
std::string Console_Sign();

// The release text; the copyright sign is the Latin-1 byte 0xA9 for the
// window and that of Console_Sign for a console.
std::string Release_Text(bool For_Console);

}  // namespace selvo_common
