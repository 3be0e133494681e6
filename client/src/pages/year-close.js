// The settings' card "বছর সমাপ্ত করুন": the years closed so far (the
// latest may be reopened), the month a year starts with, and the close of
// the ended years up to a chosen one. A close first shows what will happen
// and asks; then each year's archive is written, and after them the working
// document in one save. A close cut off half-way runs again to the same end:
// an archive written already with the same text counts as written.

import { today } from '../core/dates.js';
import { money, numText } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc, nextTask } from '../core/helpers.js';
import { num, sum } from '../core/numbers.js';
import { accountBalance } from '../model/accounts.js';
import { billHeads } from '../model/bills.js';
import { planCloses, reopened } from '../model/closing.js';
import { replaceState, state } from '../model/document.js';
import { shopFigures } from '../model/figures.js';
import {
  DATED_LISTS, archiveName, closableYears, closedYears, latestClosedYear, yearLabel, yearStartMonth,
} from '../model/years.js';
import { readArchive, writeArchive } from '../storage/archives.js';
import { commitAndShow, modal, selectField } from '../ui/dialog.js';
import { bindRowButtons, ledgerTable } from '../ui/markup.js';

const MONTH_NAMES = ['জানুয়ারি', 'ফেব্রুয়ারি', 'মার্চ', 'এপ্রিল', 'মে', 'জুন', 'জুলাই', 'আগস্ট', 'সেপ্টেম্বর', 'অক্টোবর', 'নভেম্বর', 'ডিসেম্বর'];

export function yearCloseCard() {
  const doc = state();
  const closed = closedYears(doc).sort((a, b) => (a.to < b.to ? -1 : 1));
  const closable = closableYears(doc, today());
  const rows = closed.map((y, i) => `<tr><td>${esc(yearLabel(y))}</td><td>${numText(num(y.bills && y.bills.sales))}</td>` +
    `<td>${money(num(y.totals && y.totals.salesTotal))}</td><td>${i === closed.length - 1
      ? `<button type="button" class="secondary" data-reopen="${esc(y.to)}">আবার খুলুন</button>` : ''}</td></tr>`).join('');
  const startChoice = selectField('বছরের শুরুর মাস', 'yearStartMonth', MONTH_NAMES.map((m, i) => [String(i + 1), m]), String(yearStartMonth(doc)));
  const choice = closable.length
    ? selectField('যে বছর পর্যন্ত বন্ধ হবে', 'closeThrough', closable.map((y) => [y.to, yearLabel(y)]), closable[closable.length - 1].to) +
      '<div class="full actionrow"><button type="button" class="primary" id="closeYearBtn">বছর সমাপ্ত করুন</button></div>'
    : '<p class="muted full">বন্ধ করার মতো শেষ হওয়া কোনো বছর নেই।</p>';
  return '<div id="yearCloseCard" class="card settings"><h3>বছর সমাপ্ত করুন</h3>' +
    '<p class="muted">শেষ হওয়া বছরের হিসাব আলাদা আর্কাইভে চলে যায় ও লক হয়; পার্টি, পণ্য, বাকি, স্টক ও অ্যাকাউন্টের জের নতুন বছরে থাকে, সব সময়ের হিসাব একই থাকে।</p>' +
    (rows ? `<div class="tablewrap">${ledgerTable(['বন্ধ বছর', 'বিক্রয় চালান', 'মোট বিক্রয়', ''], rows)}</div>` : '') +
    `<div class="formgrid">${closed.length ? '' : startChoice}${choice}</div></div>`;
}

export function bindYearCloseCard(el) {
  const start = $('#yearCloseCard select[name="yearStartMonth"]', el);
  if (start) {
    start.onchange = () => commitAndShow(() => {
      state().settings.yearStartMonth = Number(start.value);
    }, 'বছরের শুরুর মাস সংরক্ষণ হয়েছে');
  }
  const button = $('#closeYearBtn', el);
  if (button) button.onclick = () => askClose($('#yearCloseCard select[name="closeThrough"]', el).value);
  bindRowButtons($('#yearCloseCard', el), 'reopen', () => askReopen());
}

// A year's counts and totals, and the balances it hands on, for the question.
function previewRows(years) {
  const doc = state();
  return years.map((y) => {
    const within = (r) => r && r.date >= y.from && r.date <= y.to;
    const books = { ...doc };
    for (const key of DATED_LISTS) books[key] = (doc[key] || []).filter(within);
    const f = shopFigures(books);
    return `<tr><td>${esc(yearLabel(y))}</td><td>${numText(billHeads(books.sales).length)}</td>` +
      `<td>${numText(billHeads(books.purchases).length)}</td><td>${numText(books.payments.length + books.expenses.length + books.returns.length)}</td>` +
      `<td>${money(f.salesTotal)}</td><td>${money(f.purchasesTotal)}</td><td>${money(f.expensesTotal)}</td></tr>`;
  }).join('');
}

// Each account's balance at the close of a day, in a line.
function accountsAt(day) {
  const doc = state();
  return (doc.accounts || []).filter((a) => a && !a.archived)
    .map((a) => `${esc(a.name)} ${money(accountBalance(doc, a, day))}`).join(', ');
}

function askClose(through) {
  const years = closableYears(state(), today()).filter((y) => y.to <= through);
  if (!years.length) return;
  const doc = state();
  const owing = doc.customers.filter((c) => c && num(c.due) > 0);
  const owed = doc.suppliers.filter((s) => s && num(s.due) > 0);
  const stocked = doc.fabrics.filter((f) => f && num(f.yards) > 0);
  const last = years[years.length - 1];
  const body = '<div class="full"><p>নিচের বছরগুলোর বিক্রয়, ক্রয়, লেনদেন, খরচ, ফেরত ও ক্যাশ গণনা আর্কাইভে যাবে এবং লক হবে (পরে "আবার খুলুন" দিয়ে ফেরানো যায়):</p>' +
    `<div class="tablewrap close-years">${ledgerTable(['বছর', 'বিক্রয় চালান', 'ক্রয় চালান', 'অন্যান্য লেনদেন', 'মোট বিক্রয়', 'মোট ক্রয়', 'খরচ'], previewRows(years))}</div>` +
    `<p>${esc(yearLabel(last))} শেষে অ্যাকাউন্টের জের: ${accountsAt(last.to)}।</p>` +
    `<p>নতুন বছরে যা থাকবে: ${numText(owing.length)} জন ক্রেতার বাকি ${money(sum(owing, (c) => c.due))}, ` +
    `${numText(owed.length)} জন সাপ্লায়ারের পাওনা ${money(sum(owed, (s) => s.due))}, ${numText(stocked.length)}টি পণ্যের স্টক ও গড় ক্রয়মূল্য।</p>` +
    '<p id="closeProgress" class="muted" role="status" aria-live="polite"></p></div>';
  modal('বছর সমাপ্ত করুন', body, () => closeYears(years), undefined, {
    submitText: 'বছর সমাপ্ত করুন', doneText: `${numText(years.length)}টি বছর বন্ধ হয়েছে`,
    // The books as they stood before the close are kept as a copy.
    commit: { restore: true },
  });
}

function progress(text) {
  const line = $('#closeProgress');
  if (line) line.textContent = text;
}

// Writes a year's archive under the first free name, or the one that holds
// this very archive already (a close run again); the year's entry names it.
async function writeYearArchive(plan, range) {
  for (let number = 1; number < 1000; number += 1) {
    plan.entry.archive = archiveName(range, number);
    if (await writeArchive(plan.entry.archive, JSON.stringify(plan.archived))) return;
  }
  throw new Error('আর্কাইভের নাম পাওয়া যায়নি');
}

// Closes the years: everything worked out on the books as they are, then
// every year's archive written, then the working document saved.
async function closeYears(years) {
  progress('হিসাব তৈরি হচ্ছে…');
  const { plans, working } = await planCloses(years, today());
  for (const [i, plan] of plans.entries()) {
    progress(`${yearLabel(years[i])}: আর্কাইভ লেখা হচ্ছে… (${numText(i + 1)}/${numText(plans.length)})`);
    await nextTask();
    await writeYearArchive(plan, years[i]);
  }
  replaceState(working);
  progress('খাতা সংরক্ষণ হচ্ছে…');
}

function askReopen() {
  const latest = latestClosedYear(state());
  if (!latest) return;
  modal('বছর আবার খুলুন', `<p class="full">${esc(yearLabel(latest))}-এর সব হিসাব আর্কাইভ থেকে খাতায় ফিরে আসবে এবং সেই বছরের লক উঠে যাবে।</p>`,
    async () => {
      const archived = await readArchive(latest.archive);
      replaceState(reopened(state(), archived));
    }, undefined, { submitText: 'আবার খুলুন', doneText: `${yearLabel(latest)} আবার খোলা হয়েছে`, commit: { restore: true } });
}
