#!/usr/bin/env bash
# The client in Debian's Chromium (never a downloaded browser): browser mode
# against a static server on 127.0.0.2, two tests at a time, then desktop mode
# against the real host process, one test at a time (host processes share the
# port range 17841..17850 with everything else on the machine).
# The host binary: $VESKO_HOST_BIN, else build/linux/vesko-hardware-shop.
set -euo pipefail
cd "$(dirname "$0")/.."

host_bin=${VESKO_HOST_BIN:-$PWD/build/linux/vesko-hardware-shop}
if [ ! -x "$host_bin" ]; then
    echo "test-e2e: host binary missing: $host_bin (build it with scripts/build.sh linux)" >&2
    exit 1
fi
export VESKO_HOST_BIN=$host_bin

[ -x e2e/node_modules/.bin/playwright ] || bash scripts/setup.sh e2e

cd e2e
./node_modules/.bin/playwright test --project=browser --workers=2
./node_modules/.bin/playwright test --project=desktop --workers=1
