// Values typed into a spreadsheet, read as the books keep them: amounts and
// counts in Bengali or Latin digits with thousands separators, and days
// written day first (31/12/2025, 31-12-2025, 31.12.2025) or year first
// (2025-12-31).

import { latinDigits } from '../core/digits.js';

// A number as a cell has it: Bengali or Latin digits, commas between digit
// groups (1,250 and the lakh grouping 1,25,000 alike), a decimal point, a
// taka sign or "Tk" around it and spaces anywhere. An empty cell is
// `empty`; anything else that does not read as a number is NaN.
export function readNumber(text, empty = 0) {
  let t = latinDigits(String(text ?? '')).replace(/[\s\u00a0]+/g, '');
  t = t.replace(/^(৳|tk\.?|taka)/i, '').replace(/(৳|tk\.?|taka|\/-)$/i, '');
  if (t === '') return empty;
  if (!/^[-+]?(\d+(,\d+)*)?(\.\d+)?$/.test(t) || !/\d/.test(t)) return NaN;
  return Number(t.replace(/,/g, ''));
}

const pad = (n) => String(n).padStart(2, '0');

// A day as YYYY-MM-DD, or null when the text is no day of the calendar
// (31/02/2025, 13/13/2025, a word). Day first unless the year comes first;
// "/", "-" and "." all separate.
export function readDay(text) {
  const t = latinDigits(String(text ?? '')).trim();
  let m = /^(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})$/.exec(t);
  let y;
  let mo;
  let d;
  if (m) [, y, mo, d] = m.map(Number);
  else {
    m = /^(\d{1,2})[-/.](\d{1,2})[-/.](\d{4})$/.exec(t);
    if (!m) return null;
    [, d, mo, y] = m.map(Number);
  }
  if (mo < 1 || mo > 12 || d < 1) return null;
  const last = new Date(Date.UTC(y, mo, 0)).getUTCDate();
  if (d > last) return null;
  return `${y}-${pad(mo)}-${pad(d)}`;
}
