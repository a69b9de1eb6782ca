#!/bin/sh
# Installs what is missing, builds Quillarc and starts it. Arguments go to quillarc.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quillarc
exec build/default/app/quillarc/quillarc "$@"
