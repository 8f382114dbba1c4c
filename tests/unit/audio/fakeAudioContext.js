// A recording stand-in for a Web Audio context: nodes keep their settings,
// automation events and connections so a test can read the graph.

class FakeParam {
  constructor(value) {
    this.value = value;
    this.events = [];
  }

  setValueAtTime(value, time) {
    this.events.push({ method: 'setValueAtTime', value, time });
  }

  linearRampToValueAtTime(value, time) {
    this.events.push({ method: 'linearRampToValueAtTime', value, time });
  }

  exponentialRampToValueAtTime(value, time) {
    this.events.push({ method: 'exponentialRampToValueAtTime', value, time });
  }
}

class FakeNode {
  constructor(kind, params = {}) {
    this.kind = kind;
    this.outputs = [];
    Object.assign(this, params);
  }

  connect(destination) {
    this.outputs.push(destination);
  }
}

// What the stand-in decodes any file into: a buffer of two channels at 1000 Hz
// that falls silent after its first 0.75 s (the right channel sounds longest),
// then lasts 0.25 s more.
export function decodedBuffer(bytes) {
  const left = new Float32Array(1000);
  const right = new Float32Array(1000);
  left.fill(0.5, 0, 600);
  right.fill(-0.001, 0, 750);
  return {
    decodedFrom: bytes,
    sampleRate: 1000,
    numberOfChannels: 2,
    getChannelData: (channel) => [left, right][channel],
  };
}

// `resume` answers with what the test puts in `resumeAnswer` (a promise);
// by default it resolves at once and the context runs from then on.
export class FakeAudioContext {
  static created = [];

  constructor(options) {
    FakeAudioContext.created.push(this);
    this.options = options;
    this.state = 'suspended';
    this.currentTime = 0;
    this.destination = new FakeNode('destination');
    this.nodes = [];
    this.resumeCount = 0;
    this.resumeAnswer = null;
    // What decodeAudioData was given; `decodeAnswer(bytes)` may replace its promise.
    this.decoded = [];
    this.decodeAnswer = null;
  }

  decodeAudioData(bytes) {
    this.decoded.push(bytes);
    if (this.decodeAnswer) return this.decodeAnswer(bytes);
    return Promise.resolve(decodedBuffer(bytes));
  }

  resume() {
    this.resumeCount += 1;
    if (this.resumeAnswer) return this.resumeAnswer;
    this.state = 'running';
    return Promise.resolve();
  }

  track(node) {
    this.nodes.push(node);
    return node;
  }

  createGain() {
    return this.track(new FakeNode('gain', { gain: new FakeParam(1) }));
  }

  createBiquadFilter() {
    return this.track(
      new FakeNode('filter', { type: 'lowpass', Q: new FakeParam(1), frequency: new FakeParam(350) }),
    );
  }

  createOscillator() {
    return this.track(
      new FakeNode('oscillator', {
        type: 'sine',
        frequency: new FakeParam(440),
        start(time) {
          this.startTime = time;
        },
        stop(time) {
          this.stopTime = time;
        },
      }),
    );
  }

  createBufferSource() {
    return this.track(
      new FakeNode('bufferSource', {
        buffer: null,
        starts: [],
        start(...times) {
          this.starts.push(times);
        },
      }),
    );
  }
}
