// The browser build played in headless Chromium the way a phone plays it: touches through the
// welcome bonus and the menus into level 1, a thumb held on Gas to the first checkpoint while
// another finger pauses and resumes, the bot's driver through the rest of the level, then a
// reload that must find the coins and the unlock kept, and one offline.
// State is read through the page's bridge (window.curbside.command), never guessed from pixels.
//
//   node tests/web/browser-test.js BUILD_WEB_DIR OUT_DIR
//
// Needs puppeteer-core on NODE_PATH and Debian's chromium (CURBSIDE_CHROMIUM overrides the path);
// scripts/browser-test sets both up. Writes level1.png and timings.json into OUT_DIR.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const [webDir, outDir] = process.argv.slice(2);
const chromium = process.env.CURBSIDE_CHROMIUM || '/usr/bin/chromium';
const WIDTH = 1280;
const HEIGHT = 720;
// A shared level's code as an earlier build made it (LevelShare::code): links already shared must
// keep opening. A gate, a nose-in bay and two cones; its objective:
const SHARED_CODE = 'Q1MBPQEAAHbWh8T_eyJiYXkiOnv_ImF0IjpbMC73MCw2AEBdLCJl9250cgGAIm5vc_9lLWluIn0sIv9jaGVja3BvaSdudHMCsALCMwLBAtI_dmlyb25tA1ADMP9ncmVlbiIsIq9uYW1lAOBTAVAg_2J5IGEgRnJp92VuZAGQb2JqZe9jdGl2AeFBIGb-AWIgbWFkZSB0_2hpcyBvbmU6vgCQcm91Z2gAcGW_IGdhdGUsAJFu_yBwYXJrIGlu9AFiC7AuBNBwcm9wbAkhDFQtMwmQNDUMYjtraQbwOiJjBRAMIPACBAH_AfMA8HN0YXLWBKB7IgfQZQnQMTb-ArAidHdvIjoyTA6wEFB0aQ1BD4F9';
const SHARED_OBJECTIVE = 'A friend made this one: through the gate, then park in the bay.';

let step = 'starting';
const started = Date.now();
function say(text) {
  console.log(`browser-test: [${((Date.now() - started) / 1000).toFixed(1)} s] ${text}`);
}
let lastGame = null;  // the page being played, whose scene and log a failure reports
function fail(why) {
  throw new Error(`${step}: ${why}`);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));


// Polls `probe` (async, returns a value or undefined) until it gives one; fails after `seconds`.
async function until(what, seconds, probe) {
  const deadline = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    last = await probe();
    if (last !== undefined && last !== false) return last;
    if (Date.now() > deadline) fail(`${what} did not happen within ${seconds} s`);
    await sleep(200);
  }
}

class Game {
  constructor(page) {
    this.page = page;
    this.client = null;
  }

  async attach() {
    this.client = await this.page.createCDPSession();
  }

  // Runs one automation command through the page's bridge; returns the parsed answer.
  async command(line) {
    const text = await this.page.evaluate((l) => window.curbside.command(l), line);
    let answer;
    try {
      answer = JSON.parse(text);
    } catch (e) {
      fail(`'${line}' answered no JSON: ${text}`);
    }
    return answer;
  }

  async query(line) {
    const answer = await this.command(line);
    if (answer.error) fail(`'${line}' failed: ${answer.error}`);
    return answer.value;
  }

  async active(objectPath) {
    const answer = await this.command(`active ${objectPath}`);
    return !answer.error && answer.value === true;
  }

  // Returns the CSS point at the centre of a screen-UI element (rect answers in drawable pixels).
  async centreOf(objectPath) {
    const [x, y, w, h] = await this.query(`rect ${objectPath}`);
    const scale = await this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return c.width > 0 ? c.clientWidth / c.width : 1;
    });
    return { x: (x + w / 2) * scale, y: (y + h / 2) * scale };
  }

  // One finger's touch event ('touchStart', 'touchMove', 'touchEnd'); the others stay as they are.
  async touch(type, finger) {
    await this.client.send('Input.dispatchTouchEvent', {
      type, touchPoints: [{ x: finger.x, y: finger.y, id: finger.id, radiusX: 4, radiusY: 4, force: 1 }],
    });
  }

  // Resolves once the page has drawn `count` more frames (the game runs one a frame).
  async frames(count) {
    await this.page.evaluate((n) => new Promise((resolve) => {
      const tick = () => (--n <= 0 ? resolve() : requestAnimationFrame(tick));
      requestAnimationFrame(tick);
    }), count);
  }

  // Taps an element with finger `id`, held over a few frames as a real tap is: on a slow machine
  // a fixed hold could start and end within one game frame.
  async tap(objectPath, id = 1) {
    const finger = { ...(await this.centreOf(objectPath)), id };
    await this.touch('touchStart', finger);
    await Promise.all([sleep(150), this.frames(3)]);
    await this.touch('touchEnd', finger);
  }

  // Taps `objectPath` once it shows, again until `done` says the tap took (a panel still sliding
  // in may not take the first one).
  async tapUntil(objectPath, what, done, seconds = 60, finger = 1) {
    step = `tapping ${objectPath}`;
    await until(`${objectPath} showing`, seconds, () => this.active(objectPath));
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      // Gone since the last tap (a scene loading): that tap took, so only wait.
      if (await this.active(objectPath)) await this.tap(objectPath, finger);
      const waitUntil = Date.now() + 2500;
      while (Date.now() < waitUntil) {
        if (await done()) {
          say(`tapped ${objectPath}: ${what}`);
          return;
        }
        await sleep(150);
      }
      if (Date.now() > deadline) fail(`${what} did not follow the taps within ${seconds} s`);
    }
  }

  async waitStarted(seconds) {
    step = 'loading the page';
    await until('window.curbside.started', seconds,
      () => this.page.evaluate(() => !!(window.curbside && window.curbside.started)));
  }

  async scene() {
    const answer = await this.command('scene');
    return answer.error ? undefined : answer.value;
  }

  async prefs() {
    return {
      coins: await this.query('coins'),
      unlocked: await this.query('pref UnlockedLevelsCount'),
      bonusClaimed: await this.query('pref WelcomeBonusClaimed'),
    };
  }
}

// Returns how many distinct colours (4 bits a channel) a PNG screenshot has and its share of the
// most common one, reading the file with zlib alone.
function pictureVariety(png) {
  let offset = 8;
  let width = 0, height = 0, colourType = 0;
  const idat = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const kind = png.toString('ascii', offset + 4, offset + 8);
    const data = png.subarray(offset + 8, offset + 8 + length);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      colourType = data[9];
      if (data[8] !== 8 || data[12] !== 0) fail('the screenshot is not an 8-bit, non-interlaced PNG');
    }
    if (kind === 'IDAT') idat.push(data);
    offset += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[colourType];
  if (!channels) fail(`the screenshot's PNG colour type ${colourType} is not RGB or RGBA`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[i] = (line[i] + add) & 0xff;
    }
    rows.push(line);
    previous = line;
  }
  const counts = new Map();
  for (const line of rows) {
    for (let i = 0; i < stride; i += channels) {
      const key = ((line[i] >> 4) << 8) | ((line[i + 1] >> 4) << 4) | (line[i + 2] >> 4);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
  }
  const most = Math.max(...counts.values());
  return { colours: counts.size, commonest: most / (width * height) };
}

// Sets the page's visibility as a phone's home key or a tab switch does, and tells the page.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Returns the game's AudioContext state ('running', 'suspended'), 'none' without one.
function audioState(page) {
  return page.evaluate(() => {
    const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    return audio ? audio.state : 'none';
  });
}

// Returns how many frames the sound's AudioWorklet has played (-1 without one).
function soundPlayed(page) {
  return page.evaluate(() => (Module.curbsideSoundPlayed ? Module.curbsideSoundPlayed() : -1));
}

// Returns the text of the page's notice on `topic`, undefined when none shows.
function noticeShown(page, topic) {
  return page.evaluate((t) => {
    const line = document.querySelector(`#curbside-notices [data-topic="${t}"]`);
    return line ? line.textContent : null;
  }, topic).then((text) => text || undefined);
}

// Returns what IndexedDB holds for `key` ("[kind,value]"), read straight from the database.
function storedValue(page, key) {
  return page.evaluate((k) => new Promise((resolve) => {
    const open = indexedDB.open('curbside-saves');
    open.onsuccess = () => {
      const get = open.result.transaction('values').objectStore('values').get(k);
      get.onsuccess = () => { open.result.close(); resolve(get.result === undefined ? null : get.result); };
      get.onerror = () => resolve(null);
    };
    open.onerror = () => resolve(null);
  }), key);
}

async function main() {
  if (!webDir || !outDir) throw new Error('usage: node tests/web/browser-test.js BUILD_WEB_DIR OUT_DIR');
  for (const file of ['index.html', 'curbside.js', 'curbside.wasm', 'curbside.data', 'curbside-levels.data',
    'manifest.webmanifest', 'service-worker.js']) {
    if (!fs.existsSync(path.join(webDir, file))) throw new Error(`${file} is missing from ${webDir}: build it with scripts/web --build-only`);
  }
  fs.mkdirSync(outDir, { recursive: true });
  const { server, url } = await serve(webDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'curbside-browser-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    protocolTimeout: 120000,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--no-sandbox', '--autoplay-policy=no-user-gesture-required', `--window-size=${WIDTH},${HEIGHT}`],
  });
  const timings = {};
  const pageErrors = [];
  // As a player who let the game read the clipboard once (the editor's Paste code).
  await browser.defaultBrowserContext().overridePermissions(url.replace(/\/$/, ''),
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => pageErrors.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error') pageErrors.push(message.text());
    });
    await page.setViewport({ width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    const game = new Game(page);
    lastGame = game;
    await game.attach();

    step = 'loading the page';
    const loadStart = Date.now();
    await page.goto(url, { waitUntil: 'load', timeout: 120000 });
    await game.waitStarted(120);
    await until('the main menu', 60, async () => (await game.scene()) === 'MainMenu');
    timings.loadToMainMenuSeconds = (Date.now() - loadStart) / 1000;
    say(`main menu after ${timings.loadToMainMenuSeconds.toFixed(1)} s`);

    const before = await game.prefs();
    await game.tapUntil('WelcomeBonusDialog/Panel/ClaimButton', 'the bonus claimed',
      async () => (await game.query('pref WelcomeBonusClaimed')) === 1);
    const bonus = await game.query('coins');
    if (!(bonus > (before.coins || 0))) fail(`the welcome bonus paid nothing (coins ${before.coins} → ${bonus})`);
    await game.tapUntil('Canvas/MainPanel/PlayButton', 'the level grid shown',
      () => game.active('Canvas/LevelSelectionPanel/Levels/Level0'));
    await game.tapUntil('Canvas/LevelSelectionPanel/Levels/Level0', 'level 1 loading',
      async () => (await game.scene()) === 'GamePlay', 90);
    await game.tapUntil('Canvas/ObjectivePanel/OkButton', 'the objective confirmed',
      async () => !(await game.active('Canvas/ObjectivePanel')), 90);

    // A thumb on Gas, held down (fingers stay down between touch events) through the level.
    step = 'holding Gas';
    const gas = await game.centreOf('Canvas/Touch Controls/Gas');
    const thumb = { ...gas, id: 1 };
    await game.touch('touchStart', thumb);
    const driveStart = Date.now();
    // The other hand pauses and resumes while the thumb stays on Gas, before the first checkpoint
    // so that even a slow machine is still driving the level.
    await game.tapUntil('Canvas/Hud/PauseButton', 'paused with Gas held',
      () => game.active('PauseCanvas/PauseScreen'), 60, 2);
    await game.tapUntil('PauseCanvas/PauseScreen/ResumeButton', 'resumed with Gas held',
      async () => !(await game.active('PauseCanvas/PauseScreen')), 60, 2);
    // The tab hidden mid-drive (the page's visibility as a phone's home key sets it): the drive
    // pauses and the sound stops; shown again, the sound is back and the pause screen waits.
    step = 'hiding the tab';
    await setHidden(page, true);
    await until('the pause screen while hidden', 10, () => game.active('PauseCanvas/PauseScreen'));
    const hiddenAudio = await audioState(page);
    if (hiddenAudio !== 'suspended' && hiddenAudio !== 'none') fail(`the sound plays on in a hidden tab (${hiddenAudio})`);
    const playedWhenHidden = await soundPlayed(page);
    await sleep(500);
    if ((await soundPlayed(page)) !== playedWhenHidden) fail('the sound worklet kept playing in a hidden tab');
    await setHidden(page, false);
    await game.frames(10);
    const playedWhenShown = await soundPlayed(page);
    await until('the sound playing again', 10, async () => (await soundPlayed(page)) > playedWhenShown);
    if (!(await game.active('PauseCanvas/PauseScreen'))) fail('the pause screen did not wait for the player');
    say(`hidden: paused, sound ${hiddenAudio}; shown: sound ${await audioState(page)}, pause screen waiting`);
    await game.tapUntil('PauseCanvas/PauseScreen/ResumeButton', 'resumed after the hidden tab',
      async () => !(await game.active('PauseCanvas/PauseScreen')), 60, 2);
    // Hiding let go of every input, as on a phone: the thumb goes down on Gas again.
    await game.touch('touchEnd', thumb);
    await game.touch('touchStart', thumb);

    // Frames the page draws while driving (SwiftShader drawing WebGL 2 on the CPU), counted up
    // to the first checkpoint so that measuring costs no time of a level a slow machine drives
    // through in a few seconds.
    await page.evaluate(() => {
      const count = { frames: 0, start: performance.now(), running: true };
      const tick = () => { if (count.running) { ++count.frames; requestAnimationFrame(tick); } };
      requestAnimationFrame(tick);
      window.drivingFrames = count;
    });
    const counter = 'text Canvas/Hud/CheckpointCount';
    const firstCount = await until('the first checkpoint counting', 120, async () => {
      const text = await game.query(counter);
      return /^[1-9]\d* \/ \d+$/.test(text) ? text : undefined;
    });
    timings.gasToFirstCheckpointSeconds = (Date.now() - driveStart) / 1000;
    timings.drivingFrameMilliseconds = await page.evaluate(() => {
      const count = window.drivingFrames;
      count.running = false;
      return Math.round((performance.now() - count.start) / Math.max(count.frames, 1));
    });
    say(`checkpoints ${firstCount} after ${timings.gasToFirstCheckpointSeconds.toFixed(1)} s of Gas`);
    say(`driving: ${timings.drivingFrameMilliseconds} ms a frame`);

    const shot = path.join(outDir, 'level1.png');
    // Straight from the protocol: puppeteer's own screenshot re-applies the viewport, which
    // lets go of the thumb on Gas.
    const capture = await game.client.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(shot, Buffer.from(capture.data, 'base64'));
    const variety = pictureVariety(fs.readFileSync(shot));
    say(`level 1 screenshot ${shot}: ${variety.colours} colours, the commonest ${(100 * variety.commonest).toFixed(0)} %`);
    if (variety.colours < 64 || variety.commonest > 0.6) fail(`the screenshot ${shot} looks blank (${variety.colours} colours, one covers ${(100 * variety.commonest).toFixed(0)} %)`);

    // Level 1 bends away after its first gate, so Gas alone can't finish it: the thumb lets go
    // and the bot's driver takes the wheel for the rest (the automation command `drive`). Until
    // then the car brakes, as a player would, so the turns below don't carry it past the bend.
    await game.touch('touchEnd', thumb);
    await game.command('hold brake 1');

    // The phone turned mid-drive, to portrait and back: the HUD lays itself out again at once,
    // every control inside the screen and none over another.
    for (const [width, height] of [[HEIGHT, WIDTH], [WIDTH, HEIGHT]]) {
      step = `turning to ${width}×${height} while driving`;
      await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
      await game.frames(4);
      const ratio = await page.evaluate(() => { const c = document.getElementById('canvas'); return c.width / c.clientWidth; });
      const controls = (await game.query('targets')).filter((t) => t.path.startsWith('Canvas/'));
      if (controls.length < 4) fail(`only ${controls.length} controls after the turn`);
      controls.forEach((t, i) => {
        const [x, y, w, h] = t.rect.map((v) => v / ratio);
        if (x < -0.5 || y < -0.5 || x + w > width + 0.5 || y + h > height + 0.5) fail(`${t.path} runs off the screen at ${x},${y} ${w}×${h}`);
        for (const o of controls.slice(i + 1)) {
          const [ox, oy, ow, oh] = o.rect.map((v) => v / ratio);
          if (Math.min(x + w, ox + ow) - Math.max(x, ox) > 0.5 && Math.min(y + h, oy + oh) - Math.max(y, oy) > 0.5) fail(`${t.path} overlaps ${o.path}`);
        }
      });
      if ((await game.scene()) !== 'GamePlay') fail('the level ended with the turn');
      say(`turned to ${width}×${height} while driving: ${controls.length} controls laid out again, none overlapping`);
    }
    step = 'the bot driving the rest of level 1';
    await game.command('hold brake 0');
    const driven = await game.command('drive 120');
    if (driven.error) fail(`'drive 120' failed: ${driven.error}`);
    await until('the end of level 1', 180, async () => (await game.scene()) === 'GameComplete');
    timings.gasToLevelEndSeconds = (Date.now() - driveStart) / 1000;
    const earned = await game.prefs();
    say(`level 1 complete after ${timings.gasToLevelEndSeconds.toFixed(1)} s: coins ${earned.coins}, unlocked ${earned.unlocked}`);
    if (!(earned.coins > bonus)) fail(`completing level 1 paid nothing (coins ${bonus} → ${earned.coins})`);
    if (!(earned.unlocked >= 1)) fail(`completing level 1 unlocked nothing (UnlockedLevelsCount ${earned.unlocked})`);

    // Only a finished copy to IndexedDB is promised to survive.
    step = 'saving';
    await until('the store copied to IndexedDB', 30, () => page.evaluate(() => !window.curbside.syncPending()));
    const expectKept = async (on, how) => {
      const kept = await on.prefs();
      if (kept.coins !== earned.coins || kept.unlocked !== earned.unlocked || kept.bonusClaimed !== 1) {
        fail(`progress lost: coins ${earned.coins} → ${kept.coins}, unlocked ${earned.unlocked} → ${kept.unlocked}, bonus claimed ${kept.bonusClaimed}`);
      }
      say(`${how}: coins ${kept.coins} and unlocked ${kept.unlocked} kept`);
    };
    const reload = async (on, how) => {
      step = `the page ${how}`;
      await on.page.reload({ waitUntil: 'load', timeout: 120000 });
      await on.waitStarted(120);
      step = `the page ${how}`;
      await until('the main menu', 60, async () => (await on.scene()) === 'MainMenu');
    };
    await until('the offline copy ready', 60,
      () => page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active)));
    await reload(game, 'reloaded');
    await expectKept(game, 'reloaded');

    // Storage full: the write fails visibly, the value stays in play, and it is written once
    // there is room again. (Chromium's quota override does not reach IndexedDB's small writes,
    // so the page's puts fail as a full disk makes them fail.)
    step = 'storage full';
    await page.evaluate(() => {
      window.realPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    });
    await game.command('set Curbside.TestQuota 7');
    await until('the notice that progress is not kept', 15, () => noticeShown(page, 'store'));
    if ((await game.query('pref Curbside.TestQuota')) !== 7) fail('the value was lost from play when storage was full');
    if ((await storedValue(page, 'Curbside.TestQuota')) !== null) fail('a failed write was stored');
    await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
    await until('the write retried once there is room', 20,
      async () => !(await noticeShown(page, 'store')) && (await storedValue(page, 'Curbside.TestQuota')) === '[0,7]');
    say('storage full: notice shown, value kept in play, written when room came back');
    const expected = /saved progress could not be written: QuotaExceededError/;
    pageErrors.splice(0, pageErrors.length, ...pageErrors.filter((line) => !expected.test(line)));

    // A second tab: read-only with its banner while the first is open; its change is not written
    // over the first's progress; it takes over, with the first's values, once the first closes.
    step = 'a second tab';
    const second = new Game(await browser.newPage());
    lastGame = second;
    second.page.on('pageerror', (error) => pageErrors.push(String(error)));
    await second.page.setViewport({ width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    await second.attach();
    await second.page.goto(url, { waitUntil: 'load', timeout: 120000 });
    await second.waitStarted(120);
    await until('the second tab read-only', 15, () => second.page.evaluate(() => window.curbside.storeState().readOnly));
    const banner = await noticeShown(second.page, 'store');
    if (banner !== 'Curbside is open in another tab') fail(`the second tab's banner says ${JSON.stringify(banner)}`);
    await second.command('set MusicVolume 0');
    await game.command('set Curbside.FirstTab 1');
    await until('the first tab\'s write', 15, async () => (await storedValue(page, 'Curbside.FirstTab')) === '[0,1]');
    if ((await storedValue(page, 'MusicVolume')) === '[0,0]') fail('the read-only tab wrote its change');
    await page.close();
    await until('the second tab taking over', 15, () => second.page.evaluate(() => {
      const state = window.curbside.storeState();
      return state.writer && !state.readOnly;
    }));
    if (await noticeShown(second.page, 'store')) fail('the banner stayed after the second tab took over');
    if ((await second.query('pref Curbside.FirstTab')) !== 1) fail('the second tab took over without the first tab\'s newer values');
    await expectKept(second, 'the second tab took over');

    // The WebGL context lost for a moment (a GPU reset): a notice meanwhile, then the menu is
    // drawn again with every GL object made anew.
    step = 'losing the WebGL context';
    await until('the main menu in the second tab', 60, async () => (await second.scene()) === 'MainMenu');
    await second.page.evaluate(() => {
      window.loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    await until('the notice while the graphics are lost', 10, () => noticeShown(second.page, 'graphics'));
    await second.page.evaluate(() => window.loseContext.restoreContext());
    await until('the graphics restored', 10, async () => !(await noticeShown(second.page, 'graphics')));
    await second.frames(10);
    const restored = await second.client.send('Page.captureScreenshot', { format: 'png' });
    const restoredShot = path.join(outDir, 'context-restored.png');
    fs.writeFileSync(restoredShot, Buffer.from(restored.data, 'base64'));
    const restoredVariety = pictureVariety(fs.readFileSync(restoredShot));
    if (restoredVariety.colours < 32 || restoredVariety.commonest > 0.8) fail(`the menu was not drawn again after the context came back (${restoredShot})`);
    say(`context lost and restored: the menu drawn again, ${restoredVariety.colours} colours`);

    // The editor's "Paste code" reads the page's clipboard (reading granted, as a player allows
    // it once): a link copied in another app pastes its level into My Levels. "Copy code" writes
    // the page's clipboard (the level marked as passing Check, which the test can't wait for).
    step = 'pasting a shared link in the editor';
    await second.page.bringToFront();
    await second.tapUntil('Canvas/MainPanel/PlayButton', 'the level grid shown',
      () => second.active('Canvas/LevelSelectionPanel/GameModesButton'));
    await second.tapUntil('Canvas/LevelSelectionPanel/GameModesButton', 'the game modes shown',
      () => second.active('Canvas/GameModePanel/CreateButton'));
    await second.tapUntil('Canvas/GameModePanel/CreateButton', 'the editor open',
      async () => (await second.scene()) === 'LevelEditor', 60);
    await second.page.evaluate((link) => navigator.clipboard.writeText(link), `${url}#level=${SHARED_CODE}`);
    const pasted = 'Pasted "Sent by a Friend" into My Levels';
    await second.tapUntil('Canvas/PasteCodeButton', 'the code pasted',
      async () => (await second.command('text Canvas/Message')).value === pasted);
    step = 'copying the pasted level\'s code';
    await second.page.evaluate(() => navigator.clipboard.writeText('something else'));
    await second.command(`set MyLevelChecked${(await second.query('pref MyLevelNextId')) - 1} 1`);
    await second.tapUntil('Canvas/CopyCodeButton', 'the code copied',
      async () => /^Share code copied/.test((await second.command('text Canvas/Message')).value));
    const copied = await second.page.evaluate(() => navigator.clipboard.readText());
    if (copied !== SHARED_CODE) fail(`the page's clipboard holds ${JSON.stringify(copied.slice(0, 60))}, not the level's code`);
    say('the editor pasted a link from the page\'s clipboard and copied its code back to it');
    await second.tapUntil('Canvas/BackButton', 'the editor left', async () => (await second.scene()) !== 'LevelEditor');

    // A shared level's link opens straight into that level's objective.
    step = 'opening a shared level\'s link';
    const shared = new Game(await browser.newPage());
    lastGame = shared;
    shared.page.on('pageerror', (error) => pageErrors.push(String(error)));
    await shared.page.setViewport({ width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    await shared.attach();
    await shared.page.goto(`${url}#level=${SHARED_CODE}`, { waitUntil: 'load', timeout: 120000 });
    await shared.waitStarted(120);
    const sharedObjective = async () => (await shared.scene()) === 'GamePlay' && (await shared.active('Canvas/ObjectivePanel'))
      && (await shared.command('text Canvas/ObjectivePanel/ObjectiveText')).value === SHARED_OBJECTIVE;
    await until('the shared level\'s objective', 60, sharedObjective);
    say('a shared level\'s link: its objective shown');
    await shared.page.close();
    lastGame = second;

    // No IndexedDB at all (some private modes): the game still starts, on memory, and says so.
    step = 'a tab without IndexedDB';
    const bare = await browser.newPage();
    bare.on('console', (message) => { if (message.type() === 'error') pageErrors.push(message.text()); });
    await bare.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    await bare.goto(url, { waitUntil: 'load', timeout: 120000 });
    await new Game(bare).waitStarted(60);
    if (!(await bare.evaluate(() => window.curbside.storeState().failed))) fail('a tab without IndexedDB did not say its progress is not kept');
    await bare.close();
    say('without IndexedDB: started on memory, with its notice');
    pageErrors.splice(0, pageErrors.length, ...pageErrors.filter((line) => !/no IndexedDB in this browser/.test(line)));

    // A real offline start: the server stopped, the cached game loads from the service worker.
    server.kill();
    await sleep(300);
    const offlineStart = Date.now();
    await reload(second, 'reloaded with the server stopped');
    timings.offlineToMainMenuSeconds = (Date.now() - offlineStart) / 1000;
    await expectKept(second, 'reloaded with the server stopped');
    await until('the levels\' pack from the offline copy', 30,
      () => second.page.evaluate(() => window.curbside.levelAssets() === 1));
    say('offline: the levels\' pack came from the offline copy');
    if (pageErrors.length) fail(`the page reported errors:\n  ${pageErrors.join('\n  ')}`);
    fs.writeFileSync(path.join(outDir, 'timings.json'), JSON.stringify(timings, null, 2) + '\n');
    say(`timings ${JSON.stringify(timings)}`);
  } catch (error) {
    await report();
    throw error;
  } finally {
    await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function report() {
  if (!lastGame) return;
  const scene = await lastGame.command('scene').catch(() => ({}));
  const timeScale = await lastGame.command('timescale').catch(() => ({}));
  const target = await lastGame.command('prefstring SceneToLoad').catch(() => ({}));
  const log = await lastGame.command('log').catch(() => ({}));
  console.error(`browser-test: the scene then: ${JSON.stringify(scene.value)} (time scale ${JSON.stringify(timeScale.value)}, `
    + `loading ${JSON.stringify(target.value)}); its log: ${JSON.stringify(log.value || []).slice(-1500)}`);
}

main().then(() => {
  console.log('browser-test: 1 passed, 0 failed');
}, (error) => {
  console.error(`browser-test: FAILED: ${error.message}`);
  console.log('browser-test: 0 passed, 1 failed');
  process.exit(1);
});
