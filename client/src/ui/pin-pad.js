// The PIN pad: a dialog of its own above everything (the form dialog too),
// to choose the person and type the PIN with the keyboard or tap its digits.
// Five wrong PINs in a row hold further tries for a minute; the hold is kept
// in the browser's local storage, so a reload does not lift it.

import { latinDigits, numText } from '../core/digits.js';
import { $, $$ } from '../core/dom.js';
import { esc } from '../core/helpers.js';
import { pinMatches } from '../core/pin.js';
import { roleName } from '../model/people.js';

const HOLD_KEY = 'veskoPinHold';
export const MAX_WRONG = 5;
export const HOLD_MS = 60000;

function readHold() {
  try {
    const held = JSON.parse(localStorage.getItem(HOLD_KEY));
    return { wrong: Number(held && held.wrong) || 0, until: Number(held && held.until) || 0 };
  } catch (error) {
    return { wrong: 0, until: 0 };
  }
}

function writeHold(hold) {
  try {
    localStorage.setItem(HOLD_KEY, JSON.stringify(hold));
  } catch (error) {
    // no local storage: the hold lasts as long as the page
  }
}

// A wrong PIN counts; the fifth in a row starts the hold. Gives the hold.
function countWrong() {
  const hold = readHold();
  hold.wrong += 1;
  if (hold.wrong >= MAX_WRONG) Object.assign(hold, { wrong: 0, until: Date.now() + HOLD_MS });
  writeHold(hold);
  return hold;
}

function secondsHeld() {
  return Math.max(0, Math.ceil((readHold().until - Date.now()) / 1000));
}

const heldText = (seconds) => `পরপর ${numText(MAX_WRONG)}বার ভুল পিন। আর ${numText(seconds)} সেকেন্ড পরে আবার চেষ্টা করুন।`;

const KEYS = ['1', '2', '3', '4', '5', '6', '7', '8', '9'];

function padMarkup({ title, note, people, cancellable }) {
  const persons = people.map((p, i) => '<label class="pin-person">' +
    `<input type="radio" name="pinPerson" value="${esc(p.id)}"${i === 0 ? ' checked' : ''}>` +
    `<span>${esc(p.name)}</span><small>${esc(roleName(p.role))}</small></label>`).join('');
  const digit = (d) => `<button type="button" class="secondary" data-pin-key="${d}">${numText(Number(d))}</button>`;
  return '<form method="dialog" class="pin-box" novalidate>' +
    `<h3 id="pinTitle">${esc(title)}</h3>${note ? `<p class="pin-note">${esc(note)}</p>` : ''}` +
    `<fieldset class="pin-people"><legend>কে?</legend>${persons}</fieldset>` +
    '<div class="field"><label for="pinInput">পিন</label>' +
    '<input id="pinInput" name="pin" type="password" inputmode="numeric" autocomplete="off" maxlength="6"></div>' +
    `<div class="pin-keys">${KEYS.map(digit).join('')}` +
    '<button type="button" class="secondary" data-pin-back aria-label="শেষ অঙ্কটি সরান">⌫</button>' +
    `${digit('0')}<button type="submit" class="primary">ঢুকুন</button></div>` +
    '<p class="pin-message" role="alert"></p>' +
    (cancellable ? '<div class="actionrow"><button type="button" class="secondary" data-pin-cancel>বাতিল</button></div>' : '') +
    '</form>';
}

// Asks for a PIN of one of `people` ({ id, name, role, pin }). Gives the
// person whose PIN was typed, or null when cancelled (only a `cancellable`
// pad can be). `title` heads the pad, `note` says why it is asked.
export function pinPad({ title, note = '', people, cancellable = false }) {
  const back = document.activeElement;
  const dialog = document.createElement('dialog');
  dialog.className = 'pin-pad';
  dialog.setAttribute('aria-labelledby', 'pinTitle');
  dialog.innerHTML = padMarkup({ title, note, people, cancellable });
  document.body.appendChild(dialog);
  const input = $('#pinInput', dialog);
  const message = $('.pin-message', dialog);
  const form = $('form', dialog);
  let timer = 0;

  const showHold = () => {
    const seconds = secondsHeld();
    for (const el of $$('button, input', dialog)) if (!el.hasAttribute('data-pin-cancel')) el.disabled = seconds > 0;
    if (seconds > 0) message.textContent = heldText(seconds);
    else if (timer) {
      clearInterval(timer);
      timer = 0;
      message.textContent = '';
      input.focus();
    }
  };
  const hold = () => {
    showHold();
    if (secondsHeld() > 0 && !timer) timer = setInterval(showHold, 1000);
  };

  return new Promise((resolve) => {
    const finish = (person) => {
      clearInterval(timer);
      dialog.close();
      dialog.remove();
      if (back && back.isConnected && typeof back.focus === 'function') back.focus();
      resolve(person);
    };
    // The pad's keys stay with it: the page's own keys (Escape for the form
    // dialog, Tab kept inside it, the counter's shortcuts) do not run.
    dialog.addEventListener('keydown', (event) => event.stopPropagation());
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      if (cancellable) finish(null);
    });
    for (const key of $$('[data-pin-key]', dialog)) {
      key.onclick = () => {
        if (input.value.length < 6) input.value += key.dataset.pinKey;
        input.focus();
      };
    }
    $('[data-pin-back]', dialog).onclick = () => {
      input.value = input.value.slice(0, -1);
      input.focus();
    };
    if (cancellable) $('[data-pin-cancel]', dialog).onclick = () => finish(null);
    form.onsubmit = async (event) => {
      event.preventDefault();
      if (secondsHeld() > 0) return hold();
      const chosen = new FormData(form).get('pinPerson');
      const person = people.find((p) => p.id === chosen);
      const pin = latinDigits(input.value.trim());
      if (!person || !pin) {
        message.textContent = 'পিন লিখুন';
        input.focus();
        return undefined;
      }
      if (await pinMatches(pin, person.pin)) {
        writeHold({ wrong: 0, until: 0 });
        finish(person);
        return undefined;
      }
      input.value = '';
      const held = countWrong();
      if (held.until > Date.now()) return hold();
      message.textContent = `ভুল পিন। আর ${numText(MAX_WRONG - held.wrong)}বার ভুল হলে এক মিনিট অপেক্ষা করতে হবে।`;
      input.focus();
      return undefined;
    };
    dialog.showModal();
    input.focus();
    hold();
  });
}
