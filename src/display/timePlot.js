// The plot of the session's answer times, in order, as inline SVG: one dot
// per answer coloured by how it went, joined by a thin line, over the two
// speed goals drawn as dashed lines (3 s, and 2 s for a known note).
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

// The axes with their captions and the two goals, on `scale`; the caption
// at the foot of a plot `height` high.
function frameSvg({ topSeconds, y }, caption, height) {
  const axes =
    `<line class="plot-axis" x1="${MARGIN.left}" y1="${MARGIN.top}" x2="${MARGIN.left}" y2="${y(0)}"/>` +
    `<line class="plot-axis" x1="${MARGIN.left}" y1="${y(0)}" x2="${PLOT_WIDTH - MARGIN.right}" y2="${y(0)}"/>` +
    label(MARGIN.left - 6, y(0) + 4, '0') +
    label(MARGIN.left - 6, MARGIN.top + 4, `${topSeconds}\u00a0s`) +
    label(PLOT_WIDTH - MARGIN.right, height - 6, caption);
  const goals = GOALS.map(
    ({ ms, colour }) =>
      `<line class="plot-goal" x1="${MARGIN.left}" y1="${y(ms)}" x2="${PLOT_WIDTH - MARGIN.right}" y2="${y(ms)}" stroke="${colour}"/>` +
      label(MARGIN.left - 6, y(ms) + 4, `${ms / 1000}\u00a0s`, colour),
  ).join('');
  return axes + goals;
}

// A plot of `marks` (already drawn) named `name`, in its frame with
// `caption`; `below`: room under the time axis for labels of its own.
export function plotSvg({ scale, caption, name, marks, below = 0 }) {
  const height = HEIGHT + below;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${PLOT_WIDTH} ${height}" width="${PLOT_WIDTH}" height="${height}" ` +
    `role="img" aria-label="${name}">${frameSvg(scale, caption, height)}${marks}</svg>`
  );
}

// `points`: { milliseconds, outcome } in session order.
export function timePlotSvg(points) {
  const scale = timeScale(Math.max(...points.map((point) => point.milliseconds)));
  const { y } = scale;
  const x = placesAlong(points.length);
  const radius = points.length > 60 ? 2.5 : 5;
  const path = points.map((point, index) => `${x(index)},${y(point.milliseconds)}`).join(' ');
  const dots = points
    .map(
      (point, index) =>
        `<circle class="plot-dot plot-${point.outcome}" cx="${x(index)}" cy="${y(point.milliseconds)}" r="${radius}" fill="${OUTCOME_COLOURS[point.outcome]}"/>`,
    )
    .join('');
  return plotSvg({
    scale,
    caption: "réponses, dans l'ordre de la séance",
    name: 'Temps de réponse de la séance',
    marks: `<polyline class="plot-line" points="${path}"/>${dots}`,
  });
}
