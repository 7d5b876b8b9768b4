// The page around the three programs: draws the 80x25 screen, turns keys and
// clicks into the bytes a terminal would send, keeps the saved files in the
// browser's storage, and starts the next program when one hands over.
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
    "STOFFKIT": { script: "stoffkit.js", factory: "createStoffkit" },
    "STKT_SET.OVL": { script: "stkt_set.js", factory: "createStktSet" },
    "STKT_INV.OVL": { script: "stkt_inv.js", factory: "createStktInv" },
  };
  const HOME = "/STOFFKIT";
  // Shipped files the user may change (the setup program writes the look):
  // a copy in the browser's storage wins over the shipped one.
  const USER_CHANGEABLE = new Set(["GLOB_VAR.PSE"]);

  const canvas = document.getElementById("screen");
  const ctx = canvas.getContext("2d", { alpha: false });
  const textView = document.getElementById("screen-text");
  const statusLine = document.getElementById("status");
  const keysInput = document.getElementById("keys");

  let glyphs = new Array(256).fill(" ");
  let cells = new Uint8Array(ROWS * COLS * 2);   // what the program last presented
  let drawn = new Uint8Array(ROWS * COLS * 2);   // what the canvas shows
  let cursor = { on: false, row: 1, col: 1 };
  let cellW = 8, cellH = 16;
  let blinkOn = true, blinkTimer = null;
  let lastText = "";

  // ---- drawing ----
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    // Cells about twice as high as wide, as on the text screen, as large as fit.
    const byWidth = Math.floor((window.innerWidth - 8) / COLS);
    const byHeight = Math.floor((window.innerHeight - 48) / ROWS / 2);
    const w = Math.max(4, Math.min(byWidth, byHeight));
    cellW = Math.round(w * ratio);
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

  function updateText() {
    const lines = [];
    for (let r = 0; r < ROWS; ++r) {
      let line = "";
      for (let c = 0; c < COLS; ++c) line += glyphs[cells[(r * COLS + c) * 2]];
      lines.push(line.replace(/\s+$/, ""));
    }
    const text = lines.join("\n");
    if (text !== lastText) {
      lastText = text;
      textView.textContent = text;
    }
  }

  // ---- input ----
  const queue = [];      // whole keystrokes and mouse reports, as bytes
  let wakeUp = null;     // the program's wait, when it waits
  const encoder = new TextEncoder();

  function send(text) {
    queue.push(encoder.encode(text));
    if (wakeUp) { const w = wakeUp; wakeUp = null; w(); }
    scheduleSave();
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
      return ch;
    }
    return null;
  }

  document.addEventListener("keydown", (e) => {
    if (e.isComposing || e.key === "Unidentified" || e.key === "Dead") return;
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
  let buttonDown = false, lastMove = "";
  canvas.addEventListener("mousedown", (e) => {
    if (e.button !== 0) return;
    e.preventDefault();
    keysInput.focus({ preventScroll: true });
    buttonDown = true;
    const { row, col } = cellAt(e);
    send(CSI + "<0;" + col + ";" + row + "M");
  });
  window.addEventListener("mouseup", (e) => {
    if (e.button !== 0 || !buttonDown) return;
    buttonDown = false;
    const { row, col } = cellAt(e);
    send(CSI + "<0;" + col + ";" + row + "m");
  });
  canvas.addEventListener("mousemove", (e) => {
    const { row, col } = cellAt(e);
    const report = CSI + "<" + (buttonDown ? 32 : 35) + ";" + col + ";" + row + "M";
    if (report === lastMove) return;  // only a new cell is news
    lastMove = report;
    send(report);
  });
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  window.addEventListener("resize", layout);

  // ---- files ----
  let shipped = null;      // name -> bytes, fetched once per page
  let saveTimer = null;
  let module = null;

  async function fetchShipped() {
    if (shipped) return shipped;
    const list = await (await fetch("data/files.json")).json();
    shipped = new Map();
    await Promise.all(list.map(async (name) => {
      const response = await fetch("data/" + encodeURIComponent(name));
      if (!response.ok) throw new Error(name + ": " + response.status);
      shipped.set(name, new Uint8Array(await response.arrayBuffer()));
    }));
    return shipped;
  }

  function syncToStorage(m) {
    return new Promise((resolve) => {
      if (!m || !m.FS) { resolve(); return; }
      try { m.FS.syncfs(false, () => resolve()); } catch (err) { resolve(); }
    });
  }

  // Saved files reach the browser's storage shortly after the user acts.
  function scheduleSave() {
    if (saveTimer) clearTimeout(saveTimer);
    saveTimer = setTimeout(() => { saveTimer = null; syncToStorage(module); }, 400);
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") syncToStorage(module);
  });

  function prepareFiles(m) {
    const FS = m.FS;
    FS.mkdir(HOME);
    FS.mount(m.IDBFS, {}, HOME);
    m.addRunDependency("stk-files");
    FS.syncfs(true, (err) => {
      if (err) console.warn("STOFFKIT: gespeicherte Dateien nicht lesbar", err);
      for (const [name, bytes] of shipped) {
        const path = HOME + "/" + name;
        if (USER_CHANGEABLE.has(name) && FS.analyzePath(path).exists) continue;
        FS.writeFile(path, bytes);
      }
      // The programs find each other by file name, as in a directory.
      // Only a program nobody else may change is handed over to.
      for (const name of Object.keys(PROGRAMS)) {
        FS.writeFile(HOME + "/" + name, "");
        FS.chmod(HOME + "/" + name, 0o755);
      }
      FS.chdir(HOME);
      m.removeRunDependency("stk-files");
    });
  }

  // ---- programs ----
  let nextProgram = null;
  let output = "";

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement("script");
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error(src));
      document.head.appendChild(s);
    });
  }

  async function start(name) {
    const program = PROGRAMS[name] || PROGRAMS.STOFFKIT;
    statusLine.textContent = "";
    output = "";
    nextProgram = null;
    try {
      await fetchShipped();
      if (!window[program.factory]) await loadScript(program.script);
    } catch (err) {
      statusLine.textContent = "STOFFKIT konnte nicht geladen werden (" + err.message + ").";
      return;
    }
    const options = {
      noInitialRun: false,
      print: (line) => { output += line + "\n"; },
      // After a hand-over, what the program says on its way out is moot.
      printErr: (line) => { if (!nextProgram) console.warn(line); },
      preRun: [(m) => prepareFiles(m)],
    };
    module = await window[program.factory](options);
    window.stkModule = module;
    canvas.focus({ preventScroll: true });
  }

  let finishing = false;
  async function finished() {
    if (finishing) return;
    finishing = true;
    await syncToStorage(module);
    module = null;
    finishing = false;
    if (nextProgram) {
      start(nextProgram);
      return;
    }
    // What the program said at its end stays readable.
    statusLine.textContent = (output.trim() || "STOFFKIT wurde beendet.") + "\n";
    const again = document.createElement("button");
    again.textContent = "STOFFKIT neu starten";
    again.addEventListener("click", () => start("STOFFKIT"));
    statusLine.appendChild(again);
    again.focus();
  }

  // ---- the print service: the browser's print dialog on the text ----
  function print(text) {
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
    window.stkLastPrint = text;
    setTimeout(() => {
      try { frame.contentWindow.print(); } catch (err) { console.warn(err); }
      setTimeout(() => frame.remove(), 1000);
    }, 0);
  }

  layout();

  return {
    setGlyphs(table) { glyphs = Array.from(table, (cp) => String.fromCodePoint(cp)); },
    present(bytes, cursorOn, row, col) {
      cells.set(bytes);
      cursor = { on: !!cursorOn, row, col };
      redraw(false);
      updateText();
    },
    waitInput(timeoutMs) {
      if (queue.length) return Promise.resolve(queue.length);
      if (timeoutMs === 0) return Promise.resolve(0);
      return new Promise((resolve) => {
        let timer = null;
        wakeUp = () => { if (timer) clearTimeout(timer); resolve(queue.length); };
        if (timeoutMs > 0) timer = setTimeout(() => { wakeUp = null; resolve(0); }, timeoutMs);
      });
    },
    takeInput(view) {
      if (!queue.length) return 0;
      const bytes = queue.shift();
      const n = Math.min(bytes.length, view.length);
      view.set(bytes.subarray(0, n));
      return n;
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
    handOver(name) { nextProgram = name; },
    leaveMessage(text) { output += text; },
    print,
    start,
    programEnded() { finished(); },
  };
})();

StkPage.start(new URLSearchParams(location.search).get("programm") || "STOFFKIT");
