// The browser database of browser mode: its names and its opening.

export const DB_KEY = 'vesko_hardware_shop_local_v1';
export const DB_NAME = 'VeskoHardwareShopDB';
export const DB_STORE = 'app';
// Beside the document in the store "app": its revision number, raised by
// every save in the same transaction that writes the document. A document
// stored without one (by an earlier version) counts as revision 0.
export const DB_REVISION = 'revision';
const DB_VERSION = 3;
export const BACKUP_STORE = 'backups';
// Closed years' archives, by their names ({ bytes, text }).
export const ARCHIVE_STORE = 'archives';
// Lists the copies' names and sizes without reading the copies themselves.
export const BACKUP_SIZE_INDEX = 'bytes';

// The browser database, version 3: the object store "app" (version 1),
// "backups", the automatic copies (version 2), and "archives" (version 3).
export function openDB() {
  return new Promise((resolve, reject) => {
    let request;
    try {
      if (!globalThis.indexedDB) throw new Error('IndexedDB unavailable');
      request = indexedDB.open(DB_NAME, DB_VERSION);
    } catch (error) {
      reject(error);
      return;
    }
    request.onupgradeneeded = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(DB_STORE)) db.createObjectStore(DB_STORE);
      if (!db.objectStoreNames.contains(BACKUP_STORE)) {
        db.createObjectStore(BACKUP_STORE).createIndex(BACKUP_SIZE_INDEX, 'bytes');
      }
      if (!db.objectStoreNames.contains(ARCHIVE_STORE)) db.createObjectStore(ARCHIVE_STORE);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// A stored revision number; anything else (none stored) is revision 0.
export function revisionOf(value) {
  return Number.isSafeInteger(value) && value > 0 ? value : 0;
}
