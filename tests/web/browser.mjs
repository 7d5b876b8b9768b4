// Debian's Chromium driven by playwright-core, started as the page's users
// would start it (no background traffic); the sandbox is off only for root.
import { createRequire } from "node:module";
import { execFileSync } from "node:child_process";

const require = createRequire(import.meta.url);

export function findChromium() {
  if (process.env.STK_CHROMIUM) return process.env.STK_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try { return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  return null;
}

export async function launch() {
  const { chromium } = require("playwright-core");
  return chromium.launch({
    executablePath: findChromium(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

// The 25 rows as the page keeps them for screen readers.
export const screenText = (page) => page.$eval("#screen-text", (e) => e.textContent);
export const screenRow = async (page, row) => (await screenText(page)).split("\n")[row - 1] || "";

export async function waitForText(page, text, timeout = 10000) {
  try {
    await page.waitForFunction((t) => document.getElementById("screen-text").textContent.includes(t),
      text, { timeout, polling: 50 });
  } catch {
    throw new Error(`"${text}" not on the screen; it shows:\n${await screenText(page)}`);
  }
}

// Until the program waits for the user (keys typed before then may meet a
// screen that is still being drawn).
export const waitUntilWaiting = (page) => page.waitForSelector("#app[data-waiting]", { state: "attached", timeout: 10000 });

// Steps that report and go on, so that one run shows every failure.
export function steps() {
  let passed = 0, failed = 0;
  return {
    async step(name, body) {
      try {
        await body();
        ++passed;
        console.log(`ok    ${name}`);
      } catch (err) {
        ++failed;
        console.log(`FAIL  ${name}\n${err.stack || err.message}`);
      }
    },
    finish() {
      console.log(`${passed} passed, ${failed} failed`);
      process.exit(failed ? 1 : 0);
    },
  };
}

export function expect(cond, message) { if (!cond) throw new Error(message); }

export const canvasBox = (page) => page.locator("#screen").boundingBox();

// The centre of a text cell in page coordinates.
export async function cellCentre(page, row, col) {
  const box = await canvasBox(page);
  return { x: box.x + (col - 0.5) * box.width / 80, y: box.y + (row - 0.5) * box.height / 25 };
}

// Row and column (1-based) where a text stands on the screen.
export async function findOnScreen(page, text) {
  const rows = (await screenText(page)).split("\n");
  for (let r = 0; r < rows.length; ++r) {
    const c = [...rows[r]].join("").indexOf(text);
    if (c >= 0) return { row: r + 1, col: c + 1 };
  }
  throw new Error(`"${text}" not found on the screen`);
}

// F5 O starts the setup program, Esc brings STOFFKIT's table back.
export async function throughSetupAndBack(page) {
  await page.keyboard.press("F5");
  await waitForText(page, "Chemisches Rechnen");
  await page.keyboard.press("o");
  await waitForText(page, "F4-Outfits");
  await page.keyboard.press("Escape");
  await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
}

export const pageText = (page, selector) => page.$eval(selector, (e) => e.textContent);

export async function waitForPageText(page, selector, text, timeout = 10000) {
  try {
    await page.waitForFunction(([s, t]) => (document.querySelector(s)?.textContent || "").includes(t),
      [selector, text], { timeout, polling: 50 });
  } catch {
    throw new Error(`"${text}" not in ${selector}; it holds: "${await pageText(page, selector).catch(() => "?")}"`);
  }
}

// The saved files as the browser stores them (name -> text), read from
// IndexedDB itself, not from a program's copy.
export const storedFiles = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open("stoffkit");
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains("files")) { db.close(); resolve({}); return; }
    const store = db.transaction("files").objectStore("files");
    const keys = store.getAllKeys(), values = store.getAll();
    values.onsuccess = () => {
      const out = {};
      keys.result.forEach((k, i) => { out[k] = new TextDecoder("latin1").decode(values.result[i].bytes); });
      db.close();
      resolve(out);
    };
  };
}));

// A file as the running program sees it in its directory.
export const programFile = (page, name) => page.evaluate((n) => {
  const FS = window.stkModule.FS;
  return FS.analyzePath("/STOFFKIT/" + n).exists ? new TextDecoder("latin1").decode(FS.readFile("/STOFFKIT/" + n)) : null;
}, name);

// Hydrogen's card editor: types text into field 3 and saves it with F6, Enter.
export async function saveHydrogenField3(page, text) {
  await page.keyboard.press("Enter");
  await waitForText(page, "Elementname: Wasserstoff");
  await page.keyboard.press("F3");
  await waitForText(page, "Kurzinfos ändern");
  for (const k of ["ArrowDown", "ArrowDown"]) await page.keyboard.press(k);
  await page.keyboard.type(text);
  await page.keyboard.press("F6");
  await waitForText(page, "Änderungen sichern (J/N)?");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.getElementById("screen-text").textContent.includes("Kurzinfos ändern"));
}

export const field3OfHydrogen = (kurzinfo) => (kurzinfo || "").split("\r\n")[0].split("#")[2] || "";
