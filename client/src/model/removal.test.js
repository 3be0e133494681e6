import assert from 'node:assert/strict';
import { test } from 'node:test';
import { normalize, replaceState, state } from './document.js';
import { deleteRefusal, recordName } from './removal.js';

function shop() {
  replaceState({
    settings: { businessName: 'দোকান' },
    godowns: [{ id: 'g1', name: 'মূল দোকান' }, { id: 'g2', name: 'খালি গুদাম' }],
    fabrics: [
      { id: 'f1', name: 'পাইপ', color: 'AquaLine', yards: 0, rolls: 0, godown: 'মূল দোকান' },
      { id: 'f2', name: 'তালা', color: 'GuardLock', yards: 4, rolls: 1, godown: 'মূল দোকান' },
      { id: 'f3', name: 'রং', color: 'Berger', yards: 0, rolls: 0, godown: 'মূল দোকান' },
    ],
    customers: [{ id: 'c1', name: 'জামাল উদ্দিন', due: 2085.98 }, { id: 'c2', name: 'রহিম শেখ', due: 0.004 }],
    suppliers: [{ id: 'sp1', name: 'ঢাকা ট্রেডিং', due: -150 }],
    sales: [{ id: 's1', fabricId: 'f1', fabric: 'পাইপ (AquaLine)' }],
    // An older record names its product by label only.
    purchases: [{ id: 'p1', fabric: 'পাইপ (AquaLine)' }],
    returns: [],
  });
  normalize();
}

const record = (key, id) => state()[key].find((r) => r.id === id);

test('a record the books still need is refused with its name and every reason; the rest may go', () => {
  shop();
  const cases = [
    ['customers', 'c1', 'জামাল উদ্দিন — মুছে ফেলা যাবে না: বাকি ২,০৮৫.৯৮ ৳।'],
    ['customers', 'c2', null],
    ['suppliers', 'sp1', 'ঢাকা ট্রেডিং — মুছে ফেলা যাবে না: বাকি -১৫০ ৳।'],
    ['fabrics', 'f1', 'পাইপ (AquaLine) — মুছে ফেলা যাবে না: ২টি ক্রয়/বিক্রয়/ফেরতের হিসাবে আছে।'],
    ['fabrics', 'f2', 'তালা (GuardLock) — মুছে ফেলা যাবে না: স্টকে ৪ ইউনিট, ১ বক্স।'],
    ['fabrics', 'f3', null],
    ['godowns', 'g1', 'মূল দোকান — মুছে ফেলা যাবে না: এতে ৩টি পণ্য আছে।'],
    ['godowns', 'g2', null],
  ];
  for (const [key, id, refusal] of cases) assert.equal(deleteRefusal(key, record(key, id)), refusal, `${key} ${id}`);
});

test('the delete question names an expense by its title, and a record without a name as "এই তথ্য"', () => {
  assert.equal(recordName('expenses', { title: 'বিদ্যুৎ বিল' }), 'বিদ্যুৎ বিল');
  assert.equal(recordName('customers', { name: '' }), 'এই তথ্য');
  assert.equal(recordName('customers', { name: 0 }), '0');
});
