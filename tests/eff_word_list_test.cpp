/*
 * Checks the word list behind EFF_Words: its index bounds, the lengths and characters of its
 * words, fixed words at known indices, strict byte order with no prefixes, the hyphenated words,
 * the entropy of one choice and the exit on a bad index. Each test reads words through Word() over
 * the indices First() to Last().
 */
#include "eff_word_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "entropy.hpp"

namespace {

using eff_word_list::EFF_Words;

TEST(EFF_Words, Bounds_Lengths_And_Characters) {
    ASSERT_EQ(EFF_Words.First(), 1);
    ASSERT_EQ(EFF_Words.Last(), 7776);
    std::map<std::size_t, int> lengths;
    std::size_t characters = 0;
    // Both bounds are inclusive, so this visits all 7776 indices.
    for (int32_t i = EFF_Words.First(); i <= EFF_Words.Last(); ++i) {
        const std::string& word = EFF_Words.Word(i);
        ++lengths[word.size()];
        characters += word.size();
        const bool letters_and_hyphens = std::all_of(
            word.begin(), word.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
        EXPECT_TRUE(letters_and_hyphens) << i << " " << word;
        // The first character must be a letter, so no word may start with a hyphen.
        EXPECT_TRUE(word.front() >= 'a' && word.front() <= 'z') << i << " " << word;
    }
    // The counts add up to 7776 and cover lengths 3 to 9. Weighted by length, 3*82 + 4*467 + 5*928
    // + 6*1372 + 7*1591 + 8*1779 + 9*1557 gives the 54368 characters checked below.
    const std::map<std::size_t, int> expected = {{3, 82},   {4, 467},  {5, 928}, {6, 1372},
                                                 {7, 1591}, {8, 1779}, {9, 1557}};
    EXPECT_EQ(lengths, expected);
    EXPECT_EQ(characters, 54368u);
}

TEST(EFF_Words, Anchors) {
    const std::pair<int32_t, const char*> anchors[] = {
        // The ends of the six blocks of 1296 (six to the fourth power).
        {1, "abacus"},
        {1296, "copilot"},
        {1297, "coping"},
        {2592, "five"},
        {2593, "flaccid"},
        {3888, "massive"},
        {3889, "mastiff"},
        {5184, "refold"},
        {5185, "reforest"},
        {6480, "subdued"},
        {6481, "subduing"},
        {7776, "zoom"},
        // The hyphen is part of the word and sorts before every letter.
        {2009, "drop-down"},
        {2528, "felt-tip"},
        {6640, "t-shirt"},
        {7748, "yo-yo"},
        {7749, "yodel"},
        {7752, "yonder"},
        {7753, "yoyo"},
    };
    for (const auto& [index, word] : anchors) {
        EXPECT_EQ(EFF_Words.Word(index), word) << index;
    }
}

// In a list in strictly ascending byte order, a word that begins another
// begins the one right after it, so comparing neighbours finds every prefix.
TEST(EFF_Words, Strictly_Ascending_By_Byte_With_No_Word_The_Start_Of_Another) {
    for (int32_t i = EFF_Words.First(); i < EFF_Words.Last(); ++i) {
        const std::string& word = EFF_Words.Word(i);
        const std::string& next = EFF_Words.Word(i + 1);
        // std::string compares bytes, so '-' (0x2D) sorts before 'a'; that is why yo-yo comes
        // before yodel.
        EXPECT_LT(word, next) << i;
        EXPECT_FALSE(next.starts_with(word)) << i << " " << word << " " << next;
    }
}

TEST(EFF_Words, Four_Words_Have_One_Hyphen_And_Only_Yoyo_Stands_Without) {
    std::vector<std::string> hyphenated;
    std::vector<std::string> words;
    for (int32_t i = EFF_Words.First(); i <= EFF_Words.Last(); ++i) {
        const std::string& word = EFF_Words.Word(i);
        words.push_back(word);
        const auto hyphens = std::count(word.begin(), word.end(), '-');
        if (hyphens > 0) {
            EXPECT_EQ(hyphens, 1) << word;
            hyphenated.push_back(word);
        }
    }
    EXPECT_EQ(hyphenated, (std::vector<std::string>{"drop-down", "felt-tip", "t-shirt", "yo-yo"}));
    std::vector<std::string> joined_in_list;
    // Taken by value, so erasing the hyphen leaves hyphenated unchanged: drop-down becomes
    // dropdown, felt-tip becomes felttip, and so on.
    for (std::string word : hyphenated) {
        std::erase(word, '-');
        // binary_search needs words in ascending order, which the byte-order test checks; of the
        // four joined forms only yoyo, at 7753, is found.
        if (std::binary_search(words.begin(), words.end(), word)) joined_in_list.push_back(word);
    }
    EXPECT_EQ(joined_in_list, std::vector<std::string>{"yoyo"});
}

TEST(EFF_Words, Each_Word_Carries_The_Bits_Of_One_Of_7776) {
    // Last() - First() + 1 is the number of words, 7776.
    const float bits = entropy::Bits_Of_Choice(EFF_Words.Last() - EFF_Words.First() + 1);
    // EXPECT_EQ compares the floats exactly. 12.9248123 is log2 of 7776, which is five times log2
    // of 6 (about 2.585), since 7776 is 6 to the fifth.
    EXPECT_EQ(bits, 12.9248123f);
}

TEST(EFF_Words_Death, An_Index_Outside_The_Bounds_Is_An_Index_Check) {
    // EXPECT_EXIT runs the call in a child process and needs exit code 1 plus a stderr message
    // matching the pattern anchored at both ends; 0 is one below First().
    EXPECT_EXIT(EFF_Words.Word(0), testing::ExitedWithCode(1),
                "^raised CONSTRAINT_ERROR : long_word_list.cpp:[0-9]+ index check failed\n$");
    // 7777 is one past Last().
    EXPECT_EXIT(EFF_Words.Word(7777), testing::ExitedWithCode(1),
                "^raised CONSTRAINT_ERROR : long_word_list.cpp:[0-9]+ index check failed\n$");
}

}  // namespace
