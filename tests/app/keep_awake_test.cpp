// The stand stays awake: in kiosk mode the program asks the desktop's
// screen saver over the session bus to hold off from its start to its end,
// and does not when the screen saver is allowed or outside kiosk mode. The
// bus is a private dbus-daemon of the test's own with a fake screen saver
// on it (fake_screensaver.py), both started and ended by the test.
#include "app_fixture.h"

#include "app/kiosk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A private session bus with the fake screen saver on it, for one test.
class fake_session_bus {
public:
    fake_session_bus()
    {
        char pattern[] = "/tmp/tav3demo-bus.XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return;
        dir_ = pattern;
        log_ = dir_ + "/saver.log";
        // The daemon forks and says its address and process on one line each.
        FILE* out = popen(("dbus-daemon --session --address=unix:tmpdir=" + dir_ +
                           " --fork --print-address=1 --print-pid=1")
                              .c_str(),
                          "r");
        if (out == nullptr)
            return;
        char line[512] = "";
        if (std::fgets(line, sizeof line, out) != nullptr)
            address_ = std::string(line, std::strcspn(line, "\n"));
        if (std::fgets(line, sizeof line, out) != nullptr)
            daemon_ = static_cast<pid_t>(std::atol(line));
        pclose(out);
        if (address_.empty())
            return;
        saver_ = fork();
        if (saver_ == 0) {
            setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
            execl("/usr/bin/python3", "python3", FAKE_SCREENSAVER, log_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Real time, not the toolkit's clock: another process takes its name.
        for (int i = 0; i < 200 && lines().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The program finds the bus where a desktop session puts it.
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }

    ~fake_session_bus()
    {
        if (saver_ > 0) {
            kill(saver_, SIGTERM);
            waitpid(saver_, nullptr, 0);
        }
        if (daemon_ > 0)
            kill(daemon_, SIGTERM);
        if (!dir_.empty())
            std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    fake_session_bus(const fake_session_bus&) = delete;
    fake_session_bus& operator=(const fake_session_bus&) = delete;

    // What the fake screen saver was asked, a line a call after "ready".
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

private:
    std::string dir_;
    std::string log_;
    std::string address_;
    pid_t daemon_ = 0;
    pid_t saver_ = 0;
};

struct awake_case {
    const char* name;
    bool kiosk;
    bool allow_screensaver;
    std::vector<std::string> while_running; // the fake's lines while the show runs
    std::vector<std::string> at_end;        // and once it has ended
};

void PrintTo(const awake_case& c, std::ostream* os)
{
    *os << c.name;
}

const std::string asked = "Inhibit Tav3Demo|Running unattended 42";

const awake_case cases[] = {
    {"kiosk", true, false, {"ready", asked}, {"ready", asked, "UnInhibit 42"}},
    {"kiosk_allowing_the_screensaver", true, true, {"ready"}, {"ready"}},
    {"window", false, false, {"ready"}, {"ready"}},
};

// The fake bus comes before the task window, which the fixture opens with
// the flags the main routine passes for the case.
class KeepAwakeTest : public AppTest, public testing::WithParamInterface<awake_case> {
protected:
    std::unique_ptr<fake_session_bus> bus;

    void SetUp() override
    {
        bus = std::make_unique<fake_session_bus>();
        ASSERT_EQ(bus->lines(), std::vector<std::string>{"ready"}) << "no fake screen saver on a private bus";
        kiosk_configure(GetParam().kiosk, 0);
        kiosk_allow_screensaver(GetParam().allow_screensaver);
        AppTest::SetUp();
    }

    std::uint32_t open_flags() const override { return kiosk_app_flags(); }

    void TearDown() override
    {
        AppTest::TearDown();
        kiosk_configure(false, 0);
        bus.reset();
    }
};

TEST_P(KeepAwakeTest, AsksTheScreenSaverToHoldOffFromTheStartToTheEnd)
{
    // The start's call is not waited for: it is there once the bus took it.
    for (int i = 0; i < 100 && bus->lines() != GetParam().while_running; ++i) {
        tk_test_process_events();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(bus->lines(), GetParam().while_running);
    tk_test_advance_clock(3 * 14 * 20000); // three rounds of the show: nothing more is asked
    EXPECT_EQ(bus->lines(), GetParam().while_running);
    tk_test_app_close();
    EXPECT_EQ(bus->lines(), GetParam().at_end);
}

INSTANTIATE_TEST_SUITE_P(keep_awake, KeepAwakeTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<awake_case>& info) { return info.param.name; });

} // namespace
