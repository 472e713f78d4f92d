/*
 * Replays a vector of 32-bit values through rng::testing::Set_Draw_Source, keeping the script and
 * its cursor in file-scope state, so a second Scripted_Draws replaces the first one's script. The
 * destructor sets the source back to null.
 */
#include "scripted_draws.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "rng.hpp"

namespace {

std::vector<uint32_t> script;
std::size_t taken = 0;

uint32_t Next_Draw() {
    // An overrun still advances taken, so Taken exceeds the script length while Left stays 0.
    if (taken >= script.size()) {
        ADD_FAILURE() << "the generator asked for more than the " << script.size()
                      << " scripted draws";
        ++taken;
        return 0;
    }
    return script[taken++];
}

uint32_t Forbidden_Draw() {
    std::fputs("DRAWN\n", stderr);
    std::_Exit(99);
}

}  // namespace

Scripted_Draws::Scripted_Draws(std::vector<uint32_t> draws) {
    script = std::move(draws);
    taken = 0;
    rng::testing::Set_Draw_Source(Next_Draw);
}

Scripted_Draws::~Scripted_Draws() {
    rng::testing::Set_Draw_Source(nullptr);
}

std::size_t Scripted_Draws::Taken() const {
    return taken;
}

std::size_t Scripted_Draws::Left() const {
    return taken >= script.size() ? 0 : script.size() - taken;
}

void Forbid_Draws() {
    rng::testing::Set_Draw_Source(Forbidden_Draw);
}
