// When saving must stop: a host that no longer answers, or stored books
// that cannot be read, stop every save in this window for good.

import { $, $$ } from '../core/dom.js';

// Set, to the Bengali reason, once nothing may be saved any more in this
// window: the host has stopped, or the stored books could not be read.
let haltReason = null;

export function halted() {
  return haltReason;
}

// A request that reached no server fails with this message until the host
// has been asked once more (see hostUnreachable).
export const NO_ANSWER = 'অ্যাপের সাথে যোগাযোগ করা যায়নি; আবার চেষ্টা করুন';
const HOST_STOPPED = 'অ্যাপটি বন্ধ হয়ে গেছে; কিছু সংরক্ষণ হয়নি';
const HOST_STOPPED_BANNER = 'অ্যাপটি বন্ধ হয়ে গেছে। ডেস্কটপের "VESKO HARDWARE SHOP" শর্টকাট থেকে অ্যাপটি আবার খুলুন; ' +
  'এই উইন্ডোতে আর কিছু সংরক্ষণ করা যাবে না।';
const BOOKS_UNREADABLE = 'হিসাবের খাতা পড়া যায়নি; কিছু সংরক্ষণ করা হবে না';
const BOOKS_UNREADABLE_BANNER = 'হিসাবের খাতা (state.json) পড়া যায়নি। খাতাটি যাতে নষ্ট না হয়, তাই এখন কিছুই সংরক্ষণ ' +
  'করা হবে না। ফাইলটি ঠিক করে আবার চেষ্টা করুন।';

// Every control that saves. They stay disabled once saving has stopped.
const SAVING_CONTROLS = '[data-quick="sale"], [data-quick="purchase"], [data-quick="collection"], #restoreInput, #restoreBtn, ' +
  '#modalForm [type="submit"], #settingsForm button, #content button.danger';

// The error that a failed load or save goes on with. A host that no longer
// answers, or books that cannot be read, first stop saving in this window.
export async function storeFailure(error) {
  if (error && error.network) return hostUnreachable();
  if (isReadFailure(error)) return booksUnreadable();
  return error;
}

// Whether the host answered the stored document's read with "READ_FAILED":
// the books exist but could not be read.
function isReadFailure(error) {
  return Boolean(error) && error.status === 500 && String(error.message).trim() === 'READ_FAILED';
}

// Saving stops for good in this window: `reason` is the error every later
// save gives, `text` the banner that stays on screen, with a button that
// loads the page again when `retry`.
function stopSaving(reason, text, retry) {
  if (haltReason) return;
  haltReason = reason;
  const banner = $('#alertBanner');
  banner.innerHTML = `<span>${text}</span>` +
    (retry ? '<button type="button" class="secondary">আবার চেষ্টা করুন</button>' : '');
  if (retry) $('button', banner).onclick = () => location.reload();
  banner.classList.remove('hidden');
  disableSaving();
}

export function disableSaving() {
  for (const el of $$(SAVING_CONTROLS)) el.disabled = true;
}

// Whether the host answers a heartbeat at all.
async function hostAnswers() {
  try {
    await fetch('/api/heartbeat', { method: 'POST', cache: 'no-store' });
    return true;
  } catch (error) {
    return false;
  }
}

// A request reached no server: the host is asked once more, and when it does
// not answer that either it has stopped. The answer is the error to show.
async function hostUnreachable() {
  if (!haltReason && !(await hostAnswers())) stopSaving(HOST_STOPPED, HOST_STOPPED_BANNER, false);
  return new Error(haltReason || NO_ANSWER);
}

// The stored books exist but could not be read: nothing may be saved over
// them. The answer is the error to show.
function booksUnreadable() {
  stopSaving(BOOKS_UNREADABLE, BOOKS_UNREADABLE_BANNER, true);
  return new Error(haltReason);
}

// A heartbeat reached no server. A second one a moment later decides: when
// it fails too, the host has stopped.
let heartbeatChecking = false;

export function heartbeatFailed() {
  if (haltReason || heartbeatChecking) return;
  heartbeatChecking = true;
  setTimeout(async () => {
    if (!(await hostAnswers())) stopSaving(HOST_STOPPED, HOST_STOPPED_BANNER, false);
    heartbeatChecking = false;
  }, 1000);
}
