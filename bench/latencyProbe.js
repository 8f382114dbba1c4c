// What the latency bench watches inside the page, installed through WebDriver once the page
// is up, before anything is pressed. Every time is the page's wall clock (ms since the
// epoch: performance.timeOrigin + performance.now()), which bench/latencySession.mjs ties to
// its own.
//
// - reads: every analyser read, or every window the shell's capture answered [time, index
//   of the first sound after silence in the window or -1, window length, rate]: the
//   detection tick's reads, and where a pluck's onset sits in the window when it is first
//   seen;
// - names: every change of the free-exploration header cell [time, text], with the start
//   of the next frame [time] and the moment that frame's work is over [time];
// - clicks: [event time, handler time, what was clicked];
// - plays: every game sound started [time, 'buffer', or a media element's address];
// - tones: every oscillator started [time, context time, start time asked] (WebKitGTK's
//   getOutputTimestamp() does not follow the output, so the bench hears for itself);
// - contexts: every audio context made and each change of its state [time, number, state].
export function installProbe(driver) {
  return driver.executeScript(() => {
    const SOUND = 1e-3;
    const probe = { reads: [], names: [], clicks: [], plays: [], tones: [], contexts: [] };
    window.latencyProbe = probe;
    const now = () => performance.timeOrigin + performance.now();

    const onsetIn = (samples) => (Math.abs(samples[0]) < SOUND ? samples.findIndex((x) => Math.abs(x) >= SOUND) : -1);
    const read = AnalyserNode.prototype.getFloatTimeDomainData;
    AnalyserNode.prototype.getFloatTimeDomainData = function watchedRead(samples) {
      read.call(this, samples);
      probe.reads.push([now(), onsetIn(samples), samples.length, this.context.sampleRate]);
    };
    // The shell's own capture: each window it answers, its first channel, as it reaches
    // the page.
    const shell = window.webkit?.messageHandlers?.microphoneCapture;
    if (shell) {
      const post = shell.postMessage.bind(shell);
      shell.postMessage = async (message) => {
        const reply = await post(message);
        // The page posts each message as its JSON text.
        const request = JSON.parse(message);
        if (request.kind === 'read' && reply?.outcome === 'samples') {
          const at = now();
          const binary = atob(reply.samples);
          const bytes = new Uint8Array(request.frames * 4);
          for (let i = 0; i < bytes.length; i++) bytes[i] = binary.charCodeAt(i);
          probe.reads.push([at, onsetIn(new Float32Array(bytes.buffer)), request.frames, Number(reply.sampleRate)]);
        }
        return reply;
      };
    }

    const single = document.getElementById('headerSingle');
    new MutationObserver(() => {
      const entry = { at: now(), text: single.textContent, frame: null, frameDone: null };
      probe.names.push(entry);
      requestAnimationFrame(() => {
        entry.frame = now();
        // Runs once the frame that began here has been produced.
        setTimeout(() => (entry.frameDone = now()), 0);
      });
    }).observe(single, { childList: true, characterData: true, subtree: true });

    document.addEventListener(
      'click',
      (event) => {
        const target = event.target.closest('button');
        const what = target?.dataset.string ? `${target.dataset.string}/${target.dataset.fret}` : target?.id;
        probe.clicks.push([performance.timeOrigin + event.timeStamp, now(), what ?? '']);
      },
      true,
    );

    // A build whose game sounds play through media elements (a baseline from before they
    // were decoded into buffers) is watched there.
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function watchedPlay() {
      probe.plays.push([now(), this.src]);
      return play.call(this);
    };
    const startBuffer = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function watchedStart(...args) {
      probe.plays.push([now(), 'buffer']);
      return startBuffer.apply(this, args);
    };

    const startOscillator = OscillatorNode.prototype.start;
    let lastStart = null;
    OscillatorNode.prototype.start = function watchedStart(when = 0, ...rest) {
      const context = this.context;
      // An answer tone starts two oscillators at the same time: the first stands for both.
      if (when !== lastStart) probe.tones.push([now(), context.currentTime, when]);
      lastStart = when;
      return startOscillator.call(this, when, ...rest);
    };

    const PageAudioContext = window.AudioContext;
    let contexts = 0;
    window.AudioContext = class WatchedAudioContext extends PageAudioContext {
      constructor(...args) {
        super(...args);
        const number = contexts++;
        probe.contexts.push([now(), number, `made ${this.state}, ${this.sampleRate} Hz, base latency ${this.baseLatency}`]);
        this.addEventListener('statechange', () => probe.contexts.push([now(), number, this.state]));
      }
    };
  });
}

// Takes what the probe has gathered so far, leaving it empty.
export function takeProbe(driver) {
  return driver.executeScript(() => {
    const taken = window.latencyProbe;
    const fresh = { reads: [], names: [], clicks: [], plays: [], tones: [], contexts: [] };
    for (const key of Object.keys(fresh)) {
      fresh[key] = taken[key];
      taken[key] = [];
    }
    return fresh;
  });
}

// The page's clock against ours: the reading with the shortest round trip, as the offset to
// add to a page time, and half that round trip as its error.
export async function pageClockOffset(driver, tries = 15) {
  let best = null;
  for (let i = 0; i < tries; i++) {
    const before = performance.timeOrigin + performance.now();
    const page = await driver.executeScript(() => performance.timeOrigin + performance.now());
    const after = performance.timeOrigin + performance.now();
    const error = (after - before) / 2;
    if (!best || error < best.errorMs) best = { offsetMs: (before + after) / 2 - page, errorMs: error };
  }
  return best;
}
