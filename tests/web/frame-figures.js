// Measures driving frame times at a phone's landscape viewport (844×390 CSS px, device scale 3,
// touch) for each graphics quality, at drawing scales 1, 2 (the cap), 3 (the device's own) and
// the dynamic scale, each as a ratio to scale 1 of the same quality. Prints one JSON object;
// docs/web.md keeps the figures.
//
//   node tests/web/frame-figures.js BUILD_WEB_DIR
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const [webDir] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));


async function main() {
  const { server, url } = await serve(webDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'curbside-frames-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CURBSIDE_CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    protocolTimeout: 300000,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const command = (line) => page.evaluate((l) => JSON.parse(window.curbside.command(l)), line);
  const until = async (probe, seconds) => {
    const end = Date.now() + seconds * 1000;
    while (!(await probe().catch(() => false))) {
      if (Date.now() > end) throw new Error('timed out');
      await sleep(200);
    }
  };
  const scene = async () => (await command('scene')).value;
  const figures = {};
  try {
    for (const [name, quality] of [['Low', 0], ['High', 1]]) {
      await page.goto(url, { waitUntil: 'load' });
      await until(() => page.evaluate(() => window.curbside.started), 60);
      await until(async () => (await scene()) === 'MainMenu', 60);
      await command(`set GraphicsQuality ${quality}`);
      await page.reload({ waitUntil: 'load' });  // multisampling is chosen when the canvas opens
      await until(() => page.evaluate(() => window.curbside.started), 60);
      await until(async () => (await scene()) === 'MainMenu', 60);
      await command('set WelcomeBonusClaimed 1');
      for (const [target, done] of [['Canvas/MainPanel/PlayButton', () => command('active Canvas/LevelSelectionPanel/Levels/Level0').then((a) => a.value)],
        ['Canvas/LevelSelectionPanel/Levels/Level0', async () => (await scene()) === 'GamePlay'],
        ['Canvas/ObjectivePanel/OkButton', () => command('active Canvas/ObjectivePanel').then((a) => a.value === false)]]) {
        await until(async () => (await command(`active ${target}`)).value === true || done(), 90);
        if (!(await done())) await command(`tap ${target}`);
        await until(done, 90);
      }
      await command('hold throttle 0.4');
      const result = {};
      for (const scale of [1, 2, 3, null]) {
        await page.evaluate((s) => Module.curbsideRenderScale.pin(s), scale);
        await sleep(scale === null ? 4000 : 1000);  // the dynamic scale settles
        const ms = await page.evaluate(() => new Promise((resolve) => {
          const times = [];
          let last = 0;
          const tick = (now) => {
            if (last) times.push(now - last);
            last = now;
            if (times.length < 40) requestAnimationFrame(tick);
            else resolve(times.sort((a, b) => a - b)[times.length >> 1]);
          };
          requestAnimationFrame(tick);
        }));
        const drawn = await page.evaluate(() => window.devicePixelRatio);
        result[scale === null ? `dynamic(${drawn.toFixed(2)})` : `scale${scale}`] = Math.round(ms);
      }
      const base = result.scale1;
      figures[name] = Object.fromEntries(Object.entries(result).map(([k, v]) => [k, { ms: v, ratio: +(v / base).toFixed(2) }]));
      await page.evaluate(() => Module.curbsideRenderScale.pin(null));
    }
  } finally {
    await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(JSON.stringify(figures));
}

main().catch((error) => {
  console.error(`frame-figures: ${error.message}`);
  process.exit(1);
});
