#!/usr/bin/env bash
# Builds the host. Usage: build.sh [linux|windows|all] (default all).
#   build/linux/vesko-hardware-shop        the Linux host and its tests
#   build/windows/VESKO-HARDWARE-SHOP.exe  the Windows executable (mingw-w64)
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}

if [ "$what" = linux ] || [ "$what" = all ]; then
    cmake -S . -B build/linux -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/linux -j2
fi
if [ "$what" = windows ] || [ "$what" = all ]; then
    cmake -S . -B build/windows -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" >/dev/null
    cmake --build build/windows -j2
fi
