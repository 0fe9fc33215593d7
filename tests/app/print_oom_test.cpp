// A print that runs out of memory anywhere in its job: in the program, in
// the toolkit's drawing or in Qt's PDF writer. Every allocation made with
// operator new in this program is counted, and once armed the allocation
// chosen throws std::bad_alloc, as an address-space limit makes the first
// large request fail. The print must say "out of memory", leave no file under the PDF's
// name nor a half-written one, and leave a program that prints and steps the
// show. (This replaces operator new for the whole test program, so it is a
// program of its own.)
#include "print_fixture.h"

#include "tests/pdf_tools.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PRINT_OOM_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PRINT_OOM_ASAN)
#include <sanitizer/lsan_interface.h>
// What a failing print lets go of (Qt's painter and writer, which an
// exception left unsafe to end or destroy) is no leak of the program's.
#define PRINT_OOM_LET_GO_BEGIN() __lsan_disable()
#define PRINT_OOM_LET_GO_END() __lsan_enable()
#else
#define PRINT_OOM_LET_GO_BEGIN() ((void)0)
#define PRINT_OOM_LET_GO_END() ((void)0)
#endif

namespace {

// Counted while armed, from the print's start to the end of its job; the
// allocation that brings `left` to zero fails. What the program shows once
// the job has ended is left alone: Qt's widgets are not built to carry an
// exception, and a lock they held would stay locked.
bool counting = false;
bool job_seen = false;
long counted = 0;
long left = 0;

void* allocate(std::size_t size, std::size_t align)
{
    if (counting) {
        // print_job_get reads a word and asks for no memory.
        if (print_job_get() != NULL_WIN)
            job_seen = true;
        else if (job_seen)
            counting = false;
    }
    if (counting) {
        ++counted;
        if (left > 0 && --left == 0)
            throw std::bad_alloc();
    }
    if (size == 0)
        size = 1;
    void* p = align <= alignof(std::max_align_t) ? std::malloc(size)
                                                  : std::aligned_alloc(align, (size + align - 1) / align * align);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void* allocate_nothrow(std::size_t size, std::size_t align) noexcept
{
    try {
        return allocate(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate_nothrow(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate_nothrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate_nothrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate_nothrow(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

class PrintOutOfMemory : public PrintingTest {
protected:
    bool escaped = false; // the failure came out of the print
    void TearDown() override
    {
        counting = false;
        left = 0;
        PrintingTest::TearDown();
    }

    // Prints the information with allocation `fail_at` of the print failing
    // (0: none); the number of allocations the print made.
    long print_failing_at(long fail_at)
    {
        counted = 0;
        left = fail_at;
        job_seen = false;
        const win_id info = doc_window(DOC_INFO);
        PRINT_OOM_LET_GO_BEGIN();
        counting = true;
        // The Print button's own work: what the press of it comes to.
        try {
            doc_print(info);
        } catch (const std::bad_alloc&) {
            escaped = true;
        }
        counting = false;
        PRINT_OOM_LET_GO_END();
        left = 0;
        return counted;
    }

    // The files of the documents folder.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        if (fs::exists(documents()))
            for (const fs::directory_entry& e : fs::directory_iterator(documents()))
                names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(PrintOutOfMemory, EveryAllocationOfAPrintMayFailAndThePrintSaysSoAndLeavesNoFile)
{
    press(MAIN_BUTTON_INFO);
    // The first print of a process also loads the print fonts, once.
    print_failing_at(0);
    fs::remove_all(documents());
    const long total = print_failing_at(0);
    ASSERT_GT(total, 100) << "the print makes the allocations it should";
    ASSERT_EQ(files().size(), 1u);
    fs::remove_all(documents());

    // Memory may fail after the file is whole, in saying so: the print is
    // a success all the same. Either way the banner tells the truth.
    long refused = 0;
    for (long n = 1; n <= total; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
        escaped = false;
        print_failing_at(n);
        EXPECT_FALSE(escaped) << "the failure came out of the print";
        EXPECT_EQ(print_job_get(), NULL_WIN) << "the job still runs";
        ASSERT_TRUE(tk_win_is_valid(task));
        const std::vector<std::string> left_behind = files();
        if (tk_test_banner_failed()) {
            ++refused;
            EXPECT_NE(tk_test_banner().find("out of memory"), std::string::npos) << tk_test_banner();
            EXPECT_EQ(left_behind, std::vector<std::string>{}) << "a file was left; " << tk_test_banner();
        } else {
            EXPECT_EQ(tk_test_banner().rfind("Printed", 0), 0u) << tk_test_banner();
            ASSERT_EQ(left_behind, std::vector<std::string>{"Information about Tavimor.pdf"});
            bool read = false;
            pdf_tools::run("pdfinfo " + pdf_tools::quoted((documents() / left_behind[0]).string()), &read);
            EXPECT_TRUE(read) << "pdfinfo cannot read the print";
        }
        fs::remove_all(documents());
        tk_banner_clear();
    }
    EXPECT_GT(refused, total / 2) << "most failures come before the file is whole";

    // The program goes on: the show steps and the next print is whole.
    const std::int16_t slide = slide_index_get();
    press(MAIN_BUTTON_NEXT);
    EXPECT_EQ(slide_index_get(), (slide + 1) % SLIDE_COUNT);
    print_failing_at(0);
    ASSERT_EQ(files(), std::vector<std::string>{"Information about Tavimor.pdf"});
    bool read = false;
    pdf_tools::run("pdfinfo " + pdf_tools::quoted((documents() / files()[0]).string()), &read);
    EXPECT_TRUE(read) << "pdfinfo cannot read the print after the failures";
}

} // namespace
