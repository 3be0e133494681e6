// Browser mode's load and save: the browser database (IndexedDB), with a
// copy in localStorage.

import { keepWebBackup } from './copies.js';
import { BACKUP_STORE, DB_KEY, DB_REVISION, DB_STORE, openDB, revisionOf } from './database.js';
import { partsText } from './parts.js';

// Browser mode load: the database first, the localStorage copy when the
// database gives nothing; `value` null when neither gives a document. Never
// fails. `revision` is the database's revision (null without a database).
export async function webLoad() {
  let stored = null;
  try {
    const db = await openDB();
    try {
      const [value, revision] = await new Promise((resolve, reject) => {
        const tx = db.transaction(DB_STORE, 'readonly');
        const store = tx.objectStore(DB_STORE);
        const doc = store.get('state');
        const rev = store.get(DB_REVISION);
        tx.oncomplete = () => resolve([doc.result === undefined ? null : doc.result, rev.result]);
        tx.onerror = () => reject(tx.error);
        tx.onabort = () => reject(tx.error || new Error('IndexedDB transaction aborted'));
      });
      stored = revisionOf(revision);
      if (value) return { value, revision: stored };
    } finally {
      db.close();
    }
  } catch (error) {
    // no database, or an unreadable one: the localStorage copy decides
  }
  try {
    return { value: JSON.parse(localStorage.getItem(DB_KEY) ?? 'null'), revision: stored };
  } catch (error) {
    return { value: null, revision: stored };
  }
}

// Browser mode save: the database first, then the localStorage copy. The
// database keeps its automatic copy in the same transaction. The save
// fails only when no store took the document; once the database holds it, a
// full or switched-off localStorage is not a failure (the database is what
// the next load reads). In the database the document is written only while
// the stored revision is still `revision` (not checked when null), and the
// revision is raised in the same transaction; otherwise the save fails with
// `conflict` set and nothing is written. The answer is the new revision (null
// when the database did not take the document).
export async function webSave(data, parts, { restore = false, revision = null } = {}) {
  let written = null;
  try {
    const db = await openDB();
    try {
      written = await new Promise((resolve, reject) => {
        const tx = db.transaction([DB_STORE, BACKUP_STORE], 'readwrite');
        const store = tx.objectStore(DB_STORE);
        let next = null;
        let conflict = false;
        const rev = store.get(DB_REVISION);
        rev.onsuccess = () => {
          const have = revisionOf(rev.result);
          if (revision !== null && have !== revision) {
            conflict = true;
            tx.abort();
            return;
          }
          keepWebBackup(tx, restore);
          next = have + 1;
          store.put(data, 'state');
          store.put(next, DB_REVISION);
        };
        tx.oncomplete = () => resolve(next);
        tx.onerror = () => reject(tx.error);
        tx.onabort = () => reject(conflict
          ? Object.assign(new Error('STATE_CONFLICT'), { conflict: true })
          : tx.error || new Error('IndexedDB transaction aborted'));
      });
    } finally {
      db.close();
    }
  } catch (error) {
    if (error.conflict) throw error;
    // no database, or a failing one: localStorage alone keeps the document
  }
  try {
    localStorage.setItem(DB_KEY, parts ? partsText(parts) : JSON.stringify(data));
  } catch (error) {
    if (written === null) throw error;
  }
  return written;
}
