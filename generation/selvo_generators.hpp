// The generators of the core unit and its dispatcher. Internal to the unit:
// the program reaches them only through Generate; tests call them directly.
#pragma once

#include <cstdint>
#include <utility>

#include "selvo.hpp"

namespace selvo {

// Routes a request to the generator that serves its mode, after the tests
// that the mode's row asks for.
Generation_Result Generate_By_Mode(Mode mode, int32_t Entropy_Target, Boolean Split);

// Character passwords, modes 0 to 6.
// Groups and Total_Length of a split password in groups of Group_Size.
std::pair<int32_t, int32_t> Group_Sizing(Mode mode, int32_t Group_Size, int32_t Entropy_Target);
Counted_Result Random_Characters(Mode mode, int32_t Entropy_Target, bool Split);

// CVC passwords, modes 14 to 17: Count is the number of blocks.
Counted_Result Generate_CVC(Mode mode, int32_t Entropy_Target);

// Passphrases, modes 10 to 13 and 19 to 22: Word_Count words if Fixed (at
// least 1), else as many as reach Entropy_Target (at least 1); Plus asks for
// capitals and digit or symbol separators instead of spaces. Any other mode
// ends the program with "Shouldn't have got here." before anything is drawn.
Counted_Result Generate_Passphrase(Mode mode, bool Fixed, int32_t Entropy_Target,
                                   int32_t Word_Count, bool Plus);

// The simple password: 10 characters, or 12 split as four, two and four.
Generation_Result Generate_Simple_Password(bool Split);

}  // namespace selvo
