#!/bin/sh
# Installs every Debian package Quillarc needs to build, run and test.
# Idempotent: when everything is present it asks apt nothing and returns at once.
set -eu

packages="
build-essential cmake ninja-build pkg-config ccache lld
qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
qt6-websockets-dev qt6-multimedia-dev qt6-5compat-dev qt6-shadertools-dev
qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqt6opengl6-dev libqt6sql6-sqlite qt6-qpa-plugins
qml6-module-qtcore qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-dialogs qml6-module-qtquick-window
qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtqml-workerscript qml6-module-qt-labs-folderlistmodel
qml6-module-qt5compat-graphicaleffects qml6-module-qtmultimedia qml6-module-qtwebsockets qml6-module-qttest
gstreamer1.0-plugins-base
libprotobuf-dev protobuf-compiler libgrpc++-dev protobuf-compiler-grpc
libcapnp-dev capnproto liblz4-dev libopus-dev libcurl4-openssl-dev libxxhash-dev libssl-dev libboost-dev libglib2.0-dev
libgtest-dev libgmock-dev libbenchmark-dev
clang-14 libclang-rt-14-dev
sqlite3 python3
pulseaudio
xvfb xauth libgl1-mesa-dri fonts-dejavu-core
stress-ng
"

# One question to dpkg for all of them: one per package took seconds on every start.
# shellcheck disable=SC2086
installed=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $packages 2>/dev/null | awk '$1 == "ii" { printf "%s ", $2 }')"
missing=""
for package in $packages; do
    case "$installed" in
        *" $package "*) ;;
        *) missing="$missing $package" ;;
    esac
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "Installing:$missing"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
