// The page around the three programs: draws the 80x25 screen, turns keys,
// clicks and taps into the bytes a terminal would send, stores each file a
// program saves at once (stk_store.js), lets one tab at a time hold the
// programs (stk_tabs.js), tells screen readers what changed
// (stk_announce.js), and starts the next program when one hands over.
"use strict";

const StkPage = (() => {
  const ROWS = 25, COLS = 80;
  // VGA's sixteen colours, in VGA order (1 blue, 4 red, 6 brown).
  const PALETTE = ["#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
    "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555",
    "#ff55ff", "#ffff55", "#ffffff"];
  // Each program is a module of its own; the file name is what the programs
  // hand over to.
  const PROGRAMS = {
    "STOFFKIT": { module: "stoffkit", factory: "createStoffkit" },
    "STKT_SET.OVL": { module: "stkt_set", factory: "createStktSet" },
    "STKT_INV.OVL": { module: "stkt_inv", factory: "createStktInv" },
  };
  const HOME = "/STOFFKIT";
  // Large shipped files fetched only when a program first reads them.
  const DEFERRED = new Set(["PSE_LEXI.BCT"]);
  // The size of a cell at 100 % zoom, in CSS pixels; the browser's zoom
  // enlarges it, a small window shrinks it to fit.
  const NATURAL_CELL = 10;
  const O_CREAT = 64, O_TRUNC = 512;

  const $ = (id) => document.getElementById(id);
  const canvas = $("screen");
  const ctx = canvas.getContext("2d", { alpha: false });
  const app = $("app");
  const textView = $("screen-text");
  const announceView = $("announce");
  const statusLine = $("status");
  const noticeLine = $("notice");
  const keysInput = $("keys");
  const keyRow = $("keyrow");
  const sideBySide = window.matchMedia("(orientation: landscape) and (max-height: 600px)");

  let glyphs = new Array(256).fill(" ");
  let cells = new Uint8Array(ROWS * COLS * 2);   // what the program last presented
  let drawn = new Uint8Array(ROWS * COLS * 2);   // what the canvas shows
  let cursor = { on: false, row: 1, col: 1 };
  let cellW = 8, cellH = 16;
  let blinkOn = true, blinkTimer = null;

  // ---- drawing ----
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const high = (e) => (e && !e.hidden ? e.getBoundingClientRect().height : 0);
    // A short landscape screen (a phone turned) has the key row beside the
    // screen, so that the screen can use the height.
    const beside = !keyRow.hidden && sideBySide.matches;
    const side = beside ? keyRow.getBoundingClientRect().width + 8 : 0;
    const chrome = high($("bar")) + (beside ? 0 : high(keyRow)) + high(statusLine) + high(noticeLine) + high($("download"));
    const width = Math.max(80, document.documentElement.clientWidth - side - 4);
    const height = Math.max(50, window.innerHeight - chrome - 8);
    // Cells twice as high as wide, whole device pixels, as large as fit.
    const w = Math.floor(Math.min(NATURAL_CELL * ratio, width * ratio / COLS, height * ratio / ROWS / 2));
    cellW = Math.max(2, w);
    cellH = cellW * 2;
    canvas.width = cellW * COLS;
    canvas.height = cellH * ROWS;
    canvas.style.width = (canvas.width / ratio) + "px";
    canvas.style.height = (canvas.height / ratio) + "px";
    drawn.fill(255);
    drawn[1] = 254;  // differs from anything presented, so all is drawn
    redraw(true);
  }

  // Line types per side (up, down, left, right): 0 none, 1 single, 2 double.
  const BOX = {};
  [["2500", "0011"], ["2502", "1100"], ["250C", "0101"], ["2510", "0110"], ["2514", "1001"],
   ["2518", "1010"], ["251C", "1101"], ["2524", "1110"], ["252C", "0111"], ["2534", "1011"],
   ["253C", "1111"], ["2550", "0022"], ["2551", "2200"], ["2552", "0102"], ["2553", "0201"],
   ["2554", "0202"], ["2555", "0120"], ["2556", "0210"], ["2557", "0220"], ["2558", "1002"],
   ["2559", "2001"], ["255A", "2002"], ["255B", "1020"], ["255C", "2010"], ["255D", "2020"],
   ["255E", "1102"], ["255F", "2201"], ["2560", "2202"], ["2561", "1120"], ["2562", "2210"],
   ["2563", "2220"], ["2564", "0122"], ["2565", "0211"], ["2566", "0222"], ["2567", "1022"],
   ["2568", "2011"], ["2569", "2022"], ["256A", "1122"], ["256B", "2211"], ["256C", "2222"]]
    .forEach(([cp, sides]) => { BOX[parseInt(cp, 16)] = sides.split("").map(Number); });

  function drawBox(x, y, sides, colour) {
    const [up, down, left, right] = sides;
    const t = Math.max(1, Math.round(cellW / 8));
    const cx = x + Math.floor(cellW / 2) - Math.floor(t / 2);
    const cy = y + Math.floor(cellH / 2) - Math.floor(t / 2);
    const gap = Math.max(2, Math.round(cellW / 4));
    ctx.fillStyle = colour;
    const vertical = (type, y0, y1) => {
      if (type === 1) ctx.fillRect(cx, y0, t, y1 - y0);
      if (type === 2) { ctx.fillRect(cx - gap / 2, y0, t, y1 - y0); ctx.fillRect(cx + gap / 2, y0, t, y1 - y0); }
    };
    const horizontal = (type, x0, x1) => {
      if (type === 1) ctx.fillRect(x0, cy, x1 - x0, t);
      if (type === 2) { ctx.fillRect(x0, cy - gap / 2, x1 - x0, t); ctx.fillRect(x0, cy + gap / 2, x1 - x0, t); }
    };
    const reachV = (left || right) === 2 ? gap / 2 + t : t;
    const reachH = (up || down) === 2 ? gap / 2 + t : t;
    vertical(up, y, cy + reachV);
    vertical(down, cy, y + cellH);
    horizontal(left, x, cx + reachH);
    horizontal(right, cx, x + cellW);
  }

  // The shades are dot patterns, as on the text screen, not mixed colours.
  const SHADES = { 0x2591: [[1, 0, 0, 0], [0, 0, 1, 0]], 0x2592: [[1, 0], [0, 1]],
    0x2593: [[0, 1, 1, 1], [1, 1, 0, 1]] };
  const shadePatterns = new Map();
  function shadePattern(cp, fg, bg) {
    const key = cp + fg + bg + cellW;
    let pattern = shadePatterns.get(key);
    if (pattern) return pattern;
    const dot = Math.max(1, Math.round(cellW / 8));
    const rows = SHADES[cp], w = rows[0].length * dot, h = rows.length * dot;
    const tile = document.createElement("canvas");
    tile.width = w;
    tile.height = h;
    const t = tile.getContext("2d");
    t.fillStyle = bg;
    t.fillRect(0, 0, w, h);
    t.fillStyle = fg;
    rows.forEach((row, y) => row.forEach((on, x) => { if (on) t.fillRect(x * dot, y * dot, dot, dot); }));
    pattern = ctx.createPattern(tile, "repeat");
    shadePatterns.set(key, pattern);
    return pattern;
  }

  function drawBlock(x, y, cp, fg, bg) {
    ctx.fillStyle = fg;
    if (cp === 0x2588) ctx.fillRect(x, y, cellW, cellH);
    else if (cp === 0x2580) ctx.fillRect(x, y, cellW, cellH / 2);
    else if (cp === 0x2584) ctx.fillRect(x, y + cellH / 2, cellW, cellH / 2);
    else if (cp === 0x258C) ctx.fillRect(x, y, cellW / 2, cellH);
    else if (cp === 0x2590) ctx.fillRect(x + cellW / 2, y, cellW / 2, cellH);
    else if (cp in SHADES) {
      ctx.fillStyle = shadePattern(cp, fg, bg);
      ctx.fillRect(x, y, cellW, cellH);
    } else return false;
    return true;
  }

  function drawCell(i) {
    const row = Math.floor(i / COLS), col = i % COLS;
    const ch = cells[i * 2], attr = cells[i * 2 + 1];
    const x = col * cellW, y = row * cellH;
    const bg = PALETTE[(attr >> 4) & 7];
    const blinking = (attr & 0x80) !== 0;
    const fg = PALETTE[attr & 15];
    ctx.fillStyle = bg;
    ctx.fillRect(x, y, cellW, cellH);
    if (blinking && !blinkOn) return;
    const text = glyphs[ch];
    const cp = text.codePointAt(0);
    if (BOX[cp]) { drawBox(x, y, BOX[cp], fg); return; }
    if (cp >= 0x2580 && cp <= 0x2593 && drawBlock(x, y, cp, fg, bg)) return;
    if (text === " ") return;
    ctx.fillStyle = fg;
    ctx.fillText(text, x + cellW / 2, y + cellH * 0.8, cellW);
  }

  function redraw(all) {
    ctx.font = Math.round(cellH * 0.8) + 'px "DejaVu Sans Mono", "Liberation Mono", monospace';
    ctx.textAlign = "center";
    ctx.textBaseline = "alphabetic";
    let anyBlink = false;
    for (let i = 0; i < ROWS * COLS; ++i) {
      if (cells[i * 2 + 1] & 0x80) anyBlink = true;
      if (all || cells[i * 2] !== drawn[i * 2] || cells[i * 2 + 1] !== drawn[i * 2 + 1]) {
        drawCell(i);
        drawn[i * 2] = cells[i * 2];
        drawn[i * 2 + 1] = cells[i * 2 + 1];
      }
    }
    if (cursor.on) {
      const attr = cells[((cursor.row - 1) * COLS + cursor.col - 1) * 2 + 1];
      ctx.fillStyle = PALETTE[attr & 15];
      ctx.fillRect((cursor.col - 1) * cellW, cursor.row * cellH - Math.max(2, cellH / 8), cellW, Math.max(2, cellH / 8));
      const i = (cursor.row - 1) * COLS + cursor.col - 1;
      drawn[i * 2 + 1] ^= 0xFF;  // drawn over: repaint the cell next time
    }
    // Blinking only while something blinks, so an idle page costs nothing.
    if (anyBlink && !blinkTimer) {
      blinkTimer = setInterval(() => { blinkOn = !blinkOn; redrawBlinking(); }, 530);
    } else if (!anyBlink && blinkTimer) {
      clearInterval(blinkTimer);
      blinkTimer = null;
      blinkOn = true;
    }
  }

  function redrawBlinking() {
    for (let i = 0; i < ROWS * COLS; ++i) if (cells[i * 2 + 1] & 0x80) drawCell(i);
  }

  // The 25 rows as text (for reading the whole screen), and what changed
  // for the live region, a moment after the screen settles.
  const announcer = new StkAnnounce.Announcer();
  let announceTimer = null;
  function updateText() {
    const lines = [];
    for (let r = 0; r < ROWS; ++r) {
      let line = "";
      for (let c = 0; c < COLS; ++c) line += glyphs[cells[(r * COLS + c) * 2]];
      lines.push(line.replace(/\s+$/, ""));
    }
    const text = lines.join("\n");
    if (text !== textView.textContent) textView.textContent = text;
    if (announceTimer) clearTimeout(announceTimer);
    announceTimer = setTimeout(() => {
      announceTimer = null;
      const said = announcer.next(cells, glyphs, cursor);
      if (said) announceView.textContent = said;
    }, 120);
  }

  // ---- input ----
  const queue = [];      // whole keystrokes and mouse reports, as bytes
  let wakeUp = null;     // the program's wait, when it waits
  const encoder = new TextEncoder();

  function send(text) {
    if (!running()) return;   // keys typed while loading or after the end are dropped
    queue.push(encoder.encode(text));
    if (wakeUp) { const w = wakeUp; wakeUp = null; w(); }
  }

  const CSI = "\x1b[";
  const FUNCTION_KEYS = { F1: "P", F2: "Q", F3: "R", F4: "S" };
  const TILDE_KEYS = { F5: 15, F6: 17, F7: 18, F8: 19, F9: 20, F10: 21, F11: 23, F12: 24,
    Insert: 2, Delete: 3, PageUp: 5, PageDown: 6 };
  const CURSOR_KEYS = { ArrowUp: "A", ArrowDown: "B", ArrowRight: "C", ArrowLeft: "D", Home: "H", End: "F" };

  function modifierParam(e) {
    return 1 + (e.shiftKey ? 1 : 0) + (e.altKey ? 2 : 0) + (e.ctrlKey ? 4 : 0);
  }

  // The bytes xterm sends for a key, or null for keys the program does not know.
  function bytesOfKey(e) {
    const m = modifierParam(e);
    if (e.key in FUNCTION_KEYS) return m > 1 ? CSI + "1;" + m + FUNCTION_KEYS[e.key] : "\x1bO" + FUNCTION_KEYS[e.key];
    if (e.key in TILDE_KEYS) return CSI + TILDE_KEYS[e.key] + (m > 1 ? ";" + m : "") + "~";
    if (e.key in CURSOR_KEYS) return m > 1 ? CSI + "1;" + m + CURSOR_KEYS[e.key] : CSI + CURSOR_KEYS[e.key];
    switch (e.key) {
      case "Enter": return e.ctrlKey ? "\n" : "\r";
      case "Escape": return "\x1b";
      case "Tab": return e.shiftKey ? CSI + "Z" : "\t";
      case "Backspace": return "\x7f";
    }
    if (e.key.length > 0 && [...e.key].length === 1) {
      const ch = e.key;
      if (e.ctrlKey && !e.altKey && /^[a-z]$/i.test(ch)) return String.fromCharCode(ch.toLowerCase().charCodeAt(0) - 96);
      if (e.altKey && !e.ctrlKey) return "\x1b" + ch;
      if (e.ctrlKey && e.altKey) return ch;  // AltGr on a German keyboard
      if (e.ctrlKey) return null;
      return ch;
    }
    return null;
  }

  // The browser's own shortcuts stay the browser's: zoom, address bar,
  // print, tabs and windows, history, full screen, developer tools.
  function browserShortcut(e) {
    if (e.metaKey) return true;
    const k = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    if (e.ctrlKey && !e.altKey) {
      if (e.shiftKey && k !== "Tab") return true;
      return ["+", "-", "=", "0", "l", "p", "t", "w", "n", "r", "q", "f", "s", "o", "j", "h", "d",
        "Tab", "PageUp", "PageDown", "F4", "F5"].includes(k);
    }
    if (e.altKey && !e.ctrlKey) return ["ArrowLeft", "ArrowRight", "Home", "F4"].includes(k);
    return k === "F11" || k === "F12";
  }

  // The documented way out: Ctrl+F6 gives the focus to the page's bar, and
  // from there Tab and Shift+Tab reach the rest of the browser.
  function isLeaveKey(e) { return e.ctrlKey && e.key === "F6"; }

  function inApp(target) { return target === canvas || target === keysInput || target === document.body; }

  document.addEventListener("keydown", (e) => {
    if (!inApp(e.target) || !running()) return;
    if (isLeaveKey(e)) { e.preventDefault(); $("bar").querySelector("button").focus(); return; }
    if (e.isComposing || e.key === "Unidentified" || e.key === "Dead" || browserShortcut(e)) return;
    const bytes = bytesOfKey(e);
    if (bytes === null) return;
    e.preventDefault();
    send(bytes);
  });
  // Virtual keyboards (tablets) deliver text through the input field.
  keysInput.addEventListener("input", () => {
    for (const ch of keysInput.value) send(ch);
    keysInput.value = "";
  });

  function cellAt(e) {
    const box = canvas.getBoundingClientRect();
    const col = Math.min(COLS, Math.max(1, Math.floor((e.clientX - box.left) / box.width * COLS) + 1));
    const row = Math.min(ROWS, Math.max(1, Math.floor((e.clientY - box.top) / box.height * ROWS) + 1));
    return { row, col };
  }

  // A tap or click gives the program its keys; the on-screen keyboard
  // comes up only where a field wants text (the program shows its cursor).
  // A keyboard's keys arrive at the canvas; the text field, whose caret
  // would keep the page busy, only takes an on-screen keyboard's text.
  function focusForInput(byTouch) {
    if (byTouch && cursor.on) keysInput.focus({ preventScroll: true });
    else canvas.focus({ preventScroll: true });
  }

  let buttonDown = false, lastMove = "";
  canvas.addEventListener("pointerdown", (e) => {
    if (e.button !== 0) return;
    e.preventDefault();
    focusForInput(e.pointerType !== "mouse");
    buttonDown = true;
    const { row, col } = cellAt(e);
    send(CSI + "<0;" + col + ";" + row + "M");
  });
  window.addEventListener("pointerup", (e) => {
    if (e.button !== 0 || !buttonDown) return;
    buttonDown = false;
    const { row, col } = cellAt(e);
    send(CSI + "<0;" + col + ";" + row + "m");
  });
  window.addEventListener("pointercancel", () => { buttonDown = false; });
  canvas.addEventListener("pointermove", (e) => {
    if (e.pointerType !== "mouse" && !buttonDown) return;
    const { row, col } = cellAt(e);
    const report = CSI + "<" + (buttonDown ? 32 : 35) + ";" + col + ";" + row + "M";
    if (report === lastMove) return;  // only a new cell is news
    lastMove = report;
    send(report);
  });
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  window.addEventListener("resize", layout);
  if (sideBySide.addEventListener) sideBySide.addEventListener("change", layout);

  // ---- the key row, for devices without a keyboard ----
  const ROW_KEYS = [
    ["Esc", "\x1b"], ["Tab", "\t"], ["⏎", "\r"], ["←", CSI + "D"], ["↑", CSI + "A"], ["↓", CSI + "B"],
    ["→", CSI + "C"], ["Bild↑", CSI + "5~"], ["Bild↓", CSI + "6~"], ["J", "j"], ["N", "n"],
    ["F1", "\x1bOP"], ["F2", "\x1bOQ"], ["F3", "\x1bOR"], ["F4", "\x1bOS"], ["F5", CSI + "15~"],
    ["F6", CSI + "17~"], ["F7", CSI + "18~"], ["F8", CSI + "19~"], ["F9", CSI + "20~"], ["F10", CSI + "21~"],
  ];
  const KEY_NAMES = { "⏎": "Eingabe", "←": "Pfeil links", "↑": "Pfeil hoch", "↓": "Pfeil runter",
    "→": "Pfeil rechts", "Bild↑": "Bild hoch", "Bild↓": "Bild runter" };
  for (const [label, bytes] of ROW_KEYS) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = label;
    if (KEY_NAMES[label]) b.setAttribute("aria-label", KEY_NAMES[label]);
    // Pressed without taking the focus, so no on-screen keyboard opens.
    b.addEventListener("pointerdown", (e) => { e.preventDefault(); send(bytes); });
    b.addEventListener("click", (e) => { if (e.detail === 0) send(bytes); });  // keyboard or reader
    keyRow.appendChild(b);
  }
  const typing = document.createElement("button");
  typing.type = "button";
  typing.textContent = "⌨";
  typing.setAttribute("aria-label", "Bildschirmtastatur");
  typing.addEventListener("click", () => keysInput.focus({ preventScroll: true }));
  keyRow.appendChild(typing);

  function showKeyRow(on) {
    keyRow.hidden = !on;
    $("keyrow-toggle").setAttribute("aria-pressed", on ? "true" : "false");
    layout();
  }
  const touchDevice = window.matchMedia && window.matchMedia("(pointer: coarse)").matches ||
    navigator.maxTouchPoints > 0;
  $("keyrow-toggle").addEventListener("click", () => showKeyRow(keyRow.hidden));

  // ---- files ----
  let manifest = null;          // the shipped files: name -> { size, hash }
  const shipped = new Map();    // name -> bytes, fetched once per page
  let store = null;             // where saved files live (StkStore)
  let storeReady = null;
  let persistAsked = false;
  let commits = Promise.resolve();

  function fetchManifest() {
    if (!manifest) {
      manifest = fetch("data/manifest.json", { cache: "no-cache" }).then((r) => {
        if (!r.ok) throw new Error("data/manifest.json: HTTP " + r.status);
        return r.json();
      });
    }
    return manifest;
  }

  // Shipped files carry their content's hash in the address: a new version
  // is fetched, an unchanged one comes from the browser's cache.
  async function fetchShipped(name, progress) {
    if (shipped.has(name)) return shipped.get(name);
    const m = await fetchManifest();
    const entry = m.files[name];
    const bytes = await fetchBytes("data/" + encodeURIComponent(name) + "?v=" + entry.hash, progress);
    shipped.set(name, bytes);
    return bytes;
  }

  async function fetchBytes(url, progress) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url.replace(/\?.*/, "") + ": HTTP " + response.status);
    if (!progress || !response.body || !response.body.getReader) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      size += value.length;
      progress(value.length);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const p of parts) { bytes.set(p, at); at += p.length; }
    return bytes;
  }

  async function openStore() {
    if (!storeReady) {
      storeReady = (async () => {
        store = await StkStore.open();
        const m = await fetchManifest();
        await store.takeOverOldDirectory((name) => m.files[name] ? fetchShipped(name) : null)
          .catch((err) => console.warn("STOFFKIT: alte Dateien nicht lesbar", err));
        if (store.kind === "memory") {
          showNotice("Speichern ist in diesem Browser nicht möglich: Änderungen gehen beim Schließen verloren. " +
            "(Die Website-Daten sind gesperrt oder der Browser ist im privaten Modus.)", "warning");
        }
        return store;
      })();
    }
    return storeReady;
  }

  const nameIn = (path) => {
    if (typeof path !== "string") return null;
    const p = path.startsWith("/") ? path : "/" + path;
    return p.startsWith(HOME + "/") && p.indexOf("/", HOME.length + 1) < 0 ? p.slice(HOME.length + 1) : null;
  };

  // Notes every file of the program directory the program changes, so that
  // exactly those are stored (a deleted one is deleted in storage too).
  function trackChanges(session) {
    const FS = session.module.FS;
    const mark = (path) => {
      const name = nameIn(path);
      if (name !== null && StkStore.isPlainName(name)) session.changed.add(name);
    };
    const wrap = (fn, before) => {
      const original = FS[fn];
      FS[fn] = function (...args) {
        const result = original.apply(this, args);
        before(...args);
        return result;
      };
    };
    wrap("write", (stream) => mark(stream.path));
    wrap("open", (path, flags) => {
      const f = typeof flags === "string" ? FS.modeStringToFlags(flags) : flags;
      if (f & (O_CREAT | O_TRUNC)) mark(typeof path === "string" ? absolute(FS, path) : FS.getPath(path));
    });
    wrap("rename", (from, to) => { mark(absolute(FS, from)); mark(absolute(FS, to)); });
    wrap("unlink", (path) => mark(absolute(FS, path)));
    wrap("truncate", (path) => mark(typeof path === "string" ? absolute(FS, path) : FS.getPath(path)));
    wrap("ftruncate", (fd) => { const s = FS.getStream(fd); if (s) mark(s.path); });
  }
  const absolute = (FS, path) => path.startsWith("/") ? path : FS.cwd().replace(/\/$/, "") + "/" + path;

  function prepareFiles(session, userFiles) {
    const FS = session.module.FS;
    FS.mkdir(HOME);
    for (const [name, bytes] of shipped) {
      if (!userFiles.has(name)) FS.writeFile(HOME + "/" + name, bytes);
    }
    // A deferred file is there by name; its contents come when it is read.
    for (const name of DEFERRED) {
      if (!userFiles.has(name) && !shipped.has(name) && session.manifest.files[name]) {
        FS.writeFile(HOME + "/" + name, new Uint8Array(0));
        session.deferred.add(HOME + "/" + name);
      }
    }
    // The user's saved files win over the shipped ones of the same name.
    for (const [name, bytes] of userFiles) FS.writeFile(HOME + "/" + name, bytes);
    // The programs find each other by file name, as in a directory.
    // Only a program nobody else may change is handed over to.
    for (const name of Object.keys(PROGRAMS)) {
      if (!FS.analyzePath(HOME + "/" + name).exists) FS.writeFile(HOME + "/" + name, "");
      FS.chmod(HOME + "/" + name, 0o755);
    }
    FS.chdir(HOME);
    trackChanges(session);
  }

  function changesOf(session) {
    const FS = session.module.FS;
    const changes = new Map();
    for (const name of session.changed) {
      const path = HOME + "/" + name;
      const node = FS.analyzePath(path);
      changes.set(name, node.exists && FS.isFile(node.object.mode) ? FS.readFile(path) : null);
    }
    session.changed.clear();
    return changes;
  }

  // Stores what the program changed; the program waits for it.
  function storeChanges(session) {
    const next = commits.then(async () => {
      if (!session.changed.size || session.stopped) return;
      const changes = changesOf(session);
      try {
        await store.commit(changes);
      } catch (err) {
        if (err instanceof StkStore.StoreConflict) {
          stopSession(session);
          showOtherTab("Eine Datei (" + err.file + ") wurde inzwischen in einem anderen Tab gespeichert. " +
            "Damit nichts überschrieben wird, hat STOFFKIT hier angehalten.");
          return;
        }
        console.warn("STOFFKIT: Speichern fehlgeschlagen", err);
        await keepInMemory(session, changes);
        return;
      }
      afterStored(changes);
    });
    commits = next.catch(() => {});
    return next;
  }

  // The browser refused to store: what the programs save is kept while the
  // page is open, and the user is told.
  async function keepInMemory(session, changes) {
    const memory = new StkStore.MemoryStore();
    const FS = session.module.FS;
    const known = await store.load().catch(() => new Map());
    memory.files = known;
    for (const name of FS.readdir(HOME)) {
      const path = HOME + "/" + name;
      if (known.has(name) && FS.isFile(FS.stat(path).mode)) memory.files.set(name, FS.readFile(path));
    }
    await memory.commit(changes);
    store = memory;
    showNotice("Speichern ist in diesem Browser nicht möglich: Änderungen gehen beim Schließen verloren. " +
      "(Der Browser hat das Speichern abgelehnt, vielleicht ist kein Platz mehr.)", "warning");
  }

  function afterStored(changes) {
    if (!changes.size) return;
    if (!persistAsked && store.kind === "browser" && navigator.storage && navigator.storage.persist) {
      persistAsked = true;
      navigator.storage.persist().then((granted) => { store.persistent = granted; }).catch(() => {});
    }
    for (const [name, bytes] of changes) {
      if (bytes && /\.CSV$/i.test(name)) offerDownload(name, bytes);
    }
  }

  // ---- downloads, backup and restore ----
  function download(name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function offerDownload(name, bytes) {
    const box = $("download");
    box.replaceChildren();
    const text = document.createElement("span");
    text.textContent = name + " ist geschrieben. ";
    const b = document.createElement("button");
    b.type = "button";
    b.id = "download-file";
    b.textContent = name + " herunterladen";
    b.addEventListener("click", () => download(name, bytes, "text/csv;charset=utf-8"));
    box.append(text, b);
    box.hidden = false;
    layout();
  }

  async function downloadBackup() {
    try {
      if (current) await storeChanges(current);
      await openStore();
      const files = await store.all();
      const day = new Date().toISOString().slice(0, 10);
      download("STOFFKIT-Sicherung-" + day + ".zip", StkBackup.write(files), "application/zip");
      showNotice(files.size ? `Sicherung mit ${files.size} Datei(en) heruntergeladen.`
        : "Es gibt noch keine gespeicherten Dateien; die Sicherung ist leer.", "info");
    } catch (err) {
      showNotice("Die Sicherung ist misslungen: " + err.message, "warning");
    }
  }

  async function restoreBackup(file) {
    let files;
    try {
      files = StkBackup.read(new Uint8Array(await file.arrayBuffer()), StkStore.isPlainName);
    } catch (err) {
      showNotice(err instanceof StkBackup.BackupError ? err.message : "Die Sicherung ist nicht lesbar.", "warning");
      return;
    }
    if (!StkTabs.holding) {
      showNotice("Die Sicherung kann nur der Tab einspielen, in dem STOFFKIT läuft.", "warning");
      return;
    }
    const names = [...files.keys()].join(", ") || "keine";
    if (!window.confirm(`Alle gespeicherten Dateien werden durch die ${files.size} Datei(en) der Sicherung ersetzt (${names}). ` +
      "Was seither gespeichert wurde, geht verloren. Einspielen?")) return;
    if (current) { await storeChanges(current); stopSession(current); }
    await commits;
    try {
      await store.replaceAll(files);
      showNotice(`Die Sicherung mit ${files.size} Datei(en) ist eingespielt.`, "info");
    } catch (err) {
      showNotice("Die Sicherung konnte nicht eingespielt werden: " + err.message, "warning");
    }
    start("STOFFKIT");
    // The keys belong to the screen again, not to the button that chose the file.
    focusForInput(touchDevice);
  }

  $("backup").addEventListener("click", downloadBackup);
  $("restore").addEventListener("click", () => $("restore-file").click());
  $("restore-file").addEventListener("change", (e) => {
    const f = e.target.files && e.target.files[0];
    e.target.value = "";
    if (f) restoreBackup(f);
  });
  const help = $("help");
  $("help-open").addEventListener("click", () => {
    $("storage-state").textContent = !store ? "" : store.kind === "memory"
      ? "In diesem Browser wird gerade nichts dauerhaft gespeichert."
      : store.persistent ? "Der Browser hat dauerhaften Speicher zugesagt."
        : "Der Browser hat (noch) keinen dauerhaften Speicher zugesagt.";
    if (help.showModal) help.showModal(); else help.setAttribute("open", "");
  });
  $("help-close").addEventListener("click", () => { if (help.close) help.close(); else help.removeAttribute("open"); focusForInput(touchDevice); });

  // ---- messages around the screen ----
  function showNotice(text, kind) {
    const p = document.createElement("p");
    p.className = kind;
    p.textContent = text;
    if (kind === "warning") p.setAttribute("role", "alert");
    noticeLine.replaceChildren(p);
    noticeLine.hidden = false;
    layout();
  }

  function showStatus(text, ...extra) {
    statusLine.replaceChildren(document.createTextNode(text), ...extra);
    statusLine.hidden = !text && !extra.length;
    layout();
  }

  function button(text, action) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = text;
    b.addEventListener("click", action);
    return b;
  }

  // ---- programs ----
  // One run of one program: its module, the files it changed, what it said.
  let current = null;
  // Keys count from the program's first screen on: what was typed while it
  // loaded is not replayed into it.
  const running = () => current !== null && current.module !== null && !current.stopped && current.shown;

  function stopSession(session) {
    session.stopped = true;
    if (current === session) current = null;
    queue.length = 0;
    wakeUp = null;
    // A program stopped in its wait no longer takes keys: its screen may
    // stay in view while the next one loads, but not as a waiting one.
    delete app.dataset.waiting;
  }

  const ownCall = (m) => current !== null && current.module === m && !current.stopped;
  const never = () => new Promise(() => {});

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement("script");
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error(src + " nicht ladbar"));
      document.head.appendChild(s);
    });
  }

  function loadingProgress(total) {
    const bar = document.createElement("progress");
    bar.max = total;
    bar.value = 0;
    bar.setAttribute("aria-label", "Ladefortschritt");
    showStatus("STOFFKIT wird geladen … ", bar);
    return (n) => { bar.value = Math.min(total, bar.value + n); };
  }

  function failed(what, err) {
    console.warn(err);
    const reason = err && err.message ? " (" + err.message + ")" : "";
    showStatus(what + reason + " Bitte die Seite neu laden. Scheitert es wieder, prüfen, ob der Webserver " +
      "alle Dateien der Browserfassung (auch die .wasm-Dateien) ausliefert. ",
    button("Seite neu laden", () => location.reload()));
  }

  async function start(name) {
    const program = PROGRAMS[name] || PROGRAMS.STOFFKIT;
    const session = { name, module: null, changed: new Set(), deferred: new Set(), output: "",
      nextProgram: null, stopped: false, started: false, shown: false, manifest: null };
    if (current && !current.stopped) stopSession(current);
    current = session;
    queue.length = 0;
    try {
      const m = await fetchManifest();
      session.manifest = m;
      const wanted = Object.keys(m.files).filter((f) => !DEFERRED.has(f) && !shipped.has(f));
      const script = m.modules[program.module];
      const total = script.wasm + wanted.reduce((n, f) => n + m.files[f].size, 0);
      const progress = loadingProgress(total);
      // Module, data and saved files all at once.
      const [wasm, userFiles] = await Promise.all([
        fetchBytes(program.module + ".wasm?v=" + script.hash, progress),
        openStore().then((s) => s.load()),
        window[program.factory] ? null : loadScript(program.module + ".js?v=" + script.hash),
        ...wanted.map((f) => fetchShipped(f, progress)),
      ]);
      if (session.stopped) return;
      await createModule(session, program, wasm, userFiles);
    } catch (err) {
      if (session.stopped) return;
      stopSession(session);
      failed("STOFFKIT konnte nicht geladen werden.", err);
    }
  }

  function createModule(session, program, wasm, userFiles) {
    return new Promise((resolve, reject) => {
      const options = {
        noInitialRun: false,
        wasmBinary: wasm,
        print: (line) => { session.output += line + "\n"; },
        // After a hand-over, what the program says on its way out is moot.
        printErr: (line) => { if (!session.nextProgram) console.warn(line); },
        preRun: [(m) => { session.module = m; prepareFiles(session, userFiles); session.started = true; }],
        onAbort: (what) => reject(new Error(String(what))),
      };
      window[program.factory](options).then((m) => {
        window.stkModule = m;
        resolve();
      }, reject);
    });
  }

  async function finished(session) {
    if (session !== current) return;
    await storeChanges(session);
    if (session.stopped) return;
    stopSession(session);
    if (session.nextProgram) {
      start(session.nextProgram);
      return;
    }
    StkTabs.letGo();
    // What the program said at its end stays readable.
    const again = button("STOFFKIT neu starten", () => begin());
    showStatus((session.output.trim() || "STOFFKIT wurde beendet.") + "\n", again);
    again.focus();
  }

  // ---- another tab ----
  function showOtherTab(why) {
    const here = button("Hier weiterarbeiten", () => {
      StkTabs.askHolderToLetGo();
      showStatus("STOFFKIT ist in einem anderen Tab geöffnet. Der andere Tab speichert und gibt ab …");
    });
    showStatus("STOFFKIT ist in einem anderen Tab geöffnet. " + (why ? why + " " : "") +
      "Sobald er STOFFKIT beendet oder geschlossen wird, geht es hier weiter. ", here);
    cells.fill(0);
    redraw(true);
  }

  StkTabs.onAskedToLetGo = async () => {
    const session = current;
    if (session) {
      await storeChanges(session);
      stopSession(session);
    }
    await commits;
    StkTabs.letGo();
    showStatus("STOFFKIT wurde in einem anderen Tab geöffnet; was hier gespeichert war, ist dort. ",
      button("Hier weiterarbeiten", () => { StkTabs.askHolderToLetGo(); begin(); }));
    cells.fill(0);
    redraw(true);
  };

  async function begin() {
    // What every start needs is fetched while the tabs agree who runs.
    fetchManifest().catch(() => {});
    openStore();
    showStatus("STOFFKIT wird geladen …");
    const first = await StkTabs.acquire(() => showOtherTab(""));
    if (first) start("STOFFKIT");
  }

  // What is not stored yet is stored when the page goes away or hides.
  const flush = () => { if (current && current.changed.size) storeChanges(current); };
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") flush(); });
  window.addEventListener("pagehide", flush);

  // ---- the print service: the browser's print dialog on the text ----
  function print(text) {
    window.stkLastPrint = text;
    return new Promise((resolve) => {
      const frame = document.createElement("iframe");
      frame.style.position = "fixed";
      frame.style.width = frame.style.height = "0";
      frame.style.border = "0";
      document.body.appendChild(frame);
      const doc = frame.contentDocument;
      const pre = doc.createElement("pre");
      pre.textContent = text;
      pre.style.font = "10pt 'DejaVu Sans Mono', monospace";
      doc.body.appendChild(pre);
      setTimeout(() => {
        // No browser tells whether its dialog was cancelled: the job counts as given.
        try { frame.contentWindow.print(); } catch (err) { console.warn(err); }
        setTimeout(() => frame.remove(), 1000);
        resolve(0);
      }, 0);
    });
  }

  // ---- start ----
  function unsupported() {
    if (location.protocol === "file:") {
      return "STOFFKIT läuft nicht aus einer geöffneten Datei (file://). Bitte die Browserfassung von einem " +
        "Webserver laden, zum Beispiel mit „make web-serve“ und dann http://127.0.0.1:8080/ öffnen.";
    }
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      return "Dieser Browser kann STOFFKIT nicht ausführen: ihm fehlt WebAssembly. Bitte einen aktuellen " +
        "Browser verwenden (Firefox, Chrome, Edge oder Safari) oder WebAssembly in den Einstellungen zulassen.";
    }
    return null;
  }

  for (const e of [canvas, keysInput]) {
    e.addEventListener("focus", () => app.classList.add("focused"));
    e.addEventListener("blur", () => app.classList.remove("focused"));
  }
  if (touchDevice) keyRow.hidden = false;
  $("keyrow-toggle").setAttribute("aria-pressed", keyRow.hidden ? "false" : "true");
  layout();

  const problem = unsupported();
  if (problem) showStatus(problem);
  else {
    begin();
    focusForInput(touchDevice);
  }

  return {
    setGlyphs(m, table) { if (ownCall(m)) glyphs = Array.from(table, (cp) => String.fromCodePoint(cp)); },
    present(m, bytes, cursorOn, row, col) {
      if (!ownCall(m)) return;
      if (!current.shown) {
        current.shown = true;
        if (!statusLine.hidden) showStatus("");
        const focus = document.activeElement;
        if (!focus || focus === document.body || !focus.isConnected) focusForInput(touchDevice);
      }
      // The program presents before every wait: an unchanged screen costs nothing.
      const same = cursor.on === !!cursorOn && cursor.row === row && cursor.col === col &&
        bytes.every((b, i) => b === cells[i]);
      if (same) return;
      cells.set(bytes);
      cursor = { on: !!cursorOn, row, col };
      redraw(false);
      updateText();
    },
    waitInput(m, timeoutMs) {
      if (!ownCall(m)) return never();
      if (queue.length) return Promise.resolve(queue.length);
      if (timeoutMs === 0) return Promise.resolve(0);
      // Marked for tests and tools: the program waits for the user, and
      // the keys typed now reach it (only once its screen is shown).
      if (current.shown) app.dataset.waiting = "";
      return new Promise((resolve) => {
        let timer = null;
        const done = (n) => { delete app.dataset.waiting; resolve(n); };
        wakeUp = () => { if (timer) clearTimeout(timer); done(queue.length); };
        if (timeoutMs > 0) timer = setTimeout(() => { wakeUp = null; done(0); }, timeoutMs);
      });
    },
    takeInput(m, view) {
      if (!ownCall(m) || !queue.length) return 0;
      const bytes = queue.shift();
      const n = Math.min(bytes.length, view.length);
      view.set(bytes.subarray(0, n));
      return n;
    },
    filesChanged(m) { return ownCall(m) && current.changed.size > 0; },
    storeFiles(m) { return ownCall(m) ? storeChanges(current) : never(); },
    isDeferred(m, path) { return ownCall(m) && current.deferred.has(path); },
    async fetchDeferred(m, path) {
      const session = current;
      if (!ownCall(m)) return never();
      const name = path.slice(HOME.length + 1);
      try {
        const bytes = await fetchShipped(name);
        if (session.stopped) return never();
        // The stand-in becomes the file; writing it is no change of the user's.
        session.module.FS.writeFile(path, bytes);
        session.changed.delete(name);
      } catch (err) {
        console.warn("STOFFKIT: " + name + " nicht ladbar", err);
      }
      session.deferred.delete(path);
      return undefined;
    },
    bell() {
      try {
        const audio = new (window.AudioContext || window.webkitAudioContext)();
        const tone = audio.createOscillator();
        tone.frequency.value = 1000;
        tone.connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.1);
        tone.onended = () => audio.close();
      } catch (err) { /* no sound here */ }
    },
    handOver(m, name) { if (ownCall(m)) current.nextProgram = name; },
    leaveMessage(m, text) { if (ownCall(m)) current.output += text; },
    print(m, text) { return ownCall(m) ? print(text) : never(); },
    programEnded(m) { if (ownCall(m)) finished(current); },
  };
})();
