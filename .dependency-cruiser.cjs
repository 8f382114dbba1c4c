// The page's layers (docs/architecture.md): the model, the update, the views,
// the effects, the texts they word things with and the one entry that wires them.
const MODEL = '^src/(music|practice/rules|pitch)/';
const UPDATE = '^src/practice/(?!rules/)';
const VIEWS = '^src/(fingerboard|display|controls)/';
const EFFECTS = '^src/(audio|runtime)/';
const TEXTS = '^src/texts/';
const ENTRY = '^src/(main|views)\\.js$';

module.exports = {
  forbidden: [
    {
      name: 'no-circular',
      severity: 'error',
      comment: 'No module may reach itself again through its imports.',
      from: {},
      to: { circular: true },
    },
    {
      name: 'model-is-pure',
      severity: 'error',
      comment: 'The model imports only the model: nothing of the page, the state or the audio graph.',
      from: { path: MODEL },
      to: { pathNot: MODEL },
    },
    {
      name: 'update-is-pure',
      severity: 'error',
      comment: 'The update reads the state and the model only: no view, no effect, no text, no loop.',
      from: { path: UPDATE },
      to: { path: `${VIEWS}|${EFFECTS}|${TEXTS}|${ENTRY}` },
    },
    {
      name: 'views-only-render',
      severity: 'error',
      comment: 'Views render their slice and report intents: no rules, state, update, effects or loop.',
      from: { path: VIEWS },
      to: { path: `^src/(practice|audio|runtime)/|${ENTRY}` },
    },
    {
      name: 'effects-obey-commands',
      severity: 'error',
      comment: 'Effects carry out commands with what they are handed: no state, update, rules or views.',
      from: { path: EFFECTS },
      to: { path: `^src/practice/|${VIEWS}|${ENTRY}` },
    },
    {
      name: 'texts-are-words',
      severity: 'error',
      comment: 'The catalogs hold words and how to write them: they import only one another.',
      from: { path: TEXTS },
      to: { pathNot: TEXTS },
    },
    {
      name: 'not-to-unresolvable',
      severity: 'error',
      from: {},
      to: { couldNotResolve: true },
    },
  ],
  options: {
    doNotFollow: { path: 'node_modules' },
    exclude: { path: '\\.css$' },
    moduleSystems: ['es6'],
  },
};
