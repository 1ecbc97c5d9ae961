/*
 * Holds the English help text as one rich-text string, which helpText returns when the language is
 * English. The text walks through the two modes and their inputs, and gives the condition factor
 * tables and the interval, volume and feed-rate equations with worked figures. It also covers the
 * input limits behind a "-" result, the keys, and the catalogue files and their line formats.
 * Nothing is computed here: the formulas and numbers are only words the help window shows, so a
 * change to a calculation elsewhere does not change them.
 */
#include "aux_windows/help_text.h"

namespace quenra {

// Captions of the main window are quoted as the window shows them in English.
QString englishHelpText()
{
    // The raw string literal needs no escaping of quotes or backslashes, and its symbols are
    // written as HTML entities. Its leading and trailing line breaks are whitespace that rich text
    // collapses. The volume example uses the same side factor as replenishmentVolume: 47 x 14 =
    // 658, and 658 x 0.005 = 3.29 ml. The interval example follows its formula step by step: 30
    // 426 / 10 = 3042.6, then x 1.2 = 3651.12, then x 10 = 36 511.2, then / 8 = 4563.9, rounded
    // down to 4563.
    return QString::fromUtf8(R"(
<h3>What quenra Calculation works out</h3>
<p>For a rolling bearing lubricated with grease, it works out how much grease to add each
time (the replenishing volume, ml), how often (the relubricating interval, hours), and how to
set an automatic single-point lubricator so that it supplies that grease: the reference
setting M on its dial (12 to 1 months, or 0.5) and the feed rate it then delivers (ml/day,
ml/mth). It is meant for maintenance engineers. The figures rest on general bearing
statistics: where the machine's maker gives lubrication instructions, follow those first.</p>

<h3>How to use the window</h3>
<ol>
<li>Choose the mode with the picture buttons of the top bar: General Bearing (the bearing
button) or Electric Motor (the motor button).</li>
<li>General Bearing: type the bearing's number into "Bearing No.:". A number found in the
bearing catalogue fills in the type, D, d, B and the lubrication duct. Otherwise choose the
"Bearing type:", type the "Outside diameter (D):", the "Inner diameter (d):" and the
"Bearing width (B):" in mm, and choose the duct: from the side, or directly into the
annular groove.<br>
Electric Motor: choose the bearing series (62XX to 232XX) and the range holding the size
code, the last two digits of the bearing number (6310: "10 ~ 12").</li>
<li>Type the "Rotation speed:" in rpm and the "Working time:" in hours a day (the arrows
beside the box set whole hours).</li>
<li>"Modify working condition" shows the working conditions: temperature, contamination,
moisture, vibration and shaft orientation. Choose the option that describes the bearing's
place; the options give the condition factor K, shown beside "K:". To use a K of your own,
tick "Adjusted K" and type it.</li>
<li>Choose the "Lubricator:". For one that is not in the list, choose "Other" and type its
capacity in ml into the box beside the list.</li>
</ol>
<p>The results follow the inputs as you type; there is no calculate button. The print
button saves a picture of the window with its working conditions, the parameter sheet, for
printing or saving as PDF. The language buttons switch between English and Traditional
Chinese; the window opens in the language it was closed in.</p>

<h3>The equations</h3>
<p><b>Condition factor.</b> K = type &times; temperature &times; contamination &times;
moisture &times; vibration &times; shaft, each factor that of the option chosen:</p>
<table cellspacing="0" cellpadding="2">
<tr><td>Bearing type</td><td>deep groove ball 10, self-aligning ball 7, cylindrical roller 5,
taper roller 1, spherical roller 1; electric motors always 1</td></tr>
<tr><td>Temperature</td><td>below 70 &deg;C 1, 70 to 85 &deg;C 0.5, 85 to 100 &deg;C 0.2,
above 100 &deg;C 0.1</td></tr>
<tr><td>Contamination</td><td>light non-abrasive dust 1, heavy non-abrasive 0.7,
light abrasive 0.4, heavy abrasive 0.2</td></tr>
<tr><td>Moisture</td><td>mostly below 80 % 1, 80 % to 90 % 0.7, occasional condensation 0.4,
occasional water on the housing 0.1</td></tr>
<tr><td>Vibration</td><td>peak below 0.2 ips 1, 0.2 to 0.4 ips 0.6, above 0.4 ips 0.3</td></tr>
<tr><td>Shaft</td><td>horizontal 1, 45&deg; 0.5, vertical 0.3</td></tr>
</table>

<p><b>Interval, General Bearing.</b> A chart built into the program gives the base
interval v for the speed n (rpm) and the bore d (mm):</p>
<p align="center">v(n, d) = 24 &times; (14 000 000 / (n &times; &radic;d) &minus; 4 &times; d),
rounded to whole hours, and 0 where this is below 0.</p>
<p>The chart holds v at 299 speeds from 1 to 99 999 rpm and 45 bores from 0.5 to 1000 mm;
between them v is interpolated in a straight line, first across the bore, then across the
speed. K and the working hours H a day then scale it, and the result is rounded down:</p>
<p align="center">t = (v / 10) &times; K &times; 10 / H hours, rounded down.</p>
<p>For example d = 45 mm at 1450 rpm gives v = 30 426; with K = 1.2 and 8 hours a day,
t = 3042.6 &times; 1.2 &times; 10 / 8 = 4563.9, so 4563 hours.</p>

<p><b>Interval, Electric Motor.</b> A table built into the program gives, for each series
and size, the grease volume in ml and a base interval b for each band of speeds. With the
b of the band the speed falls in:</p>
<p align="center">t = b &times; (10 / H) &times; (K / 10) hours, rounded down.</p>

<p><b>Replenishing volume, General Bearing.</b> From the outside diameter D and the width B
in mm:</p>
<p align="center">G = D &times; B &times; f ml, with f = 0.005 when the grease is filled
from the side, 0.002 when it goes directly into the annular groove.</p>
<p>A 6204 (D = 47, B = 14) filled from the side needs 47 &times; 14 &times; 0.005 = 3.29 ml.
The bore d does not enter the volume.</p>

<p><b>Feed rate and dial setting.</b> With the volume V (ml) and the interval T (hours) the
bearing needs</p>
<p align="center">need = V / T &times; 24 ml a day.</p>
<p>A lubricator of capacity C ml set to M months delivers (C / M) / 30 ml a day. The
reference setting is the longest of M = 12, 11, &hellip;, 1, 0.5 months with
(C / M) / 30 &ge; need; the window shows M, the "Feed rate:" (C / M) / 30 in ml/day and
C / M in ml/mth, and the dial turned to M. For example 3.29 ml every 4563 hours needs
0.0173 ml a day; a 120 ml lubricator at 12 months delivers 0.33 ml a day, so M = 12.</p>

<h3>When a result shows "-"</h3>
<p>"-" means that a result cannot be worked out from the inputs as they stand. The line at
the bottom of the window says which input stops a result and what it needs. The inputs
need:</p>
<ul>
<li>bore d from 0.5 to below 1000 mm, and D larger than d;</li>
<li>speed from 1 to 99 998 rpm;</li>
<li>working hours above 0, up to 24 a day (more is taken as 24);</li>
<li>D, B and the lubricator's capacity written as plain numbers.</li>
</ul>
<p>A box turns amber when its text is read only in part, or not at all: "1,450" as the
speed is read as 1, and "250ml" as a capacity is no number. Its tooltip says what was
read. Write plain numbers with "." as the decimal point and the amber goes.</p>

<h3>Keys</h3>
<table cellspacing="0" cellpadding="2">
<tr><td>Tab, Shift+Tab</td><td>next or previous control</td></tr>
<tr><td>Space, Enter</td><td>press the focused button or picture button</td></tr>
<tr><td>Arrow keys</td><td>choose another option within a group</td></tr>
<tr><td>F1</td><td>this information</td></tr>
<tr><td>Ctrl+P</td><td>parameter sheet; there Ctrl+P prints and Ctrl+S saves a PDF</td></tr>
<tr><td>Ctrl+1, Ctrl+2</td><td>General Bearing, Electric Motor</td></tr>
<tr><td>Ctrl+Shift+E, Ctrl+Shift+C</td><td>English, Traditional Chinese</td></tr>
<tr><td>Ctrl+Q</td><td>close the program</td></tr>
<tr><td>Esc</td><td>close this window, the enlarged picture or the parameter sheet</td></tr>
</table>

<h3>The catalogues</h3>
<p>The program reads the lubricator catalogue Lubricator.db, the bearing catalogue
Bearingspec.db and the picture folder device/ from the folder named by
<code>quenra --catalogue DIR</code>; without it, from the current folder when that holds
them, else from your own copy in ~/.local/share/quenra ($XDG_DATA_HOME/quenra), which the
first start fills with the sample catalogue. <code>quenra --lang en</code> or
<code>--lang zh</code> chooses the language for one run.</p>
<p><b>Adding a bearing:</b> add a line <code>number,type,D,d,B,duct</code> to
Bearingspec.db, for example <code>6204,1,47,20,14,1</code>. The type is 1 deep groove ball,
2 self-aligning ball, 3 cylindrical roller, 4 taper roller or 5 spherical roller bearing;
D, d and B are in mm; the duct is 1 for filling from the side, 2 for the annular groove.
A lubricator is a line <code>name,capacity</code> in Lubricator.db, with its picture
device/<i>name</i>.jpg. Lines starting with # are comments. The catalogues are read at the
start: start the program again to see the new line.</p>
)");
}

} // namespace quenra
