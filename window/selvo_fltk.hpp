// The bridge between the window and password generation. The window knows its
// choices only as button positions; the bridge maps them to a mode and an
// entropy target, calls Generate, keeps the entropy of the last password and
// hands every text back as a new NUL-terminated string from malloc, which the
// caller releases with free. Bytes pass unchanged: a pound sign in a password
// stays the single Latin-1 byte 0xA3.
#pragma once

#include <cstdint>

#include "selvo.hpp"

namespace selvo_fltk {

inline constexpr int32_t Mode_Buttons = 23;
inline constexpr int32_t Strength_Buttons = 8;

// The mode of each mode-button index: the passphrase modes 10 and 11 stand
// before the drunk-walk modes 7 to 9.
extern const selvo::Mode Button_To_Mode[Mode_Buttons];

// The entropy target of each strength-button index; the two lowest stand last.
extern const int32_t Strength_Bits[Strength_Buttons];

// The entropy of the last password that C_Generate made; 0.0 until then.
extern float Last_Entropy;

// A new password for a mode-button index (0 to 22), a strength-button index
// (0 to 7) and a split flag (exactly 1 splits; any other value does not). An
// index out of range is an internal error ("index check failed"), the
// mode-button index checked first.
char* C_Generate(int32_t mode_index, int32_t strength_index, int32_t split);

// The last entropy as 15 characters: the number with three decimals,
// right-aligned in ten, then " bits".
char* C_Last_Entropy_Text();

// The release text in its window form.
char* C_Release_Text();

// Start-up of the bridge, the last of all units: Last_Entropy starts at 0.0.
void Selvo_Fltk_Elab();

}  // namespace selvo_fltk
