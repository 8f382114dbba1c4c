// The series' options in the options panel: its length, a countdown per
// question and targeted review. Like the panel's other options they are
// locked while a series runs.
import { whenSliceChanges } from '../display/whenSliceChanges.js';

export function createSeriesOptions(dispatch, document) {
  const element = (id) => document.getElementById(id);
  const length = element('optionSeriesLength');
  const countdown = element('optionCountdown');
  const review = element('optionTargetedReview');

  const choose = (option, select) => () => dispatch({ type: 'setOption', option, value: Number(select.value) });
  length.addEventListener('change', choose('seriesLength', length));
  countdown.addEventListener('change', choose('countdownSeconds', countdown));
  review.addEventListener('change', () => dispatch({ type: 'setOption', option: 'targetedReview', on: review.checked }));

  // `seriesLength` 0: without end; `countdownSeconds` 0: no countdown.
  function render({ seriesLength, countdownSeconds, targetedReview, locked }) {
    length.value = String(seriesLength);
    countdown.value = String(countdownSeconds);
    review.checked = targetedReview;
    for (const control of [length, countdown, review]) control.disabled = locked;
  }

  return { render: whenSliceChanges(render) };
}
