// A message to the desktop shell and its answer. The message goes as the JSON
// text the page makes of it: WebKit carries a string as it is, whereas it
// converts a structured value on its way and loses one nested too deep without
// an answer; the shell reads the text with bounds of its own and answers at
// once when it is beyond them.
export function postToShell({ webkit, handlerName, message, onReply, onUnavailable, onFailure }) {
  const handler = webkit?.messageHandlers?.[handlerName];
  if (!handler) {
    onUnavailable();
    return;
  }
  // Promise.resolve().then: a value that cannot be written and a handler that
  // throws at once are answered like a promise that rejects.
  Promise.resolve()
    .then(() => handler.postMessage(JSON.stringify(message)))
    .then(onReply)
    .catch(onFailure);
}
