// Empties the score record and every score cell, whenever a game is started,
// restarted or left.
import { clearScoreCells } from '../display/scoreTable.js';
import { clearScoreRecord } from './gameRules.js';
import { state } from './state.js';

export function resetScore() {
  clearScoreRecord(state);
  clearScoreCells();
}
