#!/usr/bin/env bash
# Builds the browser edition into build-web/ (the engine in WebAssembly with Debian's emscripten,
# the page in build-web/site) and serves it on http://127.0.0.1:PORT/.
#   scripts/web.sh [--port N]     builds, then serves until stopped (Ctrl+C); default port 8080
#   scripts/web.sh --build-only   builds only (scripts/setup.sh does this for the tests)
# The device pictures and the icon come from the desktop build in build/, which is set up first
# when it is not there yet.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

port=8080
serve=yes
while (($#)); do
    case "$1" in
    --port)
        [[ "${2-}" =~ ^[0-9]+$ ]] || { echo "usage: $0 [--port N] [--build-only]" >&2; exit 2; }
        port=$2
        shift 2
        ;;
    --build-only)
        serve=no
        shift
        ;;
    -h | --help)
        sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "usage: $0 [--port N] [--build-only]" >&2
        exit 2
        ;;
    esac
done

# emscripten brings clang, lld and binaryen; Node runs its tools and the build's own programs.
packages=(emscripten python3)
command -v node >/dev/null || packages+=(nodejs)
install_missing_packages_lean "${packages[@]}"
# Debian keeps the JavaScript modules emscripten's tools need (acorn) where its own Node looks;
# another Node is shown the way.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

if [ ! -f build/CMakeCache.txt ]; then
    bash scripts/setup.sh # the desktop build, which builds the browser edition too
else
    cmake --build build -j"$(nproc)" --target device_folder quenra_app_icons
fi

emcmake cmake -S web -B build-web -DQUENRA_NATIVE_BUILD="$PWD/build" >/dev/null
cmake --build build-web -j"$(nproc)"
echo "The browser edition is in build-web/site."

if [ "$serve" = yes ]; then
    echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C stops)."
    exec python3 - "$port" build-web/site <<'EOF'
import functools, http.server, sys
handler = http.server.SimpleHTTPRequestHandler
handler.extensions_map.update({
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
})
http.server.test(HandlerClass=functools.partial(handler, directory=sys.argv[2]),
                 port=int(sys.argv[1]), bind="127.0.0.1")
EOF
fi
