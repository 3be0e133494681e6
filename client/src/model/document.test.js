import assert from 'node:assert/strict';
import { test } from 'node:test';
import { acceptable, COLLECTIONS, normalize, replaceState, state } from './document.js';
import { seed } from './sample.js';

test('a document of an older shape gets every list and the settings it lacks; what it holds stays as it is', () => {
  const product = { id: 'f1', name: 'তালা', yards: 3 };
  const older = { version: 0, settings: { businessName: 'পুরোনো দোকান', lowStock: 2 }, fabrics: [product], sales: 'broken', notes: 'kept' };
  replaceState(older);
  normalize();
  const doc = state();
  assert.equal(doc, older);
  for (const key of COLLECTIONS) assert.ok(Array.isArray(doc[key]), key);
  assert.deepEqual(doc.sales, []);
  assert.equal(doc.fabrics[0], product);
  assert.equal(doc.version, 0);
  assert.equal(doc.notes, 'kept');
  assert.deepEqual(doc.settings, { ...seed().settings, businessName: 'পুরোনো দোকান', lowStock: 2 });
});

test('settings that are no object are replaced by the sample settings', () => {
  for (const settings of [null, [], 'x', 7]) {
    replaceState({ settings });
    normalize();
    assert.deepEqual(state().settings, seed().settings, JSON.stringify(settings));
  }
});

test('only a loaded value with settings replaces the sample books', () => {
  for (const [loaded, ok] of [[null, false], [undefined, false], [{}, false], [{ settings: null }, false],
    [{ settings: {} }, true], [{ settings: { businessName: '' } }, true]]) {
    assert.equal(acceptable(loaded), ok, JSON.stringify(loaded));
  }
});

test('the sample shop is new objects on every call, with every list of the document', () => {
  const a = seed();
  const b = seed();
  assert.notEqual(a.fabrics, b.fabrics);
  assert.deepEqual(a, b);
  for (const key of COLLECTIONS) assert.ok(Array.isArray(a[key]), key);
  assert.equal(a.sales[0].fabric, 'ইমপ্যাক্ট ড্রিল ৬৫০ ওয়াট (ProDrive)');
});
