// Figures as numbers: any value read as one, sums, and amounts to the paisa.

// Any value as a number; 0 for everything that does not read as one.
export function num(value) {
  let n;
  try {
    n = Number(value);
  } catch (e) {
    return 0;
  }
  return Number.isNaN(n) ? 0 : n;
}

export function sum(list, pick) {
  return (list || []).reduce((total, item) => total + num(pick(item)), 0);
}

// An amount to the paisa, halves away from zero; float noise such as
// 0.1 + 0.2 or 1.005 × 100 does not decide the rounding.
export function toPaisa(value) {
  const n = num(value);
  return (Math.sign(n) * Math.round(Number((Math.abs(n) * 100).toPrecision(15)))) / 100;
}

// Whether every one of the amounts is whole taka (to the paisa).
export function allWhole(values) {
  return values.every((v) => Number.isInteger(toPaisa(v)));
}
