#include <gtest/gtest.h>

#include "startup.hpp"

// The generation start-up runs after gtest takes its flags and before any test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    startup::Generation_Elab();
    return RUN_ALL_TESTS();
}
