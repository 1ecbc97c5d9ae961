// Which picture the window's picture controls show: the bearing pictures, the lubricator of a
// list entry and the dial at a setting. The device pictures are those the build drew for the
// sample catalogue (device_files.js lists them).

import { deviceFiles } from './device_files.js';

const device = new Set(deviceFiles);

// The bearing picture `index` (0 to 4 the bearing types, 5 to 12 the motor series).
export function bearingPicture(index) {
  return `pictures/bearing_${index}.svg`;
}

// The picture of a lubricator entry; none for one whose name begins with "Oth" (the entry
// "Other" among them) and none for a lubricator the pictures do not cover.
export function lubricatorPicture(name) {
  if (name.startsWith('Oth')) return null;
  const file = `${name}.jpg`;
  return device.has(file) ? `device/${encodeURIComponent(file)}` : null;
}

// The dial a setting caption shows, as a file name without ".jpg"; undefined for a caption that
// leaves the dial as it was, null for "-", which clears it. The caption goes into the name
// verbatim, so 1.0 would look for m1.0.
export function dialStem(caption, leadingNumber) {
  if (caption === '-') return null;
  const months = leadingNumber(caption);
  let stem;
  if (months > 0.99 && months < 12.01) stem = `m${caption}`;
  if (months === 0.5) stem = 'm13';
  return stem;
}

// The dial picture of a stem in a language: the language's own drawing where the build drew
// one (m3.zh.jpg), else the common one.
export function dialPicture(stem, language) {
  if (stem === null || stem === undefined) return null;
  if (language === 2 && device.has(`${stem}.zh.jpg`)) return `device/${stem}.zh.jpg`;
  return device.has(`${stem}.jpg`) ? `device/${stem}.jpg` : null;
}
