// The plot of the session's answer times, in order, as inline SVG: one dot
// per answer coloured by how it went and carrying its sign in white, the
// sign its positions carry on the neck and in the legend (✓, ◔, ✗), so that
// colour is not the only one; joined by a thin line, over the two speed
// goals drawn as dashed lines (3 s, and 2 s for a known note). Its frame and
// its dots serve the plot of the learner's sessions too.
export const PLOT_WIDTH = 420;
const HEIGHT = 190;
const MARGIN = Object.freeze({ left: 34, right: 12, top: 12, bottom: 26 });
const GOALS = Object.freeze([
  { ms: 3000, colour: '#d98e00' },
  { ms: 2000, colour: '#2e9e22' },
]);
export const OUTCOME_COLOURS = Object.freeze({ fast: '#2e9e22', slow: '#f2b01e', missed: '#e2542c' });
// The scale reaches at least 4 s, so both goals stand clear of the top, and
// at most 15 s; a longer time is drawn at the top.
const LEAST_TOP_SECONDS = 4;
const MOST_TOP_SECONDS = 15;

const LABEL_COLOUR = '#5b3410';

const round = (value) => Math.round(value * 10) / 10;
const label = (x, y, text, colour = LABEL_COLOUR) =>
  `<text class="plot-label" x="${x}" y="${y}" text-anchor="end" fill="${colour}">${text}</text>`;

// Each outcome's sign, drawn for a dot of radius SIGN_RADIUS and scaled to
// the dot: a tick; a ring filled from twelve to three o'clock, as ◔; a cross.
export const SIGN_RADIUS = 7;
const SIGNS = Object.freeze({
  fast: [{ kind: 'stroke', d: 'M-3.6 0.2L-1.2 2.8L3.6-2.6' }],
  slow: [
    { kind: 'stroke', d: 'M0-3.8A3.8 3.8 0 1 1 0 3.8A3.8 3.8 0 1 1 0-3.8' },
    { kind: 'fill', d: 'M0 0V-3.8A3.8 3.8 0 0 1 3.8 0Z' },
  ],
  missed: [{ kind: 'stroke', d: 'M-2.8-2.8L2.8 2.8M2.8-2.8L-2.8 2.8' }],
});
// Dots grow smaller as they crowd: few answers show their signs large.
const dotRadius = (count) => (count > 60 ? 2.5 : count > 20 ? 5 : SIGN_RADIUS);

// A dot of `outcome` with its sign; `title`, when given, said under the pointer.
export function dot(outcome, cx, cy, radius, title = '') {
  const scale = round(radius / SIGN_RADIUS);
  const sign = SIGNS[outcome]
    .map(({ kind, d }) => `<path class="plot-sign-${kind}" transform="translate(${cx} ${cy}) scale(${scale})" d="${d}"/>`)
    .join('');
  const circle = `<circle class="plot-dot plot-${outcome}" cx="${cx}" cy="${cy}" r="${radius}" fill="${OUTCOME_COLOURS[outcome]}"`;
  return `${circle}${title ? `><title>${title}</title></circle>` : '/>'}${sign}`;
}

// The vertical scale for times up to `longestMs`: its top in seconds and
// the height of a time.
export function timeScale(longestMs) {
  const topSeconds = Math.min(MOST_TOP_SECONDS, Math.max(LEAST_TOP_SECONDS, Math.ceil(longestMs / 1000)));
  const plotHeight = HEIGHT - MARGIN.top - MARGIN.bottom;
  const y = (ms) => round(MARGIN.top + plotHeight * (1 - Math.min(ms, topSeconds * 1000) / (topSeconds * 1000)));
  return { topSeconds, y };
}

// `count` places along the time axis, evenly spread, one alone in the middle.
export function placesAlong(count) {
  const plotWidth = PLOT_WIDTH - MARGIN.left - MARGIN.right;
  const step = count > 1 ? plotWidth / (count - 1) : 0;
  return (index) => round(MARGIN.left + (count > 1 ? index * step : plotWidth / 2));
}

// The axes with their captions and the two goals, on `scale`, in the words
// of `texts`; the caption at the foot of a plot `height` high.
function frameSvg(texts, { topSeconds, y }, caption, height) {
  const axes =
    `<line class="plot-axis" x1="${MARGIN.left}" y1="${MARGIN.top}" x2="${MARGIN.left}" y2="${y(0)}"/>` +
    `<line class="plot-axis" x1="${MARGIN.left}" y1="${y(0)}" x2="${PLOT_WIDTH - MARGIN.right}" y2="${y(0)}"/>` +
    label(MARGIN.left - 6, y(0) + 4, '0') +
    label(MARGIN.left - 6, MARGIN.top + 4, texts.wholeSeconds(topSeconds)) +
    label(PLOT_WIDTH - MARGIN.right, height - 6, caption);
  const goals = GOALS.map(
    ({ ms, colour }) =>
      `<line class="plot-goal" x1="${MARGIN.left}" y1="${y(ms)}" x2="${PLOT_WIDTH - MARGIN.right}" y2="${y(ms)}" stroke="${colour}"/>` +
      label(MARGIN.left - 6, y(ms) + 4, texts.wholeSeconds(ms / 1000), colour),
  ).join('');
  return axes + goals;
}

// A plot of `marks` (already drawn) named `name`, in its frame with
// `caption`; `below`: room under the time axis for labels of its own.
export function plotSvg(texts, { scale, caption, name, marks, below = 0 }) {
  const height = HEIGHT + below;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${PLOT_WIDTH} ${height}" width="${PLOT_WIDTH}" height="${height}" ` +
    `role="img" aria-label="${name}">${frameSvg(texts, scale, caption, height)}${marks}</svg>`
  );
}

// `points`: { milliseconds, outcome } in session order, labelled in the words of `texts`.
export function timePlotSvg(texts, points) {
  const scale = timeScale(Math.max(...points.map((point) => point.milliseconds)));
  const { y } = scale;
  const x = placesAlong(points.length);
  const radius = dotRadius(points.length);
  const path = points.map((point, index) => `${x(index)},${y(point.milliseconds)}`).join(' ');
  const dots = points.map((point, index) => dot(point.outcome, x(index), y(point.milliseconds), radius)).join('');
  return plotSvg(texts, {
    scale,
    caption: texts.plotAxis,
    name: texts.plotName,
    marks: `<polyline class="plot-line" points="${path}"/>${dots}`,
  });
}
