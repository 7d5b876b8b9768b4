// The browser edition in headless Chromium: what a first visit transfers
// (gzip, as a web server sends it), the time from navigation to the table,
// and what the page costs while it waits for a key.
//
//   node bench/web_page.mjs BUILD/web
import { resolve } from "node:path";
import { serve } from "../tests/web/serve.mjs";
import { launch, waitForText } from "../tests/web/browser.mjs";

const webDir = resolve(process.argv[2] || "build/web");
const server = await serve(webDir);
const browser = await launch();
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const metric = async (name) =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === name).value;

  server.resetCount();
  const t0 = Date.now();
  await page.goto(server.url);
  await waitForText(page, "PERIODENSYSTEM DER ELEMENTE");
  const firstTable = Date.now() - t0;
  await page.waitForTimeout(500);
  const transferred = server.bytesSent();

  // Idle: the table waits for a key.
  const busy0 = await metric("TaskDuration");
  const script0 = await metric("ScriptDuration");
  await page.waitForTimeout(10000);
  const busy = (await metric("TaskDuration")) - busy0;
  const script = (await metric("ScriptDuration")) - script0;

  const kib = (b) => (b / 1024).toFixed(1) + " KiB";
  console.log(`transferred on first visit (gzip): ${kib(transferred)}   (target < 1536 KiB)`);
  console.log(`navigation to the first table:     ${firstTable} ms   (target < 1000 ms)`);
  console.log(`main thread busy while idle 10 s:  ${(busy * 1000).toFixed(1)} ms (${(busy / 10 * 100).toFixed(3)} %), script ${(script * 1000).toFixed(1)} ms`);
} finally {
  await browser.close();
  await server.close();
}
