// The plot of the learner's sessions, oldest first, as inline SVG: one mark
// per session at its median answer time, joined by a thin line, over the
// two speed goals; each mark carries the sign of its speed, as the answers'
// dots do, and says under the pointer its day, its answers and how they
// went, and this session's is ringed. The days are written under the marks,
// the first and the last alone when there are many.
import { PLOT_WIDTH, SIGN_RADIUS, dot, placesAlong, plotSvg, timeScale } from './timePlot.js';

const MOST_DAYS_WRITTEN = 8;
// The days' row, under the time axis and above the caption.
const DAYS_ROW = 14;
const DAY_LABEL_DROP = 13;
// Half a day's label: the last one stays inside the plot.
const DAY_HALF_WIDTH = 15;
const RING_RADIUS = SIGN_RADIUS + 3;

const markTitle = (texts, { date, current, count, medianMs, rightFirstShare }) =>
  texts.sessionMark(date, current, texts.answerCount(count), texts.seconds(medianMs), texts.percent(rightFirstShare));

const dayLabel = (texts, x, y, date) =>
  `<text class="plot-label plot-day" x="${Math.min(x, PLOT_WIDTH - DAY_HALF_WIDTH)}" y="${y + DAY_LABEL_DROP}" ` +
  `text-anchor="middle">${texts.shortDay(date)}</text>`;

// `sessions`: { date, current, count, medianMs, rightFirstShare, speed }, oldest
// first, labelled in the words of `texts`; a session without a time of its
// own (its countdowns all ran out) has no mark.
export function sessionPlotSvg(texts, sessions) {
  const timed = sessions.filter((session) => session.medianMs !== null);
  const scale = timeScale(Math.max(...timed.map((session) => session.medianMs)));
  const { y } = scale;
  const x = placesAlong(timed.length);
  const path = timed.map((session, index) => `${x(index)},${y(session.medianMs)}`).join(' ');
  const written = (index) => timed.length <= MOST_DAYS_WRITTEN || index === 0 || index === timed.length - 1;
  const marks = timed
    .map((session, index) => {
      const [cx, cy] = [x(index), y(session.medianMs)];
      const ring = session.current ? `<circle class="plot-current" cx="${cx}" cy="${cy}" r="${RING_RADIUS}"/>` : '';
      const mark = dot(session.speed, cx, cy, SIGN_RADIUS, markTitle(texts, session));
      return ring + mark + (written(index) ? dayLabel(texts, cx, y(0), session.date) : '');
    })
    .join('');
  return plotSvg(texts, {
    scale,
    caption: texts.sessionsPlotAxis,
    name: texts.sessionsPlotName,
    marks: `<polyline class="plot-line" points="${path}"/>${marks}`,
    below: DAYS_ROW,
  });
}
