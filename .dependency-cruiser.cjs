// The page's layers (docs/architecture.md): the model, the state, the
// controller, the effects, the views and the one entry that wires them.
const MODEL = '^src/(music|practice/rules|audio/pitch)/';
const VIEWS = '^src/(fingerboard|display|controls)/';
const EFFECTS = '^src/audio/(?!pitch/)';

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
      name: 'views-only-render',
      severity: 'error',
      comment: 'Views render and report intents: no rules, state, controller or audio.',
      from: { path: VIEWS },
      to: { path: '^src/(practice|audio)/' },
    },
    {
      name: 'model-is-pure',
      severity: 'error',
      comment: 'The model imports only the model: nothing of the page, the state or the audio graph.',
      from: { path: MODEL },
      to: { pathNot: MODEL },
    },
    {
      name: 'controller-is-handed-views-and-effects',
      severity: 'error',
      comment: 'The controller and the state reach the views and effects only through what main.js hands in.',
      from: { path: '^src/practice/' },
      to: { path: `${VIEWS}|${EFFECTS}|^src/main\\.js$` },
    },
    {
      name: 'effects-stay-effects',
      severity: 'error',
      comment: 'Effects read the state at most; they never drive the views or the controller.',
      from: { path: EFFECTS },
      to: { path: `${VIEWS}|^src/practice/(?!state\\.js$|rules/)` },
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
