// Days as YYYY-MM-DD on this computer's calendar, shown in Bengali, and
// moved by months or counted between.

// Today's date on this computer's calendar as YYYY-MM-DD: the default of
// every date field and the day whose sales count as today's. (The UTC date
// would still be yesterday in Bangladesh until 6 in the morning.) With
// `now`, the day of that moment.
export function today(now = new Date()) {
  return `${now.getFullYear()}-${twoDigits(now.getMonth() + 1)}-${twoDigits(now.getDate())}`;
}

export function twoDigits(n) {
  return String(n).padStart(2, '0');
}

const DATE_FORMAT = new Intl.DateTimeFormat('bn-BD', { day: '2-digit', month: 'short', year: 'numeric' });

// Days already shown, by their text: a long list repeats the same few days.
const shownDates = new Map();

// A stored YYYY-MM-DD day for display, read as local midnight so the day shown
// is the day stored in every time zone. A text that is no date shows as the
// browser's "Invalid Date".
export function fmtDate(value) {
  if (value === undefined || value === null || value === '') return '';
  try {
    const text = `${value}T00:00:00`;
    let shown = shownDates.get(text);
    if (shown === undefined) {
      const date = new Date(text);
      shown = Number.isNaN(date.getTime()) ? date.toLocaleDateString('bn-BD') : DATE_FORMAT.format(date);
      if (shownDates.size >= 10000) shownDates.clear();
      shownDates.set(text, shown);
    }
    return shown;
  } catch (e) {
    return value;
  }
}

// A YYYY-MM-DD day moved by whole months, the day of the month kept where the
// month has it (31 May less three months is 28 or 29 February).
export function shiftMonths(day, months) {
  const [y, m, d] = String(day).split('-').map(Number);
  const first = new Date(Date.UTC(y, m - 1 + months, 1));
  const last = new Date(Date.UTC(first.getUTCFullYear(), first.getUTCMonth() + 1, 0)).getUTCDate();
  first.setUTCDate(Math.min(d, last));
  return first.toISOString().slice(0, 10);
}

// Whole days from one YYYY-MM-DD day to another.
export function daysBetween(from, to) {
  const a = Date.parse(`${from}T00:00:00Z`);
  const b = Date.parse(`${to}T00:00:00Z`);
  return Number.isNaN(a) || Number.isNaN(b) ? 0 : Math.round((b - a) / 86400000);
}

// The last day of the month of a YYYY-MM-DD day.
export function monthEnd(day) {
  const [y, m] = day.split('-').map(Number);
  return new Date(Date.UTC(y, m, 0)).toISOString().slice(0, 10);
}
