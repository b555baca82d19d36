// The APK's packed site in headless Chromium, at the same origin and paths the phone's WebView
// serves it from (https://appassets.androidplatform.net/assets/), as a stand-in for the device:
// it starts to its first frame, keeps a save in IndexedDB over a reload, and its service worker
// takes the page over.
//   node apk-assets.mjs ASSETS_DIR
import {readFile} from 'node:fs/promises';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {chromium} from 'playwright-core';
import {launchOptions} from './chromium.mjs';
import {types} from './serve.mjs';

const [assetsDir] = process.argv.slice(2);
if (!assetsDir) {
  console.error('usage: node apk-assets.mjs ASSETS_DIR');
  process.exit(2);
}
const origin = 'https://appassets.androidplatform.net';
const root = resolve(assetsDir);
const failures = [];
const check = (ok, what) => {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
};

// What the app's AssetServer does: /assets/PATH from the assets, a folder's index.html.
async function answer(route) {
  const path = new URL(route.request().url()).pathname;
  if (!path.startsWith('/assets/')) return route.fulfill({status: 404, body: 'not found'});
  let file = normalize(join(root, path.slice('/assets/'.length)));
  if (path.endsWith('/')) file = join(file, 'index.html');
  if (file !== root && !file.startsWith(root + sep)) return route.fulfill({status: 404});
  try {
    const body = await readFile(file);
    return route.fulfill({status: 200, body,
                          contentType: types[extname(file)] || 'application/octet-stream'});
  } catch {
    return route.fulfill({status: 404, body: 'not found'});
  }
}

const profile = mkdtempSync(join(tmpdir(), 'sawdust-apk-'));
const context = await chromium.launchPersistentContext(profile, {
  ...launchOptions(), viewport: {width: 390, height: 844}, isMobile: true, hasTouch: true,
  serviceWorkers: 'allow',
});
try {
  await context.route(origin + '/**', answer);
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  const started = () => page.waitForFunction(
    () => window.Module && Module.sawdustTimes.firstFrame, null, {timeout: 60000});
  await page.goto(origin + '/assets/index.html');
  await started();
  check(true, 'the packed site starts to its first frame at the asset origin');
  // A save in IndexedDB: once the game has written one and the page has stored it, the next
  // start reads it back.
  await page.waitForFunction(() => Module.FS.readdir('/save').includes('Woodworking.ss'), null,
                             {timeout: 30000});
  await page.evaluate(() => new Promise((done) => Module.sawdustFlush(done)));
  await page.reload();
  await started();
  const saved = await page.evaluate(() => Module.FS.readdir('/save'));
  check(saved.includes('Woodworking.ss'), 'the save is in IndexedDB after a reload: ' + saved);
  const controlled = await page.evaluate(() => navigator.serviceWorker.ready.then(
    () => !!navigator.serviceWorker.controller || new Promise((done) => {
      navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
      setTimeout(() => done(false), 20000);
    })));
  check(controlled, 'the service worker takes the page over');
  check(errors.length === 0, 'no errors in the console' + (errors.length ? ': ' + errors : ''));
} catch (error) {
  failures.push(String(error.stack || error));
  console.log('FAIL ' + (error.stack || error));
} finally {
  await context.close();
  rmSync(profile, {recursive: true, force: true});
}
process.exit(failures.length ? 1 : 0);
