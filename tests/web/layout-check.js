// Checks the screen layout a phone sees: at every stop through the game (the welcome bonus, the
// main menu, settings, the garage, the level grid, a level's objective, driving, the pause screen,
// the level's end) the page is turned through 390×844, 844×390, 360×800, 800×360 and 1024×768 CSS
// px with 47 px safe-area insets on every edge, and every element a finger can reach (the
// `targets` query) must be at least 44 CSS px each way, overlap no other and stay out of the
// insets. Captures of each stop in both phone orientations go to OUT_DIR. Exits 1 on a violation.
//
//   node tests/web/layout-check.js BUILD_WEB_DIR OUT_DIR
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const [webDir, outDir] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const INSET = 47;
const MIN_TARGET = 44;
const VIEWPORTS = [[390, 844, 3], [844, 390, 3], [360, 800, 3], [800, 360, 3], [1024, 768, 2]];
const CAPTURED = ['390x844', '844x390'];


// Returns the problems of one layout: targets in CSS px against the viewport `width` × `height`.
function problems(targets, width, height) {
  const found = [];
  const inside = (a, b) => a.path.startsWith(`${b.path}/`) || b.path.startsWith(`${a.path}/`);
  // A dialog's canvas over the menu's: the one below takes no touches while it shows.
  const rootOf = (t) => t.path.split('/')[0];
  targets.forEach((t, i) => {
    const [x, y, w, h] = t.rect;
    if (w < MIN_TARGET - 0.5 || h < MIN_TARGET - 0.5) found.push(`${t.path} is ${w.toFixed(0)}×${h.toFixed(0)} px`);
    if (x < INSET - 0.5 || y < INSET - 0.5 || x + w > width - INSET + 0.5 || y + h > height - INSET + 0.5) {
      found.push(`${t.path} at ${x.toFixed(0)},${y.toFixed(0)} ${w.toFixed(0)}×${h.toFixed(0)} crosses the safe area`);
    }
    for (const o of targets.slice(i + 1)) {
      const [ox, oy, ow, oh] = o.rect;
      const overlap = Math.min(x + w, ox + ow) - Math.max(x, ox) > 0.5 && Math.min(y + h, oy + oh) - Math.max(y, oy) > 0.5;
      if (overlap && !inside(t, o) && rootOf(t) === rootOf(o)) found.push(`${t.path} overlaps ${o.path}`);
    }
  });
  return found;
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const { server, url } = await serve(webDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'curbside-layout-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CURBSIDE_CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    protocolTimeout: 300000,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
  });
  const page = await browser.newPage();
  const client = await page.createCDPSession();
  const command = async (line) => JSON.parse(await page.evaluate((l) => window.curbside.command(l), line));
  const until = async (what, probe, seconds = 90) => {
    const end = Date.now() + seconds * 1000;
    while (!(await probe().catch(() => false))) {
      if (Date.now() > end) throw new Error(`${what} did not happen within ${seconds} s`);
      await sleep(200);
    }
  };
  const scene = async () => (await command('scene')).value;
  const targets = async () => (await command('targets')).value || [];
  // Taps the first reachable element whose name is `name`.
  const tapNamed = async (name) => {
    await until(`${name} showing`, async () => (await targets()).some((t) => t.path.endsWith(`/${name}`)));
    const target = (await targets()).find((t) => t.path.endsWith(`/${name}`));
    const answer = await command(`tap ${target.path}`);
    if (answer.error) throw new Error(`tap ${target.path}: ${answer.error}`);
    await command('frames 30');
  };
  const back = async () => {
    await command('press back');
    await command('frames 2');
    await command('release back');
    await command('frames 30');
  };
  const report = {};
  let failures = 0;
  const check = async (stop) => {
    for (const [width, height, scale] of VIEWPORTS) {
      await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
      await client.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: INSET, left: INSET, bottom: INSET, right: INSET } });
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      await command('frames 2');
      const ratio = await page.evaluate(() => { const c = document.getElementById('canvas'); return c.width / c.clientWidth; });
      const css = (await targets()).map((t) => ({ path: t.path, rect: t.rect.map((v) => v / ratio) }));
      const found = problems(css, width, height);
      const size = `${width}x${height}`;
      report[`${stop} ${size}`] = found;
      failures += found.length;
      console.log(`layout-check: ${stop} at ${size}: ${css.length} targets, ${found.length ? found.join('; ') : 'fine'}`);
      if (CAPTURED.includes(size)) {
        const shot = await client.send('Page.captureScreenshot', { format: 'png' });
        fs.writeFileSync(path.join(outDir, `${stop}-${size}.png`), Buffer.from(shot.data, 'base64'));
      }
    }
  };
  try {
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await page.goto(url, { waitUntil: 'load' });
    await until('the game starting', () => page.evaluate(() => window.curbside && window.curbside.started));
    await until('the main menu', async () => (await scene()) === 'MainMenu');
    await until('the welcome bonus', async () => (await command('active WelcomeBonusDialog/Panel/ClaimButton')).value);
    await page.evaluate(() => Module.curbsideRenderScale.pin(1));  // quicker frames; layout is in CSS px
    await check('welcome-bonus');
    await tapNamed('ClaimButton');
    await check('main-menu');
    await tapNamed('SettingsButton');
    await check('settings');
    await back();
    await until('the settings closed', async () => !(await command('active SettingsCanvas/SettingsScreen')).value);
    await tapNamed('GarageButton');
    await until('the garage', async () => (await scene()) === 'Garage');
    await command('frames 30');
    await check('garage');
    await tapNamed('BackButton');
    await until('the main menu again', async () => (await scene()) === 'MainMenu');
    await tapNamed('PlayButton');
    await check('level-grid');
    await tapNamed('Level0');
    await until('level 1', async () => (await scene()) === 'GamePlay');
    await until('the objective', async () => (await command('active Canvas/ObjectivePanel/OkButton')).value);
    await check('objective');
    await tapNamed('OkButton');
    await command('hold throttle 0.5');
    await command('frames 30');
    await check('driving');
    await tapNamed('PauseButton');
    await check('pause');
    await tapNamed('ResumeButton');
    await command('hold throttle 0');
    const driven = await command('drive 120');
    if (driven.error) throw new Error(`drive: ${driven.error}`);
    await until('the level\'s end', async () => (await scene()) === 'GameComplete', 180);
    await command('frames 60');
    await check('level-end');
  } finally {
    await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  fs.writeFileSync(path.join(outDir, 'layout.json'), JSON.stringify(report, null, 2) + '\n');
  console.log(`layout-check: ${failures} problems`);
  process.exit(failures ? 1 : 0);
}

main().catch((error) => {
  console.error(`layout-check: ${error.message}`);
  process.exit(2);
});
