// Drunk-walk passwords: pronounceable passwords strung together from letter
// groups ("pieces"), consonant pieces alternating with vowel pieces, some
// capitalised whole, with digit or symbol pieces between later pairs.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>

#include "selvo.hpp"

namespace drunk_walk {

// Whether capitals, digits or symbols are left out, allowed or required. The
// stored value is checked by Generate, so the underlying type can hold values
// outside the list.
enum class Inclusion : uint8_t { NONE = 0, MAY = 1, MUST = 2 };

// A read-only table of pieces indexed from 1. A combined table refers to the
// pieces of the two base tables that it joins and owns none.
class Piece_Table {
  public:
    constexpr Piece_Table() = default;
    explicit Piece_Table(std::span<const std::string* const> entries) : entries_(entries) {}

    int32_t Length() const { return static_cast<int32_t>(entries_.size()); }

    // Entry K, from 1 to Length; any other K is an internal error ("index
    // check failed").
    const std::string& Entry(int32_t K) const;

  private:
    std::span<const std::string* const> entries_;
};

// Start-up of the unit: builds the nine piece tables, whose 80 pieces are
// allocated once and never released. Runs once, after the random source and
// before the word lists; draws nothing.
void Drunk_Walk_Elab();

// The six base tables and the three combined ones, read-only once built.
// Capital_Consonants and Capital_Vowels give the pieces that are capitalised;
// Other_Consonants and Other_Vowels are read only through the combined tables.
extern const Piece_Table& Capital_Consonants;
extern const Piece_Table& Other_Consonants;
extern const Piece_Table& All_Consonants;
extern const Piece_Table& Capital_Vowels;
extern const Piece_Table& Other_Vowels;
extern const Piece_Table& All_Vowels;
extern const Piece_Table& Walk_Digits;
extern const Piece_Table& Walk_Symbols;
extern const Piece_Table& Walk_Digits_And_Symbols;

// The weights of the opening choice and of the first capital choice. They set
// only the bits credited for the choice: every choice is a fair coin.
inline constexpr float P_Consonant_First = 0.7f;
inline constexpr float P_Both_Capital = 0.8f;

// Makes one drunk-walk password whose credited entropy reaches the target.
// Entropy_Target below 1, or an Inclusion outside its three literals, is an
// internal error ("invalid data") before anything is drawn.
selvo::Generation_Result Generate(int32_t Entropy_Target, Inclusion Capitals, Inclusion Digits,
                                  Inclusion Symbols);

// The state of one call of Generate and the operations that work on it.
// Internal to the unit: Generate makes one per call; tests drive it directly.
class Walk_State {
  public:
    // Bits credited so far, every step rounded to a float and checked.
    float Entropy = 0.0f;
    // 0: consonant pieces, 1: vowel pieces, 2: digit and symbol pieces.
    std::array<std::deque<std::string>, 3> Piece_Bags;
    std::string Password;

    // Credits -P * log2 P.
    void Add_Entropy(float P);
    // Credits the two-outcome entropy H(P) and returns a fair coin.
    bool Random_Choice(float P);
    // Credits log2 of the table's length, draws a piece and puts it at a
    // random place in the bag, upper-cased whole if Capitalise.
    void Add_Piece(const Piece_Table& Table, int32_t Bag, bool Capitalise = false);
    // Moves the bag's first piece to the end of the password, if it has one.
    void Take_Piece(int32_t Bag);
};

}  // namespace drunk_walk
