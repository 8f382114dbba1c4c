// The right, octave and wrong marks, on the neck, in the score table and in the
// session's picture, as eyes without red or without green cone see them: their colours,
// read from the style sheets, stay apart once simulated, and each mark carries a symbol
// of its own besides.
//
// The simulation is the physiologically based model of G. M. Machado, M. M. Oliveira
// and L. A. F. Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency", IEEE Transactions on Visualization and Computer Graphics 15(6), 2009:
// its matrices for protanopia and deuteranopia at severity 1.0, applied to linear sRGB.
// Colours are then compared in CIELAB (D65) by their distance ΔE*ab.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

const SRC = new URL('../../../src/', import.meta.url);
const css = (file) => readFileSync(new URL(file, SRC), 'utf8');

const SIMULATIONS = {
  'normal vision': null,
  protanopia: [
    [0.152286, 1.052583, -0.204868],
    [0.114503, 0.786281, 0.099216],
    [-0.003882, -0.048116, 1.051998],
  ],
  deuteranopia: [
    [0.367322, 0.860646, -0.227968],
    [0.280085, 0.672501, 0.047413],
    [-0.01182, 0.04294, 0.968881],
  ],
};
// Side by side, two fills this far apart read as two colours, well past the
// just-noticeable difference (about 2.3); the closest simulated pairs are about 9 apart,
// which is why every mark carries its symbol too.
const LEAST_DISTANCE = 8;

const toLinear = (channel) => {
  const c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
};

function lab([r, g, b]) {
  const f = (t) => (t > 216 / 24389 ? Math.cbrt(t) : (24389 / 27 * t + 16) / 116);
  const x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return [116 * y - 16, 500 * (x - y), 200 * (y - z)];
}

function simulated(rgb, matrix) {
  const linear = rgb.map(toLinear);
  if (!matrix) return linear;
  return matrix.map((row) => Math.min(1, Math.max(0, row.reduce((sum, weight, index) => sum + weight * linear[index], 0))));
}

const distance = (one, other) => Math.hypot(...one.map((value, index) => value - other[index]));

// "#13a500", or "rgba(76, 175, 80, 0.5)" laid over `under`.
function parseColour(text, under = [255, 255, 255]) {
  if (text.startsWith('#')) return [1, 3, 5].map((index) => parseInt(text.slice(index, index + 2), 16));
  const [r, g, b, alpha = 1] = text.match(/[\d.]+/g).map(Number);
  return [r, g, b].map((channel, index) => channel * alpha + under[index] * (1 - alpha));
}

// `property` as the first rule naming `selector` (alone or in a list) declares it.
function declared(sheet, selector, property) {
  const escaped = selector.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const rules = sheet.matchAll(new RegExp(`(?:^|\\n|,\\s*)${escaped}\\s*(?:,[^{]*)?\\{([^}]*)\\}`, 'g'));
  for (const [, body] of rules) {
    const value = body.match(new RegExp(`(?:^|;|\\s)${property}\\s*:\\s*([^;]+);`));
    if (value) return value[1].trim();
  }
  assert.fail(`no ${property} for ${selector}`);
}

const CREAM = [0xff, 0xfe, 0xeb];
const MARK_SETS = [
  {
    where: 'the neck',
    sheet: 'fingerboard/fretboard.css',
    marks: ['active', 'partial', 'wrong'].map((mark) => `#fretboard .fret-button.${mark}`),
  },
  {
    where: 'the score table',
    sheet: 'display/scorePanel.css',
    marks: ['correct', 'partial', 'wrong'].map((mark) => `.score-cell.${mark}`),
    under: CREAM,
  },
  {
    where: "the session's picture",
    sheet: 'fingerboard/fretboard.css',
    marks: ['bilan-fast', 'bilan-slow', 'bilan-missed'].map((mark) => `#fretboard .fret-button.${mark}`),
  },
];

describe('the marks seen without red or green cones', () => {
  for (const { where, sheet, marks, under } of MARK_SETS) {
    const fills = marks.map((selector) => parseColour(declared(css(sheet), selector, 'background'), under));
    for (const [vision, matrix] of Object.entries(SIMULATIONS)) {
      it(`keeps the three marks of ${where} apart with ${vision}`, () => {
        const seen = fills.map((fill) => lab(simulated(fill, matrix)));
        for (let one = 0; one < seen.length; one++) {
          for (let other = one + 1; other < seen.length; other++) {
            const apart = distance(seen[one], seen[other]);
            assert.ok(apart >= LEAST_DISTANCE, `${marks[one]} and ${marks[other]}: ΔE ${apart.toFixed(1)}`);
          }
        }
      });
    }

    it(`gives each mark of ${where} a symbol of its own`, () => {
      const symbols = marks.map((selector) => declared(css(sheet), `${selector}::after`, 'content'));
      assert.equal(new Set(symbols).size, marks.length, symbols.join(' '));
      for (const symbol of symbols) assert.match(symbol, /^"\S+"$/);
    });
  }
});
