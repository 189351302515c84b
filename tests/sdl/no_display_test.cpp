// no_display_test.cpp: without a display the host does not start, rather than run on a driver that
// shows nothing and wait for input that cannot come.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/host/sdl/sdl_host.h"

namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        hadValue_ = old != nullptr;
        if (hadValue_) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (hadValue_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    bool hadValue_ = false;
    std::string old_;
};

TEST(NoDisplay, TheHostDoesNotStartOnADriverThatShowsNothing) {
    ScopedEnvironment display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    EXPECT_FALSE(host::sdl::Start());
}

TEST(NoDisplay, ADisplayThatIsNotThereIsNamed) {
    ScopedEnvironment display("DISPLAY", ":97531"), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    ASSERT_FALSE(host::sdl::Start());
    const std::string reason = host::sdl::StartFailure();
    EXPECT_NE(reason.find("DISPLAY=:97531"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("is not set"), std::string::npos) << reason;
}

TEST(NoDisplay, AnInvisibleDriverAskedForByNameIsTaken) {
    ScopedEnvironment display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", "offscreen");
    ASSERT_TRUE(host::sdl::Start());
    host::sdl::Stop();
}

}  // namespace
