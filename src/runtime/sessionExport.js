// The session's export: the answers go to the desktop shell, which asks the user
// where to save them as a CSV file, writes it and says how it went. That answer
// comes back as the intent `exportFinished`, with the shell's message. Only
// WebKitGTK 2.40 and later let the shell answer a page's message; elsewhere the
// export is unavailable, and the intent says so by its reason, which the page
// words in its own language.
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
  const fail = (reason) => dispatch({ type: 'exportFinished', outcome: 'failed', reason });

  function exportSession({ rows }) {
    const handler = webkit?.messageHandlers?.[HANDLER_NAME];
    if (!handler) {
      fail('unavailable');
      return;
    }
    // Promise.resolve().then: a handler that throws at once is answered like one that rejects.
    Promise.resolve()
      .then(() => handler.postMessage({ kind: MESSAGE_KIND, rows }))
      .then((reply) => {
        if (!isReply(reply)) throw new Error(`réponse inattendue : ${JSON.stringify(reply)}`);
        finish(reply.outcome, reply.message);
      })
      .catch((error) => {
        logError('Erreur export:', error);
        fail('noAnswer');
      });
  }

  return { exportSession };
}
