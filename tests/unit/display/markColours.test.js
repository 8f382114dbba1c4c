// The right, octave and wrong marks, on the neck, in the score table, in the
// session's picture, on the staff and in the plot of answer times, as eyes without red
// or without green cone see them: their colours, read from the style sheets and the
// plot, stay apart once simulated, and each mark carries a symbol or shape of its own
// besides.
//
// The simulation is the physiologically based model of G. M. Machado, M. M. Oliveira
// and L. A. F. Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency", IEEE Transactions on Visualization and Computer Graphics 15(6), 2009:
// its matrices for protanopia and deuteranopia at severity 1.0, applied to linear sRGB.
// Colours are then compared in CIELAB (D65) by their distance ΔE*ab.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { filterChainColour } from './filterChain.js';
import { OUTCOME_COLOURS, timePlotSvg } from '../../../src/display/timePlot.js';
import { FR } from '../../../src/texts/fr.js';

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
// The lower band's gradient behind the staff's heads, from the highest head to
// the lowest (read from the window): the half-transparent octave answer shows it through.
const UNDER_STAFF = [
  [0xff, 0xe3, 0x95],
  [0xff, 0xd9, 0x82],
];
const WHITE = [255, 255, 255];
const background = (sheet, selector, under) => parseColour(declared(css(sheet), selector, 'background'), under);
// The flat colour a filter chain paints, laid over `under`.
function filtered(sheet, selector, under) {
  const { rgb, alpha } = filterChainColour(declared(css(sheet), selector, 'filter'));
  return rgb.map((channel, index) => channel * alpha + under[index] * (1 - alpha));
}
const symbolsOf = (sheet, selectors) => selectors.map((selector) => declared(css(sheet), `${selector}::after`, 'content'));

// Each set: its three marks, their fills over each background they lie on,
// and the symbol or shape each carries.
const MARK_SETS = [
  {
    where: 'the neck',
    marks: ['active', 'partial', 'wrong'].map((mark) => `#fretboard .fret-button.${mark}`),
    fill: (selector, under) => background('fingerboard/fretboard.css', selector, under),
    symbols: (marks) => symbolsOf('fingerboard/fretboard.css', marks),
  },
  {
    where: 'the score table',
    marks: ['correct', 'partial', 'wrong'].map((mark) => `.score-cell.${mark}`),
    unders: [CREAM],
    fill: (selector, under) => background('display/scorePanel.css', selector, under),
    symbols: (marks) => symbolsOf('display/scorePanel.css', marks),
  },
  {
    where: "the session's picture",
    marks: ['bilan-fast', 'bilan-slow', 'bilan-missed'].map((mark) => `#fretboard .fret-button.${mark}`),
    fill: (selector, under) => background('fingerboard/fretboard.css', selector, under),
    symbols: (marks) => symbolsOf('fingerboard/fretboard.css', marks),
  },
  {
    where: "the staff's answer",
    marks: ['correct', 'partial', 'wrong'],
    unders: UNDER_STAFF,
    // The octave answer is the right answer's green at half opacity: without red
    // cones the two come closer than any other pair here (ΔE about 6 over the
    // band's darker end, 7 over its lighter). The sign beside each head, ✓ or 8,
    // tells them apart.
    closer: { vision: 'protanopia', marks: ['correct', 'partial'], least: 5.5 },
    fill: (result, under) => filtered('display/staff.css', `.staff-note-${result}`, under),
    symbols: (marks) => symbolsOf('display/staff.css', marks.map((result) => `.staff-answer-mark.${result}`)),
  },
  {
    where: 'the plot of answer times',
    marks: ['fast', 'slow', 'missed'],
    fill: (outcome) => parseColour(OUTCOME_COLOURS[outcome]),
    symbols: plotSigns,
  },
];

// The sign drawn over each outcome's dot in the plot, its place left out.
function plotSigns(outcomes) {
  const svg = timePlotSvg(FR, outcomes.map((outcome, index) => ({ milliseconds: 1000 * (index + 1), outcome })));
  const dots = svg.split('<circle ').slice(1);
  return dots.map((dot) => [...dot.matchAll(/<path class="([^"]+)" transform="[^"]*" d="([^"]+)"\/>/g)].map((path) => `${path[1]} ${path[2]}`).join(' '));
}

describe('the marks seen without red or green cones', () => {
  for (const { where, marks, unders = [WHITE], fill, symbols, closer } of MARK_SETS) {
    const least = (vision, one, other) =>
      closer?.vision === vision && closer.marks.includes(one) && closer.marks.includes(other) ? closer.least : LEAST_DISTANCE;
    for (const [vision, matrix] of Object.entries(SIMULATIONS)) {
      it(`keeps the three marks of ${where} apart with ${vision}`, () => {
        for (const under of unders) {
          const seen = marks.map((mark) => lab(simulated(fill(mark, under), matrix)));
          for (let one = 0; one < seen.length; one++) {
            for (let other = one + 1; other < seen.length; other++) {
              const apart = distance(seen[one], seen[other]);
              const wanted = least(vision, marks[one], marks[other]);
              assert.ok(apart >= wanted, `${marks[one]} and ${marks[other]} over ${under}: ΔE ${apart.toFixed(1)}`);
            }
          }
        }
      });
    }

    it(`gives each mark of ${where} a symbol of its own`, () => {
      const signs = symbols(marks);
      assert.equal(new Set(signs).size, marks.length, signs.join(' | '));
      for (const sign of signs) assert.match(sign, /^"\S+"$|^plot-sign-\S+ \S/);
    });
  }
});
