// Measures the browser build's start on a phone's slow link (1.6 Mbit/s down, 750 kbit/s up,
// 150 ms round trip, CPU slowed 4×): a first visit, a repeat visit online, one with the network
// stalled (every request hangs) and one offline (the server stopped), each to the main menu, with
// the bytes the server sent; on the first visit also the bytes the page had received when the
// menu showed and when the levels' pack (downloaded after the menu) had come. Prints one JSON object; docs/web.md
// keeps the figures.
//
//   node tests/web/load-figures.js BUILD_WEB_DIR
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const [webDir] = process.argv.slice(2);
const chromium = process.env.CURBSIDE_CHROMIUM || '/usr/bin/chromium';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));


async function throttle(page, offline, stalled) {
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.emulateNetworkConditions', {
    offline, latency: stalled ? 600000 : 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
  });
  await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  return client;
}

// Loads the page and returns the seconds to the main menu.
async function toMainMenu(page, url, reload) {
  const start = Date.now();
  if (reload) await page.reload({ waitUntil: 'domcontentloaded', timeout: 180000 });
  else await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 180000 });
  for (;;) {
    const scene = await page.evaluate(() => window.curbside && window.curbside.started
      && JSON.parse(window.curbside.command('scene')).value).catch(() => undefined);
    if (scene === 'MainMenu') return (Date.now() - start) / 1000;
    if (Date.now() - start > 180000) throw new Error('no main menu within 180 s');
    await sleep(100);
  }
}

async function main() {
  const { server, url, sent } = await serve(webDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'curbside-load-'));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile, protocolTimeout: 300000,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
  });
  const figures = {};
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await throttle(page, false, false);
    figures.firstVisitSeconds = await toMainMenu(page, url, false);
    // The server hands each body to the throttled browser at once, so what the page had received
    // by then is read from the page's own resource timings.
    figures.firstVisitMenuBytes = await page.evaluate(() => performance.getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'))
      .filter((entry) => entry.responseEnd > 0 && entry.responseEnd <= performance.now())
      .reduce((sum, entry) => sum + entry.transferSize, 0));
    const menuShown = Date.now();
    await page.waitForFunction(() => window.curbside.levelAssets() === 1, { timeout: 180000, polling: 100 });
    figures.levelAssetsSeconds = figures.firstVisitSeconds + (Date.now() - menuShown) / 1000;
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(3000);  // the worker's install, which must download nothing more
    figures.firstVisitBytes = sent();
    let before = sent();
    figures.repeatOnlineSeconds = await toMainMenu(page, url, true);
    await sleep(1000);
    figures.repeatOnlineBytes = sent() - before;
    const stalled = await throttle(page, false, true);
    figures.stalledNetworkSeconds = await toMainMenu(page, url, true);
    await stalled.detach();
    server.kill();
    await sleep(300);
    figures.offlineSeconds = await toMainMenu(page, url, true);
  } finally {
    await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(JSON.stringify(figures));
}

main().catch((error) => {
  console.error(`load-figures: ${error.message}`);
  process.exit(1);
});
