#!/usr/bin/env bash
# The benchmark command: the host and the client with five busy years of a
# shop's data. Prints one table: every figure beside a floor measured in the
# same run, the ratio, the target and whether it was met. Not a test: nothing
# fails on a missed target.
#
# Usage: bench.sh [--tiny] [--runs N]
#   --tiny   a hundredth of the shop, small host documents, one run and 1 s of
#            wrk per target: a quick check that the benchmark still works
#   --runs N medians of N runs (default 5; wrk: one run of 10 s per target)
# Environment:
#   VESKO_BENCH_BUILD  build directory of the Linux host (default build/linux)
#   VESKO_BENCH_DOCS   where the generated documents go (default build/bench)
#   VESKO_WINDOWS_EXE  the Windows executable whose size is reported
#                      (default build/windows/VESKO-HARDWARE-SHOP.exe)
set -euo pipefail
cd "$(dirname "$0")/.."

tiny=false
runs=5
while [ $# -gt 0 ]; do
    case "$1" in
        --tiny) tiny=true ;;
        --runs) runs=$2; shift ;;
        *) echo "usage: bench.sh [--tiny] [--runs N]" >&2; exit 2 ;;
    esac
    shift
done

bash scripts/setup.sh build e2e bench
build=${VESKO_BENCH_BUILD:-build/linux}
docs=${VESKO_BENCH_DOCS:-build/bench}
windows_exe=${VESKO_WINDOWS_EXE:-build/windows/VESKO-HARDWARE-SHOP.exe}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target vesko-hardware-shop vesko-hardware-shop-short-limits host_bench >/dev/null

host_args=(--runs "$runs")
client_args=(--runs "$runs")
generate_args=()
if $tiny; then
    docs=$docs/tiny
    runs=1
    generate_args=(--tiny)
    host_args=(--runs 1 --wrk-seconds 1 --short-deadlines)
    client_args=(--runs 1 --quick)
fi
# The documents are made again only when the generator has changed.
if [ ! -f "$docs/shop-30mib.json" ] || [ bench/generate.mjs -nt "$docs/shop-30mib.json" ]; then
    node bench/generate.mjs --out "$docs" "${generate_args[@]}" >/dev/null
fi

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
memory=$(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)
echo "Machine: $(nproc) cores, ${cpu:-unknown CPU}, $memory; load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo "Documents: $(stat -c %s "$docs/shop-5y.json") bytes (the shop), $(stat -c %s "$docs/shop-1mb.json") and $(stat -c %s "$docs/shop-30mib.json") bytes (host); medians of $runs run(s)"
echo
echo "| figure | value | floor (same run) | ratio | target | verdict |"
echo "| --- | --- | --- | --- | --- | --- |"
"$build/bench/host_bench" --docs "$docs" --client client --windows-exe "$windows_exe" "${host_args[@]}"
node bench/client_bench.mjs --host "$build/vesko-hardware-shop" --doc "$docs/shop-5y.json" "${client_args[@]}"
