// The sensitivity slider (1 to 100) sets the level gate: the higher the
// sensitivity, the quieter the sound that is still analysed.

export const LAUNCH_SENSITIVITY = 50;

// Thresholds in hundred-thousandths: 0.001 at sensitivity 100, 0.1 at 0.
const LOWEST_THRESHOLD_UNITS = 100;
const HIGHEST_THRESHOLD_UNITS = 10000;
const UNITS_PER_ONE = 100000;

// threshold = 0.001 + (100 - s) / 100 * (0.1 - 0.001). Worked in integers and
// divided once, each step gives the double nearest its decimal value (0.07525
// at 25, where the plain formula gives 0.07525000000000001), so the meter's
// colour bounds at 2 and 4 times the threshold fall where they read.
export function sensitivityToThreshold(sensitivity) {
  const spanUnits = HIGHEST_THRESHOLD_UNITS - LOWEST_THRESHOLD_UNITS;
  return (LOWEST_THRESHOLD_UNITS + ((100 - sensitivity) * spanUnits) / 100) / UNITS_PER_ONE;
}
