#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

#include "platform/Platform.h"

namespace {

// Text needs the window system's font machinery, which the platform starts on request.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Platform::EnsureApplication(); }
};

const ::testing::Environment* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
