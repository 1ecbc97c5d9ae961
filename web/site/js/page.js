// The page in front of the calculator: shows the window's controls as elements named like them,
// hands every input to the calculator at once and shows what it wrote back, in the language in
// force. Captions come from the window's own tables (wording.js).

import { captions, version, windowTexts } from './wording.js';
import { pageText } from './page_texts.js';

const TEXT_BOXES = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text51', 'Text8', 'Text13',
                    'Text21', 'Text20', 'Text17', 'Text22'];
const RESULTS = ['p1_oil', 'p1_time', 'p1m', 'p1dv', 'p1mv', 'p2_oil', 'p2_time', 'p2m', 'p2dv',
                 'p2mv', 'labelk1', 'labelk2', 'Text6', 'reason_line'];
const PICTURES = ['Image5', 'Image6', 'Image7', 'Image8'];
// The option array of each working-condition group, and its first index in each set.
const GROUPS = [['Option2', 0, 4], ['Option3', 0, 4], ['Option4', 0, 4], ['Option5', 0, 3],
                ['Option6', 0, 3]];
const GROUP_SIZES = [4, 4, 4, 3, 3];
const BEARING_TYPES = [3, 4, 5, 6, 7]; // caption entries of Combo1's items
const LANGUAGE_KEY = 'quenra.language';

export class Page {
  constructor(window, doc) {
    this.w = window;
    this.doc = doc;
    this.el = (id) => doc.getElementById(id);
    this.shownEntries = null;
    this.wire();
  }

  get language() {
    return this.w.controls.language;
  }

  // The language remembered from the last visit, English otherwise (also where the browser
  // keeps nothing for pages).
  static rememberedLanguage(view) {
    try {
      return view.localStorage.getItem(LANGUAGE_KEY) === '2' ? 2 : 1;
    } catch {
      return 1;
    }
  }

  wire() {
    const w = this.w;
    const on = (id, event, handler) => this.el(id).addEventListener(event, handler);
    const after = (action) => () => { action(); this.render(); };

    for (const id of TEXT_BOXES) {
      on(id, 'input', after(() => w.type(id, this.el(id).value)));
      // A box holding nothing yet, or "-", is taken whole by the first key.
      on(id, 'focus', () => { if (w.engine.isUnfilled(this.el(id).value)) this.el(id).select(); });
    }
    on('Combo1', 'change', after(() => w.chooseBearingType(this.el('Combo1').selectedIndex)));
    for (const list of ['Combo2', 'Combo3'])
      on(list, 'change', after(() => w.chooseLubricator(list, this.el(list).selectedIndex)));
    for (const i of [0, 1]) on(`Option1_${i}`, 'change', after(() => w.clickDuct(i)));
    // A click, also on the option already on: the window records every click.
    for (let k = 0; k <= 22; ++k) on(`Option7_${k}`, 'click', after(() => w.clickMotorOption(k)));
    GROUPS.forEach(([array, generalFirst, motorFirst], group) => {
      for (let p = 1; p <= GROUP_SIZES[group]; ++p) {
        on(`${array}_${generalFirst + p - 1}`, 'change', after(() => w.chooseCondition('general', group, p)));
        on(`${array}_${motorFirst + p - 1}`, 'change', after(() => w.chooseCondition('motor', group, p)));
      }
    });
    on('Check1', 'change', after(() => w.adjustK('general', this.el('Check1').checked)));
    on('Check2', 'change', after(() => w.adjustK('motor', this.el('Check2').checked)));
    for (const bar of ['VScroll1', 'VScroll2']) {
      for (const button of this.el(bar).querySelectorAll('button'))
        button.addEventListener('click', after(() => w.scrollHours(bar, Number(button.dataset.step))));
    }
    on('lang1', 'click', () => this.switchLanguage(1));
    on('lang2', 'click', () => this.switchLanguage(2));
    on('Image1', 'click', after(() => w.selectGeneralBearing()));
    on('Image2', 'click', after(() => w.selectElectricMotor()));
    on('modify_work_condition', 'click', after(() => w.toggleWorkingConditions()));
    on('print_form', 'click', () => this.doc.defaultView.print());
    on('Image50', 'click', () => this.showBigPicture());
  }

  switchLanguage(language) {
    try {
      this.doc.defaultView.localStorage.setItem(LANGUAGE_KEY, String(language));
    } catch {
      // A browser that keeps nothing still switches.
    }
    this.w.switchLanguage(language);
    this.render();
  }

  showBigPicture() {
    const dialog = this.el('big_pic');
    this.el('big_pic_picture').src = this.el('Image50_picture').src;
    if (typeof dialog.showModal === 'function') dialog.showModal();
  }

  // Every caption in the language in force.
  applyLanguage() {
    const lang = this.language;
    const pick = (pair) => pair[lang === 2 ? 1 : 0];
    this.doc.documentElement.lang = lang === 2 ? 'zh-Hant' : 'en';
    this.doc.title = `quenra Calculation ${version}`;
    for (const node of this.doc.querySelectorAll('[data-caption]'))
      node.textContent = pick(captions[Number(node.dataset.caption)]);
    for (const node of this.doc.querySelectorAll('[data-text]'))
      node.textContent = pick(windowTexts[node.dataset.text]);
    for (const node of this.doc.querySelectorAll('[data-tip]')) {
      node.title = pick(windowTexts[node.dataset.tip]);
      node.setAttribute('aria-label', node.title);
    }
    for (const node of this.doc.querySelectorAll('[data-page]'))
      node.textContent = pageText(node.dataset.page, lang);
    for (const box of ['Text8', 'Text17'])
      this.el(box).setAttribute('aria-label', pick(windowTexts.LubricatorCapacity));
    const types = this.el('Combo1');
    types.replaceChildren(...BEARING_TYPES.map((entry) => new Option(pick(captions[entry]))));
    this.shownEntries = null; // the "Other" entry may read differently
    this.shownLanguage = lang;
  }

  // Shows the calculator's controls as they now stand.
  render() {
    const c = this.w.controls;
    if (this.shownLanguage !== c.language) this.applyLanguage();
    const body = this.doc.body;
    body.classList.toggle('motor', c.motorShown);
    body.classList.toggle('conditions-shown', c.conditionsShown);
    this.el('modify_work_condition').setAttribute('aria-expanded', String(c.conditionsShown));

    for (const id of TEXT_BOXES) {
      const box = this.el(id);
      if (box.value !== c[id]) box.value = c[id];
    }
    for (const id of RESULTS) {
      const node = this.el(id);
      if (node.textContent !== c[id]) node.textContent = c[id];
    }
    this.el('Combo1').selectedIndex = c.Combo1;
    this.renderLubricatorLists();
    this.el(`Option1_${c.Option1}`).checked = true;
    for (let k = 0; k <= 22; ++k) {
      const option = this.el(`Option7_${k}`);
      option.checked = k < 8 ? c.series === k : c.size === k - 8;
      if (k >= 8) option.disabled = !c.sizeEnabled[k - 8];
    }
    GROUPS.forEach(([array, generalFirst, motorFirst], group) => {
      this.el(`${array}_${generalFirst + c.general[group] - 1}`).checked = true;
      this.el(`${array}_${motorFirst + c.motor[group] - 1}`).checked = true;
    });
    for (const [check, box, label] of [['Check1', 'Text13', 'labelk1'], ['Check2', 'Text22', 'labelk2']]) {
      this.el(check).checked = c[check];
      this.el(box).hidden = !c[check];
      this.el(label).hidden = c[check];
    }
    this.renderPictures();
    this.renderNotes();
    this.renderCatalogue();
  }

  renderCatalogue() {
    if (!this.catalogues) return;
    const status = this.catalogues.status(this.language);
    this.el('catalogue_in_use').textContent = status.inUse;
    this.el('catalogue_message').textContent = status.message;
    this.el('catalogue_sample').hidden = !status.own;
  }

  renderLubricatorLists() {
    const entries = this.w.entries;
    if (this.shownEntries !== entries) {
      // The last entry is "Other" when the list is complete; the window's texts may word it.
      const other = windowTexts.OtherLubricator;
      const shown = entries.map((entry, i) =>
        (other && i === entries.length - 1 && entry === other[0] ? other[this.language === 2 ? 1 : 0]
                                                                  : entry));
      for (const list of ['Combo2', 'Combo3'])
        this.el(list).replaceChildren(...shown.map((text) => new Option(text)));
      this.shownEntries = entries;
    }
    this.el('Combo2').selectedIndex = this.w.controls.Combo2;
    this.el('Combo3').selectedIndex = this.w.controls.Combo3;
  }

  renderPictures() {
    const shown = this.w.pictures();
    const bearing = this.el('Image50_picture');
    if (bearing.getAttribute('src') !== shown.Image50) bearing.setAttribute('src', shown.Image50);
    for (const id of PICTURES) {
      const img = this.el(id);
      const src = shown[id];
      img.hidden = src === null;
      if (src !== null && img.getAttribute('src') !== src) img.setAttribute('src', src);
      if (src === null) img.removeAttribute('src');
    }
  }

  renderNotes() {
    const { results, boxes } = this.w.notes();
    for (const [id, note] of Object.entries(results)) this.el(id).title = note;
    for (const [id, note] of Object.entries(boxes)) {
      const box = this.el(id);
      box.classList.toggle('marked', note !== '');
      box.title = note;
      const mark = this.el(`${id}_mark`);
      if (mark.textContent !== note) mark.textContent = note;
      if (note === '') box.removeAttribute('aria-describedby');
      else box.setAttribute('aria-describedby', `${id}_mark`);
    }
  }
}
