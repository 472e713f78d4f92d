#include "eff_word_list.hpp"

#include <iterator>
#include <numeric>

namespace eff_word_list {

namespace {

// Text and Lengths: the words in table order, from data/eff_large_wordlist.txt.
#include "eff_large_wordlist.inc"
static_assert(std::size(Lengths) == 7776);
static_assert(std::accumulate(std::begin(Lengths), std::end(Lengths), 0u) == sizeof Text - 1);

long_word_list::Word_List eff_words;

}  // namespace

const long_word_list::Word_List& EFF_Words = eff_words;

void EFF_Word_List_Elab() {
    eff_words.Fill(Text, Lengths);
}

}  // namespace eff_word_list
