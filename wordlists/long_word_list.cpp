#include "long_word_list.hpp"

#include <iterator>
#include <numeric>

#include "internal_error.hpp"

namespace long_word_list {

namespace {

// Text and Lengths: the words in table order, from data/long_word_list.txt.
#include "long_word_list.inc"
static_assert(std::size(Lengths) == 23378);
static_assert(std::accumulate(std::begin(Lengths), std::end(Lengths), 0u) == sizeof Text - 1);

Word_List long_words;

}  // namespace

const Word_List& Long_Words = long_words;

const std::string& Word_List::Word(int32_t Index) const {
    VYR_CHECK(Index >= First() && Index <= Last(), Index);
    return words[Index - 1];
}

void Word_List::Fill(std::string_view text, std::span<const unsigned char> lengths) {
    // Allocated once and never released: the table lives as long as the
    // program. A failed allocation ends the program through the heap handler.
    auto* table = new std::string[lengths.size()];
    std::size_t start = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        table[i] = text.substr(start, lengths[i]);
        start += lengths[i];
    }
    words = table;
    last = static_cast<int32_t>(lengths.size());
}

void Long_Word_List_Elab() {
    long_words.Fill(Text, Lengths);
}

}  // namespace long_word_list
