// Times the window/plan comparison table through the engine built to WebAssembly, under Node,
// and through the same engine built natively, and prints both and their ratio. Each build runs
// the table the same number of times in a process of its own, three times over; the best run of
// each counts, as other work on the machine only ever makes a run slower.
//
// Usage (after bash scripts/setup.sh):
//   node tools/benchmarks/web_benchmark.mjs [--repeat N] [--native PROGRAM] [--wasm PROGRAM.cjs]

import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const options = {
  repeat: '20000',
  native: path.join(root, 'build/tools/benchmarks/plan_table_benchmark'),
  wasm: path.join(root, 'build-web/plan_table_benchmark.cjs'),
};
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i += 2) {
  const name = argv[i].replace(/^--/, '');
  if (!(name in options) || argv[i + 1] === undefined) {
    console.error('usage: web_benchmark.mjs [--repeat N] [--native PROGRAM] [--wasm PROGRAM.cjs]');
    process.exit(2);
  }
  options[name] = argv[i + 1];
}

// "46000 points in 339.3 ms: 7.38 us a point (checksum 396000)"
function best(command, args) {
  let fastest = null;
  for (let run = 0; run < 3; ++run) {
    const line = execFileSync(command, [...args, '--repeat', options.repeat]).toString().trim();
    const [, points, ms, checksum] = line.match(/^(\d+) points in ([\d.]+) ms.*checksum (\d+)/);
    if (!fastest || Number(ms) < fastest.ms) fastest = { points: Number(points), ms: Number(ms), checksum };
  }
  return fastest;
}

const native = best(options.native, []);
const wasm = best(process.execPath, [options.wasm]);
const perPoint = (run) => ((run.ms * 1000) / run.points).toFixed(2);
console.log(`the comparison table, ${native.points} points (${options.repeat} times over):`);
console.log(`  native:      ${native.ms.toFixed(1)} ms, ${perPoint(native)} us a point`);
console.log(`  WebAssembly: ${wasm.ms.toFixed(1)} ms, ${perPoint(wasm)} us a point (Node ${process.version})`);
console.log(`  WebAssembly / native: ${(wasm.ms / native.ms).toFixed(2)}`);
if (native.checksum !== wasm.checksum) {
  console.error(`the two builds computed different texts (checksums ${native.checksum}, ${wasm.checksum})`);
  process.exit(1);
}
