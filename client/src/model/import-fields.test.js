import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fieldOfHeading, matchHeadings } from './import-fields.js';

test('headings in Bengali or English find their field whatever their case, spaces and marks', () => {
  const cases = [
    ['products', 'পণ্যের নাম', 'name'],
    ['products', 'Name', 'name'],
    ['products', '  PRODUCT   NAME ', 'name'],
    ['products', 'ক্রয় দর', 'buyRate'],
    ['products', 'Buy Rate', 'buyRate'],
    ['products', 'buy_rate', 'buyRate'],
    ['products', 'Purchase Price', 'buyRate'],
    ['products', 'বিক্রয় দর', 'saleRate'],
    ['products', 'sale rate', 'saleRate'],
    ['products', 'Sell Rate', 'saleRate'],
    ['products', 'selling-price', 'saleRate'],
    ['products', 'Qty.', 'yards'],
    ['products', 'Godown', 'store'],
    ['products', 'শাখা/গুদাম', 'store'],
    ['products', '\uFEFFকোড', 'code'],
    ['products', 'SKU', 'code'],
    ['products', 'Boxes', 'rolls'],
    ['products', 'মন্তব্য', ''],
    ['products', '', ''],
    ['customers', 'Opening Due', 'due'],
    ['customers', 'আগের বাকি', 'due'],
    ['customers', 'Due Date', 'dueDate'],
    ['customers', 'Mobile No.', 'phone'],
    ['suppliers', 'সাপ্লায়ারের নাম', 'name'],
    ['suppliers', 'Payable', 'due'],
    ['stores', 'Godown', 'name'],
    ['stores', 'ধারণক্ষমতা (বক্স)', 'capacity'],
  ];
  for (const [kind, heading, want] of cases) assert.equal(fieldOfHeading(kind, heading), want, `${kind}: ${heading}`);
});

test('a field named by two columns is brought in from the first of them only', () => {
  assert.deepEqual(matchHeadings('products', ['Name', 'পণ্যের নাম', 'Note', 'Rate']), ['name', '', '', 'saleRate']);
});
