// The browser edition shows the window's figures: every point of the window/plan comparison
// table (tests/plan/window_plan_table.h), whose plan figures test_window_equals_plan holds
// against the window itself, gives the same K, volume, interval, setting, feed rates and
// capacity
//   - through the engine built to WebAssembly, computing the plan as this build does, and
//   - through the page's own calculator (the window's controls and cycles over the engine's
//     bindings), entered as a user enters it, box by box.

import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fail, loadPage, parseArguments, siteOf } from './web_build.mjs';

const args = parseArguments();
const site = siteOf(args.web);
const table = (command, ...extra) =>
  JSON.parse(execFileSync(command, [...extra, '--figures']).toString());
const native = table(args.native);
const wasm = table(process.execPath, path.join(args.web, 'plan_table_benchmark.cjs'));

const FIGURES = ['k', 'volume', 'interval', 'setting', 'perDay', 'perMonth', 'capacity'];
const failures = [];
const compare = (what, point, got) => {
  for (const name of FIGURES) {
    if (got[name] !== point.figures[name])
      failures.push(`${point.name}: ${what} ${name} ${JSON.stringify(got[name])}, `
                    + `desktop ${JSON.stringify(point.figures[name])}`);
  }
};

if (wasm.points.length !== native.points.length) fail('the two builds read different tables');
native.points.forEach((point, i) => compare('WebAssembly plan', point, wasm.points[i].figures));

const { engine, MainWindow } = await loadPage(site);
const bytes = (text) => new TextEncoder().encode(text);
const GROUPS = ['temperature', 'contamination', 'moisture', 'vibration', 'shaft'];

// The point typed into a fresh page, as test_window_equals_plan types it into the window.
function enter(point) {
  const w = new MainWindow(engine);
  w.takeCatalogue(w.data.load(bytes(native.lubricators), bytes(native.bearings)));
  const names = point.columns.split(',');
  const values = point.cells.split(',');
  const cells = Object.fromEntries(names.map((name, i) => [name, values[i]]));
  const motor = cells.mode === 'motor';
  const [list, capacityBox] = motor ? ['Combo3', 'Text17'] : ['Combo2', 'Text8'];
  if (motor) w.selectElectricMotor();
  w.chooseLubricator(list, w.entries.indexOf(cells.lubricator || 'Other'));
  if ('capacity' in cells) w.type(capacityBox, cells.capacity);
  if (motor) {
    // A series with every size first, so that a size the chosen series lacks can be chosen.
    w.clickMotorOption(2);
    w.clickMotorOption(8 + point.sizeOption);
    w.clickMotorOption(point.series);
  } else {
    if ('bearing' in cells) w.type('Text1', cells.bearing);
    if ('type' in cells) w.chooseBearingType(Number(cells.type) - 1);
    for (const [column, box] of [['D', 'Text2'], ['d', 'Text3'], ['B', 'Text4']])
      if (column in cells) w.type(box, cells[column]);
    if ('duct' in cells) w.clickDuct(cells.duct === 'side' ? 0 : 1);
  }
  if ('speed' in cells) w.type(motor ? 'Text21' : 'Text5', cells.speed);
  if ('hours' in cells) w.type(motor ? 'Text20' : 'Text51', cells.hours);
  GROUPS.forEach((group, g) => w.chooseCondition(motor ? 'motor' : 'general', g, Number(cells[group] || 1)));
  if ('k' in cells) {
    w.adjustK(motor ? 'motor' : 'general', true);
    w.type(motor ? 'Text22' : 'Text13', cells.k);
  }
  const c = w.controls;
  const p = motor ? 'p2' : 'p1';
  return {
    k: c.Text6.startsWith('K=') ? c.Text6.slice(2) : `read-out ${c.Text6}`,
    volume: c[`${p}_oil`], interval: c[`${p}_time`], setting: c[`${p}m`],
    perDay: c[`${p}dv`], perMonth: c[`${p}mv`], capacity: c[capacityBox],
  };
}

for (const point of native.points) compare('page', point, enter(point));

if (failures.length) fail(`${failures.length} figures differ:\n  ${failures.join('\n  ')}`);
console.log(`${native.points.length} points: the WebAssembly engine and the page show the desktop's figures`);
