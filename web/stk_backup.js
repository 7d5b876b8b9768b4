// The backup of all saved files: one ZIP archive (stored, not compressed),
// so that any archive tool opens it and the register's database inside can
// be read by other programs. Reading accepts only what a backup holds:
// plain file names, stored entries, matching checksums.
"use strict";

const StkBackup = (() => {
  const MAX_FILES = 200;
  const MAX_BYTES = 64 * 1024 * 1024;

  const CRC_TABLE = (() => {
    const t = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      t[n] = c >>> 0;
    }
    return t;
  })();

  function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (let i = 0; i < bytes.length; ++i) c = CRC_TABLE[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  function dosTime(date) {
    const time = (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1);
    const day = ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate();
    return { time, day };
  }

  // files: Map name -> Uint8Array. Returns the archive's bytes.
  function write(files, date = new Date()) {
    const encoder = new TextEncoder();
    const { time, day } = dosTime(date);
    const locals = [], centrals = [];
    let offset = 0;
    for (const [name, bytes] of [...files].sort(([a], [b]) => a.localeCompare(b))) {
      const nameBytes = encoder.encode(name);
      const crc = crc32(bytes);
      const local = new DataView(new ArrayBuffer(30));
      local.setUint32(0, 0x04034b50, true);
      local.setUint16(4, 20, true);
      local.setUint16(6, 0x0800, true);   // names in UTF-8
      local.setUint16(8, 0, true);        // stored
      local.setUint16(10, time, true);
      local.setUint16(12, day, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, bytes.length, true);
      local.setUint32(22, bytes.length, true);
      local.setUint16(26, nameBytes.length, true);
      locals.push(new Uint8Array(local.buffer), nameBytes, bytes);
      const central = new DataView(new ArrayBuffer(46));
      central.setUint32(0, 0x02014b50, true);
      central.setUint16(4, 20, true);
      central.setUint16(6, 20, true);
      central.setUint16(8, 0x0800, true);
      central.setUint16(12, time, true);
      central.setUint16(14, day, true);
      central.setUint32(16, crc, true);
      central.setUint32(20, bytes.length, true);
      central.setUint32(24, bytes.length, true);
      central.setUint16(28, nameBytes.length, true);
      central.setUint32(42, offset, true);
      centrals.push(new Uint8Array(central.buffer), nameBytes);
      offset += 30 + nameBytes.length + bytes.length;
    }
    const centralSize = centrals.reduce((n, b) => n + b.length, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.size, true);
    end.setUint16(10, files.size, true);
    end.setUint32(12, centralSize, true);
    end.setUint32(16, offset, true);
    const parts = [...locals, ...centrals, new Uint8Array(end.buffer)];
    const out = new Uint8Array(parts.reduce((n, b) => n + b.length, 0));
    let at = 0;
    for (const p of parts) { out.set(p, at); at += p.length; }
    return out;
  }

  class BackupError extends Error {}

  // The files of an archive this page wrote (or one like it); a
  // BackupError in German says what is wrong with it.
  function read(bytes, isPlainName) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const fail = (why) => { throw new BackupError(why); };
    let end = -1;
    for (let i = bytes.length - 22; i >= Math.max(0, bytes.length - 22 - 65535); --i) {
      if (view.getUint32(i, true) === 0x06054b50) { end = i; break; }
    }
    if (end < 0) fail("Die Datei ist keine STOFFKIT-Sicherung (kein ZIP-Archiv).");
    const count = view.getUint16(end + 10, true);
    let at = view.getUint32(end + 16, true);
    if (count > MAX_FILES) fail("Die Sicherung enthält zu viele Dateien.");
    const decoder = new TextDecoder("utf-8", { fatal: true });
    const files = new Map();
    let total = 0;
    for (let n = 0; n < count; ++n) {
      if (at + 46 > bytes.length || view.getUint32(at, true) !== 0x02014b50) fail("Das Inhaltsverzeichnis der Sicherung ist beschädigt.");
      const method = view.getUint16(at + 10, true);
      const crc = view.getUint32(at + 16, true);
      const size = view.getUint32(at + 20, true);
      const stored = view.getUint32(at + 24, true);
      const nameLength = view.getUint16(at + 28, true);
      const extra = view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
      const local = view.getUint32(at + 42, true);
      let name;
      try { name = decoder.decode(bytes.subarray(at + 46, at + 46 + nameLength)); } catch (err) { name = ""; }
      at += 46 + nameLength + extra;
      if (name.endsWith("/")) continue;   // a folder entry of an archive tool
      if (!isPlainName(name)) fail(`Die Sicherung enthält einen unzulässigen Dateinamen („${name}“).`);
      if (method !== 0 || size !== stored) fail(`${name}: gepackte Einträge kann STOFFKIT nicht lesen; bitte die heruntergeladene Sicherung unverändert verwenden.`);
      if (local + 30 > bytes.length || view.getUint32(local, true) !== 0x04034b50) fail(`${name}: Eintrag beschädigt.`);
      const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
      if (start + size > bytes.length) fail(`${name}: Die Sicherung ist unvollständig.`);
      total += size;
      if (total > MAX_BYTES) fail("Die Sicherung ist zu groß.");
      const data = bytes.slice(start, start + size);
      if (crc32(data) !== crc) fail(`${name}: Prüfsumme falsch, die Sicherung ist beschädigt.`);
      files.set(name, data);
    }
    return files;
  }

  return { write, read, crc32, BackupError };
})();
