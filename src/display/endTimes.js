// Under the end message, once a series is over: the mean and the slowest of
// its answer times, with the note the slowest answer was for.
import './endMessage.css';
import { textsOf } from '../texts/catalog.js';
import { plainNoteName } from './answerText.js';
import { whenSliceChanges } from './whenSliceChanges.js';

// Between the end message's box and this one.
const GAP_PX = 8;

// Two parts, the line breaking between them rather than inside the first.
export function endTimesHtml(texts, { meanMs, slowestMs, slowestRow, slowestSpelling, notation }) {
  const slowest = texts.slowestOn(texts.seconds(slowestMs), plainNoteName(slowestRow, notation, slowestSpelling));
  const mean = texts.labelled(texts.meanTime, texts.seconds(meanMs));
  return `<span class="end-times-part">${mean} —</span> <span class="end-times-part">${texts.labelled(texts.slowest, slowest)}</span>`;
}

export function createEndTimes(document) {
  const times = document.getElementById('endGameTimes');
  const message = document.getElementById('endGameMessage');

  // The end message is centred on the staff area and its height follows its
  // text: this box goes just under it.
  function render(slice) {
    times.style.display = slice.shown ? 'block' : 'none';
    if (!slice.shown) return;
    times.innerHTML = endTimesHtml(textsOf(slice.language), slice);
    times.style.top = `${message.offsetTop + message.offsetHeight / 2 + GAP_PX}px`;
  }

  return { render: whenSliceChanges(render) };
}
