// What the session files' effects are handed in place of the desktop shell: the
// page's window.webkit with one message handler, answering each message with
// `answer(message)`, every message posted kept; a row of the export as the
// shell takes it; and a wait for every promise callback to run.
export function fakeWebkit(handlerName, answer) {
  const posted = [];
  const webkit = {
    messageHandlers: {
      [handlerName]: {
        postMessage(message) {
          posted.push(message);
          return answer(message);
        },
      },
    },
  };
  return { webkit, posted };
}

export const EXPORT_ROW = Object.freeze({
  date: '2025-03-07',
  time: '14:03:07',
  drill: 'score',
  instrument: 'guitare',
  tuning: 'E2 A2 D3 G3 B3 E4',
  capo: 0,
  string: 3,
  fret: 5,
  asked: 'C4',
  answered: 'C#4',
  result: 'wrong',
  points: 0,
  milliseconds: 2350,
});

// Every promise callback of an effect runs before the next macrotask.
export const settle = () => new Promise((resolve) => setImmediate(resolve));
