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

test('the steps make exactly the new parts\' text out of the stored one', async () => {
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
    const made = applySteps(bytesOf(base), Buffer.from(await body.arrayBuffer()));
    assert.equal(made.toString(), Buffer.from(partsText(parts)).toString(), what);
    assert.equal(size, made.length, `${what}: the size`);
    assert.ok(sent <= made.length, `${what}: sends no more than the document`);
  }
});

test('what was stored is copied, and only what changed is sent', async () => {
  const sales = [piece(long('a')), piece(long('b'))];
  const base = ['{"sales":[', sales[0], ',', sales[1], '],"fabrics":', long('p'), '}'];
  const next = ['{"sales":[', piece(long('n')), ',', sales[0], ',', sales[1], '],"fabrics":', long('p'), '}'];
  const { body, sent } = spliceBody(base, next);
  const text = Buffer.from(await body.arrayBuffer()).toString();
  assert.equal(sent, Buffer.byteLength(`{"sales":[${long('n')},,],"fabrics":}`), 'the new piece and the short texts');
  // The kept pieces and the products lie one after the other in the
  // stored text: one copy each run.
  assert.equal(text.match(/c\d+,\d+\n/g).length, 3);
  // The next difference is taken from what was just sent.
  const after = ['{"sales":[', next[1], ',', sales[0], ',', sales[1], '],"fabrics":', long('p'), '}'];
  assert.equal(spliceBody(next, after).sent, Buffer.byteLength('{"sales":[,,],"fabrics":}'));
});
