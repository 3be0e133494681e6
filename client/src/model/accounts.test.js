import assert from 'node:assert/strict';
import { test } from 'node:test';
import { defaultAccounts } from './account-list.js';
import {
  accountBalance, accountDay, billPayment, moneyMovements, paidFrom, periodByAccount, recordTransfer,
  retireAccount, saveAccount, trxClash,
} from './accounts.js';

const form = (fields) => ({ get: (k) => (k in fields ? fields[k] : null) });

// One shop's day, 2026-12-10, after an opening of 1,000 in the drawer and
// 5,000 in the bank on 2026-12-01:
// - a sale bill of two items, 700 + 300 paid: 600 cash, 400 bKash (TrxID AB1);
// - an older sale without account of 250 paid (the drawer);
// - a collection of 500 by bKash (TrxID CD2), a supplier paid 2,000 from the bank;
// - a purchase paid 1,200 in cash; an expense of 150 (no account: the drawer);
// - a customer refund of 80 from the drawer;
// - 300 moved from the drawer to the bank, with a fee of 10 taken from the drawer.
function shop() {
  const accounts = defaultAccounts();
  accounts[0].opening = 1000;
  accounts[0].openingDate = '2026-12-01';
  accounts[4].opening = 5000;
  accounts[4].openingDate = '2026-12-01';
  return {
    accounts,
    sales: [
      { id: 's1', invoiceId: 'B1', invoice: 'INV-1', customer: 'রহিম', date: '2026-12-10', paid: 700, accountId: 'cash',
        split: { accountId: 'bkash', amount: 400, trxId: 'AB1' } },
      { id: 's2', invoiceId: 'B1', invoice: 'INV-1', customer: 'রহিম', date: '2026-12-10', paid: 300, accountId: 'cash' },
      { id: 's0', invoice: 'INV-0', customer: 'করিম', date: '2026-12-10', paid: 250 },
    ],
    purchases: [{ id: 'p1', invoice: 'PUR-1', supplier: 'আলম', date: '2026-12-10', paid: 1200, accountId: 'cash' }],
    payments: [
      { id: 'y1', type: 'customer', party: 'করিম', date: '2026-12-10', amount: 500, accountId: 'bkash', trxId: 'CD2' },
      { id: 'y2', type: 'supplier', party: 'আলম', date: '2026-12-10', amount: 2000, accountId: 'bank' },
      { id: 'y3', type: 'customerRefund', party: 'রহিম', date: '2026-12-10', amount: 80 },
    ],
    expenses: [{ id: 'e1', date: '2026-12-10', title: 'চা', amount: 150 }],
    transfers: [],
  };
}

function withTransfer() {
  const doc = shop();
  recordTransfer(doc, form({ from: 'cash', to: 'bank', amount: '300', fee: '10', date: '2026-12-10', note: 'জমা' }));
  return doc;
}

test('each account\'s day: the drawer, bKash and the bank, worked by hand', () => {
  const doc = withTransfer();
  // Drawer: in 600 (sale, 1,000 less bKash's 400) + 250 = 850;
  // out 1,200 + 150 + 80 + 300 + 10 = 1,740; 1,000 + 850 − 1,740 = 110.
  const cash = accountDay(doc, 'cash', '2026-12-10');
  assert.deepEqual([cash.opening, cash.totalIn, cash.totalOut, cash.closing], [1000, 850, 1740, 110]);
  // bKash: in 400 + 500 = 900, nothing out, no opening.
  const bkash = accountDay(doc, 'bkash', '2026-12-10');
  assert.deepEqual([bkash.opening, bkash.totalIn, bkash.totalOut, bkash.closing], [0, 900, 0, 900]);
  assert.deepEqual(bkash.ins.map((m) => m.amount), [400, 500]);
  // Bank: 5,000 + 300 − 2,000 = 3,300.
  const bank = accountDay(doc, 'bank', '2026-12-10');
  assert.deepEqual([bank.opening, bank.totalIn, bank.totalOut, bank.closing], [5000, 300, 2000, 3300]);
  // The next day opens with the closing.
  assert.equal(accountDay(doc, 'cash', '2026-12-11').opening, 110);
  assert.equal(accountBalance(doc, doc.accounts[0]), 110);
  assert.equal(accountBalance(doc, doc.accounts[4], '2026-12-09'), 5000);
});

test('money before an account\'s opening date stays out of its books; none counts before that day', () => {
  const doc = shop();
  doc.expenses.push({ id: 'e0', date: '2026-11-30', title: 'পুরোনো', amount: 999 });
  assert.equal(accountDay(doc, 'cash', '2026-12-10').opening, 1000);
  assert.equal(accountDay(doc, 'cash', '2026-11-30').opening, 0);
  assert.equal(accountBalance(doc, doc.accounts[0], '2026-11-30'), 0);
});

test('the transfer\'s fee is an expense paid from the account the money left', () => {
  const doc = withTransfer();
  assert.equal(doc.transfers.length, 1);
  const [fee] = doc.expenses;
  assert.deepEqual([fee.amount, fee.accountId, fee.transferId, fee.id], [10, 'cash', doc.transfers[0].id, doc.transfers[0].expenseId]);
  const none = shop();
  recordTransfer(none, form({ from: 'bkash', to: 'cash', amount: '100', fee: '', date: '2026-12-10' }));
  assert.equal(none.expenses.length, 1);
});

test('a transfer is refused for one account, an unknown account or an amount not above zero', () => {
  for (const [fields, message] of [
    [{ from: 'cash', to: 'cash', amount: '5' }, /একই অ্যাকাউন্টে/],
    [{ from: 'cash', to: 'nowhere', amount: '5' }, /অ্যাকাউন্ট বেছে নিন/],
    [{ from: 'cash', to: 'bank', amount: '0' }, /সঠিক পরিমাণ/],
    [{ from: 'cash', to: 'bank', amount: '5', fee: '-1' }, /ঋণাত্মক/],
  ]) {
    const doc = shop();
    assert.throws(() => recordTransfer(doc, form({ date: '2026-12-10', ...fields })), message);
    assert.equal(doc.transfers.length, 0);
  }
});

test('money in and out by account over a period', () => {
  const doc = withTransfer();
  const rows = Object.fromEntries(periodByAccount(doc, '2026-12-10', '2026-12-10').map((r) => [r.id, [r.in, r.out]]));
  assert.deepEqual(rows, { cash: [850, 1740], bkash: [900, 0], nagad: [0, 0], rocket: [0, 0], bank: [300, 2000] });
  assert.deepEqual(periodByAccount(doc, '2026-12-11', '').map((r) => r.in + r.out), [0, 0, 0, 0, 0]);
});

test('a transaction id used before on the same account is refused and names the earlier record', () => {
  const doc = shop();
  for (const [account, trx, clash] of [
    ['bkash', 'AB1', 'বিক্রয় INV-1'], ['bkash', ' cd2 ', 'বাকি আদায়'], ['nagad', 'AB1', null], ['bkash', 'ZZ9', null], ['bkash', '', null],
  ]) {
    const found = trxClash(doc, account, trx);
    assert.equal(found ? found.text.split(' •')[0] : null, clash, `${account} ${trx}`);
  }
  assert.throws(() => paidFrom(doc, form({ account: 'bkash', trxId: 'cd2' })), /আগেই লেখা আছে: বাকি আদায় • করিম/);
  // The record being edited does not clash with itself.
  assert.deepEqual(paidFrom(doc, form({ account: 'bkash', trxId: 'CD2', sender: '017' }), '', 'y1'),
    { accountId: 'bkash', trxId: 'CD2', sender: '017' });
  // A transaction id is kept for wallets only; the drawer is the record's default and is not written.
  assert.deepEqual(paidFrom(doc, form({ account: 'bank', trxId: 'X' })), { accountId: 'bank' });
  assert.deepEqual(paidFrom(doc, form({ account: 'cash' })), {});
  assert.throws(() => paidFrom(doc, form({ account: 'gone' })), /তালিকায় নেই/);
});

test('a bill paid from two accounts: the parts together, refused past the total or twice from one account', () => {
  const doc = shop();
  const paid = billPayment(doc, form({ account: 'cash', paid: '500', account2: 'bkash', paid2: '500', trxId2: 'NEW1' }), 1000);
  assert.deepEqual(paid, { entered: 1000, fields: {}, split: { accountId: 'bkash', trxId: 'NEW1', amount: 500 } });
  // The drawer second, after bKash.
  assert.deepEqual(billPayment(doc, form({ account: 'bkash', paid: '700', account2: 'cash', paid2: '300' }), 1000).split,
    { accountId: 'cash', amount: 300 });
  assert.equal(billPayment(doc, form({ account: 'cash', paid: '300', account2: '', paid2: '900' }), 1000).entered, 300);
  assert.throws(() => billPayment(doc, form({ account: 'cash', paid: '600', account2: 'bkash', paid2: '500' }), 1000), /মোটের বেশি/);
  assert.throws(() => billPayment(doc, form({ account: 'cash', paid: '1', account2: 'cash', paid2: '1' }), 1000), /আলাদা/);
  assert.throws(() => billPayment(doc, form({ account: 'cash', paid: '1', account2: 'bkash', paid2: '1', trxId2: 'ab1' }), 1000), /আগেই/);
});

test('an older document\'s records without an account all count in the drawer', () => {
  const doc = { sales: [{ id: 's', date: '2026-01-01', paid: 100 }], purchases: [{ id: 'p', date: '2026-01-01', paid: 40 }],
    payments: [{ id: 'y', type: 'customer', date: '2026-01-01', amount: 5 }], expenses: [{ id: 'e', date: '2026-01-01', amount: 7 }] };
  assert.deepEqual([...new Set(moneyMovements(doc).map((m) => m.accountId))], ['cash']);
  assert.equal(accountDay(doc, 'cash', '2026-01-01').closing, 58);
});

test('accounts are added with a name of their own, renamed, retired and brought back; the drawer is never retired', () => {
  const doc = shop();
  const second = saveAccount(doc, '', form({ name: 'সিটি ব্যাংক', kind: 'bank', opening: '2500', openingDate: '2026-12-01' }));
  assert.equal(doc.accounts.length, 6);
  assert.equal(accountBalance(doc, second), 2500);
  assert.throws(() => saveAccount(doc, '', form({ name: ' বিকাশ ', kind: 'wallet', opening: '0' })), /আরেকটি/);
  assert.throws(() => saveAccount(doc, '', form({ name: '', kind: 'wallet', opening: '0' })), /নাম/);
  saveAccount(doc, 'cash', form({ name: 'ড্রয়ার', kind: 'bank', opening: '1000', openingDate: '2026-12-01' }));
  assert.deepEqual([doc.accounts[0].id, doc.accounts[0].name, doc.accounts[0].kind], ['cash', 'ড্রয়ার', 'cash']);
  retireAccount(doc, second.id, true);
  assert.equal(second.archived, true);
  retireAccount(doc, second.id, false);
  assert.equal('archived' in second, false);
  assert.throws(() => retireAccount(doc, 'cash', true), /ক্যাশ বাক্স/);
});
