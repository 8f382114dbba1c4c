// Hands links that ask for a new window (or are clicked with Ctrl or Shift) to the
// system when they point outside: the browser, the mail program, the dialler.
// Runs in its own script world, so only this script can reach the open-address handler.
(() => {
  const SYSTEM_SCHEMES = new Set(['http:', 'https:', 'mailto:', 'tel:']);

  function linkOnPath(event) {
    for (const node of event.composedPath()) {
      if (node.tagName === 'A') return node;
    }
    return null;
  }

  // Bubbling to the window, after the page's own listeners: a click the page has
  // cancelled is seen as cancelled.
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = linkOnPath(event);
    if (!link || !link.getAttribute('href')) return;
    const wantsNewWindow = link.target.toLowerCase() === '_blank';
    if (!wantsNewWindow && !event.ctrlKey && !event.shiftKey) return;
    let address;
    try {
      address = new URL(link.href);
    } catch {
      return;
    }
    if (!SYSTEM_SCHEMES.has(address.protocol)) return;
    event.preventDefault();
    window.webkit.messageHandlers.openAddress.postMessage(address.href);
  });
})();
