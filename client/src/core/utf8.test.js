import assert from 'node:assert/strict';
import { test } from 'node:test';
import { utf8Length } from './utf8.js';

test('a text counts the bytes the browser encodes it into', () => {
  const cases = [
    '', '{"a":1}', 'ক্রেতা', '৳১,২৫০.৫০', 'é and ß', 'a 😀 b', '\u{10FFFF}',
    'lone high \ud800 here', 'lone low \udc00 here', 'high at the end \ud83d', '\ud83d\ud83d\ude00',
  ];
  for (const text of cases) assert.equal(utf8Length(text), new TextEncoder().encode(text).length, JSON.stringify(text));
});
