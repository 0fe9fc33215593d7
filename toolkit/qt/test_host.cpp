// The host the tests run on: a clock that stands until the test moves it,
// an allocator that counts its blocks and fails the allocation asked for,
// a sink that takes the messages instead of a person, and an answerer of
// modal dialogs.
#include "toolkit/core/tk_core.h"
#include "toolkit/qt/test_hooks.h"
#include "toolkit/tk_host.h"
#include "toolkit/tk_testing.h"

#include <QDialog>
#include <QPointer>

namespace {

long counted = 0; // allocations asked for since the start
long fail_at = 0; // the count at which one fails; 0: none
long live = 0;    // tk_zalloc blocks not yet released
tk_message_sink message_sink = nullptr;
tk_modal_hook modal_hook = nullptr;
QPointer<QDialog> hooked; // the dialog the hook answers, while it runs

void* counting_zalloc(std::size_t size)
{
    void* p = tk_host_defaults().zalloc(size);
    if (p != nullptr)
        ++live;
    return p;
}

void counting_release(void* block)
{
    --live;
    tk_host_defaults().release(block);
}

bool grant_but_the_one(std::size_t)
{
    ++counted;
    if (fail_at == 0 || counted != fail_at)
        return true;
    fail_at = 0;
    return false;
}

void present_to_sink(tk_message_kind kind, const char* text)
{
    if (message_sink != nullptr)
        message_sink(tk_message{kind, text});
    else
        tk_host_defaults().present(kind, text);
}

bool answer_modal(const char* title, bool (*run)(void*), void* dialog)
{
    if (modal_hook == nullptr)
        return run(dialog);
    hooked = static_cast<QDialog*>(dialog);
    const bool accepted = modal_hook(title);
    hooked = nullptr;
    return accepted;
}

tk_host test_host(bool real_clock)
{
    return tk_host{counting_zalloc, counting_release, grant_but_the_one,
                   real_clock ? tk_host_defaults().clock : nullptr, present_to_sink, answer_modal};
}

} // namespace

QDialog* tkqt::hooked_dialog()
{
    return hooked.data();
}

void tk_test_use_host()
{
    tk_host_install(test_host(false));
}

void tk_test_use_real_clock(bool real)
{
    tk_host_install(test_host(real));
}

void tk_test_set_message_sink(tk_message_sink sink)
{
    message_sink = sink;
}

void tk_test_set_modal_hook(tk_modal_hook hook)
{
    modal_hook = hook;
}

void tk_test_fail_allocation(long n)
{
    fail_at = n > 0 ? counted + n : 0;
}

long tk_test_allocation_count()
{
    return counted;
}

long tk_test_live_blocks()
{
    return live;
}
