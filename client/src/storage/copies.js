// The automatic copies (see copy-names.js): kept in browser mode's database,
// listed and read in both modes.

import { toast } from '../core/dom.js';
import { IS_DESKTOP, api } from './api.js';
import { backupName, backupsToRemove, parseBackupName } from './copy-names.js';
import { BACKUP_SIZE_INDEX, BACKUP_STORE, DB_STORE, openDB } from './database.js';

// Within a readwrite transaction over "app" and "backups", before the
// document is put: copies the stored document into "backups" when the day
// has no copy yet, or always when `restore`, then thins the copies out. A
// copy that fails does not fail the save; it is reported once.
export function keepWebBackup(tx, restore) {
  const copies = tx.objectStore(BACKUP_STORE);
  const failed = (event) => {
    event.preventDefault();
    event.stopPropagation();
    warnBackupFailed();
  };
  const now = new Date();
  let name = backupName(now, restore);
  const day = name.slice(6, 16);
  const previous = tx.objectStore(DB_STORE).get('state');
  previous.onerror = failed;
  previous.onsuccess = () => {
    if (!previous.result) return;
    const keys = copies.getAllKeys();
    keys.onerror = failed;
    keys.onsuccess = () => {
      const names = keys.result.map(String);
      if (!restore && names.some((n) => (parseBackupName(n) || {}).date === day)) return;
      // Two replacements within one second: the later copy takes the next
      // free second of the day instead of overwriting the earlier one.
      for (let later = new Date(now); names.includes(name);) {
        later = new Date(later.getTime() + 1000);
        if (backupName(later, true).slice(6, 16) !== day) break;
        name = backupName(later, true);
      }
      const text = JSON.stringify(previous.result);
      const put = copies.put({ bytes: new Blob([text]).size, text }, name);
      put.onerror = failed;
      put.onsuccess = () => {
        const all = names.includes(name) ? names : names.concat(name);
        for (const old of backupsToRemove(all, day)) copies.delete(old);
      };
    };
  };
}

// The copies, newest first, as [{ name, date, bytes }] (date as the host
// gives it: YYYY-MM-DD, with THH:MM:SS for a timed copy).
export async function listBackups() {
  if (IS_DESKTOP) return api('/api/backups', { cache: 'no-store' });
  const db = await openDB();
  try {
    const found = await new Promise((resolve, reject) => {
      const list = [];
      const cursor = db.transaction(BACKUP_STORE, 'readonly').objectStore(BACKUP_STORE)
        .index(BACKUP_SIZE_INDEX).openKeyCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) {
          resolve(list);
          return;
        }
        const parsed = parseBackupName(at.primaryKey);
        if (parsed) {
          list.push({
            name: at.primaryKey, date: parsed.time ? `${parsed.date}T${parsed.time}` : parsed.date, bytes: at.key, age: parsed.age,
          });
        }
        at.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    });
    found.sort((a, b) => (a.age < b.age ? 1 : a.age > b.age ? -1 : 0));
    return found.map(({ name, date, bytes }) => ({ name, date, bytes }));
  } finally {
    db.close();
  }
}

// One copy's document.
export async function readBackup(name) {
  if (IS_DESKTOP) return api(`/api/backups/${encodeURIComponent(name)}`, { cache: 'no-store' });
  const db = await openDB();
  try {
    const record = await new Promise((resolve, reject) => {
      const get = db.transaction(BACKUP_STORE, 'readonly').objectStore(BACKUP_STORE).get(name);
      get.onsuccess = () => resolve(get.result);
      get.onerror = () => reject(get.error);
    });
    if (!record) throw new Error('ব্যাকআপ কপি পাওয়া যায়নি');
    return JSON.parse(record.text);
  } finally {
    db.close();
  }
}

// A save went through without its automatic copy: said once per session,
// by tellBackupFailed() once the save is over.
let backupFailed = false;
let backupWarned = false;

export function warnBackupFailed() {
  backupFailed = true;
}

// Shown just after the save's own message, which would otherwise replace it.
export function tellBackupFailed() {
  if (!backupFailed || backupWarned) return;
  backupWarned = true;
  setTimeout(() => toast('সংরক্ষণ হয়েছে, কিন্তু স্বয়ংক্রিয় ব্যাকআপ কপি রাখা যায়নি', true), 0);
}
