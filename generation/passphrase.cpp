// Passphrases: modes 10 to 13 and 19 to 22, words drawn uniformly from the
// EFF list or the long list, joined by spaces or, in the plus form, by one
// digit or symbol each, with capitals.
#include "eff_word_list.hpp"
#include "entropy.hpp"
#include "internal_error.hpp"
#include "long_word_list.hpp"
#include "misc.hpp"
#include "rng.hpp"
#include "selvo_generators.hpp"

namespace selvo {

namespace {

using long_word_list::Word_List;

// The list that a passphrase mode draws from; nullptr for any other mode.
const Word_List* List_Of(Mode mode) {
    switch (mode) {
        case Mode::PASSPHRASE_VKTEFF:
        case Mode::PASSPHRASE_VKTEFF_FIXED_4:
        case Mode::PASSPHRASE_PLUS_VKTEFF:
        case Mode::PASSPHRASE_PLUS_VKTEFF_FIXED_3:
            return &long_word_list::Long_Words;
        case Mode::PASSPHRASE_EFF:
        case Mode::PASSPHRASE_EFF_FIXED_4:
        case Mode::PASSPHRASE_PLUS_EFF:
        case Mode::PASSPHRASE_PLUS_EFF_FIXED_3:
            return &eff_word_list::EFF_Words;
        default:
            return nullptr;
    }
}

enum class Separator_Use { NO_SEPARATOR, DIGITS_ONLY, SYMBOLS_ONLY, DIGITS_AND_SYMBOLS };

// The state of one call: the bits credited so far and, for the plus form,
// whether a word has its capital and which kinds of separator stand so far.
struct Call_State {
    float Entropy;
    bool Capitalised = false;
    Separator_Use Use = Separator_Use::NO_SEPARATOR;
};

// Every plus passphrase gets at least one capital: when no earlier word has
// one, the last word takes it without a draw, and a capital that was certain
// adds no entropy, so it is not credited.
std::string Maybe_Capitalise(Call_State& state, const std::string& word, bool last) {
    bool coin = true;
    if (!last || state.Capitalised) {
        coin = Coin_Gen();
        state.Entropy = entropy::Add(state.Entropy, 1.0f);
    }
    state.Capitalised = state.Capitalised || coin;
    if (!coin) return word;
    // Only the first character changes; a capital or a hyphen inside the word
    // stays as the list has it.
    return misc::To_Upper(word.substr(0, 1)) + word.substr(1);
}

// Two or more separators always mix digits and symbols: when all before the
// last are of one kind, the last is of the other, with no draw. The kind coin
// is never credited: with the last kind forced whenever the others agree, the
// kinds are not independent choices, and only the digit or symbol itself is.
char Pick_Separator(Call_State& state, bool last) {
    bool digit;
    if (last && state.Use == Separator_Use::DIGITS_ONLY) {
        digit = false;
    } else if (last && state.Use == Separator_Use::SYMBOLS_ONLY) {
        digit = true;
    } else {
        digit = Coin_Gen();
    }
    if (digit) {
        if (state.Use == Separator_Use::NO_SEPARATOR) {
            state.Use = Separator_Use::DIGITS_ONLY;
        } else if (state.Use == Separator_Use::SYMBOLS_ONLY) {
            state.Use = Separator_Use::DIGITS_AND_SYMBOLS;
        }
        state.Entropy = entropy::Add(state.Entropy, Digit_Bits);
        return Char_At(Decimal_Digit_Set, Digit_Gen());
    }
    if (state.Use == Separator_Use::NO_SEPARATOR) {
        state.Use = Separator_Use::SYMBOLS_ONLY;
    } else if (state.Use == Separator_Use::DIGITS_ONLY) {
        state.Use = Separator_Use::DIGITS_AND_SYMBOLS;
    }
    state.Entropy = entropy::Add(state.Entropy, Symbol_Bits);
    return Char_At(Symbol_Set, Symbol_Gen());
}

}  // namespace

Counted_Result Generate_Passphrase(Mode mode, bool Fixed, int32_t Entropy_Target,
                                   int32_t Word_Count, bool Plus) {
    const Word_List* list = List_Of(mode);
    if (list == nullptr) internal_error::Unserved_Mode();
    if (Fixed) {
        VYR_CHECK(Word_Count >= 1, Invalid_Data);
    } else {
        VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
    }

    const float word_bits = entropy::Bits_Of_Choice(list->Last() - list->First() + 1);
    const int32_t words = Fixed ? Word_Count : entropy::Count_For_Target(Entropy_Target, word_bits);
    Call_State state{entropy::Times(words, word_bits)};

    // Each word's draws come in a fixed order (index, capital coin, kind coin,
    // digit or symbol), so a scripted source sees the same sequence every time.
    std::string passphrase;
    for (int32_t n = 1; n <= words; ++n) {
        const std::string& word = list->Word(rng::Random_Range(list->First(), list->Last()));
        const bool last = n == words;
        if (!Plus) {
            passphrase += word;
            if (!last) passphrase += ' ';
        } else {
            passphrase += Maybe_Capitalise(state, word, last);
            if (!last) passphrase += Pick_Separator(state, n == words - 1);
        }
    }
    return {std::move(passphrase), words, state.Entropy};
}

}  // namespace selvo
