#include "eff_word_list.hpp"

#include <iterator>

namespace eff_word_list {

namespace {

// The words in table order, from data/eff_large_wordlist.txt.
constexpr std::string_view Words[] = {
#include "eff_large_wordlist.inc"
};
static_assert(std::size(Words) == 7776);

long_word_list::Word_List eff_words;

}  // namespace

const long_word_list::Word_List& EFF_Words = eff_words;

void EFF_Word_List_Elab() {
    eff_words.Fill(Words);
}

}  // namespace eff_word_list
