// What the bundler and WebKitGTK give the page beyond the DOM's own types.

// Style sheets are imported for their side effect: the bundler inlines them.
declare module '*.css';

// The shell's message handlers, present only inside the desktop program.
interface Window {
  webkit?: { messageHandlers?: Record<string, { postMessage(message: unknown): Promise<unknown> }> };
  // The language the shell runs in, set before the page's script runs.
  toquelinLanguage?: string;
}
