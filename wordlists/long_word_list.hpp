// The long word list, and the table type that both word lists share.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace long_word_list {

// A read-only table of words indexed from 1 to its length. It is filled once
// at start-up, each word a string of its own, and never changed or released.
// Until it is filled it has no entries, so every index fails its check.
class Word_List {
  public:
    int32_t First() const { return 1; }
    int32_t Last() const { return last; }

    // The word at Index; an index outside First to Last is an internal error
    // ("index check failed").
    const std::string& Word(int32_t Index) const;

    // Lays the words down in index order: text holds them one after another,
    // lengths gives the length of each. Start-up only: the instances are
    // handed out as const, so no reader can refill them.
    void Fill(std::string_view text, std::span<const unsigned char> lengths);

  private:
    const std::string* words = nullptr;
    int32_t last = 0;
};

// 23378 words of 3 to 9 characters, every EFF word among them, in
// alphabetical order with letter case folded and hyphens disregarded.
extern const Word_List& Long_Words;

// Start-up: fills Long_Words. Runs once, after the random source and the
// drunk-walk tables and before the EFF list; draws nothing, reads no file.
void Long_Word_List_Elab();

}  // namespace long_word_list
