// Desktop mode: the page's head (app.html) asks for the shop's document
// while this script is still on its way. Start-up takes that request (once)
// instead of asking again; without one (browser mode) it asks itself.

// The request the page's head made, once; null after that and in browser mode.
export function takeEarlyRead() {
  const taken = window.veskoStateRequest || null;
  delete window.veskoStateRequest;
  return taken;
}
