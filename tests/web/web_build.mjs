// What the browser edition's tests share: their arguments, the build they test (skipped, with
// the reason, when it is not there) and the engine module loaded under Node as the page loads it.

import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

// --name value pairs.
export function parseArguments(argv = process.argv.slice(2)) {
  const args = {};
  for (let i = 0; i < argv.length; i += 2) args[argv[i].replace(/^--/, '')] = argv[i + 1];
  return args;
}

export function skip(reason) {
  console.log(`SKIPPED: ${reason}`);
  process.exit(77);
}

export function fail(message) {
  console.error(`FAILED: ${message}`);
  process.exit(1);
}

// The site folder of a browser-edition build, or a skip when it was not built.
export function siteOf(webBuild) {
  const site = path.join(webBuild, 'site');
  if (!fs.existsSync(path.join(site, 'quenra_engine.js')) || !fs.existsSync(path.join(site, 'sw.js')))
    skip(`the browser edition is not built in ${webBuild} (bash scripts/web.sh --build-only builds it)`);
  return site;
}

// The engine module and the window model of the page, as the page has them.
export async function loadPage(site) {
  const { default: createEngine } = await import(pathToFileURL(path.join(site, 'quenra_engine.js')));
  const engine = await createEngine({
    wasmBinary: fs.readFileSync(path.join(site, 'quenra_engine.wasm')),
  });
  const { MainWindow } = await import(pathToFileURL(path.join(site, 'js', 'main_window.js')));
  return { engine, MainWindow };
}
