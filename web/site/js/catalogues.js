// The catalogue the page computes with: the one kept in the browser, else the sample; the
// user's own files replace it when the engine reads them as catalogues. A file that is not one
// (a picture, a UTF-16 text, the wrong name, too large) is refused with a message, and the
// catalogue in use stays.

import { forgetFiles, keepFiles, keptFiles } from './catalogue_store.js';
import { pageText } from './page_texts.js';

const LUBRICATOR = 'Lubricator.db';
const BEARINGS = 'Bearingspec.db';
const MOST_BYTES = 64 * 1024 * 1024;

export class Catalogues {
  // fetchFile(url) gives a file's bytes, or null when it cannot be had.
  constructor(window, fetchFile) {
    this.w = window;
    this.fetchFile = fetchFile;
    this.inUse = null; // { files, own, kept, lubricators, bearings }
    this.message = null; // { key, values } of a page text, or { text } of the engine's
  }

  async start() {
    const kept = await keptFiles();
    if (kept[LUBRICATOR] && kept[BEARINGS]) {
      const load = this.w.data.load(kept[LUBRICATOR], kept[BEARINGS]);
      if (load.message === null && load.usableLubricators > 0 && load.usableBearings > 0) {
        this.take(load, kept, { own: true, kept: true });
        this.message = load.warnings.length ? { text: load.warnings.join(' ') } : null;
        return;
      }
      this.w.data.discard();
      await this.useSample(false);
      this.message = { key: 'storedUnusable', values: [] };
      return;
    }
    await this.useSample(false);
  }

  // The sample catalogue the page ships, and the kept files forgotten. As at the window's
  // start, a file that cannot be had is said in the engine's words, and the calculator goes on
  // with what was read.
  async useSample(forget = true) {
    if (forget) await forgetFiles();
    const files = {
      [LUBRICATOR]: await this.fetchFile(`data/${LUBRICATOR}`),
      [BEARINGS]: await this.fetchFile(`data/${BEARINGS}`),
    };
    const load = this.w.data.load(files[LUBRICATOR], files[BEARINGS]);
    this.take(load, files, { own: false, kept: false });
    const said = [load.message, ...load.warnings].filter((text) => text);
    this.message = said.length ? { text: said.join(' ') } : null;
  }

  // Files the user chose: Lubricator.db, Bearingspec.db or both; a file not chosen stays as in
  // use. Returns whether the catalogue changed.
  async choose(fileList) {
    const chosen = {};
    for (const file of fileList) {
      const name = [LUBRICATOR, BEARINGS].find((n) => n.toLowerCase() === file.name.toLowerCase());
      if (!name) return this.refuse('unknownName', file.name);
      if (chosen[name]) return this.refuse('twice');
      if (file.size > MOST_BYTES)
        return this.refuse('tooLarge', file.name, (file.size / (1024 * 1024)).toFixed(1));
      try {
        chosen[name] = new Uint8Array(await file.arrayBuffer());
      } catch {
        return this.refuse('unreadable', file.name);
      }
    }
    if (Object.keys(chosen).length === 0) return false;

    const files = { ...this.inUse.files, ...chosen };
    const load = this.w.data.load(files[LUBRICATOR], files[BEARINGS]);
    for (const [name, usable, key] of [[LUBRICATOR, load.usableLubricators, 'noLubricatorLine'],
                                       [BEARINGS, load.usableBearings, 'noBearingLine']]) {
      if (chosen[name] && usable === 0) {
        this.w.data.discard();
        this.refuse(key, name);
        if (chosen[name].includes(0)) this.message.hint = 'binaryHint';
        return false;
      }
    }
    const kept = await keepFiles(files);
    this.take(load, files, { own: true, kept });
    const said = [load.message, ...load.warnings].filter((text) => text);
    this.message = said.length ? { text: said.join(' ') }
      : { key: 'loaded', values: [Object.keys(chosen).join(', ')] };
    return true;
  }

  take(load, files, how) {
    this.inUse = { files, ...how, lubricators: load.lubricatorLines, bearings: load.bearingLines };
    this.w.takeCatalogue(load);
  }

  refuse(key, ...values) {
    this.message = { key, values };
    return false;
  }

  // What the page says of the catalogue, in a language.
  status(language) {
    const m = this.message;
    let message = '';
    if (m && m.text) message = m.text;
    else if (m) message = pageText(m.key, language, ...m.values) + (m.hint ? pageText(m.hint, language) : '');
    let inUse = '';
    if (this.inUse) {
      const key = !this.inUse.own ? 'sampleInUse' : this.inUse.kept ? 'ownInUse' : 'ownNotKept';
      inUse = pageText(key, language, this.inUse.lubricators, this.inUse.bearings);
    }
    return { inUse, message, own: Boolean(this.inUse && this.inUse.own) };
  }
}
