// The page as a new user meets it, in Debian's Chromium, headless, on a phone-sized screen:
// bearing 6204 at 1450 rpm gives the desktop's figures; the page needs no sideways scrolling
// and its boxes are large enough to touch; Chinese works and is remembered; the motor panel,
// the partly-read mark and the reason line work; the user's own catalogue loads, is kept, and a
// file that is not a catalogue is refused with the one in use kept; with the server stopped the
// page still opens and computes. Screenshots at 390 x 844 and 1280 x 800 in both languages go to
// --screenshots; the time to the first result is printed.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { fail, parseArguments, siteOf, skip } from './web_build.mjs';

const args = parseArguments();
const site = siteOf(args.web);
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const chromium = process.env.QUENRA_CHROMIUM || '/usr/bin/chromium';
if (!fs.existsSync(chromium)) skip(`no Chromium at ${chromium} (bash scripts/setup.sh installs it)`);
let puppeteer;
try {
  puppeteer = createRequire(path.join(root, 'web', 'package.json'))('puppeteer-core');
} catch {
  skip('puppeteer-core is not installed (npm ci --prefix web; bash scripts/setup.sh does it)');
}

// The desktop's figures for a point of the sample catalogue, from this build's engine.
function desktopFigures(columns, cells) {
  const out = execFileSync(args.native, ['--figures', '--catalogue', path.join(root, 'data'),
                                         '--point', columns, cells]);
  return JSON.parse(out.toString()).points[0].figures;
}

// A plain static server of the site on a free port of 127.0.0.1, which can be stopped.
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.jpg': 'image/jpeg', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.db': 'application/octet-stream',
};
function serve() {
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = path.join(site, decodeURIComponent(url.pathname));
    if (!file.startsWith(site)) file = site;
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => new Promise((done) => { for (const s of sockets) s.destroy(); server.close(done); }),
  })));
}

const failures = [];
function expect(condition, what) {
  if (!condition) failures.push(what);
}
function expectEqual(got, wanted, what) {
  expect(JSON.stringify(got) === JSON.stringify(wanted),
         `${what}: ${JSON.stringify(got)}, expected ${JSON.stringify(wanted)}`);
}

const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1 };
const shots = args.screenshots;
fs.mkdirSync(shots, { recursive: true });
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quenra-chromium-'));
const files = fs.mkdtempSync(path.join(os.tmpdir(), 'quenra-catalogue-'));
const server = await serve();
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
         '--disable-dev-shm-usage',
         '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`],
});

try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => failures.push(`page error: ${error.message}`));
  await page.setViewport(PHONE);

  const ready = () => page.waitForFunction(() => document.body.dataset.readyMs, { timeout: 30000 });
  const text = (id) => page.$eval(`#${id}`, (node) => (node.value !== undefined && node.tagName === 'INPUT' ? node.value : node.textContent));
  const typeInto = async (id, value) => {
    await page.click(`#${id}`, { clickCount: 3 });
    await page.keyboard.press('Backspace');
    if (value !== '') await page.type(`#${id}`, value);
  };
  // 6204 at 1450 rpm on a desktop-sized page of its own, photographed; where the columns stand.
  const onDesktop = async (file) => {
    const desk = await browser.newPage();
    await desk.setViewport(DESKTOP);
    await desk.goto(server.url);
    await desk.waitForFunction(() => document.body.dataset.readyMs, { timeout: 30000 });
    await desk.type('#Text1', '6204');
    await desk.click('#Text5', { clickCount: 3 });
    await desk.type('#Text5', '1450');
    await desk.screenshot({ path: path.join(shots, file) });
    const placed = await desk.evaluate(() => {
      const left = document.getElementById('left_column').getBoundingClientRect();
      const right = document.getElementById('right_column').getBoundingClientRect();
      return { leftRight: left.right, rightLeft: right.left, leftTop: left.top, rightTop: right.top };
    });
    await desk.close();
    return placed;
  };
  const figures = async (p, capacityBox) => ({
    k: (await text('Text6')).replace(/^K=/, ''), volume: await text(`${p}_oil`),
    interval: await text(`${p}_time`), setting: await text(`${p}m`), perDay: await text(`${p}dv`),
    perMonth: await text(`${p}mv`), capacity: await text(capacityBox),
  });

  // First visit: the page, the engine and the sample catalogue.
  const opened = Date.now();
  await page.goto(server.url);
  await ready();
  const readyMs = Number(await page.evaluate(() => document.body.dataset.readyMs));
  const typed = Date.now();
  await typeInto('Text1', '6204');
  await typeInto('Text5', '1450');
  const firstResult = Date.now();
  const desktop = desktopFigures('bearing,speed,lubricator', '6204,1450,QL-60');
  expectEqual(await figures('p1', 'Text8'), desktop, '6204 at 1450 rpm');
  expectEqual([await text('Text2'), await text('Text3'), await text('Text4')], ['47', '20', '14'],
              'D, d and B of 6204');
  expectEqual(await text('reason_line'), '', 'reason line with every result a number');
  console.log(`page ready to compute ${readyMs} ms after navigation (${firstResult - opened} ms `
              + `to the first result, typing included; ${firstResult - typed} ms typing)`);

  // A phone: no sideways scrolling, touch-sized boxes, the numeric keyboard for numbers.
  const layout = await page.evaluate(() => {
    const visible = (node) => node.offsetParent !== null;
    const small = [...document.querySelectorAll('input[type=text], select, button, label.option, .series label, .sizes label, .group label')]
      .filter(visible).filter((node) => node.getBoundingClientRect().height < 40)
      .map((node) => node.id || node.textContent.trim());
    return {
      scrollWidth: document.documentElement.scrollWidth,
      width: document.documentElement.clientWidth,
      small,
      numeric: ['Text2', 'Text3', 'Text4', 'Text5', 'Text51', 'Text8', 'Text13', 'Text21', 'Text20', 'Text17', 'Text22']
        .filter((id) => document.getElementById(id).inputMode !== 'decimal'),
    };
  });
  expect(layout.scrollWidth <= layout.width, `sideways scrolling at 390 px: ${layout.scrollWidth} > ${layout.width}`);
  expectEqual(layout.small, [], 'controls lower than 40 px on a phone');
  expectEqual(layout.numeric, [], 'number boxes without the numeric keyboard');

  // A speed read only in part is marked, and a missing one says why the results are "-".
  await typeInto('Text5', '1,450');
  expect(await page.$eval('#Text5', (n) => n.classList.contains('marked')), '"1,450" marks the speed box');
  expectEqual(await text('Text5_mark'), 'Read as 1', 'mark of "1,450"');
  await typeInto('Text5', '');
  expectEqual(await text('reason_line'), 'Rotation speed: needs 1 to 99 998 rpm.', 'reason line without a speed');
  await typeInto('Text5', '1450');

  // The screenshots, in English, on the phone and on a desktop (a page of its own: a phone's
  // viewport cannot turn into a desktop's without a reload).
  await page.screenshot({ path: path.join(shots, 'phone-en.png'), fullPage: true });
  const columns = await onDesktop('desktop-en.png');
  expect(columns.rightLeft >= columns.leftRight && Math.abs(columns.rightTop - columns.leftTop) < 60,
         `the two columns side by side on a desktop: ${JSON.stringify(columns)}`);

  // Traditional Chinese: the window's captions, the reasons, remembered for the next visit.
  await page.click('#lang2');
  expectEqual(await page.$eval('#Frame1_2 legend', (n) => n.textContent), '運轉參數', 'Working term in Chinese');
  expectEqual(await text('Label2_0'), '操作轉速:', 'Rotation speed in Chinese');
  expectEqual(await text('Label2_1'), 'rpm', 'the unit stays');
  expectEqual(await figures('p1', 'Text8'), desktop, 'figures after the switch');
  await typeInto('Text5', '');
  expectEqual(await text('reason_line'), '操作轉速：須為 1 至 99 998 rpm。', 'reason line in Chinese');
  await typeInto('Text5', '1450');
  await page.reload();
  await ready();
  expectEqual(await page.evaluate(() => document.documentElement.lang), 'zh-Hant', 'Chinese remembered');
  await typeInto('Text1', '6204');
  await typeInto('Text5', '1450');
  await page.screenshot({ path: path.join(shots, 'phone-zh.png'), fullPage: true });
  await onDesktop('desktop-zh.png');
  await page.click('#lang1');

  // The Electric Motor panel: 62XX, 10 ~ 12 at 1800 rpm, 24 hours, K 1.
  await page.click('#Image2');
  await page.click('#Option7_8');
  await typeInto('Text21', '1800');
  expectEqual([await text('p2_oil'), await text('p2_time'), await text('Text6')], ['40', '3000', 'K=1'],
              'motor 62XX 10 ~ 12 at 1800 rpm');
  expect(await page.$eval('#Option7_22', (n) => n.disabled), '"45 ~ 48" disabled for 62XX');
  await page.click('#modify_work_condition');
  await page.screenshot({ path: path.join(shots, 'phone-motor-conditions-en.png'), fullPage: true });
  await page.click('#modify_work_condition');
  await page.click('#Image1');

  // The user's own catalogue, kept across visits; a file that is not a catalogue is refused.
  const write = (name, bytes) => {
    const dir = fs.mkdtempSync(path.join(files, 'f'));
    fs.writeFileSync(path.join(dir, name), bytes);
    return path.join(dir, name);
  };
  const upload = async (...paths) => {
    const input = await page.$('#catalogue_file');
    await input.uploadFile(...paths);
    await page.waitForFunction(() => document.getElementById('catalogue_message').textContent !== '');
  };
  await upload(write('Lubricator.db', 'MY-LUB,200\r\n'), write('Bearingspec.db', 'XB-1,1,47,20,14,1\r\n'));
  expectEqual(await text('catalogue_message'), 'Lubricator.db, Bearingspec.db loaded.', 'own catalogue loaded');
  expectEqual(await page.$$eval('#Combo2 option', (o) => o.map((n) => n.textContent)), ['MY-LUB', 'Other'],
              'lubricator list of the own catalogue');
  await typeInto('Text1', 'XB-1');
  expectEqual([await text('Text2'), await text('Text8')], ['47', '200'], 'own bearing and lubricator');

  const binary = Buffer.alloc(4096);
  for (let i = 0; i < binary.length; ++i) binary[i] = (i * 37 + 11) % 256;
  await page.evaluate(() => { document.getElementById('catalogue_message').textContent = ''; });
  await upload(write('Bearingspec.db', binary));
  expect((await text('catalogue_message')).startsWith('Bearingspec.db holds no line of a bearing'),
         `a binary file is refused: ${await text('catalogue_message')}`);
  const clearMessage = () =>
    page.evaluate(() => { document.getElementById('catalogue_message').textContent = ''; });
  // Another encoding: UTF-16 is no catalogue to the desktop's reader either, and says why.
  await clearMessage();
  await upload(write('Bearingspec.db', Buffer.from('\ufeff6204,1,47,20,14,1\r\n', 'utf16le')));
  expect((await text('catalogue_message')).includes('save it as plain text or UTF-8'),
         `a UTF-16 file is refused with a hint: ${await text('catalogue_message')}`);
  // Too large to be a catalogue: refused before it is read.
  await clearMessage();
  await upload(write('Bearingspec.db', Buffer.alloc(65 * 1024 * 1024, 0x41)));
  expect((await text('catalogue_message')).startsWith('Bearingspec.db holds 65.0 MB'),
         `a huge file is refused: ${await text('catalogue_message')}`);
  await clearMessage();
  await upload(write('notes.txt', 'hello'));
  expect((await text('catalogue_message')).startsWith('notes.txt is neither'),
         `a file of another name is refused: ${await text('catalogue_message')}`);
  await typeInto('Text1', '');
  await typeInto('Text1', 'XB-1');
  expectEqual(await text('Text2'), '47', 'the catalogue in use stays after a refused file');

  // More bearing lines than the program keeps, and a Latin-1 lubricator name: read as the
  // desktop reads them, with the desktop's warning.
  let many = '';
  for (let i = 1; i <= 100002; ++i) many += `B${i},1,47,20,14,1\n`;
  await clearMessage();
  await upload(write('Bearingspec.db', many), write('Lubricator.db', Buffer.from('MY-LUB,200\nSchmierger\xe4t,60\n', 'latin1')));
  expect((await text('catalogue_message')).includes('Bearingspec.db holds 100002 bearing lines'),
         `surplus lines are reported: ${await text('catalogue_message')}`);
  expectEqual(await page.$$eval('#Combo2 option', (o) => o.map((n) => n.textContent)),
              ['MY-LUB', 'Schmiergerät', 'Other'], 'a Latin-1 lubricator file');

  await page.reload();
  await ready();
  expectEqual(await page.$$eval('#Combo2 option', (o) => o.map((n) => n.textContent)),
              ['MY-LUB', 'Schmiergerät', 'Other'], 'own catalogue kept for the next visit');
  await page.click('#catalogue_sample');
  await page.waitForFunction(
    () => document.getElementById('catalogue_in_use').textContent.includes('the sample catalogue'));
  expectEqual(await page.$eval('#Combo2', (n) => n.options[0].textContent), 'QL-60',
              'the sample catalogue back in use');

  // Offline: once visited, the page opens and computes with the server stopped.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  await server.stop();
  await page.reload();
  await ready();
  await typeInto('Text1', '6204');
  await typeInto('Text5', '1450');
  expectEqual(await figures('p1', 'Text8'), desktop, '6204 at 1450 rpm with the server stopped');
  expect(await page.$eval('#Image6', (n) => !n.hidden && n.complete && n.naturalWidth > 0),
         'the dial picture shows offline');
} finally {
  await browser.close();
  await server.stop().catch(() => {});
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(files, { recursive: true, force: true });
}

if (failures.length) fail(`${failures.length} checks failed:\n  ${failures.join('\n  ')}`);
console.log(`the page works on a phone, in both languages, with its own catalogue and offline; screenshots in ${shots}`);
