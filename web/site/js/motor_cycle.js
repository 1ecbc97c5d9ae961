// The Electric Motor panel's calculation cycle, as the window runs it at every tick of its
// timer: the hours capped at 24 first, then, when an input changed, grease and interval from
// the motor table and, when those or the capacity changed, the lubricator's setting.

import { lubricatorPicture } from './pictures.js';

export class MotorCycle {
  constructor(window) {
    this.w = window;
    this.forget();
    this.k = null; // the condition factor the last tick used
  }

  // Forgets what it saw, as at the window's start.
  forget() {
    this.memory = {
      hours: '', speed: '', computedK: '', adjustedK: '', lubricator: '', volume: '',
      interval: '', capacity: '', option: 0,
    };
    this.checkedHours = null; // the hours text last held against the cap of 24
  }

  // One tick; true when it computed.
  tick() {
    const w = this.w;
    const c = w.controls;
    const m = this.memory;

    const kText = c.Check2 ? c.Text22 : c.labelk2;
    const k = w.engine.leadingNumber(kText);
    this.k = k;
    const lubricator = w.listText('Combo3');
    const lubricatorChanged = lubricator !== m.lubricator;

    // The cap acts before the change test, so the same tick already computes with 24 hours.
    if (c.Text20 !== this.checkedHours) {
      const capped = w.engine.cappedHoursText(c.Text20);
      if (capped !== null) c.Text20 = capped;
      this.checkedHours = c.Text20;
    }

    const inputsChanged = c.Text21 !== m.speed || c.Text20 !== m.hours
      || c.labelk2 !== m.computedK || c.Text22 !== m.adjustedK
      || (c.lastMotorOption ?? 0) !== m.option;
    const outputsChanged = () => c.p2_oil !== m.volume || c.p2_time !== m.interval
      || c.Text17 !== m.capacity;

    let computed = false;
    if (lubricatorChanged || inputsChanged || outputsChanged()) {
      computed = true;
      const point = w.engineCall('computeMotor', {
        series: c.series,
        sizeOption: c.size,
        speed: c.Text21,
        hours: c.Text20,
        k: { text: kText, adjusted: c.Check2, conditions: null },
        lubricator: { name: lubricator, chosenAnew: lubricatorChanged, capacity: c.Text17 },
      });

      if (lubricatorChanged) {
        if (point.capacityFromCatalogue !== null) c.Text17 = point.capacityFromCatalogue;
        c.Image7 = lubricatorPicture(lubricator);
      }
      // Without a series and a size there is nothing to look up: the results stay as they are.
      if (inputsChanged && point.key !== '') {
        c.p2_oil = point.volume.text;
        c.p2_time = point.interval.text;
      }
      if (outputsChanged()) {
        w.setSetting('p2m', point.feed.setting);
        c.p2dv = point.feed.perDay;
        c.p2mv = point.feed.perMonth;
      }

      const reasons = w.reasons.motor;
      if (c.p2_oil === point.volume.text) reasons.volume = point.volume.reason;
      if (c.p2_time === point.interval.text) reasons.interval = point.interval.reason;
      if (c.p2m === point.feed.setting) reasons.feed = point.feed.reason;
    }

    m.hours = c.Text20;
    m.speed = c.Text21;
    m.computedK = c.labelk2;
    m.adjustedK = c.Text22;
    m.lubricator = w.listText('Combo3');
    m.volume = c.p2_oil;
    m.interval = c.p2_time;
    m.capacity = c.Text17;
    m.option = c.lastMotorOption ?? 0;
    return computed;
  }
}
