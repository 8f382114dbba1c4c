// A recording stand-in for the Web Audio output context: nodes keep their
// settings, automation events and connections so a test can read the graph.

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
}
