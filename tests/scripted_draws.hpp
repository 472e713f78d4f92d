// A scripted random source for tests: replays a fixed list of raw 32-bit
// draws in place of the operating system's generator and counts how many were
// taken, so a test can assert both the password and the exact draws it used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Scripted_Draws {
  public:
    explicit Scripted_Draws(std::vector<uint32_t> draws);
    ~Scripted_Draws();
    Scripted_Draws(const Scripted_Draws&) = delete;
    Scripted_Draws& operator=(const Scripted_Draws&) = delete;

    // Draws taken so far.
    std::size_t Taken() const;
    // Draws not yet taken.
    std::size_t Left() const;
};

// Installs a source that fails the test process (exit status 99, "DRAWN" on
// standard error) at the first draw: for death tests that must end before
// anything is drawn.
void Forbid_Draws();
