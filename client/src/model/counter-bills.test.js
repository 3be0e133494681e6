import assert from 'node:assert/strict';
import { test } from 'node:test';
import { normalize, replaceState, state } from './document.js';
import { dropHeldBill, heldBillRecord, holdBill } from './held-bills.js';
import { addQuote, convertQuote } from './quotes.js';

function shop() {
  replaceState({
    settings: { businessName: 'দোকান' },
    fabrics: [
      { id: 'f1', name: 'পাইপ', color: 'AquaLine', yards: 100, rolls: 10, buyRate: 20, saleRate: 30 },
      { id: 'f2', name: 'তালা', color: 'GuardLock', yards: 4, rolls: 4, buyRate: 500, saleRate: 700 },
    ],
    customers: [{ id: 'c1', name: 'করিম', type: 'ঠিকাদার', totalBuy: 1000, due: 100, lastBuy: '2026-01-01' }],
    suppliers: [],
    sales: [],
  });
  normalize();
}

// The sale form's entries: each item as [product, units, rate].
function form(items, { customer = 'c1', discount = 0, date = '2026-03-10', paid = 0 } = {}) {
  const data = new FormData();
  data.set('date', date);
  data.set('customer', customer);
  for (const [product, units, rate] of items) {
    data.append('fabric', product);
    data.append('yards', String(units));
    data.append('rate', String(rate));
  }
  data.set('discount', String(discount));
  data.set('paid', String(paid));
  return data;
}

test('a held bill keeps the customer, the items with units, the total and every entry, and changes nothing else', () => {
  shop();
  const before = JSON.stringify({ fabrics: state().fabrics, customers: state().customers, sales: state().sales });
  const data = form([['f1', 3, 30], ['f2', 0, 700], ['f2', 1, 650]], { discount: 10 });
  const held = holdBill(data, { now: new Date('2026-03-10T08:30:00Z') });
  assert.equal(held.customer, 'করিম');
  assert.equal(held.customerId, 'c1');
  assert.equal(held.heldAt, '2026-03-10T08:30:00.000Z');
  assert.deepEqual(held.items.map((i) => [i.fabricId, i.yards, i.rate]), [['f1', 3, 30], ['f2', 1, 650]]);
  assert.equal(held.total, 730);
  assert.deepEqual(held.entries, Array.from(data.entries()));
  assert.deepEqual(state().heldBills, [held]);
  assert.equal(JSON.stringify({ fabrics: state().fabrics, customers: state().customers, sales: state().sales }), before);
  // Held again from the reopened form: the same place, not a second bill.
  const again = holdBill(form([['f1', 4, 30]]), { id: held.id });
  assert.deepEqual(state().heldBills.map((h) => [h.id, h.total]), [[held.id, 120]]);
  dropHeldBill(again.id);
  assert.deepEqual(state().heldBills, []);
});

test('a bill with no item that has units is not held', () => {
  shop();
  assert.throws(() => heldBillRecord(form([['f1', 0, 30]])), { message: 'রেখে দেওয়ার মতো কোনো পণ্য বিলে নেই' });
});

test('a quotation keeps the bill without touching stock or due, and refuses what a bill refuses', () => {
  shop();
  const quote = addQuote(form([['f1', 10, 28], ['f2', 6, 650]], { discount: 80 }));
  assert.match(quote.number, /^QT-\d{4}-100$/);
  assert.equal(quote.validUntil, '2026-03-17');
  assert.deepEqual(quote.items.map((i) => [i.fabricId, i.yards, i.rate, i.amount]), [['f1', 10, 28, 280], ['f2', 6, 650, 3900]]);
  assert.equal(quote.total, 4100);
  assert.equal(quote.saleId, '');
  // More units than the stock holds may be quoted.
  assert.equal(state().fabrics[1].yards, 4);
  assert.equal(state().customers[0].due, 100);
  assert.match(addQuote(form([['f1', 1, 30]])).number, /-101$/);
  assert.throws(() => addQuote(form([['f1', 0, 30]])), { message: 'সঠিক দর প্রস্তাবের তথ্য দিন' });
  assert.throws(() => addQuote(form([['f1', 1, 30]], { customer: 'nobody' })), { message: 'সঠিক দর প্রস্তাবের তথ্য দিন' });
  assert.throws(() => addQuote(form([['f1', 1, 30]], { discount: 31 })), { message: 'ছাড় বিলের মোটের চেয়ে বেশি হতে পারে না' });
});

test('a quotation turned into a sale records its lines for its customer on the day and is marked, once', () => {
  shop();
  const quote = addQuote(form([['f1', 10, 28], ['f2', 2, 650]], { discount: 80 }));
  const paid = new FormData();
  paid.set('paid', '1000');
  const saleId = convertQuote(quote.id, '2026-03-12', paid);
  const sales = state().sales;
  assert.deepEqual(sales.map((s) => [s.fabricId, s.yards, s.rate, s.date, s.customerId]),
    [['f1', 10, 28, '2026-03-12', 'c1'], ['f2', 2, 650, '2026-03-12', 'c1']]);
  assert.equal(sales[0].id, saleId);
  assert.equal(state().fabrics[0].yards, 90);
  assert.equal(state().fabrics[1].yards, 2);
  // 280 + 1300 - 80 = 1500, 1000 of it paid.
  assert.equal(state().customers[0].due, 600);
  const marked = state().quotes.find((q) => q.id === quote.id);
  assert.equal(marked.saleId, saleId);
  assert.equal(marked.saleInvoice, sales[0].invoice);
  assert.equal(marked.convertedOn, '2026-03-12');
  assert.throws(() => convertQuote(quote.id, '2026-03-12'), { message: 'এই দর প্রস্তাব আগেই বিক্রয়ে রূপান্তর হয়েছে' });
  assert.equal(state().sales.length, 2);
});

test('a quotation beyond the stock is refused at conversion and stays unconverted', () => {
  shop();
  const quote = addQuote(form([['f2', 6, 650]]));
  assert.throws(() => convertQuote(quote.id, '2026-03-12'), { message: 'পণ্যের স্টক পর্যাপ্ত নয়' });
  assert.equal(state().quotes[0].saleId, '');
  assert.equal(state().sales.length, 0);
  assert.equal(state().fabrics[1].yards, 4);
});
