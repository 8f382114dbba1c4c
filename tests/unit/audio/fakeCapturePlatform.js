// Stand-ins for what the microphone capture asks of the platform: capture
// contexts and their nodes, streams whose tracks can be stopped, a request
// the test answers when it chooses, timers and the page's reactions, all
// recorded in one list of events so a test can read their order.

class FakeTrack {
  constructor() {
    this.readyState = 'live';
  }

  stop() {
    this.readyState = 'ended';
  }
}

export class FakeStream {
  constructor(trackCount = 1) {
    this.tracks = Array.from({ length: trackCount }, () => new FakeTrack());
  }

  getTracks() {
    return this.tracks;
  }

  get released() {
    return this.tracks.every((track) => track.readyState === 'ended');
  }
}

class FakeNode {
  constructor(kind, events) {
    this.kind = kind;
    this.events = events;
    this.outputs = [];
  }

  // Outputs are listed as connected; a splitter's by output number.
  connect(destination, output = 0) {
    if (this.kind === 'splitter') this.outputs[output] = destination;
    else this.outputs.push(destination);
  }

  disconnect() {
    this.events.push(`disconnect ${this.kind}`);
    this.outputs = [];
  }
}

class FakeCaptureContext {
  constructor(platform) {
    this.platform = platform;
    this.sampleRate = platform.sampleRate;
    this.state = 'running';
    this.source = null;
    this.splitter = null;
    this.analysers = [];
  }

  createMediaStreamSource(stream) {
    if (this.platform.failSourceNode) throw new Error('source node refused');
    this.source = new FakeNode('source', this.platform.events);
    this.source.stream = stream;
    return this.source;
  }

  createChannelSplitter(outputs) {
    this.splitter = new FakeNode('splitter', this.platform.events);
    this.splitter.numberOfOutputs = outputs;
    return this.splitter;
  }

  createAnalyser() {
    const analyser = new FakeNode('analyser', this.platform.events);
    // As on the platform, a window that is not a power of two from 32 to
    // 32768 samples is refused.
    let fftSize = 2048;
    Object.defineProperty(analyser, 'fftSize', {
      get: () => fftSize,
      set: (value) => {
        if (!(Number.isInteger(Math.log2(value)) && value >= 32 && value <= 32768)) {
          throw new DOMException(`fftSize ${value}`, 'IndexSizeError');
        }
        fftSize = value;
      },
    });
    // What the channel holds: every sample at this value.
    analyser.level = 0;
    analyser.getFloatTimeDomainData = (samples) => samples.fill(analyser.level);
    this.analysers.push(analyser);
    return analyser;
  }

  close() {
    this.platform.events.push('close context');
    const wasClosed = this.state === 'closed';
    this.state = 'closed';
    return wasClosed ? Promise.reject(new Error('already closed')) : Promise.resolve();
  }
}

// `requests` holds one entry per microphone request, answered by the test
// with `grant(stream)` or `refuse(error)`.
export function createFakePlatform({ sampleRate = 48000, instrument = 'guitare', captureHandler = null } = {}) {
  const platform = {
    captureHandler,
    sampleRate,
    instrument,
    // The window the update gives: the instrument's at the start.
    windowSamples: instrument === 'basse' ? 4096 : 2048,
    detectionIntervalMs: 60,
    chosenInput: '',
    failSourceNode: false,
    failContext: false,
    events: [],
    contexts: [],
    requests: [],
    timers: new Map(),
    ticks: [],
    nextTimer: 1,

    createAudioContext() {
      if (platform.failContext) throw new Error('no audio context');
      const context = new FakeCaptureContext(platform);
      platform.contexts.push(context);
      return context;
    },
    requestStream(constraints) {
      return new Promise((resolve, reject) => {
        platform.requests.push({
          constraints,
          grant: (stream = new FakeStream()) => resolve(stream),
          refuse: reject,
        });
      });
    },
    setInterval(callback, ms) {
      const handle = platform.nextTimer++;
      platform.timers.set(handle, { callback, ms });
      return handle;
    },
    clearInterval(handle) {
      platform.events.push('clear timer');
      platform.timers.delete(handle);
    },
    log: (...parts) => platform.events.push(parts.join(' ')),
    logError: (...parts) => platform.events.push(parts),
    windowLength: () => platform.windowSamples,
    input: () => platform.chosenInput,
    detectionInterval: () => platform.detectionIntervalMs,
    tick: (analyser, rate) => platform.ticks.push({ analyser, rate }),
    failed: ({ reason, sampleRate }) =>
      platform.events.push(['failed', reason, sampleRate].filter((part) => part !== undefined).join(' ')),
    // What the shell says of the sound server reaches the listener registered here.
    soundServerListener: null,
    onSoundServer(listener) {
      platform.soundServerListener = listener;
    },
    // The inputs the shell lists reach the listener registered here.
    inputsListener: null,
    onMicrophoneInputs(listener) {
      platform.inputsListener = listener;
    },

    // Runs every repeating timer once, as a period going by would, and lets each tick
    // read its window.
    async runTimers() {
      for (const { callback } of [...platform.timers.values()]) callback();
      await settle();
    },
    lastRequest: () => platform.requests.at(-1),
  };
  return platform;
}

// Lets the awaited platform answer reach the capture.
export const settle = () => new Promise((resolve) => setImmediate(resolve));

// A stand-in for the shell's capture (window.webkit.messageHandlers.microphoneCapture):
// every message is recorded, read from its JSON text; an open waits until the test answers it with `grant()` or
// `refuse(reason)`, or a close or another open overtakes it; a read answers with every
// sample of each channel at its level in `levels`, or as the test says in `readAnswer`.
export function createFakeShell({ sampleRate = 44100 } = {}) {
  const shell = {
    messages: [],
    opens: [],
    levels: [0, 0],
    readAnswer: null,
    listening: false,
    // The page posts each message as its JSON text, as it posts to the shell's other handlers.
    postMessage(text) {
      if (typeof text !== 'string') throw new TypeError('a message to the shell is its JSON text');
      const message = JSON.parse(text);
      shell.messages.push(message);
      if (message.kind === 'open') return shell.open();
      if (message.kind === 'read') return Promise.resolve(shell.readAnswer ?? shell.samples(message.frames));
      if (message.kind === 'close') {
        shell.settlePending();
        shell.listening = false;
      }
      return Promise.resolve({ outcome: message.kind === 'input' ? 'moved' : 'closed' });
    },
    open() {
      shell.settlePending();
      return new Promise((resolve) => {
        shell.opens.push({
          settled: false,
          grant(rate = sampleRate) {
            this.settled = true;
            shell.listening = true;
            resolve({ outcome: 'listening', sampleRate: String(rate), channels: '2', input: 'toquelin_mic' });
          },
          refuse(reason) {
            this.settled = true;
            resolve({ outcome: 'failed', reason });
          },
          overtake() {
            this.settled = true;
            resolve({ outcome: 'closed' });
          },
        });
      });
    },
    settlePending() {
      for (const open of shell.opens) if (!open.settled) open.overtake();
    },
    samples(frames) {
      const planar = new Float32Array(frames * shell.levels.length);
      shell.levels.forEach((level, channel) => planar.fill(level, channel * frames, (channel + 1) * frames));
      return {
        outcome: 'samples',
        sampleRate: String(sampleRate),
        channels: String(shell.levels.length),
        samples: Buffer.from(planar.buffer).toString('base64'),
      };
    },
    lastOpen: () => shell.opens.at(-1),
    kinds: () => shell.messages.map((message) => message.kind),
  };
  return shell;
}
