// The editor's Check in the browser build: level selection → Game Modes → Create opens the editor
// on a new level; Check first meets a page whose workers can't start and one whose worker can't
// load the game (each must give its one line), then runs for real in its Web Worker while the
// page keeps drawing and nothing more downloads, until the verdict shows; then once more with the
// server stopped and the page reloaded from the service worker. Prints the check's time and the
// page's frames meanwhile.
//
//   node tests/web/editor-check.js BUILD_WEB_DIR
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const [webDir] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const RESULT = 'text Canvas/CheckResult/Text';
const started = Date.now();
const say = (text) => console.log(`editor-check: [${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);

async function main() {
  if (!webDir) throw new Error('usage: node tests/web/editor-check.js BUILD_WEB_DIR');
  const { server, url, sent } = await serve(webDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'curbside-check-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CURBSIDE_CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    protocolTimeout: 300000,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
  });
  try {
    const page = await browser.newPage();
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(String(error)));
    await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
    const command = async (line) => JSON.parse(await page.evaluate((l) => window.curbside.command(l), line));
    const query = async (line) => {
      const answer = await command(line);
      if (answer.error) throw new Error(`'${line}' failed: ${answer.error}`);
      return answer.value;
    };
    const until = async (what, probe, seconds) => {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        const value = await probe().catch(() => undefined);
        if (value) return value;
        if (Date.now() > end) throw new Error(`${what} did not happen within ${seconds} s`);
        await sleep(100);
      }
    };
    const scene = async () => (await command('scene')).value;
    // Taps the reachable element whose path ends in `name`, once it shows.
    const tapNamed = async (name) => {
      const target = await until(`${name} showing`,
        async () => ((await command('targets')).value || []).find((t) => t.path.endsWith(`/${name}`)), 60);
      await query(`tap ${target.path}`);
      await command('frames 10');
    };
    // Taps Check and returns the panel's line once it no longer says the check is running.
    const check = async (seconds) => {
      await tapNamed('CheckButton');
      return until('the check\'s verdict', async () => {
        const text = await query(RESULT);
        return text && !text.startsWith('Checking') ? text : undefined;
      }, seconds);
    };

    // Loads the page's game (already loading) and opens the editor on a new level.
    const openEditor = async () => {
      await until('the game started', () => page.evaluate(() => !!(window.curbside && window.curbside.started)), 120);
      await until('the main menu', async () => (await scene()) === 'MainMenu', 60);
      if ((await command('active WelcomeBonusDialog/Panel/ClaimButton')).value) await tapNamed('ClaimButton');
      await tapNamed('PlayButton');
      await tapNamed('GameModesButton');
      await tapNamed('CreateButton');
      await until('the editor', async () => (await scene()) === 'LevelEditor', 60);
    };
    await page.goto(url, { waitUntil: 'load', timeout: 120000 });
    await openEditor();
    say('the editor is open on a new level');

    // A page whose workers can't be made.
    await page.evaluate(() => {
      window.realWorker = window.Worker;
      window.Worker = function () { throw new Error('workers are blocked here'); };
    });
    const blocked = await check(30);
    if (blocked !== 'The check could not start: workers are blocked here') throw new Error(`with workers blocked the panel says ${JSON.stringify(blocked)}`);
    say(`workers blocked: "${blocked}"`);

    // A worker that can't load the game's code.
    await page.evaluate(() => {
      window.Worker = window.realWorker;
      window.realFiles = Object.assign({}, curbsideFiles);
      curbsideFiles['curbside.wasm'] = 'missing.wasm';
    });
    const broken = await check(60);
    if (!/^The check failed: the check stopped: \S/.test(broken)) throw new Error(`with the game's code missing the panel says ${JSON.stringify(broken)}`);
    say(`the game's code missing: "${broken.replace(/\n/g, ' ')}"`);
    await page.evaluate(() => { Object.assign(curbsideFiles, window.realFiles); });
    pageErrors.splice(0, pageErrors.length, ...pageErrors.filter((line) => !/CompileError/.test(line)));

    // Counts the page's frames from now, and the longest, until stopCounting() returns them.
    const countFrames = () => page.evaluate(() => {
      const count = { frames: 0, longest: 0, last: performance.now(), running: true };
      const tick = (now) => {
        if (!count.running) return;
        count.longest = Math.max(count.longest, now - count.last);
        count.last = now;
        ++count.frames;
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
      window.checkFrames = count;
    });
    const stopCounting = () => page.evaluate(() => {
      window.checkFrames.running = false;
      return window.checkFrames;
    });
    // The real check, the page's frames counted meanwhile and the server's bytes: the worker
    // loads the files the page has already loaded.
    const realCheck = async (how) => {
      // The editor's frames for 2 s first, for the frames during the check to compare with.
      await countFrames();
      await sleep(2000);
      const idle = await stopCounting();
      await countFrames();
      const target = await until('the Check button', async () =>
        ((await command('targets')).value || []).find((t) => t.path.endsWith('/CheckButton')), 60);
      const sentBefore = sent();
      const checkStart = Date.now();
      let sawProgress = false;
      await query(`tap ${target.path}`);
      const verdict = await until('the check\'s verdict', async () => {
        const text = await query(RESULT);
        if (/^Checking: .* [1-9]\d?%$/.test(text)) sawProgress = true;
        return text && !text.startsWith('Checking') ? text : undefined;
      }, 240);
      const seconds = (Date.now() - checkStart) / 1000;
      const frames = await stopCounting();
      say(`${how}: verdict after ${seconds.toFixed(1)} s: "${verdict.replace(/\n/g, ' / ')}"`);
      say(`${how}: the page drew ${frames.frames} frames meanwhile (${(1000 * seconds / Math.max(frames.frames, 1)).toFixed(0)} ms each, the longest ${frames.longest.toFixed(0)} ms; ${(2000 / Math.max(idle.frames, 1)).toFixed(0)} ms each before); the server sent ${sent() - sentBefore} bytes`);
      if (!/^Fair: [\d.]+ s, stars [\d.]+ \/ [\d.]+ s/.test(verdict)) throw new Error(`${how}: the new level's check says ${JSON.stringify(verdict)}`);
      if (!sawProgress) throw new Error(`${how}: the progress bar never moved before the verdict`);
      await command('frames 2');
      if (!((await command('targets')).value || []).some((t) => t.path.endsWith('/UseTimesButton'))) throw new Error(`${how}: no "Use times" with a fair verdict`);
      if (frames.frames < 10) throw new Error(`${how}: the page drew only ${frames.frames} frames while the check ran`);
      if (sent() !== sentBefore) throw new Error(`${how}: the check downloaded ${sent() - sentBefore} bytes`);
      return verdict;
    };
    const online = await realCheck('online');

    // Offline: the server stopped, the page reloaded from the service worker, the same check.
    await until('the offline copy ready', () => page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active)), 60);
    server.kill();
    await page.reload({ waitUntil: 'load', timeout: 120000 });
    await openEditor();
    const offline = await realCheck('offline');
    if (offline !== online) throw new Error(`offline the check says ${JSON.stringify(offline)}, online ${JSON.stringify(online)}`);
    if (pageErrors.length) throw new Error(`the page reported errors:\n  ${pageErrors.join('\n  ')}`);
  } finally {
    await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => {
  console.log('editor-check: 1 passed, 0 failed');
}, (error) => {
  console.error(`editor-check: FAILED: ${error.message}`);
  console.log('editor-check: 0 passed, 1 failed');
  process.exit(1);
});
