// page.test.mjs: the game's page played in the system's headless Chromium, as a new player would:
// the notice, the splash, the table, a stock turn, a drag, keyboard play heard through the live
// region, Save, a reload and Load, files chosen on the page, and a reload with the network gone;
// then on a phone, a tablet and a desktop, the table filling the page, and on a touch screen taps,
// a drag and a save name typed on the screen's keyboard. After each step the main window's client
// area on the canvas is compared, pixel for pixel, with what morvaine-headless shows after the same
// input on the same screen.
//
// MORVAINE_SITE: the page's folder (default build-web/site); MORVAINE_HEADLESS: the runner (default
// build/tools/runner/morvaine-headless); CHROMIUM: the browser (default: chromium on the PATH).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';
import { serve } from './serve.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.MORVAINE_SITE || path.join(top, 'build-web/site');
const runner = process.env.MORVAINE_HEADLESS || path.join(top, 'build/tools/runner/morvaine-headless');

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir, name);
    if (executable(file)) return file;
  }
  return null;
}
const browserPath = process.env.CHROMIUM || onPath('chromium');

function executable(file) {
  try { fs.accessSync(file, fs.constants.X_OK); return true; } catch { return false; }
}

function missing() {
  if (!browserPath) return 'Chromium is not installed (the Debian package chromium)';
  if (!executable(browserPath)) return `there is no browser at ${browserPath} (CHROMIUM)`;
  if (!fs.existsSync(path.join(site, 'morvaine.wasm'))) return `the page is not built (${site}: scripts/build-web.sh)`;
  if (!fs.existsSync(runner)) return `morvaine-headless is not built (${runner})`;
  return null;
}

// ---- the table's geometry in the large card size, which a screen wider than 780 pixels gives.
const CARD_W = 71, CARD_H = 96, GAP = 4, PITCH = 75, TABLEAU_TOP = 210, COLUMN_STEP = 20;
const STOCK = { x: GAP + CARD_W / 2, y: 2 * 6 + CARD_H + CARD_H / 2 };
const WASTE_TOP = { x: 2 * GAP + CARD_W + CARD_W / 2, y: STOCK.y };
const columnTop = c => ({ x: GAP + c * PITCH + CARD_W / 2, y: TABLEAU_TOP + 3 * COLUMN_STEP + CARD_H / 2 });
const columnDrop = c => ({ x: GAP + c * PITCH + CARD_W / 2, y: TABLEAU_TOP + 90 });
const at = p => `${Math.round(p.x)} ${Math.round(p.y)}`;

// The page's screen, as the program sees it: the canvas with the maximised main window's caption
// above it, out of sight; the main window's client area is its framebuffer without the menu bar
// and the scroll bar.
const CAPTION_ROWS = 19, MENU_BAR = 19, SCROLL_BAR = 16;
async function pageScreen(page) {
  const w = await mainWindow(page);
  const size = await page.evaluate(() => ({ width: MorvaineWeb.screenWidth(), height: MorvaineWeb.screenHeight() }));
  return Object.assign(size, { client: { width: w.width - SCROLL_BAR, height: w.height - MENU_BAR } });
}

// ---- morvaine-headless: a script run in a folder of its own, its shots read back.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'morvaine-web-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));
let runs = 0;
function headless(lines, { screen, clock, files = {}, args = [] }) {
  // The page's main window is maximised, filling the canvas: the runner's is sized to the same
  // client area, once the notice is answered.
  if (screen.client) lines = [lines[0], `resize ${screen.client.width} ${screen.client.height}`, ...lines.slice(1)];
  const dir = path.join(work, `run${++runs}`);
  fs.mkdirSync(dir);
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), bytes);
  fs.writeFileSync(path.join(dir, 'script'), lines.join('\n') + '\n');
  execFileSync(runner, ['--screen', `${screen.width}x${screen.height + CAPTION_ROWS}`, '--clock', String(clock),
    '--config-dir', dir, ...args, 'script'], { cwd: dir, stdio: ['ignore', 'ignore', 'inherit'] });
  return name => {
    const file = path.join(dir, name);
    return name.endsWith('.json') ? JSON.parse(fs.readFileSync(file, 'utf8')) : PNG.sync.read(fs.readFileSync(file));
  };
}
function samePixels(a, b) { return a.width === b.width && a.height === b.height && Buffer.compare(a.data, b.data) === 0; }

// The table without the status bar under it, whose score a loaded game shows afresh.
const STATUS_BAR_HEIGHT = 18;
const TABLE_ONLY = image => image.width * 4 * (image.height - STATUS_BAR_HEIGHT);

function differences(expected, actual, extent = image => image.data.length) {
  let count = 0, first = null;
  for (let i = 0; i < extent(expected); i += 4) {
    if (expected.data[i] !== actual.data[i] || expected.data[i + 1] !== actual.data[i + 1] ||
        expected.data[i + 2] !== actual.data[i + 2]) {
      ++count;
      if (!first) first = { x: (i / 4) % expected.width, y: Math.floor(i / 4 / expected.width) };
    }
  }
  return { count, first };
}

// ---- the page.
const launchArgs = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// Waits until the program waits for input with none queued, twice in a row a frame apart: the
// input has been taken and nothing more is under way.
async function settle(page) {
  const idleAfterFrame = () => new Promise(r => requestAnimationFrame(() => r(MorvaineWeb.idle())));
  for (let seen = 0, tries = 0; seen < 2; ++tries) {
    assert.ok(tries < 400, 'the program settles within 20 seconds');
    seen = (await page.evaluate(idleAfterFrame)) ? seen + 1 : 0;
    if (!seen) await page.waitForTimeout(50);
  }
}
// Presses each key in turn, letting the program settle after each.
async function pressKeys(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await settle(page);
  }
}
const windows = page => page.evaluate(() => MorvaineWeb.windows());
async function mainWindow(page) {
  return (await windows(page)).find(w => w.owner === 0 && w.title === 'Morvaine (Forty Thieves)');
}
async function topWindow(page) {
  return (await windows(page)).filter(w => w.visible).pop();
}

// The main window's client area, `size` large, as the canvas shows it: the bottom-left part of its
// framebuffer, under the menu bar.
async function clientArea(page, size) {
  const w = await mainWindow(page);
  const data = await page.evaluate(([x, y, width, height]) => {
    const c = document.getElementById('screen');
    const pixels = c.getContext('2d').getImageData(x, y, width, height).data;
    let text = '';
    for (let i = 0; i < pixels.length; i += 0x8000) text += String.fromCharCode(...pixels.subarray(i, i + 0x8000));
    return btoa(text);
  }, [w.x, w.y + w.height - size.height, size.width, size.height]);
  return { width: size.width, height: size.height, data: Buffer.from(data, 'base64') };
}

function assertSameTable(expected, actual, what, extent) {
  const d = differences(expected, actual, extent);
  assert.equal(d.count, 0, `${what}: ${d.count} pixels differ from morvaine-headless, the first at ` +
    `${JSON.stringify(d.first)} of the client area`);
}

// Page coordinates of a point of the main window's client area.
async function pagePoint(page, client, clientHeight) {
  const w = await mainWindow(page);
  const box = await page.locator('#screen').boundingBox();
  const [cw, ch] = await page.evaluate(() => [MorvaineWeb.screenWidth(), MorvaineWeb.screenHeight()]);
  return {
    x: box.x + (w.x + client.x + 0.5) * box.width / cw,
    y: box.y + (w.y + w.height - clientHeight + client.y + 0.5) * box.height / ch,
  };
}

// The header's height and the canvas's place on the page.
function layout(page) {
  return page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { header: document.querySelector('header').getBoundingClientRect().height, left: r.left, top: r.top };
  });
}

// Loads the page and starts the game as a player does: Return on the notice dialog, then the
// splash, then the table. Answers whether the splash showed and when the notice did (milliseconds
// from the start of the page's load).
async function startGame(page, url) {
  await page.goto(url);
  return playFromNotice(page);
}
// The same, the page already loading.
async function playFromNotice(page) {
  await page.waitForFunction(() => typeof MorvaineWeb !== 'undefined' &&
    MorvaineWeb.windows().some(w => w.visible && w.title === 'FREEWARE NOTICE'), null, { timeout: 30000 });
  const noticeAt = await page.evaluate(() =>
    MorvaineWeb.started + MorvaineWeb.windows().find(w => w.title === 'FREEWARE NOTICE').shownAt);
  await settle(page);
  await page.keyboard.press('Enter');
  // The splash: the main window shows with the hourglass while the card set loads and stays.
  await page.waitForFunction(() => document.getElementById('screen').style.cursor === 'wait', null, { timeout: 10000 });
  const splashShown = !!(await mainWindow(page))?.visible;
  await settle(page);
  return { splashShown, noticeAt };
}

test('the page plays as morvaine-headless does', { timeout: 180000 }, async t => {
  const reason = missing();
  if (reason) {
    t.skip(reason);
    return;
  }
  const server = await serve(site);
  const browser = await chromium.launch({ executablePath: browserPath, args: launchArgs });
  t.after(async () => { await browser.close(); server.close(); });
  const context = await browser.newContext({ viewport: { width: 1024, height: 840 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));

  const url = `${server.url}/index.html?clock=1000000`;
  await t.test('the notice dialog appears, Return dismisses it, the splash then the table show', async () => {
    const { splashShown, noticeAt } = await startGame(page, url);
    assert.ok(splashShown, 'the main window showed with the hourglass, the splash, before the table');
    assert.equal((await windows(page)).filter(w => w.visible).length, 1, 'only the main window is left');
    t.diagnostic(`load to notice: ${Math.round(noticeAt)} ms`);
  });

  // morvaine-headless on the same screen, dealt the same game: the calendar it reads at the deal is
  // the one the page read.
  const screen = await pageScreen(page);
  const dealtAt = await page.evaluate(() => MorvaineWeb.lastCalendarSeconds());
  const start = headless(['key Return', 'dump start.json'], { screen: { width: screen.width, height: screen.height }, clock: 0 })('start.json');
  const clock = dealtAt - Math.floor(start.clock_ms / 1000);
  const play = ['key Return', 'shot dealt.png', `click ${at(STOCK)}`, 'shot turned.png'];
  const shots = headless(play, { screen, clock });
  const size = shots('dealt.png');

  await t.test('the dealt table is the one morvaine-headless deals', async () => {
    assertSameTable(shots('dealt.png'), await clientArea(page, size), 'the dealt table');
  });

  await t.test('waiting for input, the program does nothing', async () => {
    const before = await page.evaluate(() => MorvaineWeb.counts());
    await page.waitForTimeout(1000);
    assert.deepEqual(await page.evaluate(() => MorvaineWeb.counts()), before, 'no wake-up, nothing drawn');
  });

  await t.test('a click on the stock turns a card', async () => {
    const p = await pagePoint(page, STOCK, size.height);
    const before = await page.evaluate(() => MorvaineWeb.counts().shownPixels);
    await page.mouse.click(p.x, p.y);
    await settle(page);
    const shown = await page.evaluate(() => MorvaineWeb.counts().shownPixels) - before;
    const turned = await clientArea(page, size);
    assert.ok(!samePixels(shots('dealt.png'), turned), 'the table changed');
    assertSameTable(shots('turned.png'), turned, 'after the stock turn');
    // The stock, the waste and the score line changed: only their places are copied to the canvas.
    const limit = 4 * CARD_W * CARD_H + size.width * STATUS_BAR_HEIGHT;
    assert.ok(shown > 0 && shown <= limit, `${shown} pixels copied for two card places and the score line`);
  });

  // A drag that moves a card to another column in this deal, found by trying each in the runner.
  const sources = [WASTE_TOP, ...Array.from({ length: 10 }, (_, c) => columnTop(c))];
  let drag = null, dragged = null;
  for (let s = 0; s < sources.length && !drag; ++s) {
    for (let c = 0; c < 10 && !drag; ++c) {
      if (s === c + 1) continue;
      const tryDrag = [...play, `drag ${at(sources[s])} ${at(columnDrop(c))}`, 'shot dragged.png'];
      const result = headless(tryDrag, { screen, clock })('dragged.png');
      if (!samePixels(result, shots('turned.png'))) { drag = [sources[s], columnDrop(c)]; dragged = result; }
    }
  }
  assert.ok(drag, 'this deal has a card that a drag moves to another column');

  await t.test('a card dragged to another column moves', async () => {
    const from = await pagePoint(page, drag[0], size.height);
    const to = await pagePoint(page, drag[1], size.height);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 8 });
    await page.mouse.up();
    await settle(page);
    assertSameTable(dragged, await clientArea(page, size), 'after the drag');
  });
  await t.test('keyboard play is heard: the focused place, a lifted card, a card put back', async () => {
    const CARD = '(Ace|Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King) of (Spades|Hearts|Diamonds|Clubs)';
    const heard = async key => {
      await page.keyboard.press(key);
      await settle(page);
      return page.evaluate(() => MorvaineWeb.spoken().trim());
    };
    await page.locator('#screen').focus();
    const cases = [
      ['ArrowDown', new RegExp(`^column 1, ${CARD}$`)],
      ['ArrowRight', new RegExp(`^column 2, ${CARD}$`)],
      ['Space', new RegExp(`^${CARD} lifted$`)],
      ['Escape', new RegExp(`^${CARD} put back$`)],
      ['ArrowUp', /^(stock, \d+ cards|waste, .+)$/],
    ];
    for (const [key, expected] of cases) assert.match(await heard(key), expected, `after ${key}`);
    const region = await page.evaluate(() => {
      const e = document.getElementById('spoken');
      return { live: e.getAttribute('aria-live'), role: e.getAttribute('role') };
    });
    assert.deepEqual(region, { live: 'polite', role: 'status' });
  });
  let savedName = null, savedBytes = null;

  await t.test('Game/Save stores the game in the browser', async () => {
    await page.keyboard.press('Alt+g');
    await settle(page);
    await page.keyboard.press('s');
    await settle(page);
    const dialog = await topWindow(page);
    assert.equal(dialog.title, 'Save Game to File', 'the file name dialog is open');
    await page.keyboard.press('Alt+o');
    await settle(page);
    const box = await topWindow(page);
    assert.match(box.title, /^morvsave\.\d{3}$/, 'the message box is captioned with the file name');
    assert.deepEqual(await page.evaluate(() => MorvaineWeb.savedGames()), [box.title]);
    savedName = box.title;
    savedBytes = Buffer.from(await page.evaluate(name => Array.from(MorvaineWeb.savedGame(name)), savedName));
    await page.keyboard.press('Enter');
    await settle(page);
  });

  await t.test('after a reload the saved game is there; downloaded and loaded again, it brings the game back', async () => {
    await startGame(page, url);
    assert.deepEqual(await page.evaluate(() => MorvaineWeb.savedGames()), [savedName], 'the browser kept the file');
    const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#saved-files').selectOption(savedName)]);
    assert.equal(download.suggestedFilename(), savedName);
    assert.deepEqual(fs.readFileSync(await download.path()), savedBytes, 'the download is the saved file');
    // Loaded again from the page, under another name, for Game/Load to open; the message that
    // says so moves nothing.
    const before = await layout(page);
    await page.locator('#load-file').setInputFiles({ name: 'downloaded game', mimeType: 'application/octet-stream', buffer: savedBytes });
    await page.waitForFunction(() => MorvaineWeb.savedGames().includes('downloaded_game'));
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.deepEqual(await layout(page), before, 'the header keeps its height and the table its place');
    // The stored copy goes, so that only the one loaded from the page can bring the game back.
    await page.evaluate(name => FS.unlink('/morvaine/' + name), savedName);
    await page.locator('#screen').focus();
    await pressKeys(page, 'Alt+g', 'l');
    await page.keyboard.type('downloaded_game');
    await page.keyboard.press('Alt+o');
    await settle(page);
    assert.equal((await windows(page)).filter(w => w.visible).length, 1, 'no message box: the load succeeded');
    // morvaine-headless loading the file that the page saved, in a game of its own.
    const loaded = headless(['key Return', 'menu Game/Load', 'button 101', 'shot loaded.png'],
      { screen, clock: clock + 100, files: { [savedName]: savedBytes } })('loaded.png');
    assertSameTable(loaded, await clientArea(page, size), 'the loaded game');
    assertSameTable(dragged, loaded, 'the loaded game, in the table above the status bar', TABLE_ONLY);
  });

  await t.test('a file larger than a saved game is refused at once, and the next Save completes', async () => {
    const huge = path.join(work, 'huge.mor');
    fs.closeSync(fs.openSync(huge, 'w'));
    fs.truncateSync(huge, 200 * 1024 * 1024);  // sparse: nothing is written
    const files = await page.evaluate(() => MorvaineWeb.savedGames());
    await page.locator('#load-file').setInputFiles(huge);
    await page.waitForFunction(() => /not a saved game/.test(document.getElementById('status').textContent), null, { timeout: 5000 });
    assert.deepEqual(await page.evaluate(() => MorvaineWeb.savedGames()), files, 'nothing was put in the folder');
    await page.locator('#screen').focus();
    await pressKeys(page, 'Alt+g', 's', 'Alt+o');
    const box = await topWindow(page);
    assert.match(box.title, /^morvsave\.\d{3}$/, 'the save completed and says so');
    assert.ok((await page.evaluate(() => MorvaineWeb.savedGames())).includes(box.title));
    await page.keyboard.press('Enter');
    await settle(page);
  });

  await t.test('a store that never ends is reported, and the program goes on within seconds', async () => {
    await page.evaluate(() => {
      window.realSyncfs = FS.syncfs;
      FS.syncfs = () => {};  // a storage that never answers
    });
    await page.locator('#screen').focus();
    await pressKeys(page, 'Alt+g', 's', 'Alt+o');
    const box = await topWindow(page);
    assert.match(box.title, /^morvsave\.\d{3}$/, 'the save went on to its message');
    assert.match(await page.evaluate(() => document.getElementById('status').textContent), /slow to store/);
    await pressKeys(page, 'Enter');
    await page.evaluate(() => { FS.syncfs = window.realSyncfs; });
  });

  await t.test('a chosen file named .config leaves the settings folder as it is', async () => {
    // The settings folder is made at the first store of the settings, in the next test.
    const settings = () => page.evaluate(() => {
      const found = FS.analyzePath('/morvaine/.config');
      return found.exists ? (FS.isDir(found.object.mode) ? 'folder' : 'file') : 'none';
    });
    const kept = await settings();
    assert.notEqual(kept, 'file');
    await page.locator('#load-file').setInputFiles({ name: '.config', mimeType: 'application/octet-stream', buffer: Buffer.from('not a folder') });
    await page.waitForFunction(() => MorvaineWeb.savedGames().includes('config'));
    assert.equal(await settings(), kept, 'the settings folder\'s name is still free for it, or still its');
    await page.locator('#screen').focus();
  });

  await t.test('the variations survive a reload', async () => {
    const ini = () => page.evaluate(() => {
      try { return FS.readFile('/morvaine/.config/morvaine/tavrine.ini', { encoding: 'utf8' }); } catch { return null; }
    });
    await page.keyboard.press('Alt+g');
    await settle(page);
    await page.keyboard.press('v');
    await settle(page);
    assert.equal((await topWindow(page)).title, 'Game Variations');
    await page.keyboard.press(' ');  // "Allow deck reuse once", which has the focus
    await page.keyboard.press('Alt+n');
    await settle(page);
    assert.match(await ini(), /\[morvai_f\]\s*Variation=1\b/);
    await startGame(page, url);
    assert.match(await ini(), /\[morvai_f\]\s*Variation=1\b/, 'the browser kept the settings');
  });

  await t.test('with the network gone, a reload plays from the service worker', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller);
    server.stop();
    await startGame(page, url);
    assert.equal((await windows(page)).filter(w => w.visible).length, 1, 'the table shows, and nothing else');
    const p = await pagePoint(page, STOCK, size.height);
    await page.mouse.click(p.x, p.y);
    await settle(page);
    const turned = headless(['key Return', 'shot dealt.png', `click ${at(STOCK)}`, 'shot turned.png'],
      { screen, clock: await page.evaluate(() => MorvaineWeb.lastCalendarSeconds()) - Math.floor(start.clock_ms / 1000) })('turned.png');
    assertSameTable(turned, await clientArea(page, size), 'a stock turn, offline', TABLE_ONLY);
  });

  assert.deepEqual(errors, [], 'the page raised no error');
});

// The page and its server and browser for one of the tests below; `options` are the browser
// context's (viewport, device pixel ratio, touch).
async function openPage(t, options, clock = 2000000) {
  const reason = missing();
  if (reason) {
    t.skip(reason);
    return null;
  }
  const server = await serve(site);
  const browser = await chromium.launch({ executablePath: browserPath, args: launchArgs });
  t.after(async () => { await browser.close(); server.close(); });
  const context = await browser.newContext(Object.assign({ serviceWorkers: 'block' }, options));
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  t.after(() => assert.deepEqual(errors, [], 'the page raised no error'));
  return { page, url: `${server.url}/index.html?clock=${clock}` };
}

// The runner's picture of the same deal on the page's screen, after `lines`.
async function runnerShots(page, lines, args = []) {
  const screen = await pageScreen(page);
  const dealtAt = await page.evaluate(() => MorvaineWeb.lastCalendarSeconds());
  const start = headless(['key Return', 'dump start.json'], { screen: { width: screen.width, height: screen.height }, clock: 0 })('start.json');
  const clock = dealtAt - Math.floor(start.clock_ms / 1000);
  const play = more => headless(['key Return', 'shot dealt.png', ...more], { screen, clock, args });
  return { screen, shots: play(lines), play };
}

// The width the ten columns' cards span, in the program's pixels, at the card size that a client
// area of that width and height takes.
function cardSpan(client) {
  return client.width >= 754 && client.height >= 384 ? 10 * 75 - 4 : 10 * 57 - 6;
}

test('the table fills the page on a phone, a tablet and a desktop', { timeout: 240000 }, async t => {
  const cases = [
    { what: 'a phone upright', viewport: { width: 390, height: 844 }, ratio: 3, span: 0.85 },
    { what: 'a phone on its side', viewport: { width: 844, height: 390 }, ratio: 3, span: 0.70, cardCss: 50 },
    { what: 'a tablet upright', viewport: { width: 768, height: 1024 }, ratio: 2, span: 0.85 },
    { what: 'a desktop', viewport: { width: 1280, height: 800 }, ratio: 1, span: 0.70 },
    // The scale asked for, smaller than the page would choose: the large cards at 1.
    { what: 'a desktop with ?scale=1', viewport: { width: 1280, height: 800 }, ratio: 1, span: 0.55, query: '&scale=1', scale: 1 },
    { what: 'a phone turned on its side after the deal', start: { width: 390, height: 844 },
      viewport: { width: 844, height: 390 }, ratio: 3, span: 0.70, cardCss: 50 },
  ];
  for (const c of cases) {
    await t.test(c.what, async t => {
      const opened = await openPage(t, { viewport: c.start || c.viewport, deviceScaleFactor: c.ratio });
      if (!opened) return;
      const { page, url } = opened;
      await startGame(page, url + (c.query || ''));
      if (c.start) {
        const before = await mainWindow(page);
        await page.setViewportSize(c.viewport);
        await page.waitForFunction(w => MorvaineWeb.windows().find(v => v.id === w.id).width !== w.width, before);
        await settle(page);
      }
      const w = await mainWindow(page);
      const box = await page.locator('#screen').boundingBox();
      const canvasWidth = await page.evaluate(() => MorvaineWeb.screenWidth());
      const cssPerPixel = box.width / canvasWidth;
      const pageWidth = c.viewport.width;
      assert.ok(w.width * cssPerPixel >= 0.95 * pageWidth, `the main window is ${w.width * cssPerPixel} of ${pageWidth} CSS pixels wide`);
      const { screen, shots } = await runnerShots(page, []);
      const span = cardSpan(screen.client) * cssPerPixel;
      assert.ok(span >= c.span * pageWidth, `the cards span ${span.toFixed(0)} of ${pageWidth} CSS pixels`);
      if (c.cardCss) {
        const card = (cardSpan(screen.client) === 746 ? 71 : 51) * cssPerPixel;
        assert.ok(card >= c.cardCss, `a card is ${card.toFixed(1)} CSS pixels wide`);
      }
      const scale = await page.evaluate(() => MorvaineWeb.scale());
      if (c.ratio < 2) assert.equal(scale, Math.round(scale), 'each pixel of the program is a whole number of screen pixels');
      if (c.scale) assert.equal(scale, c.scale, 'the scale asked for');
      const size = shots('dealt.png');
      assertSameTable(size, await clientArea(page, size), 'the dealt table');
      const portrait = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
      assert.equal(portrait, c.viewport.height > c.viewport.width && c.viewport.width < 820, 'the suggestion to turn the phone');
    });
  }
});

test('on a touch screen, taps and a drag play and a save name is typed on the screen\'s keyboard', { timeout: 180000 }, async t => {
  // The deal of the first test, which has a card that a drag moves.
  const opened = await openPage(t, { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true }, 1000000);
  if (!opened) return;
  const { page, url } = opened;
  await startGame(page, url);
  const w = await mainWindow(page);
  const client = { width: w.width - SCROLL_BAR, height: w.height - MENU_BAR };
  assert.equal(cardSpan(client), 746, 'the large cards');
  const { shots, play } = await runnerShots(page, [`click ${at(STOCK)}`, 'shot turned.png']);
  const size = shots('dealt.png');
  assertSameTable(size, await clientArea(page, size), 'the dealt table');

  const tap = async p => {
    const q = await pagePoint(page, p, size.height);
    await page.touchscreen.tap(q.x, q.y);
    await settle(page);
  };
  await tap(STOCK);
  assertSameTable(shots('turned.png'), await clientArea(page, size), 'after a tap on the stock');

  // A touch drag of a card, as the screen's events: start, moves, end.
  const session = await page.context().newCDPSession(page);
  const touch = (type, p) => session.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
  let moved = false;
  const sources = [WASTE_TOP, ...Array.from({ length: 10 }, (_, c) => columnTop(c))];
  for (let s = 0; s < sources.length && !moved; ++s) {
    for (let c = 0; c < 10 && !moved; ++c) {
      if (s === c + 1) continue;
      const lines = [`click ${at(STOCK)}`, `drag ${at(sources[s])} ${at(columnDrop(c))}`, 'shot dragged.png'];
      const dragged = play(lines)('dragged.png');
      if (samePixels(dragged, shots('turned.png'))) continue;
      const from = await pagePoint(page, sources[s], size.height);
      const to = await pagePoint(page, columnDrop(c), size.height);
      await touch('touchStart', from);
      for (let i = 1; i <= 8; ++i) await touch('touchMove', { x: from.x + (to.x - from.x) * i / 8, y: from.y + (to.y - from.y) * i / 8 });
      await touch('touchEnd');
      await settle(page);
      assertSameTable(dragged, await clientArea(page, size), 'after a touch drag');
      moved = true;
    }
  }
  assert.ok(moved, 'this deal has a card that a drag moves to another column');

  // Game/Save from a tap on the menu: the name field takes the screen's keyboard.
  await page.touchscreen.tap((await pagePoint(page, { x: 12, y: -MENU_BAR / 2 }, size.height)).x,
    (await pagePoint(page, { x: 12, y: -MENU_BAR / 2 }, size.height)).y);
  await settle(page);
  await page.keyboard.press('s');
  await settle(page);
  assert.equal((await topWindow(page)).title, 'Save Game to File');
  const typing = () => page.evaluate(() => ({ focused: document.activeElement.id, value: document.getElementById('typing').value }));
  const proposed = await typing();
  assert.equal(proposed.focused, 'typing', 'the page\'s text field has the keys');
  assert.match(proposed.value, /^morvsave\.\d{3}$/, 'it shows the name the dialog proposes');
  await page.keyboard.type('touched');
  await settle(page);
  // Return does nothing in this dialog: its OK button is tapped, at the middle of its place in
  // dialog units (4, 42, 40 x 14; a dialog unit is 6/4 by 13/8 pixels of the dialog's font).
  const dialog = await topWindow(page);
  const box = await page.locator('#screen').boundingBox();
  const unit = box.width / await page.evaluate(() => MorvaineWeb.screenWidth());
  await page.touchscreen.tap(box.x + (dialog.x + 24 * 6 / 4) * unit, box.y + (dialog.y + 49 * 13 / 8) * unit);
  await settle(page);
  assert.equal((await topWindow(page)).title, 'touched', 'the message box names the file saved');
  assert.ok((await page.evaluate(() => MorvaineWeb.savedGames())).includes('touched'));
  assert.notEqual((await typing()).focused, 'typing', 'the screen\'s keyboard is closed after the dialog');
});

test('a new build is taken at the next visit, and kept for a visit with no network', { timeout: 120000 }, async t => {
  const reason = missing();
  if (reason) {
    t.skip(reason);
    return;
  }
  // A copy of the page, whose build the test then replaces by another: the same program under a
  // new build's name, with a page that says which build it is.
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'morvaine-site-'));
  t.after(() => fs.rmSync(copy, { recursive: true, force: true }));
  fs.cpSync(site, copy, { recursive: true });
  const server = await serve(copy);
  const browser = await chromium.launch({ executablePath: browserPath, args: launchArgs });
  t.after(async () => { await browser.close(); server.stop(); });
  const page = await (await browser.newContext()).newPage();
  const kept = () => page.evaluate(async () => (await caches.keys()).filter(k => k.startsWith('morvaine-')).sort());
  const buildOf = file => /const BUILD = '([0-9a-f]+)'/.exec(fs.readFileSync(path.join(copy, file), 'utf8'))[1];

  await page.goto(`${server.url}/index.html`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const first = buildOf('sw.js');
  assert.deepEqual(await kept(), [`morvaine-${first}`]);

  const second = 'f'.repeat(first.length);
  for (const file of ['sw.js', 'index.html'])
    fs.writeFileSync(path.join(copy, file), fs.readFileSync(path.join(copy, file), 'utf8').replaceAll(first, second));
  fs.writeFileSync(path.join(copy, 'index.html'),
    fs.readFileSync(path.join(copy, 'index.html'), 'utf8').replace('<title>', '<meta name="build" content="second"><title>'));

  const marked = () => page.evaluate(() => document.querySelector('meta[name=build]')?.content || null);
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction(() => typeof MorvaineWeb !== 'undefined');
  assert.equal(await marked(), 'second', 'the next visit opens the new build');
  await page.waitForFunction(async b => (await caches.keys()).join() === `morvaine-${b}`, second, { timeout: 30000, polling: 100 });

  server.stop();
  await page.reload();
  await page.waitForFunction(() => typeof MorvaineWeb !== 'undefined' &&
    MorvaineWeb.windows().some(w => w.visible && w.title === 'FREEWARE NOTICE'), null, { timeout: 30000 });
  assert.equal(await marked(), 'second', 'with no network the new build is the one kept');
});

test('extras mode is chosen in the header or with ?extras=1, and the program keeps the choice', { timeout: 120000 }, async t => {
  const opened = await openPage(t, { viewport: { width: 1024, height: 840 } });
  if (!opened) return;
  const { page, url } = opened;
  const box = () => page.evaluate(() => document.getElementById('extras').checked);
  // The runner's statistics in its own folder, never the user's.
  const extras = ['--extras', '--data-dir', work];
  const sameAsRunner = async (args, what) => {
    const { shots } = await runnerShots(page, [], args);
    const size = shots('dealt.png');
    assertSameTable(size, await clientArea(page, size), what);
  };

  await startGame(page, url + '&extras=1');
  assert.equal(new URL(page.url()).searchParams.get('extras'), null, 'the address leaves the choice to the program');
  await page.waitForFunction(() => document.getElementById('extras').checked);
  await sameAsRunner(extras, 'the table of extras mode');

  // A visit without the choice in the address keeps what the program keeps.
  await startGame(page, url);
  await page.waitForFunction(() => document.getElementById('extras').checked);
  await sameAsRunner(extras, 'extras mode again after a reload');

  // The box turned off starts the classic program again.
  await Promise.all([page.waitForEvent('load'), page.locator('#extras').uncheck()]);
  await playFromNotice(page);
  await page.waitForFunction(() => !document.getElementById('extras').checked);
  await sameAsRunner([], 'the classic table');
});

// A hint searches for up to two seconds in slices of the message loop: meanwhile the page goes on
// drawing its frames under the hourglass, and the search then ends. Game 3 is one the search cannot
// decide in that time, so it thinks for the whole of it.
test('a hint in extras mode keeps the page drawing while it thinks', { timeout: 120000 }, async t => {
  const opened = await openPage(t, { viewport: { width: 1024, height: 840 } });
  if (!opened) return;
  const { page, url } = opened;
  await startGame(page, `${url}&args=--extras%20--game%203`);
  await page.evaluate(() => {
    window.hintFrames = 0;
    const count = () => { ++window.hintFrames; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  await page.keyboard.press('h');
  await page.waitForFunction(() => document.getElementById('screen').style.cursor === 'wait', null, { timeout: 10000 });
  const framesAtStart = await page.evaluate(() => window.hintFrames);
  await page.waitForFunction(n => window.hintFrames >= n + 5, framesAtStart, { timeout: 10000 });
  assert.equal(await page.evaluate(() => document.getElementById('screen').style.cursor), 'wait',
    'five frames drawn while the hint still thinks');
  await page.waitForFunction(() => document.getElementById('screen').style.cursor !== 'wait', null, { timeout: 30000 });
  await settle(page);
});
