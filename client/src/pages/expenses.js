// The expenses page and its form.

import { fmtDate, today } from '../core/dates.js';
import { money } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num } from '../core/numbers.js';
import { paidFrom } from '../model/accounts.js';
import { state } from '../model/document.js';
import { expenseTotals } from '../model/figures.js';
import { accountCell, accountFields, bindAccountFields } from '../ui/account-field.js';
import { del } from '../ui/archive.js';
import { field, ledgerRecordForm, selectField } from '../ui/dialog.js';
import { setActions } from '../ui/frame.js';
import { drawList } from '../ui/long-list.js';
import { bindRowButtons, stat } from '../ui/markup.js';

const EXPENSE_CATEGORIES = ['পরিবহন', 'কর্মচারী', 'দোকান ভাড়া', 'গুদাম ভাড়া', 'বিদ্যুৎ', 'মেরামত', 'প্যাকেজিং', 'অন্যান্য'];

function renderExpenses(el) {
  setActions('<button id="addExpense" class="primary" type="button">+ খরচ যোগ</button>');
  const cards = Array.from(expenseTotals(), ([category, total]) =>
    stat(esc(category), money(total), 'মোট খরচ', 'var(--red)')).join('');
  const row = (e) => '<tr>' +
    `<td>${esc(fmtDate(e.date))}</td><td>${esc(e.category)}</td><td><b>${esc(e.title)}</b></td>` +
    `<td style="color:var(--red)">${money(e.amount)}</td>${accountCell(e)}<td>${esc(e.note)}</td>` +
    `<td><button class="secondary" type="button" data-edit-expense="${esc(e.id)}">সম্পাদনা</button> ` +
    `<button class="danger" type="button" data-del-expense="${esc(e.id)}">মুছুন</button></td></tr>`;
  drawList(el, 'expenses', {
    before: `<div class="grid g3" style="margin-bottom:10px">${cards}</div>`,
    heads: ['তারিখ', 'ক্যাটাগরি', 'বিবরণ', 'পরিমাণ', 'অ্যাকাউন্ট', 'নোট', 'অ্যাকশন'],
    row,
    bind: (root) => {
      bindRowButtons(root, 'edit-expense', (id) => expenseForm(id));
      bindRowButtons(root, 'del-expense', (id) => del('expenses', id));
    },
  });
  $('#addExpense').onclick = () => expenseForm();
}

// Any amount is stored as typed, zero and negative ones included.
function expenseForm(id) {
  ledgerRecordForm('expenses', 'E', id, ['খরচ যোগ', 'খরচ সম্পাদনা'],
    { date: today(), category: EXPENSE_CATEGORIES[0], title: '', amount: 0, note: '' },
    (e) => field('তারিখ', 'date', e.date, 'date') + selectField('ক্যাটাগরি', 'category', EXPENSE_CATEGORIES, e.category) +
      field('বিবরণ', 'title', e.title, 'text', 'full') + field('পরিমাণ', 'amount', e.amount, 'number') +
      accountFields('যে অ্যাকাউন্ট থেকে', e) + field('নোট', 'note', e.note, 'text', 'full'),
    (data) => ({
      date: data.get('date'), category: data.get('category'), title: data.get('title'),
      amount: num(data.get('amount')), note: data.get('note'), accountId: undefined, trxId: undefined, sender: undefined, ...paidFrom(state(), data, '', id),
    }));
  bindAccountFields($('#modalBody'));
}

// Its entry in the menu.
export const expensesPage = { id: 'expenses', icon: '▥', bn: 'খরচ হিসাব', en: 'Expenses', render: renderExpenses };
