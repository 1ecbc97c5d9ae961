// The user's own catalogue files, kept in the browser (IndexedDB) until replaced: each file's
// bytes under its name. A browser that keeps nothing (private windows, storage turned off)
// gives none back and takes nothing, and the page goes on with what it has in hand.

const DATABASE = 'quenra';
const STORE = 'catalogue';

function open() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DATABASE, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error);
  });
}

// The kept files as { 'Lubricator.db': Uint8Array, 'Bearingspec.db': Uint8Array }; an empty
// object when none are kept or the browser keeps nothing.
export async function keptFiles() {
  try {
    const db = await open();
    const transaction = db.transaction(STORE, 'readonly');
    const store = transaction.objectStore(STORE);
    const files = {};
    for (const name of ['Lubricator.db', 'Bearingspec.db']) {
      const request = store.get(name);
      request.onsuccess = () => { if (request.result) files[name] = new Uint8Array(request.result); };
    }
    await finished(transaction);
    db.close();
    return files;
  } catch {
    return {};
  }
}

// Keeps the files given, in place of the ones kept; true when the browser kept them.
export async function keepFiles(files) {
  try {
    const db = await open();
    const transaction = db.transaction(STORE, 'readwrite');
    const store = transaction.objectStore(STORE);
    for (const [name, bytes] of Object.entries(files)) {
      if (bytes) store.put(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength), name);
    }
    await finished(transaction);
    db.close();
    return true;
  } catch {
    return false;
  }
}

// Forgets the kept files.
export async function forgetFiles() {
  try {
    const db = await open();
    const transaction = db.transaction(STORE, 'readwrite');
    transaction.objectStore(STORE).clear();
    await finished(transaction);
    db.close();
  } catch {
    // Nothing was kept.
  }
}
