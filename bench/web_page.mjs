// The browser edition in headless Chromium: what a first visit transfers
// (gzip, as a web server sends it), the time from navigation to the first
// table on the loopback and on a slow school network (1.6 Mbit/s, 150 ms
// round trip, through the browser's network emulation), what the page costs
// while it waits for a key, and how long a hand-over to the setup program
// and back takes. Figures are printed, not judged.
//
//   node bench/web_page.mjs BUILD/web
import { resolve } from "node:path";
import { serve } from "../tests/web/serve.mjs";
import { launch, waitForText, waitUntilWaiting } from "../tests/web/browser.mjs";

const webDir = resolve(process.argv[2] || "build/web");
const server = await serve(webDir);
const browser = await launch();
const kib = (b) => (b / 1024).toFixed(1) + " KiB";

async function firstTable(throttle) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  if (throttle) {
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150,
      downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.8e6 / 8 });
  }
  server.resetCount();
  const t0 = Date.now();
  await page.goto(server.url);
  await waitForText(page, "PERIODENSYSTEM DER ELEMENTE", 60000);
  const ms = Date.now() - t0;
  const sent = server.bytesSent();
  return { context, page, cdp, ms, sent };
}

try {
  const fast = await firstTable(false);
  console.log(`first table on the loopback:         ${fast.ms} ms   (target < 400 ms)`);
  console.log(`transferred for the first screen:    ${kib(fast.sent)} gzip   (target < 300 KiB)`);

  // Idle: the table waits for a key.
  const { page, cdp } = fast;
  await cdp.send("Performance.enable");
  const metric = async (name) => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === name).value;
  await waitUntilWaiting(page);
  await page.waitForTimeout(500);
  const busy0 = await metric("TaskDuration");
  await page.waitForTimeout(10000);
  const busy = (await metric("TaskDuration")) - busy0;
  console.log(`main thread busy while idle 10 s:    ${(busy * 1000).toFixed(1)} ms (${(busy / 10 * 100).toFixed(3)} %)   (target < 0.1 %)`);

  // Hand-over: the menu's setup item to its first screen, and back.
  await page.keyboard.press("F5");
  await waitForText(page, "Chemisches Rechnen");
  await waitUntilWaiting(page);
  let t = Date.now();
  await page.keyboard.press("o");
  await waitForText(page, "F4-Outfits");
  const there = Date.now() - t;
  await waitUntilWaiting(page);
  t = Date.now();
  await page.keyboard.press("Escape");
  await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
  const back = Date.now() - t;
  console.log(`hand-over to the setup program:      ${there} ms, back ${back} ms   (target < 150 ms)`);
  await fast.context.close();

  const slow = await firstTable(true);
  console.log(`first table at 1.6 Mbit/s, 150 ms:   ${slow.ms} ms   (target < 2500 ms)`);
  await slow.context.close();
} finally {
  await browser.close();
  await server.close();
}
