#!/bin/bash
# Installs what is missing, builds Quillarc and starts it. Arguments go to quillarc.
# When the build is up to date the program starts at once and nothing of the build is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build/default
# Ninja configures again by itself when a build file changed: an explicit configure is
# needed only before the first build, and costs seconds on every start.
if [ ! -f "$build/build.ninja" ]; then
    cmake --preset default >/dev/null
fi
# The check of the source folders runs on every build; what it and an up-to-date build
# print says nothing to someone starting the program.
cmake --build --preset default --target quillarc \
    | { grep -v -x -e '\[[0-9]*/[0-9]*\] Re-checking globbed directories\.\.\.' -e 'ninja: no work to do\.' || true; }
exec "$build/app/quillarc/quillarc" "$@"
