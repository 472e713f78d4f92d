#include "long_word_list.hpp"

#include <iterator>

#include "internal_error.hpp"

namespace long_word_list {

namespace {

// The words in table order, from data/long_word_list.txt.
constexpr std::string_view Words[] = {
#include "long_word_list.inc"
};
static_assert(std::size(Words) == 23378);

Word_List long_words;

}  // namespace

const Word_List& Long_Words = long_words;

const std::string& Word_List::Word(int32_t Index) const {
    VYR_CHECK(Index >= First() && Index <= Last(), Index);
    return words[Index - 1];
}

void Word_List::Fill(std::span<const std::string_view> list) {
    // Allocated once and never released: the table lives as long as the
    // program. A failed allocation ends the program through the heap handler.
    auto* table = new std::string[list.size()];
    for (std::size_t i = 0; i < list.size(); ++i) table[i] = list[i];
    words = table;
    last = static_cast<int32_t>(list.size());
}

void Long_Word_List_Elab() {
    long_words.Fill(Words);
}

}  // namespace long_word_list
