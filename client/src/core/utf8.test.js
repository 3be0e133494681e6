import assert from 'node:assert/strict';
import { test } from 'node:test';
import { decodeStream, utf8Length } from './utf8.js';

test('a text counts the bytes the browser encodes it into', () => {
  const cases = [
    '', '{"a":1}', 'ক্রেতা', '৳১,২৫০.৫০', 'é and ß', 'a 😀 b', '\u{10FFFF}',
    'lone high \ud800 here', 'lone low \udc00 here', 'high at the end \ud83d', '\ud83d\ud83d\ude00',
  ];
  for (const text of cases) assert.equal(utf8Length(text), new TextEncoder().encode(text).length, JSON.stringify(text));
});

// A body of the given byte chunks, as fetch gives it; `failAfter` chunks in, the stream fails.
function bodyOf(chunks, failAfter = -1) {
  let i = 0;
  return new ReadableStream({
    pull(controller) {
      if (i === failAfter) controller.error(new TypeError('network error'));
      else if (i < chunks.length) controller.enqueue(chunks[i++]);
      else controller.close();
    },
  });
}

// Cuts `bytes` at the given offsets.
const cut = (bytes, at) => [0, ...at, bytes.length].slice(1).map((end, i, ends) => bytes.slice(i ? ends[i - 1] : 0, end));

test('a body decoded chunk by chunk is the same text, whichever letter a chunk ends inside', async () => {
  const text = '{"name":"রহিম হার্ডওয়্যার","note":"a 😀 b","due":1250.5}';
  const bytes = new TextEncoder().encode(text);
  const cases = [
    ['one chunk', []],
    ['every byte its own chunk', Array.from({ length: bytes.length - 1 }, (_, i) => i + 1)],
    ['inside a Bengali letter', [10, 11]],
    ['inside the four bytes of an emoji', [bytes.indexOf(0xf0) + 1, bytes.indexOf(0xf0) + 3]],
  ];
  for (const [name, at] of cases) {
    assert.deepEqual(await decodeStream(bodyOf(cut(bytes, at))), { text, bytes: bytes.length }, name);
  }
  assert.deepEqual(await decodeStream(bodyOf([])), { text: '', bytes: 0 }, 'an empty body');
});

test('a body cut off on its way fails instead of giving part of the text', async () => {
  const bytes = new TextEncoder().encode('{"sales":[1,2,3]}');
  await assert.rejects(decodeStream(bodyOf(cut(bytes, [5]), 1)), TypeError);
});
