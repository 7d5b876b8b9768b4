// The browser edition as a pupil uses it: the table, the info line, a card
// by key and by click, the calculator, a saved card edit that outlives a
// reload, the shell's notice, the setup program and back, and a substance
// card with its GHS block.
//
//   node page_test.mjs WEB_DIR
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { serve } from "./serve.mjs";
import {
  cellCentre, expect, findOnScreen, launch, screenRow, screenText, steps, throughSetupAndBack, waitForText,
} from "./browser.mjs";

const webDir = resolve(process.argv[2] || "build/web");
const { step, finish } = steps();

const server = await serve(webDir);
const browser = await launch();
const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
const errors = [];
const fetched = [];
page.on("request", (r) => fetched.push(new URL(r.url()).pathname));
page.on("pageerror", (e) => errors.push(e.message));

try {
  await page.goto(server.url);

  await step("the table appears", async () => {
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
    expect((await screenRow(page, 1)).includes("STOFFKIT"), "no title row");
    expect((await screenRow(page, 25)).includes("F2-Typ"), "no status line");
  });

  await step("the lexicon is fetched when it is first opened, not with the program", async () => {
    expect(!fetched.some((p) => p.endsWith("/PSE_LEXI.BCT")), "fetched at start: " + fetched.join(" "));
    await page.keyboard.press("F5");
    await waitForText(page, "Chemisches Rechnen");
    await page.keyboard.press("l");
    await waitForText(page, "Inhaltsverzeichnis");
    expect(fetched.some((p) => p.endsWith("/PSE_LEXI.BCT")), "the lexicon was not fetched");
    await page.keyboard.press("Escape");
    await waitForText(page, "/Hauptmenue/");
    await page.keyboard.press("Escape");
    await waitForText(page, "F2-Typ");
  });

  await step("Right shows helium's info line", async () => {
    await page.keyboard.press("ArrowRight");
    await waitForText(page, "2 Helium");
  });

  await step("Enter opens helium's card, Esc closes it", async () => {
    await page.keyboard.press("Enter");
    await waitForText(page, "KURZINFORMATION");
    await waitForText(page, "Elementname: Helium");
    await page.keyboard.press("Escape");
    await waitForText(page, "F2-Typ");
  });

  await step("a click on a cell opens that element's card", async () => {
    const fe = await findOnScreen(page, "Fe");
    const at = await cellCentre(page, fe.row, fe.col);
    await page.mouse.click(at.x, at.y);
    await waitForText(page, "Elementname: Eisen");
    await page.keyboard.press("Escape");
    await waitForText(page, "F2-Typ");
  });

  await step("the calculator gives the molar mass of H2O", async () => {
    await page.keyboard.press("F5");
    await waitForText(page, "Chemisches Rechnen");
    await page.keyboard.press("c");
    await waitForText(page, "Neue Berechnung?");
    await page.keyboard.press("F2");
    await page.waitForTimeout(200);
    await page.keyboard.type("H2O");
    await page.keyboard.press("Enter");
    await waitForText(page, "Molmasse [g/mol]  : 18.02");
    await page.keyboard.press("Escape");  // no quantity to convert
    await page.waitForTimeout(300);
    await page.keyboard.press("F3");
    await waitForText(page, "/Hauptmenue/");
  });

  await step("Shell to DOS says that the browser has none", async () => {
    await page.keyboard.press("s");
    await waitForText(page, "In der Browserfassung nicht verfügbar");
    await waitForText(page, "/Hauptmenue/");
    await page.keyboard.press("Escape");
    await waitForText(page, "F2-Typ");
  });

  await step("printing the table opens the print dialog on its text", async () => {
    await page.keyboard.press("F5");
    await waitForText(page, "PSE ausdrucken");
    await page.keyboard.press("a");
    await waitForText(page, "Mit Element-Symbolen");
    await page.keyboard.press("m");
    await page.waitForFunction(() => typeof window.stkLastPrint === "string", null, { timeout: 10000 });
    const printed = await page.evaluate(() => window.stkLastPrint);
    expect(printed.includes("Fe") && printed.split("\n").length >= 25, `printed:\n${printed}`);
    await waitForText(page, "/Hauptmenue/");
    await page.keyboard.press("Escape");
    await waitForText(page, "F2-Typ");
  });

  await step("umlauts and ß typed reach the program as their characters", async () => {
    await page.keyboard.press("Enter");
    await waitForText(page, "Elementname: Wasserstoff");
    await page.keyboard.press("F3");
    await waitForText(page, "Kurzinfos ändern");
    // As a German keyboard sends them: key events with the character.
    const cdp = await page.context().newCDPSession(page);
    for (const ch of "Äöüß") {
      await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key: ch, text: ch, unmodifiedText: ch });
      await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: ch });
    }
    await cdp.detach();
    await waitForText(page, "Äöüß");
    await page.keyboard.press("F6");
    await waitForText(page, "Änderungen sichern (J/N)?");
    await page.keyboard.press("n");
    await page.waitForFunction(() => !document.getElementById("screen-text").textContent.includes("Kurzinfos ändern"));
    await page.keyboard.press("Escape");
    await waitForText(page, "F2-Typ");
  });

  await step("a card edit saved survives a reload", async () => {
    await page.keyboard.press("Enter");  // hydrogen: the cursor starts there again
    await waitForText(page, "Elementname: Wasserstoff");
    await page.keyboard.press("F3");
    await waitForText(page, "Kurzinfos ändern");
    for (const k of ["ArrowDown", "ArrowDown"]) await page.keyboard.press(k);
    await page.keyboard.type("X");
    await page.keyboard.press("F6");
    await waitForText(page, "Änderungen sichern (J/N)?");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("screen-text").textContent.includes("Kurzinfos ändern"));
    await page.reload();  // at once: what the screen confirmed is stored already
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
    const saved = await page.evaluate(() =>
      new TextDecoder().decode(window.stkModule.FS.readFile("/STOFFKIT/Kurzinfo.dat")));
    const field3 = saved.split("\r\n")[0].split("#")[2];
    expect(field3 && field3.startsWith("X"), `field 3 of hydrogen is "${field3}"`);
  });

  await step("F5 O opens the setup program and Esc comes back", async () => {
    expect(existsSync(resolve(webDir, "stkt_set.js")), "the setup program is not built for the page");
    await throughSetupAndBack(page);
  });

  await step("the substance card shows today's GHS classification above the former label", async () => {
    await page.keyboard.press("F5");
    await waitForText(page, "SicherheitsRatschläge");
    await page.keyboard.press("r");
    await waitForText(page, "Gef.Bez. alt");
    await page.keyboard.press("F2");
    await waitForText(page, "Suchen:");
    await page.keyboard.type("50-00-0");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("screen-text").textContent.split("\n")[4].includes("Formaldehyd"));
    await page.keyboard.press("Enter");
    await waitForText(page, "frühere EU-Kennzeichnung");
    await waitForText(page, "H350 Kann Krebs erzeugen");
    const text = await screenText(page);
    expect(text.indexOf("Signalwort:") < text.indexOf("frühere EU-Kennzeichnung"), "the GHS block is not first");
    expect(text.includes("RiSU: Schülerverbot"), "no pupils' line on the card");
    await page.keyboard.press("Escape");
    await waitForText(page, "Gef.Bez. alt");
    await page.keyboard.press("Escape");
    await waitForText(page, "/Hauptmenue/");
    await page.keyboard.press("Escape");
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
  });

  await step("the inventory keeps a container across a reload and hands back", async () => {
    await page.keyboard.press("F5");
    await waitForText(page, "Inventarisieren");
    await page.keyboard.press("i");
    await waitForText(page, "Gefahrstoffverzeichnis");
    await page.keyboard.press("F3");
    await waitForText(page, "Neues Gebinde");
    await page.keyboard.type("aceton");
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");  // past the concentration
    await page.keyboard.type("2,5");
    await page.keyboard.press("Enter");
    await page.keyboard.type("l");
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");
    await page.keyboard.type("B 1.12");
    await page.keyboard.press("F6");
    await waitForText(page, "(J/N)?");
    await page.keyboard.press("j");
    await waitForText(page, "2,5 l B 1.12");
    await page.keyboard.press("Escape");
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
    await page.reload();
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
    await page.keyboard.press("F5");
    await waitForText(page, "Inventarisieren");
    await page.keyboard.press("i");
    await waitForText(page, "2,5 l B 1.12");
    await page.keyboard.press("Escape");
    await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
  });

  await step("no script errors", async () => {
    expect(errors.length === 0, errors.join("\n"));
  });
} finally {
  await browser.close();
  await server.close();
}
finish();
