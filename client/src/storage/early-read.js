// Desktop mode: the shop's document is asked for as the first thing the
// script does, so that it travels while the rest of the script sets itself
// up; start-up takes the answer (once) instead of asking again. The entry
// imports this module before any other.

import { IS_DESKTOP } from './api.js';

let early = IS_DESKTOP ? fetch('/api/state', { cache: 'no-store' }) : null;
// A request that reaches no server is start-up's to report, when it takes it.
if (early) early.catch(() => {});

// The request made early, once; null after that and in browser mode.
export function takeEarlyRead() {
  const taken = early;
  early = null;
  return taken;
}
