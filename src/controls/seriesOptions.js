// The series' options in the options panel: its length, a countdown per
// question, targeted review and spaced review. Like the panel's other options
// they are locked while a series runs.
import { whenSliceChanges } from '../display/whenSliceChanges.js';

export function createSeriesOptions(dispatch, document) {
  const element = (id) => document.getElementById(id);
  const length = element('optionSeriesLength');
  const countdown = element('optionCountdown');
  const review = element('optionTargetedReview');
  const spaced = element('optionSpacedReview');

  const choose = (option, select) => () => dispatch({ type: 'setOption', option, value: Number(select.value) });
  const turn = (option, box) => () => dispatch({ type: 'setOption', option, on: box.checked });
  length.addEventListener('change', choose('seriesLength', length));
  countdown.addEventListener('change', choose('countdownSeconds', countdown));
  review.addEventListener('change', turn('targetedReview', review));
  spaced.addEventListener('change', turn('spacedReview', spaced));

  // `seriesLength` 0: without end; `countdownSeconds` 0: no countdown.
  function render({ seriesLength, countdownSeconds, targetedReview, spacedReview, locked }) {
    length.value = String(seriesLength);
    countdown.value = String(countdownSeconds);
    review.checked = targetedReview;
    spaced.checked = spacedReview;
    for (const control of [length, countdown, review, spaced]) control.disabled = locked;
  }

  return { render: whenSliceChanges(render) };
}
