// The resource table the program hands over: lookups read whichever table
// was handed over last, and without one they find nothing.
#include "resources/tav3demo_resources.h"
#include "toolkit/tk_app.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr std::array<tk_res_string, 2> strings{{{5, "five"}, {9, "a longer text"}}};
constexpr tk_resource_table small_table{strings.data(), strings.size(), nullptr, 0,
                                        nullptr, 0, nullptr, 0};

class resources_fixture : public testing::Test {
protected:
    // The other tests of the program read the program's own table.
    void TearDown() override { tk_resources_use(&tav3demo_resources); }

    std::string load(std::int32_t id, int size = 64)
    {
        std::array<char, 64> buf{};
        buf.fill('x');
        if (tk_string_load(id, buf.data(), size) == nullptr)
            return "<null>";
        return buf.data();
    }
};

TEST_F(resources_fixture, lookups_read_the_table_handed_over)
{
    tk_resources_use(&small_table);
    EXPECT_EQ(load(5), "five");
    EXPECT_EQ(load(9, 7), "a long"); // cut to the buffer, terminated
    EXPECT_EQ(load(6), "");          // no such string
}

TEST_F(resources_fixture, without_a_table_nothing_is_found)
{
    tk_resources_use(nullptr);
    EXPECT_EQ(load(5), "");
}

} // namespace
