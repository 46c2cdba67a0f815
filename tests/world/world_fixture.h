// The test world as a fixture. The world itself stands apart because the benchmarks use it too.
#pragma once

#include <gtest/gtest.h>

#include "world/test_world.h"

namespace tarnvik {

class TWorldFixture : public testing::Test, public TTestWorld {};

}  // namespace tarnvik
