// The money accounts: their list on the settings page (add, rename, retire),
// the account book reached from the reports page (every account's balance,
// one account's day: opening, money in, money out, closing), the transfer
// between two accounts, and the reports page's money in and out by account.

import { fmtDate, today } from '../core/dates.js';
import { money } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { ACCOUNT_KINDS, CASH } from '../model/account-list.js';
import { accountBalance, accountById, accountDay, accountName, moneyMovements, periodByAccount, recordTransfer, retireAccount, saveAccount } from '../model/accounts.js';
import { state } from '../model/document.js';
import { withArchives } from '../model/figures.js';
import { closedThrough } from '../model/years.js';
import { choosable, isArchived } from '../model/records.js';
import { ARCHIVE_WAIT, archivesFor } from '../ui/closed-books.js';
import { commitAndShow, field, modal, selectField } from '../ui/dialog.js';
import { openPage, renderPage, setActions } from '../ui/frame.js';
import { bindRowButtons, figureColor, ledgerTable, reportCard, reportLine } from '../ui/markup.js';

const kindName = (kind) => (ACCOUNT_KINDS.find(([k]) => k === kind) || ['', ''])[1];

// The settings page's card: every account with its kind, opening balance and
// date, and its buttons.
export function accountsCard() {
  const rows = state().accounts.filter(Boolean).map((a) => `<tr><td><b>${esc(a.name)}</b>` +
    `${isArchived(a) ? ' <span class="tag warn">বাদ দেওয়া</span>' : ''}</td><td>${esc(kindName(a.kind))}</td>` +
    `<td>${money(a.opening)}</td><td>${esc(fmtDate(a.openingDate))}</td>` +
    `<td><button class="secondary" type="button" data-edit-account="${esc(a.id)}" aria-label="${esc(a.name)} সম্পাদনা">সম্পাদনা</button> ` +
    (a.id === CASH ? '' : isArchived(a)
      ? `<button class="secondary" type="button" data-restore-account="${esc(a.id)}">আবার চালু করুন</button>`
      : `<button class="danger" type="button" data-retire-account="${esc(a.id)}" aria-label="${esc(a.name)} বাদ দিন">বাদ দিন</button>`) +
    '</td></tr>').join('');
  return '<section class="card accounts-card" aria-labelledby="accountsHead"><h3 id="accountsHead">টাকার অ্যাকাউন্ট</h3>' +
    `<div class="tablewrap">${ledgerTable(['নাম', 'ধরন', 'প্রারম্ভিক ব্যালেন্স', 'যে তারিখের', 'অ্যাকশন'], rows)}</div>` +
    '<div class="actionrow"><button id="addAccount" class="primary" type="button">+ অ্যাকাউন্ট যোগ</button></div></section>';
}

export function bindAccountsCard(el) {
  $('#addAccount', el).onclick = () => accountForm();
  bindRowButtons(el, 'edit-account', (id) => accountForm(id));
  bindRowButtons(el, 'retire-account', (id) => {
    if (confirm(`${accountName(state(), id)} বাদ দেবেন? এর হিসাব থাকবে, শুধু নতুন লেনদেনে আর দেখাবে না।`)) {
      commitAndShow(() => retireAccount(state(), id, true), 'অ্যাকাউন্ট বাদ দেওয়া হয়েছে');
    }
  });
  bindRowButtons(el, 'restore-account', (id) => commitAndShow(() => retireAccount(state(), id, false), 'অ্যাকাউন্ট আবার চালু হয়েছে'));
}

function accountForm(id) {
  const a = (id && accountById(state(), id)) || { name: '', kind: 'wallet', opening: 0, openingDate: today() };
  modal(id ? 'অ্যাকাউন্ট সম্পাদনা' : 'নতুন অ্যাকাউন্ট',
    field('নাম', 'name', a.name) +
      (id === CASH ? '<input type="hidden" name="kind" value="cash">' : selectField('ধরন', 'kind', ACCOUNT_KINDS, a.kind)) +
      field('প্রারম্ভিক ব্যালেন্স', 'opening', a.opening, 'number') +
      '<div class="field"><label for="accountOpeningDate">প্রারম্ভিক ব্যালেন্সের তারিখ</label>' +
      `<input id="accountOpeningDate" name="openingDate" type="date" value="${esc(a.openingDate || '')}"></div>`,
    (data) => {
      saveAccount(state(), id, data);
    });
}

let bookAccount = CASH;
let bookDay = null;

// Opens the account book at an account (the cash drawer by default).
export function openAccountBook(accountId) {
  if (accountId) bookAccount = accountId;
  if (!bookDay) bookDay = today();
  openPage('accountbook');
}

function movementRows(list) {
  return list.map((m) => `<div class="reportline"><span>${esc(m.text)}${m.trxId ? ` <span class="small mono">TrxID ${esc(m.trxId)}</span>` : ''}</span>` +
    `<b>${money(m.amount)}</b></div>`).join('') || '<div class="small">কিছু নেই</div>';
}

function renderAccountBook(el) {
  const day = bookDay || today();
  if (!accountById(state(), bookAccount)) bookAccount = CASH;
  setActions('<button type="button" class="secondary" data-act="back">← রিপোর্ট</button>' +
    '<button type="button" class="primary" data-act="transfer">স্থানান্তর</button>');
  $('#pageActions [data-act="back"]').onclick = () => openPage('reports');
  $('#pageActions [data-act="transfer"]').onclick = () => transferForm();
  // A day of a closed year is read with the archives up to it.
  const archives = day <= closedThrough(state()) ? archivesFor('', day) : [];
  if (!archives) {
    el.innerHTML = ARCHIVE_WAIT;
    return;
  }
  const books = withArchives(state(), archives);
  const movements = moneyMovements(books);
  const balances = state().accounts.filter(Boolean).map((a) => {
    const balance = accountBalance(books, a, day, movements);
    return `<tr><td><button type="button" class="linkbtn" data-book-account="${esc(a.id)}">${esc(a.name)}</button>` +
      `${isArchived(a) ? ' <span class="tag warn">বাদ দেওয়া</span>' : ''}</td><td>${esc(kindName(a.kind))}</td>` +
      `<td style="color:${figureColor(balance, 'inherit')}">${money(balance)}</td></tr>`;
  }).join('');
  const f = accountDay(books, bookAccount, day);
  const options = state().accounts.filter(Boolean).map((a) => `<option value="${esc(a.id)}"${a.id === bookAccount ? ' selected' : ''}>${esc(a.name)}</option>`).join('');
  el.innerHTML = '<div class="card" style="margin-bottom:10px"><div class="grid g3">' +
    `<div class="field"><label for="bookAccount">অ্যাকাউন্ট</label><select id="bookAccount">${options}</select></div>` +
    `<div class="field"><label for="bookDay">তারিখ</label><input id="bookDay" type="date" value="${esc(day)}"></div></div></div>` +
    '<div class="grid g3 account-book">' +
    reportCard('টাকা এসেছে', movementRows(f.ins) + reportLine('মোট এসেছে', money(f.totalIn), 'var(--green)')) +
    reportCard('টাকা গেছে', movementRows(f.outs) + reportLine('মোট গেছে', money(f.totalOut), 'var(--red)')) +
    reportCard(`${esc(accountName(state(), bookAccount))} — ${esc(fmtDate(day))}`,
      reportLine('প্রারম্ভিক ব্যালেন্স', money(f.opening)) + reportLine('মোট এসেছে', money(f.totalIn)) +
      reportLine('মোট গেছে', money(f.totalOut)) + reportLine('সমাপনী ব্যালেন্স', money(f.closing), figureColor(f.closing, 'var(--green)'))) +
    '</div>' +
    `<div class="card" style="margin-top:10px"><h3>দিনশেষে সব অ্যাকাউন্টের ব্যালেন্স</h3><div class="tablewrap">${ledgerTable(
      ['অ্যাকাউন্ট', 'ধরন', 'ব্যালেন্স'], balances)}</div></div>`;
  $('#bookAccount').onchange = (event) => {
    bookAccount = event.target.value;
    renderPage();
  };
  $('#bookDay').onchange = (event) => {
    bookDay = event.target.value || today();
    renderPage();
  };
  bindRowButtons(el, 'book-account', (id) => {
    bookAccount = id;
    renderPage();
  });
}

// Money moved between two accounts: a deposit of the drawer's cash in the
// bank, a wallet's cash-out; its fee (optional) is an expense.
function transferForm() {
  const list = choosable(state().accounts).map((a) => [a.id, a.name]);
  const to = (list.find(([id]) => id !== bookAccount) || [''])[0];
  modal('অ্যাকাউন্টের মধ্যে স্থানান্তর',
    field('তারিখ', 'date', bookDay || today(), 'date') +
      selectField('যে অ্যাকাউন্ট থেকে', 'from', list, bookAccount) + selectField('যে অ্যাকাউন্টে', 'to', list, to) +
      field('পরিমাণ', 'amount', 0, 'number') +
      '<div class="field"><label for="transferFee">চার্জ (খরচ হিসেবে, ঐচ্ছিক)</label><input id="transferFee" name="fee" type="number" step="any" value="0"></div>' +
      '<div class="field full"><label for="transferNote">নোট</label><input id="transferNote" name="note" type="text"></div>',
    (data) => {
      recordTransfer(state(), data);
    });
}

// The reports page's card: money in and out of each account in the period.
export function accountsReportCard(bounds, books = state()) {
  const rows = periodByAccount(books, bounds ? bounds.from : '', bounds ? bounds.to : '')
    .filter((r) => r.in || r.out || !isArchived(accountById(state(), r.id)));
  return reportCard('অ্যাকাউন্ট অনুযায়ী টাকা', rows.map((r) => reportLine(esc(r.name),
    `<span style="color:var(--green)">+${money(r.in)}</span> / <span style="color:var(--red)">−${money(r.out)}</span>`)).join(''));
}

// Reached from the reports page, whose menu entry stays marked.
export const accountbookPage = { id: 'accountbook', bn: 'অ্যাকাউন্টের হিসাব', en: 'Account book', menu: () => 'reports', render: renderAccountBook };
