// The window tree without a backend: handles, children in creation order,
// delivery through the event mask, and the order of destruction.
#include "tests/core/fake_driver.h"
#include "toolkit/core/tk_core.h"
#include "toolkit/core/window_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> heard; // "window:event" in the order delivered

std::string said(tk_data name, std::int16_t type)
{
    std::string s = std::to_string(name);
    s += ':';
    s += std::to_string(type);
    return s;
}

// Handlers find their window's name in its data.
std::int32_t record_eh(win_id win, event* ev)
{
    // The lookup is not checked for null: it relies on the node still being in the tree while its
    // own E_DESTROY is delivered.
    heard.push_back(said(tkcore::window_find(win)->data, ev->type));
    return 0;
}

// The default mask of -1 has every bit set, so it holds back no event type. window_add takes the
// node over, and later changes go through window_find.
win_id add(win_id parent, tk_data name, std::int32_t mask = -1, event_handler eh = record_eh)
{
    auto node = std::make_unique<tkcore::window_node>();
    node->id = tkcore::window_new_id();
    node->type = W_PLAIN;
    node->parent = parent;
    node->event_mask = mask;
    node->eh = eh;
    node->data = name;
    return tkcore::window_add(std::move(node));
}

class WindowTree : public testing::Test {
protected:
    void SetUp() override
    {
        heard.clear();
        fake_driver::reset();
    }
    void TearDown() override
    {
        // The tree outlives a test, so leftover roots are destroyed here and take their children
        // along. An id listed earlier may be gone by its turn, hence the null check. Handlers
        // still run and add to heard, which the next SetUp clears.
        for (const win_id win : tkcore::window_ids())
            if (tkcore::window_find(win) != nullptr && tkcore::window_find(win)->parent == NULL_WIN)
                tkcore::window_destroy_tree(win);
    }
};

TEST_F(WindowTree, HandlesAreNeverReusedAndChildrenComeInCreationOrder)
{
    const win_id root = add(NULL_WIN, 1);
    const win_id a = add(root, 2);
    const win_id b = add(root, 3);
    tkcore::window_destroy_tree(a);
    const win_id c = add(root, 4);
    // The new handle is greater than b's even though a's was given up in between, so a stale
    // handle cannot come to mean another window.
    EXPECT_GT(c, b);
    EXPECT_EQ(tkcore::window_find(a), nullptr);
    EXPECT_EQ(tkcore::window_children(root), (std::vector<win_id>{b, c}));
}

TEST_F(WindowTree, TheMaskLetsThroughOnlyItsEvents)
{
    // An event type's number is its bit in the mask.
    const win_id root = add(NULL_WIN, 1, (1 << E_CHAR) | (1 << E_DESTROY));
    struct {
        std::int16_t type;
        bool hears;
    } cases[] = {{E_CHAR, true}, {E_MOUSE_DOWN, false}, {E_UPDATE, false}, {E_DESTROY, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(tkcore::window_hears(*tkcore::window_find(root), c.type), c.hears);
    }
    // The mouse event goes first and must leave no trace, so heard ends up with the character
    // alone.
    event ev{};
    ev.type = E_MOUSE_DOWN;
    tkcore::deliver(root, ev);
    ev.type = E_CHAR;
    tkcore::deliver(root, ev);
    EXPECT_EQ(heard, (std::vector<std::string>{said(1, E_CHAR)}));
}

TEST_F(WindowTree, ChildrenGoFirstEachWithItsDestroyThenTheBackendLetsGo)
{
    const win_id root = add(NULL_WIN, 1);
    const win_id a = add(root, 2);
    const win_id a1 = add(a, 21);
    const win_id b = add(root, 3);
    tkcore::window_destroy_tree(root);
    // Depth first: 21 goes before its parent 2, then the sibling 3, and the root last.
    EXPECT_EQ(heard, (std::vector<std::string>{said(21, E_DESTROY), said(2, E_DESTROY), said(3, E_DESTROY),
                                               said(1, E_DESTROY)}));
    EXPECT_EQ(fake_driver::released, (std::vector<win_id>{a1, a, b, root}));
    EXPECT_TRUE(tkcore::window_ids().empty());
}

// A handler that, hearing its window's E_DESTROY, destroys the tree it is in.
win_id outer_root = NULL_WIN;
std::int32_t destroy_root_eh(win_id win, event* ev)
{
    // Recorded before the root is destroyed, so the child's entry comes ahead of the root's.
    record_eh(win, ev);
    if (ev->type == E_DESTROY)
        tkcore::window_destroy_tree(outer_root);
    return 0;
}

TEST_F(WindowTree, ADyingWindowHearsOnlyItsDestroyAndIsDestroyedOnce)
{
    outer_root = add(NULL_WIN, 1);
    const win_id child = add(outer_root, 2, -1, destroy_root_eh);
    tkcore::window_destroy_tree(child);
    // The child's handler destroyed the root while the child was going:
    // the child is not destroyed a second time, and nothing else reaches it.
    EXPECT_EQ(heard, (std::vector<std::string>{said(2, E_DESTROY), said(1, E_DESTROY)}));
    // The root's destruction runs inside the child's handler, and the child is released only after
    // that handler returns. So the root is let go of first, the reverse of the order heard.
    EXPECT_EQ(fake_driver::released, (std::vector<win_id>{outer_root, child}));
    EXPECT_TRUE(tkcore::window_ids().empty());
}

TEST_F(WindowTree, LiveWindowsLeaveOutTheScreenAndControlsAreFoundNewestFirst)
{
    // Built by hand because add() makes only W_PLAIN windows.
    auto screen = std::make_unique<tkcore::window_node>();
    screen->id = tkcore::window_new_id();
    screen->type = W_SCREEN;
    const win_id s = tkcore::window_add(std::move(screen));
    const win_id parent = add(s, 1);
    win_id controls[2]{};
    for (win_id& c : controls) {
        c = add(parent, 5);
        tkcore::window_find(c)->is_control = true;
        tkcore::window_find(c)->ctl_id = 7;
    }
    // The screen s is missing from the list, while its descendants stay in creation order.
    EXPECT_EQ(tkcore::window_live(), (std::vector<win_id>{parent, controls[0], controls[1]}));
    // Both controls carry id 7, so the lookup has to choose, and the one made last wins.
    EXPECT_EQ(tkcore::window_find_control(parent, 7), controls[1]);
    EXPECT_EQ(tkcore::window_find_control(parent, 8), NULL_WIN);
    // With the newer control gone, the same id finds the older one again.
    tkcore::window_destroy_tree(controls[1]);
    EXPECT_EQ(tkcore::window_find_control(parent, 7), controls[0]);
}

} // namespace
