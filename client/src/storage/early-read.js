// Desktop mode: the shop's document is asked for before anything else. The
// page's head (app.html) asks for it while this script is still on its way;
// a page without that request has it asked for here, as the first thing the
// script does. Start-up takes the answer (once) instead of asking again. The
// entry imports this module before any other.

import { IS_DESKTOP } from './api.js';

let early = null;
if (IS_DESKTOP) {
  early = window.veskoStateRequest || fetch('/api/state', { cache: 'no-store' });
  delete window.veskoStateRequest;
  // A request that reaches no server is start-up's to report, when it takes it.
  early.catch(() => {});
}

// The request made early, once; null after that and in browser mode.
export function takeEarlyRead() {
  const taken = early;
  early = null;
  return taken;
}
