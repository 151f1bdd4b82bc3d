// Checks the screen layout a phone sees: at every stop through the game (the welcome bonus over
// the error dialog of a level link that can't be opened, then that dialog, the main menu and its
// exit dialog, settings and their reset dialog, the garage on its own vehicle and on one to buy,
// the purchase and not-enough-coins dialogs, the level grid, Game Modes, the level editor (with
// Check's result, the start's inspector, the note's entry, a checkpoint's tag picker), My
// Levels with a full page of cards, a level's objective, driving, the pause screen, the result
// with its stars and, after a second try left to run out, the failure screen) the page is turned
// through 390×844, 844×390, 360×800, 800×360 and 1024×768 CSS px with 47 px safe-area insets on
// every edge, and every element a finger can reach (the `targets` query) must be at least 44 CSS
// px each way, overlap no other, stay out of the insets and out from under the banner; the
// objective's and the HUD's readouts must stay out of the insets and the banner too. Captures of
// each stop in the four phone viewports go to OUT_DIR. Exits 1 on a violation.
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
const CAPTURED = ['390x844', '844x390', '360x800', '800x360'];
// A name of the longest a level may have, for a card of My Levels.
// Stops whose problems are listed but do not fail the run (none now).
const REPORTED_ONLY = new Set([]);
const LONG_NAME = 'Twin gates, a tight bay and cone slalom';


// Returns the problems of one layout: targets in CSS px against the viewport `width` × `height`
// and the banner's rectangle (null while none shows).
function problems(targets, width, height, banner) {
  const found = [];
  const meets = (a, b) => Math.min(a[0] + a[2], b[0] + b[2]) - Math.max(a[0], b[0]) > 0.5 &&
    Math.min(a[1] + a[3], b[1] + b[3]) - Math.max(a[1], b[1]) > 0.5;
  const inside = (a, b) => a.path.startsWith(`${b.path}/`) || b.path.startsWith(`${a.path}/`);
  // A dialog's canvas over the menu's: the one below takes no touches while it shows.
  const rootOf = (t) => t.path.split('/')[0];
  targets.forEach((t, i) => {
    const [x, y, w, h] = t.rect;
    if (w < MIN_TARGET - 0.5 || h < MIN_TARGET - 0.5) found.push(`${t.path} is ${w.toFixed(0)}×${h.toFixed(0)} px`);
    if (x < INSET - 0.5 || y < INSET - 0.5 || x + w > width - INSET + 0.5 || y + h > height - INSET + 0.5) {
      found.push(`${t.path} at ${x.toFixed(0)},${y.toFixed(0)} ${w.toFixed(0)}×${h.toFixed(0)} crosses the safe area`);
    }
    if (banner && rootOf(t) !== 'AdOverlay' && meets(t.rect, banner)) found.push(`${t.path} is under the banner`);
    for (const o of targets.slice(i + 1)) {
      if (meets(t.rect, o.rect) && !inside(t, o) && rootOf(t) === rootOf(o)) found.push(`${t.path} overlaps ${o.path}`);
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
  // Taps the element at `path` once it shows.
  const tapAt = async (path) => {
    await until(`${path} showing`, async () => (await command(`active ${path}`)).value);
    const answer = await command(`tap ${path}`);
    if (answer.error) throw new Error(`tap ${path}: ${answer.error}`);
    await command('frames 30');
  };
  const sceneIs = async (name, seconds) => {
    await until(`the ${name} scene`, async () => (await scene()) === name, seconds);
    await command('frames 30');
  };
  // A level start may bring an interstitial; a player closes it.
  const closeInterstitial = async () => {
    if ((await command('active AdOverlay/Interstitial')).value) await tapAt('AdOverlay/Interstitial/CloseButton');
  };
  // Chooses the palette entry `entry`, taps bare ground upright (high in the view, under the
  // banner's band) to place it, and chooses the entry again: the placed thing's inspector opens.
  const placeOnGround = async (entry) => {
    await tapAt(entry);
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await command('frames 2');
    const ratio = await page.evaluate(() => { const c = document.getElementById('canvas'); return c.width / c.clientWidth; });
    await command(`touch 1 ${Math.round(195 * ratio)} ${Math.round(190 * ratio)}`);
    await command('frames 2');
    await command('lift 1');
    await command('frames 2');
    await tapAt(entry);
    await drawSmall();
  };
  const began = Date.now();
  // Between stops the page is drawn small: the frames of taps, loads and drives cost less, and
  // each stop still turns from one size to the next without a reload.
  const drawSmall = () => page.setViewport({ width: 200, height: 100, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  const report = {};
  let failures = 0;
  let reportedOnly = 0;
  // Checks the screen as it stands at each viewport; `readouts` are texts (paths) that must show
  // whole, out of the insets and the banner, while they are active.
  const check = async (stop, readouts = []) => {
    for (const [width, height, scale] of VIEWPORTS) {
      await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
      await client.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: INSET, left: INSET, bottom: INSET, right: INSET } });
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      await command('frames 2');
      const ratio = await page.evaluate(() => { const c = document.getElementById('canvas'); return c.width / c.clientWidth; });
      const css = (rect) => rect.map((v) => v / ratio);
      const shown = (await targets()).map((t) => ({ path: t.path, rect: css(t.rect) }));
      const banner = (await command('active AdOverlay/Banner')).value ? css((await command('rect AdOverlay/Banner')).value) : null;
      const found = problems(shown, width, height, banner);
      for (const readout of readouts) {
        if (!(await command(`active ${readout}`)).value) continue;
        const [x, y, w, h] = css((await command(`rect ${readout}`)).value);
        if (x < INSET - 0.5 || y < INSET - 0.5 || x + w > width - INSET + 0.5 || y + h > height - INSET + 0.5) {
          found.push(`${readout} at ${x.toFixed(0)},${y.toFixed(0)} ${w.toFixed(0)}×${h.toFixed(0)} crosses the safe area`);
        }
        if (banner && Math.min(x + w, banner[0] + banner[2]) - Math.max(x, banner[0]) > 0.5 &&
            Math.min(y + h, banner[1] + banner[3]) - Math.max(y, banner[1]) > 0.5) {
          found.push(`${readout} is under the banner`);
        }
      }
      const size = `${width}x${height}`;
      report[`${stop} ${size}`] = found;
      if (REPORTED_ONLY.has(stop)) reportedOnly += found.length; else failures += found.length;
      console.log(`layout-check: [${((Date.now() - began) / 1000).toFixed(1)} s] ${stop} at ${size}: ${shown.length} targets, ${found.length ? found.join('; ') : 'fine'}`);
      if (CAPTURED.includes(size)) {
        const shot = await client.send('Page.captureScreenshot', { format: 'png' });
        fs.writeFileSync(path.join(outDir, `${stop}-${size}.png`), Buffer.from(shot.data, 'base64'));
      }
    }
    await drawSmall();
  };
  // Settings on a phone has no Fullscreen row; on a tablet its tap switches the page within the
  // tap's own event (a browser allows no later request), and the row shows the state.
  const fullScreenOnTheTap = async () => {
    const row = 'SettingsCanvas/SettingsScreen/FullScreenRow';
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await until('no Fullscreen row on a phone', async () => !(await command(`active ${row}`)).value, 10);
    await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    await until('the Fullscreen row on a tablet', async () => (await command(`active ${row}`)).value, 10);
    await page.evaluate(() => {
      window.fullScreenAskedIn = [];
      const root = document.documentElement, ask = root.requestFullscreen.bind(root);
      root.requestFullscreen = (options) => { window.fullScreenAskedIn.push(window.event ? window.event.type : 'no event'); return ask(options); };
    });
    for (const on of [true, false]) {
      await command('frames 2');
      const ratio = await page.evaluate(() => { const c = document.getElementById('canvas'); return c.width / c.clientWidth; });
      const [x, y, w, h] = (await command(`rect ${row}/ValueButton`)).value.map((v) => v / ratio);
      await page.touchscreen.tap(x + w / 2, y + h / 2);
      await until(`fullscreen ${on ? 'on' : 'off'} from one tap`, async () =>
        (await page.evaluate(() => !!document.fullscreenElement)) === on &&
        (await command(`text ${row}/ValueButton/Label`)).value === (on ? 'On' : 'Off'), 10);
    }
    const askedIn = await page.evaluate(() => window.fullScreenAskedIn);
    if (askedIn.join() !== 'pointerup') throw new Error(`fullscreen asked for in: ${askedIn.join(', ') || 'nothing'}`);
    console.log('layout-check: fullscreen: no row on a phone; on a tablet on and off, each on its tap');
    await drawSmall();
  };
  try {
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    // A link to a level that can't be opened: its error dialog shows over the first menu.
    await page.goto(`${url}#level=not-a-level`, { waitUntil: 'load' });
    await until('the game starting', () => page.evaluate(() => window.curbside && window.curbside.started));
    await until('the main menu', async () => (await scene()) === 'MainMenu');
    await until('the welcome bonus', async () => (await command('active WelcomeBonusDialog/Panel/ClaimButton')).value);
    await page.evaluate(() => Module.curbsideRenderScale.pin(1));  // quicker frames; layout is in CSS px
    await check('welcome-bonus');
    await tapNamed('ClaimButton');
    await check('link-error');
    await tapAt('SharedLevelDialog/Panel/OkButton');
    await check('main-menu');
    await back();
    await check('exit-dialog');
    await tapNamed('NoButton');
    await tapNamed('SettingsButton');
    await check('settings');
    await fullScreenOnTheTap();
    await tapAt('SettingsCanvas/SettingsScreen/ResetButton');
    await check('reset-dialog');
    await tapAt('ResetProgressDialog/Panel/NoButton');
    await back();
    await until('the settings closed', async () => !(await command('active SettingsCanvas/SettingsScreen')).value);
    await tapNamed('GarageButton');
    await sceneIs('Garage');
    await check('garage');
    await tapAt('Canvas/NextButton');
    await check('garage-locked');
    await tapAt('Canvas/PurchaseButton');
    await check('purchase-dialog');
    await tapAt('PurchaseDialog/Panel/YesButton');
    await check('coins-dialog');
    await tapAt('NotEnoughCoinsDialog/Panel/OkButton');
    await tapAt('Canvas/BackButton');
    await sceneIs('MainMenu');
    await tapNamed('PlayButton');
    await check('level-grid');
    await tapAt('Canvas/LevelSelectionPanel/GameModesButton');
    await check('game-modes');
    await tapAt('Canvas/GameModePanel/CreateButton');
    await sceneIs('LevelEditor');
    // The editor with Check's result and "Use times", then with the start's inspector (the most
    // fields), the note's entry and a checkpoint's tag picker.
    await tapAt('Canvas/CheckButton');
    await until('the check\'s verdict', async () => (await command('active Canvas/UseTimesButton')).value, 60);
    await check('editor');
    await placeOnGround('Canvas/Palette0');  // the start, moved: its inspector opens
    await check('editor-inspector');
    await tapAt('Canvas/InspectorNoteButton');
    await check('editor-note');
    await tapAt('Canvas/NoteCancel');
    await tapAt('Canvas/InspectorClose');
    await placeOnGround('Canvas/Palette1');  // a checkpoint
    await tapAt('Canvas/InspectorChoice0');
    await check('editor-tags');
    await tapAt('Canvas/InspectorTagCancel');
    await tapAt('Canvas/SaveButton');
    // A full page of My Levels: the saved level nine more times, one with the longest name.
    const saved = (await command('prefstring MyLevelIds')).value;
    const level = JSON.parse((await command(`prefstring MyLevel${saved}`)).value);
    const ids = [Number(saved)];
    for (let id = ids[0] + 1; ids.length < 10; ++id) {
      level.name = ids.length === 1 ? LONG_NAME : `Practice ${ids.length + 1}`;
      await command(`setstring MyLevel${id} ${JSON.stringify(level)}`);
      ids.push(id);
    }
    await command(`setstring MyLevelIds ${ids.join(',')}`);
    await command(`set MyLevelNextId ${ids[ids.length - 1] + 1}`);
    await tapAt('Canvas/BackButton');
    await sceneIs('LevelSelection');
    await tapAt('Canvas/LevelSelectionPanel/GameModesButton');
    await tapAt('Canvas/GameModePanel/MyLevelsButton');
    await check('my-levels');
    await tapAt('Canvas/MyLevelsPanel/BackButton');
    await tapAt('Canvas/GameModePanel/BackButton');
    await tapNamed('Level0');
    await sceneIs('GamePlay');
    await closeInterstitial();
    await until('the objective', async () => (await command('active Canvas/ObjectivePanel/OkButton')).value);
    await check('objective', ['Canvas/ObjectivePanel/Caption', 'Canvas/ObjectivePanel/DetailsText', 'Canvas/ObjectivePanel/ObjectiveText']);
    await tapNamed('OkButton');
    await command('hold throttle 0.5');
    await command('frames 30');
    await command('hold throttle 0');
    await check('driving', ['Canvas/Hud/TimerText', 'Canvas/Hud/CheckpointCount', 'Canvas/Hud/Scratches', 'Canvas/Hud/Guidance']);
    await tapNamed('PauseButton');
    await check('pause');
    // The page's own frames ran the countdown on while the drive was checked (many seconds on a
    // slow machine): the bot drives a fresh start.
    await tapAt('PauseCanvas/PauseScreen/RestartButton');
    await until('the level again', async () => (await scene()) === 'GamePlay' &&
      (await command('active Canvas/ObjectivePanel/OkButton')).value, 90);
    await closeInterstitial();
    await tapAt('Canvas/ObjectivePanel/OkButton');
    const driven = await command('drive 120');
    if (driven.error) throw new Error(`drive: ${driven.error}`);
    await sceneIs('GameComplete', 180);
    await command('frames 150');  // the stars have lit
    await check('result');
    if ((await command('active RateUsDialog')).value) {
      await check('rate-dialog');
      await tapNamed('NotNowButton');
    }
    // Again, left standing until the time runs out.
    await tapAt('Canvas/LevelCompleteScreen/RestartButton');
    await sceneIs('GamePlay');
    await closeInterstitial();
    await tapAt('Canvas/ObjectivePanel/OkButton');
    await until('the time running out', async () => {
      await command('frames 300');
      return (await scene()) === 'GameComplete';
    }, 180);
    await command('frames 60');
    await check('failure');
  } finally {
    await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  fs.writeFileSync(path.join(outDir, 'layout.json'), JSON.stringify(report, null, 2) + '\n');
  console.log(`layout-check: ${failures} problems in ${Object.keys(report).length} layouts` +
    (reportedOnly ? ` (and ${reportedOnly} in ${[...REPORTED_ONLY].join(', ')}, listed only)` : ''));
  process.exit(failures ? 1 : 0);
}

main().catch((error) => {
  console.error(`layout-check: ${error.message}`);
  process.exit(2);
});
