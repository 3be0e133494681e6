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
import { paidFrom } from '../model/accounts.js';
import { copyReminder, dueAgeText, openLedger } from './ledger.js';
import { accountFields, bindAccountFields } from '../ui/account-field.js';
import { archiveSwitch, archivedTag, bindArchive, del, listedRecords, unarchiveButton } from '../ui/archive.js';
import { field, ledgerRecordForm, modal, selectField } from '../ui/dialog.js';
import { renderPage, setActions } from '../ui/frame.js';
import { bindRowButtons, dueCell, ledgerTable } from '../ui/markup.js';

const CUSTOMER_TYPES = ['খুচরা ক্রেতা', 'ঠিকাদার', 'মিস্ত্রি', 'নির্মাণ প্রতিষ্ঠান', 'ডিলার', 'অন্যান্য'];

// The two kinds of party and what their payment dialogs say.
const PARTIES = {
  customer: { list: 'customers', title: 'বাকি আদায়', amountLabel: 'আদায়ের পরিমাণ' },
  supplier: { list: 'suppliers', title: 'সাপ্লায়ারকে পরিশোধ', amountLabel: 'পরিশোধের পরিমাণ' },
};

// The customers in list order, or (sorted by due age) those who owe first,
// the longest owed first, then the rest in list order.
function customerOrderedList(since) {
  if (customerOrder !== 'age') return state().customers;
  const owing = state().customers.filter((c) => c && since.has(c.id));
  const rest = state().customers.filter((c) => !(c && since.has(c.id)));
  const key = (c) => since.get(c.id) || '0000-00-00';
  owing.sort((a, b) => (key(a) < key(b) ? -1 : key(a) > key(b) ? 1 : 0));
  return owing.concat(rest);
}

// How the customer list is ordered: as stored, or the oldest dues first.
let customerOrder = 'list';

function renderCustomers(el) {
  setActions('<button id="addCustomer" class="primary" type="button">+ ক্রেতা যোগ</button>' +
    `<button id="sortByDueAge" class="secondary" type="button" aria-pressed="${customerOrder === 'age'}">` +
    `${customerOrder === 'age' ? 'তালিকার ক্রমে সাজান' : 'পুরোনো বাকি আগে'}</button>${archiveSwitch('customers')}`);
  const since = dueSinceMap();
  const day = today();
  const customers = listedRecords('customers', customerOrderedList(since));
  const rows = customers.map((c) => '<tr>' +
    `<td><b>${esc(c.name)}</b>${archivedTag(c)}</td><td class="mono" style="color:#fdba74">${esc(c.phone)}</td><td>${esc(c.type)}</td>` +
    `<td>${money(c.totalBuy)}</td>${dueCell(c.due)}<td>${esc(fmtDate(c.lastBuy))}</td>` +
    `<td>${dueAgeText(since.get(c.id), day)}</td>` +
    `<td><button class="secondary" type="button" data-pay-customer="${esc(c.id)}">আদায়</button> ` +
    `<button class="secondary" type="button" data-ledger-customer="${esc(c.id)}">খতিয়ান</button> ` +
    `<button class="secondary" type="button" data-remind-customer="${esc(c.id)}">বার্তা কপি</button> ` +
    `<button class="secondary" type="button" data-edit-customer="${esc(c.id)}">সম্পাদনা</button> ` +
    `${unarchiveButton(c)}<button class="danger" type="button" data-del-customer="${esc(c.id)}">মুছুন</button></td></tr>`).join('');
  el.innerHTML = `<div class="tablewrap">${ledgerTable(['নাম', 'ফোন', 'ধরণ', 'মোট কেনা', 'বাকি', 'শেষ কেনা', 'বাকি যেদিন থেকে', 'অ্যাকশন'], rows)}</div>`;
  $('#addCustomer').onclick = () => customerForm();
  $('#sortByDueAge').onclick = () => {
    customerOrder = customerOrder === 'age' ? 'list' : 'age';
    renderPage();
  };
  bindRowButtons(el, 'ledger-customer', (id) => openLedger('customer', id));
  bindRowButtons(el, 'remind-customer', (id) => copyReminder(id));
  bindRowButtons(el, 'pay-customer', (id) => customerPaymentForm(id));
  bindRowButtons(el, 'edit-customer', (id) => customerForm(id));
  bindRowButtons(el, 'del-customer', (id) => del('customers', id));
  bindArchive(el, 'customers');
}

function renderSuppliers(el) {
  setActions('<button id="addSupplier" class="primary" type="button">+ সাপ্লায়ার যোগ</button>' + archiveSwitch('suppliers'));
  const rows = listedRecords('suppliers').map((s) => '<tr>' +
    `<td><b>${esc(s.name)}</b>${archivedTag(s)}</td><td class="mono" style="color:#fdba74">${esc(s.phone)}</td><td>${esc(s.address)}</td>` +
    `<td>${money(s.totalPurchase)}</td>${dueCell(s.due)}` +
    `<td><button class="secondary" type="button" data-pay-supplier="${esc(s.id)}">পরিশোধ</button> ` +
    `<button class="secondary" type="button" data-ledger-supplier="${esc(s.id)}">খতিয়ান</button> ` +
    `<button class="secondary" type="button" data-edit-supplier="${esc(s.id)}">সম্পাদনা</button> ` +
    `${unarchiveButton(s)}<button class="danger" type="button" data-del-supplier="${esc(s.id)}">মুছুন</button></td></tr>`).join('');
  el.innerHTML = `<div class="tablewrap">${ledgerTable(['নাম', 'ফোন', 'ঠিকানা', 'মোট ক্রয়', 'বাকি', 'অ্যাকশন'], rows)}</div>`;
  $('#addSupplier').onclick = () => supplierForm();
  bindRowButtons(el, 'pay-supplier', (id) => supplierPaymentForm(id));
  bindRowButtons(el, 'ledger-supplier', (id) => openLedger('supplier', id));
  bindRowButtons(el, 'edit-supplier', (id) => supplierForm(id));
  bindRowButtons(el, 'del-supplier', (id) => del('suppliers', id));
  bindArchive(el, 'suppliers');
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
      accountFields(type === 'customer' ? 'যে অ্যাকাউন্টে এল' : 'যে অ্যাকাউন্ট থেকে গেল') + field('নোট', 'note', ''),
    (data) => {
      const amount = toPaisa(data.get('amount'));
      const current = recordWithId(kind.list, id);
      if (!current || !(amount > 0) || amount > num(current.due)) throw new Error('সঠিক পরিমাণ দিন');
      checkFigures([[kind.amountLabel, amount, 'taka']]);
      const account = paidFrom(state(), data);
      current.due = toPaisa(num(current.due) - amount);
      state().payments.unshift({
        id: uid('PAY'), type, partyId: current.id, party: current.name,
        date: data.get('date'), amount, note: data.get('note'), ...account,
      });
    });
  bindAccountFields($('#modalBody'));
}

function customerPaymentForm(id) {
  paymentForm('customer', id);
}

function supplierPaymentForm(id) {
  paymentForm('supplier', id);
}

// Its entry in the menu.
export const customersPage = { id: 'customers', icon: '♙', bn: 'গ্রাহক/ক্রেতা', en: 'Customers', render: renderCustomers };
export const suppliersPage = { id: 'suppliers', icon: '♟', bn: 'সাপ্লায়ার', en: 'Suppliers', render: renderSuppliers };
