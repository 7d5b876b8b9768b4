// Where the programs' saved files live: one record per file in IndexedDB,
// written the moment the program saves, never as a copy of the whole
// directory. The stored records are the truth: a program starts from them,
// and a write that finds a record changed behind its back (another tab
// without the lock) is refused instead of overwriting it. Without usable
// storage the files are kept in memory for as long as the page is open.
"use strict";

const StkStore = (() => {
  const DB_NAME = "stoffkit";
  const FILES = "files";
  const META = "meta";
  // The directory the earlier page kept in IndexedDB as a whole (one record
  // per path), taken over once so that nothing saved there is lost.
  const OLD_DB = "/STOFFKIT", OLD_STORE = "FILE_DATA", OLD_PREFIX = "/STOFFKIT/";
  const OPEN_TIMEOUT_MS = 5000;

  const done = (request) => new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error || new Error("IndexedDB"));
  });
  const finished = (tx) => new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = tx.onerror = () => reject(tx.error || new Error("IndexedDB"));
  });

  function openDatabase() {
    return new Promise((resolve, reject) => {
      let request;
      try {
        request = indexedDB.open(DB_NAME, 1);
      } catch (err) {
        reject(err);
        return;
      }
      // Some private modes neither open nor fail.
      const timer = setTimeout(() => reject(new Error("IndexedDB antwortet nicht")), OPEN_TIMEOUT_MS);
      request.onupgradeneeded = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains(FILES)) db.createObjectStore(FILES);
        if (!db.objectStoreNames.contains(META)) db.createObjectStore(META);
      };
      request.onsuccess = () => { clearTimeout(timer); resolve(request.result); };
      request.onerror = () => { clearTimeout(timer); reject(request.error || new Error("IndexedDB")); };
      request.onblocked = () => { clearTimeout(timer); reject(new Error("IndexedDB blockiert")); };
    });
  }

  // The earlier page's records: only files that differ from the shipped
  // ones are the user's (it stored every shipped file too). shippedBytes
  // resolves to a shipped file's bytes, or null for a name not shipped.
  async function readOldDirectory(shippedBytes) {
    let db;
    try {
      const names = indexedDB.databases ? (await indexedDB.databases()).map((d) => d.name) : [OLD_DB];
      if (!names.includes(OLD_DB)) return [];
      db = await new Promise((resolve, reject) => {
        const r = indexedDB.open(OLD_DB);
        r.onupgradeneeded = () => { r.transaction.abort(); reject(new Error("none")); };
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
      });
    } catch (err) {
      return [];
    }
    try {
      if (!db.objectStoreNames.contains(OLD_STORE)) return [];
      const tx = db.transaction(OLD_STORE, "readonly");
      const store = tx.objectStore(OLD_STORE);
      const [keys, values] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
      const found = [];
      for (let i = 0; i < keys.length; ++i) {
        const key = String(keys[i]);
        const name = key.startsWith(OLD_PREFIX) ? key.slice(OLD_PREFIX.length) : "";
        const contents = values[i] && values[i].contents;
        if (!isPlainName(name) || !contents || contents.length === 0) continue;
        const bytes = new Uint8Array(contents);
        const shipped = await shippedBytes(name);
        if (shipped && sameBytes(shipped, bytes)) continue;
        found.push([name, bytes]);
      }
      return found;
    } finally {
      db.close();
    }
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // A file of the program directory: no paths, nothing hidden.
  function isPlainName(name) {
    return typeof name === "string" && name.length > 0 && name.length <= 64 &&
      !/[\/\\\x00-\x1f]/.test(name) && name !== "." && name !== ".." && !name.startsWith(".");
  }

  // Storage in IndexedDB. known: name -> revision this page last read or
  // wrote; a record whose revision differs was written by someone else.
  class DatabaseStore {
    constructor(db) { this.db = db; this.known = new Map(); this.persistent = false; }
    get kind() { return "browser"; }

    async takeOverOldDirectory(shippedBytes) {
      const tx0 = this.db.transaction(META, "readonly");
      const migrated = await done(tx0.objectStore(META).get("old-directory-read"));
      if (migrated) return 0;
      const old = await readOldDirectory(shippedBytes);
      const tx = this.db.transaction([FILES, META], "readwrite");
      const files = tx.objectStore(FILES);
      for (const [name, bytes] of old) {
        // A file saved here already is newer than the old copy.
        const existing = await done(files.get(name));
        if (!existing) files.put({ bytes, rev: 1, time: Date.now() }, name);
      }
      tx.objectStore(META).put(true, "old-directory-read");
      await finished(tx);
      return old.length;
    }

    async load() {
      const tx = this.db.transaction(FILES, "readonly");
      const store = tx.objectStore(FILES);
      const [keys, values] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
      const files = new Map();
      this.known.clear();
      keys.forEach((name, i) => {
        if (!isPlainName(name) || !values[i] || !values[i].bytes) return;
        files.set(name, new Uint8Array(values[i].bytes));
        this.known.set(name, values[i].rev);
      });
      return files;
    }

    // changes: name -> bytes, or null for a file the program deleted. All
    // go in one transaction, so files that belong together (a database and
    // its log) are stored as one state. Rejects with a StoreConflict when a
    // record changed since this page read it; nothing is written then.
    async commit(changes) {
      const tx = this.db.transaction(FILES, "readwrite");
      const store = tx.objectStore(FILES);
      const written = new Map();
      let conflict = null;
      const work = [...changes].map(async ([name, bytes]) => {
        const current = await done(store.get(name));
        const rev = current ? current.rev : undefined;
        if (rev !== this.known.get(name)) {
          conflict = name;
          try { tx.abort(); } catch (err) { /* already ending */ }
          return;
        }
        if (conflict) return;
        if (bytes === null) {
          if (current) store.delete(name);
          written.set(name, undefined);
        } else {
          const next = (rev || 0) + 1;
          store.put({ bytes, rev: next, time: Date.now() }, name);
          written.set(name, next);
        }
      });
      try {
        await Promise.all(work);
        await finished(tx);
      } catch (err) {
        if (conflict) throw new StoreConflict(conflict);
        throw err;
      }
      for (const [name, rev] of written) {
        if (rev === undefined) this.known.delete(name); else this.known.set(name, rev);
      }
    }

    // Every stored file, for the backup.
    async all() {
      const files = await this.load();
      return files;
    }

    // The backup's files replace every stored file, in one transaction.
    async replaceAll(files) {
      const tx = this.db.transaction(FILES, "readwrite");
      const store = tx.objectStore(FILES);
      store.clear();
      for (const [name, bytes] of files) store.put({ bytes, rev: 1, time: Date.now() }, name);
      await finished(tx);
      await this.load();
    }
  }

  // Storage that lasts as long as the page: what the programs save is kept
  // across hand-overs, never across a reload.
  class MemoryStore {
    constructor() { this.files = new Map(); this.persistent = false; }
    get kind() { return "memory"; }
    async takeOverOldDirectory() { return 0; }
    async load() { return new Map(this.files); }
    async commit(changes) {
      for (const [name, bytes] of changes) {
        if (bytes === null) this.files.delete(name); else this.files.set(name, bytes);
      }
    }
    async all() { return new Map(this.files); }
    async replaceAll(files) { this.files = new Map(files); }
  }

  class StoreConflict extends Error {
    constructor(name) { super(name + " wurde in einem anderen Tab geändert"); this.name = "StoreConflict"; this.file = name; }
  }

  async function open() {
    try {
      if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("kein IndexedDB");
      const db = await openDatabase();
      // A test write: some browsers open the database but refuse to store.
      const tx = db.transaction(META, "readwrite");
      tx.objectStore(META).put(Date.now(), "last-start");
      await finished(tx);
      return new DatabaseStore(db);
    } catch (err) {
      console.warn("STOFFKIT: kein dauerhafter Speicher", err);
      return new MemoryStore();
    }
  }

  return { open, isPlainName, StoreConflict, MemoryStore };
})();
