// The customers and suppliers pages, their forms and the payment forms.
// A party's due is raised by sales and purchases on credit, lowered by the
// payment forms here, and may be overwritten by hand in the party forms.

import { fmtDate, today } from '../core/dates.js';
import { money } from '../core/digits.js';
import { $ } from '../core/dom.js';
import { esc, uid } from '../core/helpers.js';
import { num, toPaisa } from '../core/numbers.js';
import { state } from '../model/document.js';
import { dueSinceMap } from '../model/ledger.js';
import { checkFigures } from '../model/limits.js';
import { recordWithId } from '../model/records.js';
import { checkOpenDate } from '../model/years.js';
import { CASH } from '../model/account-list.js';
import { accountById, paidFrom } from '../model/accounts.js';
import { chequeFromForm, countedAmount } from '../model/cheques.js';
import { copyReminder, dueAgeText, openLedger } from './ledger.js';
import { accountFields, bindAccountFields } from '../ui/account-field.js';
import { bindChequeFields, chequeFields } from '../ui/cheque-field.js';
import { archiveSwitch, archivedTag, bindArchive, del, listedRecords, unarchiveButton } from '../ui/archive.js';
import { field, ledgerRecordForm, modal, selectField } from '../ui/dialog.js';
import { renderPage, setActions } from '../ui/frame.js';
import { drawList } from '../ui/long-list.js';
import { bindRowButtons, dueCell } from '../ui/markup.js';
import { CUSTOMER_TYPES } from '../model/tiers.js';

// The two kinds of party and what their payment dialogs say.
const PARTIES = {
  customer: { list: 'customers', title: 'বাকি আদায়', amountLabel: 'আদায়ের পরিমাণ' },
  supplier: { list: 'suppliers', title: 'সাপ্লায়ারকে পরিশোধ', amountLabel: 'পরিশোধের পরিমাণ' },
};

// How the customer list is ordered: as stored, the oldest dues first
// ('age') or the largest dues first ('amount'); and whether it shows only
// those who owe.
let customerOrder = 'list';
let onlyOwing = false;

function owes(c) {
  return toPaisa(num(c.due)) > 0;
}

// The customers in list order, or those who owe first (the longest owed or
// the most owed first), then the rest in list order; only those who owe
// while the filter is on.
function customerOrderedList(since) {
  const customers = state().customers.filter((c) => c && (!onlyOwing || owes(c)));
  if (customerOrder === 'age') {
    const owing = customers.filter((c) => since.has(c.id));
    const key = (c) => since.get(c.id) || '0000-00-00';
    owing.sort((a, b) => (key(a) < key(b) ? -1 : key(a) > key(b) ? 1 : 0));
    return owing.concat(customers.filter((c) => !since.has(c.id)));
  }
  if (customerOrder === 'amount') {
    const owing = customers.filter(owes).sort((a, b) => num(b.due) - num(a.due));
    return owing.concat(customers.filter((c) => !owes(c)));
  }
  return onlyOwing ? customers : state().customers;
}

// A switch of the customer list's order: on, it offers the list order back.
function orderButton(order, text) {
  const on = customerOrder === order;
  return `<button class="secondary" type="button" data-customer-order="${order}" aria-pressed="${on}">` +
    `${on ? 'তালিকার ক্রমে সাজান' : text}</button>`;
}

function customerRow(c, since, day) {
  return '<tr>' +
    `<td><b>${esc(c.name)}</b>${archivedTag(c)}</td><td class="mono" style="color:#fdba74">${esc(c.phone)}</td><td>${esc(c.type)}</td>` +
    `<td>${money(c.totalBuy)}</td>${dueCell(c.due)}<td>${esc(fmtDate(c.lastBuy))}</td>` +
    `<td>${dueAgeText(since.get(c.id), day)}</td>` +
    `<td><button class="secondary" type="button" data-pay-customer="${esc(c.id)}">আদায়</button> ` +
    `<button class="secondary" type="button" data-ledger-customer="${esc(c.id)}">খতিয়ান</button> ` +
    `<button class="secondary" type="button" data-remind-customer="${esc(c.id)}">বার্তা কপি</button> ` +
    `<button class="secondary" type="button" data-edit-customer="${esc(c.id)}">সম্পাদনা</button> ` +
    `${unarchiveButton(c)}<button class="danger" type="button" data-del-customer="${esc(c.id)}">মুছুন</button></td></tr>`;
}

function renderCustomers(el) {
  setActions('<button id="addCustomer" class="primary" type="button">+ ক্রেতা যোগ</button>' +
    `<button id="onlyOwing" class="secondary" type="button" aria-pressed="${onlyOwing}">শুধু বাকিদার</button>` +
    `${orderButton('age', 'পুরোনো বাকি আগে')}${orderButton('amount', 'বেশি বাকি আগে')}${archiveSwitch('customers')}`);
  const since = dueSinceMap();
  const day = today();
  drawList(el, 'customers', {
    list: listedRecords('customers', customerOrderedList(since)),
    heads: ['নাম', 'ফোন', 'ধরণ', 'মোট কেনা', 'বাকি', 'শেষ কেনা', 'বাকি যেদিন থেকে', 'অ্যাকশন'],
    row: (c) => customerRow(c, since, day),
    text: (c) => [c.name, c.phone, c.type],
    dates: false,
    placeholder: 'নাম, ফোন বা ধরণ',
    bind: (root) => {
      bindRowButtons(root, 'ledger-customer', (id) => openLedger('customer', id));
      bindRowButtons(root, 'remind-customer', (id) => copyReminder(id));
      bindRowButtons(root, 'pay-customer', (id) => customerPaymentForm(id));
      bindRowButtons(root, 'edit-customer', (id) => customerForm(id));
      bindRowButtons(root, 'del-customer', (id) => del('customers', id));
      bindArchive(root, 'customers');
    },
  });
  $('#addCustomer').onclick = () => customerForm();
  $('#onlyOwing').onclick = () => {
    onlyOwing = !onlyOwing;
    renderPage();
  };
  bindRowButtons($('#pageActions'), 'customer-order', (order) => {
    customerOrder = customerOrder === order ? 'list' : order;
    renderPage();
  });
}

function supplierRow(s) {
  return '<tr>' +
    `<td><b>${esc(s.name)}</b>${archivedTag(s)}</td><td class="mono" style="color:#fdba74">${esc(s.phone)}</td><td>${esc(s.address)}</td>` +
    `<td>${money(s.totalPurchase)}</td>${dueCell(s.due)}` +
    `<td><button class="secondary" type="button" data-pay-supplier="${esc(s.id)}">পরিশোধ</button> ` +
    `<button class="secondary" type="button" data-ledger-supplier="${esc(s.id)}">খতিয়ান</button> ` +
    `<button class="secondary" type="button" data-edit-supplier="${esc(s.id)}">সম্পাদনা</button> ` +
    `${unarchiveButton(s)}<button class="danger" type="button" data-del-supplier="${esc(s.id)}">মুছুন</button></td></tr>`;
}

function renderSuppliers(el) {
  setActions('<button id="addSupplier" class="primary" type="button">+ সাপ্লায়ার যোগ</button>' + archiveSwitch('suppliers'));
  drawList(el, 'suppliers', {
    list: listedRecords('suppliers'),
    heads: ['নাম', 'ফোন', 'ঠিকানা', 'মোট ক্রয়', 'বাকি', 'অ্যাকশন'],
    row: supplierRow,
    text: (s) => [s.name, s.phone, s.address],
    dates: false,
    placeholder: 'নাম, ফোন বা ঠিকানা',
    bind: (root) => {
      bindRowButtons(root, 'pay-supplier', (id) => supplierPaymentForm(id));
      bindRowButtons(root, 'ledger-supplier', (id) => openLedger('supplier', id));
      bindRowButtons(root, 'edit-supplier', (id) => supplierForm(id));
      bindRowButtons(root, 'del-supplier', (id) => del('suppliers', id));
      bindArchive(root, 'suppliers');
    },
  });
  $('#addSupplier').onclick = () => supplierForm();
}

function customerForm(id) {
  ledgerRecordForm('customers', 'C', id, ['নতুন ক্রেতা', 'ক্রেতা সম্পাদনা'],
    { name: '', phone: '', type: CUSTOMER_TYPES[0], totalBuy: 0, due: 0, lastBuy: today() },
    (c) => field('নাম', 'name', c.name) + field('ফোন', 'phone', c.phone) +
      selectField('ধরণ', 'type', CUSTOMER_TYPES, c.type) + field('মোট কেনা', 'totalBuy', c.totalBuy, 'number') +
      field('বাকি', 'due', c.due, 'number') + field('শেষ কেনা', 'lastBuy', c.lastBuy, 'date'),
    (data) => ({
      name: data.get('name'), phone: data.get('phone'), type: data.get('type'),
      totalBuy: num(data.get('totalBuy')), due: num(data.get('due')), lastBuy: data.get('lastBuy'),
    }));
}

function supplierForm(id) {
  ledgerRecordForm('suppliers', 'SP', id, ['নতুন সাপ্লায়ার', 'সাপ্লায়ার সম্পাদনা'],
    { name: '', phone: '', address: '', totalPurchase: 0, due: 0 },
    (s) => field('নাম', 'name', s.name) + field('ফোন', 'phone', s.phone) +
      field('ঠিকানা', 'address', s.address, 'text', 'full') +
      field('মোট ক্রয়', 'totalPurchase', s.totalPurchase, 'number') + field('বাকি', 'due', s.due, 'number'),
    (data) => ({
      name: data.get('name'), phone: data.get('phone'), address: data.get('address'),
      totalPurchase: num(data.get('totalPurchase')), due: num(data.get('due')),
    }));
}

// Collecting from a customer or paying a supplier: the amount must be above
// zero and no more than the party's due at the moment of saving. The party is
// looked up by id inside the operation, on the document as it is then.
function paymentForm(type, id) {
  const kind = PARTIES[type];
  const party = recordWithId(kind.list, id);
  if (!party) return;
  modal(kind.title,
    `<div class="notice full">${esc(party.name)} — বর্তমান বাকি ${money(party.due)}</div>` +
      field('তারিখ', 'date', today(), 'date') + field(kind.amountLabel, 'amount', num(party.due), 'number') +
      accountFields(type === 'customer' ? 'যে অ্যাকাউন্টে এল' : 'যে অ্যাকাউন্ট থেকে গেল') +
      chequeFields(type === 'customer' ? 'চেকে আদায়' : 'চেকে পরিশোধ') + field('নোট', 'note', ''),
    (data) => {
      const amount = toPaisa(data.get('amount'));
      const current = recordWithId(kind.list, id);
      if (!current || !(amount > 0) || amount > num(current.due)) throw new Error('সঠিক পরিমাণ দিন');
      checkFigures([[kind.amountLabel, amount, 'taka']]);
      checkOpenDate(state(), data.get('date'));
      const account = paidFrom(state(), data);
      const cheque = chequeFromForm(data, data.get('date'), accountById(state(), account.accountId || CASH));
      const record = {
        id: uid('PAY'), type, partyId: current.id, party: current.name,
        date: data.get('date'), amount, note: data.get('note'), ...account, ...(cheque ? { cheque } : {}),
      };
      // A post-dated cheque lowers the due only once it clears.
      current.due = toPaisa(num(current.due) - countedAmount(record));
      state().payments.unshift(record);
    });
  bindAccountFields($('#modalBody'));
  bindChequeFields($('#modalBody'));
}

export function customerPaymentForm(id) {
  paymentForm('customer', id);
}

function supplierPaymentForm(id) {
  paymentForm('supplier', id);
}

// Its entry in the menu.
export const customersPage = { id: 'customers', icon: '♙', bn: 'গ্রাহক/ক্রেতা', en: 'Customers', render: renderCustomers };
export const suppliersPage = { id: 'suppliers', icon: '♟', bn: 'সাপ্লায়ার', en: 'Suppliers', render: renderSuppliers };
