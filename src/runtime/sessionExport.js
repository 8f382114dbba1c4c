// The session's export: the answers go to the desktop shell, which asks the user
// where to save them as a CSV file, writes it and says how it went. That answer
// comes back as the intent `exportFinished`, with the shell's message, or with
// the page's own when no shell took the answers: only WebKitGTK 2.40 and later
// let the shell answer a page's message. The page's messages, and the file's
// header and result words, are in the language the command comes with.
import { textsOf } from '../texts/catalog.js';
import { postToShell } from './shellMessages.js';

const HANDLER_NAME = 'sessionExport';
const MESSAGE_KIND = 'sessionCsv';
const OUTCOMES = ['saved', 'cancelled', 'failed'];

function isReply(reply) {
  return (
    typeof reply === 'object' &&
    reply !== null &&
    OUTCOMES.includes(reply.outcome) &&
    typeof reply.message === 'string'
  );
}

// `webkit`: the page's window.webkit, absent outside WebKitGTK.
export function createSessionExport({ webkit, dispatch, logError }) {
  const finish = (outcome, message) => dispatch({ type: 'exportFinished', outcome, message });

  function exportSession({ rows, language }) {
    const texts = textsOf(language);
    postToShell({
      webkit,
      handlerName: HANDLER_NAME,
      message: { kind: MESSAGE_KIND, language, rows },
      onReply: (reply) => {
        if (!isReply(reply)) throw new Error(`réponse inattendue : ${JSON.stringify(reply)}`);
        finish(reply.outcome, reply.message);
      },
      onUnavailable: () => finish('failed', texts.exportUnavailable),
      onFailure: (error) => {
        logError('Erreur export:', error);
        finish('failed', texts.exportNoAnswer);
      },
    });
  }

  return { exportSession };
}
