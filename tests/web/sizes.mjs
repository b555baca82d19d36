// The page at every phone and tablet size, upright and sideways: by rectangles, nothing of the
// page covers the game's picture or its controls, a tap at each control's centre lands on that
// control, and sideways on a phone a hint asks to turn it upright (its button plays on).

// Upright phones from the smallest in use to tablets, each then turned (turning upright again
// brings the hint back after "Play sideways anyway").
const upright = [[320, 568], [360, 640], [375, 667], [390, 844], [412, 915], [430, 932],
                 [600, 960], [768, 1024], [820, 1180], [1024, 1366]];
export const sizes = upright.flatMap(([width, height]) => [{width, height},
                                                           {width: height, height: width}]);
// Sideways below this height the picture is too small to read (as the page decides).
const readableHeight = 720;

const overlap = (a, b) =>
  a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
const inside = (a, b) =>
  a.x >= b.x - 0.5 && a.y >= b.y - 0.5 && a.x + a.w <= b.x + b.w + 0.5 &&
  a.y + a.h <= b.y + b.h + 0.5;
const box = (r) => `${Math.round(r.x)},${Math.round(r.y)} ${Math.round(r.w)}×${Math.round(r.h)}`;

// What the page and the game show now, in page coordinates; waits until the game has taken the
// canvas's size (its picture letterboxed in the canvas's box).
async function measure(page) {
  const {width, height} = page.viewportSize();
  await page.waitForFunction(([w, h]) => innerWidth === w && innerHeight === h, [width, height]);
  // The resize reaches the page's layout, then the game, in the frames after.
  await page.evaluate(() => new Promise((done) =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 50)))));
  for (let tries = 0; ; ++tries) {
    const seen = await page.evaluate(() => {
      const rect = (element) => {
        const r = element.getBoundingClientRect();
        return {x: r.x, y: r.y, w: r.width, h: r.height};
      };
      const shown = (id) => !document.getElementById(id).hidden;
      const game = JSON.parse(Module.ccall('sawdust_controls', 'string', [], []));
      const canvas = rect(document.getElementById('canvas'));
      const move = (r) => ({...r, x: r.x + canvas.x, y: r.y + canvas.y});
      return {canvas, picture: move(game.picture), menuButton: rect(
                document.getElementById('menu-button')),
              turn: shown('turn') ? rect(document.getElementById('turn')) : null,
              controls: game.controls.map(move)};
    });
    const scale = Math.min(seen.canvas.w / 720, seen.canvas.h / 1280);
    const expected = {x: seen.canvas.x + (seen.canvas.w - 720 * scale) / 2,
                      y: seen.canvas.y + (seen.canvas.h - 1280 * scale) / 2,
                      w: 720 * scale, h: 1280 * scale};
    const settled = ['x', 'y', 'w', 'h'].every((k) => Math.abs(seen.picture[k] - expected[k]) < 1.5);
    if (settled || tries === 40) return {...seen, expected, settled};
    await page.waitForTimeout(100);
  }
}

// The element on top at a page point, and the game's control a tap there would reach.
async function probe(page, points) {
  return page.evaluate((list) => {
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    return list.map(({x, y}) => {
      const top = document.elementFromPoint(x, y);
      return {top: top ? top.id || top.tagName : null,
              control: Module.ccall('sawdust_control_at', 'number', ['number', 'number'],
                                    [x - canvas.x, y - canvas.y])};
    });
  }, points);
}

// Every check at one size; returns what failed there.
async function checkSize(page, {width, height}) {
  const failed = [];
  const fail = (what) => failed.push(`${width}×${height}: ${what}`);
  let seen = await measure(page);
  const sideways = width > height && height < readableHeight;
  if (sideways) {
    if (!seen.turn) {
      fail('no hint to turn the phone');
    } else {
      if (!inside({x: 0, y: 0, w: width, h: height}, seen.turn) || seen.turn.w < width - 1) {
        fail(`the hint does not cover the page (${box(seen.turn)})`);
      }
      const [hit] = await probe(page, [{x: width / 2, y: height / 2}]);
      if (hit.control !== 0 && hit.top === 'canvas') fail('a tap through the hint reaches the game');
      await page.locator('#play-sideways').tap();
      seen = await measure(page);
      if (seen.turn) fail('"Play sideways anyway" leaves the hint');
    }
  } else if (seen.turn) {
    fail('a hint to turn the phone where the picture reads');
  }
  if (!seen.settled) fail(`the game draws at ${box(seen.picture)}, not ${box(seen.expected)}`);
  const viewport = {x: 0, y: 0, w: width, h: height};
  if (!inside(seen.picture, viewport)) fail(`the picture leaves the page (${box(seen.picture)})`);
  const button = seen.menuButton;
  if (!inside(button, viewport)) fail(`the ☰ button leaves the page (${box(button)})`);
  if (overlap(button, seen.picture)) {
    fail(`the ☰ button ${box(button)} covers the picture ${box(seen.picture)}`);
  }
  for (const control of seen.controls) {
    if (overlap(button, control)) fail(`the ☰ button covers ${control.name}`);
  }
  const centres = seen.controls.map((c) => ({x: c.x + c.w / 2, y: c.y + c.h / 2}));
  const [onButton, ...hits] = await probe(page, [{x: button.x + button.w / 2,
                                                  y: button.y + button.h / 2}, ...centres]);
  if (onButton.top !== 'menu-button') fail(`a tap on the ☰ button reaches ${onButton.top}`);
  seen.controls.forEach((control, i) => {
    if (hits[i].top !== 'canvas') fail(`${hits[i].top} covers ${control.name}`);
    else if (hits[i].control !== control.id) {
      const other = seen.controls.find((c) => c.id === hits[i].control);
      fail(`a tap on ${control.name} reaches ${other ? other.name : 'nothing'}`);
    }
  });
  return {failed, controls: seen.controls.length, button, picture: seen.picture};
}

// A few sizes pictured for a look by eye: the smallest phone, the one where the ☰ button covered
// the next-page arrow, a phone sideways with its hint, a tablet.
const pictured = new Set(['320x568', '360x640', '844x390', '768x1024']);

// Runs the sweep on a started game; `check` records each size's outcome, `shot(page, name)` takes
// the pictures. Leaves the page upright at `restore`.
export async function sweepSizes(page, check, shot, restore) {
  for (const size of sizes) {
    await page.setViewportSize(size);
    const name = `${size.width}x${size.height}`;
    if (pictured.has(name)) {
      await measure(page);
      await shot(page, 'size-' + name);
    }
    const {failed, controls} = await checkSize(page, size);
    check(failed.length === 0 && controls > 0,
          `${size.width}×${size.height}: ${controls} controls, none covered` +
          (failed.length ? ': ' + failed.slice(0, 6).join('; ') +
                           (failed.length > 6 ? ` (+${failed.length - 6})` : '') : ''));
  }
  await page.setViewportSize(restore);
  await measure(page);
}
