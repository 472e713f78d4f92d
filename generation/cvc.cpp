// CVC passwords: modes 14 to 17, three-letter blocks of consonant, vowel and
// consonant, joined by hyphens or by digits and symbols in turn.
#include "entropy.hpp"
#include "internal_error.hpp"
#include "selvo_generators.hpp"

namespace selvo {

namespace {

// The state of one CVC generation.
struct CVC_State {
    float Entropy;
    const int32_t Entropy_Target;
    int32_t Count;
    const selvo::Mode Mode;
};

bool Is_CVC(Mode mode) {
    return mode == Mode::CVC_FIXED_3 || mode == Mode::CVC ||
           mode == Mode::CVC_NUMERIC_SYMBOLS_FIXED_3 || mode == Mode::CVC_NUMERIC_SYMBOLS;
}

bool Is_Fixed(Mode mode) {
    return mode == Mode::CVC_FIXED_3 || mode == Mode::CVC_NUMERIC_SYMBOLS_FIXED_3;
}

bool Has_Digits_And_Symbols(Mode mode) {
    return mode == Mode::CVC_NUMERIC_SYMBOLS_FIXED_3 || mode == Mode::CVC_NUMERIC_SYMBOLS;
}

// Made before each block, so the previous block and separator count.
bool Stop(const CVC_State& state) {
    if (Is_Fixed(state.Mode)) return state.Count == 3;
    return entropy::Reached(state.Entropy, state.Entropy_Target);
}

// The blocks as a recursion of one level per block would lay them out: each
// level draws its block and separator on the way down, the first level puts
// its block after everything below it, so the first block drawn ends the
// password: B2 S2 B3 S3 ... Bn Sn B1. This loop keeps that arrangement and
// draw order without the recursion's depth and copying.
std::string CVC_Blocks(CVC_State& state) {
    std::string first_block;
    std::string rest;
    while (!Stop(state)) {
        std::string block(3, '\0');
        block[0] = Char_At(CVC_Consonant_Set, Consonant_Gen());
        block[1] = Char_At(CVC_Vowel_Set, Vowel_Gen());
        block[2] = Char_At(CVC_Consonant_Set, Consonant_Gen());
        // The doubled consonant value goes in first and the sum is rounded
        // before the vowel value is added.
        state.Entropy =
            entropy::Add(entropy::Add(state.Entropy, 2.0f * Consonant_Bits), Vowel_Bits);
        ++state.Count;

        if (state.Count == 1) {
            first_block = std::move(block);
            continue;
        }
        rest += block;
        if (!Has_Digits_And_Symbols(state.Mode)) {
            rest += '-';
        } else if (state.Count % 2 == 1) {
            rest += Char_At(Symbol_Set, Symbol_Gen());
            state.Entropy = entropy::Add(state.Entropy, Symbol_Bits);
        } else {
            rest += Char_At(Decimal_Digit_Set, Digit_Gen());
            state.Entropy = entropy::Add(state.Entropy, Digit_Bits);
        }
    }
    return rest + first_block;
}

}  // namespace

Counted_Result Generate_CVC(Mode mode, int32_t Entropy_Target) {
    VYR_CHECK(Is_CVC(mode), Invalid_Data);
    VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
    CVC_State state{0.0f, Entropy_Target, 0, mode};
    std::string password = CVC_Blocks(state);
    return {std::move(password), state.Count, state.Entropy};
}

}  // namespace selvo
