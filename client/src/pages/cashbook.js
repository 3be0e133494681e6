// The cash book page: one day's cash (model/cash.js), reached from the
// reports page, and the form that keeps the day's count.

import { fmtDate, today } from '../core/dates.js';
import { money } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc, uid } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { cashDayRecord, cashFigures } from '../model/cash.js';
import { state } from '../model/document.js';
import { withArchives } from '../model/figures.js';
import { checkOpenDate, closedThrough } from '../model/years.js';
import { ARCHIVE_WAIT, archivesFor } from '../ui/closed-books.js';
import { field, modal } from '../ui/dialog.js';
import { openPage, renderPage, setActions } from '../ui/frame.js';
import { figureColor, ledgerTable, reportCard, reportLine } from '../ui/markup.js';

let cashbookDay = null;

export function openCashbook() {
  if (!cashbookDay) cashbookDay = today();
  openPage('cashbook');
}

function renderCashbook(el) {
  const day = cashbookDay || today();
  setActions('<button type="button" class="secondary" data-act="back">← রিপোর্ট</button>' +
    '<button type="button" class="primary" data-act="count">ক্যাশ গণনা লিখুন</button>');
  $('#pageActions [data-act="back"]').onclick = () => openPage('reports');
  $('#pageActions [data-act="count"]').onclick = () => cashCountForm(day);
  // A day of a closed year is read with the archives up to it.
  const archives = day <= closedThrough(state()) ? archivesFor('', day) : [];
  if (!archives) {
    el.innerHTML = ARCHIVE_WAIT;
    return;
  }
  const f = cashFigures(day, undefined, withArchives(state(), archives));
  const openingNote = f.source === 'kept' ? 'এই দিনের গণনায় লেখা'
    : f.source ? `${fmtDate(f.source)} তারিখের গণনা করা ক্যাশ` : 'আগের কোনো গণনা নেই';
  const diffColor = f.difference === undefined ? '' : figureColor(f.difference, 'var(--green)');
  const kept = state().cashDays.slice(0, 30).map((d) => `<tr><td>${esc(fmtDate(d.date))}</td><td>${money(d.opening)}</td>` +
    `<td>${money(d.expected)}</td><td>${money(d.counted)}</td><td>${money(d.difference)}</td></tr>`).join('');
  el.innerHTML = '<div class="card" style="margin-bottom:10px"><div class="grid g3">' +
    `<div class="field"><label for="cashDay">তারিখ</label><input id="cashDay" type="date" value="${esc(day)}"></div></div></div>` +
    '<div class="grid g3">' +
    reportCard('নগদ আয়', f.cashIn.map(([t, v]) => reportLine(t, money(v))).join('') + reportLine('মোট আয়', money(f.totalIn), figureColor(f.totalIn, 'var(--green)'))) +
    reportCard('নগদ ব্যয়', f.cashOut.map(([t, v]) => reportLine(t, money(v))).join('') + reportLine('মোট ব্যয়', money(f.totalOut), 'var(--red)')) +
    reportCard('দিনের ক্যাশ',
      reportLine(`প্রারম্ভিক ক্যাশ <span class="small">(${esc(openingNote)})</span>`, money(f.opening)) +
      reportLine('মোট আয়', money(f.totalIn)) + reportLine('মোট ব্যয়', money(f.totalOut)) +
      reportLine('প্রত্যাশিত সমাপনী ক্যাশ', money(f.expected)) +
      reportLine('গণনাকৃত ক্যাশ', f.counted === undefined ? 'গণনা হয়নি' : money(f.counted)) +
      reportLine('পার্থক্য', f.difference === undefined ? '—' : money(f.difference), diffColor)) +
    '</div>' +
    `<div class="card" style="margin-top:10px"><h3>গণনা করা দিন</h3><div class="tablewrap">${ledgerTable(
      ['তারিখ', 'প্রারম্ভিক', 'প্রত্যাশিত', 'গণনাকৃত', 'পার্থক্য'], kept)}</div></div>`;
  $('#cashDay').onchange = (event) => {
    cashbookDay = event.target.value || today();
    renderPage();
  };
}

// The count of a day's cash: opening (as derived, to be changed where it is
// wrong) and the cash counted; kept in `cashDays`, one record per day.
function cashCountForm(day) {
  const f = cashFigures(day);
  const kept = cashDayRecord(day);
  modal(`ক্যাশ গণনা — ${fmtDate(day)}`,
    field('প্রারম্ভিক ক্যাশ', 'opening', f.opening, 'number') +
      field('গণনাকৃত ক্যাশ', 'counted', kept ? kept.counted : '', 'number'),
    (data) => {
      checkOpenDate(state(), day);
      const opening = num(data.get('opening'));
      const counted = num(data.get('counted'));
      const now = cashFigures(day, opening);
      const stored = cashDayRecord(day);
      const record = {
        id: stored ? stored.id : uid('CD'), date: day, opening, counted,
        expected: now.expected, difference: counted - now.expected,
      };
      if (stored) state().cashDays[state().cashDays.indexOf(stored)] = record;
      else {
        const at = state().cashDays.findIndex((d) => d && d.date < day);
        state().cashDays.splice(at < 0 ? state().cashDays.length : at, 0, record);
      }
    });
}

// Reached from the reports page, whose menu entry stays marked.
export const cashbookPage = { id: 'cashbook', bn: 'ক্যাশ বই', en: 'Cash book', menu: () => 'reports', render: renderCashbook };
