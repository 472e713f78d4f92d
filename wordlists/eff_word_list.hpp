// The EFF large word list: the 7776 words that the Electronic Frontier
// Foundation publishes for passphrases picked with five dice.
#pragma once

#include "long_word_list.hpp"

namespace eff_word_list {

// The 7776 words in ascending byte order, indexed from 1.
extern const long_word_list::Word_List& EFF_Words;

// Start-up: fills EFF_Words. Runs once, after the long word list and before
// the core unit's character sets; draws nothing, reads no file.
void EFF_Word_List_Elab();

}  // namespace eff_word_list
