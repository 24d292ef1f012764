// The fixture for tests that read the definition tables: `using Sheep = LibrariesTest;`, then `TEST_F(Sheep, ...)`.
#pragma once

#include "app/InitLibraries.h"
#include "world/Toolbox.h"

#include <gtest/gtest.h>

/// Starts with every library filled and every generator seeded.
class LibrariesTest : public testing::Test {
protected:
    LibrariesTest() {
        InitLibraries::initLibs();
        Toolbox::seedAll(1);
    }
};
