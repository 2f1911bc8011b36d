// Base fixture of the X11 tests: a private Xvfb and the test's own XTest connection to it; skipped where
// Xvfb is not installed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/XvfbServer.h"

namespace Kelvorn::guikit::test {

class XvfbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XvfbDisplay::isInstalled())
            GTEST_SKIP() << "Xvfb is not installed";
        std::string failure;
        ASSERT_TRUE(xvfb.start(failure)) << failure;
        control = xvfb.control();
    }
    // After XvfbTest::SetUp in a derived SetUp: false when the test was skipped or the server failed.
    bool xvfbReady() const { return !IsSkipped() && !HasFatalFailure(); }

    XvfbDisplay xvfb; // first in, last out: the server outlives everything a derived fixture holds
    Display* control = nullptr;
};

} // namespace Kelvorn::guikit::test
