// The page's clock, handed to the loop: a monotonic time in milliseconds for
// measuring answer times, and the local date and time of day the export writes.
const twoDigits = (value) => String(value).padStart(2, '0');

// "HH:MM:SS" in the local time zone.
export function timeOfDay(date) {
  return [date.getHours(), date.getMinutes(), date.getSeconds()].map(twoDigits).join(':');
}

// "YYYY-MM-DD" in the local time zone.
export function localDate(date) {
  return [String(date.getFullYear()).padStart(4, '0'), twoDigits(date.getMonth() + 1), twoDigits(date.getDate())].join('-');
}

// `now`: a monotonic clock (performance.now); `currentDate`: today's Date.
// The date and the time come from one reading, so an answer at midnight is
// not given the time of one day and the date of the next.
export function createClock({ now, currentDate }) {
  return {
    now,
    wallTime: () => {
      const date = currentDate();
      return { date: localDate(date), time: timeOfDay(date) };
    },
  };
}
