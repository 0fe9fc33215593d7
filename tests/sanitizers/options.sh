# Sourced by the scripts that run sanitized programs: stop at the first
# finding with a whole stack, look for leaks at exit, and pass over the
# leaks of the libraries beneath the toolkit (lsan.supp beside this file).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
unset here
