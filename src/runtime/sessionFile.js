// Opening a session file: the desktop shell shows the desktop's open dialog,
// reads the file the user chooses and checks every row, then answers with the
// rows (with the export's field names), with the cancellation, or with why the
// file was refused. Its answer is the JSON text of that reply, which WebKit
// carries far faster than the value of a session of many rows. It comes back
// as the intent `sessionFileOpened`. Like the export, it needs WebKitGTK 2.40
// or later; without it, or without an answer, the page says why in the
// language the command comes with.
import { textsOf } from '../texts/catalog.js';
import { postToShell } from './shellMessages.js';

const HANDLER_NAME = 'sessionFile';
const MESSAGE_KIND = 'openSessionFile';

const isRow = (row) => typeof row === 'object' && row !== null && !Array.isArray(row);

// The shell's reply as the intent's { outcome, rows, message }, or null when it
// is not one of the three it gives.
function openedFile(text) {
  if (typeof text !== 'string') return null;
  const reply = JSON.parse(text);
  if (typeof reply !== 'object' || reply === null) return null;
  const { outcome, rows, message } = reply;
  if (outcome === 'cancelled') return { outcome, rows: [], message: '' };
  if (typeof message !== 'string') return null;
  if (outcome === 'failed') return { outcome, rows: [], message };
  if (outcome === 'opened' && Array.isArray(rows) && rows.every(isRow)) return { outcome, rows, message };
  return null;
}

// `webkit`: the page's window.webkit, absent outside WebKitGTK.
export function createSessionFile({ webkit, dispatch, logError }) {
  const finish = (file) => dispatch({ type: 'sessionFileOpened', ...file });

  function openSessionFile({ language }) {
    const texts = textsOf(language);
    postToShell({
      webkit,
      handlerName: HANDLER_NAME,
      message: { kind: MESSAGE_KIND },
      onReply: (reply) => {
        const file = openedFile(reply);
        if (!file) throw new Error(`réponse inattendue : ${String(reply).slice(0, 200)}`);
        finish(file);
      },
      onUnavailable: () => finish({ outcome: 'failed', rows: [], message: texts.openUnavailable }),
      onFailure: (error) => {
        logError('Erreur ouverture de séance:', error);
        finish({ outcome: 'failed', rows: [], message: texts.openNoAnswer });
      },
    });
  }

  return { openSessionFile };
}
