// The cheques page, reached from the reports and payments pages: the pending
// cheques to deposit or to meet this week (overdue ones included), earliest
// first, then the later ones; received and issued told apart; each with its
// buttons to mark it cleared or bounced. The cleared and bounced ones below,
// the latest first.

import { fmtDate, today } from '../core/dates.js';
import { money } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { sum } from '../core/numbers.js';
import { accountName } from '../model/accounts.js';
import { bounceCheque, chequeList, chequeName, clearCheque } from '../model/cheques.js';
import { state } from '../model/document.js';
import { field, modal } from '../ui/dialog.js';
import { openPage, setActions } from '../ui/frame.js';
import { bindRowButtons, ledgerTable, stat } from '../ui/markup.js';

const HEADS = ['চেকের তারিখ', 'ধরন', 'পার্টি', 'চেক নম্বর', 'ব্যাংক', 'অ্যাকাউন্ট', 'পরিমাণ', 'অবস্থা', 'অ্যাকশন'];

function kindTag(c) {
  return c.received ? '<span class="tag ok">প্রাপ্ত</span>' : '<span class="tag warn">প্রদত্ত</span>';
}

function statusText(c, day) {
  const { cheque } = c;
  if (cheque.status === 'cleared') return `ক্লিয়ার হয়েছে ${esc(fmtDate(cheque.clearedOn || c.record.date))}`;
  if (cheque.status === 'bounced') return `<span class="tag bad">চেক ফেরত</span> ${esc(fmtDate(cheque.bouncedOn))}`;
  return cheque.date < day ? '<span class="tag bad">তারিখ পেরিয়েছে</span>' : 'অপেক্ষমাণ';
}

function buttons(c) {
  const id = esc(c.record.id);
  const what = esc(`${chequeName(c.cheque)}`);
  const clear = c.cheque.status === 'pending'
    ? `<button class="secondary" type="button" data-clear-cheque="${id}" aria-label="${what} ক্লিয়ার হয়েছে">ক্লিয়ার হয়েছে</button> ` : '';
  const bounce = c.cheque.status === 'bounced' ? ''
    : `<button class="danger" type="button" data-bounce-cheque="${id}" aria-label="${what} চেক ফেরত">চেক ফেরত</button>`;
  return clear + bounce;
}

function row(c, day) {
  const { record, cheque } = c;
  return `<tr class="cheque-row" data-cheque="${esc(record.id)}"><td>${esc(fmtDate(cheque.date))}</td><td>${kindTag(c)}</td>` +
    `<td><b>${esc(record.party)}</b></td><td class="mono">${esc(cheque.number)}</td><td>${esc(cheque.bank)}</td>` +
    `<td>${esc(accountName(state(), record.accountId))}</td><td>${money(record.amount)}</td>` +
    `<td>${statusText(c, day)}</td><td>${buttons(c)}</td></tr>`;
}

function section(id, heading, list, day, empty) {
  const body = list.length
    ? `<div class="tablewrap">${ledgerTable(HEADS, list.map((c) => row(c, day)).join(''))}</div>`
    : `<div class="small">${empty}</div>`;
  return `<section class="card cheque-section" aria-labelledby="${id}"><h3 id="${id}">${heading}</h3>${body}</section>`;
}

function renderCheques(el) {
  const day = today();
  setActions('<button type="button" class="secondary" data-act="back">← রিপোর্ট</button>');
  $('#pageActions [data-act="back"]').onclick = () => openPage('reports');
  const { soon, later, done } = chequeList(state(), day);
  const pending = soon.concat(later);
  const total = (received) => money(sum(pending.filter((c) => c.received === received), (c) => c.record.amount));
  el.innerHTML = '<div class="grid g3 cheque-stats">' +
    stat('অপেক্ষমাণ প্রাপ্ত চেক', total(true), 'ক্লিয়ার হলে বাকি থেকে কমবে', 'var(--green)') +
    stat('অপেক্ষমাণ প্রদত্ত চেক', total(false), 'ক্লিয়ার হলে ব্যাংক থেকে যাবে', 'var(--gold)') +
    stat('এই সপ্তাহের চেক', money(sum(soon, (c) => c.record.amount)), 'আজ থেকে ৭ দিনের মধ্যে বা পেরিয়ে যাওয়া', 'var(--red)') +
    '</div>' +
    section('chequesSoon', 'এই সপ্তাহে জমা/পরিশোধের চেক', soon, day, 'এই সপ্তাহে কোনো চেক নেই') +
    section('chequesLater', 'পরের অপেক্ষমাণ চেক', later, day, 'আর কোনো অপেক্ষমাণ চেক নেই') +
    section('chequesDone', 'ক্লিয়ার ও ফেরত চেক', done, day, 'এখনো কোনো চেক ক্লিয়ার বা ফেরত হয়নি');
  bindRowButtons(el, 'clear-cheque', (id) => chequeStep(id, 'clear'));
  bindRowButtons(el, 'bounce-cheque', (id) => chequeStep(id, 'bounce'));
}

// The question before a cheque is marked: the day it cleared or bounced
// (today by default), and what that does to the due and the bank account.
const STEPS = {
  clear: {
    title: 'চেক ক্লিয়ার হয়েছে?', submit: 'ক্লিয়ার হয়েছে', done: 'চেক ক্লিয়ার হয়েছে', label: 'ক্লিয়ারের তারিখ',
    note: (c) => `${c.received ? 'বাকি থেকে কমবে এবং ব্যাংকে জমা হবে' : 'সাপ্লায়ারের পাওনা কমবে এবং ব্যাংক থেকে যাবে'}।`,
    act: clearCheque,
  },
  bounce: {
    title: 'চেক ফেরত এসেছে?', submit: 'চেক ফেরত', done: 'চেক ফেরত লেখা হয়েছে', label: 'ফেরতের তারিখ',
    note: (c) => (c.cheque.status === 'cleared'
      ? `টাকা আবার বাকিতে যোগ হবে${c.received ? ' এবং ব্যাংক থেকে বাদ যাবে' : ' এবং ব্যাংকে ফিরবে'}।`
      : 'চেকটি এখনো গণ্য হয়নি: বাকি যেমন আছে তেমন থাকবে, খতিয়ানে ফেরতের লাইন থাকবে।'),
    act: bounceCheque,
  },
};

function chequeStep(id, step) {
  const record = state().payments.find((p) => p && p.id === id);
  if (!record) return;
  const c = { record, cheque: record.cheque, received: record.type === 'customer' };
  const s = STEPS[step];
  modal(s.title,
    `<div class="notice full">${esc(chequeName(c.cheque))} • ${esc(record.party)} • ${money(record.amount)}<br>${s.note(c)}</div>` +
      field(s.label, 'day', today(), 'date'),
    (data) => {
      s.act(state(), id, data.get('day'));
    }, undefined, { submitText: s.submit, doneText: s.done });
}

export function openCheques() {
  openPage('cheques');
}

// Reached from the reports and payments pages; the reports entry stays marked.
export const chequesPage = { id: 'cheques', bn: 'চেক', en: 'Cheques', menu: () => 'reports', render: renderCheques };
