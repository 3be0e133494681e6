import assert from 'node:assert/strict';
import { test } from 'node:test';
import { applyImport, checkImport, mappingProblem } from './import-rows.js';
import { matchHeadings } from './import-fields.js';
import { readTable } from './import-read.js';

const DAY = '2026-12-17';

function books() {
  return {
    settings: {},
    godowns: [{ id: 'g1', name: 'প্রধান দোকান' }],
    fabrics: [{ id: 'f1', code: 'LOCK-60', name: 'তালা', color: 'GuardLock', category: 'তালা', godown: 'প্রধান দোকান', rolls: 2, yards: 20, buyRate: 700, saleRate: 880 }],
    customers: [{ id: 'c1', name: 'করিম', phone: '017', type: 'মিস্ত্রি', due: 500 }],
    suppliers: [],
    openingDues: [],
  };
}

function check(kind, text, doc, options = {}) {
  const table = readTable(text);
  return checkImport(kind, table, matchHeadings(kind, table.headings), doc, { day: DAY, ...options });
}

// Each row's problems as "line:column:text" (column by heading), notices marked.
function problemsOf(checked, headings) {
  return checked.rows.flatMap((r) => r.problems.map((p) => `${r.line}:${p.column < 0 ? '-' : headings[p.column]}:${p.notice ? 'notice' : 'error'}`));
}

test('each bad product row is marked by its line and column, and a new store is a notice only', () => {
  const text = 'কোড,পণ্যের নাম,শাখা/গুদাম,ইউনিট,ক্রয় দর,বিক্রয় দর\n' +
    'D-1,ড্রিল,প্রধান দোকান,১২,৬৫০০,৭২০০\n' +
    'D-2,,প্রধান দোকান,১,১,১\n' +
    'D-3,পাইপ,নতুন গুদাম,২০০,দুই শত,৩২০\n' +
    'D-4,রং,প্রধান দোকান,-৫,৬২০০,৬৮০০\n' +
    'LOCK-60,তালা,প্রধান দোকান,১০,৭০০,৮৯০\n' +
    'D-1,ড্রিল বড়,প্রধান দোকান,১,১,১\n' +
    'D-7,স্ক্রু,নতুন গুদাম,৪০০,৬,৯\n';
  const checked = check('products', text, books());
  const headings = readTable(text).headings;
  assert.deepEqual(problemsOf(checked, headings), [
    '3:পণ্যের নাম:error',
    '4:ক্রয় দর:error', '4:শাখা/গুদাম:notice',
    '5:ইউনিট:error',
    '6:কোড:error',
    '7:কোড:error',
    '8:শাখা/গুদাম:notice',
  ]);
  assert.deepEqual(checked.rows.map((r) => r.error), [false, true, true, true, true, true, false]);
  assert.deepEqual(checked.newStores, ['নতুন গুদাম']);
  assert.match(checked.rows[5].problems[0].text, /২ নম্বর সারিতেও/);
});

test('rows with errors and rows left out add nothing; the rest are added in the sheet order with the stores they need', () => {
  const doc = books();
  const text = 'code,name,store,boxes,units,buy rate,sale rate,brand,category\n' +
    'D-1,ড্রিল,প্রধান দোকান,1,12,"6,500",7200,ProDrive,পাওয়ার টুলস\n' +
    'D-2,পাইপ,নতুন গুদাম,5,200,285,320,,\n' +
    'D-3,,প্রধান দোকান,1,1,1,1,,\n' +
    'D-4,রং,আরেক গুদাম,1,8,6200,6800,,\n';
  const checked = check('products', text, doc);
  const counts = applyImport('products', checked, doc, { leftOut: new Set([5]), day: DAY });
  assert.deepEqual(counts, { added: 2, updated: 0, stores: 1, dues: 0 });
  assert.deepEqual(doc.fabrics.map((f) => f.code), ['D-1', 'D-2', 'LOCK-60']);
  const drill = doc.fabrics[0];
  assert.deepEqual({ ...drill, id: undefined }, {
    id: undefined, code: 'D-1', name: 'ড্রিল', category: 'পাওয়ার টুলস', color: 'ProDrive', colorHex: '#f97316',
    godown: 'প্রধান দোকান', rolls: 1, yards: 12, buyRate: 6500, saleRate: 7200,
  });
  assert.deepEqual(doc.godowns.map((g) => g.name), ['নতুন গুদাম', 'প্রধান দোকান']);
  assert.notEqual(doc.fabrics[0].id, doc.fabrics[1].id);
});

test('a code the books hold is a problem without the tick, and with it updates that product\'s stock and rates alone', () => {
  const text = 'কোড,পণ্যের নাম,ব্র্যান্ড,ইউনিট,বিক্রয় দর\nLOCK-60,অন্য নাম,অন্য,৩৫,৯০০\n';
  const without = books();
  const refused = check('products', text, without);
  assert.equal(refused.rows[0].error, true);
  assert.deepEqual(applyImport('products', refused, without, { day: DAY }), { added: 0, updated: 0, stores: 0, dues: 0 });
  assert.deepEqual(without.fabrics, books().fabrics);

  const doc = books();
  const before = doc.fabrics[0];
  const checked = check('products', text, doc, { update: true });
  assert.equal(checked.rows[0].error, false);
  assert.deepEqual(applyImport('products', checked, doc, { update: true, day: DAY }), { added: 0, updated: 1, stores: 0, dues: 0 });
  assert.notEqual(doc.fabrics[0], before, 'the product is a new object');
  assert.deepEqual(doc.fabrics[0], { ...before, yards: 35, saleRate: 900 });
});

test('customers come with their opening due as a dated record; a day missing is today, a bad or future day is an error', () => {
  const doc = books();
  const text = 'নাম\tফোন\tআগের বাকি\tবাকির তারিখ\n' +
    'রহিম\t01711\t১২,৫০০\t০৫/০৩/২০২৫\n' +
    'সেলিম\t\t৩০০\t\n' +
    'জামাল\t\t১০০\t31/02/2025\n' +
    'কামাল\t\t১০০\t01/01/2030\n' +
    'করিম\t\t৫০০\t01/01/2025\n' +
    'নাসির\t\t\t\n';
  const checked = check('customers', text, doc, { update: true });
  assert.deepEqual(checked.rows.map((r) => [r.error, r.problems.map((p) => p.notice)]), [
    [false, []], [false, [true]], [true, [false]], [true, [false]], [false, []], [false, []],
  ]);
  const counts = applyImport('customers', checked, doc, { update: true, day: DAY });
  assert.deepEqual(counts, { added: 3, updated: 1, stores: 0, dues: 2 });
  const rahim = doc.customers.find((c) => c.name === 'রহিম');
  assert.equal(rahim.due, 12500);
  assert.equal(doc.customers.find((c) => c.name === 'করিম').due, 500, 'the books\' own due stays');
  assert.deepEqual(doc.openingDues.map(({ type, partyId, party, date, amount }) => ({ type, partyId, party, date, amount })), [
    { type: 'customer', partyId: rahim.id, party: 'রহিম', date: '2025-03-05', amount: 12500 },
    { type: 'customer', partyId: doc.customers.find((c) => c.name === 'সেলিম').id, party: 'সেলিম', date: DAY, amount: 300 },
  ]);
});

test('a name repeated in the file and a field chosen for no column are told', () => {
  const checked = check('suppliers', 'Name,Payable\nঢাকা ট্রেডিং,100\nঢাকা ট্রেডিং,200\n', books());
  assert.deepEqual(checked.rows.map((r) => r.error), [false, true]);
  assert.equal(mappingProblem('suppliers', ['', 'due']), '"নাম" কোন কলামে আছে তা বেছে দিন');
  assert.equal(mappingProblem('suppliers', ['name', 'due']), '');
});

test('a day in a closed year cannot carry an opening due', () => {
  const doc = { ...books(), closedYears: [{ from: '2024-07-01', to: '2025-06-30' }] };
  const checked = check('customers', 'নাম,আগের বাকি,বাকির তারিখ\nরহিম,100,30/06/2025\nসেলিম,100,01/07/2025\n', doc);
  assert.deepEqual(checked.rows.map((r) => r.error), [true, false]);
});
