import assert from 'node:assert/strict';
import { test } from 'node:test';
import { normalize, replaceState, state } from './document.js';
import { checkedTrade, farRateItems, recordTrade } from './trade.js';

function shop() {
  replaceState({
    settings: { businessName: 'দোকান' },
    fabrics: [
      { id: 'f1', name: 'পাইপ', color: 'AquaLine', yards: 100, rolls: 10, buyRate: 20, saleRate: 30 },
      { id: 'f2', name: 'তালা', color: 'GuardLock', yards: 4, rolls: 4, buyRate: 500, saleRate: 700 },
    ],
    customers: [{ id: 'c1', name: 'করিম', totalBuy: 1000, due: 100, lastBuy: '2026-01-01' }],
    suppliers: [{ id: 'sp1', name: 'ঢাকা ট্রেডিং', totalPurchase: 5000, due: 0 }],
    purchases: [],
    sales: [],
  });
  normalize();
}

// The form's entries: the party, then each item as [product, units, rate, boxes].
function form(party, items, { paid = 0, discount = 0, date = '2026-03-10' } = {}) {
  const data = new FormData();
  data.set('date', date);
  data.set(party[0], party[1]);
  for (const [product, units, rate, boxes] of items) {
    data.append('fabric', product);
    if (boxes !== undefined) data.append('rolls', String(boxes));
    data.append('yards', String(units));
    data.append('rate', String(rate));
  }
  data.set('discount', String(discount));
  data.set('paid', String(paid));
  return data;
}

test('a purchase bill adds each item to stock at its rate, one record per item, and raises the supplier\'s totals', () => {
  shop();
  recordTrade('purchase', form(['supplier', 'sp1'], [['f1', 50, 24, 5], ['f2', 2, 450, 2]], { paid: 1000, discount: 100 }));
  const [pipe, lock] = state().fabrics;
  assert.deepEqual([pipe.yards, pipe.rolls, pipe.buyRate, pipe.openingRate], [150, 15, 24, 20]);
  assert.deepEqual([lock.yards, lock.rolls, lock.buyRate, lock.openingRate], [6, 6, 450, 500]);
  const records = state().purchases;
  assert.equal(records.length, 2);
  assert.deepEqual(Object.keys(records[0]), ['id', 'invoice', 'date', 'supplierId', 'supplier', 'fabricId', 'fabric',
    'rolls', 'yards', 'rate', 'total', 'paid', 'due', 'invoiceId', 'discount']);
  assert.deepEqual(records.map((r) => [r.fabric, r.rolls, r.yards, r.rate, r.discount, r.total, r.paid, r.due]), [
    // ৳100 off a bill of 1,200 + 900 in whole taka: 100 × 1,200 / 2,100 = 57.14 → 57, the rest 43.
    ['পাইপ (AquaLine)', 5, 50, 24, 57, 1143, 1000, 143],
    ['তালা (GuardLock)', 2, 2, 450, 43, 857, 0, 857],
  ]);
  assert.equal(records[0].invoiceId, records[1].invoiceId);
  assert.match(records[0].invoice, /^PUR-\d{4}-100$/);
  assert.match(records[0].id, /^P-/);
  const supplier = state().suppliers[0];
  assert.deepEqual([supplier.totalPurchase, supplier.due], [7000, 1000]);
});

test('a sale bill takes each item from stock with its cost, and raises the customer\'s totals and last purchase day', () => {
  shop();
  const id = recordTrade('sale', form(['customer', 'c1'], [['f1', 25, 30], ['f2', 1, 700]], { paid: 400 }));
  const [pipe, lock] = state().fabrics;
  assert.deepEqual([pipe.yards, pipe.rolls], [75, 8]);
  assert.deepEqual([lock.yards, lock.rolls], [3, 3]);
  const records = state().sales;
  assert.equal(id, records[0].id);
  assert.deepEqual(Object.keys(records[0]), ['id', 'invoice', 'date', 'customerId', 'customer', 'fabricId', 'fabric',
    'yards', 'rate', 'total', 'paid', 'due', 'cost', 'invoiceId']);
  assert.deepEqual(records.map((r) => [r.yards, r.total, r.paid, r.due, r.cost]), [[25, 750, 400, 350, 500], [1, 700, 0, 700, 500]]);
  assert.match(records[0].invoice, /^INV-\d{4}-100$/);
  const customer = state().customers[0];
  assert.deepEqual([customer.totalBuy, customer.due, customer.lastBuy], [2450, 1150, '2026-03-10']);
});

test('a sale above the stock, counting every item of the product, is refused and changes nothing', () => {
  shop();
  const before = JSON.stringify(state());
  assert.throws(() => recordTrade('sale', form(['customer', 'c1'], [['f2', 3, 700], ['f2', 2, 700]])),
    { message: 'পণ্যের স্টক পর্যাপ্ত নয়: তালা — GuardLock' });
  assert.throws(() => recordTrade('sale', form(['customer', 'c1'], [['f2', 5, 700]])), { message: 'পণ্যের স্টক পর্যাপ্ত নয়' });
  assert.throws(() => recordTrade('purchase', form(['supplier', 'nobody'], [['f1', 1, 20, 0]])), { message: 'সঠিক ক্রয় তথ্য দিন' });
  assert.throws(() => recordTrade('sale', form(['customer', 'c1'], [['f1', 0, 30]])), { message: 'সঠিক বিক্রয় তথ্য দিন' });
  assert.equal(JSON.stringify(state()), before);
});

test('a rate more than a third away from the product\'s own is far off, either way; a product without a rate has none', () => {
  shop();
  const pipe = state().fabrics[0];
  const cases = [
    [30, false], [40, false], [40.01, true], [20, false], [19.99, true], [0, true], [700, true],
  ];
  for (const [rate, far] of cases) {
    assert.equal(farRateItems([{ product: pipe, rate }], 'saleRate').length, far ? 1 : 0, `rate ${rate}`);
  }
  // A sale of the lock at the pipe's rate: the mistake the question is there for.
  const { items } = checkedTrade('sale', form(['customer', 'c1'], [['f1', 1, 30], ['f2', 1, 30]]));
  assert.deepEqual(farRateItems(items, 'saleRate').map((i) => i.product.id), ['f2']);
  assert.deepEqual(farRateItems([{ product: { id: 'x', buyRate: 0 }, rate: 999 }], 'buyRate'), []);
  // A contractor's tier rate is the one compared with.
  const tiled = { id: 't', saleRate: 700, tierRates: { 'ঠিকাদার': 450 } };
  assert.deepEqual(farRateItems([{ product: tiled, rate: 460 }], 'saleRate', { type: 'ঠিকাদার' }), []);
  assert.equal(farRateItems([{ product: tiled, rate: 460 }], 'saleRate', { type: 'খুচরা ক্রেতা' }).length, 1);
  assert.equal(farRateItems([{ product: tiled, rate: 700 }], 'saleRate', { type: 'ঠিকাদার' }).length, 1);
});

test('an archived party or product is kept in the books: a bill naming it still checks, the forms only stop offering it', () => {
  shop();
  state().customers[0].archived = true;
  assert.equal(checkedTrade('sale', form(['customer', 'c1'], [['f1', 1, 30]])).party.id, 'c1');
});

test('a bill paid half in cash, half by bKash keeps the bKash part on its first record; the paid is the sum', () => {
  shop();
  const data = form(['customer', 'c1'], [['f1', 10, 30], ['f2', 1, 700]], { paid: 500 });
  data.set('account', 'cash');
  data.set('account2', 'bkash');
  data.set('paid2', '500');
  data.set('trxId2', 'BK77');
  data.set('sender2', '01711000000');
  recordTrade('sale', data);
  const [pipe, lock] = state().sales;
  // The pipe (300) first, then the lock (700): 1,000 paid of 1,000.
  assert.deepEqual([pipe.paid, lock.paid, pipe.due + lock.due], [300, 700, 0]);
  assert.deepEqual(pipe.split, { accountId: 'bkash', trxId: 'BK77', sender: '01711000000', amount: 500 });
  assert.equal('split' in lock, false);
  assert.equal('accountId' in pipe, false);
  // The same TrxID again on bKash is refused before anything changes.
  const again = form(['customer', 'c1'], [['f1', 1, 30]], { paid: 30 });
  again.set('account', 'bkash');
  again.set('trxId', 'bk77');
  assert.throws(() => recordTrade('sale', again), /আগেই লেখা আছে: বিক্রয়/);
  assert.equal(state().sales.length, 2);
});

test('a product bought by the box of 12 and sold by the piece: the stock, box count, rates and cost stay in pieces', () => {
  shop();
  state().fabrics.push({ id: 'f3', name: 'কবজা', color: 'Tolsen', yards: 0, rolls: 0, buyRate: 0, saleRate: 65,
    unit: 'পিস', packUnit: 'বক্স', perPack: 12 });
  // 5 boxes at ৳600 a box.
  const bought = form(['supplier', 'sp1'], [['f3', 5, 600, 0]]);
  bought.append('unit', 'pack');
  recordTrade('purchase', bought);
  const hinge = state().fabrics[2];
  assert.deepEqual([hinge.yards, hinge.rolls, hinge.buyRate], [60, 5, 50]);
  const [purchase] = state().purchases;
  assert.deepEqual([purchase.yards, purchase.rate, purchase.rolls, purchase.total, purchase.packs, purchase.packUnit, purchase.packRate],
    [60, 50, 5, 3000, 5, 'বক্স', 600]);
  // 7 pieces at ৳65, then 1 box at ৳720.
  const sold = form(['customer', 'c1'], [['f3', 7, 65], ['f3', 1, 720]]);
  sold.append('unit', '');
  sold.append('unit', 'pack');
  recordTrade('sale', sold);
  assert.deepEqual([hinge.yards, hinge.rolls], [41, 3]);
  assert.deepEqual(state().sales.map((s) => [s.yards, s.rate, s.total, s.cost, s.packs]), [[7, 65, 455, 350, undefined], [12, 60, 720, 600, 1]]);
});

test('a sale in boxes above the stock is refused and changes nothing', () => {
  shop();
  state().fabrics.push({ id: 'f3', name: 'কবজা', color: 'Tolsen', yards: 20, rolls: 1, buyRate: 50, saleRate: 65,
    unit: 'পিস', packUnit: 'বক্স', perPack: 12 });
  const sold = form(['customer', 'c1'], [['f3', 2, 780]]);
  sold.append('unit', 'pack');
  assert.throws(() => recordTrade('sale', sold), /পণ্যের স্টক পর্যাপ্ত নয়/);
  assert.deepEqual([state().fabrics[2].yards, state().sales.length], [20, 0]);
});
