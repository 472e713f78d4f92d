// The simple password: two capitals, five lower-case letters, two digits and
// a symbol from the reduced sets, shuffled; split as four, two and four.
#include "entropy.hpp"
#include "internal_error.hpp"
#include "rng.hpp"
#include "selvo_generators.hpp"

namespace selvo {

Generation_Result Generate_Simple_Password(bool Split) {
    const int32_t length = Split ? 12 : 10;

    // Only the ten character choices carry entropy; their order and the
    // hyphens add nothing.
    float bits = entropy::Times(2, Upper_Bits);
    bits = entropy::Add(bits, entropy::Times(5, Lower_Bits));
    bits = entropy::Add(bits, entropy::Times(2, Clear_Digit_Bits));
    bits = entropy::Add(bits, Symbol_Bits);

    // The pool in draw order: capitals at 1 and 2, lower-case letters at 3 to
    // 7, digits at 8 and 9, the symbol at 10.
    std::string pool;
    pool.reserve(10);
    for (int i = 0; i < 2; ++i) pool += Char_At(Clear_Upper_Set, Upper_Gen());
    for (int i = 0; i < 5; ++i) pool += Char_At(Clear_Lower_Set, Lower_Gen());
    for (int i = 0; i < 2; ++i) pool += Char_At(Clear_Digit_Set, Clear_Digit_Gen());
    pool += Char_At(Symbol_Set, Symbol_Gen());

    std::string output(static_cast<std::size_t>(length), '\0');
    if (Split) output[4] = output[7] = '-';

    // Each step takes a uniform pick of the characters left, so every order
    // of the ten is equally likely; the last step (N = 1) draws nothing.
    int32_t p = 1;
    while (!pool.empty()) {
        const int32_t n = static_cast<int32_t>(pool.size());
        const int32_t k = rng::Random_Range(1, n);
        VYR_CHECK(p <= length, Index);
        output[static_cast<std::size_t>(p - 1)] = Char_At(pool, k);
        pool.erase(static_cast<std::size_t>(k - 1), 1);
        p += (Split && (p + 1 == 5 || p + 1 == 8)) ? 2 : 1;
    }

    return {std::move(output), bits};
}

}  // namespace selvo
