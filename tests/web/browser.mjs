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
