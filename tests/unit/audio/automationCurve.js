// Value of an AudioParam at a given time from its automation events, as the
// W3C Web Audio definition computes it: a ramp runs from the value and time of
// the event before it; a set value holds until the next event; the last value
// holds forever.
export function valueAt(events, time, defaultValue = 0) {
  let previous = { value: defaultValue, time: 0 };
  for (const event of events) {
    if (time < event.time) {
      const progress = (time - previous.time) / (event.time - previous.time);
      if (event.method === 'linearRampToValueAtTime') {
        return previous.value + (event.value - previous.value) * progress;
      }
      if (event.method === 'exponentialRampToValueAtTime') {
        return previous.value * (event.value / previous.value) ** progress;
      }
      return previous.value;
    }
    previous = event;
  }
  return previous.value;
}
