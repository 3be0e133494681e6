#!/usr/bin/env bash
# Benchmarks of the host: a 30 MiB save and load against a real host process
# beside their floors, and the well-formedness check beside memcpy.
# Usage: bench.sh [--tiny] [--runs N] [--size BYTES]   (--tiny: one quick run on 64 KiB)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
bash scripts/build.sh linux >/dev/null
exec build/linux/bench/host_bench "$@"
