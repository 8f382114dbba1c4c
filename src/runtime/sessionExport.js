// The session's export: the answers go to the desktop shell, which asks the user
// where to save them as a CSV file, writes it and says how it went. That answer
// comes back as the intent `exportFinished`. Only WebKitGTK 2.40 and later let
// the shell answer a page's message; elsewhere the export is unavailable and
// says so.
import { postToShell } from './shellMessages.js';

const HANDLER_NAME = 'sessionExport';
const MESSAGE_KIND = 'sessionCsv';
const OUTCOMES = ['saved', 'cancelled', 'failed'];
// The file's header and result words, in the language the command names
// (the page's); French, the page's first language, otherwise.
const PAGE_LANGUAGE = 'fr';

export const EXPORT_UNAVAILABLE =
  "Impossible d'enregistrer le fichier : l'export demande WebKitGTK 2.40 ou plus récent.";
export const EXPORT_NO_ANSWER = "Impossible d'enregistrer le fichier : le programme n'a pas répondu.";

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

  function exportSession({ rows, language = PAGE_LANGUAGE }) {
    postToShell({
      webkit,
      handlerName: HANDLER_NAME,
      message: { kind: MESSAGE_KIND, language, rows },
      onReply: (reply) => {
        if (!isReply(reply)) throw new Error(`réponse inattendue : ${JSON.stringify(reply)}`);
        finish(reply.outcome, reply.message);
      },
      onUnavailable: () => finish('failed', EXPORT_UNAVAILABLE),
      onFailure: (error) => {
        logError('Erreur export:', error);
        finish('failed', EXPORT_NO_ANSWER);
      },
    });
  }

  return { exportSession };
}
