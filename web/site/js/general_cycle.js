// The General Bearing panel's calculation cycle, as the window runs it at every tick of its
// timer: it compares the panel's inputs and intermediate results with what it saw at the
// previous tick and, when one changed, asks the engine for the point and rewrites, in a fixed
// order, only the results whose inputs changed. The page ticks it after every input.

import { lubricatorPicture } from './pictures.js';

export class GeneralCycle {
  constructor(window) {
    this.w = window;
    this.forget();
    this.k = null; // the condition factor the last tick used
  }

  // Forgets what it saw, as at the window's start: the next tick takes every filled input as
  // new. Empty texts and zeros stand for "nothing seen yet".
  forget() {
    this.memory = {
      lubricator: '', outsideDiameter: '', width: '', bearingNumber: '', bore: '', speed: '',
      hours: '', adjustedK: '', volume: '', interval: '', capacity: '', k: 0, duct: 0,
    };
  }

  // One tick; true when it computed.
  tick() {
    const w = this.w;
    const c = w.controls;
    const m = this.memory;
    const e = w.engine;

    const kText = c.Check1 ? c.Text13 : c.labelk1;
    const k = e.leadingNumber(kText);
    this.k = k;
    const duct = c.ductChoice ?? 0;
    const lubricator = w.listText('Combo2');

    const lubricatorChanged = lubricator !== m.lubricator;
    const numberChanged = c.Text1 !== m.bearingNumber;
    let writeVolume = c.Text2 !== m.outsideDiameter || c.Text4 !== m.width || duct !== m.duct;
    const intervalInputsChanged = () => c.Text3 !== m.bore || c.Text5 !== m.speed
      || c.Text51 !== m.hours || c.Text13 !== m.adjustedK || k !== m.k;
    const feedInputsChanged = () => c.p1_oil !== m.volume || c.Text8 !== m.capacity
      || c.p1_time !== m.interval;

    let computed = false;
    if (lubricatorChanged || numberChanged || writeVolume || intervalInputsChanged()
        || feedInputsChanged()) {
      computed = true;
      const point = w.engineCall('computeGeneral', {
        bearingNumber: c.Text1,
        lookUpNumber: numberChanged,
        typeIndex: c.Combo1 >= 0 ? c.Combo1 : null,
        outsideDiameter: c.Text2,
        bore: c.Text3,
        width: c.Text4,
        ductFromSide: c.Option1 === 0,
        speed: c.Text5,
        hours: c.Text51,
        k: { text: kText, adjusted: c.Check1, conditions: null },
        lubricator: { name: lubricator, chosenAnew: lubricatorChanged, capacity: c.Text8 },
      });

      // The steps in their order: each compares what the steps before it may have written.
      if (lubricatorChanged) {
        c.Image5 = lubricatorPicture(lubricator);
        if (point.capacityFromCatalogue !== null) c.Text8 = point.capacityFromCatalogue;
      }
      if (numberChanged) {
        this.applyLookup(point);
        writeVolume = true;
      }
      let writeInterval = false;
      if (intervalInputsChanged()) {
        if (point.hoursCapped) c.Text51 = point.hours;
        writeVolume = true;
        writeInterval = true;
      }
      if (writeVolume) c.p1_oil = point.volume.text;
      if (writeInterval) c.p1_time = point.interval.text;
      if (feedInputsChanged()) {
        w.setSetting('p1m', point.feed.setting);
        c.p1dv = point.feed.perDay;
        c.p1mv = point.feed.perMonth;
      }

      // A label showing what the engine gave now takes its reason, also when the text stayed
      // the same and only the reason for it changed.
      const reasons = w.reasons.general;
      if (c.p1_oil === point.volume.text) reasons.volume = point.volume.reason;
      if (c.p1_time === point.interval.text) reasons.interval = point.interval.reason;
      if (c.p1m === point.feed.setting) reasons.feed = point.feed.reason;
      w.reasons.number = { status: point.numberStatus, foundAs: point.foundAs, sealed: point.sealed };
    }

    m.capacity = c.Text8;
    m.volume = c.p1_oil;
    m.interval = c.p1_time;
    m.bore = c.Text3;
    m.speed = c.Text5;
    m.hours = c.Text51;
    m.k = k;
    m.adjustedK = c.Text13;
    m.lubricator = w.listText('Combo2');
    m.outsideDiameter = c.Text2;
    m.width = c.Text4;
    m.duct = c.ductChoice ?? 0;
    m.bearingNumber = c.Text1;
    return computed;
  }

  // Writes what the lookup filled in: the dimension boxes always (emptied when nothing was
  // found), the type and the duct only as far as the line's fields went.
  applyLookup(point) {
    const c = this.w.controls;
    c.Text2 = point.outsideDiameter;
    c.Text3 = point.bore;
    c.Text4 = point.width;
    const found = point.lookup;
    if (!found.found || found.typeIndex === null) return;
    this.w.selectBearingType(found.typeIndex);
    if (found.ductFromSide === null) return;
    c.Option1 = found.ductFromSide ? 0 : 1;
  }
}
