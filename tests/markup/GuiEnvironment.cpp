#include <gtest/gtest.h>

#include "platform/Application.h"

namespace {

// Drawing text needs the window system's font machinery, which the platform starts on request.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Application::EnsureInstance(); }
};

const ::testing::Environment* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
