// The plot of the learner's sessions, oldest first, as inline SVG: one mark
// per session at its median answer time, joined by a thin line, over the
// two speed goals; each mark says under the pointer its day, its answers and
// how they went, and this session's is ringed. The days are written under
// the marks, the first and the last alone when there are many.
import { LEARNER_TEXTS } from './learnerTexts.js';
import { OUTCOME_COLOURS, PLOT_WIDTH, placesAlong, plotSvg, timeScale } from './timePlot.js';

const MOST_DAYS_WRITTEN = 8;
// The days' row, under the time axis and above the caption.
const DAYS_ROW = 14;
const DAY_LABEL_DROP = 13;
// Half a day's label: the last one stays inside the plot.
const DAY_HALF_WIDTH = 15;

// "2025-03-07" → "07/03".
const shortDay = (date) => `${date.slice(8, 10)}/${date.slice(5, 7)}`;

const dayLabel = (x, y, date) =>
  `<text class="plot-label plot-day" x="${Math.min(x, PLOT_WIDTH - DAY_HALF_WIDTH)}" y="${y + DAY_LABEL_DROP}" ` +
  `text-anchor="middle">${shortDay(date)}</text>`;

// `sessions`: { date, current, count, medianMs, rightFirstShare, speed }, oldest
// first; a session without a time of its own (its countdowns all ran out) has no mark.
export function sessionPlotSvg(sessions) {
  const timed = sessions.filter((session) => session.medianMs !== null);
  const scale = timeScale(Math.max(...timed.map((session) => session.medianMs)));
  const { y } = scale;
  const x = placesAlong(timed.length);
  const path = timed.map((session, index) => `${x(index)},${y(session.medianMs)}`).join(' ');
  const written = (index) => timed.length <= MOST_DAYS_WRITTEN || index === 0 || index === timed.length - 1;
  const marks = timed
    .map((session, index) => {
      const place = `cx="${x(index)}" cy="${y(session.medianMs)}"`;
      const ring = session.current ? `<circle class="plot-current" ${place} r="8"/>` : '';
      const dot =
        `<circle class="plot-dot plot-${session.speed}" ${place} r="5" fill="${OUTCOME_COLOURS[session.speed]}">` +
        `<title>${LEARNER_TEXTS.sessionMark(session)}</title></circle>`;
      return ring + dot + (written(index) ? dayLabel(x(index), y(0), session.date) : '');
    })
    .join('');
  return plotSvg({
    scale,
    caption: LEARNER_TEXTS.plotCaption,
    name: LEARNER_TEXTS.plotName,
    marks: `<polyline class="plot-line" points="${path}"/>${marks}`,
    below: DAYS_ROW,
  });
}
