// Why results are "-", as the window shows it: each result label that shows "-" carries its
// reason, the number box a reason names is marked with it, a box read only in part is marked
// with what was read, and the bearing number says how it was found.

// The boxes reasons can name, per panel, by the reason's field.
const GENERAL_BOXES = [
  ['OutsideDiameter', 'Text2'], ['Bore', 'Text3'], ['Width', 'Text4'], ['Speed', 'Text5'],
  ['Hours', 'Text51'], ['AdjustedFactor', 'Text13'], ['Capacity', 'Text8'],
];
const MOTOR_BOXES = [
  ['Speed', 'Text21'], ['Hours', 'Text20'], ['AdjustedFactor', 'Text22'], ['Capacity', 'Text17'],
];

// How the calculations read each box: D, B, the capacities and the motor hours as a whole
// number; d, the speeds, the general hours and the adjusted K by their leading number.
const STRICT = ['Text2', 'Text4', 'Text8', 'Text17', 'Text20'];
const LEADING = ['Text3', 'Text5', 'Text51', 'Text21', 'Text13', 'Text22'];

// The sentence of each result label's reason, empty where the label shows a number.
export function resultNotes(w) {
  const e = w.engine;
  const lang = w.controls.language;
  const say = (reason) => (reason ? e.reasonSentence(reason, lang) : '');
  const notes = {};
  for (const [panel, p] of [['general', 'p1'], ['motor', 'p2']]) {
    const r = w.reasons[panel];
    notes[`${p}_oil`] = say(r.volume);
    notes[`${p}_time`] = say(r.interval);
    for (const label of [`${p}m`, `${p}dv`, `${p}mv`]) notes[label] = say(r.feed);
  }
  return notes;
}

// The mark of every watched box: the reason that names it, while it holds something; else
// what was read of a text read only in part; empty for a box read as it shows.
export function boxNotes(w) {
  const e = w.engine;
  const c = w.controls;
  const lang = c.language;
  const codes = e.codes();
  const notes = {};
  const judge = (box, reading, note) => {
    notes[box] = note && !e.isUnfilled(c[box]) ? note : e.partlyReadNote(c[box], reading, lang);
  };
  for (const [panel, boxes] of [['general', GENERAL_BOXES], ['motor', MOTOR_BOXES]]) {
    const r = w.reasons[panel];
    for (const [field, box] of boxes) {
      const naming = [r.volume, r.interval, r.feed].find(
        (reason) => reason && reason.field === codes.field[field]);
      const reading = STRICT.includes(box) ? codes.reading.StrictNumber
        : LEADING.includes(box) ? codes.reading.LeadingNumber : codes.reading.Text;
      judge(box, reading, naming ? e.reasonSentence(naming, lang) : '');
    }
  }
  const n = w.reasons.number;
  judge('Text1', codes.reading.Text, e.bearingNumberNote(n.status, n.foundAs, n.sealed, lang));
  return notes;
}
