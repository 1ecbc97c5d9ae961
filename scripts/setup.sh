#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing,
# configures and builds the project in build/ and the browser edition in build-web/.
#   scripts/setup.sh --sanitize   builds build-sanitize/ instead, for scripts/test.sh --sanitize
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
case "${1-}" in
"" | --sanitize) ;;
*)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac

# cairo and pango draw quenra-plan's PDF, poppler-utils reads it back in the tests. The plan's
# spreadsheets: libxlsxwriter writes .xlsx, libzip and expat read them. Then what
# the install and package tests check with (validators of the desktop entry and the AppStream
# data, the manual page formatter, dpkg-shlibdeps for the package's dependencies, Lintian).
# Then clang with its sanitizer runtimes (scripts/test.sh --sanitize), and libFuzzer for the
# fuzz targets.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n
          fonts-crosextra-carlito fonts-noto-cjk
          libcairo2-dev libpango1.0-dev poppler-utils
          libxlsxwriter-dev libzip-dev libexpat1-dev
          xvfb xauth locales
          desktop-file-utils appstream groff-base file dpkg-dev lintian
          clang-14 libclang-rt-14-dev libfuzzer-14-dev)
install_missing_packages "${packages[@]}"
# The browser edition's tests: its page in Debian's Chromium, driven by puppeteer-core from npm
# (scripts/web.sh installs emscripten and Node).
if [ "${1-}" != --sanitize ]; then
    web_packages=(chromium)
    command -v npm >/dev/null || web_packages+=(npm)
    install_missing_packages_lean "${web_packages[@]}"
fi
# One locale that writes decimal commas, so the tests can show numbers ignore the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
fi

# A compiler cache, when the machine has one, makes rebuilds of other checkouts quick.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [ "${1-}" = --sanitize ]; then
    # Every finding stops the program; -O1 keeps the tests quick and the stacks readable. Qt's
    # own checks in its headers (Q_ASSERT) are on in a Debug build, and so are the standard
    # library's bounds checks. The programs drawn at build time run instrumented too.
    source tests/sanitizers/environment.sh
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_CXX_FLAGS="$flags -D_GLIBCXX_ASSERTIONS" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
        -DCMAKE_EXE_LINKER_FLAGS="$flags" "${launcher[@]}"
    cmake --build build-sanitize -j"$(nproc)"
else
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
    cmake --build build -j"$(nproc)"
    # The browser edition in build-web/, and what its browser test drives it with.
    bash scripts/web.sh --build-only
    if [ ! -d web/node_modules/puppeteer-core ] \
        || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
        npm ci --prefix web --no-audit --no-fund
    fi
fi
