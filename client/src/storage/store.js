// The store: the one way the document is loaded, changed and saved. The
// document itself is read with state() (model/document.js); a change runs
// through commit(), which saves it, and whoever draws the page hears of
// saves and replacements through subscribe(). Desktop mode saves through the
// host's API, browser mode into the browser database; a save that another
// window has overtaken is merged by running the change again.

import { $$, toast } from '../core/dom.js';
import { nextTask } from '../core/helpers.js';
import { utf8Length } from '../core/utf8.js';
import { acceptable, normalize, replaceState, state } from '../model/document.js';
import { demoBooks } from '../model/sample.js';
import { BODY_LIMIT, IS_DESKTOP, answerBody, megabytes, request } from './api.js';
import { webLoad, webSave } from './browser-db.js';
import { tellBackupFailed, warnBackupFailed } from './copies.js';
import { DB_NAME } from './database.js';
import { watchBegin, watchEnd } from './duty.js';
import { takeEarlyRead } from './early-read.js';
import { halted, storeFailure } from './halts.js';
import { documentParts, forgetDocumentParts, partsBlob, partsText } from './parts.js';
import { measureParts, spliceBody } from './splice.js';

// What the page hears of the store: 'saved' once a save went through,
// 'settings' once a change was saved on top of another window's (the
// settings shown may have changed), 'redraw' once the document in memory was
// replaced by the stored one.
const listeners = [];

export function subscribe(listener) {
  listeners.push(listener);
}

function tell(what) {
  for (const listener of listeners) listener(what);
}

let storageMode = 'Browser Local Database';

// Where the document is kept, as the footer names it.
export function storageModeName() {
  return storageMode;
}

// True once start-up has adopted the stored document. Before that, and after
// a failed start-up, nothing may be saved: the sample data in memory must
// never replace what is stored.
let ready = false;

export function isReady() {
  return ready;
}

// Whether the store holds books: a document was adopted at start-up or on a
// reload, or saved since. Until then the page shows the sample shop, and a
// replacement keeps no copy of it (the store copies only books it holds).
let booksStored = false;

export function hasStoredBooks() {
  return booksStored;
}

// The compact JSON text of the document as last stored (or as adopted at
// start-up), in pieces (`documentParts`). A failed save puts `state` back to it.
let savedParts = null;

// Which stored version of the document `state` was loaded from or last saved
// as: the host's tag (its ETag) in desktop mode, the database's revision
// number in browser mode; null when the store gives none, and nothing is
// then checked. Every save sends it, and the store refuses the save when
// another window has saved since. `tagSince` is when it was last set.
let heldTag = null;
let tagSince = 0;
// The version that the latest load read.
let readTag = null;

function holdTag(tag) {
  heldTag = tag;
  tagSince = performance.now();
}

// The adopted document's text is taken once the dashboard is on screen, or
// before the first change if that comes sooner: writing out a large document
// takes a while, and start-up shows the dashboard without waiting for it.
export function keepAdoptedText() {
  if (!ready || savedParts !== null) return;
  savedParts = documentParts();
  savedIsStored = Boolean(readText) && sameText(savedParts, readText);
  readText = null;
}

// Desktop mode: whether the text of `savedParts` is byte for byte the stored
// version `heldTag` names, so that a save may send only its difference from
// it (storage/splice.js): true after this page's own save, or after a load
// whose text came out the same as what was read (`readText`: { text, bytes },
// kept from the load until then).
let savedIsStored = false;
let readText = null;

function sameText(parts, read) {
  const text = partsText(parts);
  return text === read.text && utf8Length(text) === read.bytes;
}

// The saved document's size that earns a warning: 80 % of the host's body
// limit, once in a session.
const BODY_WARNING = Math.floor(BODY_LIMIT * 0.8);
let bodyWarned = false;

function warnOfSize(bytes) {
  if (bodyWarned || bytes <= BODY_WARNING) return;
  bodyWarned = true;
  // After the save's own confirmation has had its time.
  setTimeout(() => toast(`খাতার আকার ${megabytes(bytes)}: সীমার (${megabytes(BODY_LIMIT)}) কাছাকাছি। ` +
    'ব্যাকআপ নিয়ে পুরোনো বছরের হিসাব আলাদা রাখুন।', true), 2600);
}

// The only way to load: the host's document, or the browser's. The host's
// answer stays out of the browser's HTTP cache: nothing would read it there.
// The first load takes the request the page's head made. The loaded version
// goes to `readTag`.
async function storageRead() {
  if (!IS_DESKTOP) {
    const { value, revision } = await webLoad();
    readTag = revision;
    return value;
  }
  const response = await request('/api/state', { cache: 'no-store' }, takeEarlyRead());
  readTag = response.headers.get('ETag');
  readText = null;
  return answerBody(response, (text, bytes) => {
    readText = { text, bytes };
  });
}

// Desktop mode: the document to the host, as its difference from the stored
// version when this page knows that version's text, else whole (always whole
// for a wholesale replacement). A difference the host cannot apply is sent
// again whole. The answer, and the document's size.
async function hostSave(parts, restore) {
  const headers = { 'If-Match': heldTag };
  if (!restore && savedIsStored && heldTag !== null) {
    const { body, size } = spliceBody(savedParts, parts);
    try {
      const response = await request('/api/state/splice', {
        method: 'POST', headers: { ...headers, 'Content-Type': 'application/octet-stream' }, body,
      });
      return { response, size };
    } catch (error) {
      if (error.status !== 400) throw error;
      savedIsStored = false;
    }
  }
  const body = partsBlob(parts);
  if (heldTag === null) delete headers['If-Match'];
  if (restore) headers['X-Restore'] = '1';
  const response = await request('/api/state', {
    method: 'POST', headers: { ...headers, 'Content-Type': 'application/json' }, body,
  });
  return { response, size: body.size };
}

// The only way to save: the whole document, repaired first, on condition
// that the store still holds the version this window last read or wrote. On
// failure the in-memory document returns to the last stored one and the error
// goes on; when another window saved first, the error carries `conflict`.
// `restore` marks a save that replaces the books wholesale: the store then
// keeps a copy of the books it replaces (see "Automatic copies").
async function persist({ restore = false } = {}) {
  if (halted()) throw new Error(halted());
  if (!ready) throw new Error('তথ্য এখনও লোড হয়নি');
  try {
    normalize();
    // The text of JSON.stringify(state), built from the unchanged pieces of
    // the last save and the changed rest; sent as a Blob of those pieces.
    const parts = documentParts();
    if (IS_DESKTOP) {
      storageMode = 'PC Local Database';
      const { response, size } = await hostSave(parts, restore);
      holdTag(response.headers.get('ETag'));
      savedIsStored = true;
      if (response.headers.get('X-Backup') === 'failed') warnBackupFailed();
      warnOfSize(size);
    } else {
      storageMode = 'Browser Local Database';
      holdTag(await webSave(state(), parts, { restore, revision: heldTag }));
      announceSave();
    }
    savedParts = parts;
    booksStored = true;
    tellBackupFailed();
  } catch (error) {
    rollback();
    throw await storeFailure(error);
  }
  tell('saved');
}

function rollback() {
  if (savedParts !== null) replaceState(JSON.parse(partsText(savedParts)));
}

// Puts the stored document in place of `state`, as start-up adopts it, with
// its version. Returns false, and changes nothing, when `onlyIfNewer` and the
// store still holds the version this window has.
async function adoptStored(onlyIfNewer) {
  const loaded = await storageRead();
  if (onlyIfNewer && readTag !== null && readTag === heldTag) {
    readText = null;
    return false;
  }
  replaceState(acceptable(loaded) ? loaded : demoBooks());
  booksStored = acceptable(loaded);
  normalize();
  holdTag(readTag);
  savedParts = null;
  savedIsStored = false;
  forgetDocumentParts();
  keepAdoptedText();
  return true;
}

let commitQueue = Promise.resolve();

// How often one change is tried when other windows keep saving first.
const COMMIT_TRIES = 3;

// The note that starts the success toast of a change that was saved on top of
// another window's change.
const MERGED_NOTE = 'খাতাটি অন্য উইন্ডোতেও বদলানো হয়েছিল, দুটো পরিবর্তনই রাখা হয়েছে';

// The success toast of a change; `merged` is what `commit` answered.
export function savedToast(text, merged) {
  toast(merged ? `${MERGED_NOTE}। ${text}` : text);
}

// Runs one change of the document and saves it; changes run one at a time.
// `options` go to persist() (`restore` for a wholesale replacement).
// When the change refuses or the save fails, `state` is put back to the last
// stored document (a new object) and the error goes on: a failed operation
// leaves nothing behind, and trying again applies it once.
//
// When another window has saved since this one loaded, the store refuses the
// save: the stored document is loaded, the same change runs once more on it
// and that is saved. The answer is then true (the caller says so in its toast
// with `savedToast`, and redraws the page). If the change refuses on the
// stored document, that document stays in `state`, the page is redrawn from
// it and the refusal goes on.
//
// Because of that, an operation must look up the records it changes (by id,
// or by the name or label chosen in the form) inside `change`, on the current
// `state`; it must never hold on to records taken when its form was opened.
export function commit(change, options) {
  const run = commitQueue.then(async () => {
    if (halted()) throw new Error(halted());
    if (!ready) throw new Error('তথ্য এখনও লোড হয়নি');
    keepAdoptedText();
    const approval = {};
    for (let attempt = 1; ; attempt += 1) {
      const merged = attempt > 1;
      try {
        // Who may do it, and who did it (storage/duty.js).
        const watch = watchBegin();
        await change();
        await watchEnd(watch, options, approval);
      } catch (error) {
        rollback();
        if (merged) tell('redraw');
        throw error;
      }
      try {
        await persist(options);
        if (merged) tell('settings');
        return merged;
      } catch (error) {
        if (!error.conflict) {
          if (merged) tell('redraw');
          throw error;
        }
      }
      await adoptStoredOrHalt();
      if (attempt === COMMIT_TRIES) {
        tell('redraw');
        throw new Error('খাতাটি অন্য উইন্ডোতেও একই সময়ে বদলানো হচ্ছে; আবার চেষ্টা করুন');
      }
    }
  });
  commitQueue = run.catch(() => {});
  return run;
}

// Loads the stored document into `state`; a failure that means the host has
// stopped, or that the books cannot be read, stops saving in this window.
async function adoptStoredOrHalt(onlyIfNewer = false) {
  try {
    return await adoptStored(onlyIfNewer);
  } catch (error) {
    throw await storeFailure(error);
  }
}

// Another window has saved (`tag` its version, when known). Once the changes
// already under way in this window are done, the stored document is loaded
// and the page redrawn, unless this window holds that version already.
let refreshQueued = false;

function noticeStoredChange(tag) {
  if (!ready || halted() || refreshQueued) return;
  if (tag !== undefined && tag !== null && tag === heldTag) return;
  refreshQueued = true;
  commitQueue = commitQueue.then(async () => {
    refreshQueued = false;
    if (halted() || (tag !== undefined && tag !== null && tag === heldTag)) return;
    if (await adoptStoredOrHalt(true)) tell('redraw');
  }).catch(() => {});
}

// Browser mode: the other tabs of this origin hear of every save.
const saveChannel = !IS_DESKTOP && typeof BroadcastChannel === 'function' ? new BroadcastChannel(DB_NAME) : null;
if (saveChannel) saveChannel.onmessage = (event) => noticeStoredChange(event.data && event.data.revision);

function announceSave() {
  if (saveChannel) saveChannel.postMessage({ revision: heldTag });
}

// The heartbeat's answer carries the stored document's tag. One that was
// asked for after this window's last load or save and differs from the tag
// this window holds means that another window has saved.
export function heartbeatAnswered(response, sent) {
  const tag = response.headers.get('X-State-ETag');
  if (tag !== null && sent >= tagSince) noticeStoredChange(tag);
}

// The stored document is in memory: the controls that save come alive
// (unless saving has stopped meanwhile).
function setReady() {
  ready = true;
  if (halted()) return;
  for (const el of $$('[data-quick="sale"], [data-quick="purchase"], [data-quick="collection"], #restoreInput, #restoreBtn')) el.disabled = false;
}

// Start-up: the stored document becomes the one in memory, with its version;
// from then on changes may be saved. A failure goes on to the caller.
export async function adoptAtStartUp() {
  const loaded = await storageRead();
  // The dashboard is drawn in a task of its own, after the parse's.
  await nextTask();
  replaceState(acceptable(loaded) ? loaded : demoBooks());
  booksStored = acceptable(loaded);
  normalize();
  performance.mark('document loaded');
  savedParts = null;
  savedIsStored = false;
  forgetDocumentParts();
  holdTag(readTag);
  storageMode = IS_DESKTOP ? 'PC Local Database' : 'Browser Local Database';
  setReady();
}

// Desktop mode: the adopted document made ready for the first save ahead of
// it: measured for a difference when its text is the stored one, else
// encoded whole (see partsBlob).
export function prepareFirstSave() {
  if (!IS_DESKTOP || savedParts === null) return;
  if (savedIsStored) measureParts(savedParts);
  else partsBlob(savedParts);
}
