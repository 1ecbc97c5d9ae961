#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing,
# and configures and builds the project in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# The last line: what the install and package tests check with (validators of the desktop entry
# and the AppStream data, the manual page formatter, dpkg-shlibdeps for the package's
# dependencies, Lintian).
packages=(cmake g++ make qt6-base-dev qt6-svg-dev fonts-crosextra-carlito fonts-noto-cjk
          xvfb xauth locales
          desktop-file-utils appstream groff-base file dpkg-dev lintian)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
# One locale that writes decimal commas, so the tests can show numbers ignore the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
