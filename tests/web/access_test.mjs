// The browser edition on phones, tablets and with a screen reader: the
// screen fits a phone and grows with the browser's zoom, a form is used and
// left by touch alone, the on-screen keyboard comes only for a text field,
// a menu move is announced without frame characters, Ctrl+F6 leaves and the
// browser's shortcuts stay the browser's; starting and ending: keys typed
// while loading or after the end are dropped, "neu starten" takes Return and
// Space, and a browser without WebAssembly, file:// and no JavaScript are
// told what to do. The date line is German in an English browser.
//
//   node access_test.mjs WEB_DIR
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { serve } from "./serve.mjs";
import {
  canvasBox, cellCentre, expect, field3OfHydrogen, findOnScreen, launch, pageText, screenRow, screenText, steps,
  storedFiles, waitForPageText, waitForText, waitUntilWaiting,
} from "./browser.mjs";

const webDir = resolve(process.argv[2] || "build/web");
const { step, finish } = steps();
const server = await serve(webDir);
const browser = await launch();
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function opened(options = {}) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.goto(server.url);
  await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
  await waitUntilWaiting(page);
  return { context, page };
}


const tapKey = (page, name) => page.locator("#keyrow").getByRole("button", { name, exact: true }).tap();
const focusedId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);

try {
  await step("a phone in portrait shows all 80 columns within its width; landscape uses the space", async () => {
    const { context, page } = await opened(PHONE);
    const box = await canvasBox(page);
    expect(box.x >= 0 && box.x + box.width <= 390, `canvas from ${box.x} to ${box.x + box.width} of 390`);
    expect(await page.locator("#keyrow").isVisible(), "no key row on a touch device");
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction((w) => document.getElementById("screen").getBoundingClientRect().width > w * 1.3, box.width,
      { timeout: 5000 }).catch(() => {});
    const wide = await canvasBox(page);
    expect(wide.width > box.width * 1.3, `portrait ${box.width} px wide, landscape ${wide.width} px`);
    expect(wide.x >= 0 && wide.x + wide.width <= 844 && wide.y + wide.height <= 390 + 1,
      `landscape canvas ${JSON.stringify(wide)}`);
    await context.close();
  });

  await step("the browser's zoom enlarges the screen", async () => {
    const normal = await opened({ viewport: { width: 1280, height: 900 } });
    const at100 = (await canvasBox(normal.page)).width;
    await normal.context.close();
    // 200 %: half the CSS pixels, each two device pixels wide.
    const zoomed = await opened({ viewport: { width: 640, height: 450 }, deviceScaleFactor: 2 });
    const at200 = (await canvasBox(zoomed.page)).width * 2;
    expect(at200 > at100 * 1.2, `100 %: ${at100} device pixels, 200 %: ${at200}`);
    await zoomed.context.close();
  });

  await step("a card edit by touch alone: taps, the key row and the on-screen keyboard for the field", async () => {
    const { context, page } = await opened(PHONE);
    const h = await findOnScreen(page, " H ");
    const at = await cellCentre(page, h.row, h.col + 1);
    await page.touchscreen.tap(at.x, at.y);
    await waitForText(page, "Elementname: Wasserstoff");
    expect(await focusedId(page) !== "keys", "a tap on the table opened the on-screen keyboard");
    await tapKey(page, "F3");
    await waitForText(page, "Kurzinfos ändern");
    await tapKey(page, "Pfeil runter");
    await tapKey(page, "Pfeil runter");
    // A tap into the form, which wants text, brings the keyboard.
    const field = await findOnScreen(page, "Ordnungszahl:");
    const f = await cellCentre(page, field.row, field.col + 14);
    await page.touchscreen.tap(f.x, f.y);
    await page.waitForFunction(() => document.activeElement.id === "keys");
    await page.keyboard.insertText("T");
    await waitForText(page, "Ordnungszahl: T");
    await tapKey(page, "F6");
    await waitForText(page, "Änderungen sichern (J/N)?");
    await tapKey(page, "Eingabe");   // the question's "Ja" button
    await page.waitForFunction(() => !document.getElementById("screen-text").textContent.includes("Kurzinfos ändern"));
    await tapKey(page, "Esc");
    await waitForText(page, "F2-Typ");
    const stored = await storedFiles(page);
    expect(field3OfHydrogen(stored["Kurzinfo.dat"]).startsWith("T"), `stored: ${field3OfHydrogen(stored["Kurzinfo.dat"])}`);
    await context.close();
  });

  await step("the screen is an application with a label, and a menu move is announced without frame characters", async () => {
    const { context, page } = await opened();
    const app = page.locator("#app");
    expect(await app.getAttribute("role") === "application", "no application role");
    expect((await app.getAttribute("aria-label") || "").includes("Strg+F6"), "the label does not say how to leave");
    await page.keyboard.press("F5");
    await waitForPageText(page, "#announce", "Hauptmenue");   // the new menu, as a whole
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction(() => {
      const t = document.getElementById("announce").textContent;
      return t.includes("SicherheitsRatschläge") && !t.includes("Hauptmenue");
    });
    const said = await pageText(page, "#announce");
    expect(!/[\u2500-\u259f]/.test(said) && said.length < 200, `announced: "${said}"`);
    await page.keyboard.press("Escape");
    await waitForText(page, "F2-Typ");
    await page.keyboard.press("ArrowRight");
    await waitForPageText(page, "#announce", "Helium");
    await context.close();
  });

  await step("Ctrl+F6 gives the focus back; zoom, address bar and print shortcuts pass to the browser", async () => {
    const { context, page } = await opened();
    const taken = await page.evaluate(() => {
      const keys = [["+", true], ["-", true], ["0", true], ["l", true], ["p", true], ["Tab", true], ["ArrowRight", false]];
      return keys.map(([key, ctrl]) => {
        const e = new KeyboardEvent("keydown", { key, ctrlKey: ctrl, bubbles: true, cancelable: true });
        document.getElementById("keys").dispatchEvent(e);
        return key + ":" + e.defaultPrevented;
      }).join(" ");
    });
    expect(taken === "+:false -:false 0:false l:false p:false Tab:false ArrowRight:true", taken);
    await page.keyboard.press("Control+F6");
    const inBar = await page.evaluate(() => document.getElementById("bar").contains(document.activeElement));
    expect(inBar, `the focus is on ${await focusedId(page)}`);
    // Keys now go to the page, not to the program.
    await page.keyboard.press("F5");
    await page.waitForTimeout(300);
    expect(!(await screenText(page)).includes("Chemisches Rechnen"), "F5 reached the program");
    await context.close();
  });

  await step("after the end, keys are dropped and \"neu starten\" takes Return and Space", async () => {
    const { context, page } = await opened();
    for (const restart of ["Enter", " "]) {
      await page.keyboard.press("Escape");
      await waitForText(page, "Programm beenden?");
      await page.keyboard.press("Escape");
      const again = page.getByRole("button", { name: "STOFFKIT neu starten" });
      await again.waitFor();
      expect(await focusedId(page) === "" && await again.evaluate((b) => b === document.activeElement), "the button has no focus");
      await page.evaluate(() => document.getElementById("keys").focus());
      await page.keyboard.press("F5");   // typed while nothing runs
      await again.focus();
      await page.keyboard.press(restart);
      await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
      await waitUntilWaiting(page);
      await page.waitForTimeout(400);
      expect(!(await screenText(page)).includes("Chemisches Rechnen"), "a key typed after the end was replayed");
    }
    await context.close();
  });

  await step("the page says it is loading, and keys pressed meanwhile are not replayed", async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url, { waitUntil: "commit" });
    // F5 again and again until the first screen is there, each only while
    // the screen is still empty.
    let typed = 0, told = false;
    for (let i = 0; i < 400; ++i) {
      const state = await page.evaluate(() => {
        const text = document.getElementById("screen-text");
        const keys = document.getElementById("keys");
        if (!text || !keys) return "loading";
        if (text.textContent) return "shown";
        keys.dispatchEvent(new KeyboardEvent("keydown", { key: "F5", bubbles: true, cancelable: true }));
        return document.getElementById("status").textContent.includes("STOFFKIT wird geladen") ? "typed, told" : "typed";
      }).catch(() => "loading");
      if (state === "shown") break;
      if (state.startsWith("typed")) ++typed;
      if (state === "typed, told") told = true;
      await page.waitForTimeout(10);
    }
    expect(typed > 0, "no key was typed while loading");
    expect(told, "the page did not say that STOFFKIT is loading");
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
    await waitUntilWaiting(page);
    await page.waitForTimeout(400);
    expect(!(await screenText(page)).includes("Chemisches Rechnen"), "a key from the loading time opened the menu");
    await context.close();
  });

  await step("an English browser still gets the German weekday", async () => {
    const { context, page } = await opened({ locale: "en-US" });
    const row = await screenRow(page, 1);
    expect(/Heute ist (Sonntag|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag), der/.test(row), row);
    await context.close();
  });

  await step("no WebAssembly, file:// and no JavaScript each say what to do", async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => { delete window.WebAssembly; });
    const page = await context.newPage();
    await page.goto(server.url);
    await waitForPageText(page, "#status", "WebAssembly");
    await page.goto(pathToFileURL(resolve(webDir, "index.html")).href);
    await waitForPageText(page, "#status", "Webserver");
    await context.close();
    const plain = await browser.newContext({ javaScriptEnabled: false });
    const still = await plain.newPage();
    await still.goto(server.url);
    expect((await still.locator("noscript").innerText()).includes("JavaScript"), "no noscript text");
    await plain.close();
  });
} finally {
  await browser.close();
  await server.close();
}
finish();
