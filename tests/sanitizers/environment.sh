# Sourced by scripts/setup.sh and scripts/test.sh for the sanitizer build: what the instrumented
# programs do on a finding. Exported, so that the programs run at build time, the tests and what
# they start (the programs, the installed copies) all stop on the first report, with its stack.
# A report ends the program with an abort, not exit status 1: the tests that expect status 1 from
# quenra-plan (some points wrong) must not take a report for it.
sanitizers_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1\
:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1\
:strict_string_checks=1"
# Thread-local storage is not searched for pointers: clang 14's LeakSanitizer reads the dynamic
# TLS of Debian 12's glibc wrongly and, depending on where the stack happens to start (the size
# of the environment), crashes in the middle of its check. What only TLS holds (glib's
# per-thread buffers) is named in the suppressions instead.
export LSAN_OPTIONS="suppressions=$sanitizers_dir/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
unset sanitizers_dir
