// The shop's accounting years and which of them are closed. A year runs
// from the first day of the month set as the year's start (July by default,
// Bangladesh's income year) to the day before that day a year later. A closed
// year's records live in its archive; the working document keeps, in
// `closedYears`, each closed year's range, counts, totals and the balances at
// its end (see model/closing.js). Years close in order and reopen in the
// reverse order, so the closed years are always the oldest ones.

import { fmtDate, shiftMonths } from '../core/dates.js';
import { BENGALI_DIGITS } from '../core/digits.js';

export const DEFAULT_YEAR_START = 7;

const MONTHS = ['জানুয়ারি', 'ফেব্রুয়ারি', 'মার্চ', 'এপ্রিল', 'মে', 'জুন', 'জুলাই', 'আগস্ট', 'সেপ্টেম্বর', 'অক্টোবর', 'নভেম্বর', 'ডিসেম্বর'];

export function yearStartMonth(doc) {
  const m = Number(doc.settings && doc.settings.yearStartMonth);
  return Number.isInteger(m) && m >= 1 && m <= 12 ? m : DEFAULT_YEAR_START;
}

// The day before a YYYY-MM-DD day.
function dayBefore(day) {
  const d = new Date(`${day}T00:00:00Z`);
  d.setUTCDate(d.getUTCDate() - 1);
  return d.toISOString().slice(0, 10);
}

// The year (its first and last day) that holds `day`.
export function yearOf(day, startMonth) {
  const y = Number(day.slice(0, 4));
  const m = Number(day.slice(5, 7));
  const startYear = m >= startMonth ? y : y - 1;
  const from = `${startYear}-${String(startMonth).padStart(2, '0')}-01`;
  return { from, to: dayBefore(shiftMonths(from, 12)) };
}

// The year's name: its first and last month, "জুলাই ২০২৪ — জুন ২০২৫".
export function yearLabel({ from, to }) {
  const month = (day) => `${MONTHS[Number(day.slice(5, 7)) - 1]} ${day.slice(0, 4).replace(/\d/g, (d) => BENGALI_DIGITS[d])}`;
  return `${month(from)} — ${month(to)}`;
}

// The archive's file name of a year: books-2024-07_2025-06.json; a year
// closed again after it was reopened takes the next free number.
export function archiveName({ from, to }, number = 1) {
  const base = `books-${from.slice(0, 7)}_${to.slice(0, 7)}`;
  return number > 1 ? `${base}-${number}.json` : `${base}.json`;
}

export function closedYears(doc) {
  return Array.isArray(doc.closedYears) ? doc.closedYears.filter((y) => y && y.from && y.to) : [];
}

// The last day of the latest closed year ('' when none is closed).
export function closedThrough(doc) {
  return closedYears(doc).reduce((last, y) => (y.to > last ? y.to : last), '');
}

// The closed year that holds `day`, if any.
export function closedYearOf(doc, day) {
  return closedYears(doc).find((y) => day && day >= y.from && day <= y.to);
}

// Refuses a record dated in a closed year, naming the year; a day before
// every closed year is as closed as they are (the years close oldest first).
export function checkOpenDate(doc, day) {
  const text = String(day || '');
  if (!text || text > closedThrough(doc)) return;
  const year = closedYearOf(doc, text) || closedYears(doc).sort((a, b) => (a.from < b.from ? -1 : 1))[0];
  throw new Error(`${fmtDate(text)} তারিখটি বন্ধ করা বছরের${closedYearOf(doc, text) ? '' : ' আগের'} (${yearLabel(year)}); সেই সময়ের হিসাব আর বদলানো যায় না`);
}

// The lists whose records belong to the day they are dated.
export const DATED_LISTS = ['sales', 'purchases', 'payments', 'expenses', 'returns', 'cashDays', 'transfers', 'activity',
  'openingDues', 'stockMoves', 'stockCounts', 'quotes'];

// The earliest record's day in the working document ('' when it has none).
function firstRecordDay(doc) {
  let first = '';
  for (const key of DATED_LISTS) {
    for (const r of doc[key] || []) {
      const day = r && typeof r.date === 'string' ? r.date : '';
      if (/^\d{4}-\d{2}-\d{2}$/.test(day) && (!first || day < first)) first = day;
    }
  }
  return first;
}

// The years that can be closed now, oldest first: from the first open year
// that holds a record up to the last one that ended before `today`.
export function closableYears(doc, today) {
  const start = yearStartMonth(doc);
  const through = closedThrough(doc);
  const first = firstRecordDay(doc);
  if (!first) return [];
  let year = yearOf(through && through >= first ? shiftDay(through, 1) : first, start);
  const years = [];
  while (year.to < today) {
    years.push(year);
    year = yearOf(shiftDay(year.to, 1), start);
  }
  return years;
}

function shiftDay(day, days) {
  const d = new Date(`${day}T00:00:00Z`);
  d.setUTCDate(d.getUTCDate() + days);
  return d.toISOString().slice(0, 10);
}


// What the closed years carry into the working books' figures. Closing
// writes them once (model/closing.js); these read them.

const TOTAL_KEYS = ['salesTotal', 'salesReceived', 'purchasesTotal', 'purchasesPaid', 'expensesTotal', 'sales', 'returned', 'cost', 'expenses',
  'adjustments'];

// The closed years' totals together: the dashboard's and the reports'
// figures of all time and profit on cost.
export function carriedTotals(doc) {
  const totals = Object.fromEntries(TOTAL_KEYS.map((k) => [k, 0]));
  for (const y of closedYears(doc)) {
    for (const k of TOTAL_KEYS) totals[k] += Number((y.totals || {})[k]) || 0;
  }
  return totals;
}

// The closed years' pairs of a kind ([key, amount]) summed by key, the
// newest year's keys first (as the records of a list are met, newest first).
export function carriedSums(doc, kind) {
  const sums = new Map();
  for (const y of newestFirst(doc)) {
    for (const [key, amount] of Array.isArray(y[kind]) ? y[kind] : []) sums.set(key, (sums.get(key) || 0) + (Number(amount) || 0));
  }
  return sums;
}

// The closed years' profit rows of one grouping ('product', 'customer', 'month').
export function carriedRows(doc, grouping) {
  return newestFirst(doc).flatMap((y) => ((y.profitRows || {})[grouping] || []).filter(Boolean));
}

function newestFirst(doc) {
  return closedYears(doc).sort((a, b) => (a.to < b.to ? 1 : a.to > b.to ? -1 : 0));
}

// The latest closed year, the one that may reopen (undefined when none is).
export function latestClosedYear(doc) {
  return newestFirst(doc)[0];
}

// Each product's units, value and average cost at the end of the latest
// closed year, by the key its records are grouped under.
export function carriedCosts(doc) {
  const latest = newestFirst(doc)[0];
  return new Map(latest && Array.isArray(latest.costs) ? latest.costs : []);
}

// How many bills of a list ('sales', 'purchases') the closed years hold.
export function carriedBills(doc, list) {
  return closedYears(doc).reduce((n, y) => n + (Number((y.bills || {})[list]) || 0), 0);
}

// The latest cash count of the closed years ({ date, counted }), if any.
export function carriedCount(doc) {
  return newestFirst(doc).map((y) => y.lastCount).find((c) => c && c.date) || null;
}

// The unpaid rests of closed sales that a customer's due may still stand
// on, newest first ({ customerId, customer, date, rest }), and each owing
// customer's first sale day in the closed years.
export function carriedRests(doc) {
  return newestFirst(doc).flatMap((y) => (Array.isArray(y.rests) ? y.rests : []));
}
