// Starts the calculator: the engine, the catalogue in use, the page in the language of the last
// visit; then keeps the page for offline use.

import createEngine from '../quenra_engine.js';
import { Catalogues } from './catalogues.js';
import { MainWindow } from './main_window.js';
import { Page } from './page.js';
import { pageText } from './page_texts.js';

async function fetchFile(url) {
  try {
    const response = await fetch(url);
    return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
  } catch {
    return null;
  }
}

async function start() {
  const engine = await createEngine();
  const window_ = new MainWindow(engine);
  const page = new Page(window_, document);
  window_.controls.language = Page.rememberedLanguage(window);
  const catalogues = new Catalogues(window_, fetchFile);
  page.catalogues = catalogues;
  await catalogues.start();
  window_.switchLanguage(window_.controls.language);
  page.render();

  const input = document.getElementById('catalogue_file');
  input.addEventListener('change', async () => {
    await catalogues.choose(input.files);
    input.value = '';
    page.render();
  });
  document.getElementById('catalogue_sample').addEventListener('click', async () => {
    await catalogues.useSample();
    page.render();
  });

  document.body.classList.remove('starting');
  // When the page could first compute, for measurements.
  document.body.dataset.readyMs = String(Math.round(performance.now()));
}

start().catch((error) => {
  document.body.classList.remove('starting');
  const language = Page.rememberedLanguage(window);
  document.getElementById('reason_line').textContent =
    pageText('engineFailed', language, String(error && error.message ? error.message : error));
});

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without a service worker the page works as long as the network does.
  });
}
