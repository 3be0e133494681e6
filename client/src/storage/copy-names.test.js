import assert from 'node:assert/strict';
import { test } from 'node:test';
import { backupName, backupsToRemove, parseBackupName } from './copy-names.js';

test('a copy is named by the local date, with the time for a wholesale replacement', () => {
  const at = new Date(2026, 8, 1, 9, 5, 7);
  assert.equal(backupName(at, false), 'state-2026-09-01.json');
  assert.equal(backupName(at, true), 'state-2026-09-01-090507.json');
});

test('only the names of copies are read as copies, daily ones before the same day\'s timed ones', () => {
  assert.deepEqual(parseBackupName('state-2026-09-21.json'), { date: '2026-09-21', time: '', age: '2026-09-21 0' });
  assert.deepEqual(parseBackupName('state-2026-09-21-235959.json'),
    { date: '2026-09-21', time: '23:59:59', age: '2026-09-21 123:59:59' });
  assert.ok(parseBackupName('state-2026-09-21.json').age < parseBackupName('state-2026-09-21-000000.json').age);
  for (const name of ['state.json', 'state-2026-13-01.json', 'state-2026-00-10.json', 'state-2026-09-32.json',
    'state-2026-09-21-240000.json', 'state-2026-09-21-126000.json', 'state-2026-09-21.json.tmp', 'notes.txt', 'state-26-09-21.json']) {
    assert.equal(parseBackupName(name), null, name);
  }
});

// Every day from `from` to `to` (YYYY-MM-DD, UTC arithmetic) as a daily copy's name.
function dailyCopies(from, to) {
  const names = [];
  for (let t = Date.parse(`${from}T00:00:00Z`); t <= Date.parse(`${to}T00:00:00Z`); t += 86400000) {
    names.push(`state-${new Date(t).toISOString().slice(0, 10)}.json`);
  }
  return names;
}

test('the 30 newest dates stay, and of the older ones the newest copy of each month', () => {
  const names = dailyCopies('2026-01-01', '2026-03-31');
  const removed = new Set(backupsToRemove(names, '2026-03-31'));
  const kept = names.filter((n) => !removed.has(n));
  assert.deepEqual(kept, ['state-2026-01-31.json', 'state-2026-02-28.json', ...dailyCopies('2026-03-01', '2026-03-31')]);
});

test('a date\'s daily and timed copies count as one date and stay together', () => {
  const names = [...dailyCopies('2026-03-01', '2026-03-30'), 'state-2026-03-01-101010.json', 'state-2026-02-27.json',
    'state-2026-02-27-080000.json', 'state-2026-02-26.json'];
  // 30 dates from 1 to 30 March stay whole; of February only its newest copy.
  assert.deepEqual(backupsToRemove(names, '2026-03-30').sort(), ['state-2026-02-26.json', 'state-2026-02-27.json']);
});

test('monthly copies are kept for the 12 newest months only; today\'s copies and other files always stay', () => {
  const monthly = [];
  for (let m = 0; m < 14; m++) {
    const d = new Date(Date.UTC(2024, 10 + m, 15));
    monthly.push(`state-${d.toISOString().slice(0, 10)}.json`);
  }
  const today = '2026-03-31';
  const names = [...monthly, ...dailyCopies('2026-03-02', today), 'state-2026-03-31-120000.json', 'other.json', 'state.json'];
  assert.deepEqual(backupsToRemove(names, today).sort(), ['state-2024-11-15.json', 'state-2024-12-15.json']);
  // A clock set back: copies dated today or later are never removed.
  const ahead = dailyCopies('2026-01-01', '2026-03-31');
  assert.ok(!backupsToRemove(ahead, '2026-01-15').some((n) => n >= 'state-2026-01-15'));
});
