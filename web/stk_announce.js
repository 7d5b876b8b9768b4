// What a screen reader hears: not the whole screen at every change, only
// what changed since the last announcement — the bar that moved (menu item,
// list row, help link, the table's element), the rows whose text changed
// (the table's info line, a new window), and in a form the field being
// edited with its value. Frames and shades are left out.
"use strict";

const StkAnnounce = (() => {
  const ROWS = 25, COLS = 80;
  const MAX_CHARS = 1500;

  // Letters, digits and signs only: frames (U+2500-257F), blocks and
  // shades (U+2580-259F) and the text screen's little pictures go.
  function clean(text) {
    return text.replace(/[\u2500-\u259f\u25a0-\u25ff\u2190-\u21ff\u263a-\u266b\u2022\u2219\u00b7\u00a0]/g, " ")
      .replace(/\s+/g, " ").trim();
  }

  const rowText = (cells, glyphs, r, c0 = 0, c1 = COLS) => {
    let s = "";
    for (let c = c0; c < c1; ++c) s += glyphs[cells[(r * COLS + c) * 2]];
    return s;
  };

  function countAttr(cells, attr) {
    let n = 0;
    for (let i = 1; i < cells.length; i += 2) if (cells[i] === attr) ++n;
    return n;
  }

  // Runs of cells whose character stayed and whose colour changed: a bar
  // that moved. The new bar is the run in the rarest new colour.
  function movedBar(before, after) {
    const runs = [];
    const moved = (i) => before[i] === after[i] && before[i + 1] !== after[i + 1];
    for (let r = 0; r < ROWS; ++r) {
      let c = 0;
      while (c < COLS) {
        const i = (r * COLS + c) * 2;
        if (!moved(i)) { ++c; continue; }
        const attr = after[i + 1];
        let e = c + 1;
        while (e < COLS && moved((r * COLS + e) * 2) && after[(r * COLS + e) * 2 + 1] === attr) ++e;
        runs.push({ row: r, c0: c, c1: e, attr });
        c = e;
      }
    }
    if (!runs.length) return null;
    let best = null, bestCount = Infinity;
    const counts = new Map();
    for (const run of runs) {
      if (!counts.has(run.attr)) counts.set(run.attr, countAttr(after, run.attr));
      const n = counts.get(run.attr);
      if (n < bestCount) { best = run; bestCount = n; }
    }
    return runs.filter((r) => r.attr === best.attr);
  }

  class Announcer {
    constructor() { this.before = null; this.bar = null; this.field = null; }

    // The text to announce for the new screen, or "" when nothing changed.
    next(cells, glyphs, cursor) {
      const before = this.before;
      this.before = cells.slice();
      if (!before) return this.fresh(cells, glyphs);
      const parts = [];
      const textChanged = [];
      for (let r = 0; r < ROWS; ++r) {
        let changed = false;
        for (let c = 0; c < COLS && !changed; ++c) changed = before[(r * COLS + c) * 2] !== cells[(r * COLS + c) * 2];
        if (changed) textChanged.push(r);
      }
      if (cursor.on) {
        // A field being edited: its row says the label and the value.
        const r = cursor.row - 1;
        const field = clean(rowText(cells, glyphs, r));
        const key = r + ":" + field;
        if (key !== this.field) parts.push(field);
        this.field = key;
        for (const row of textChanged) if (row !== r && textChanged.length <= 3) parts.push(clean(rowText(cells, glyphs, row)));
        return this.limit(parts);
      }
      this.field = null;
      const bars = movedBar(before, cells);
      const barRows = new Set();
      if (bars) {
        this.bar = bars;
        for (const b of bars) { parts.push(clean(rowText(cells, glyphs, b.row, b.c0, b.c1))); barRows.add(b.row); }
      } else if (this.bar && this.bar.every((b) => cells[(b.row * COLS + b.c0) * 2 + 1] === b.attr)) {
        // The bar stayed where it was and its text changed: a list scrolled.
        const scrolled = this.bar.filter((b) => textChanged.includes(b.row));
        if (scrolled.length && textChanged.length > 3) {
          return this.limit(scrolled.map((b) => clean(rowText(cells, glyphs, b.row, b.c0, b.c1))));
        }
      }
      for (const r of textChanged) if (!barRows.has(r)) parts.push(clean(rowText(cells, glyphs, r)));
      return this.limit(parts);
    }

    fresh(cells, glyphs) {
      const parts = [];
      for (let r = 0; r < ROWS; ++r) parts.push(clean(rowText(cells, glyphs, r)));
      return this.limit(parts);
    }

    limit(parts) {
      const text = parts.filter((p) => p.length > 0).join(". ");
      return text.length > MAX_CHARS ? text.slice(0, MAX_CHARS) + " …" : text;
    }
  }

  return { Announcer, clean };
})();
