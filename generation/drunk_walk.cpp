#include "drunk_walk.hpp"

#include <iterator>
#include <string_view>

#include "entropy.hpp"
#include "internal_error.hpp"
#include "misc.hpp"
#include "rng.hpp"

namespace drunk_walk {

namespace {

// The pieces of the six base tables, in entry order. The lengths are part of
// the credited entropy: "ng" stands twice in the capital consonants, so that
// table counts 28 entries, not 27.
constexpr std::string_view capital_consonant_pieces[] = {
    "b",  "c",  "ch", "d",  "f", "ff", "g",  "gh", "h",  "j", "k",   "l",  "m",  "n",
    "ng", "ng", "p",  "ph", "r", "s",  "sc", "sh", "st", "t", "tch", "th", "tu", "y"};
constexpr std::string_view other_consonant_pieces[] = {"qu", "sci", "u", "v", "w", "x", "z"};
constexpr std::string_view capital_vowel_pieces[] = {"a",  "ae", "ah", "au", "aw",
                                                     "ay", "e",  "ed", "ee", "er"};
constexpr std::string_view other_vowel_pieces[] = {"ai", "ei", "i",  "ie", "o",
                                                   "oi", "oo", "ou", "ti", "u"};
constexpr std::string_view walk_digit_pieces[] = {"2", "3", "4", "5", "6", "7", "9"};
// The last is the Latin-1 pound sign, one byte.
constexpr std::string_view walk_symbol_pieces[] = {"$", "%", "&", "(", ")", "*", "+", "-", ".",
                                                   "/", ":", "<", "=", ">", "?", "@", "^", "\xA3"};

static_assert(std::size(capital_consonant_pieces) == 28 && std::size(other_consonant_pieces) == 7 &&
              std::size(capital_vowel_pieces) == 10 && std::size(other_vowel_pieces) == 10 &&
              std::size(walk_digit_pieces) == 7 && std::size(walk_symbol_pieces) == 18);

Piece_Table capital_consonants, other_consonants, all_consonants;
Piece_Table capital_vowels, other_vowels, all_vowels;
Piece_Table walk_digits, walk_symbols, walk_digits_and_symbols;

// One new heap string per piece, made in entry order. Neither the strings nor
// the array that refers to them is ever released.
Piece_Table Base_Table(std::span<const std::string_view> pieces) {
    auto** entries = new const std::string*[pieces.size()];
    for (std::size_t i = 0; i < pieces.size(); ++i) entries[i] = new std::string(pieces[i]);
    return Piece_Table({entries, pieces.size()});
}

// The first table's entries, then the second's: references to their pieces,
// no string of its own.
Piece_Table Combined_Table(const Piece_Table& first, const Piece_Table& second) {
    const auto length = static_cast<std::size_t>(first.Length() + second.Length());
    auto** entries = new const std::string*[length];
    std::size_t i = 0;
    for (int32_t k = 1; k <= first.Length(); ++k) entries[i++] = &first.Entry(k);
    for (int32_t k = 1; k <= second.Length(); ++k) entries[i++] = &second.Entry(k);
    return Piece_Table({entries, length});
}

bool Valid(Inclusion inclusion) {
    return inclusion == Inclusion::NONE || inclusion == Inclusion::MAY ||
           inclusion == Inclusion::MUST;
}

// The table of a round's extra piece, or none. Where one argument is MUST and
// the other is not NONE, the two kinds alternate round by round.
const Piece_Table* Extra_Table(Inclusion Digits, Inclusion Symbols, int32_t Rounds) {
    const bool even = Rounds % 2 == 0;
    switch (Digits) {
        case Inclusion::NONE:
            return Symbols == Inclusion::NONE ? nullptr : &Walk_Symbols;
        case Inclusion::MAY:
            switch (Symbols) {
                case Inclusion::NONE:
                    return &Walk_Digits;
                case Inclusion::MAY:
                    return &Walk_Digits_And_Symbols;
                case Inclusion::MUST:
                    return even ? &Walk_Digits : &Walk_Symbols;
            }
            break;
        case Inclusion::MUST:
            if (Symbols == Inclusion::NONE) return &Walk_Digits;
            return even ? &Walk_Symbols : &Walk_Digits;
    }
    VYR_RAISE(Invalid_Data);
}

}  // namespace

const Piece_Table& Capital_Consonants = capital_consonants;
const Piece_Table& Other_Consonants = other_consonants;
const Piece_Table& All_Consonants = all_consonants;
const Piece_Table& Capital_Vowels = capital_vowels;
const Piece_Table& Other_Vowels = other_vowels;
const Piece_Table& All_Vowels = all_vowels;
const Piece_Table& Walk_Digits = walk_digits;
const Piece_Table& Walk_Symbols = walk_symbols;
const Piece_Table& Walk_Digits_And_Symbols = walk_digits_and_symbols;

const std::string& Piece_Table::Entry(int32_t K) const {
    VYR_CHECK(K >= 1 && K <= Length(), Index);
    return *entries_[static_cast<std::size_t>(K - 1)];
}

void Drunk_Walk_Elab() {
    capital_vowels = Base_Table(capital_vowel_pieces);
    other_vowels = Base_Table(other_vowel_pieces);
    all_vowels = Combined_Table(capital_vowels, other_vowels);
    capital_consonants = Base_Table(capital_consonant_pieces);
    other_consonants = Base_Table(other_consonant_pieces);
    all_consonants = Combined_Table(capital_consonants, other_consonants);
    walk_digits = Base_Table(walk_digit_pieces);
    walk_symbols = Base_Table(walk_symbol_pieces);
    walk_digits_and_symbols = Combined_Table(walk_digits, walk_symbols);
}

void Walk_State::Add_Entropy(float P) {
    const float L = entropy::Log2(P);
    // P * L is exact in long double; the one rounding is to float.
    const float T = entropy::Checked(static_cast<float>(-(static_cast<long double>(P) * L)));
    Entropy = entropy::Add(Entropy, T);
}

bool Walk_State::Random_Choice(float P) {
    Add_Entropy(P);
    Add_Entropy(entropy::Checked(static_cast<float>(1.0L - P)));
    // A fair coin whatever P is: P sets only the bits credited.
    return rng::Random() % 2 == 0;
}

void Walk_State::Add_Piece(const Piece_Table& Table, int32_t Bag, bool Capitalise) {
    VYR_CHECK(Bag >= 0 && Bag <= 2, Index);
    const int32_t N = Table.Length();
    Entropy = entropy::Add(Entropy, entropy::Bits_Of_Choice(N));

    // The plain remainder of a 31-bit draw, not the unbiased range pick: with
    // at most 35 entries against 2**31 values, the commoner entries are more
    // likely than the others by one part in 61 million.
    const std::string& entry = Table.Entry(rng::Random() % N + 1);
    std::string piece = Capitalise ? misc::To_Upper(entry) : entry;

    // Each piece lands at a random place among those already in the bag, so
    // the bag's order is not the order of the draws. The place earns no credit.
    std::deque<std::string>& bag = Piece_Bags[static_cast<std::size_t>(Bag)];
    if (bag.empty()) {
        bag.push_back(std::move(piece));
        return;
    }
    const auto L = static_cast<int32_t>(bag.size());
    const int32_t position = rng::Random() % (L + 1) + 1;
    bag.insert(bag.begin() + (position - 1), std::move(piece));
}

void Walk_State::Take_Piece(int32_t Bag) {
    VYR_CHECK(Bag >= 0 && Bag <= 2, Index);
    std::deque<std::string>& bag = Piece_Bags[static_cast<std::size_t>(Bag)];
    if (bag.empty()) return;
    Password += bag.front();
    bag.pop_front();
}

selvo::Generation_Result Generate(int32_t Entropy_Target, Inclusion Capitals, Inclusion Digits,
                                  Inclusion Symbols) {
    VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
    VYR_CHECK(Valid(Capitals), Invalid_Data);
    VYR_CHECK(Valid(Digits), Invalid_Data);
    VYR_CHECK(Valid(Symbols), Invalid_Data);

    Walk_State state;
    // Symbols need two rounds, so that the alternating extra pieces give one
    // of each kind; capitals need the one capital round, round 0.
    const int32_t Min_Rounds = Symbols != Inclusion::NONE ? 2 : Capitals != Inclusion::NONE ? 1 : 0;

    const bool Consonant_First = state.Random_Choice(P_Consonant_First);
    if (Consonant_First) {
        state.Add_Piece(All_Consonants, 0);
        state.Add_Piece(All_Vowels, 1);
    } else {
        state.Add_Piece(All_Vowels, 1);
        state.Add_Piece(All_Consonants, 0);
        state.Add_Piece(All_Vowels, 1);
    }

    int32_t Rounds = 0;
    do {
        if (const Piece_Table* extra = Extra_Table(Digits, Symbols, Rounds)) {
            state.Add_Piece(*extra, 2);
        }
        if (Capitals != Inclusion::NONE && Rounds % 3 == 0) {
            if (state.Random_Choice(P_Both_Capital)) {
                state.Add_Piece(Capital_Consonants, 0, true);
                state.Add_Piece(Capital_Vowels, 1, true);
            } else if (state.Random_Choice(0.5f)) {
                state.Add_Piece(All_Consonants, 0);
                state.Add_Piece(Capital_Vowels, 1, true);
            } else {
                state.Add_Piece(Capital_Consonants, 0, true);
                state.Add_Piece(All_Vowels, 1);
            }
        } else {
            state.Add_Piece(All_Consonants, 0);
            state.Add_Piece(All_Vowels, 1);
        }
        ++Rounds;
    } while (!(entropy::Reached(state.Entropy, Entropy_Target) && Rounds >= Min_Rounds));

    if (!Consonant_First) state.Take_Piece(1);
    state.Take_Piece(0);
    state.Take_Piece(1);
    for (int32_t round = 0; round < Rounds; ++round) {
        state.Take_Piece(2);
        state.Take_Piece(0);
        state.Take_Piece(1);
    }
    return {std::move(state.Password), state.Entropy};
}

}  // namespace drunk_walk
