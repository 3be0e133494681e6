import assert from 'node:assert/strict';
import { test } from 'node:test';
import { partsText } from './parts.js';
import { spliceBody } from './splice.js';

// What the host makes of a body of steps over the stored bytes `base`.
function applySteps(base, body) {
  const out = [];
  let i = 0;
  const line = () => {
    const end = body.indexOf(10, i);
    const text = new TextDecoder().decode(body.subarray(i, end));
    i = end + 1;
    return text;
  };
  while (i < body.length) {
    const step = line();
    if (step[0] === 'c') {
      const [offset, length] = step.slice(1).split(',').map(Number);
      assert.ok(offset + length <= base.length, `copy ${step} within the stored bytes`);
      out.push(base.subarray(offset, offset + length));
    } else {
      assert.equal(step[0], 'i', `a step: ${step}`);
      const length = Number(step.slice(1));
      out.push(body.subarray(i, i + length));
      i += length;
    }
  }
  return Buffer.concat(out);
}

const piece = (text) => ({ text });
const bytesOf = (parts) => Buffer.from(partsText(parts));
const long = (mark) => `"${mark}${'ক'.repeat(300)}"`;

test('the steps make exactly the new parts\' text out of the stored one', () => {
  const sales = [piece(`${long('s1')},${long('s2')}`), piece(long('s3'))];
  const products = long('p');
  const base = ['{', '"sales":', '[', sales[0], ',', sales[1], ']', ',"fabrics":', products, ',"closedYears":', long('y'), '}'];
  const cases = {
    'nothing changed': base,
    'a new piece in front, the rest kept': ['{', '"sales":', '[', piece(long('new')), ',', sales[0], ',', sales[1], ']',
      ',"fabrics":', long('p2'), ',"closedYears":', long('y'), '}'],
    'parts in another order, a text repeated': ['{', '"closedYears":', long('y'), ',"sales":', '[', sales[1], ',', sales[0],
      ']', ',"fabrics":', products, ',"again":', products, '}'],
    'an empty text and a lone surrogate': ['{', '', '"a":"\ud800"', ',"fabrics":', products, '}'],
    'everything new': ['{"a":1}'],
  };
  for (const [what, parts] of Object.entries(cases)) {
    const { body, size, sent } = spliceBody(base, parts);
    const made = applySteps(bytesOf(base), Buffer.from(body));
    assert.equal(made.toString(), Buffer.from(partsText(parts)).toString(), what);
    assert.equal(size, made.length, `${what}: the size`);
    assert.ok(sent <= made.length, `${what}: sends no more than the document`);
  }
});

test('what was stored is copied, and only what changed is sent', () => {
  const sales = [piece(long('a')), piece(long('b'))];
  const base = ['{"sales":[', sales[0], ',', sales[1], '],"fabrics":', long('p'), '}'];
  const next = ['{"sales":[', piece(long('n')), ',', sales[0], ',', sales[1], '],"fabrics":', long('p'), '}'];
  const { body, sent } = spliceBody(base, next);
  const text = Buffer.from(body).toString();
  assert.equal(sent, Buffer.byteLength(`{"sales":[${long('n')},,],"fabrics":}`), 'the new piece and the short texts');
  // The kept pieces and the products lie one after the other in the
  // stored text: one copy each run.
  assert.equal(text.match(/c\d+,\d+\n/g).length, 3);
  // The next difference is taken from what was just sent.
  const after = ['{"sales":[', next[1], ',', sales[0], ',', sales[1], '],"fabrics":', long('p'), '}'];
  assert.equal(spliceBody(next, after).sent, Buffer.byteLength('{"sales":[,,],"fabrics":}'));
});

test('a long member that changed sends only the bytes between what it shares with its stored text', () => {
  // A products list of about 40 KB; each case changes it as a save would.
  const product = (i, stock) => ({ id: `F${i}`, name: `পণ্য ${i} ইঞ্চি`, yards: stock, saleRate: 120.5 });
  const list = (change = (p) => p) => JSON.stringify(Array.from({ length: 400 }, (_, i) => change(product(i, 10))));
  const base = ['{', '"fabrics":', list(), ',"customers":', long('c'), '}'];
  // The short texts between the members are always sent.
  const between = Buffer.byteLength('{"fabrics":,"customers":}');
  const cases = [
    ['one stock in the middle', list((p) => (p.id === 'F200' ? { ...p, yards: 9 } : p)), 1],
    ['the first product', list((p) => (p.id === 'F0' ? { ...p, name: 'নতুন' } : p)), 12],
    ['a product added at the end', list().replace(/]$/, `,${JSON.stringify(product(400, 5))}]`),
      Buffer.byteLength(`,${JSON.stringify(product(400, 5))}`)],
    // Two letters whose UTF-8 differs in the last byte only: a copy may end
    // inside a letter, since the host joins bytes.
    ['a Bengali sign for another', list((p) => (p.id === 'F7' ? { ...p, name: p.name.replace(/ি$/, 'া') } : p)), 1],
    ['nothing in common but the brackets', JSON.stringify(Array.from({ length: 300 }, (_, i) => ({ x: i }))), 3000],
  ];
  for (const [what, products, most] of cases) {
    const parts = ['{', '"fabrics":', products, ',"customers":', long('c'), '}'];
    const { body, size, sent } = spliceBody(base, parts);
    const made = applySteps(bytesOf(base), Buffer.from(body));
    assert.equal(made.toString(), partsText(parts), what);
    assert.equal(size, made.length, `${what}: the size`);
    assert.ok(sent <= between + most, `${what}: ${sent} bytes sent`);
  }
  // The next save's difference is taken from the text just sent.
  const once = ['{', '"fabrics":', list((p) => (p.id === 'F3' ? { ...p, yards: 1 } : p)), ',"customers":', long('c'), '}'];
  spliceBody(base, once);
  const twice = ['{', '"fabrics":', list((p) => (p.id === 'F3' ? { ...p, yards: 0 } : p)), ',"customers":', long('c'), '}'];
  const { body, sent } = spliceBody(once, twice);
  assert.equal(applySteps(bytesOf(once), Buffer.from(body)).toString(), partsText(twice));
  assert.equal(sent, between + 1);
});
