// The language the desktop shell gives the page: read once at load, before the first frame,
// from window.toquelinLanguage, then heard at every switch as the event "toquelin-language",
// whose detail is the new language. Each is reported as the intent setLanguage. A page
// outside the shell is given none and stays in French.
export const LANGUAGE_EVENT = 'toquelin-language';

// `launchLanguage`: what the shell set before the page's script ran, or undefined;
// `onSwitch(listener)`: calls `listener` with each language the shell switches to.
export function followShellLanguage({ launchLanguage, onSwitch, dispatch }) {
  const report = (language) => dispatch({ type: 'setLanguage', language });
  if (launchLanguage !== undefined) report(launchLanguage);
  onSwitch(report);
}
