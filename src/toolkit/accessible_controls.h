#pragma once

// What screen readers learn of our own controls (through Qt's accessibility, AT-SPI on Linux):
//
// - A picture that serves as a button (PictureBox with keyboard activation) is a button: its
//   name is its accessible name, pressing it does what a click does, and its shortcut is
//   announced with it.
// - A caption label that carries an accessible name (a result named after its row caption)
//   keeps that name and offers its caption as its value and its text, so the reader says
//   "Replenishing volume, 12.5" and not the bare number; its description holds the unit.
//
// Installed once, by the first picture or caption label made; safe to call again.

namespace quenra::toolkit {

void installAccessibleControls();

} // namespace quenra::toolkit
