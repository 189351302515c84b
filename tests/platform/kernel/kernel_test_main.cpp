// kernel_test_main.cpp: runs the kernel tests with HOME and XDG_CONFIG_HOME in a temporary folder,
// so that no test can reach the real settings folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/platform/kernel/temp_folder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TempFolder home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    return RUN_ALL_TESTS();
}
