// takaInWords(amount): an amount as Bengali words for the invoice, in the
// shop's own way of counting (কোটি, লক্ষ, হাজার, শত), with the paisa after
// the taka: "এক লক্ষ পঁচিশ হাজার তিনশত টাকা মাত্র".

import { num, toPaisa } from './numbers.js';

const BN_NUMBER_WORDS = ('শূন্য এক দুই তিন চার পাঁচ ছয় সাত আট নয় দশ এগারো বারো তেরো চৌদ্দ পনেরো ষোলো সতেরো আঠারো উনিশ ' +
  'বিশ একুশ বাইশ তেইশ চব্বিশ পঁচিশ ছাব্বিশ সাতাশ আটাশ ঊনত্রিশ ত্রিশ একত্রিশ বত্রিশ তেত্রিশ চৌত্রিশ পঁয়ত্রিশ ছত্রিশ ' +
  'সাঁইত্রিশ আটত্রিশ ঊনচল্লিশ চল্লিশ একচল্লিশ বিয়াল্লিশ তেতাল্লিশ চুয়াল্লিশ পঁয়তাল্লিশ ছেচল্লিশ সাতচল্লিশ আটচল্লিশ ' +
  'ঊনপঞ্চাশ পঞ্চাশ একান্ন বাহান্ন তিপ্পান্ন চুয়ান্ন পঞ্চান্ন ছাপ্পান্ন সাতান্ন আটান্ন ঊনষাট ষাট একষট্টি বাষট্টি তেষট্টি ' +
  'চৌষট্টি পঁয়ষট্টি ছেষট্টি সাতষট্টি আটষট্টি ঊনসত্তর সত্তর একাত্তর বাহাত্তর তিয়াত্তর চুয়াত্তর পঁচাত্তর ছিয়াত্তর সাতাত্তর ' +
  'আটাত্তর ঊনআশি আশি একাশি বিরাশি তিরাশি চুরাশি পঁচাশি ছিয়াশি সাতাশি অষ্টাশি ঊননব্বই নব্বই একানব্বই বিরানব্বই ' +
  'তিরানব্বই চুরানব্বই পঁচানব্বই ছিয়ানব্বই সাতানব্বই আটানব্বই নিরানব্বই').split(' ');

// A whole number from 1 up as words; above 99 কোটি the কোটি count is itself
// counted the same way ("এক হাজার কোটি").
function wholeInWords(n) {
  const parts = [];
  const crore = Math.floor(n / 1e7);
  let rest = n % 1e7;
  if (crore) parts.push(`${wholeInWords(crore)} কোটি`);
  for (const [size, name] of [[1e5, 'লক্ষ'], [1e3, 'হাজার']]) {
    const count = Math.floor(rest / size);
    rest %= size;
    if (count) parts.push(`${BN_NUMBER_WORDS[count]} ${name}`);
  }
  const hundreds = Math.floor(rest / 100);
  rest %= 100;
  if (hundreds) parts.push(`${BN_NUMBER_WORDS[hundreds]}শত`);
  if (rest) parts.push(BN_NUMBER_WORDS[rest]);
  return parts.join(' ');
}

export function takaInWords(amount) {
  const paisaTotal = Math.round(Math.abs(toPaisa(amount)) * 100);
  const taka = Math.floor(paisaTotal / 100);
  const paisa = paisaTotal % 100;
  const words = [num(amount) < 0 ? 'ঋণাত্মক' : '', taka ? `${wholeInWords(taka)} টাকা` : (paisa ? '' : 'শূন্য টাকা'),
    paisa ? `${taka ? 'ও ' : ''}${BN_NUMBER_WORDS[paisa]} পয়সা` : ''].filter(Boolean);
  return `${words.join(' ')} মাত্র`;
}
