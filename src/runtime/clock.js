// The page's clock, handed to the loop: a monotonic time in milliseconds for
// measuring answer times, and the local time of day the export writes.
const twoDigits = (value) => String(value).padStart(2, '0');

// "HH:MM:SS" in the local time zone.
export function timeOfDay(date) {
  return [date.getHours(), date.getMinutes(), date.getSeconds()].map(twoDigits).join(':');
}

// `now`: a monotonic clock (performance.now); `currentDate`: today's Date.
export function createClock({ now, currentDate }) {
  return { now, timeOfDay: () => timeOfDay(currentDate()) };
}
