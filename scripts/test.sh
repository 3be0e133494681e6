#!/usr/bin/env bash
# Every test of the project, in order: the client's sources (lint, the built
# script against its modules, unit tests of the pure modules), host unit and
# HTTP tests, the Windows executable under Wine, the client in Chromium, and
# one tiny benchmark run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh build windows client e2e

echo "== client sources: lint, the built files against their sources, unit tests"
./node_modules/.bin/eslint --max-warnings 0 .
node scripts/build-client.mjs --check
node --test client/src

bash scripts/build.sh all

echo "== host tests"
ctest --test-dir build/linux --output-on-failure
echo "== windows executable under wine"
bash scripts/test-windows.sh
echo "== client in chromium"
bash scripts/test-e2e.sh
echo "== benchmark on a tiny size (that it still runs; no figure is judged)"
bash scripts/bench.sh --tiny
echo "== all tests passed"
