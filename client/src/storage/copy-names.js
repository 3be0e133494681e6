// Before a save replaces the books, the books as they stood are kept as a
// copy: once a day ("state-YYYY-MM-DD.json", local date) and before every
// wholesale replacement ("state-YYYY-MM-DD-HHMMSS.json"). The desktop host
// keeps them in its data folder; browser mode in the database store
// "backups", written in the transaction that saves the document. Old copies
// are thinned out by the same rule in both.
// This file holds their names and the rule that thins them out.

import { today, twoDigits } from '../core/dates.js';

const BACKUP_DAYS = 30;
const BACKUP_MONTHS = 12;
const BACKUP_NAME = /^state-(\d{4})-(\d{2})-(\d{2})(?:-(\d{2})(\d{2})(\d{2}))?\.json$/;

// A copy's name read: { date: 'YYYY-MM-DD', time: 'HH:MM:SS' or '', age } with
// `age` ordering copies from oldest to newest (a date's daily copy before
// its timed ones); null for any other name.
export function parseBackupName(name) {
  const m = BACKUP_NAME.exec(String(name));
  if (!m) return null;
  const [, y, mo, d, h, mi, se] = m;
  if (+mo < 1 || +mo > 12 || +d < 1 || +d > 31) return null;
  if (h !== undefined && (+h > 23 || +mi > 59 || +se > 59)) return null;
  const date = `${y}-${mo}-${d}`;
  const time = h === undefined ? '' : `${h}:${mi}:${se}`;
  return { date, time, age: `${date} ${time ? `1${time}` : '0'}` };
}

// The name of a copy made now (local time): the daily copy, or a timed one.
export function backupName(now, timed) {
  const date = today(now);
  const time = `${twoDigits(now.getHours())}${twoDigits(now.getMinutes())}${twoDigits(now.getSeconds())}`;
  return timed ? `state-${date}-${time}.json` : `state-${date}.json`;
}

// The names the rule removes, given today's date (YYYY-MM-DD): the copies of
// the 30 newest dates stay; of the older ones, the newest of each calendar
// month for the 12 newest such months; copies of today or later always stay;
// other names are never chosen.
export function backupsToRemove(names, todayDate) {
  const copies = names.map((name) => ({ name, parsed: parseBackupName(name) })).filter((c) => c.parsed);
  copies.sort((a, b) => (a.parsed.age < b.parsed.age ? 1 : a.parsed.age > b.parsed.age ? -1 : 0));
  const dates = new Set();
  const months = new Set();
  const removed = [];
  for (const { name, parsed } of copies) {
    dates.add(parsed.date);
    if (parsed.date >= todayDate || dates.size <= BACKUP_DAYS) continue;
    const month = parsed.date.slice(0, 7);
    if (!months.has(month) && months.size < BACKUP_MONTHS) {
      months.add(month);
      continue;
    }
    removed.push(name);
  }
  return removed;
}
