import assert from 'node:assert/strict';
import { test } from 'node:test';
import { takaInWords } from './words.js';

test('an amount reads in words the way the shop counts, with the paisa after the taka', () => {
  const cases = [
    // the invoices of the browser tests
    [12800, 'বারো হাজার আটশত টাকা মাত্র'],
    [14400, 'চৌদ্দ হাজার চারশত টাকা মাত্র'],
    [5360, 'পাঁচ হাজার তিনশত ষাট টাকা মাত্র'],
    // zero, paisa alone and after taka, rounding to the paisa
    [0, 'শূন্য টাকা মাত্র'],
    [0.5, 'পঞ্চাশ পয়সা মাত্র'],
    [12.05, 'বারো টাকা ও পাঁচ পয়সা মাত্র'],
    [1.005, 'এক টাকা ও এক পয়সা মাত্র'],
    [0.001, 'শূন্য টাকা মাত্র'],
    // hundreds, lakh, crore, and a crore count above 99
    [100, 'একশত টাকা মাত্র'],
    [125300, 'এক লক্ষ পঁচিশ হাজার তিনশত টাকা মাত্র'],
    [1e7, 'এক কোটি টাকা মাত্র'],
    [123456789, 'বারো কোটি চৌত্রিশ লক্ষ ছাপ্পান্ন হাজার সাতশত ঊননব্বই টাকা মাত্র'],
    [1e10, 'এক হাজার কোটি টাকা মাত্র'],
    [99.99, 'নিরানব্বই টাকা ও নিরানব্বই পয়সা মাত্র'],
    // a negative amount and a text that reads as a number
    [-250, 'ঋণাত্মক দুইশত পঞ্চাশ টাকা মাত্র'],
    ['1500', 'এক হাজার পাঁচশত টাকা মাত্র'],
  ];
  for (const [amount, words] of cases) assert.equal(takaInWords(amount), words, `amount ${amount}`);
});
