#include "drunk_walk.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "misc.hpp"
#include "scripted_draws.hpp"
#include "selvo_generators.hpp"
#include "stats.hpp"

namespace {

using drunk_walk::Inclusion;
using drunk_walk::Piece_Table;
using drunk_walk::Walk_State;
constexpr Inclusion NONE = Inclusion::NONE;
constexpr Inclusion MAY = Inclusion::MAY;
constexpr Inclusion MUST = Inclusion::MUST;

// The expected floats below were worked out apart from this code, in 32-bit
// steps: log2 correctly rounded to a float, every product and sum rounded once.
constexpr float Bits_28 = 4.807354927062988f;
constexpr float Bits_35 = 5.1292829513549805f;
constexpr float Bits_10 = 3.321928024291992f;
constexpr float Bits_20 = 4.321928024291992f;
constexpr float Bits_7 = 2.8073549270629883f;
constexpr float Bits_18 = 4.169925212860107f;
constexpr float Bits_25 = 4.643856048583984f;

std::string Joined(const Piece_Table& table) {
    std::string text;
    for (int32_t k = 1; k <= table.Length(); ++k) {
        if (k > 1) text += ',';
        text += table.Entry(k);
    }
    return text;
}

TEST(Piece_Tables, Hold_Their_Pieces_In_Order) {
    EXPECT_EQ(Joined(drunk_walk::Capital_Consonants),
              "b,c,ch,d,f,ff,g,gh,h,j,k,l,m,n,ng,ng,p,ph,r,s,sc,sh,st,t,tch,th,tu,y");
    EXPECT_EQ(Joined(drunk_walk::Other_Consonants), "qu,sci,u,v,w,x,z");
    EXPECT_EQ(Joined(drunk_walk::Capital_Vowels), "a,ae,ah,au,aw,ay,e,ed,ee,er");
    EXPECT_EQ(Joined(drunk_walk::Other_Vowels), "ai,ei,i,ie,o,oi,oo,ou,ti,u");
    EXPECT_EQ(Joined(drunk_walk::Walk_Digits), "2,3,4,5,6,7,9");
    EXPECT_EQ(Joined(drunk_walk::Walk_Symbols), "$,%,&,(,),*,+,-,.,/,:,<,=,>,?,@,^,\xA3");

    EXPECT_EQ(drunk_walk::All_Consonants.Length(), 35);
    EXPECT_EQ(drunk_walk::All_Consonants.Entry(28), "y");
    EXPECT_EQ(drunk_walk::All_Consonants.Entry(29), "qu");
    EXPECT_EQ(drunk_walk::All_Consonants.Entry(35), "z");
    EXPECT_EQ(drunk_walk::All_Vowels.Length(), 20);
    EXPECT_EQ(drunk_walk::All_Vowels.Entry(10), "er");
    EXPECT_EQ(drunk_walk::All_Vowels.Entry(11), "ai");
    EXPECT_EQ(drunk_walk::All_Vowels.Entry(20), "u");
    EXPECT_EQ(drunk_walk::Walk_Digits_And_Symbols.Length(), 25);
    EXPECT_EQ(drunk_walk::Walk_Digits_And_Symbols.Entry(7), "9");
    EXPECT_EQ(drunk_walk::Walk_Digits_And_Symbols.Entry(8), "$");
    EXPECT_EQ(drunk_walk::Walk_Digits_And_Symbols.Entry(25), "\xA3");
}

// A combined table owns no piece: each entry is the very piece of its base
// table. The two "ng" entries are two pieces.
TEST(Piece_Tables, Combined_Tables_Share_The_Base_Pieces) {
    struct Combined {
        const Piece_Table& whole;
        const Piece_Table& first;
        const Piece_Table& second;
    };
    const Combined combined[] = {
        {drunk_walk::All_Consonants, drunk_walk::Capital_Consonants, drunk_walk::Other_Consonants},
        {drunk_walk::All_Vowels, drunk_walk::Capital_Vowels, drunk_walk::Other_Vowels},
        {drunk_walk::Walk_Digits_And_Symbols, drunk_walk::Walk_Digits, drunk_walk::Walk_Symbols},
    };
    for (const Combined& c : combined) {
        ASSERT_EQ(c.whole.Length(), c.first.Length() + c.second.Length());
        for (int32_t k = 1; k <= c.first.Length(); ++k) {
            EXPECT_EQ(&c.whole.Entry(k), &c.first.Entry(k)) << k;
        }
        for (int32_t k = 1; k <= c.second.Length(); ++k) {
            EXPECT_EQ(&c.whole.Entry(c.first.Length() + k), &c.second.Entry(k)) << k;
        }
    }
    EXPECT_NE(&drunk_walk::Capital_Consonants.Entry(15), &drunk_walk::Capital_Consonants.Entry(16));
    EXPECT_EQ(drunk_walk::Capital_Consonants.Entry(16), "ng");
}

TEST(Piece_Tables, Letters_Are_Lower_Case_And_Capitalise_To_A_To_Z) {
    std::set<std::string> three_bytes;
    for (const Piece_Table* table : {&drunk_walk::All_Consonants, &drunk_walk::All_Vowels}) {
        for (int32_t k = 1; k <= table->Length(); ++k) {
            const std::string& piece = table->Entry(k);
            ASSERT_GE(piece.size(), 1u);
            ASSERT_LE(piece.size(), 3u);
            if (piece.size() == 3) three_bytes.insert(piece);
            for (const char c : piece) EXPECT_TRUE(c >= 'a' && c <= 'z') << piece;
        }
    }
    EXPECT_EQ(three_bytes, (std::set<std::string>{"tch", "sci"}));
    for (const Piece_Table* table :
         {&drunk_walk::Capital_Consonants, &drunk_walk::Capital_Vowels}) {
        for (int32_t k = 1; k <= table->Length(); ++k) {
            for (const char c : misc::To_Upper(table->Entry(k))) EXPECT_TRUE(c >= 'A' && c <= 'Z');
        }
    }
}

// Each piece is credited log2 of its table's length, duplicates counted.
TEST(Walk_State, Add_Piece_Credits_Log2_Of_The_Table_Length) {
    const std::pair<const Piece_Table*, float> rows[] = {
        {&drunk_walk::Capital_Consonants, Bits_28},
        {&drunk_walk::All_Consonants, Bits_35},
        {&drunk_walk::Capital_Vowels, Bits_10},
        {&drunk_walk::All_Vowels, Bits_20},
        {&drunk_walk::Walk_Digits, Bits_7},
        {&drunk_walk::Walk_Symbols, Bits_18},
        {&drunk_walk::Walk_Digits_And_Symbols, Bits_25},
    };
    for (const auto& [table, bits] : rows) {
        Scripted_Draws draws({0});
        Walk_State state;
        state.Add_Piece(*table, 0);
        EXPECT_EQ(state.Entropy, bits) << table->Length();
        EXPECT_EQ(draws.Taken(), 1u);
    }
}

// The piece is entry R mod N + 1 of the draw's low 31 bits; a piece going into
// a bag of L pieces is inserted before position R2 mod (L + 1) + 1.
TEST(Walk_State, Add_Piece_Indexes_By_Remainder_And_Inserts_At_A_Drawn_Place) {
    Scripted_Draws draws({
        0x8000'0000u + 24 + 28 * 3,  // entry 25 "tch"; the top bit is dropped
        3 + 10 * 7, 0,               // entry 4 "au", inserted before position 1
        14, 5,                       // entry 15 "ng", 5 mod 3 + 1 = position 3, appended
        8, 4,                        // entry 9 "ee", 4 mod 4 + 1 = position 1
        34, 0x8000'0003u,            // entry 35 "z", 3 mod 5 + 1 = position 4
    });
    Walk_State state;
    state.Add_Piece(drunk_walk::Capital_Consonants, 0, true);
    state.Add_Piece(drunk_walk::Capital_Vowels, 0);
    state.Add_Piece(drunk_walk::Capital_Consonants, 0, true);
    state.Add_Piece(drunk_walk::Capital_Vowels, 0, true);
    state.Add_Piece(drunk_walk::All_Consonants, 0);
    EXPECT_EQ(state.Piece_Bags[0], (std::deque<std::string>{"EE", "au", "TCH", "z", "NG"}));
    EXPECT_TRUE(state.Piece_Bags[1].empty());
    EXPECT_EQ(draws.Taken(), 9u);
}

TEST(Walk_State, Take_Piece_Moves_The_First_Piece_And_Skips_An_Empty_Bag) {
    Walk_State state;
    state.Piece_Bags[1] = {"ou", "E"};
    state.Take_Piece(2);
    state.Take_Piece(1);
    state.Take_Piece(0);
    state.Take_Piece(1);
    state.Take_Piece(1);
    EXPECT_EQ(state.Password, "ouE");
    EXPECT_TRUE(state.Piece_Bags[1].empty());
}

// A choice credits H(P) whatever P, and is a fair coin: even draws give True.
TEST(Walk_State, Random_Choice_Credits_H_Of_P_And_Follows_The_Draws_Parity) {
    struct Row {
        float p;
        float credit;
    };
    const Row rows[] = {{drunk_walk::P_Consonant_First, 0.8812909126281738f},
                        {drunk_walk::P_Both_Capital, 0.7219281196594238f},
                        {0.5f, 1.0f}};
    for (const Row& row : rows) {
        Scripted_Draws draws({0x8000'0001u, 0x8000'0002u});
        Walk_State state;
        EXPECT_FALSE(state.Random_Choice(row.p));
        EXPECT_EQ(state.Entropy, row.credit) << row.p;
        EXPECT_TRUE(state.Random_Choice(row.p));
        EXPECT_EQ(draws.Taken(), 2u);
    }
}

// Credits of the opening and of one round, each summed from zero in the order
// the generator makes them.
TEST(Walk_State, Opening_And_Round_Credits) {
    using Step = void (*)(Walk_State&);
    struct Row {
        const char* name;
        std::vector<Step> steps;
        float credit;
    };
    const Step choice_07 = [](Walk_State& s) { s.Random_Choice(drunk_walk::P_Consonant_First); };
    const Step choice_08 = [](Walk_State& s) { s.Random_Choice(drunk_walk::P_Both_Capital); };
    const Step choice_05 = [](Walk_State& s) { s.Random_Choice(0.5f); };
    const Step consonant = [](Walk_State& s) { s.Add_Piece(drunk_walk::All_Consonants, 0); };
    const Step vowel = [](Walk_State& s) { s.Add_Piece(drunk_walk::All_Vowels, 1); };
    const Step capital_consonant = [](Walk_State& s) {
        s.Add_Piece(drunk_walk::Capital_Consonants, 0, true);
    };
    const Step capital_vowel = [](Walk_State& s) {
        s.Add_Piece(drunk_walk::Capital_Vowels, 1, true);
    };
    const Row rows[] = {
        {"consonant-first opening", {choice_07, consonant, vowel}, 10.332502365112305f},
        {"vowel-first opening", {choice_07, vowel, consonant, vowel}, 14.654430389404297f},
        {"ordinary round", {consonant, vowel}, 9.451210975646973f},
        {"both capital", {choice_08, capital_consonant, capital_vowel}, 8.851211547851562f},
        {"vowel capital", {choice_08, choice_05, consonant, capital_vowel}, 10.173139572143555f},
        {"consonant capital",
         {choice_08, choice_05, capital_consonant, vowel},
         10.851211547851562f},
    };
    for (const Row& row : rows) {
        Scripted_Draws draws(std::vector<uint32_t>(16, 0));
        Walk_State state;
        for (const Step step : row.steps) step(state);
        EXPECT_EQ(state.Entropy, row.credit) << row.name;
    }
}

struct Walk_Request {
    int32_t target;
    Inclusion capitals, digits, symbols;
};

struct Walk_Row {
    const char* name;
    Walk_Request request;
    std::vector<uint32_t> draws;
    std::string password;
    float entropy;
    std::size_t taken;
};

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

void Expect_Walk(const Walk_Row& row) {
    SCOPED_TRACE(row.name);
    Scripted_Draws draws(row.draws);
    const Walk_Request& r = row.request;
    const auto result = drunk_walk::Generate(r.target, r.capitals, r.digits, r.symbols);
    EXPECT_EQ(result.Password, row.password);
    EXPECT_EQ(result.Entropy, row.entropy);
    EXPECT_EQ(draws.Taken(), row.taken);
}

// Every draw scripted: the opening, the capital rounds, the pieces, the places
// in the bags and the join all show in the password, and every draw is used.
TEST(Drunk_Walk, Passwords_Come_Out_As_The_Draws_Dictate) {
    const Walk_Row rows[] = {
        // Consonant first ("qu", "ai"); round 0: symbol "@", both capital, "tch"
        // as TCH before "qu", "ee" as EE after "ai"; round 1: digit "7" before
        // "@", "ng" between TCH and "qu", "u" after EE.
        {"consonant first, both capital",
         {20, MUST, MUST, MUST},
         {0, 28, 10, 15, 0x8000'0002u, 24 + 28 * 3, 0, 8, 1, 5, 0, 15, 4, 19, 2},
         "TCHai7ngEE@quu",
         35.612205505371094f,
         15},
        // Vowel first ("er", "sci", "oo" before "er"); round 0: the consonant
        // alone capital, "ng" as NG after "sci", "a" before "oo".
        {"vowel first, consonant capital",
         {20, MUST, NONE, NONE},
         {1, 9, 29, 16, 0, 3, 5, 14, 1, 40, 3},
         "asciooNGer",
         25.505640029907227f,
         11},
        // 10.333 + 8.851 = 19.184 bits, below 20: an ordinary round follows.
        {"both capital needs a second round",
         {20, MUST, NONE, NONE},
         {2, 27, 3, 4, 17, 1, 4, 0, 33, 2, 13, 1},
         "yAWPHiexau",
         28.634923934936523f,
         12},
        // All NONE: the loop still runs, twice after a consonant-first opening,
        // once after a vowel-first one.
        {"plain, consonant first",
         {20, NONE, NONE, NONE},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         "daycerghah",
         29.234926223754883f,
         11},
        {"plain, vowel first",
         {20, NONE, NONE, NONE},
         {1, 1, 2, 3, 4, 5, 6, 7, 8},
         "auffaeched",
         24.105642318725586f,
         9},
        // Four rounds: round 3 is a capital round again (AE, FF).
        {"second capital round",
         {60, MUST, MUST, MUST},
         {6, 33, 17, 9, 1,  23, 5, 2,  12, 4, 30, 7, 11, 3, 19,
          8, 25, 14, 0, 22, 13, 6, 27, 10, 2, 16, 5, 31, 1},
         "Pi/lAE4FFou9bie-xu",
         62.89190673828125f,
         29},
        // Every draw 0: a consonant-first opening, every capital round both
        // capital, every piece the first of its table and put at the front of
        // its bag. After 333 rounds the credit is exactly 3091.0, which
        // reaches the target: no 334th round follows. The bags hand the
        // pieces back last drawn first. Draws: the opening's coin and two
        // pieces, 111 capital rounds of 5 and 222 ordinary rounds of 4.
        {"reaches the target exactly",
         {3091, MUST, NONE, NONE},
         std::vector<uint32_t>(1446, 0),
         Repeated("babaBA", 111) + "ba",
         3091.0f,
         1446},
    };
    for (const Walk_Row& row : rows) Expect_Walk(row);
}

// Draws of 7 throughout: a vowel-first opening ("ed", "gh", "ed") and pieces
// that name their table: "2" from the digits, "-" from the symbols, "$" from
// the combined table, "GH" from the capital consonants.
TEST(Drunk_Walk, Extra_Piece_For_Every_Inclusion) {
    const std::vector<uint32_t> sevens(40, 7);
    const Walk_Row rows[] = {
        {"NONE NONE", {1, NONE, NONE, NONE}, sevens, "edghedghed", 24.105642318725586f, 9},
        {"NONE MAY", {1, NONE, NONE, MAY}, sevens, "edghed-ghed-ghed", 41.896705627441406f, 16},
        {"NONE MUST", {1, NONE, NONE, MUST}, sevens, "edghed-ghed-ghed", 41.896705627441406f, 16},
        {"MAY NONE", {1, NONE, MAY, NONE}, sevens, "edghed2ghed", 26.912996292114258f, 10},
        {"MAY MAY", {1, NONE, MAY, MAY}, sevens, "edghed$ghed$ghed", 42.844566345214844f, 16},
        {"MAY MUST", {1, NONE, MAY, MUST}, sevens, "edghed2ghed-ghed", 40.53413391113281f, 16},
        {"MUST NONE", {1, NONE, MUST, NONE}, sevens, "edghed2ghed", 26.912996292114258f, 10},
        {"MUST MAY", {1, NONE, MUST, MAY}, sevens, "edghed-ghed2ghed", 40.53413391113281f, 16},
        {"MUST MUST", {1, NONE, MUST, MUST}, sevens, "edghed-ghed2ghed", 40.53413391113281f, 16},
        // MAY capitals act as MUST: round 0 is a capital round.
        {"capitals MAY", {1, MAY, NONE, NONE}, sevens, "edghedGHed", 25.505640029907227f, 11},
    };
    for (const Walk_Row& row : rows) Expect_Walk(row);
}

std::size_t Count_Of(const std::string& text, std::string_view set) {
    std::size_t count = 0;
    for (const char c : text) count += set.find(c) != std::string_view::npos;
    return count;
}

// At 20 bits each mode makes a fixed number of rounds whatever the draws: two
// with symbols (one symbol, one digit), one with digits alone. Without digits
// a both-capital round 0 after a consonant-first opening falls short and takes
// a second round. The entropies are those of the six combinations of opening
// and capital round.
TEST(Drunk_Walk, Modes_At_20_Bits) {
    const std::string_view digits = "2345679";
    const std::string_view symbols = "$%&()*+-./:<=>?@^\xA3";
    struct Row {
        selvo::Mode mode;
        std::set<float> entropies;
        std::size_t digit_count, symbol_count;
    };
    const Row rows[] = {
        {selvo::Mode::DRUNK_WALK_CAPITALS_NUMERIC_SYMBOLS,
         {35.612205505371094f, 36.93413543701172f, 37.612205505371094f, 39.93413543701172f,
          41.256065368652344f, 41.93413543701172f},
         1,
         1},
        {selvo::Mode::DRUNK_WALK_CAPITALS_NUMERIC,
         {21.99106788635254f, 23.312997817993164f, 23.99106788635254f, 26.3129940032959f,
          27.634923934936523f, 28.3129940032959f},
         1,
         0},
        {selvo::Mode::DRUNK_WALK_CAPITALS,
         {28.634923934936523f, 20.50564193725586f, 21.183713912963867f, 23.50564193725586f,
          24.82756996154785f, 25.505640029907227f},
         0,
         0},
    };
    for (const Row& row : rows) {
        std::set<float> seen;
        for (int i = 0; i < 2000; ++i) {
            const auto result = selvo::Generate(row.mode, 20, selvo::Boolean::False);
            const std::string& text = result.Password;
            ASSERT_TRUE(row.entropies.count(result.Entropy)) << text << " " << result.Entropy;
            seen.insert(result.Entropy);
            EXPECT_EQ(Count_Of(text, digits), row.digit_count) << text;
            EXPECT_EQ(Count_Of(text, symbols), row.symbol_count) << text;
            EXPECT_GE(Count_Of(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 1u) << text;
        }
        // Each combination has a chance of 1/8 or 1/4: all six show in 2000.
        EXPECT_EQ(seen, row.entropies);
    }
}

// The choices are fair coins, not weighted by the credited P: the opening is
// consonant-first half the time, not 70 %; a capital round capitalises both
// pieces half the time, not 80 %, and otherwise the vowel or the consonant
// alone equally often. In DRUNK_WALK_CAPITALS at target 1 one round follows
// the opening, and the entropy names the opening and the kind of capital round.
TEST(Drunk_Walk, Choices_Are_Fair_Coins) {
    const float consonant_first[] = {19.183713912963867f, 20.50564193725586f, 21.183713912963867f};
    const float vowel_first[] = {23.50564193725586f, 24.82756996154785f, 25.505640029907227f};
    // Cells: opening (consonant, vowel) by capital round (both, not both).
    std::vector<int64_t> opening_by_both(4, 0);
    // Of the rounds that are not both capital: vowel alone, consonant alone.
    std::vector<int64_t> single(2, 0);
    for (int i = 0; i < 40000; ++i) {
        const float entropy =
            selvo::Generate(selvo::Mode::DRUNK_WALK_CAPITALS, 1, selvo::Boolean::False).Entropy;
        bool found = false;
        for (int kind = 0; kind < 3; ++kind) {
            for (int opening = 0; opening < 2; ++opening) {
                if (entropy != (opening == 0 ? consonant_first : vowel_first)[kind]) continue;
                found = true;
                ++opening_by_both[static_cast<std::size_t>(2 * opening + (kind == 0 ? 0 : 1))];
                if (kind > 0) ++single[static_cast<std::size_t>(kind - 1)];
            }
        }
        ASSERT_TRUE(found) << entropy;
    }
    // The bound keeps false failures below one in ten million per check; a 70 %
    // or 80 % weighting over 40000 calls puts the statistic in the thousands.
    const double statistic = Chi_Square_Uniform(opening_by_both);
    EXPECT_GT(Chi_Square_Tail(3, statistic), Statistical_Failure_Bound) << statistic;
    const double single_statistic = Chi_Square_Uniform(single);
    EXPECT_GT(Chi_Square_Tail(1, single_statistic), Statistical_Failure_Bound) << single_statistic;
}

// Every entry of a table is drawn equally often, and a new piece lands at each
// place of its bag equally often. Both use the remainder of a 31-bit draw,
// whose bias (a part in tens of millions) no sample of this size can see.
TEST(Walk_State, Pieces_And_Places_Are_Uniform) {
    const Piece_Table& table = drunk_walk::Walk_Digits_And_Symbols;
    std::vector<int64_t> pieces(static_cast<std::size_t>(table.Length()), 0);
    std::vector<int64_t> places(5, 0);
    for (int i = 0; i < 25 * 4000; ++i) {
        Walk_State state;
        state.Add_Piece(table, 2);
        for (int32_t k = 1; k <= table.Length(); ++k) {
            if (state.Piece_Bags[2][0] == table.Entry(k)) ++pieces[static_cast<std::size_t>(k - 1)];
        }
    }
    for (int i = 0; i < 5 * 20000; ++i) {
        Walk_State state;
        state.Piece_Bags[2] = {"a", "a", "a", "a"};
        state.Add_Piece(drunk_walk::Walk_Digits, 2);
        for (std::size_t place = 0; place < 5; ++place) {
            if (state.Piece_Bags[2][place] != "a") ++places[place];
        }
    }
    // The bound of stats.hpp: below one false failure in ten million each.
    const double piece_statistic = Chi_Square_Uniform(pieces);
    EXPECT_GT(Chi_Square_Tail(24, piece_statistic), Statistical_Failure_Bound) << piece_statistic;
    const double place_statistic = Chi_Square_Uniform(places);
    EXPECT_GT(Chi_Square_Tail(4, place_statistic), Statistical_Failure_Bound) << place_statistic;
}

// The dispatcher hands modes 7 to 9 to the generator with the target and the
// inclusions of their row, and ignores Split.
TEST(Drunk_Walk, Dispatcher_Rows) {
    struct Row {
        selvo::Mode mode;
        Inclusion digits, symbols;
    };
    const Row rows[] = {
        {selvo::Mode::DRUNK_WALK_CAPITALS_NUMERIC_SYMBOLS, MUST, MUST},
        {selvo::Mode::DRUNK_WALK_CAPITALS_NUMERIC, MUST, NONE},
        {selvo::Mode::DRUNK_WALK_CAPITALS, NONE, NONE},
    };
    std::vector<uint32_t> script;
    for (uint32_t i = 0; i < 200; ++i) script.push_back(i * 2654435761u);
    for (const Row& row : rows) {
        for (const int32_t target : {20, 160}) {
            selvo::Generation_Result direct;
            {
                Scripted_Draws draws(script);
                direct = drunk_walk::Generate(target, MUST, row.digits, row.symbols);
            }
            for (const auto split : {selvo::Boolean::False, selvo::Boolean::True}) {
                Scripted_Draws draws(script);
                const auto result = selvo::Generate(row.mode, target, split);
                EXPECT_EQ(result.Password, direct.Password) << static_cast<int>(row.mode);
                EXPECT_EQ(result.Entropy, direct.Entropy) << static_cast<int>(row.mode);
            }
        }
    }
}

TEST(Drunk_Walk_Death, Bad_Arguments_Are_Invalid_Data_Before_Any_Draw) {
    const auto bad = static_cast<Inclusion>(3);
    struct Row {
        int32_t target;
        Inclusion capitals, digits, symbols;
    };
    const Row rows[] = {
        {0, MUST, MUST, MUST}, {-20, NONE, NONE, NONE}, {20, bad, MUST, MUST},
        {20, MUST, bad, MUST}, {20, MUST, MUST, bad},
    };
    for (const Row& row : rows) {
        EXPECT_EXIT(
            {
                Forbid_Draws();
                drunk_walk::Generate(row.target, row.capitals, row.digits, row.symbols);
            },
            testing::ExitedWithCode(1),
            "^raised CONSTRAINT_ERROR : drunk_walk.cpp:[0-9]+ invalid data\n$");
    }
}

TEST(Drunk_Walk_Death, Indexes_Outside_A_Table_Or_The_Bags) {
    EXPECT_EXIT(drunk_walk::Walk_Digits.Entry(0), testing::ExitedWithCode(1),
                "drunk_walk.cpp:[0-9]+ index check failed");
    EXPECT_EXIT(drunk_walk::All_Consonants.Entry(36), testing::ExitedWithCode(1),
                "drunk_walk.cpp:[0-9]+ index check failed");
    EXPECT_EXIT(
        {
            Forbid_Draws();
            Walk_State().Add_Piece(drunk_walk::Walk_Digits, 3);
        },
        testing::ExitedWithCode(1), "drunk_walk.cpp:[0-9]+ index check failed");
}

}  // namespace
