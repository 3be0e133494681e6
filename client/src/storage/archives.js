// Closed years' archives: written once, never replaced, read back for a
// period of a closed year, a reopening and the backup file. Desktop mode
// keeps them as files through the host ("/api/archives"); browser mode in
// the browser database's store "archives".

import { api, IS_DESKTOP, request } from './api.js';
import { ARCHIVE_STORE, openDB } from './database.js';

// Runs one request of the archive store; gives its result.
async function inArchiveStore(mode, work) {
  const db = await openDB();
  try {
    return await new Promise((resolve, reject) => {
      const tx = db.transaction(ARCHIVE_STORE, mode);
      let result;
      work(tx.objectStore(ARCHIVE_STORE), (value) => {
        result = value;
      });
      tx.oncomplete = () => resolve(result);
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error || new Error('IndexedDB transaction aborted'));
    });
  } finally {
    db.close();
  }
}

// Writes an archive that does not exist yet. Gives true when it is written
// or was already there with the same text (a close run again), false when
// an archive of that name holds something else.
export async function writeArchive(name, text) {
  if (IS_DESKTOP) {
    try {
      await request(`/api/archives/${encodeURIComponent(name)}`, {
        method: 'POST', headers: { 'Content-Type': 'application/json' }, body: text,
      });
      return true;
    } catch (error) {
      if (error.status === 409) return false;
      throw error;
    }
  }
  return inArchiveStore('readwrite', (store, done) => {
    const get = store.get(name);
    get.onsuccess = () => {
      if (get.result) {
        done(get.result.text === text);
        return;
      }
      store.put({ bytes: new Blob([text]).size, text }, name);
      done(true);
    };
  });
}

// One archive's document.
export async function readArchive(name) {
  if (IS_DESKTOP) return api(`/api/archives/${encodeURIComponent(name)}`, { cache: 'no-store' });
  const record = await inArchiveStore('readonly', (store, done) => {
    const get = store.get(name);
    get.onsuccess = () => done(get.result);
  });
  if (!record) throw new Error(`বন্ধ বছরের আর্কাইভ "${name}" পাওয়া যায়নি`);
  return JSON.parse(record.text);
}

// The archives' names and sizes, by name.
export async function listArchives() {
  if (IS_DESKTOP) return api('/api/archives', { cache: 'no-store' });
  const found = await inArchiveStore('readonly', (store, done) => {
    const keys = store.getAllKeys();
    keys.onsuccess = () => done(keys.result);
  });
  return found.map(String).sort().map((name) => ({ name }));
}
