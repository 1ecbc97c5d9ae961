// The number rules of the WebAssembly build (strtod and snprintf of emscripten's C library)
// write and read every value of the large number table exactly as this build's do (the C++
// library's <charconv>): the digests of every chunk of cases agree, and where one does not, the
// first case that differs is shown.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fail, parseArguments, siteOf } from './web_build.mjs';

const args = parseArguments();
siteOf(args.web);
const wasmTable = path.join(args.web, 'number_table.cjs');
if (!fs.existsSync(wasmTable)) fail(`${wasmTable} is missing from the browser edition's build`);

const run = (chunk) => {
  const extra = chunk === undefined ? [] : ['--chunk', String(chunk)];
  const options = { maxBuffer: 1 << 28 };
  return [execFileSync(args.native, extra, options).toString().split('\n'),
          execFileSync(process.execPath, [wasmTable, ...extra], options).toString().split('\n')];
};

const [native, wasm] = run();
if (native.length < 100) fail(`the table is too short: ${native.length} lines`);
for (let i = 0; i < Math.max(native.length, wasm.length); ++i) {
  if (native[i] === wasm[i]) continue;
  const chunk = Number((native[i] || wasm[i]).split(' ')[1]);
  const [nativeCases, wasmCases] = run(chunk);
  const at = nativeCases.findIndex((line, j) => line !== wasmCases[j]);
  fail(`chunk ${chunk} differs; first case:\n  desktop:     ${nativeCases[at]}\n  WebAssembly: ${wasmCases[at]}`);
}
console.log(`${native.length - 1} chunks of the number table alike in both builds`);
