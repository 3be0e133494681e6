// The sales and purchases lists, one row per bill: invoice, party, date, the
// items in short, total, paid, due and the actions. The items button opens
// the row to show the bill's items (product, units, rate, amount, share of
// the discount, total), each with its own return button; the bill's return
// button takes a bill of one item back at once and opens a bill of several,
// so that the item to take back is chosen there. The search, the date range
// and the counts count bills.

import { fmtDate } from '../core/dates.js';
import { money, roll, yard } from '../core/digits.js';
import { $, $$ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { num, toPaisa } from '../core/numbers.js';
import { billItemsText, billSums, billsOf } from '../model/bills.js';
import { returnedByRecord, unitsLeft } from '../model/returns.js';
import { state } from '../model/document.js';
import { TRADES } from '../model/trades.js';
import { printInvoice } from './invoice.js';
import { returnButton, returnForm, tradeProductCell } from './returns.js';
import { tradeInvoiceCell } from './trade-form.js';
import { drawList, openedRows } from '../ui/long-list.js';
import { bindRowButtons, dueCell, ledgerTable } from '../ui/markup.js';

// What each kind of bill list shows: the party's and the paid column's
// headings, whether its items have boxes, whether a bill can be printed.
const BILL_LISTS = {
  sale: { partyHead: 'ক্রেতা', paidHead: 'নগদ', boxes: false, prints: true },
  purchase: { partyHead: 'সাপ্লায়ার', paidHead: 'পরিশোধ', boxes: true, prints: false },
};

const BILL_COLUMNS = 8;

// How much of a bill has come back: none, some, or everything.
function billReturned(items, returned) {
  const taken = items.filter((i) => returned.get(i.id));
  if (!taken.length) return 'none';
  return items.every((i) => returned.get(i.id) && unitsLeft(i, returned.get(i.id)) <= 0) ? 'all' : 'some';
}

// The items cell of a bill row: the button that opens the bill, in short,
// and what has come back of it. A bill of one item shows its return as its
// item's row would.
function billItemsCell(bill, returned, opened) {
  const { items } = bill;
  const open = `<button type="button" class="bill-open" data-bill-open="${esc(bill.key)}" aria-expanded="${opened}" ` +
    `aria-controls="${esc(billItemsId(bill.key))}">${esc(billItemsText(items))}</button>`;
  if (items.length === 1) {
    const taken = returned.get(items[0].id);
    if (!taken) return `<td>${open}</td>`;
    return `<td>${open} <span class="tag warn">${unitsLeft(items[0], taken) <= 0 ? 'সম্পূর্ণ ফেরত' : `ফেরত ${yard(taken.yards)}`}</span></td>`;
  }
  const back = billReturned(items, returned);
  if (back === 'none') return `<td>${open}</td>`;
  return `<td>${open} <span class="tag warn">${back === 'all' ? 'সম্পূর্ণ ফেরত' : 'আংশিক ফেরত'}</span></td>`;
}

function billItemsId(key) {
  return `billItems-${key}`;
}

// The bill's return button: a bill of one item takes it back at once; a
// bill of several is opened for the item to be chosen.
function billReturnButton(bill, returned) {
  if (bill.items.length === 1) return returnButton(bill.items[0], returned.get(bill.items[0].id));
  const done = billReturned(bill.items, returned) === 'all';
  return `<button type="button" class="secondary" data-bill-return="${esc(bill.key)}"${done ? ' disabled' : ''}>ফেরত/বাতিল</button>`;
}

// The opened bill's items, in a row under the bill's own.
function billItemsRow(type, bill, returned) {
  const shown = BILL_LISTS[type];
  const heads = ['পণ্য', ...(shown.boxes ? ['বক্স'] : []), 'ইউনিট', 'দর', 'মূল্য', 'ছাড়ের ভাগ', 'মোট', 'অ্যাকশন'];
  const rows = bill.items.map((i) => `<tr>${tradeProductCell(i, returned.get(i.id))}` +
    `${shown.boxes ? `<td>${roll(i.rolls)}</td>` : ''}<td>${yard(i.yards)}</td><td>${money(i.rate)}</td>` +
    `<td>${money(toPaisa(num(i.yards) * num(i.rate)))}</td><td>${money(i.discount)}</td><td><b>${money(i.total)}</b></td>` +
    `<td>${returnButton(i, returned.get(i.id))}</td></tr>`).join('');
  return `<tr class="bill-items" id="${esc(billItemsId(bill.key))}" data-bill-items="${esc(bill.key)}">` +
    `<td colspan="${BILL_COLUMNS}"><div class="bill-items-frame">${ledgerTable(heads, rows)}</div></td></tr>`;
}

// Draws the sales or purchases page (`type`) into `el`.
export function drawBills(el, type) {
  const trade = TRADES[type];
  const shown = BILL_LISTS[type];
  const returned = returnedByRecord(type);
  const opened = openedRows(trade.list);
  const bills = billsOf(state()[trade.list]);
  for (const bill of bills) {
    const head = bill.items[0];
    bill.invoice = head.invoice;
    bill.date = head.date;
    bill.party = head[trade.party];
  }
  const byKey = new Map(bills.map((b) => [b.key, b]));
  const row = (bill) => {
    const sums = billSums(bill.items);
    const isOpen = opened.has(bill.key);
    return `<tr data-bill="${esc(bill.key)}">${tradeInvoiceCell(bill.invoice)}<td>${esc(bill.party)}</td>` +
      `<td>${esc(fmtDate(bill.date))}</td>${billItemsCell(bill, returned, isOpen)}` +
      `<td><b>${money(sums.total)}</b></td><td>${money(sums.paid)}</td>${dueCell(sums.due)}<td>` +
      `${shown.prints ? `<button type="button" class="secondary" data-print="${esc(bill.items[0].id)}">প্রিন্ট</button> ` : ''}` +
      `${billReturnButton(bill, returned)}</td></tr>${isOpen ? billItemsRow(type, bill, returned) : ''}`;
  };
  // Opens or closes a bill's items under its row; gives the opened row.
  const toggle = (root, key, open) => {
    const bill = byKey.get(key);
    const button = $(`[data-bill-open="${CSS.escape(key)}"]`, root);
    if (!bill || !button) return null;
    const tr = button.closest('tr');
    const next = tr.nextElementSibling;
    const isOpen = Boolean(next && next.dataset.billItems === key);
    if (open && !isOpen) {
      tr.insertAdjacentHTML('afterend', billItemsRow(type, bill, returned));
      opened.add(key);
      bindItems(tr.nextElementSibling);
    } else if (!open && isOpen) {
      next.remove();
      opened.delete(key);
    }
    button.setAttribute('aria-expanded', String(open));
    return open ? tr.nextElementSibling : null;
  };
  const bindItems = (root) => bindRowButtons(root, 'return', (id) => returnForm(type, id));
  drawList(el, trade.list, {
    list: bills,
    heads: ['চালান', shown.partyHead, 'তারিখ', 'পণ্য', 'মোট', shown.paidHead, 'বাকি', 'অ্যাকশন'],
    row,
    text: (bill) => [bill.invoice, bill.party, bill.date, fmtDate(bill.date), ...bill.items.map((i) => i.fabric)],
    bind: (root) => {
      for (const button of $$('[data-bill-open]', root)) {
        button.onclick = () => toggle(root, button.dataset.billOpen, button.getAttribute('aria-expanded') !== 'true');
      }
      bindRowButtons(root, 'bill-return', (key) => {
        const items = toggle(root, key, true);
        const first = items && $('[data-return]:not([disabled])', items);
        if (first) first.focus();
      });
      if (shown.prints) bindRowButtons(root, 'print', (id) => printInvoice(id));
      bindItems(root);
    },
  });
}
