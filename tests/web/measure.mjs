// measure.mjs: what the page costs, in the system's headless Chromium: the bytes a first visit
// transfers (gzip, as a static server sends them) up to the notice dialog and once the service
// worker has kept the page's files, the time from load to the notice dialog, and the
// processor time of the whole browser while the game waits and while a card is dragged. Prints
// figures, asserts none.
//
//   node tests/web/measure.mjs [IDLE_SECONDS] [DRAG_SECONDS]
//
// MORVAINE_SITE: the page's folder (default build-web/site); CHROMIUM: the browser (default
// /usr/bin/chromium).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.MORVAINE_SITE || path.join(top, 'build-web/site');
const idleSeconds = Number(process.argv[2] || 10);
const dragSeconds = Number(process.argv[3] || 5);
const TICKS_PER_SECOND = 100;  // USER_HZ of /proc/PID/stat

// The processor seconds used so far by the process with `marker` on its command line and all of
// its descendants.
function treeSeconds(marker) {
  const procs = new Map();
  for (const pid of fs.readdirSync('/proc').filter(p => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      procs.set(pid, { ppid: fields[1], ticks: Number(fields[11]) + Number(fields[12]), root: cmdline.includes(marker) });
    } catch { /* gone */ }
  }
  const inTree = pid => {
    for (let p = pid, hops = 0; p && procs.has(p) && hops < 64; p = procs.get(p).ppid, ++hops)
      if (procs.get(p).root) return true;
    return false;
  };
  let ticks = 0;
  for (const [pid, p] of procs) if (inTree(pid)) ticks += p.ticks;
  return ticks / TICKS_PER_SECOND;
}

// The seconds the program has run so far between its waits, as the page counts them.
async function programSeconds(page) {
  return await page.evaluate(() => MorvaineWeb.counts().busyMs) / 1000;
}

async function during(marker, page, work) {
  const cpu0 = treeSeconds(marker), program0 = await programSeconds(page), t0 = Date.now();
  await work();
  const wall = (Date.now() - t0) / 1000, cpu = treeSeconds(marker) - cpu0;
  const program = await programSeconds(page) - program0;
  return `${(cpu / wall * 100).toFixed(1)} % of one core for the whole browser (${cpu.toFixed(2)} s in ` +
    `${wall.toFixed(1)} s), of which the program ${(program / wall * 100).toFixed(1)} %`;
}

const server = await serve(site);
const marker = `--morvaine-measure=${process.pid}`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', marker],
});
try {
  const page = await browser.newPage({ viewport: { width: 1024, height: 840 } });
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction(() => typeof MorvaineWeb !== 'undefined' &&
    MorvaineWeb.windows().some(w => w.visible && w.title === 'FREEWARE NOTICE'));
  const notice = await page.evaluate(() => MorvaineWeb.started + MorvaineWeb.windows()[0].shownAt);
  console.log(`transferred on a first visit up to the notice dialog: ${(server.sent() / 1024).toFixed(0)} KiB (gzip)`);
  console.log(`load to the notice dialog: ${Math.round(notice)} ms`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  console.log(`transferred once the service worker has kept the page: ${(server.sent() / 1024).toFixed(0)} KiB (gzip)`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('screen').style.cursor !== 'wait' && MorvaineWeb.idle(),
    null, { timeout: 20000 });
  await page.waitForTimeout(1000);
  console.log('idle, the table shown: ' + await during(marker, page, () => page.waitForTimeout(idleSeconds * 1000)));

  // Column 0's top card of four, carried round the table at about 60 pointer steps a second.
  const w = await page.evaluate(() => MorvaineWeb.windows().find(v => v.owner === 0));
  const box = await page.locator('#screen').boundingBox();
  const clientTop = w.y + w.height - 410;
  const card = { x: box.x + w.x + 39, y: box.y + clientTop + 318 };
  console.log('dragging a card: ' + await during(marker, page, async () => {
    await page.mouse.move(card.x, card.y);
    await page.mouse.down();
    const end = Date.now() + dragSeconds * 1000;
    for (let i = 0; Date.now() < end; ++i) {
      const a = i / 40;
      await page.mouse.move(card.x + 300 + 250 * Math.cos(a), card.y - 100 + 80 * Math.sin(a));
      await page.waitForTimeout(16);
    }
    await page.mouse.move(card.x, card.y);
    await page.mouse.up();
  }));
} finally {
  await browser.close();
  server.close();
}
