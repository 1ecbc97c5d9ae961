#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
#   scripts/test.sh              in build/
#   scripts/test.sh --sanitize   in build-sanitize/, built with clang under AddressSanitizer and
#                                UndefinedBehaviorSanitizer: any report fails the test it came from
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1-}" in
"")
    tree=build
    ;;
--sanitize)
    tree=build-sanitize
    source tests/sanitizers/environment.sh
    ;;
*)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
bash scripts/setup.sh "$@"
cd "$tree"
if [ "$tree" = build-sanitize ]; then
    # A tree built without the sanitizers would pass without checking anything.
    for program in src/app/quenra src/plan/quenra-plan; do
        symbols=$(nm "$program")
        grep -q __asan_init <<<"$symbols" && grep -q __ubsan_handle_ <<<"$symbols" \
            || { echo "$tree/$program is not built with the sanitizers" >&2; exit 1; }
    done
fi
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
