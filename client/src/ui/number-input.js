// Number inputs, in every form: Bengali digits typed or pasted go in as
// Latin ones, and the wheel never changes a number.

import { latinDigits } from '../core/digits.js';

function isNumberInput(el) {
  return el instanceof HTMLInputElement && el.type === 'number';
}

// Bengali digits typed into a number input go in as Latin digits, which the
// input understands (it would take them as no number at all).
export function typeLatinDigits(event) {
  if (!isNumberInput(event.target) || typeof event.data !== 'string' || !/[০-৯]/.test(event.data)) return;
  event.preventDefault();
  document.execCommand('insertText', false, latinDigits(event.data));
}

// A number pasted into a number input: Bengali digits read as Latin ones, and
// the grouping commas, blanks and taka sign of an amount copied from a page
// left out.
export function pasteLatinDigits(event) {
  if (!isNumberInput(event.target) || !event.clipboardData) return;
  const text = event.clipboardData.getData('text');
  const plain = latinDigits(text).replace(/[\s,৳]/g, '');
  if (plain === text || !/^[-+]?(\d+\.?\d*|\.\d+)$/.test(plain)) return;
  event.preventDefault();
  document.execCommand('insertText', false, plain);
}

// The wheel never changes a number: over a focused number input it scrolls
// what lies around the input instead of stepping the value.
export function keepNumberOnWheel(event) {
  const input = event.target;
  if (!isNumberInput(input) || document.activeElement !== input) return;
  event.preventDefault();
  for (let el = input.parentElement; el; el = el.parentElement) {
    const style = getComputedStyle(el);
    if (/(auto|scroll)/.test(style.overflowY + style.overflowX) &&
        (el.scrollHeight > el.clientHeight || el.scrollWidth > el.clientWidth)) {
      el.scrollBy(event.deltaX, event.deltaY);
      return;
    }
  }
}
