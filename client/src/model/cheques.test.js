import assert from 'node:assert/strict';
import { test } from 'node:test';
import { defaultAccounts } from './account-list.js';
import { accountBalance, accountDay, moneyMovements, periodByAccount } from './accounts.js';
import { cashFigures } from './cash.js';
import { bounceCheque, chequeFromForm, chequeList, clearCheque, countedAmount } from './cheques.js';
import { normalize, replaceState, state } from './document.js';
import { dueSinceMap, partyLedger } from './ledger.js';

const form = (fields) => ({ get: (k) => (k in fields ? fields[k] : null) });

// A shop whose customer রহিম owes 10,000 for a sale of 1 December and whose
// supplier আলম is owed 5,000; the bank account opened with 5,000 on
// 1 December, the drawer with 1,000.
function shop() {
  const accounts = defaultAccounts();
  accounts[0].opening = 1000;
  accounts[0].openingDate = '2026-12-01';
  accounts[4].opening = 5000;
  accounts[4].openingDate = '2026-12-01';
  replaceState({
    settings: { businessName: 'দোকান' }, accounts,
    customers: [{ id: 'c1', name: 'রহিম', due: 10000 }],
    suppliers: [{ id: 'sp1', name: 'আলম', due: 5000 }],
    sales: [{ id: 's1', invoice: 'INV-1', date: '2026-12-01', customerId: 'c1', customer: 'রহিম', fabric: 'রড', total: 10000, paid: 0 }],
    purchases: [], expenses: [], returns: [], transfers: [], payments: [],
  });
  normalize();
  return state();
}

// A payment as the payment form records it: the cheque from the form, the
// due lowered by what counts at once.
function pay(doc, id, type, partyId, date, amount, cheque) {
  const party = doc[type === 'customer' ? 'customers' : 'suppliers'].find((p) => p.id === partyId);
  const fields = { byCheque: 'on', chequeNo: cheque.number, chequeBank: cheque.bank, chequeDate: cheque.date };
  const record = { id, type, partyId, party: party.name, date, amount, note: '', accountId: 'bank',
    cheque: chequeFromForm(form(fields), date, doc.accounts[4]) };
  party.due -= countedAmount(record);
  doc.payments.unshift(record);
  return record;
}

const bank = (doc, day) => accountBalance(doc, doc.accounts[4], day);
const rahim = (doc) => doc.customers[0];

test('a post-dated cheque waits, counts on the day it clears; one that bounces after counting gives its amount back', () => {
  const doc = shop();
  // 10 Dec: cheque A of 4,000 dated 20 Dec: pending, nothing moves.
  pay(doc, 'A', 'customer', 'c1', '2026-12-10', 4000, { number: '111', bank: 'সোনালী', date: '2026-12-20' });
  assert.equal(doc.payments[0].cheque.status, 'pending');
  assert.equal(rahim(doc).due, 10000);
  assert.equal(bank(doc, '2026-12-31'), 5000);
  // 12 Dec: cheque B of 3,000 dated that day counts at once: due 7,000, bank 8,000.
  pay(doc, 'B', 'customer', 'c1', '2026-12-12', 3000, { number: '222', bank: 'ডাচ-বাংলা', date: '2026-12-12' });
  assert.deepEqual(doc.payments[0].cheque, { number: '222', bank: 'ডাচ-বাংলা', date: '2026-12-12', status: 'cleared', clearedOn: '2026-12-12' });
  assert.equal(rahim(doc).due, 7000);
  assert.equal(bank(doc, '2026-12-12'), 8000);
  // 20 Dec: A clears: due 3,000; the bank has 8,000 on the 19th, 12,000 on the 20th.
  clearCheque(doc, 'A', '2026-12-20');
  assert.equal(rahim(doc).due, 3000);
  assert.equal(bank(doc, '2026-12-19'), 8000);
  const day = accountDay(doc, 'bank', '2026-12-20');
  assert.deepEqual([day.opening, day.totalIn, day.totalOut, day.closing], [8000, 4000, 0, 12000]);
  assert.match(day.ins[0].text, /চেক নং 111 \(সোনালী\)/);
  // 22 Dec: B bounces: due back to 6,000; the bank gives back 3,000 that day: 9,000.
  bounceCheque(doc, 'B', '2026-12-22');
  assert.equal(rahim(doc).due, 6000);
  assert.equal(bank(doc, '2026-12-21'), 12000);
  assert.equal(bank(doc, '2026-12-22'), 9000);
  assert.deepEqual(accountDay(doc, 'bank', '2026-12-22').outs.map((m) => m.amount), [3000]);
  // The ledger, oldest first, ends on the stored due with nothing unexplained.
  const ledger = partyLedger('customer', rahim(doc));
  assert.deepEqual(ledger.lines.map((l) => [l.date, l.debit, l.credit, l.balance]), [
    ['2026-12-01', 10000, 0, 10000],
    ['2026-12-10', 0, 0, 10000],
    ['2026-12-12', 0, 3000, 7000],
    ['2026-12-20', 0, 4000, 3000],
    ['2026-12-22', 3000, 0, 6000],
  ]);
  assert.equal(ledger.adjustment, 0);
  assert.match(ledger.lines[4].text, /^চেক ফেরত: চেক নং 222 \(ডাচ-বাংলা\)$/);
  // The due's age: 6,000 of the 1 December bill is still owed.
  assert.equal(dueSinceMap().get('c1'), '2026-12-01');
  // Money in and out by account over December: in 3,000 + 4,000, out 3,000.
  const row = periodByAccount(doc, '2026-12-01', '2026-12-31').find((r) => r.id === 'bank');
  assert.deepEqual([row.in, row.out], [7000, 3000]);
});

test('a pending cheque that bounces never counted: its ledger line shows the amount, the due and the bank stay', () => {
  const doc = shop();
  pay(doc, 'C', 'customer', 'c1', '2026-12-15', 1000, { number: '333', bank: 'ইসলামী', date: '2027-01-15' });
  bounceCheque(doc, 'C', '2026-12-18');
  assert.equal(rahim(doc).due, 10000);
  assert.equal(bank(doc), 5000);
  assert.equal(moneyMovements(doc).filter((m) => m.id === 'C').length, 0);
  const ledger = partyLedger('customer', rahim(doc));
  const bounced = ledger.lines.find((l) => l.date === '2026-12-18');
  assert.deepEqual([bounced.debit, bounced.credit, bounced.balance], [0, 0, 10000]);
  assert.match(bounced.text, /চেক ফেরত: চেক নং 333 \(ইসলামী\), ১,০০০ ৳ \(বাকিতে ধরা হয়নি\)$/);
  assert.equal(ledger.closing, 10000);
  assert.equal(ledger.adjustment, 0);
});

test('a cheque to a supplier lowers what the shop owes and leaves the bank on the day it clears, never the drawer', () => {
  const doc = shop();
  pay(doc, 'D', 'supplier', 'sp1', '2026-12-10', 2000, { number: '444', bank: 'ব্র্যাক', date: '2026-12-14' });
  assert.equal(doc.suppliers[0].due, 5000);
  clearCheque(doc, 'D', '2026-12-14');
  assert.equal(doc.suppliers[0].due, 3000);
  assert.equal(bank(doc, '2026-12-13'), 5000);
  assert.equal(bank(doc, '2026-12-14'), 3000);
  const ledger = partyLedger('supplier', doc.suppliers[0]);
  assert.deepEqual(ledger.lines.map((l) => [l.date, l.credit, l.balance]), [['2026-12-10', 0, 5000], ['2026-12-14', 2000, 3000]]);
  // The 5,000 owed stands before the records (no purchase explains it).
  assert.equal(ledger.adjustment, 5000);
  // The cash book of both days: the drawer's opening and nothing else.
  for (const day of ['2026-12-10', '2026-12-14']) {
    const cash = cashFigures(day, 1000);
    assert.deepEqual([cash.totalIn, cash.totalOut, cash.expected], [0, 0, 1000]);
  }
  assert.equal(accountBalance(doc, doc.accounts[0]), 1000);
});

test('clearing and bouncing refuse what cannot happen and change nothing then', () => {
  const cases = [
    ['clearing a cheque already counted', (doc) => clearCheque(doc, 'B', '2026-12-20'), /শুধু অপেক্ষমাণ/],
    ['clearing before the cheque was received', (doc) => clearCheque(doc, 'A', '2026-12-09'), /আগের তারিখে/],
    ['bouncing before it counted', (doc) => bounceCheque(doc, 'B', '2026-12-11'), /আগের তারিখে/],
    ['bouncing twice', (doc) => { bounceCheque(doc, 'A', '2026-12-12'); bounceCheque(doc, 'A', '2026-12-13'); }, /আগেই ফেরত/],
    ['a payment that is no cheque', (doc) => clearCheque(doc, 'none', '2026-12-20'), /পাওয়া যায়নি/],
    ['no day', (doc) => clearCheque(doc, 'A', ''), /তারিখ দিন/],
  ];
  for (const [name, act, message] of cases) {
    const doc = shop();
    pay(doc, 'A', 'customer', 'c1', '2026-12-10', 4000, { number: '111', bank: '', date: '2026-12-20' });
    pay(doc, 'B', 'customer', 'c1', '2026-12-12', 3000, { number: '222', bank: '', date: '2026-12-12' });
    doc.payments.push({ id: 'none', type: 'customer', partyId: 'c1', date: '2026-12-01', amount: 1 });
    const due = rahim(doc).due;
    assert.throws(() => act(doc), message, name);
    assert.equal(rahim(doc).due, due, name);
  }
});

test('a cheque from a form needs a bank account, a number and a date; dated after the day it is pending', () => {
  const [cash, , , , bankAccount] = defaultAccounts();
  const good = { byCheque: 'on', chequeNo: ' 55 ', chequeBank: ' সোনালী ', chequeDate: '2026-12-18' };
  assert.equal(chequeFromForm(form({ chequeNo: '55' }), '2026-12-17', bankAccount), null);
  assert.deepEqual(chequeFromForm(form(good), '2026-12-17', bankAccount), { number: '55', bank: 'সোনালী', date: '2026-12-18', status: 'pending' });
  assert.equal(chequeFromForm(form(good), '2026-12-18', bankAccount).status, 'cleared');
  for (const [fields, account, message] of [
    [good, cash, /ব্যাংক অ্যাকাউন্ট/],
    [{ ...good, chequeNo: ' ' }, bankAccount, /নম্বর/],
    [{ ...good, chequeDate: '' }, bankAccount, /চেকের তারিখ/],
  ]) assert.throws(() => chequeFromForm(form(fields), '2026-12-17', account), message);
});

test('the list: pending cheques due within the week first, earliest first, then the later ones, then the settled ones newest first', () => {
  const doc = shop();
  const cheque = (number, date) => ({ number, bank: '', date });
  pay(doc, 'later', 'customer', 'c1', '2026-12-10', 100, cheque('1', '2027-01-15'));
  pay(doc, 'edge', 'supplier', 'sp1', '2026-12-10', 100, cheque('2', '2026-12-23'));
  pay(doc, 'beyond', 'customer', 'c1', '2026-12-10', 100, cheque('3', '2026-12-24'));
  pay(doc, 'overdue', 'customer', 'c1', '2026-12-10', 100, cheque('4', '2026-12-16'));
  pay(doc, 'cleared', 'customer', 'c1', '2026-12-10', 100, cheque('5', '2026-12-11'));
  pay(doc, 'bounced', 'customer', 'c1', '2026-12-10', 100, cheque('6', '2026-12-12'));
  clearCheque(doc, 'cleared', '2026-12-11');
  bounceCheque(doc, 'bounced', '2026-12-14');
  const list = chequeList(doc, '2026-12-17');
  const ids = (entries) => entries.map((c) => c.record.id);
  assert.deepEqual(ids(list.soon), ['overdue', 'edge']);
  assert.deepEqual(ids(list.later), ['beyond', 'later']);
  assert.deepEqual(ids(list.done), ['bounced', 'cleared']);
  assert.deepEqual(list.soon.map((c) => c.received), [true, false]);
});

test('an older document without cheques: every payment counts on its own date, as it did', () => {
  const doc = shop();
  doc.payments.push({ id: 'p', type: 'customer', partyId: 'c1', party: 'রহিম', date: '2026-12-05', amount: 500, accountId: 'bank' });
  rahim(doc).due = 9500;
  assert.equal(bank(doc, '2026-12-04'), 5000);
  assert.equal(bank(doc, '2026-12-05'), 5500);
  const ledger = partyLedger('customer', rahim(doc));
  assert.deepEqual(ledger.lines.map((l) => [l.date, l.credit]), [['2026-12-01', 0], ['2026-12-05', 500]]);
  assert.equal(ledger.adjustment, 0);
  assert.equal(chequeList(doc, '2026-12-17').soon.length, 0);
});
