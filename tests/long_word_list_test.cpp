/*
 * Checks the long word list through its First, Last and Word accessors: its bounds and end words,
 * how many words have each length, which characters may appear, its sort order under a key that
 * drops hyphens and folds capitals, that it holds the EFF list, that no word matches the blocklist
 * file, the bits it credits per word, and that an index outside the bounds ends the process. The
 * helpers copy the list into a vector and derive keys and length counts from it. The tests only
 * read the lists and share no state.
 */
#include "long_word_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "eff_word_list.hpp"
#include "entropy.hpp"

namespace {

using eff_word_list::EFF_Words;
using long_word_list::Long_Words;
using long_word_list::Word_List;

// Walks First to Last inclusive, so position i of the vector holds Word(First + i); the neighbour
// comparisons below depend on this order.
std::vector<std::string> All(const Word_List& list) {
    std::vector<std::string> words;
    for (int32_t i = list.First(); i <= list.Last(); ++i) words.push_back(list.Word(i));
    return words;
}

// The order key: hyphens deleted, capitals folded.
std::string Key(std::string word) {
    std::erase(word, '-');
    for (char& c : word) {
        // Only ASCII A to Z is folded, so "iTunes" keys as "itunes" and "yo-yo" as "yoyo".
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return word;
}

// A word is plain when it has no hyphen and no capital, that is, when it is already its own key.
bool Plain(const std::string& word) {
    return Key(word) == word;
}

bool Lower(char c) {
    return c >= 'a' && c <= 'z';
}

// Counts words by byte length, so a hyphen counts: "drop-down" is 9.
std::map<std::size_t, int> Lengths(const std::vector<std::string>& words) {
    std::map<std::size_t, int> lengths;
    for (const std::string& word : words) ++lengths[word.size()];
    return lengths;
}

TEST(Long_Words, Bounds_Ends_And_Lengths) {
    ASSERT_EQ(Long_Words.First(), 1);
    ASSERT_EQ(Long_Words.Last(), 23378);
    EXPECT_EQ(Long_Words.Word(1), "aardvark");
    EXPECT_EQ(Long_Words.Word(23378), "zymurgy");
    // The counts sum to 23378, so every word is 3 to 9 bytes long.
    const std::map<std::size_t, int> expected = {{3, 82},   {4, 2051}, {5, 3184}, {6, 4757},
                                                 {7, 5757}, {8, 5990}, {9, 1557}};
    EXPECT_EQ(Lengths(All(Long_Words)), expected);
}

TEST(Long_Words, Alphabet_Hyphens_And_Capitals) {
    std::vector<std::string> hyphenated, mixed_case;
    for (const std::string& word : All(Long_Words)) {
        // First and last characters must be lower-case, so hyphens and capitals can only be inner.
        EXPECT_TRUE(Lower(word.front()) && Lower(word.back())) << word;
        for (const char c : word) {
            // B, M, P and T are the only capitals allowed anywhere.
            const bool capital = c == 'B' || c == 'M' || c == 'P' || c == 'T';
            EXPECT_TRUE(Lower(c) || c == '-' || capital) << word;
        }
        if (word.find('-') != std::string::npos) hyphenated.push_back(word);
        if (std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            mixed_case.push_back(word);
        }
    }
    EXPECT_EQ(hyphenated, (std::vector<std::string>{"drop-down", "felt-tip", "t-shirt", "yo-yo"}));
    EXPECT_EQ(mixed_case,
              (std::vector<std::string>{"eBay", "eMusic", "iPad", "iPhone", "iPod", "iTunes"}));
}

// Sorting by the key with plain words first gives the list. Exactly six pairs
// share a key, the plain twin first, so "eMusic" has no twin; no two entries
// are equal.
TEST(Long_Words, Ascend_By_Key_With_The_Plain_Twin_First) {
    const std::vector<std::string> words = All(Long_Words);
    std::vector<std::pair<std::string, std::string>> equal_keys;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& a = words[i];
        const std::string& b = words[i + 1];
        // Equal keys pass only when the plain word comes first; two plain words with one key would
        // fail, since both are plain.
        const bool ascending = Key(a) < Key(b) || (Key(a) == Key(b) && Plain(a) && !Plain(b));
        EXPECT_TRUE(ascending) << a << " " << b;
        if (Key(a) == Key(b)) equal_keys.emplace_back(a, b);
    }
    const std::vector<std::pair<std::string, std::string>> twins = {
        {"ebay", "eBay"}, {"ipad", "iPad"},     {"iphone", "iPhone"},
        {"ipod", "iPod"}, {"itunes", "iTunes"}, {"yoyo", "yo-yo"},
    };
    EXPECT_EQ(equal_keys, twins);
    // The set is smaller than the vector only if some word repeats.
    EXPECT_EQ(std::unordered_set<std::string>(words.begin(), words.end()).size(), words.size());
}

TEST(Long_Words, Byte_Order_Fails_At_Exactly_Nine_Pairs) {
    const std::vector<std::string> words = All(Long_Words);
    std::vector<std::pair<std::string, std::string>> reversed;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        // Byte order puts '-' and capitals below lower-case letters, so besides the six twins it
        // breaks where one meets a lower-case letter at the first difference: "drop-down" against
        // "dropbox", "eMusic" against "emulsion", "t-shirt" against "tsarist".
        if (!(words[i] < words[i + 1])) reversed.emplace_back(words[i], words[i + 1]);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"dropbox", "drop-down"}, {"ebay", "eBay"},       {"emulsion", "eMusic"},
        {"ipad", "iPad"},         {"iphone", "iPhone"},   {"ipod", "iPod"},
        {"itunes", "iTunes"},     {"tsarist", "t-shirt"}, {"yoyo", "yo-yo"},
    };
    EXPECT_EQ(reversed, expected);
}

TEST(Long_Words, Hold_Every_EFF_Word_And_Others_Of_4_To_8_Letters) {
    const std::vector<std::string> eff = All(EFF_Words);
    const std::unordered_set<std::string> eff_set(eff.begin(), eff.end());
    const std::vector<std::string> words = All(Long_Words);
    const std::unordered_set<std::string> long_set(words.begin(), words.end());
    for (const std::string& word : eff) EXPECT_TRUE(long_set.contains(word)) << word;

    std::vector<std::string> others;
    for (const std::string& word : words) {
        if (!eff_set.contains(word)) others.push_back(word);
    }
    // These sum to 15602, leaving 23378 - 15602 = 7776 words that are EFF words.
    const std::map<std::size_t, int> expected = {
        {4, 1584}, {5, 2256}, {6, 3385}, {7, 4166}, {8, 4211}};
    EXPECT_EQ(Lengths(others), expected);  // so every entry of 3 or 9 is an EFF word
    for (const std::string& word : others) {
        // Added words carry no hyphen, so the four hyphenated words all come from the EFF list.
        EXPECT_EQ(word.find('-'), std::string::npos) << word;
    }
}

// The committed blocklist: whole words, "stem*" and "*stem*" entries, '#'
// starting a comment. No entry of the list is a word it names, and no word
// added to the EFF words begins with or holds one of its stems.
TEST(Long_Words, Hold_No_Blocked_Word) {
    std::ifstream file(VYR_BLOCKLIST);
    ASSERT_TRUE(file) << VYR_BLOCKLIST;
    std::unordered_set<std::string> blocked;
    std::vector<std::string> prefixes, infixes;
    for (std::string line; std::getline(file, line);) {
        // Drops everything from the first '#'; with no '#' the whole line is kept. The rest splits
        // on whitespace.
        std::istringstream entries(line.substr(0, line.find('#')));
        for (std::string entry; entries >> entry;) {
            const bool ends_with_star = entry.back() == '*';
            // A stem must be non-empty: a lone "*" is kept as a whole word, "**" becomes the
            // prefix "*", and "*stem" without a closing star is a whole word.
            if (entry.front() == '*' && ends_with_star && entry.size() > 2) {
                infixes.push_back(entry.substr(1, entry.size() - 2));
            } else if (ends_with_star && entry.size() > 1) {
                prefixes.push_back(entry.substr(0, entry.size() - 1));
            } else {
                blocked.insert(entry);
            }
        }
    }
    // Requires all three kinds, so an empty or misparsed file cannot pass with nothing to check.
    ASSERT_GT(blocked.size(), 100u);
    ASSERT_FALSE(prefixes.empty());
    ASSERT_FALSE(infixes.empty());

    const std::vector<std::string> eff = All(EFF_Words);
    const std::unordered_set<std::string> eff_set(eff.begin(), eff.end());
    for (const std::string& word : All(Long_Words)) {
        EXPECT_FALSE(blocked.contains(word)) << word;
        // Whole words are tested against every word, but the stem tests skip EFF words.
        if (eff_set.contains(word)) continue;
        for (const std::string& stem : prefixes) EXPECT_FALSE(word.starts_with(stem)) << word;
        for (const std::string& stem : infixes) {
            EXPECT_EQ(word.find(stem), std::string::npos) << word;
        }
    }
}

TEST(Long_Words, Each_Word_Carries_The_Bits_Of_One_Of_23378) {
    // 23378 choices; the float is compared exactly, so any change in its rounding fails this test.
    const float bits = entropy::Bits_Of_Choice(Long_Words.Last() - Long_Words.First() + 1);
    EXPECT_EQ(bits, 14.5128641f);
}

TEST(Long_Words_Death, An_Index_Outside_The_Bounds_Is_An_Index_Check) {
    // 0 and 23379 lie just outside 1 to 23378; the process must exit with code 1 and print exactly
    // this line.
    EXPECT_EXIT(Long_Words.Word(0), testing::ExitedWithCode(1),
                "^raised CONSTRAINT_ERROR : long_word_list.cpp:[0-9]+ index check failed\n$");
    EXPECT_EXIT(Long_Words.Word(23379), testing::ExitedWithCode(1),
                "^raised CONSTRAINT_ERROR : long_word_list.cpp:[0-9]+ index check failed\n$");
}

}  // namespace
