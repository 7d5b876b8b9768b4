// The browser edition keeps what the user saved: a save the screen has
// confirmed outlives an immediate reload, two tabs never overwrite each
// other, blocked storage is said and the files are kept while the page is
// open, the register and a backup leave the browser and the backup comes
// back, the earlier page's stored files are taken over, a key pressed once
// the page says the program waits is acted on (also right after a restore,
// which restarts the program), and a module that does not load is a
// message, not a black page.
//
//   node storage_test.mjs WEB_DIR
import { readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { resolve } from "node:path";
import { serve } from "./serve.mjs";
import {
  expect, field3OfHydrogen, launch, pageText, programFile, saveHydrogenField3, steps, storedFiles,
  throughSetupAndBack, waitForPageText, waitForText, waitUntilWaiting,
} from "./browser.mjs";

const webDir = resolve(process.argv[2] || "build/web");
const { step, finish } = steps();
const server = await serve(webDir);
const browser = await launch();
const OTHER_TAB = "STOFFKIT ist in einem anderen Tab geöffnet";
const BLOCKED = "Speichern ist in diesem Browser nicht möglich: Änderungen gehen beim Schließen verloren";

async function newPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  return page;
}

async function opened(context) {
  const page = await newPage(context);
  await page.goto(server.url);
  await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
  await waitUntilWaiting(page);
  return page;
}

// F5 on the table opens the main menu: once the page says the program
// waits, one press is enough.
async function mainMenu(page) {
  await waitUntilWaiting(page);
  await page.keyboard.press("F5");
  await waitForText(page, "Inventarisieren");
}

// The page's own button, as a user restores: the file comes through the
// browser's file chooser, and the focus is on that button afterwards.
async function restoreThroughButton(page, file) {
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("#restore")]);
  await chooser.setFiles(file);
}

// Holds every request for the program's module until released.
async function holdModule(context) {
  let release, asked;
  const released = new Promise((r) => { release = r; });
  const requested = new Promise((r) => { asked = r; });
  await context.route("**/stoffkit.wasm*", async (route) => {
    asked();
    await released;
    await route.continue();
  });
  return { requested, release };
}

const backToTable = async (page) => {
  await page.keyboard.press("Escape");
  await waitForText(page, "F2-Typ");
};

try {
  await step("a save the screen confirmed is stored before a reload right after it", async () => {
    const context = await browser.newContext();
    const page = await opened(context);
    await saveHydrogenField3(page, "R");
    await page.reload();
    const stored = await storedFiles(page);
    expect(field3OfHydrogen(stored["Kurzinfo.dat"]).startsWith("R"), `stored: ${JSON.stringify(Object.keys(stored))}`);
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
    expect(field3OfHydrogen(await programFile(page, "Kurzinfo.dat")).startsWith("R"), "the program does not read it back");
    // Only what the user saved is stored, not the shipped files.
    expect(JSON.stringify(Object.keys(stored)) === '["Kurzinfo.dat"]', `stored: ${Object.keys(stored)}`);
    await context.close();
  });

  await step("a second tab waits and says so; the first tab's saves are not overwritten", async () => {
    const context = await browser.newContext();
    const first = await opened(context);
    const second = await newPage(context);
    await second.goto(server.url);
    await waitForPageText(second, "#status", OTHER_TAB);
    // The waiting tab takes no keys and writes nothing.
    await second.keyboard.press("Enter");
    await saveHydrogenField3(first, "A");
    await first.mouse.move(10, 10);
    await second.mouse.move(20, 20);
    await second.keyboard.press("Escape");
    let stored = await storedFiles(second);
    expect(field3OfHydrogen(stored["Kurzinfo.dat"]).startsWith("A"), "the first tab's save is gone");
    // When the first tab goes, the second starts from what it stored.
    await first.close();
    await waitForText(second, "PERIODENSYSTEM DER ELEMENTE");
    expect(field3OfHydrogen(await programFile(second, "Kurzinfo.dat")).startsWith("A"), "the second tab does not see the save");
    stored = await storedFiles(second);
    expect(field3OfHydrogen(stored["Kurzinfo.dat"]).startsWith("A"), "the save was overwritten");
    await context.close();
  });

  await step("\"Hier weiterarbeiten\" moves the programs to the waiting tab with the files", async () => {
    const context = await browser.newContext();
    const first = await opened(context);
    const second = await newPage(context);
    await second.goto(server.url);
    await waitForPageText(second, "#status", OTHER_TAB);
    await saveHydrogenField3(first, "B");
    await second.getByRole("button", { name: "Hier weiterarbeiten" }).click();
    await waitForText(second, "PERIODENSYSTEM DER ELEMENTE");
    await waitUntilWaiting(second);
    expect(field3OfHydrogen(await programFile(second, "Kurzinfo.dat")).startsWith("B"), "the save did not come along");
    await waitForPageText(first, "#status", "in einem anderen Tab geöffnet");
    // The tab that let go no longer writes: a save in the new holder stays.
    await saveHydrogenField3(second, "C");
    await first.keyboard.press("Enter");
    await first.keyboard.press("F3");
    const stored = await storedFiles(first);
    expect(field3OfHydrogen(stored["Kurzinfo.dat"]).startsWith("C"), `stored: ${field3OfHydrogen(stored["Kurzinfo.dat"])}`);
    await context.close();
  });

  await step("blocked storage is said at start, and saves last while the page is open", async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => {
      Object.defineProperty(window, "indexedDB", {
        get() { throw new DOMException("The user denied permission to access the database.", "SecurityError"); },
      });
    });
    const page = await opened(context);
    await waitForPageText(page, "#notice", BLOCKED);
    await saveHydrogenField3(page, "M");
    await backToTable(page);
    // Through the setup program and back: a new module, the same files.
    await throughSetupAndBack(page);
    expect(field3OfHydrogen(await programFile(page, "Kurzinfo.dat")).startsWith("M"), "the save is lost after the hand-over");
    expect(page.errors.length === 0, page.errors.join("\n"));
    await context.close();
  });

  await step("F7's INVENTAR.CSV is offered as a download, and the backup goes out and comes back", async () => {
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await opened(context);
    await mainMenu(page);
    await page.keyboard.press("i");
    await waitForText(page, "Gefahrstoffverzeichnis");
    await page.keyboard.press("F3");
    await waitForText(page, "Neues Gebinde");
    for (const [text, key] of [["aceton", "Enter"], ["", "Enter"], ["2,5", "Enter"], ["l", "Enter"], ["", "Enter"],
      ["B 1.12", "F6"]]) {
      if (text) await page.keyboard.type(text);
      await page.keyboard.press(key);
    }
    await waitForText(page, "(J/N)?");
    await page.keyboard.press("j");
    await waitForText(page, "2,5 l B 1.12");
    await page.keyboard.press("F7");
    await waitForText(page, "INVENTAR.CSV: 1 Gebinde geschrieben.");
    const [csv] = await Promise.all([page.waitForEvent("download"), page.click("#download-file")]);
    expect(csv.suggestedFilename() === "INVENTAR.CSV", csv.suggestedFilename());
    const csvText = await readFile(await csv.path(), "utf8");
    expect(csvText.includes("B 1.12") && /aceton/i.test(csvText), csvText);

    const [backup] = await Promise.all([page.waitForEvent("download"), page.click("#backup")]);
    expect(/^STOFFKIT-Sicherung-\d{4}-\d\d-\d\d\.zip$/.test(backup.suggestedFilename()), backup.suggestedFilename());
    const backupPath = resolve(tmpdir(), "stk-" + process.pid + "-" + backup.suggestedFilename());
    await backup.saveAs(backupPath);
    const zip = await readFile(backupPath);
    expect(zip.includes(Buffer.from("INVENTAR.DB")) && zip.includes(Buffer.from("INVENTAR.CSV")), "the backup lacks the register");
    await context.close();

    // Into a browser that has nothing stored yet.
    const fresh = await browser.newContext();
    const other = await opened(fresh);
    other.on("dialog", (d) => d.accept());
    await restoreThroughButton(other, backupPath);
    await waitForPageText(other, "#notice", "ist eingespielt");
    await waitForText(other, "PERIODENSYSTEM DER ELEMENTE");
    await mainMenu(other);
    await other.keyboard.press("i");
    await waitForText(other, "2,5 l B 1.12");
    await fresh.close();
    await rm(backupPath, { force: true });
  });

  await step("a key pressed once the page says the program waits is acted on, under load and after a restart", async () => {
    const context = await browser.newContext();
    const page = await newPage(context);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 8 });
    await page.goto(server.url);
    // As soon as the first screen is there, before the program waits.
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE", 60000);
    await page.keyboard.press("F5");
    await waitForText(page, "Inventarisieren", 60000);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    await backToTable(page);
    await waitUntilWaiting(page);

    // A restart keeps the old screen in view while the next program loads:
    // the page must not say that it waits meanwhile.
    const held = await holdModule(context);
    page.on("dialog", (d) => d.accept());
    const backup = await page.evaluate(() => Array.from(StkBackup.write(new Map())));
    await restoreThroughButton(page, { name: "sicherung.zip", mimeType: "application/zip", buffer: Buffer.from(backup) });
    await held.requested;
    await waitForPageText(page, "#notice", "ist eingespielt");
    const waiting = await page.evaluate(() => document.getElementById("app").hasAttribute("data-waiting"));
    expect(!waiting, "the page says the program waits while it is still loading");
    held.release();
    await mainMenu(page);
    expect(page.errors.length === 0, page.errors.join("\n"));
    await context.close();
  });

  await step("a damaged backup is refused with a reason and changes nothing", async () => {
    const context = await browser.newContext();
    const page = await opened(context);
    await saveHydrogenField3(page, "K");
    await page.setInputFiles("#restore-file", { name: "kaputt.zip", mimeType: "application/zip", buffer: Buffer.from("kein Archiv") });
    await waitForPageText(page, "#notice", "keine STOFFKIT-Sicherung");
    const stored = await storedFiles(page);
    expect(field3OfHydrogen(stored["Kurzinfo.dat"]).startsWith("K"), "the stored file changed");
    await context.close();
  });

  await step("files the earlier page stored are taken over, shipped copies are not", async () => {
    const context = await browser.newContext();
    const page = await newPage(context);
    await page.goto(server.url + "data/manifest.json");
    const shippedSettings = await (await fetch(server.url + "data/GLOB_VAR.PSE")).arrayBuffer();
    await page.evaluate((settings) => new Promise((resolve, reject) => {
      const open = indexedDB.open("/STOFFKIT", 21);
      open.onupgradeneeded = () => open.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp");
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const tx = open.result.transaction("FILE_DATA", "readwrite");
        const store = tx.objectStore("FILE_DATA");
        const line = "Wasserstoff#H#ALT#\r\n";
        store.put({ timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode(line) }, "/STOFFKIT/Kurzinfo.dat");
        store.put({ timestamp: new Date(), mode: 33206, contents: new Uint8Array(settings) }, "/STOFFKIT/GLOB_VAR.PSE");
        tx.oncomplete = () => { open.result.close(); resolve(); };
      };
    }), [...new Uint8Array(shippedSettings)]);
    await page.goto(server.url);
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
    const stored = await storedFiles(page);
    expect(field3OfHydrogen(stored["Kurzinfo.dat"]) === "ALT", `stored: ${JSON.stringify(stored)}`);
    expect(!("GLOB_VAR.PSE" in stored), "the shipped settings were taken for the user's");
    await context.close();
  });

  await step("a module that does not load says what to do", async () => {
    const context = await browser.newContext();
    await context.route("**/*.wasm*", (route) => route.abort());
    const page = await newPage(context);
    await page.keyboard.press("a");
    await page.goto(server.url);
    await waitForPageText(page, "#status", "STOFFKIT konnte nicht geladen werden");
    const text = await pageText(page, "#status");
    expect(text.includes("Webserver") && text.includes("neu laden"), text);
    await context.close();
  });
} finally {
  await browser.close();
  await server.close();
}
finish();
