/*
 * Checks how acceleration readings reach a handler and which update intervals are accepted. The
 * device state is static and outlives a test, so the fixture installs a recording handler and
 * afterwards removes it and switches the sensor off.
 */
#include "engine/platform/Device.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using eng::Acceleration;
using eng::Device;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::setAccelerationHandler([this](const Acceleration& reading) { received.push_back(reading); });
    }
    void TearDown() override {
        // The handler captures the fixture or a test's local variable, so it must not stay
        // installed after they are gone.
        Device::setAccelerationHandler(nullptr);
        Device::setAccelerometerEnabled(false);
    }

    std::vector<Acceleration> received;
};

TEST_F(DeviceTest, ReadingsReachTheHandlerOnlyWhileEnabled) {
    Device::injectAcceleration({0.1, 0.0, -1.0, 1.0});
    Device::setAccelerometerEnabled(true);
    EXPECT_TRUE(Device::isAccelerometerEnabled());
    Device::injectAcceleration({0.95, 0.5, -1.0, 2.0});
    Device::setAccelerometerEnabled(false);
    Device::injectAcceleration({0.3, 0.0, -1.0, 3.0});

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].x, 0.95);
    EXPECT_EQ(received[0].y, 0.5);
    EXPECT_EQ(received[0].z, -1.0);
    EXPECT_EQ(received[0].timestamp, 2.0);
}

TEST_F(DeviceTest, NoHandlerDropsReadingsAndAHandlerMayReplaceItself) {
    Device::setAccelerometerEnabled(true);
    Device::setAccelerationHandler(nullptr);
    Device::injectAcceleration({1.0, 0.0, 0.0, 0.0});

    int calls = 0;
    // The first reading adds 1 and installs the second handler, and the next reading adds 10,
    // which makes 11. A handler may therefore be replaced while it is running.
    Device::setAccelerationHandler([&calls](const Acceleration&) {
        ++calls;
        Device::setAccelerationHandler([&calls](const Acceleration&) { calls += 10; });
    });
    Device::injectAcceleration({});
    Device::injectAcceleration({});
    EXPECT_EQ(calls, 11);
}

TEST(DeviceInterval, KeepsPositiveIntervalsOnly) {
    Device::setAccelerometerInterval(0.05f);
    // NaN compares false with everything, so a test for "zero or less" would let it through.
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Device::setAccelerometerInterval(bad);
    }
    EXPECT_FLOAT_EQ(Device::getAccelerometerInterval(), 0.05f);
}

} // namespace
