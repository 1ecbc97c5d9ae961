// The calculator as the window holds it, without any page: its controls by their window names
// (texts, captions, selections), the two calculation cycles, the K update, the panel and
// language switches, and why results are "-". The page shows these controls and hands the
// user's input to them; the tests drive them directly, as the window's tests drive the window.

import { GeneralCycle } from './general_cycle.js';
import { MotorCycle } from './motor_cycle.js';
import { bearingPicture, dialPicture, dialStem } from './pictures.js';
import { boxNotes, resultNotes } from './reasons.js';

const SERIES_COUNT = 8;
const FIRST_LIMITED_SIZE = 20; // "39 ~ 40"; with "41 ~ 44" and "45 ~ 48" not in every series
const SIZE_COUNT = 15;
const HOURS_MIN = 1;
const HOURS_MAX = 24;

export const English = 1;
export const Chinese = 2;

export class MainWindow {
  constructor(engine) {
    this.engine = engine; // the engine module
    this.data = new engine.Engine(); // the catalogues and tables in force
    this.entries = []; // both lubricator lists' entries
    this.controls = {
      // General Bearing panel
      Text1: '', Combo1: 0, Text2: '', Text3: '', Text4: '',
      Option1: 0, ductChoice: null,
      Text5: '-', Text51: String(HOURS_MAX), VScroll1: HOURS_MAX,
      p1_oil: '-', p1_time: '-',
      Combo2: -1, Text8: '', p1m: '-', p1dv: '-', p1mv: '-', Image5: null, dial1: undefined,
      Check1: false, Text13: '', labelk1: 'k1',
      general: [1, 1, 1, 1, 1], // the working-condition groups' positions
      // Electric Motor panel
      series: 0, size: null, lastMotorOption: null, sizeEnabled: sizeAvailability(0),
      Text21: '-', Text20: String(HOURS_MAX), VScroll2: HOURS_MAX,
      p2_oil: '-', p2_time: '-',
      Combo3: -1, Text17: '', p2m: '-', p2dv: '-', p2mv: '-', Image7: null, dial2: undefined,
      Check2: false, Text22: '', labelk2: 'k2',
      motor: [1, 1, 1, 1, 1],
      // The window
      Text6: 'Text6', motorShown: false, conditionsShown: false, picture: 0,
      language: English, reason_line: '',
    };
    this.reasons = {
      general: { volume: null, interval: null, feed: null },
      motor: { volume: null, interval: null, feed: null },
      number: { status: engine.codes().numberStatus.Unfilled, foundAs: '', sealed: false },
    };
    this.generalCycle = new GeneralCycle(this);
    this.motorCycle = new MotorCycle(this);
  }

  // Puts the catalogue of a load in force (engine.load followed by keep) and fills both
  // lubricator lists as the window's start-up does; the cycles then take every input anew.
  takeCatalogue(load) {
    this.data.keep();
    this.entries = load.entries;
    const first = load.listComplete ? 0 : -1;
    this.controls.Combo2 = first;
    this.controls.Combo3 = first;
    this.generalCycle.forget();
    this.motorCycle.forget();
    this.run();
  }

  // The text a lubricator list shows.
  listText(list) {
    const index = this.controls[list];
    return index >= 0 && index < this.entries.length ? this.entries[index] : '';
  }

  engineCall(name, input) {
    return this.data[name](input);
  }

  // --- What the user does ---

  type(box, text) {
    this.controls[box] = text;
    this.run();
  }

  chooseLubricator(list, index) {
    this.controls[list] = index;
    this.run();
  }

  chooseBearingType(index) {
    this.selectBearingType(index);
    this.run();
  }

  clickDuct(index) {
    this.controls.Option1 = index;
    this.controls.ductChoice = index;
    this.run();
  }

  // The option of a working-condition group: set 'general' or 'motor', group 0 to 4
  // (temperature, contamination, moisture, vibration, shaft), position from 1.
  chooseCondition(set, group, position) {
    this.controls[set][group] = position;
    this.run();
  }

  // Ticks or clears "Adjusted K": the box takes the computed K and replaces the label, or is
  // emptied and hidden again.
  adjustK(panel, ticked) {
    const c = this.controls;
    const [check, box, label] = panel === 'general' ? ['Check1', 'Text13', 'labelk1']
      : ['Check2', 'Text22', 'labelk2'];
    c[check] = ticked;
    c[box] = ticked ? c[label] : '';
    this.run();
  }

  // An arrow of a working-hours scroll bar: the bar moves by one within 1 to 24 and, when it
  // moved, writes its value into the box, over what was typed there.
  scrollHours(bar, step) {
    const c = this.controls;
    const value = Math.min(HOURS_MAX, Math.max(HOURS_MIN, c[bar] + step));
    if (value === c[bar]) return;
    c[bar] = value;
    c[bar === 'VScroll1' ? 'Text51' : 'Text20'] = String(value);
    this.run();
  }

  // A click of Option7(index): a series (0 to 7) or a size (8 to 22).
  clickMotorOption(index) {
    if (index >= SERIES_COUNT && !this.controls.sizeEnabled[index - SERIES_COUNT]) return;
    if (index < SERIES_COUNT) this.controls.series = index;
    else this.controls.size = index - SERIES_COUNT;
    this.selectMotorOption(index);
    this.run();
  }

  selectGeneralBearing() {
    this.controls.motorShown = false;
    this.showBearingPicture();
    this.run();
  }

  selectElectricMotor() {
    this.controls.motorShown = true;
    this.selectMotorOption(this.controls.series);
    this.run();
  }

  toggleWorkingConditions() {
    this.controls.conditionsShown = !this.controls.conditionsShown;
  }

  switchLanguage(language) {
    this.controls.language = language;
    if (this.controls.motorShown) this.selectMotorOption(this.controls.series);
    else this.showBearingPicture();
    this.run();
  }

  // --- The window's own routines ---

  selectBearingType(index) {
    this.controls.Combo1 = index;
    this.showBearingPicture();
  }

  showBearingPicture() {
    const type = this.controls.Combo1;
    if (type >= 0 && type < 5 && !this.controls.motorShown) this.controls.picture = type;
  }

  selectMotorOption(index) {
    const c = this.controls;
    c.lastMotorOption = index;
    if (index >= SERIES_COUNT) return;
    c.picture = index + 5;
    c.sizeEnabled = sizeAvailability(index, c.sizeEnabled);
  }

  // A setting caption and the dial that follows it.
  setSetting(label, caption) {
    const c = this.controls;
    if (c[label] === caption) return;
    c[label] = caption;
    const stem = dialStem(caption, this.engine.leadingNumber);
    if (stem !== undefined) c[label === 'p1m' ? 'dial1' : 'dial2'] = stem;
  }

  // The pictures shown, in the language in force.
  pictures() {
    const c = this.controls;
    return {
      Image50: bearingPicture(c.picture),
      Image5: c.Image5,
      Image6: dialPicture(c.dial1, c.language),
      Image7: c.Image7,
      Image8: dialPicture(c.dial2, c.language),
    };
  }

  // The K captions, rewritten from the bearing type and the working conditions.
  updateConditionFactors() {
    const c = this.controls;
    const general = this.engine.generalKText(c.Combo1, c.general);
    if (general !== null) c.labelk1 = general;
    const motor = this.engine.motorKText(c.motor);
    if (motor !== null) c.labelk2 = motor;
  }

  // What the window's timers do between two inputs: the K update and the shown panel's cycle,
  // tick after tick until a tick finds nothing changed; then the K read-out and the reasons.
  run() {
    const cycle = this.controls.motorShown ? this.motorCycle : this.generalCycle;
    for (let tick = 0; tick < 8; ++tick) {
      this.updateConditionFactors();
      if (!cycle.tick()) break;
    }
    const k = cycle.k;
    this.controls.Text6 = 'K=' + (k === null ? '' : this.engine.generalForm(k));
    this.controls.reason_line = this.reasonLine();
  }

  reasonLine() {
    const c = this.controls;
    const shown = c.motorShown ? this.reasons.motor : this.reasons.general;
    const n = this.reasons.number;
    return this.engine.reasonLine(shown.volume, shown.interval, shown.feed, c.motorShown,
                                  n.status, n.foundAs, n.sealed, c.language);
  }

  // Why each result label is "-", and the marks of the number boxes, in the language in force.
  notes() {
    return { results: resultNotes(this), boxes: boxNotes(this) };
  }
}

// Which size options a series enables: all fifteen for the series that have the large sizes,
// the last three off for the others (a series click only ever turns them off or all on).
function sizeAvailability(series, previous = new Array(SIZE_COUNT).fill(true)) {
  const limited = [0, 1, 4, 5].includes(series);
  return previous.map((enabled, size) =>
    limited ? (size + SERIES_COUNT >= FIRST_LIMITED_SIZE ? false : enabled) : true);
}
