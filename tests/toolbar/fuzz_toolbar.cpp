// Arbitrary definition lists for the toolbar: up to 31 strings, each ended
// by a NUL, each in a heap block of exactly its own size. Every list is
// built into a toolbar on the offscreen platform, whose controls are then
// clicked and typed into, and destroyed again; the sanitizers see any read
// or write past a block, and the registry must be back where it started.
#include "cm/registry_private.h"
#include "cm/registry.h"
#include "resources/tav3demo_resources.h"
#include "toolbar/private.h"
#include "toolbar/toolbar.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t FUZZ_ENTRIES_MAX = 31;

win_id fuzz_task = NULL_WIN;

std::int32_t fuzz_ignore_eh(win_id, event*)
{
    return 0;
}

void fuzz_check(bool ok)
{
    if (!ok)
        std::abort();
}

void fuzz_press(win_id ctl)
{
    rect r{};
    if (tk_win_client_rect(ctl, &r) == nullptr)
        return;
    const pnt mid{static_cast<std::int16_t>(r.bottom / 2), static_cast<std::int16_t>(r.right / 2)};
    tk_test_mouse(ctl, E_MOUSE_DOWN, mid);
    tk_test_mouse(ctl, E_MOUSE_UP, mid);
    for (const int ch : {' ', 'x', '\r'})
        tk_test_key(ctl, ch);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tk_test_init("offscreen");
    tk_resources_use(&tav3demo_resources);
    // No message box may wait for a person.
    tk_test_set_message_sink([](const tk_message&) {});
    tk_test_set_modal_hook([](const char*) { return false; });
    static const tk_config config{0, 0, "fuzz", "fuzz", "fuzz toolbar"};
    fuzz_task = tk_test_app_open(0, fuzz_ignore_eh, &config);
    fuzz_check(fuzz_task != NULL_WIN);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::unique_ptr<char[]>> texts;
    while (!rest.empty() && texts.size() < FUZZ_ENTRIES_MAX) {
        const std::string_view piece = rest.substr(0, rest.find('\0'));
        auto t = std::make_unique<char[]>(piece.size() + 1);
        std::memcpy(t.get(), piece.data(), piece.size());
        texts.push_back(std::move(t));
        rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    }
    if (texts.empty())
        return 0;
    std::vector<char*> list;
    for (auto& t : texts)
        list.push_back(t.get());

    const std::size_t records = XVTCM_live_records();
    rect r{};
    tk_rect_set(&r, 0, 0, 400, 200);
    const win_id parent =
        tk_win_create(W_PLAIN, &r, "", 0, fuzz_task, WSF_NO_MENUBAR, -1, fuzz_ignore_eh, 0);
    fuzz_check(parent != NULL_WIN);
    toolbar_reset(); // TASK_WIN may be tried by every input
    const win_id bar = toolbar_create(410, 0, 0, 0, 0, static_cast<std::int16_t>(list.size()),
                                      list.data(), parent, 0, 0, "");
    tk_test_process_events();
    if (bar != NULL_WIN && tk_win_is_valid(bar)) {
        const auto* m = static_cast<const toolbar_model*>(XVTCM_get_model(bar, 0));
        fuzz_check(m != nullptr && m->ctl_count >= 0 && m->ctl_count <= TOOLBAR_MAX_CONTROLS);
        const std::vector<win_id> controls(m->ctl_wins.begin(), m->ctl_wins.begin() + m->ctl_count);
        for (const win_id ctl : controls)
            fuzz_press(ctl);
        tk_test_process_events();
        tk_win_destroy(bar); // a bar on the task window outlives the parent
    }
    tk_win_destroy(parent);
    tk_test_process_events();
    fuzz_check(XVTCM_live_records() == records);
    return 0;
}
