// Character passwords: modes 0 to 6, characters drawn independently and
// uniformly from the mode's set, optionally in hyphen-joined groups.
#include <climits>

#include "entropy.hpp"
#include "internal_error.hpp"
#include "rng.hpp"
#include "selvo_generators.hpp"

namespace selvo {

namespace {

float Char_Bits(Mode mode) {
    return entropy::Bits_Of_Choice(static_cast<int32_t>(Mode_Charsets(mode).size()));
}

}  // namespace

std::pair<int32_t, int32_t> Group_Sizing(Mode mode, int32_t Group_Size, int32_t Entropy_Target) {
    VYR_CHECK(Group_Size >= 1, Invalid_Data);
    VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
    // The group's bits enter the division unrounded: Group_Size * Char_Bits
    // is exact in long double.
    const long double group_bits = static_cast<long double>(Group_Size) * Char_Bits(mode);
    const int32_t groups = entropy::Count_For_Target(Entropy_Target, group_bits);
    // (Group_Size + 1) * Groups - 1, each of the three steps checked before
    // its result is used: a group of 2**31 - 1 characters has no room for its
    // hyphen.
    int32_t step, total_length;
    const bool overflow = __builtin_add_overflow(Group_Size, 1, &step) ||
                          __builtin_mul_overflow(step, groups, &total_length) ||
                          __builtin_sub_overflow(total_length, 1, &total_length);
    VYR_CHECK(!overflow, Overflow);
    VYR_CHECK(total_length >= 1, Range);
    return {groups, total_length};
}

Counted_Result Random_Characters(Mode mode, int32_t Entropy_Target, bool Split) {
    VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
    const std::string& set = Mode_Charsets(mode);

    // All sizing comes first and draws nothing.
    int32_t group_size, groups, total_length;
    float group_bits;
    if (!Split) {
        const float char_bits = Char_Bits(mode);
        group_size = 1;
        groups = entropy::Count_For_Target(Entropy_Target, char_bits);
        total_length = groups;
        group_bits = char_bits;
    } else {
        const auto [g3, t3] = Group_Sizing(mode, 3, Entropy_Target);
        const auto [g4, t4] = Group_Sizing(mode, 4, Entropy_Target);
        // A tie goes to groups of four.
        if (t3 < t4) {
            group_size = 3, groups = g3, total_length = t3;
        } else {
            group_size = 4, groups = g4, total_length = t4;
        }
        group_bits = entropy::Times(group_size, Char_Bits(mode));
    }

    // One draw per character, in the order of the characters; hyphens are
    // placed, not drawn.
    const int32_t set_length = static_cast<int32_t>(set.size());
    std::string password(static_cast<std::size_t>(total_length), '\0');
    std::size_t position = 0;
    for (int32_t group = 1; group <= groups; ++group) {
        for (int32_t i = 0; i < group_size; ++i) {
            password[position++] = Char_At(set, rng::Random_Range(1, set_length));
        }
        if (Split && group != groups) password[position++] = '-';
    }
    VYR_CHECK(position == password.size(), Index);

    return {std::move(password), groups, entropy::Times(groups, group_bits)};
}

}  // namespace selvo
