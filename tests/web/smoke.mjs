// The browser game in headless Chromium, phone-sized with touch: it loads, a tap unlocks the first
// tile, the state survives a reload, a save moves to the desktop tools and back, a damaged import
// is refused in the player's words and the notice goes, a valid import asks first, a prestige
// tapped through its windows starts the campaign again in a scene that plays and keeps its
// progress over a reload, the first save asks for persistent storage, Chromium finds the page
// installable, after its first load the game starts with the server gone, and there the late game
// lays out at every size with nothing covered. Prints what it measured as one JSON line.
//   node smoke.mjs SITE HOST_APP_DIR OUT_DIR
import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync, readdirSync, writeFileSync, rmSync} from 'node:fs';
import {join} from 'node:path';
import {get} from 'node:http';
import {chromium} from 'playwright-core';
import {launchOptions} from './chromium.mjs';
import {decodePng} from './png.mjs';
import {serve} from './serve.mjs';
import {sweepSizes} from './sizes.mjs';

const [site, appDir, out] = process.argv.slice(2);
if (!site || !appDir || !out) {
  console.error('usage: node smoke.mjs SITE HOST_APP_DIR OUT_DIR');
  process.exit(2);
}
mkdirSync(out, {recursive: true});
const saveTool = join(appDir, 'save_tool', 'sawdust-save');
const desktop = join(appDir, 'sawdust');
const sim = join(appDir, 'sawdust-sim');
const failures = [];
const check = (ok, what) => {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
};
const dump = (file) => JSON.parse(execFileSync(saveTool, ['dump', file], {encoding: 'utf8'}));

// The canvas point (720 × 1280 design units) in page coordinates, through the game's letterbox.
async function pagePoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / 720, box.height / 1280);
  return {x: box.x + (box.width - 720 * scale) / 2 + x * scale,
          y: box.y + (box.height - 1280 * scale) / 2 + y * scale};
}

async function shot(page, name) {
  const file = join(out, name + '.png');
  const png = await page.screenshot({path: file});
  return decodePng(png);
}

// Mean colour difference over a canvas rectangle of two screenshots.
async function regionDifference(page, a, b, [x0, y0, x1, y1]) {
  const from = await pagePoint(page, x0, y0);
  const to = await pagePoint(page, x1, y1);
  const ratio = a.width / page.viewportSize().width;
  let total = 0, count = 0;
  for (let y = Math.round(from.y * ratio); y < Math.round(to.y * ratio); y += 2) {
    for (let x = Math.round(from.x * ratio); x < Math.round(to.x * ratio); x += 2) {
      const p = a.pixel(x, y), q = b.pixel(x, y);
      total += Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]);
      ++count;
    }
  }
  return total / count;
}

async function started(page) {
  await page.waitForFunction(() => window.Module && Module.sawdustTimes.firstFrame, null,
                             {timeout: 60000});
  await page.waitForTimeout(300);
}

async function exportSave(page, name) {
  await page.locator('#menu-button').tap();
  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.locator('#export').tap()]);
  const file = join(out, name);
  await download.saveAs(file);
  return file;
}

// Picks a file in the import menu's file picker. With `replace` the question that follows is
// answered "Replace it" and the page reloads into the imported save.
async function importSave(page, bytes, replace) {
  const input = {name: 'Woodworking.ss', mimeType: 'application/octet-stream', buffer: bytes};
  await page.setInputFiles('#import-file', input);
  if (!replace) return;
  await page.locator('#question').waitFor({state: 'visible'});
  await Promise.all([page.waitForEvent('load'), page.locator('#replace').tap()]);
  await started(page);
}

const noticeShown = (page) => page.locator('#notice').isVisible();
const waitNoticeGone = (page, ms) =>
  page.waitForFunction(() => document.getElementById('notice').hidden, null, {timeout: ms})
    .then(() => true, () => false);
const dumpAfter = async (page, name) => dump(await exportSave(page, name));

// Taps a node of the game's widget tree ("PrestigeWindow/Yes") once it shows and has stopped
// sliding in.
async function tapNode(page, path) {
  const locate = () => page.evaluate(
    (name) => Module.ccall('sawdust_locate', 'string', ['string'], [name]), path);
  let last = '';
  for (let tries = 0; tries < 40; ++tries) {
    const at = await locate();
    const [x, y] = at.split(' ').map(Number);
    if (at && at === last && x >= 0 && x < 720 && y >= 0 && y < 1280) {
      const point = await pagePoint(page, x, y);
      await page.touchscreen.tap(point.x, point.y);
      return true;
    }
    last = at;
    await page.waitForTimeout(150);
  }
  return false;
}

// Taps the first tile until its picture changes from `before`.
async function unlockOakLog(page, before, name) {
  const tap = await pagePoint(page, ...oakLog);
  for (let taps = 0; taps < 8; ++taps) {
    await page.touchscreen.tap(tap.x, tap.y);
    await page.waitForTimeout(400);
    if (await regionDifference(page, before, await shot(page, name), oakLogTile) > 6) {
      return taps + 1;
    }
  }
  return 0;
}

// The first tile, top left.
const oakLog = [124, 246];
const oakLogTile = [28, 170, 228, 300];

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
// A profile on disk, as a player's browser has: an in-memory one never grants persistent storage.
const profile = join(out, 'profile');
rmSync(profile, {recursive: true, force: true});
const context = await chromium.launchPersistentContext(profile, {
  ...launchOptions(),
  viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  acceptDownloads: true,
});
const metrics = {};
try {
  const page = context.pages()[0] || await context.newPage();
  // Chromium grants persistent storage by its own measure of the site's use; a fresh profile has
  // none, so the grant stands in for an engaged player. The page must still ask for it.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Browser.grantPermissions',
                 {origin: url.replace(/\/$/, ''), permissions: ['durableStorage']});
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));

  await page.goto(url);
  await started(page);
  metrics.firstFrameMs = Math.round(await page.evaluate(() => Module.sawdustTimes.firstFrame));
  const tutorialButton = 'TutorialPanel/Box/TutorialButton';
  const panelShows = async () => (await page.evaluate(
    (name) => Module.ccall('sawdust_locate', 'string', ['string'], [name]), tutorialButton)) !== '';
  check(await panelShows(), 'a new player sees the tutorial\'s first panel');
  const locked = await shot(page, 'locked');

  // Tap the first tile until it unlocks: its picture changes as its first craft starts.
  const taps = await unlockOakLog(page, locked, 'unlocked');
  check(taps > 0, `the oak log unlocks after ${taps} tap(s)`);
  // The unlock by the tile did the first step; the second panel's button taps the log, and the
  // panel waits for five logs.
  await page.waitForTimeout(600);
  check(await tapNode(page, tutorialButton), 'the tutorial\'s tap panel shows after the unlock');
  await page.waitForTimeout(600);
  check(await panelShows(), 'the tap panel stays until five logs are made');
  await page.waitForFunction(() => navigator.storage.persisted(), null, {timeout: 10000})
    .catch(() => {});
  check(await page.evaluate(() => navigator.storage.persisted()),
        'the first save asked for persistent storage and got it');
  await page.locator('#menu-button').tap();
  await page.waitForFunction(
    () => /kept on this device/.test(document.getElementById('storage-state').textContent));
  check(true, 'the menu says the saves are persistent');
  await page.locator('#close').tap();

  // Frame cost while the craft timer runs, from Chromium's own counters.
  await cdp.send('Performance.enable');
  const counters = async () => Object.fromEntries(
    (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const frames = () => page.evaluate(() => new Promise((done) => {
    let count = 0;
    const start = performance.now();
    const step = () => (++count, performance.now() - start < 3000 ? requestAnimationFrame(step)
                                                                  : done(count));
    requestAnimationFrame(step);
  }));
  const before = await counters();
  const frameCount = await frames();
  const after = await counters();
  metrics.framesPerSecond = Math.round(frameCount / 3);
  metrics.taskMsPerFrame = +((after.TaskDuration - before.TaskDuration) * 1000 / frameCount).toFixed(2);
  metrics.jsHeapMB = +(after.JSHeapUsedSize / 1048576).toFixed(1);
  metrics.wasmMemoryMB = await page.evaluate(() => Module.HEAP8.length / 1048576);

  // Reloading quits (saving) and starts again from the browser's storage.
  await page.reload();
  await started(page);
  const reloaded = await shot(page, 'reloaded');
  check(await regionDifference(page, locked, reloaded, oakLogTile) > 6,
        'after a reload the oak log is still unlocked');
  const fromBrowser = await exportSave(page, 'from-browser.ss');
  let record = dump(fromBrowser);
  check(record.objectIsActive?.[0] === true, 'the exported save holds the unlocked oak log');
  execFileSync(saveTool, ['check', fromBrowser]);
  check(true, 'sawdust-save check accepts the browser\'s save');

  // Browser to desktop: the desktop game imports it and exports the very same bytes.
  const desktopData = join(out, 'desktop-user-data');
  rmSync(desktopData, {recursive: true, force: true});
  mkdirSync(desktopData, {recursive: true});
  execFileSync(desktop, ['--user-data', desktopData, '--import', fromBrowser]);
  const backOut = join(out, 'from-desktop.ss');
  execFileSync(desktop, ['--user-data', desktopData, '--export', backOut]);
  check(readFileSync(backOut).equals(readFileSync(fromBrowser)),
        'the desktop game takes the browser\'s save byte for byte');

  // A damaged file is refused in the player's words, the reader's reason below in smaller type,
  // and nothing changes. The notice goes at a tap, when the game opens a window, and by itself.
  await importSave(page, Buffer.from('not a save at all'), false);
  await page.locator('#notice').waitFor({state: 'visible'});
  const refusal = await page.locator('#notice-text').textContent();
  const detail = await page.locator('#notice-detail').textContent();
  const sizes = await page.evaluate(() => ['notice-text', 'notice-detail'].map((id) =>
    parseFloat(getComputedStyle(document.getElementById(id)).fontSize)));
  check(/not a Sawdust & Sparks save/.test(refusal) && /unchanged/.test(refusal) &&
        /at byte \d+/.test(detail) && !/byte/.test(refusal) && sizes[1] < sizes[0],
        `a damaged import is refused in plain words ("${refusal}", then "${detail}" smaller)`);
  await page.locator('#notice').tap();
  check(!await noticeShown(page), 'a tap takes the notice away');
  await importSave(page, Buffer.from('still not a save'), false);
  await page.locator('#notice').waitFor({state: 'visible'});
  await page.evaluate(() => Module._sawdust_back());  // the game opens its exit prompt
  check(await waitNoticeGone(page, 2000), 'the notice goes when the game opens a window');
  // The options open from the prompt; the page cannot honour vertical sync or screen sleep, so
  // their rows are left out.
  const located = (path) => page.evaluate(
    (name) => Module.ccall('sawdust_locate', 'string', ['string'], [name]), path);
  check(await tapNode(page, 'OptionsButton') &&
        await tapNode(page, 'OptionsWindow/Content/music/Switch') &&
        await tapNode(page, 'OptionsWindow/Content/music/Switch') &&
        await located('OptionsWindow/Content/effects/Switch') !== '' &&
        await located('OptionsWindow/Content/vsync') === '' &&
        await located('OptionsWindow/Content/screen-sleep') === '',
        'the options open from the prompt with the sound switches and no display switch');
  await page.evaluate(() => Module._sawdust_back());  // closes the options
  await page.evaluate(() => Module._sawdust_back());
  await importSave(page, Buffer.from('a third one'), false);
  await page.locator('#notice').waitFor({state: 'visible'});
  check(await waitNoticeGone(page, 12000), 'the notice goes by itself after a few seconds');
  record = await dumpAfter(page, 'after-refused.ss');
  check(record.objectIsActive?.[0] === true, 'the refused imports changed nothing');

  // Desktop to browser: a save the desktop game wrote (through the driver's save folder) and
  // exported plays in the browser, once the player has seen both saves and chosen to replace.
  const simData = join(out, 'sim-save');
  rmSync(simData, {recursive: true, force: true});
  execFileSync(sim, ['--save-dir', simData], {input:
    'campaign Woodworking\nclock 2026-06-01T08:00:00Z\nset Exp playerLevel 7\n' +
    'set Exp maxLevelAchieved 9\ntap OakLog\nadvance 2\nset Currencies coins 4321\n' +
    'background 1\n'});
  const fromDesktop = join(out, 'desktop-export.ss');
  execFileSync(desktop, ['--user-data', join(simData, 'data'), '--export', fromDesktop]);
  await importSave(page, readFileSync(fromDesktop), false);
  await page.locator('#question').waitFor({state: 'visible'});
  const here = await page.locator('#question-here').textContent();
  const there = await page.locator('#question-file').textContent();
  const fileDate = await page.evaluate(() => new Date(Date.UTC(2026, 5, 1, 8, 0, 3))
    .toLocaleString(undefined, {dateStyle: 'medium', timeStyle: 'short'}));
  check(/^Level 0, saved .*\d/.test(here) && there === `Level 7 (best 9), saved ${fileDate}` &&
        await page.locator('#question-older').isVisible(),
        `before an import the player sees both saves ("${here}" / "${there}", older)`);
  await shot(page, 'import-question');
  await page.locator('#keep').tap();
  record = await dumpAfter(page, 'after-kept.ss');
  check(!await page.locator('#question').isVisible() && record.coins !== 4321 &&
        record.objectIsActive?.[0] === true, '"Keep my progress" keeps it');
  await importSave(page, readFileSync(fromDesktop), true);
  record = await dumpAfter(page, 'after-import.ss');
  check(record.coins === 4321, `the desktop's save plays in the browser (coins ${record.coins})`);

  // A prestige through the talents and prestige windows: the scene starts again, the points
  // claimed, and the new scene plays and keeps its progress over a reload.
  const prestigeData = join(out, 'prestige-save');
  rmSync(prestigeData, {recursive: true, force: true});
  execFileSync(sim, ['--save-dir', prestigeData], {input:
    'campaign Woodworking\nset Exp maxLevelAchieved 12\nset Exp playerLevel 12\n' +
    'set TalentManager unclaimedTalents 9\ntap OakLog\nadvance 2\nbackground 1\n'});
  const readyToPrestige = join(out, 'ready-to-prestige.ss');
  execFileSync(desktop, ['--user-data', join(prestigeData, 'data'), '--export', readyToPrestige]);
  await importSave(page, readFileSync(readyToPrestige), true);
  const beforePrestige = await shot(page, 'before-prestige');
  check(await tapNode(page, 'TalentsButton') && await tapNode(page, 'TalentsWindow/Prestige') &&
        await tapNode(page, 'PrestigeWindow/Yes'), 'the prestige is tapped through its windows');
  await page.waitForTimeout(800);
  const afterPrestige = await shot(page, 'after-prestige');
  check(await regionDifference(page, beforePrestige, afterPrestige, oakLogTile) > 6,
        'after the prestige the workshop starts over (the oak log is locked again)');
  record = dump(await exportSave(page, 'after-prestige.ss'));
  check(record.level === 0 && record.maxLevel === 12 && record.unusedTalents === 9 &&
        record.unclaimedTalents === 0 && record.objectIsActive?.[0] === false,
        `the prestige claimed the points and reset the run (level ${record.level}, ` +
        `points ${record.unusedTalents})`);
  const replayTaps = await unlockOakLog(page, afterPrestige, 'after-prestige-unlocked');
  check(replayTaps > 0, `the new scene answers taps: the oak log unlocks again`);
  await page.reload();
  await started(page);
  record = dump(await exportSave(page, 'after-prestige-reload.ss'));
  check(record.objectIsActive?.[0] === true && record.unusedTalents === 9 && record.level === 0,
        'after a reload the new run is still there');

  // Installable as an app: the manifest parses with its id, and Chromium's own check passes.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0 && /"id": "\.\/"/.test(manifest.data),
        'the manifest parses and has its id' +
        (manifest.errors.length ? ': ' + JSON.stringify(manifest.errors) : ''));
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
        'Chromium finds the page installable' +
        (installabilityErrors.length ? ': ' + JSON.stringify(installabilityErrors) : ''));
  const maskable = decodePng(readFileSync(join(site, 'icon-maskable-512.png')));
  check([[0, 0], [511, 0], [0, 511], [511, 511]].every(([x, y]) => maskable.pixel(x, y)[3] === 255),
        'the maskable icon is opaque to its corners');

  // Offline: with the server gone, the service worker's cache starts the game.
  server.close();
  server.closeAllConnections?.();
  await context.setOffline(true);
  await page.reload();
  await started(page);
  const offline = await shot(page, 'offline');
  check(await regionDifference(page, locked, offline, oakLogTile) > 6,
        'offline, the game starts from its cache with the save');
  // The picture itself: many colours (tiles, icons, text) and the header's gold level ring.
  const ratio = offline.width / 390;
  const colours = new Set();
  for (let y = 0; y < offline.height; y += 7) {
    for (let x = 0; x < offline.width; x += 7) colours.add(offline.pixel(x, y).join());
  }
  check(colours.size > 200, `the screenshot is a drawn workshop (${colours.size} colours)`);
  const [from, to] = [await pagePoint(page, 10, 10), await pagePoint(page, 150, 150)];
  let gold = 0;
  for (let y = Math.round(from.y * ratio); y < Math.round(to.y * ratio); ++y) {
    for (let x = Math.round(from.x * ratio); x < Math.round(to.x * ratio); ++x) {
      const [r, g, b] = offline.pixel(x, y);
      if (r > 200 && g > 150 && b < 100) ++gold;
    }
  }
  check(gold > 500, `the level ring is gold (${gold} gold pixels)`);
  // Still offline: the late game (every object unlocked, best level 300) on a phone.
  const lateData = join(out, 'late-save');
  rmSync(lateData, {recursive: true, force: true});
  const objects = JSON.parse(execFileSync(sim, [], {input: 'campaign Woodworking\nstate\n',
                                                    encoding: 'utf8'}).trim().split('\n').pop())
    .state.objects.map((object) => object.name);
  execFileSync(sim, ['--save-dir', lateData], {input:
    'campaign Woodworking\nset Exp maxLevelAchieved 300\nset Exp playerLevel 300\n' +
    'set Currencies coins 1234567\nset Currencies diamonds 4321\n' +
    objects.map((name) => `set ${name} isActive true\nset ${name} createdObject 250\n`).join('') +
    'restart\nadvance 2\nbackground 1\n'});
  const lateGame = join(out, 'late-game.ss');
  execFileSync(desktop, ['--user-data', join(lateData, 'data'), '--export', lateGame]);
  await importSave(page, readFileSync(lateGame), true);
  record = await dumpAfter(page, 'late-game-browser.ss');
  check(record.objectIsActive?.every((active) => active) && record.maxLevel === 300,
        `the late game plays in the browser (${record.objectIsActive?.length} objects unlocked)`);
  // The import comes back from days away, so the welcome-back notice hangs over the first row;
  // a player taps it away before playing on.
  check(await tapNode(page, 'WelcomeBack'), 'the welcome-back notice shows and goes at a tap');
  await page.waitForTimeout(500);
  await shot(page, 'late-game');
  // The late game's frames, as they are and with the CPU four times slower as a phone's stand-in:
  // the main thread's task per frame, and the game's own callbacks (how many drew, their cost).
  const frameTimes = () => page.evaluate(
    () => JSON.parse(Module.ccall('sawdust_frame_times', 'string', [], [])));
  const lateFrames = async () => {
    await frameTimes();
    const start = await counters();
    const count = await frames();
    const end = await counters();
    return {...await frameTimes(), fps: Math.round(count / 3),
            taskMsPerFrame: +((end.TaskDuration - start.TaskDuration) * 1000 / count).toFixed(2)};
  };
  metrics.lateGame = await lateFrames();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  metrics.lateGameThrottled4x = await lateFrames();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  check(metrics.lateGame.frames > 0 && metrics.lateGame.drawn <= metrics.lateGame.frames,
        `the late game's frame callbacks are measured (${JSON.stringify(metrics.lateGame)})`);
  // Then at every size from the smallest phone to a tablet, upright and sideways, nothing covers
  // a control.
  await sweepSizes(page, check, shot, page.viewportSize());

  // The arrows at the bottom corners turn the workshop's page, also where the ☰ button once sat
  // over the next-page arrow.
  await page.setViewportSize({width: 360, height: 640});
  await page.waitForTimeout(400);
  const pageTwo = () => page.evaluate(
    () => Module.ccall('sawdust_locate', 'string', ['string'], ['SplitFirewood']) !== '');
  const turned = await tapNode(page, 'NextPage') && (await page.waitForTimeout(300), await pageTwo());
  check(turned && await page.locator('#menu').isHidden(),
        'at 360 × 640 a tap on the next-page arrow turns the page and opens no menu');
  await tapNode(page, 'PreviousPage');
  await page.setViewportSize({width: 390, height: 844});
  await page.waitForTimeout(400);
  // From best level 50 the prompt to leave offers Blacksmithing: the switch saves Woodworking,
  // the export is named after the campaign shown, a reload goes on in the campaign played last,
  // and the way back finds the late game as it was.
  const campaign = () => page.evaluate(() => Module.ccall('sawdust_campaign', 'string', [], []));
  const switchCampaign = async (to) => {
    await page.evaluate(() => Module._sawdust_back());  // the prompt to leave
    const tapped = await tapNode(page, 'CampaignButton');
    await page.waitForFunction((name) => Module.ccall('sawdust_campaign', 'string', [], []) ===
                               name, to, {timeout: 10000}).catch(() => {});
    return tapped && await campaign() === to;
  };
  check(await switchCampaign('Blacksmithing'), 'the prompt\'s campaign button opens Blacksmithing');
  check(await tapNode(page, 'CopperOre'), 'the copper ore is tapped');
  await page.waitForTimeout(500);
  await page.locator('#menu-button').tap();
  const [forgeDownload] = await Promise.all([page.waitForEvent('download'),
                                             page.locator('#export').tap()]);
  const forgeFile = join(out, 'blacksmithing.ss');
  await forgeDownload.saveAs(forgeFile);
  check(forgeDownload.suggestedFilename() === 'Blacksmithing.ss' &&
        dump(forgeFile).objectIsActive?.[0] === true,
        `the export is named after the campaign shown (${forgeDownload.suggestedFilename()})`);
  // Blacksmithing's file is new: in the browser's storage before the page goes.
  await page.evaluate(() => new Promise((done) => Module.sawdustFlush(done)));
  await page.reload();
  await started(page);
  const forgeAgain = await dumpAfter(page, 'blacksmithing-reloaded.ss');
  // Its cycle may have ended meanwhile: the copper ore is then in stock instead.
  check(await campaign() === 'Blacksmithing' &&
        (forgeAgain.objectIsActive?.[0] === true || forgeAgain.craftedObjects?.[0] > 0),
        'after a reload Blacksmithing, played last, goes on with its copper ore');
  check(await switchCampaign('Woodworking'), 'and its campaign button goes back to Woodworking');
  record = await dumpAfter(page, 'woodworking-again.ss');
  check(record.objectIsActive?.every((active) => active) && record.maxLevel === 300,
        'Woodworking\'s late game is as it was');
  // A second tab says the game is open elsewhere and neither starts nor saves; once the first is
  // closed it starts, on the first tab's save.
  const second = await context.newPage();
  second.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await second.goto(page.url());
  await second.waitForFunction(() => window.Module && Module.sawdustTimes.openElsewhere, null,
                               {timeout: 30000});
  await second.waitForTimeout(1000);
  const waiting = await second.locator('#notice-text').textContent();
  check(/open in another tab/.test(waiting) &&
            await second.evaluate(() => !Module.sawdustTimes.firstFrame),
        'a second tab says the game is open elsewhere and does not start: ' + waiting);
  await page.close();
  await started(second);
  const workshopShown = await second.evaluate(
    () => Module.ccall('sawdust_locate', 'string', ['string'], ['OakLog']) !== '');
  check(workshopShown, 'once the first tab is closed the second starts');
  check(errors.length === 0, 'no errors in the console' + (errors.length ? ': ' + errors : ''));
} catch (error) {
  failures.push(String(error.stack || error));
  console.log('FAIL ' + (error.stack || error));
} finally {
  await context.close();
  server.close();
  rmSync(profile, {recursive: true, force: true});
}

// What a phone downloads on its first visit, as the server sends it to a browser that takes
// brotli, to one that takes only gzip, and to one that takes neither. The bytes on the wire:
// node's client does not decompress.
function fetchRaw(url, acceptEncoding) {
  return new Promise((done, fail) => {
    get(url, {headers: {'Accept-Encoding': acceptEncoding}}, (response) => {
      let length = 0;
      response.on('data', (chunk) => { length += chunk.length; });
      response.on('end', () => done({length, encoding: response.headers['content-encoding']}));
    }).on('error', fail);
  });
}

async function served(acceptEncoding) {
  const server = await serve(site);
  const base = `http://127.0.0.1:${server.address().port}/`;
  let bytes = 0;
  for (const name of readdirSync(site).filter((n) => !/\.(br|gz)$/.test(n))) {
    const response = await fetchRaw(base + name, acceptEncoding);
    if (acceptEncoding === 'identity') {
      check(!response.encoding, `${name} is sent as it is when nothing else is accepted`);
    }
    bytes += response.length;
  }
  server.close();
  return bytes;
}
const servedBytes = {br: await served('br, gzip'), gzip: await served('gzip'),
                     raw: await served('identity')};
check(servedBytes.br < servedBytes.gzip && servedBytes.gzip < servedBytes.raw,
      `the site is served compressed (${JSON.stringify(servedBytes)})`);
Object.assign(metrics, {downloadKB: Math.round(servedBytes.raw / 1024),
                        gzipKB: Math.round(servedBytes.gzip / 1024),
                        brotliKB: Math.round(servedBytes.br / 1024),
                        servedBytes: servedBytes.br});
console.log('metrics ' + JSON.stringify(metrics));
writeFileSync(join(out, 'metrics.json'), JSON.stringify(metrics, null, 2) + '\n');
process.exit(failures.length ? 1 : 0);
