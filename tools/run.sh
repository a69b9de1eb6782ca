#!/bin/bash
# Installs what is missing, builds Quillarc and starts it. Arguments go to quillarc.
# The program is the optimised one (preset `app`, a build tree of its own beside the tests'
# Debug tree), which leaves debug messages out of the terminal unless QT_LOGGING_RULES asks
# for them (README); the Debug build optimises only the libraries every live value passes
# through and keeps the rest as a debugger wants it. When the build is up to date the
# program starts at once and nothing of the build is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
preset=app
build=build/$preset
# Ninja configures again by itself when a build file changed: an explicit configure is
# needed only before the first build, and costs seconds on every start.
if [ ! -f "$build/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null
fi
# The check of the source folders runs on every build; what it and an up-to-date build
# print says nothing to someone starting the program.
cmake --build --preset "$preset" --target quillarc \
    | { grep -v -x -e '\[[0-9]*/[0-9]*\] Re-checking globbed directories\.\.\.' -e 'ninja: no work to do\.' || true; }
exec "$build/app/quillarc/quillarc" "$@"
